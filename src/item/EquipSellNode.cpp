/*
 * Builds the offer shown for an empty equipment slot. init turns the strip index into an equipment
 * group, lays out the fixed parts and both buttons, then calls show, whose resetData picks the row
 * on sale and fills in picture, name and price. m_group drives that search and m_info keeps its
 * result, which the window reads through getInfo to compose the purchase request. Button clicks go
 * to a delegate set from outside. create gives a bare node, so init must succeed before show is
 * called.
 */
#include "item/EquipSellNode.h"

#include "item/EquipForgeText.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/ItemDef.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

namespace {

constexpr KvButtonStyle kPlain = 2;
constexpr KvButtonStyle kRed = 65538;

// A type matches by itself or through its parent: group 1 takes type 1 and any type whose parent
// is 1.
bool ofGroup(int type, int group) {
    return type == group || ItemDef::getEquipParentType(type) == group;
}

} // namespace

EquipSellNode* EquipSellNode::create() {
    auto* node = new EquipSellNode();
    return eng::finishCreate(node, node->eng::Node::init());
}

int EquipSellNode::groupOfSlot(int index) {
    static const int kGroups[] = {1, 3, 4, 2, 15, 5};
    return index >= 0 && index < 6 ? kGroups[index] : 0;
}

bool EquipSellNode::init(int index, GeneralModel* general, int row) {
    m_general = general;
    m_row = row;
    m_group = groupOfSlot(index);
    const float width = eng::Director::instance()->getWinSize().width - 109;
    setContentSize(eng::Size(width, 170));
    m_frame = EquipForgeText::sprite(nullptr, "equipment_reload_lotground.png", eng::Point(96, 98));
    addChild(m_frame);
    m_plate = EquipForgeText::sprite(nullptr, "equipment_common_name.png", eng::Point(96, 58));
    addChild(m_plate);
    m_caption = EquipForgeText::label(this, EquipForgeText::text("pack_103"), 12, EquipForgeText::kValue,
                                      eng::Point(width - 220, 110), eng::Point(0.5f, 0.5f));
    m_buy = KvButton::getCommonButtonV2(EquipForgeText::text("pack_128"), kPlain, "com_click.wav");
    m_use = KvButton::getCommonButtonV2(EquipForgeText::text("pack_129"), kPlain, "com_click.wav");
    if (!m_buy || !m_use) return false;
    m_buy->setTag(kBuyTag);
    m_use->setTag(kUseTag);
    m_buy->setPosition(eng::Point(width - 190, 80));
    m_use->setPosition(eng::Point(width - 190, 50));
    addChild(m_buy, 3);
    addChild(m_use, 3);
    show();
    return true;
}

void EquipSellNode::show() {
    resetData();
}

void EquipSellNode::resetData() {
    // Reset first, so that id 0 remains when no row matches; otherwise the offer of an earlier
    // call would stay.
    m_info = EquipInfo();
    for (const EquipInfo& row : EquipList::instance()->equipInfos()) {
        if (row.is_buy && ofGroup(row.type, m_group)) {
            m_info = row;
            // The first match in list order wins; prices are not compared.
            break;
        }
    }
    if (m_picture) m_picture->removeFromParent();
    m_picture = nullptr;
    // The old name label is a child of the plate and goes with this, so a repeated call does not
    // stack names.
    m_plate->removeAllChildren();
    if (m_price) m_price->removeFromParent();
    m_price = nullptr;
    if (m_info.id != 0) {
        if (KvSprite* picture = KvSprite::spriteWithFrameName(m_info.pic.c_str())) {
            picture->setScale(1.5f);
            picture->setPosition(m_frame->getPosition());
            addChild(picture, 1);
            m_picture = picture;
        }
        const eng::Size plate = m_plate->getContentSize();
        EquipForgeText::label(m_plate, m_info.name + " +" + std::to_string(m_info.enhanced_lv), 12,
                              EquipForgeText::generalColor(m_info.quality),
                              eng::Point(plate.width / 2, plate.height / 2), eng::Point(0.5f, 0.5f));
        eng::Node* price = eng::Node::create();
        const eng::Point caption = m_caption->getPosition();
        eng::Node* coin = EquipForgeText::sprite(nullptr, "common_silvercoin.png", eng::Point(0, 0));
        // With the caption at x 100 and a coin 16 wide, the coin's centre is at 128 and the number
        // starts at 140.
        const float coinX = caption.x + 20 + coin->getContentSize().width / 2;
        coin->setPosition(eng::Point(coinX, caption.y));
        price->addChild(coin);
        EquipForgeText::label(price, std::to_string(m_info.price), 12, EquipForgeText::kValue,
                              eng::Point(coinX + 4 + coin->getContentSize().width / 2, caption.y),
                              eng::Point(0, 0.5f));
        addChild(price, 2);
        m_price = price;
    }
    bool inBag = false;
    for (Equip* piece : EquipList::instance()->getPackEquip())
        if (ofGroup(piece->equipInfo().type, m_group)) inBag = true;
    // With a matching piece in the bag, wearing is the red button and buying is plain; without one
    // the wear button is hidden and buying turns red.
    m_use->setVisible(inBag);
    m_use->setStyle(kRed);
    m_buy->setStyle(inBag ? kPlain : kRed);
    // Without a matching row there is nothing to buy: the button would send e_id 0.
    m_buy->setVisible(m_info.id != 0);
}

} // namespace Korvane
