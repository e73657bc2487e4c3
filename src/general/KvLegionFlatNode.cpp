/*
 * Lays out one row from its right edge inwards and later repaints the part that depends on the
 * general. A new row starts in the state without a general; setRes stores the legion and hands on
 * to setGeneralRes, which can also be called alone once the legion's general has changed. The
 * repaint uses the portrait button, the level label and both text buttons without null checks, so
 * it may run only on a row whose init succeeded. The portrait and profession sprites may be null
 * and are checked instead.
 */
#include "general/KvLegionFlatNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/CropModel.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

const char* warText(const char* key) {
    return KvTextManage::instance()->getLinked("txt_war", key);
}

} // namespace

KvLegionFlatNode* KvLegionFlatNode::create(int index) {
    auto* node = new KvLegionFlatNode();
    return eng::finishCreate(node, node->init(index));
}

KvLegionFlatNode::~KvLegionFlatNode() {
    KvRCManager::releaseResources(this, false);
}

bool KvLegionFlatNode::init(int index) {
    if (!eng::Node::init()) return false;
    const float winWidth = eng::Director::instance()->getWinSize().width;
    const eng::Size size(winWidth - 300, 66);
    setContentSize(size);
    GeneralUi::box(this, "com_box.png", size, eng::Point(0, 0), eng::Point(0, 0), -1);
    // Extra margin on windows wider than 480. At 568 the row is 268 wide and the portrait button's
    // right edge lies at 268 - 1 - 6 = 261; at 480 the row is 180 wide and the edge lies at 179.
    const float d = winWidth > 480 ? 6 : 0;
    m_portraitButton =
        KvButton::buttonWithImages("op_box3.png", "op_box3.png", "op_box3.png", "com_click.wav");
    if (!m_portraitButton) return false;
    m_portraitButton->setAnchorPoint(eng::Point(1, 0));
    m_portraitButton->setPosition(eng::Point(size.width - 1 - d, 0));
    addChild(m_portraitButton);
    const eng::Size box = m_portraitButton->getContentSize();
    const float left = size.width - 1 - d - box.width;
    m_portrait = GeneralUi::sprite(this, "barrack_empty_bg.png", eng::Point(0.5f, 0.5f),
                                   eng::Point(left + box.width / 2, box.height / 2), 1);
    m_profession = GeneralUi::sprite(this, "profession_1.png", eng::Point(0, 1),
                                     eng::Point(left + 2, box.height - 2), 2);
    if (m_profession) m_profession->setVisible(false);
    m_level = GeneralUi::label(this, "", 10, eng::Color3B::WHITE, eng::Point(0, 1),
                               eng::Point(left + 20, box.height - 4), 3);
    m_removeButton = KvButton::getCommonButtonV2(warText("legion_6"), 65538, "com_click.wav");
    m_addButton = KvButton::getCommonButtonV2(warText("legion_7"), 2, "com_click.wav");
    if (!m_removeButton || !m_addButton || !m_level) return false;
    m_removeButton->setAnchorPoint(eng::Point(1, 0.5f));
    m_removeButton->setPosition(eng::Point(left - 3 - 3 * d, 15));
    m_removeButton->setVisible(false);
    addChild(m_removeButton, 1);
    m_addButton->setAnchorPoint(eng::Point(1, 0.5f));
    m_addButton->setPosition(eng::Point(left - 3 - 3 * d, 33));
    addChild(m_addButton, 1);
    const std::string emblem = "barrack_army_" + std::to_string(index) + ".png";
    // Centred in the space left over once the portrait box, the add button and the margins are
    // taken off the row's width.
    m_emblem = GeneralUi::sprite(
        this, emblem.c_str(), eng::Point(0.5f, 0.5f),
        eng::Point((size.width - box.width - m_addButton->getContentSize().width - 6 - d) / 2, 34), 1);
    return true;
}

void KvLegionFlatNode::setRes(CropModel* legion) {
    m_legion = legion;
    setGeneralRes();
}

void KvLegionFlatNode::setGeneralRes() {
    GeneralModel* general = m_legion ? m_legion->general : nullptr;
    // The button is anchored at its bottom right corner, so its centre is half a width to the left
    // and half a height up; subtracting the negative height adds it. A 60 by 60 button at (261, 0)
    // gives (231, 30).
    const eng::Point centre =
        m_portraitButton->getPosition() - eng::Point(m_portraitButton->getContentSize().width / 2,
                                                     -m_portraitButton->getContentSize().height / 2);
    // The portrait is replaced, not changed, so the old sprite must leave the row first or the two
    // would lie on top of each other.
    if (m_portrait) m_portrait->removeFromParentAndCleanup(true);
    m_portrait = nullptr;
    eng::Point addAt = m_addButton->getPosition();
    if (!general) {
        m_portrait = GeneralUi::sprite(this, "barrack_empty_bg.png", eng::Point(0.5f, 0.5f), centre, 1);
        if (m_profession) m_profession->setVisible(false);
        m_level->setString("");
        m_removeButton->setVisible(false);
        // Without a general the add button stands alone at height 33; with one it rises to 50 to
        // make room for the remove button at 15. Its x stays as init set it.
        m_addButton->setPosition(eng::Point(addAt.x, 33));
        m_addButton->setTitle(warText("legion_7"));
        return;
    }
    const GeneralInfo info = general->info();
    const std::string portrait = info.pic_1();
    KvRCManager::cacheResource(this, portrait.c_str(), nullptr, nullptr);
    m_portrait = GeneralUi::sprite(this, portrait.c_str(), eng::Point(0.5f, 0.5f), centre, 1);
    if (m_profession) {
        const std::string icon = GeneralUi::professionIcon(info.profession);
        m_profession->changImages(icon.c_str());
        m_profession->setVisible(true);
    }
    m_level->setString(GeneralUi::levelText(general->lv));
    m_removeButton->setVisible(true);
    m_addButton->setPosition(eng::Point(addAt.x, 50));
    m_addButton->setTitle(commonText("setpanel_role_7_1"));
}

void KvLegionFlatNode::setSel(eng::Node* selection) {
    if (!selection) return;
    // In this row's coordinates: just outside the left edge, at height 66 / 2 - 3 = 30.
    selection->setPosition(eng::Point(-10, getContentSize().height / 2 - 3));
    KvNodeHelper::nodeChangeParent(selection, this, 1);
    selection->setVisible(true);
}

} // namespace Korvane
