/*
 * Builds one price row from a washInfo and the index WashListNode passes in. The row only lays
 * itself out: the list connects the button's delegate, finds the row again through m_button and
 * sets the tick in m_check. A row without its button or price label fails to be created, while one
 * without check box art is still usable.
 */
#include "general/WashItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

namespace Korvane {

WashItem* WashItem::create(const washInfo& info, int index) {
    auto* item = new WashItem();
    return eng::finishCreate(item, item->init(info, index));
}

bool WashItem::init(const washInfo& info, int index) {
    if (!eng::Node::init()) return false;
    m_info = info;
    m_index = index;
    const eng::Size size(181, 20);
    setContentSize(size);
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(size.width, 25));
    // The face is 25 high and hangs from the row's top at y 20, so the touch area reaches 5 below
    // the 20 high row and meets the next one.
    m_button = KvButton::buttonWithNode(face, nullptr);
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, size.height));
    addChild(m_button, 5);
    m_check = KvCheckBox::CheckBoxWithImages("common_selected.png", "common_unselected.png");
    float x = 0;
    if (m_check) {
        // The box's own button is off, so a tap there does not toggle the tick; the list does
        // that.
        if (m_check->getButton()) m_check->getButton()->setIsEnable(false);
        m_check->setAnchorPoint(eng::Point(0, 0.5f));
        m_check->setPosition(eng::Point(0, size.height / 2));
        addChild(m_check, 1);
        x = m_check->getContentSize().width + 2;
    }
    m_name = GeneralUi::label(this, info.name, 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                              eng::Point(x, size.height / 2), 1);
    // A zero gold price selects coin, so coin 0 with gold 50 gives a yellow 50, and two zeros give
    // a white 0.
    const bool coin = info.gold == 0;
    const std::string price =
        GeneralUi::format(commonText(coin ? "num_coin" : "num_gold"), {coin ? info.coin : info.gold});
    m_price = GeneralUi::label(this, price, 10, coin ? eng::Color3B::WHITE : GeneralUi::kYellow,
                               eng::Point(0, 0.5f),
                               eng::Point(x + m_name->getContentSize().width + 4, size.height / 2), 1);
    return m_price != nullptr;
}

} // namespace Korvane
