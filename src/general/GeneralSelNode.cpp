/*
 * Shows one general as a button with a portrait, a profession icon and a level, or an empty
 * picture when there is no general. init builds the fixed parts, and setRes can then be called
 * again and again to swap the general. The selection frame belongs to the grid and is only moved
 * in by setSel.
 */
#include "general/GeneralSelNode.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

GeneralSelNode* GeneralSelNode::create() {
    auto* node = new GeneralSelNode();
    return eng::finishCreate(node, node->init());
}

GeneralSelNode::~GeneralSelNode() {
    // Uses the same owner, this cell, under which setRes cached the portraits.
    KvRCManager::releaseResources(this, false);
}

bool GeneralSelNode::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("op_box3.png", "op_box3.png", "op_box3.png", "com_click.wav");
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_button);
    m_level = GeneralUi::label(this, "", 10, eng::Color3B::WHITE, eng::Point(0, 1),
                               eng::Point(20, size.height - 4), 3);
    if (!m_level) return false;
    // Gives the cell its empty look. It has to come after the content size and the level label,
    // since setRes places by the one and writes to the other unchecked.
    setRes(nullptr);
    return true;
}

void GeneralSelNode::setRes(GeneralModel* general) {
    m_general = general;
    const eng::Size size = getContentSize();
    // The old sprites go first, because new ones are made below on each call and would otherwise
    // pile up.
    if (m_portrait) m_portrait->removeFromParentAndCleanup(true);
    if (m_profession) m_profession->removeFromParentAndCleanup(true);
    std::string portrait = "barrack_empty_bg.png";
    std::string icon = "profession_1.png";
    if (general) {
        const GeneralInfo info = general->info();
        portrait = info.pic_1();
        icon = GeneralUi::professionIcon(info.profession);
        // Cached before the sprite below is made from the same file.
        KvRCManager::cacheResource(this, portrait.c_str(), nullptr, nullptr);
    }
    m_portrait = GeneralUi::sprite(this, portrait.c_str(), eng::Point(0.5f, 0.5f),
                                   eng::Point(size.width / 2, size.height / 2), 1);
    m_profession = GeneralUi::sprite(this, icon.c_str(), eng::Point(0, 1), eng::Point(2, size.height - 2), 2);
    // The icon is made even for an empty cell, from the default name, but stays hidden there.
    if (m_profession) m_profession->setVisible(general != nullptr);
    m_level->setString(general ? GeneralUi::levelText(general->lv) : std::string());
}

void GeneralSelNode::setSel(eng::Node* frame) {
    if (!frame) return;
    frame->setAnchorPoint(eng::Point(0.5f, 0.5f));
    frame->setPosition(eng::Point(getContentSize().width / 2, getContentSize().height / 2));
    // The high order of 10000 draws the frame above the cell's own parts, which use 1 to 3.
    KvNodeHelper::nodeChangeParent(frame, this, 10000);
    frame->setVisible(true);
}

} // namespace Korvane
