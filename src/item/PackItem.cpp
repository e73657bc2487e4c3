// The bag list's row and the bag's item rules.
#include "item/PackItem.h"

#include "item/ItemParts.h"

#include "frame/KvTextFormat.h"
#include "model/Equip.h"
#include "model/IPackItem.h"
#include "model/PackGrid.h"
#include "model/Prop.h"
#include "ui/KvButton.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

using ItemParts::frameOrEmpty;

namespace {

const eng::Color3B kGold(240, 167, 40);
const eng::Color3B kPale(243, 234, 160);

// Starts empty, as setRes fills it. Mind the argument order: here the anchor comes before the
// position, while ItemParts::label takes them the other way round.
eng::LabelTTF* label(eng::Node* parent, float size, const eng::Color3B& color, const eng::Point& anchor,
                     const eng::Point& at) {
    return ItemParts::label(parent, "", size, color, at, anchor);
}

} // namespace

PackItem* PackItem::create() {
    auto* item = new PackItem();
    return eng::finishCreate(item, item->init());
}

// Builds the parts that stay for the row's life; the picture and the count depend on the item and
// are made by setRes.
bool PackItem::init() {
    if (!eng::Node::init()) return false;
    const eng::Size size(eng::Director::instance()->getWinSize().width - 48, kHeight);
    setContentSize(size);
    // An empty node of the row's size serves as the button's face, so the whole row can be
    // pressed.
    eng::Node* face = eng::Node::create();
    face->setContentSize(size);
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 0));
    m_button->setPosition(0, 0);
    addChild(m_button);
    m_iconFrame = frameOrEmpty("com_op_talent_small.png");
    m_iconFrame->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_iconFrame->setPosition(24, kHeight / 2);
    addChild(m_iconFrame, 1);
    m_name = label(this, 14, kGold, eng::Point(0, 0.5f), eng::Point(50, 31));
    m_text = label(this, 12, kPale, eng::Point(0, 0.5f), eng::Point(50, 12));
    eng::Node* coin = frameOrEmpty("common_silvercoin.png");
    coin->setScale(0.8f);
    coin->setPosition(size.width - 70, kHeight / 2);
    addChild(coin, 1);
    m_value = label(this, 10, kGold, eng::Point(0, 0.5f), eng::Point(size.width - 58, kHeight / 2));
    return true;
}

// May be called again for another slot. The old picture and count are removed first and their
// pointers cleared, so a blank slot or a count of 1 leaves nothing behind from the previous item.
void PackItem::setRes(const PackGrid* slot) {
    // Position 0 stands for no slot.
    m_pos = slot ? slot->position : 0;
    const IPackItem* item = slot ? slot->item : nullptr;
    if (m_icon) m_icon->removeFromParent();
    m_icon = nullptr;
    if (m_count) m_count->removeFromParent();
    m_count = nullptr;
    if (!item) {
        m_name->setString("");
        m_text->setString("");
        m_value->setString("");
        return;
    }
    // The picture was cached as a frame of its own name by the list.
    m_icon = frameOrEmpty(item->pic());
    m_icon->setScale(1.5f);
    // Centred on the icon frame and added after it at the same order, so it is drawn over the
    // frame.
    m_icon->setPosition(m_iconFrame->getPosition());
    addChild(m_icon, 1);
    m_name->setString(item->name());
    m_text->setString(cutText(itemText(item), kTextChars));
    m_value->setString(kvFormatInts("%d", {coinValue(item)}));
    if (item->num() > 1) {
        m_count = eng::LabelTTF::create(kvFormatInts("%d", {item->num()}), "Arial", 8);
        // Anchored by its lower right corner, 1 inside that corner of the frame. For a frame of 30
        // x 30 centred at (24, 21.5) the label goes to (38, 7.5).
        m_count->setAnchorPoint(eng::Point(1, 0));
        const eng::Size& frame = m_iconFrame->getContentSize();
        m_count->setPosition(m_iconFrame->getPositionX() + frame.width / 2 - 1,
                             m_iconFrame->getPositionY() - frame.height / 2 + 1);
        addChild(m_count, 3);
    }
}

// A dynamic_cast of null gives null, so a null item yields 0 here and falls through to the empty
// results in itemText and coinValue.
int PackItem::propType(const IPackItem* item) {
    const auto* prop = dynamic_cast<const Prop*>(item);
    return prop ? prop->info.type : 0;
}

std::string PackItem::itemText(const IPackItem* item) {
    if (const auto* prop = dynamic_cast<const Prop*>(item)) return prop->info.desc;
    if (const auto* piece = dynamic_cast<const Equip*>(item)) return piece->equipInfo().intro;
    return std::string();
}

int PackItem::coinValue(const IPackItem* item) {
    if (const auto* prop = dynamic_cast<const Prop*>(item)) return prop->info.price;
    if (const auto* piece = dynamic_cast<const Equip*>(item)) return piece->equipInfo().sell_price;
    return 0;
}

// The null check comes first because itemType is called on the item. PackMenu asks this both to
// enable its button and again before it opens the dialog.
bool PackItem::canUse(const IPackItem* item) {
    if (!item || item->itemType() != Prop::kItemType) return false;
    const int type = propType(item);
    return type == 2 || type == 4 || type == 5;
}

// Wider than canUse: a prop of type 1 or 3 can be sold but not used, and an equipment piece is
// sold whatever its details.
bool PackItem::canSell(const IPackItem* item) {
    if (!item) return false;
    if (item->itemType() == Equip::kItemType) return true;
    if (item->itemType() != Prop::kItemType) return false;
    const int type = propType(item);
    return type >= 1 && type <= 5;
}

// Counts characters by their first bytes and cuts only at such a byte, so a multi-byte character
// is not split. With chars = 3, "añbc" becomes "añb...": the cut falls at c, byte 4, where the
// count has reached 3. A text of exactly 3 characters is returned whole.
std::string PackItem::cutText(const std::string& text, std::size_t chars) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a character starts one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count == chars) return text.substr(0, i) + "...";
        ++count;
    }
    return text;
}

} // namespace Korvane
