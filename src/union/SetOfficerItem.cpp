// A choice of the rank chooser.
#include "union/SetOfficerItem.h"

#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

#include "engine/FinishCreate.h"

namespace Korvane {

SetOfficerItem* SetOfficerItem::create(const char* title) {
    auto* item = new SetOfficerItem();
    item = eng::finishCreate(item, item->init());
    // The title can be set only after init, which makes the check box that shows it.
    if (item) item->setRes(title);
    return item;
}

bool SetOfficerItem::init() {
    if (!eng::Node::init()) return false;
    m_box = KvCheckBox::CheckBoxWithImages("common_unselected.png", "common_selected.png");
    if (m_box) {
        m_box->setAnchorPoint(eng::Point(0, 1));
        // The box's own button is switched off so that the larger button laid over the row handles
        // the choice and reports it to its delegate.
        if (m_box->getButton()) m_box->getButton()->setIsEnable(false);
        addChild(m_box);
    }
    // The empty node draws nothing and has no size of its own, so the touch area is set by hand.
    m_button = KvButton::buttonWithNode(eng::Node::create(), nullptr);
    m_button->setContentSize(eng::Size(282, 25));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button, 1);
    return true;
}

void SetOfficerItem::setRes(const char* title) {
    if (m_box) m_box->setString(title, eng::Color3B::WHITE, 12);
}

} // namespace Korvane
