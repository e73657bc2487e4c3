/*
 * Draws a tactic as an icon and as a small text card. init puts a window-sized touch layer
 * underneath and a box with the use button above it, and setRes then fills that box from a tactic,
 * so init must have succeeded first. The icon comes from getInfoNode, which needs just an id and
 * looks up the sheet row itself, while the level and experience come from the tactic passed in.
 * clear takes the icon and the name off again.
 */
#include "general/GeneralEquipSoulNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "general/GeneralUi.h"
#include "general/KvTacticalText.h"
#include "model/TacticalListModel.h"
#include "model/TacticalModel.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"

namespace Korvane {

namespace {

// Splits a colour packed as 0xRRGGBB: 0x1EC603 gives red 30, green 198, blue 3.
eng::Color3B colorOf(int rgb) {
    return eng::Color3B((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

} // namespace

GeneralEquipSoulNode* GeneralEquipSoulNode::create() {
    auto* node = new GeneralEquipSoulNode();
    return eng::finishCreate(node, node->init());
}

// The icon hangs down and to the right from its origin, because the background is anchored by its
// top left corner at (0, 0). That is why the parts below have negative heights.
eng::Node* GeneralEquipSoulNode::getInfoNode(int tId) {
    const TacticalInfo row = TacticalListModel::instance()->getTacticalInfoByID(tId);
    eng::Node* icon = eng::Node::create();
    KvSprite* back = GeneralUi::sprite(icon, "chapter_soul_bg.png", eng::Point(0, 1), eng::Point(0, 0));
    icon->setContentSize(back ? back->getContentSize() : eng::Size(31, 31));
    // An id of 0 in the row means there is no such tactic. The caller still gets a node, with the
    // background alone.
    if (row.id == 0) {
        eng::logWarning("GeneralEquipSoulNode", "tactic %d has no sheet row", tId);
        return icon;
    }
    // The picture field holds two names, so "a|b" gives the cartoon "a" and the picture "b.png".
    // Without a bar the whole field is the cartoon and the picture name stays empty.
    const std::size_t bar = row.pic.find('|');
    const std::string cartoon = row.pic.substr(0, bar);
    const std::string picture = bar == std::string::npos ? std::string() : row.pic.substr(bar + 1) + ".png";
    // The kEmptyResult tactic has its loop drawn at about half strength, 125 of 255.
    const std::uint8_t opacity = tId == kEmptyResult ? 125 : 255;
    if (!cartoon.empty()) {
        if (KvCartoon* loop = KvCartoon::create(cartoon.c_str(), cartoon.c_str(), nullptr, 0.126f)) {
            loop->setPosition(eng::Point(-2, 2 - loop->getContentSize().height));
            for (eng::Node* child : loop->getChildren())
                if (auto* s = dynamic_cast<eng::Sprite*>(child)) s->setOpacity(opacity);
            icon->addChild(loop, 1);
        }
    }
    const eng::Size size = icon->getContentSize();
    if (KvSprite* front = GeneralUi::sprite(icon, picture.c_str(), eng::Point(0.5f, 0.5f),
                                            eng::Point(size.width / 2, -size.height / 2), 2))
        KvAnimationPlayer::sharedAnimationPlayer()->flashTo(front, 178, 0.84f);
    return icon;
}

std::string GeneralEquipSoulNode::effectText(const TacticalModel& tactic) {
    std::string text;
    // The line break goes in front of every effect but the first, so the text neither starts nor
    // ends with one.
    for (const TEffect& e : tactic.info.effects())
        text += (text.empty() ? "" : "\n") + KvTacticalText::geteffect(static_cast<unsigned short>(e.id)) +
                std::to_string(e.value);
    return text.empty() ? tactic.info.intro : text;
}

bool GeneralEquipSoulNode::init() {
    if (!eng::Node::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_layer = KvUILayer::create();
    if (!m_layer) return false;
    m_layer->setContentSize(win);
    m_layer->setIsTouchEnable(true);
    addChild(m_layer);
    const eng::Size boxSize(142, 151);
    m_box = KvStretchableImage::boxOfFrame("chapter_soul_box.jpg", boxSize);
    // A plain node stands in when the frame picture can't be made, so the button and labels still
    // have a parent of the right size.
    if (!m_box) m_box = eng::Node::create();
    m_box->setContentSize(boxSize);
    m_box->setAnchorPoint(eng::Point(0, 1));
    // With the top left corner at height 220 and a box 151 high, the card reaches down to 69.
    m_box->setPosition(eng::Point(win.width - 205, 220));
    addChild(m_box, 1);
    m_use = GeneralUi::pictureButton("chapter_soul_use.png", eng::Size(60, 24));
    if (!m_use) return false;
    m_use->setAnchorPoint(eng::Point(0.5f, 0));
    m_use->setPosition(eng::Point(boxSize.width / 2, 4));
    m_box->addChild(m_use, 3);
    return true;
}

void GeneralEquipSoulNode::clear() {
    if (m_name) m_name->removeFromParentAndCleanup(true);
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    // Nulling both pointers makes a second call harmless, since the box may have held the last
    // reference to them.
    m_name = m_icon = nullptr;
}

void GeneralEquipSoulNode::setRes(TacticalModel* tactic) {
    m_tactic = tactic;
    if (!tactic) return;
    const float top = m_box->getContentSize().height;
    m_icon = getInfoNode(tactic->t_id);
    m_icon->setPosition(eng::Point(11, top - 4.4f));
    m_box->addChild(m_icon, 2);
    const eng::Color3B color = colorOf(tactic->info.nameColor());
    m_name = GeneralUi::label(m_box, tactic->info.name + " Lv." + std::to_string(tactic->lv), 10, color,
                              eng::Point(0, 1), eng::Point(48, top - 6), 2);
    eng::LabelTTF* caption = GeneralUi::label(m_box, GeneralUi::text("general_89"), 10, GeneralUi::kCaption,
                                              eng::Point(0, 1), eng::Point(48, top - 22), 2);
    // The experience follows the caption: one 30 wide puts it at 48 + 30 + 2 = 80.
    const float after = caption ? 48 + caption->getContentSize().width + 2 : 90;
    GeneralUi::label(m_box, std::to_string(tactic->exp) + "/" + std::to_string(tactic->up_exp), 10,
                     GeneralUi::kValue, eng::Point(0, 1), eng::Point(after, top - 22), 2);
    m_effects = effectText(*tactic);
    GeneralUi::label(m_box, m_effects, 10, GeneralUi::kValue, eng::Point(0, 1), eng::Point(11, top - 48), 2);
}

} // namespace Korvane
