/*
 * Turns the roster list's delegate calls into calls of one stored callback; init wires the list
 * and shows it once, and show and choose then pass straight through to it, so they need an init
 * that succeeded.
 */
#include "general/GeneralRosterRelay.h"

#include "general/GeneralItem.h"
#include "general/GeneralListNode.h"

#include "engine/FinishCreate.h"

#include <utility>

namespace Korvane {

GeneralRosterRelay* GeneralRosterRelay::create(KvGeneralRoster::Chosen chosen) {
    auto* node = new GeneralRosterRelay();
    return eng::finishCreate(node, node->init(std::move(chosen)));
}

GeneralRosterRelay::~GeneralRosterRelay() {
    // Null when init failed before the roster was made.
    if (m_roster) m_roster->m_delegate = nullptr;
}

bool GeneralRosterRelay::init(KvGeneralRoster::Chosen chosen) {
    if (!eng::Node::init()) return false;
    m_chosen = std::move(chosen);
    m_roster = GeneralListNode::create();
    if (!m_roster) return false;
    m_roster->setAnchorPoint(eng::Point(0, 1));
    m_roster->setPosition(eng::Point(0, 0));
    m_roster->m_delegate = this;
    m_roster->setVisiblecanGenrals(false);
    addChild(m_roster);
    m_roster->show();
    return true;
}

void GeneralRosterRelay::onGeneralListSel(GeneralItem* item) {
    if (!item || !m_chosen) return;
    m_chosen(item->m_general, item->m_row);
}

void GeneralRosterRelay::show() {
    m_roster->show();
}

void GeneralRosterRelay::choose(int row) {
    // Clamped before the cast, which would otherwise wrap 256 round to row 0: -1 gives 0 and 300
    // gives 255.
    m_roster->setChoose(static_cast<unsigned char>(row < 0 ? 0 : row > 255 ? 255 : row));
}

} // namespace Korvane
