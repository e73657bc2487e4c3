/*
 * Shows one piece of equipment in a window: picture, kind, base attribute, star lines and added
 * attributes, with a single button that depends on whether a general wears it. init stores the
 * piece before it calls the three render methods, which read it from m_piece. The base attribute
 * has a fixed place, while the star lines leave their last height in m_y and the added attributes
 * go on from there, so renderUpStarArr must run before renderAddAttr. The texts of both lists are
 * also kept in m_starLines and m_addLines.
 */
#include "item/EquipTipPanel.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "item/ItemParts.h"
#include "item/UpStarNode.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/ItemDef.h"
#include "model/PackColorConfig.h"
#include "model/PackList.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Log.h"

#include <array>

namespace Korvane {

namespace {

constexpr const char* kTable = "pack_CN.json";
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);
const eng::Color3B kHeading(166, 166, 166);

// By equipment sub-type; the tip shows the entry of the piece's group.
const std::array<const char*, 29> kKinds = {
    "",     "武器", "铠甲", "头盔", "饰品", "坐骑", "短兵器", "弓弩", "长兵器", "铠甲",
    "头盔", "虎符", "军旗", "兵书", "坐骑", "盾牌", "盾牌",   "",     "",       "",
    "",     "",     "",     "",     "",     "",     "",       "",     ""};

const char* text(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}

// Splits a 0xRRGGBB number: 0xFF9700 gives 255, 151, 0.
eng::Color3B colorOf(int rgb) {
    return eng::Color3B(static_cast<unsigned char>((rgb >> 16) & 0xFF),
                        static_cast<unsigned char>((rgb >> 8) & 0xFF),
                        static_cast<unsigned char>(rgb & 0xFF));
}

eng::Color3B qualityColor(int entry) {
    // An entry outside the table takes the colour of entry 0 instead of reading past the array.
    const bool in = entry >= 0 && entry < PackColorConfig::kQualityColorCount;
    return colorOf(PackColorConfig::QUALITY_COLOR[in ? entry : 0]);
}

eng::LabelTTF* line(eng::Node* parent, const std::string& text, const eng::Color3B& color,
                    const eng::Point& at, const eng::Point& anchor) {
    eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", 9);
    if (!label) return nullptr;
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}

} // namespace

std::string EquipTipPanel::kindName(int type) {
    // The name belongs to the group, not the type; a group below 1 or above 28 gives an empty
    // string.
    const int group = ItemDef::getEquipParentType(type);
    return group > 0 && group < static_cast<int>(kKinds.size()) ? kKinds[static_cast<std::size_t>(group)]
                                                                : "";
}

bool EquipTipPanel::init(Equip* piece) {
    // Tested before the base init, since the later steps read the piece without a test.
    if (!piece) {
        eng::logWarning("EquipTipPanel", "a tip without a piece");
        return false;
    }
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(text("pack_116"), eng::Size(width, 250))) return false;
    m_piece = piece;
    eng::Node* content = getContent();
    const eng::Size boxSize(width - 12, 219);
    ItemParts::bodyBox(content, boxSize, eng::Point(width / 2, 7));

    // A nonzero g_id means a general wears the piece. It decides the title and whether the button
    // is stored as m_takeOff or m_putOn; the other pointer is not set here.
    const bool worn = piece->getGId() != 0;
    const char* title =
        worn ? KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, "Removing") : text("pack_117");
    KvButton* button = KvButton::getCommonButtonV2(title, 65538, "com_click.wav");
    if (!button) return false;
    button->setPosition(eng::Point(eng::Director::instance()->getWinSize().width - 56, 60));
    content->addChild(button, 3);
    (worn ? m_takeOff : m_putOn) = button;

    // A missing cell or picture frame only leaves a gap; unlike a missing button, it does not fail
    // init.
    if (KvSprite* cell = KvSprite::spriteWithFrameName("com_op_talent_small.png")) {
        cell->setAnchorPoint(eng::Point(0, 1));
        cell->setPosition(eng::Point(32, 254));
        content->addChild(cell, 1);
    }
    if (KvSprite* picture = KvSprite::spriteWithFrameName(piece->pic().c_str())) {
        picture->setAnchorPoint(eng::Point(0, 1));
        picture->setPosition(eng::Point(33.4f, 252.4f));
        content->addChild(picture, 2);
    }
    line(content, text("pack_118"), kCaption, eng::Point(72, 255), eng::Point(0.5f, 0.5f));
    line(content, kindName(piece->equipInfo().type), kValue, eng::Point(118, 255), eng::Point(0.5f, 0.5f));
    renderBaseAttr();
    renderUpStarArr();
    renderAddAttr();
    return true;
}

void EquipTipPanel::renderBaseAttr() {
    eng::Node* content = getContent();
    line(content, text("pack_119"), kHeading, eng::Point(72, 243), eng::Point(0, 1));
    const std::string name = PackList::getBaseAttrName(m_piece->equipInfo(), m_piece->getGId());
    line(content, name + " +" + std::to_string(m_piece->getBaseAttrValue()), kValue, eng::Point(93, 229),
         eng::Point(0, 1));
}

} // namespace Korvane

