// The roster as the forging window embeds it: a holder node with the roster (without candidates)
// anchored top-left at its origin, which forwards the chosen row's general and index. It lives exactly
// as long as its roster, so the roster never tells a gone listener. Main thread only.
#pragma once

#include "general/GeneralItemListDelegate.h"
#include "ui/KvGeneralRoster.h"

#include "engine/Node.h"

namespace Korvane {

class GeneralListNode;

class GeneralRosterRelay : public eng::Node, public GeneralItemListDelegate {
public:
    static GeneralRosterRelay* create(KvGeneralRoster::Chosen chosen);
    ~GeneralRosterRelay() override;
    void onGeneralListSel(GeneralItem* item) override;
    void show();
    void choose(int row);
    GeneralListNode* getRoster() const { return m_roster; }

private:
    using eng::Node::init;
    bool init(KvGeneralRoster::Chosen chosen);

    GeneralListNode* m_roster = nullptr; // child
    KvGeneralRoster::Chosen m_chosen;
};

} // namespace Korvane
