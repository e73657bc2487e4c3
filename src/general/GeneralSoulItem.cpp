/*
 * Draws one slot from three layers: the button at the bottom, the tactic's icon at 2 and the lock
 * at 3. The lock's visibility is itself the open or closed state, so no separate flag can disagree
 * with it.
 */
#include "general/GeneralSoulItem.h"

#include "engine/FinishCreate.h"
#include "general/GeneralEquipSoulNode.h"
#include "general/GeneralUi.h"
#include "model/TacticalModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

GeneralSoulItem* GeneralSoulItem::create(int slot) {
    auto* item = new GeneralSoulItem();
    return eng::finishCreate(item, item->init(slot));
}

bool GeneralSoulItem::init(int slot) {
    if (!eng::Node::init()) return false;
    m_slot = slot;
    m_button = GeneralUi::pictureButton("chapter_soul_bg.png", eng::Size(31, 31));
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    addChild(m_button);
    m_lock = GeneralUi::sprite(this, "chapter_soul_lock.png", eng::Point(0.5f, 0.5f),
                               eng::Point(15.5f, -15.5f), 3);
    // An empty node stands in for a lock picture that can't be made, because setEnabled and
    // enabled use m_lock without a check.
    if (!m_lock) {
        m_lock = eng::Node::create();
        addChild(m_lock, 3);
    }
    return true;
}

void GeneralSoulItem::setEnabled(bool open) {
    m_lock->setVisible(!open);
}

bool GeneralSoulItem::enabled() const {
    return !m_lock->isVisible();
}

void GeneralSoulItem::clear() {
    setRes(nullptr);
    setEnabled(false);
}

void GeneralSoulItem::setRes(TacticalModel* tactic) {
    // The old icon goes first, so a null tactic leaves the slot empty; the lock stays as it was.
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = nullptr;
    m_tactic = tactic;
    if (!tactic) return;
    m_icon = GeneralEquipSoulNode::getInfoNode(tactic->t_id);
    m_icon->setPosition(eng::Point(0, 0));
    addChild(m_icon, 2);
}

} // namespace Korvane
