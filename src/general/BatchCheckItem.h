// A check box with a label, toggled by an invisible button over both; used by the cultivation page's
// batch area and the heritage window's gold row. The owner reads, or listens to, the check box.
// Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Color.h"
#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvCheckBox;

class BatchCheckItem : public KvButtonDelegate, public eng::Node {
public:
    static BatchCheckItem* create();
    bool init() override;
    void setRes(const char* text, const eng::Color3B& color);
    void onButtonClick(KvButton* button) override;

    bool isChecked() const;
    KvCheckBox* getCheckBox() const { return m_check; }
    KvButton* getButton() const { return m_button; }

private:
    KvCheckBox* m_check = nullptr;    // child, may be null without its art
    KvButton* m_button = nullptr;     // child
    eng::LabelTTF* m_label = nullptr; // child
    // Kept when the check box has no art, so the toggle still works.
    bool m_checked = false;
};

} // namespace Korvane
