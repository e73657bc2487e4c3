// Runs the scenes. One frame (mainLoop or step) is, in this order: switch to the next scene when
// one is waiting, the scheduler, the actions (both skipped while paused), the visit pass that
// records draw calls, and the autorelease pool drain. The window is the GL view's design resolution
// (480 x 320 in the game) in points; the content scale maps points to texture pixels.
// Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace eng {

class ActionManager;
class GLView;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* instance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }

    // Seconds between frames, kept for the host's frame loop.
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return _contentScaleFactor; }
    // The window in points: the design resolution (480 x 320 when none is set).
    Size getWinSize() const;
    Size getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }
    Size getVisibleSize() const { return getWinSize(); }
    Point getVisibleOrigin() const { return Point(); }

    // Scenes. Changes take effect at the start of the next frame; runWithScene starts at once.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // While a transition runs, the transition is the running scene.
    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }
    unsigned sceneStackSize() const { return static_cast<unsigned>(_sceneStack.size()); }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }
    void setSendCleanupToScene(bool cleanup) { _sendCleanupToScene = cleanup; }

    // While paused, frames still draw but neither the scheduler nor the actions advance.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // One frame, its dt taken from the engine clock (0 for the first frame and after a resume).
    void mainLoop();
    // One frame of exactly dt seconds (tests and the benchmark); moves the test clock by dt when one
    // is installed.
    void step(float dt);
    float getDeltaTime() const { return _deltaTime; }
    unsigned getTotalFrames() const { return _totalFrames; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return _touchDispatcher; }

    // Takes every scene off, stops every schedule, action and touch registration, and restores the
    // defaults (no view, interval 1/60 s, content scale 1). Used between tests.
    void reset();

private:
    Director();
    void setNextScene();
    void drawFrame(float dt);
    void purgeScenes();

    GLView* _view = nullptr;
    double _animationInterval = 1.0 / 60;
    float _contentScaleFactor = 1;
    Scene* _runningScene = nullptr;  // retained
    Scene* _nextScene = nullptr;     // not retained: the stack holds it
    std::vector<Scene*> _sceneStack; // retained
    bool _sendCleanupToScene = false;
    bool _paused = false;
    bool _purgePending = false;
    bool _nextDeltaTimeZero = true;
    double _lastUpdate = 0;
    float _deltaTime = 0;
    unsigned _totalFrames = 0;
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    TouchDispatcher* _touchDispatcher = nullptr;
};

} // namespace eng
