// The building catalogue on the real home city against the demo world: tabs by type and level, the
// grey icon and the required-level dialog above the player's level, the details of the selected
// kind, "Create" proposing the building and command 53 on confirm with the new queue entry, and
// KvHomeScene::Goto(3, ...) opening it on a kind or a tab.
#include "BuildPanelFixture.h"

#include "home/KvCateItem.h"
#include "home/KvCateList.h"
#include "home/KvCatePanel.h"
#include "model/KvBuildRes.h"
#include "model/UserData.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

std::vector<int> kindsOf(const KvCateList* list) {
    std::vector<int> ids;
    for (const KvCateItem* item : list->getItems())
        ids.push_back(item->getRes()->id - 100000);
    return ids;
}

KvCateItem* itemOf(const KvCateList* list, int buildListId) {
    for (KvCateItem* item : list->getItems())
        if (item->getRes()->id == buildListId + 100000) return item;
    return nullptr;
}

} // namespace

class KvCatePanelTest : public BuildPanelFixture {
protected:
    KvCatePanel* openFromMenu() {
        KvHomeMenuLayer* menu = KvHomeScene::current()->getMenu();
        menu->onButtonClick(menu->getBuildButton());
        return find<KvCatePanel>();
    }
};

TEST_F(KvCatePanelTest, TabsHoldTheirTypesByLevelAndKindsAboveThePlayerAreGreyAndRefused) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    UserData::instance()->setLv(3);
    KvCatePanel* panel = openFromMenu();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_delegate, layer);
    KvCateList* list = panel->getList();
    // Livelihood: houses, barracks and the arrow tower (type 88), never the main hall (type 12).
    EXPECT_EQ(kindsOf(list), (std::vector<int>{1001, 11001, 12101}));
    // The first kind is selected and shown at once.
    ASSERT_NE(list->getSelected(), nullptr);
    EXPECT_EQ(list->getSelected()->getRes()->id, 101001);
    EXPECT_TRUE(list->getFrame()->isVisible());
    EXPECT_EQ(list->getFrame()->getParent(), list->getSelected());
    EXPECT_EQ(panel->getDescription()->getString(), list->getSelected()->getRes()->intro);
    ASSERT_NE(panel->getCreateButton(), nullptr);
    EXPECT_TRUE(panel->getCreateButton()->isEnable());
    ASSERT_NE(panel->getRequirements(), nullptr);
    EXPECT_NE(panel->getRequirements()->getChildrenCount(), 0u);

    KvCateItem* tower = itemOf(list, 12101);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->getIcon(), nullptr);
    EXPECT_EQ(tower->getIcon()->getColor(), eng::Color3B(120, 120, 120)) << "level 4 is above the player's 3";
    EXPECT_EQ(itemOf(list, 1001)->getIcon()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(tower->getPosition(), eng::Point(8 + 53 * 2, list->getGrid()->getContentSize().height - 45));

    // Selectable, with its details, but "Create" answers with the required-level dialog.
    list->onButtonClick(tower->getButton());
    EXPECT_EQ(panel->getShown(), tower->getRes());
    const std::size_t dialogs = KvDialog::s_allDialogs.size();
    panel->onButtonClick(panel->getCreateButton());
    ASSERT_EQ(KvDialog::s_allDialogs.size(), dialogs + 1);
    EXPECT_EQ(KvDialog::s_allDialogs.back()->getText(), "需要主公等级：4级");
    EXPECT_EQ(layer->getProposal(), nullptr);
    EXPECT_EQ(panel->getParent() != nullptr, true) << "the catalogue stays open";

    struct TabCase {
        int tab;
        std::vector<int> kinds;
    };
    for (const TabCase& c : {TabCase{1, {3001, 3004, 3007}}, TabCase{2, {4007}}, TabCase{3, {8001, 8002}}}) {
        panel->onButtonClick(panel->getTab(c.tab));
        EXPECT_EQ(panel->getCurrentTab(), c.tab);
        EXPECT_EQ(kindsOf(list), c.kinds) << "tab " << c.tab;
    }
    // A kind without a level-1 record (the decorations) shows no requirements.
    EXPECT_EQ(panel->getShown()->id, 108001);
    EXPECT_EQ(panel->getRequirements(), nullptr);
    EXPECT_TRUE(panel->getCreateButton()->isEnable());
}

