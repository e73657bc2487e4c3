// The game's push button: a sprite face switching between the frames of its normal, pressed and
// disabled states (or any node, or an underlined link text), an optional shadowed title, a click
// sound, and one delegate that is not retained. Touches come through the game's touch router; a
// press-and-hold button reports the press and the release, a draggable one follows the finger.
// Owners set the plain fields (delegate, held state, scale on press, modes) after creation.
// Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "frame/KvTouchResponder.h"

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/TextAlignment.h"

#include <cstdint>
#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButtonDelegate;
class KvFlashSprite;
class KvShadowLabel;
class KvSprite;

// 0 means no held state.
enum KvButtonState : std::int32_t {
    KvButtonStateNone = 0,
    KvButtonStateNormal = 1,
    KvButtonStatePressed = 2,
    KvButtonStateDisabled = 3,
};

// The low 16 bits choose the size of the common frames; the bit 0x10000 makes them red.
using KvButtonStyle = std::int32_t;
constexpr KvButtonStyle kKvButtonStyleRed = 0x10000;

class KvButton : public eng::Node, public KvTouchResponder, public KvTouchDelegate {
public:
    // Each autoreleased. A null or empty sound turns the click sound off.
    static KvButton* getCommonButtonV2(const char* title, KvButtonStyle style, const char* sound);
    static KvButton* buttonWithTitleImages(const char* title, const char* up, const char* down,
                                           const char* disabled, const char* sound);
    static KvButton* buttonWithImages(const char* up, const char* down, const char* disabled,
                                      const char* sound);
    static KvButton* buttonWithTitle(const char* title, const char* sound);
    static KvButton* buttonWithNode(eng::Node* node, const char* sound);
    static KvButton* buttonWithURL(const char* text, const eng::Color3B& color, float fontSize,
                                   eng::TextHAlignment alignment, const char* sound);

    // The common sheet's frame names and title size of a style.
    static std::string styleUpFrame(KvButtonStyle style);
    static std::string styleDownFrame(KvButtonStyle style);
    static std::string styleDisabledFrame(KvButtonStyle style);
    static float styleFontSize(KvButtonStyle style);

    KvButton();
    ~KvButton() override;

    bool initWithStyle(const char* title, KvButtonStyle style, const char* sound);
    bool initWithTitleImages(const char* title, const char* up, const char* down, const char* disabled,
                             const char* sound);
    bool initWithNode(eng::Node* node, eng::TextHAlignment alignment, const char* sound);
    bool initWithURL(const char* text, const eng::Color3B& color, float fontSize,
                     eng::TextHAlignment alignment, const char* sound);

    // An empty title removes the title; a two-character title is shown with a space between.
    void changeTitle(const char* title, bool shadow);
    void setTitle(const char* title) { changeTitle(title, true); }
    // The shadow shows only when the two colours differ.
    void setTitleColor(const eng::Color3B& textColor, const eng::Color3B& shadowColor);
    void changeTitleColor(std::int32_t state);
    void setTextColor(const eng::Color3B& color, std::int32_t state);
    void setShadowColor(const eng::Color3B& color, std::int32_t state);
    void setTitleFontSize(float size);
    void setURLText(const char* text);
    void setURLTextColor(const eng::Color3B& color);

    void showDisplayFrameByState(std::int32_t state);
    void changImages(const char* up, const char* down, const char* disabled, bool recentre);
    // New frames only: the stored style and the title size stay.
    void setStyle(KvButtonStyle style);
    // With on the up frame becomes name; with off the style's own up frame comes back.
    void setCommonSelImages(bool on, const char* name);
    // A disabled button takes no touches; they reach whatever lies behind it.
    void setIsEnable(bool enabled);
    bool isEnable() const { return m_enabled; }
    void openFlash();
    void closeFlash();
    void registerScriptClickHandler(int handler) { m_scriptHandler = handler; }
    void unregisterScriptClickHandler() {}

    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;
    void onTouchUpInside(eng::Node* node, KvTouchEvent* event) override;
    void onTouchCancel(eng::Node* node) override;
    void onTouchMove(eng::Node* node, KvTouchEvent* event) override;

    KvShadowLabel* getTitleLabel() const { return m_title; }
    eng::LabelTTF* getLinkLabel() const { return m_linkLabel; }
    eng::LabelTTF* getUnderlineLabel() const { return m_underline; }
    KvSprite* getFace() const { return m_face; }
    eng::Node* getFaceNode() const { return m_faceNode; }
    KvFlashSprite* getFlash() const { return m_flash; }
    KvButtonStyle getStyle() const { return m_style; }
    const std::string& getUpFrameName() const { return m_upName; }
    const std::string& getDownFrameName() const { return m_downName; }
    const std::string& getDisabledFrameName() const { return m_disabledName; }
    const std::string& getShownFrameName() const { return m_shownName; }
    const std::string& getClickSound() const { return m_clickSound; }
    // A null or empty sound turns the click sound off.
    void setClickSound(const char* sound) { storeSound(sound); }
    bool isSoundOn() const { return m_soundOn; }
    bool isPressed() const { return m_pressed; }
    // The flag alone: the face and the click are left as they are.
    void setPressed(bool pressed) { m_pressed = pressed; }
    bool isDragging() const { return m_dragging; }

    // Not owned; null reports to nobody.
    KvButtonDelegate* m_delegate = nullptr;
    // Enlarges the face by 1.15 while pressed.
    bool m_scaleOnPress = false;
    // Non-zero keeps the face and title colours of that state through presses and releases.
    std::int32_t m_heldState = KvButtonStateNone;
    bool m_draggable = false;
    bool m_pressAndHold = false;

private:
    void storeSound(const char* sound);
    void enableTouches();
    int colorSlot(std::int32_t state) const;
    void layoutURL(const char* text);

    int m_scriptHandler = 0;
    KvShadowLabel* m_title = nullptr;     // child
    eng::LabelTTF* m_linkLabel = nullptr; // child of the face node
    eng::LabelTTF* m_underline = nullptr; // child of the face node
    bool m_enabled = true;
    KvButtonStyle m_style = 0;
    std::string m_upName;
    std::string m_downName;
    std::string m_disabledName;
    std::string m_shownName;
    std::string m_savedUpName;
    eng::Color3B m_titleColors[3] = {eng::Color3B::WHITE, eng::Color3B::WHITE, eng::Color3B::WHITE};
    eng::Color3B m_shadowColors[3] = {eng::Color3B::BLACK, eng::Color3B::BLACK, eng::Color3B::BLACK};
    bool m_dragging = false;
    KvSprite* m_face = nullptr;       // child
    KvFlashSprite* m_flash = nullptr; // child
    eng::Node* m_faceNode = nullptr;  // child
    std::string m_clickSound = "com_click.wav";
    bool m_soundOn = true;
    bool m_pressed = false;
    eng::TextHAlignment m_urlAlignment = eng::TextHAlignment::Center;
};

} // namespace Korvane
