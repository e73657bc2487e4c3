/*
 * Builds one shop cell of fixed size and fills it from an equipment row. init lays down what does
 * not depend on the row, namely the box, the picture frame, the captions and the buy button;
 * setRes then adds the row's own picture and texts, so it needs an init that succeeded. The cell
 * does not handle its button: the list sets itself as the button's delegate and reads the row back
 * through getInfo.
 */
#include "item/SellItem.h"

#include "item/EquipForgeText.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

using namespace EquipForgeText;

SellItem* SellItem::create() {
    auto* item = new SellItem();
    return eng::finishCreate(item, item->init());
}

bool SellItem::init() {
    if (!eng::Node::init()) return false;
    const eng::Size size(211.2f, 62);
    setContentSize(size);
    setAnchorPoint(eng::Point(0, 1));
    // Children are laid out from the item's top-left corner, so they sit at negative offsets of it.
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", size);
    if (!box) box = eng::Node::create();
    box->setContentSize(size);
    box->setAnchorPoint(eng::Point(0, 1));
    box->setPosition(eng::Point(0, size.height));
    addChild(box);
    KvSprite* frame = KvSprite::spriteWithFrameName("com_op_talent_small.png");
    m_frame = frame ? static_cast<eng::Node*>(frame) : eng::Node::create();
    m_frame->setAnchorPoint(eng::Point(0, 1));
    m_frame->setPosition(eng::Point(6, size.height - 6));
    addChild(m_frame, 1);
    // Heights are counted down from the top edge: with a cell 62 high, a caption 22 below the top
    // has y 40.
    label(this, text("pack_113"), 11, kCaption, eng::Point(44, size.height - 22), eng::Point(0, 1));
    label(this, text("pack_114"), 11, kCaption, eng::Point(44, size.height - 36), eng::Point(0, 1));
    m_button = KvButton::getCommonButtonV2(commonText("buy"), 65538, "com_click.wav");
    // Missing pictures are replaced by empty nodes, but a missing button fails the cell, because
    // SellListNode::show uses getButton without a null check.
    if (!m_button) return false;
    m_button->setPosition(eng::Point(176, size.height - 46));
    addChild(m_button, 3);
    return true;
}

void SellItem::setRes(const EquipInfo& row) {
    m_info = row;
    const float top = getContentSize().height;
    if (m_picture) m_picture->removeFromParent();
    // Cleared so that a row whose picture is missing leaves null here, not the removed node.
    m_picture = nullptr;
    if (KvSprite* picture = KvSprite::spriteWithFrameName(row.pic.c_str())) {
        picture->setAnchorPoint(eng::Point(0, 1));
        picture->setPosition(eng::Point(7, top - 7));
        addChild(picture, 2);
        m_picture = picture;
    }
    // These labels are made anew for the row; on the first fill they are still null.
    for (eng::LabelTTF* old : {m_name, m_base, m_price})
        if (old) old->removeFromParent();
    m_name = label(this, row.name, 11, generalColor(row.quality), eng::Point(44, top - 6), eng::Point(0, 1));
    m_base = label(this, row.getBaseAttrName() + " +" + std::to_string(row.getBaseAttrValue()), 11, kValue,
                   eng::Point(100, top - 22), eng::Point(0, 1));
    m_price = label(this, std::to_string(row.price), 11, kValue, eng::Point(76, top - 36), eng::Point(0, 1));
    if (KvSprite* coin = KvSprite::spriteWithFrameName("common_silvercoin.png")) {
        coin->setAnchorPoint(eng::Point(0, 1));
        // The coin follows the price's text: a price 30 wide puts it at 76 + 30 + 10 = 116.
        coin->setPosition(eng::Point(76 + m_price->getContentSize().width + 10, top - 36));
        addChild(coin, 2);
    }
}

} // namespace Korvane
