// The stand-in of the platform's GL surface: the frame size in pixels, the design resolution it
// is fitted to (exact fit: the design area stretched onto the whole frame), the scissor test and
// box in design points, and whether the soft keyboard is open. One shared view; main thread only.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace eng {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

class GLView {
public:
    // Inline: every draw call asks for the scissor state.
    static GLView* sharedOpenGLView() {
        static GLView* view = new GLView();
        return view;
    }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // Frame pixels per design point on each axis.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    Size getVisibleSize() const { return getDesignResolutionSize(); }
    Point getVisibleOrigin() const { return Point(); }
    // A platform point (pixels, origin top-left) in design points (origin bottom-left).
    Point convertFramePointToDesign(float x, float y) const;

    // The platform's touches, in frame pixels.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[],
                            double timestamp = 0);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[],
                           double timestamp = 0);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[],
                          double timestamp = 0);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[],
                             double timestamp = 0);

    void setScissorEnabled(bool enabled) { _scissorEnabled = enabled; }
    bool isScissorEnabled() const { return _scissorEnabled; }
    void setScissorInPoints(float x, float y, float width, float height) {
        _scissorBox = Rect(x, y, width, height);
    }
    const Rect& getScissorRect() const { return _scissorBox; }

    // Opens or closes the soft keyboard (the text input attaches and detaches through it).
    void setIMEKeyboardState(bool open);
    bool isKeyboardOpen() const { return _keyboardOpen; }
    // How often the keyboard was opened and closed, for tests.
    unsigned keyboardOpenCount() const { return _keyboardOpens; }
    unsigned keyboardCloseCount() const { return _keyboardCloses; }

    // Back to a fresh view: no frame, no design resolution, scissor off, keyboard closed.
    void reset();

private:
    GLView() = default;
    void updateScale();

    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::ExactFit;
    float _scaleX = 1;
    float _scaleY = 1;
    bool _scissorEnabled = false;
    Rect _scissorBox;
    bool _keyboardOpen = false;
    unsigned _keyboardOpens = 0;
    unsigned _keyboardCloses = 0;
};

} // namespace eng
