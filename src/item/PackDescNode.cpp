/*
 * Builds the content of an item's description dialog once, from the slot passed to init. Text,
 * value and the enabled state of the two buttons come from the static rules of PackItem, so they
 * agree with the bag row and its menu. The node handles no presses itself: both buttons get the
 * listener as their delegate, and PackMenu tells them apart through the getters.
 */
#include "item/PackDescNode.h"

#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "item/ItemParts.h"
#include "item/PackItem.h"
#include "model/IPackItem.h"
#include "model/PackGrid.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <string>

namespace Korvane {

using ItemParts::frameOrEmpty;

namespace {

constexpr float kWidth = 238.67f;
constexpr float kHeight = 146;
const eng::Color3B kGold(240, 167, 40);

const char* packText(const char* key) {
    return KvTextManage::instance()->get("pack_CN.json", key);
}

} // namespace

PackDescNode* PackDescNode::create(const PackGrid* slot, KvButtonDelegate* listener) {
    auto* node = new PackDescNode();
    return eng::finishCreate(node, node->init(slot, listener));
}

bool PackDescNode::init(const PackGrid* slot, KvButtonDelegate* listener) {
    // A missing slot and a slot without an item fail alike, before anything is built.
    const IPackItem* item = slot ? slot->item : nullptr;
    if (!item || !eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    eng::Node* frame = frameOrEmpty("op_talent.png");
    frame->setPosition(32, kHeight - 32);
    addChild(frame);
    eng::Node* picture = frameOrEmpty(item->pic());
    // Same centre as the frame, but at order 1, so the picture lies over it.
    picture->setPosition(32, kHeight - 32);
    addChild(picture, 1);
    eng::LabelTTF* caption = eng::LabelTTF::create(packText("pack_83"), "Arial", 12);
    caption->setColor(kGold);
    caption->setAnchorPoint(eng::Point(0, 0.5f));
    caption->setPosition(64, kHeight - 20);
    addChild(caption, 1);
    // The leading spaces indent the first line; the text is laid out in a box of 220 x 64.
    m_text = eng::LabelTTF::create("        " + PackItem::itemText(item), "Arial", 12, eng::Size(220, 64),
                                   eng::TextHAlignment::Left);
    m_text->setAnchorPoint(eng::Point(0, 1));
    m_text->setPosition(10, kHeight - 40);
    addChild(m_text, 1);
    eng::LabelTTF* worth = eng::LabelTTF::create(packText("pack_84"), "Arial", 12);
    worth->setColor(kGold);
    worth->setAnchorPoint(eng::Point(0, 0.5f));
    worth->setPosition(10, 46);
    addChild(worth, 1);
    m_value = eng::LabelTTF::create(
        kvFormatText("%d%s", {std::to_string(PackItem::coinValue(item)), commonText("Coin")}), "Arial", 12);
    m_value->setAnchorPoint(eng::Point(0, 0.5f));
    // Placed after the caption by its measured width, so a translated caption of another length
    // does not overlap: a caption 40 wide puts the value at x = 56.
    m_value->setPosition(10 + worth->getContentSize().width + 6, 46);
    addChild(m_value, 1);
    m_use = KvButton::getCommonButtonV2(commonText("Use"), 2, "com_click.wav");
    m_sell = KvButton::getCommonButtonV2(commonText("Sell"), 2, "com_click.wav");
    // Both buttons are used without a check from here on, so either one missing fails the whole
    // node.
    if (!m_use || !m_sell) return false;
    m_use->setPosition(kWidth / 2 - 55, 18);
    m_sell->setPosition(kWidth / 2 + 55, 18);
    // A plain pointer: a listener that goes away first has to clear it, as the destructor of
    // PackMenu does.
    m_use->m_delegate = listener;
    m_sell->m_delegate = listener;
    m_use->setIsEnable(PackItem::canUse(item));
    m_sell->setIsEnable(PackItem::canSell(item));
    addChild(m_use, 1);
    addChild(m_sell, 1);
    return true;
}

} // namespace Korvane
