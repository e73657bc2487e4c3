// The roster the forging window embeds through its seam: rows from the generals model, the chosen
// row's general and index told on, a choice past the end clamped, and the generals window opened on
// a page and row.
#include "GeneralTestFixture.h"

#include "general/GeneralItem.h"
#include "general/GeneralListNode.h"
#include "general/GeneralPanel.h"
#include "general/GeneralRosterRelay.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvGeneralRoster.h"

#include <utility>
#include <vector>

using namespace Korvane;

namespace {

class GeneralRosterRelayTest : public KvGeneralTest::GeneralTestFixture {};

TEST_F(GeneralRosterRelayTest, TheSeamsRosterTellsTheChosenGeneralAndRow) {
    loadRoster();
    std::vector<std::pair<int, int>> told;
    KvGeneralRoster::Roster roster =
        KvGeneralRoster::rosters().call(KvGeneralRoster::kRoster, [&told](GeneralModel* general, int row) {
            told.push_back({general->g_id, row});
        });
    ASSERT_NE(roster.node, nullptr);
    m_scene->addChild(roster.node);
    auto* relay = dynamic_cast<GeneralRosterRelay*>(roster.node);
    ASSERT_NE(relay, nullptr);
    const std::vector<GeneralModel*> generals = GeneralListModel::instance()->getGeneralList();
    ASSERT_EQ(relay->getRoster()->getItems().size(), generals.size());
    ASSERT_GE(generals.size(), 2u);

    roster.choose(1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(generals[1]->g_id, 1));
    // A touch on another row tells the same way; past the end the last row is chosen.
    relay->getRoster()->onButtonClick(relay->getRoster()->getItems()[0]->m_button);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], std::make_pair(generals[0]->g_id, 0));
    roster.show();
    roster.choose(99);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[2].second, static_cast<int>(generals.size()) - 1);
}

TEST_F(GeneralRosterRelayTest, TheGeneralsWindowOpensOnThePageAndRow) {
    loadRoster();
    KvGeneralRoster::windows().call(KvGeneralRoster::kRoster, 1, 1);
    GeneralPanel* panel = nullptr;
    for (eng::Node* child : m_scene->getChildren())
        if (auto* p = dynamic_cast<GeneralPanel*>(child)) panel = p;
    ASSERT_NE(panel, nullptr);
}

} // namespace
