/*
 * Shows the tactic held by a grid as an icon with name and level, and can lay a second button with
 * a check box over it for merging. Each setRes starts from clear, so nothing of the previous grid
 * is left. The base button and the overlay take turns: with a tactic present, showOverlay enables
 * one and disables the other. The tick is plain state here, set from outside through setTicked.
 */
#include "general/GeneralPSoulItem.h"

#include "engine/FinishCreate.h"
#include "frame/KvRCManager.h"
#include "general/GeneralEquipSoulNode.h"
#include "general/GeneralUi.h"
#include "model/TacticalGrid.h"
#include "model/TacticalModel.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

namespace Korvane {

GeneralPSoulItem* GeneralPSoulItem::create() {
    auto* item = new GeneralPSoulItem();
    return eng::finishCreate(item, item->init());
}

GeneralPSoulItem::GeneralPSoulItem() {
    // Held under this item as key; the destructor releases it by the same key.
    KvRCManager::cacheResource(this, "tactical_effect.png", "tactical_effect.plist", nullptr);
}

GeneralPSoulItem::~GeneralPSoulItem() {
    KvRCManager::releaseResources(this, false);
}

bool GeneralPSoulItem::init() {
    if (!eng::Node::init()) return false;
    m_button = GeneralUi::pictureButton("chapter_soul_box.png", eng::Size(31, 31));
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    // Without a tactic there is nothing to press, so the button stays off until setRes finds one.
    m_button->setIsEnable(false);
    addChild(m_button);
    m_overlay = GeneralUi::pictureButton("chapter_soul_zhe.png", eng::Size(31, 31));
    if (!m_overlay) return false;
    m_overlay->setAnchorPoint(eng::Point(0, 1));
    addChild(m_overlay, 5);
    m_check = eng::Node::create();
    m_check->setPosition(eng::Point(m_overlay->getContentSize().width, m_overlay->getContentSize().height));
    m_overlay->addChild(m_check);
    GeneralUi::sprite(m_check, "develop_box.png", eng::Point(1, 1), eng::Point(0, 0));
    m_mark = GeneralUi::sprite(m_check, "develop_right.png", eng::Point(1, 1), eng::Point(0, 0), 1);
    // An empty node stands in when the picture is missing, so setTicked can use m_mark without a
    // null check.
    if (!m_mark) {
        m_mark = eng::Node::create();
        m_check->addChild(m_mark);
    }
    showOverlay(false);
    setTicked(false);
    return true;
}

TacticalModel* GeneralPSoulItem::getTactic() const {
    return m_grid ? m_grid->tactic : nullptr;
}

void GeneralPSoulItem::clear() {
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    if (m_name) m_name->removeFromParentAndCleanup(true);
    m_icon = m_name = nullptr;
    // Must come before showOverlay, which would switch the button on again if getTactic still
    // found a tactic.
    m_grid = nullptr;
    m_button->setIsEnable(false);
    showOverlay(false);
    setTicked(false);
}

void GeneralPSoulItem::setRes(TacticalGrid* grid, bool merging) {
    clear();
    m_grid = grid;
    TacticalModel* tactic = getTactic();
    if (!tactic || tactic->isWorn()) {
        // A worn tactic is treated as absent and its grid is dropped, so getTactic returns null
        // for it. A grid without a tactic is kept, and a null grid stays null.
        m_grid = tactic ? nullptr : grid;
        return;
    }
    m_button->setIsEnable(true);
    const eng::Size size = m_button->getContentSize();
    m_icon = GeneralEquipSoulNode::getInfoNode(tactic->t_id);
    m_icon->setPosition(eng::Point(0.5f, 0));
    addChild(m_icon, 2);
    const int c = tactic->info.nameColor();
    const std::string text = tactic->info.name + "\nLv." + std::to_string(tactic->lv);
    if (KvShadowLabel* name = KvShadowLabel::create(text.c_str(), GeneralUi::kFont, 8)) {
        name->setColor(eng::Color3B((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff));
        name->setPosition(eng::Point(size.width / 2 + 3.2f, -size.height - 8));
        addChild(name, 3);
        m_name = name;
    }
    showOverlay(merging);
}

void GeneralPSoulItem::showOverlay(bool shown) {
    m_overlay->setVisible(shown);
    m_overlay->setIsEnable(shown);
    // An empty item is left alone here, so hiding the overlay does not make its button pressable.
    if (getTactic()) m_button->setIsEnable(!shown);
}

void GeneralPSoulItem::setTicked(bool ticked) {
    m_ticked = ticked;
    m_mark->setVisible(ticked);
}

void GeneralPSoulItem::setTickable(bool tickable) {
    // A ticked item keeps its check box and overlay as they are, so closing the choice for the
    // others does not lock it.
    if (m_ticked) return;
    m_check->setVisible(tickable);
    // A hidden overlay is never enabled here, so the call has no such effect on items outside
    // merging.
    m_overlay->setIsEnable(tickable && m_overlay->isVisible());
}

} // namespace Korvane
