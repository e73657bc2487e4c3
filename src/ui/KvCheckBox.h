// A two-state box: a button showing the box frame in every state, with a check mark shown while
// checked and an optional text beside it. Its delegate hears every click and every setCheck and is
// not retained. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvCheckBoxDelegate.h"

#include "engine/Color.h"
#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvSprite;

class KvCheckBox : public eng::Node, public KvButtonDelegate, public KvCheckBoxDelegate {
public:
    // Autoreleased; null when the box frame cannot make a button.
    static KvCheckBox* CheckBoxWithImages(const char* box, const char* mark);
    using eng::Node::init;
    bool init(const char* box, const char* mark);

    void onButtonClick(KvButton* button) override;
    // Tells the delegate even when nothing changed.
    void setCheck(bool checked);
    bool isCheck() const { return m_checked; }
    // An "Arial" text to the right of the box.
    void setString(const char* text, const eng::Color3B& color, float fontSize);

    KvButton* getButton() const { return m_button; }
    KvSprite* getMark() const { return m_mark; }
    eng::LabelTTF* getLabel() const { return m_label; }

    // Not owned; null tells nobody.
    KvCheckBoxDelegate* m_delegate = nullptr;

private:
    void showMark();

    bool m_checked = false;
    KvButton* m_button = nullptr;     // child
    eng::LabelTTF* m_label = nullptr; // child
    KvSprite* m_mark = nullptr;       // child
};

} // namespace Korvane