TEST_F(KvCatePanelTest, CreateProposesTheKindAndTheConfirmSendsCommand53) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvCatePanel* panel = openFromMenu();
    ASSERT_NE(panel, nullptr);
    panel->retain();
    panel->onButtonClick(panel->getTab(1));
    KvCateItem* farm = itemOf(panel->getList(), 3001);
    panel->getList()->onButtonClick(farm->getButton());
    panel->onButtonClick(panel->getCreateButton());
    EXPECT_EQ(panel->getParent(), nullptr) << "the catalogue closes";
    panel->release();
    KvBuild* proposal = layer->getProposal();
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(proposal->getBuildId()->id, 103001);
    EXPECT_EQ(layer->getBuildTip()->m_mode, KvBuildTip::Placing);
    EXPECT_TRUE(homeRoutes().empty()) << "nothing is sent before the confirm";

    // Find a free place near the proposal, then confirm.
    KvBuildId* b = proposal->getBuildId();
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    bool free = home->canMoveTo(b);
    for (int dy = 0; !free && dy < 40; ++dy) {
        b->setPt(eng::Point(b->anchor().x, b->anchor().y + kRowStep * 2));
        b->setTouchPt();
        free = home->canMoveTo(b);
    }
    ASSERT_TRUE(free);
    const std::size_t before = layer->getBuilds().size();
    layer->onButtonClick(layer->getBuildTip()->getConfirmButton());
    ASSERT_TRUE(settle());
    const auto added = requestsTo("build/addBuild");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NE(added[0].body.find("b_id=3001"), std::string::npos);
    ASSERT_EQ(layer->getBuilds().size(), before + 1);
    KvBuild* placed = layer->getBuilds().back();
    EXPECT_EQ(placed->getBuildId()->level, 0);
    EXPECT_EQ(placed->getBuildId()->state, KvBuildId::Building);
    bool queued = false;
    for (const auto& entry : home->getQueueList())
        if (entry->b_l_id > 0 && static_cast<uint32_t>(entry->b_l_id) == placed->getBuildId()->serverId)
            queued = true;
    EXPECT_TRUE(queued) << "the demo world's answer carries the new building's queue entry";
    ASSERT_NE(layer->getProposal(), nullptr) << "the next one of the kind is proposed beside it";
    EXPECT_EQ(layer->getProposal()->getBuildId()->id, 103001);
}

TEST_F(KvCatePanelTest, GotoOpensOnAKindItsTabPreselectedOrOnATab) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvHomeScene::Goto(3, 3004);
    KvCatePanel* panel = find<KvCatePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrentTab(), 1);
    ASSERT_NE(panel->getList()->getSelected(), nullptr);
    EXPECT_EQ(panel->getList()->getSelected()->getRes()->id, 103004);
    EXPECT_EQ(panel->getShown()->id, 103004);
    EXPECT_EQ(panel->getDescription()->getString(), panel->getShown()->intro);
    EXPECT_NE(panel->getRequirements(), nullptr);
    // A tab switch keeps the preselected kind for when its tab is shown again.
    panel->onButtonClick(panel->getTab(0));
    EXPECT_EQ(panel->getList()->getSelected()->getRes()->id, 101001);
    panel->onButtonClick(panel->getTab(1));
    EXPECT_EQ(panel->getList()->getSelected()->getRes()->id, 103004);
    panel->removeFromParentAndCleanup(true);

    KvHomeScene::Goto(3, 2);
    panel = find<KvCatePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrentTab(), 2);
    panel->removeFromParentAndCleanup(true);
    // An unknown kind leaves it on its first tab.
    KvHomeScene::Goto(3, 999999);
    panel = find<KvCatePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrentTab(), 0);
}

} // namespace Korvane
