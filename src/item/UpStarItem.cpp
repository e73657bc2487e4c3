/*
 * Draws one row of the star list. init() builds the button and check box, then setRes() copies the
 * entry and draws either the line for a slot still to open or the level, value and material of an
 * opened one. Drawing adds labels and removes none, so a row is to be filled once.
 */
#include "item/UpStarItem.h"

#include "item/CheckedRows.h"
#include "item/EquipForgeText.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextFormat.h"
#include "model/Equip.h"
#include "model/PackColorConfig.h"
#include "model/PackList.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvSprite.h"

#include <algorithm>

namespace Korvane {

using namespace EquipForgeText;

UpStarItem* UpStarItem::create() {
    auto* item = new UpStarItem();
    return eng::finishCreate(item, item->init());
}

bool UpStarItem::init() {
    // The right end keeps room for the material box.
    return eng::Node::init() && buildCheckedRow(this, 50, m_button, m_check);
}

std::string UpStarItem::getCountText() const {
    return m_count ? m_count->getString() : std::string();
}

void UpStarItem::setRes(const UpStartItemInfo& entry) {
    m_info = entry;
    // A quality of -1 marks a slot that is not opened yet.
    if (entry.quality == -1)
        renderHaveNotUpStart();
    else
        renderHaveUpStart();
}

void UpStarItem::renderHaveNotUpStart() {
    if (m_check) m_check->setVisible(false);
    // The entry's own quality is -1 here, so the name and colour come from the nested info.
    const int quality = m_info.info.quality;
    const std::string line =
        kvFormatText(text("pack_16"), {PackColorConfig::instance()->getQualityName(quality)});
    m_line = label(this, line, 10, generalColor(quality), eng::Point(0, 10), eng::Point(0, 0.5f));
}

void UpStarItem::renderHaveUpStart() {
    const float width = getContentSize().width;
    Equip* p = piece(m_info.pieceId);
    const std::string attr = p ? PackList::getBaseAttrName(p->equipInfo(), p->getGId()) : std::string();
    const std::string qualityName = PackColorConfig::instance()->getQualityName(m_info.quality);
    m_hint = label(this, kvFormatInts(text("pack_70"), {m_info.maxValue}), 10, kWhite,
                   eng::Point(width - 120, 20), eng::Point(0, 1));
    const bool open = m_info.curLv < m_info.maxLv;
    // A finished row shows the level below the maximum: with maxLv 5, a curLv of 3 shows 3 and a
    // curLv of 5 shows 4.
    const int shownLv = open ? m_info.curLv : m_info.maxLv - 1;
    const std::string level = kvFormatText(text("pack_54"), {qualityName, std::to_string(shownLv)});
    const std::string line =
        kvFormatText(text("pack_107"), {level, attr, std::to_string(m_info.info.value())});
    // Leaves room for the check box; a finished row hides its box, so the line starts at the left
    // edge.
    const float lineX = open && m_check ? m_check->getPositionX() + 10 : 0;
    m_line =
        label(this, line, 10, generalColor(m_info.info.quality), eng::Point(lineX, 10), eng::Point(0, 0.5f));
    // The hint can only be placed once the line exists and its width is known; the x given at
    // creation is provisional.
    m_hint->setPositionX(m_line->getPositionX() + m_line->getContentSize().width + 2);
    if (!open) {
        m_button->setIsEnable(false);
        if (m_check) m_check->setVisible(false);
        m_hint->setColor(kYellow);
        return;
    }
    if (m_check) m_check->setVisible(true);
    m_button->setIsEnable(true);
    m_hint->setColor(eng::Color3B(204, 204, 204));
    const std::vector<ExpendInfo>& expend = m_info.info.expend;
    // An upgrade without a material shows 0/0 and gets no material box.
    if (expend.empty() || expend.front().id == 0) {
        m_count = label(this, "0/0", 10, kWhite, eng::Point(width - 10, 10), eng::Point(1, 0.5f));
        return;
    }
    const ExpendInfo& first = expend.front();
    if (first.type != 3) return;
    KvSprite* boxFace = KvSprite::spriteWithFrameName("equipment_star_stuffbox.png");
    m_stuff = boxFace ? KvButton::buttonWithNode(boxFace, nullptr) : nullptr;
    if (!m_stuff) {
        // Without the box picture a plain 20 x 20 node serves as the face, so the material button
        // still exists.
        eng::Node* face = eng::Node::create();
        face->setContentSize(eng::Size(20, 20));
        m_stuff = KvButton::buttonWithNode(face, nullptr);
    }
    if (m_stuff) {
        m_stuff->setPosition(eng::Point(width - 24, 10));
        addChild(m_stuff, 3);
        if (KvSprite* picture =
                KvSprite::spriteWithFrameName(PackList::instance()->getPropInfo(first.id).pic.c_str())) {
            // Fits the picture 2 px narrower than the box: in a 20 px box, a 36 px picture is
            // halved.
            const float w = picture->getContentSize().width;
            if (w > 0) picture->setScale((m_stuff->getContentSize().width - 2) / w);
            picture->setPosition(m_stuff->getPosition());
            addChild(picture, 4);
        }
    }
    const int held = PackList::instance()->getItemNum(3, first.id);
    // The held amount is capped at the need: 7 held of 5 reads 5/5, 2 held reads 2/5.
    m_count = label(this, std::to_string(std::min(held, first.count)) + "/" + std::to_string(first.count), 10,
                    kWhite, eng::Point(width - 10, 10), eng::Point(1, 0.5f));
}

} // namespace Korvane