namespace Korvane {

// Passed on to UpStarNode, so the tip and the star tab share one rule for the top level.
int EquipTipPanel::getEquipUpStarMax(int type, int quality) {
    return UpStarNode::getEquipUpStarMax(type, quality);
}

UpStarInfo EquipTipPanel::getUpStartCurLvInfo(int quality, int lv, const std::vector<UpStarInfo>& rows) {
    return UpStarNode::getUpStartCurLvInfo(quality, lv, rows);
}

int EquipTipPanel::valueColorIndex(int value, int attribute) {
    const int top = EquipList::instance()->getAddAttrInfoMaxValueC(attribute);
    if (top <= 0) return 1;
    // Widened before multiplying so that a large value cannot overflow int. The division rounds
    // down: 37 of 50 is 74 and gives 3, 199 of 200 is 99 and gives 4; 5 needs the full 100.
    const long long percent = static_cast<long long>(value) * 100 / top;
    if (percent == 100) return 5;
    if (percent >= 75) return 4;
    if (percent >= 50) return 3;
    if (percent >= 25) return 2;
    return 1;
}

void EquipTipPanel::renderUpStarArr() {
    eng::Node* content = getContent();
    const int heading = 209;
    line(content, text("pack_120"), kHeading, eng::Point(27, heading), eng::Point(0, 1));
    m_y = heading;
    const EquipInfo row = m_piece->equipInfo();
    const std::vector<UpStarInfo> rows = EquipList::instance()->getEquipUpStarExpendInfo(row.type);
    const std::string attr = PackList::getBaseAttrName(row, m_piece->getGId());
    bool ended = m_piece->stars().empty();
    int i = 0;
    for (const StarInfo& star : m_piece->stars()) {
        const int q = star.first;
        const int lv = star.second;
        // A quality of -1 ends the list; entries after it are not read.
        if (q == -1) {
            ended = true;
            break;
        }
        std::string shown;
        eng::Color3B color = kValue;
        if (q >= 2 && q <= 5) {
            const std::string quality = PackColorConfig::instance()->getQualityName(q);
            const int top = getEquipUpStarMax(row.type, q);
            const UpStarInfo at = getUpStartCurLvInfo(q, lv, rows);
            color = qualityColor(q);
            // No row for this quality and level: the line shows a gain of 0 beside the stored
            // level.
            if (at.id == 0) {
                shown = kvFormatText(text("pack_5"), {quality, attr, "0", std::to_string(lv)});
            } else if (lv < top) {
                // Below the top, the row's value counts once per level: a value of 5 at level 3
                // shows 15.
                shown = kvFormatText(text("pack_5"),
                                     {quality, attr, std::to_string(at.value() * lv), std::to_string(lv)});
            } else {
                // The last level adds its own value: with a top of 4, 5 per level below it and 10
                // for the last, the line shows 5 * 3 + 10 = 25.
                const UpStarInfo below = getUpStartCurLvInfo(q, lv - 1, rows);
                shown = kvFormatText(text("pack_71"),
                                     {quality, attr, std::to_string(below.value() * (lv - 1) + at.value())});
                color = eng::Color3B(254, 151, 0);
            }
        } else {
            eng::logWarning("EquipTipPanel", "piece %d has a star of quality %d", m_piece->getId(), q);
        }
        // Lines are 14 apart: from 209 the first stands at 195, the second at 181.
        m_y = heading - 14 * (i + 1);
        line(content, shown, color, eng::Point(48, static_cast<float>(m_y)), eng::Point(0, 1));
        m_starLines.push_back(shown);
        ++i;
    }
    // Nothing has been drawn when the list is empty or begins with -1, so a placeholder takes the
    // first line.
    if (ended && i == 0) {
        m_y = heading - 14;
        const std::string none = text("pack_52");
        line(content, none, kValue, eng::Point(48, static_cast<float>(m_y)), eng::Point(0, 1));
        m_starLines.push_back(none);
    }
}

void EquipTipPanel::renderAddAttr() {
    eng::Node* content = getContent();
    // One step below the last star line: after two of them m_y goes from 181 to 167, and the first
    // attribute stands at 153.
    m_y -= 14;
    const int heading = m_y;
    line(content, text("pack_121"), kHeading, eng::Point(27, static_cast<float>(heading)), eng::Point(0, 1));
    EquipList* equips = EquipList::instance();
    int i = 0;
    for (const AddAttr& attr : m_piece->attributes()) {
        // An unknown id yields a row with id 0; it is logged and the line is still drawn.
        const AddAttrInfo row = equips->getAddAttrInfo(attr.id);
        if (row.id == 0)
            eng::logWarning("EquipTipPanel", "piece %d names unknown attribute row %d", m_piece->getId(),
                            attr.id);
        std::string shown = row.name + " +" + std::to_string(attr.value) + "  ";
        // Below the maximum the line names that maximum; at or above it the fixed pack_4 text
        // stands instead.
        shown += attr.value < row.max_value ? kvFormatInts(text("pack_3"), {row.max_value})
                                            : std::string(text("pack_4"));
        m_y = heading - 14 * (i + 1);
        // The colour compares the value with the top for row.attribute, not for attr.id; the two
        // are different keys.
        line(content, shown, qualityColor(valueColorIndex(attr.value, row.attribute)),
             eng::Point(48, static_cast<float>(m_y)), eng::Point(0, 1));
        m_addLines.push_back(shown);
        ++i;
    }
    if (i == 0) {
        m_y = heading - 14;
        const std::string none = text("pack_53");
        line(content, none, kValue, eng::Point(48, static_cast<float>(m_y)), eng::Point(0, 1));
        m_addLines.push_back(none);
    }
}

} // namespace Korvane
