#include "item/EquipTipPanel.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "model/Equip.h"
#include "model/ItemDef.h"
#include "model/PackList.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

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
    const int group = ItemDef::getEquipParentType(type);
    return group > 0 && group < static_cast<int>(kKinds.size()) ? kKinds[static_cast<std::size_t>(group)]
                                                                : "";
}

bool EquipTipPanel::init(Equip* piece) {
    if (!piece) {
        eng::logWarning("EquipTipPanel", "a tip without a piece");
        return false;
    }
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(text("pack_116"), eng::Size(width, 250))) return false;
    m_piece = piece;
    eng::Node* content = getContent();
    const eng::Size boxSize(width - 12, 219);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    if (!box) box = eng::Node::create();
    box->setContentSize(boxSize);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(width / 2, 7));
    content->addChild(box);

    const bool worn = piece->getGId() != 0;
    const char* title =
        worn ? KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, "Removing") : text("pack_117");
    KvButton* button = KvButton::getCommonButtonV2(title, 65538, "com_click.wav");
    if (!button) return false;
    button->setPosition(eng::Point(eng::Director::instance()->getWinSize().width - 56, 60));
    content->addChild(button, 3);
    (worn ? m_takeOff : m_putOn) = button;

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
