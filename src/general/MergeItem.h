// The altar's "merge" switch: a check box that the whole item toggles and a label beside it. Its state
// starts off. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvCheckBox;

class MergeItem : public eng::Node, public KvButtonDelegate {
public:
    static MergeItem* create();

    MergeItem() = default;
    bool init() override;
    void setRes(const char* text);
    void onButtonClick(KvButton* button) override;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    KvButton* getButton() const { return m_button; }

private:
    KvCheckBox* m_box = nullptr;  // child, may be null without its art
    KvButton* m_button = nullptr; // child, over the whole item
    bool m_on = false;
};

} // namespace Korvane
