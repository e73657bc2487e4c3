// The consorts window against the demo world: the carousel and its turns, the unlock box of a locked
// consort and its conditions, the info box with favour and buffs, courting (chat, flowers with and without
// flower props, outings), another player's consorts with visiting and flirting, the news of flirts and
// the window it opens; a carousel of one consort, swipes that are too short, and the model's listener
// kept for a newer panel.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "frame/KvTouchEvent.h"
#include "general/KvBeautyPanel.h"
#include "model/BeautyModelList.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

// Drives the consorts window through its public handlers and reads the result from its getters,
// with the demo game server answering the requests. The window and the tests share the
// BeautyModelList singleton: it holds the consort table, the player's rows, the flirt news, the
// flower count and the one listener the newest window takes. A test opens a window, which settles
// the first replies, then presses something, drains the replies and checks the boxes. A turn of
// the carousel also needs its animation time to pass before the next one can begin.
class KvBeautyPanelTest : public KvGeneralTest::GeneralTestFixture {
protected:
    // The models are singletons and outlive a test, so what an earlier test loaded or edited is
    // emptied here. The bag is fetched before a window opens because one consort's unlock
    // condition asks for a prop in it.
    void SetUp() override {
        GeneralTestFixture::SetUp();
        BeautyModelList* model = BeautyModelList::instance();
        model->beautyRes.clear();
        model->beautyImps.clear();
        model->beautyInfos.clear();
        model->dalliances.clear();
        model->flowerPropsNum = 0;
        model->listener = nullptr;
        PackList::instance()->getItemsInfo();
        ASSERT_TRUE(drain());
    }
    // The order matters: windows leave the scene first and get one step to finish, while the
    // models they use still hold their data. After that the bag, its listeners and the consort
    // listener are cleared for the next test.
    void TearDown() override {
        m_scene->removeAllChildrenWithCleanup(true);
        eng::TestKit::step();
        PackList::instance()->clearData();
        PackList::instance()->listeners.clear();
        BeautyModelList::instance()->listener = nullptr;
        GeneralTestFixture::TearDown();
    }
    // Owner 0 stands for the player's own consorts, another number for that player's id, and it
    // must be set before init. The scene keeps the returned window, so callers don't release it.
    // On return the opening requests have been answered.
    KvBeautyPanel* open(int owner = 0) {
        auto* panel = new KvBeautyPanel();
        panel->m_otherUid = owner;
        // EXPECT is used in this helper because the ASSERT macros of GoogleTest return without a
        // value and so don't compile in a function that returns a pointer.
        EXPECT_TRUE(panel->init());
        panel->autorelease();
        panel->showInScene(false);
        EXPECT_TRUE(drain());
        return panel;
    }
    // Maps the carousel index to a table id through the model, 0 if there is no row. In the demo's
    // ring of four, index 1 gives consort 1, index 3 gives consort 3 and index 0 gives consort 4.
    static int consortId(KvBeautyPanel* panel) {
        const KvBeautyRes* res = BeautyModelList::instance()->getBeautyRes(panel->getCurrentIndex());
        return res ? res->id : 0;
    }
    // Waits slightly longer than a turn takes, because canTurn() is false while one runs. The
    // index goes down by one and wraps: from 1 to 0, then from 0 to 3.
    static void turnLeft(KvBeautyPanel* panel) {
        panel->onButtonClick(panel->getLeftArrow());
        eng::TestKit::advance(KvBeautyPanel::kTurnTime + 0.1f);
    }
    // The colours come in the order of the condition lines, so a comparison checks both the number
    // of conditions and which of them hold.
    static std::vector<eng::Color3B> lineColors(KvBeautyPanel* panel) {
        std::vector<eng::Color3B> colors;
        for (eng::LabelTTF* l : panel->getConditionLines())
            colors.push_back(l->getColor());
        return colors;
    }
    // The static list can also hold dialogs that are in no scene; having a parent is what marks
    // one as shown. Null means that no question is open, which some tests expect.
    KvDialog* openDialog() {
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->getParent()) return d;
        return nullptr;
    }
    // Counts from the start of the test, not since the last call, so a second command to the same
    // route gives 2.
    std::size_t sent(const char* route) { return requestsTo(route).size(); }
};

// Colours of an unlock condition: green when it holds, the plain one when it does not.
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kPlain(243, 234, 160);

TEST_F(KvBeautyPanelTest, TheOwnWindowShowsTheCarouselAndTheFirstConsortsFavour) {
    KvBeautyPanel* panel = open();
    EXPECT_EQ(field(requestsTo("beauty/getBeautyList")[0], "cId"), "0");
    EXPECT_EQ(sent("beauty/getDallianceList"), 1u);
    ASSERT_EQ(panel->getConsorts().size(), 4u);
    // Index 0 is taken by the last consort, so the window starts at 1 with a neighbour on both
    // sides.
    EXPECT_EQ(panel->getCurrentIndex(), 1);
    EXPECT_EQ(consortId(panel), 1);
    const std::vector<KvButton*>& ring = panel->getConsorts();
    // With index 1 current in a ring of four, 0 and 2 are the neighbours, drawn at 0.8 of the
    // size, and 3 is on the far side and hidden.
    EXPECT_TRUE(ring[0]->isVisible());
    EXPECT_TRUE(ring[2]->isVisible());
    EXPECT_FALSE(ring[3]->isVisible());
    EXPECT_FLOAT_EQ(ring[0]->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(ring[1]->getScale(), 1);
    ASSERT_NE(panel->getInfoBox(), nullptr);
    EXPECT_EQ(panel->getUnlockBox(), nullptr);
    EXPECT_NE(panel->getChatButton(), nullptr);
    EXPECT_NE(panel->getFlowerButton(), nullptr);
    EXPECT_NE(panel->getOutingButton(), nullptr);
    EXPECT_EQ(panel->getVisitButton(), nullptr);
    EXPECT_EQ(panel->getFavourLabel()->getString(), "40/300");
    EXPECT_EQ(panel->getLevelLabel()->getString(), "LV1(10)");
    EXPECT_EQ(panel->getBuffHeading(), "当前效果");
    EXPECT_EQ(panel->getBuffTexts().size(), 1u);
    EXPECT_EQ(panel->getFlowerLabel()->getString(), "3");
    EXPECT_NE(panel->getSpeech(), nullptr);
    // The greeting appears on opening and removes itself; the extra tenth of a second takes the
    // clock safely past its end.
    eng::TestKit::advance(KvBeautyPanel::kSpeechTime + 0.1f);
    EXPECT_EQ(panel->getSpeech(), nullptr);
}

// The first face sprite of a consort's button; null without the consort's picture.
eng::Sprite* faceOf(eng::Node* node) {
    // Searches depth first: a node that is itself a sprite is the answer, otherwise its children
    // are tried in order, each branch to its end before the next.
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) return s;
    for (eng::Node* child : node->getChildren())
        if (eng::Sprite* s = faceOf(child)) return s;
    return nullptr;
}

TEST_F(KvBeautyPanelTest, ATurnFadesTheFacesAlongsideTheirMoves) {
    KvBeautyPanel* panel = open();
    ASSERT_GE(panel->getCount(), 3);
    const int current = panel->getCurrentIndex();
    // Adding the count before the modulo keeps the index from going negative: from 1 in a ring of
    // 4 it gives 0, and from 0 it gives 3 instead of -1.
    const int target = (current - 1 + panel->getCount()) % panel->getCount();
    // Both sprites are looked up before the turn and read again after it, so the test also relies
    // on the turn keeping the same face objects.
    eng::Sprite* leavingCentre = faceOf(panel->getConsorts()[static_cast<std::size_t>(current)]);
    eng::Sprite* arriving = faceOf(panel->getConsorts()[static_cast<std::size_t>(target)]);
    ASSERT_NE(leavingCentre, nullptr);
    ASSERT_NE(arriving, nullptr);
    ASSERT_EQ(leavingCentre->getOpacity(), 255);
    ASSERT_EQ(arriving->getOpacity(), 160);
    panel->onButtonClick(panel->getLeftArrow());
    // Half way through the turn both faces are between their opacities.
    eng::TestKit::advance(KvBeautyPanel::kTurnTime / 2);
    // The bounds are strict on purpose. A fade that jumped, or that started only after the move
    // had ended, would leave a face at exactly 160 or 255 here.
    EXPECT_GT(leavingCentre->getOpacity(), 160);
    EXPECT_LT(leavingCentre->getOpacity(), 255);
    EXPECT_GT(arriving->getOpacity(), 160);
    EXPECT_LT(arriving->getOpacity(), 255);
    EXPECT_FALSE(panel->canTurn());
    eng::TestKit::advance(KvBeautyPanel::kTurnTime / 2 + 0.1f);
    EXPECT_EQ(leavingCentre->getOpacity(), 160);
    EXPECT_EQ(arriving->getOpacity(), 255);
    EXPECT_TRUE(panel->canTurn());
}

TEST_F(KvBeautyPanelTest, ALockedConsortListsItsConditionsAndUnlocksWhenTheyHold) {
    KvBeautyPanel* panel = open();
    // Left of the first table row stands the last: VIP 3 and a prop the bag holds.
    turnLeft(panel);
    EXPECT_TRUE(panel->canTurn());
    ASSERT_EQ(consortId(panel), 4);
    ASSERT_NE(panel->getUnlockBox(), nullptr);
    EXPECT_EQ(panel->getInfoBox(), nullptr);
    // The VIP condition fails and the prop condition holds. One unmet line is enough to keep the
    // button disabled, though it is still shown.
    EXPECT_EQ(lineColors(panel), (std::vector<eng::Color3B>{kPlain, kGreen}));
    ASSERT_NE(panel->getUnlockButton(), nullptr);
    EXPECT_FALSE(panel->getUnlockButton()->isEnable());

    // Two more to the left: consort 3 needs VIP 1 and consort 2 at favour level 2.
    turnLeft(panel);
    ASSERT_EQ(consortId(panel), 3);
    EXPECT_EQ(lineColors(panel), (std::vector<eng::Color3B>{kPlain, kPlain}));
    // These edits go straight into the models without a reply that would redraw the box, so
    // loadUnlockInfo is called by hand with the button of consort 3, at ring index 3.
    UserData::instance()->setVipLv(1);
    BeautyModelList::instance()->getKvBeautyInfoByBId(2)->imp_lv = 2;
    panel->loadUnlockInfo(panel->getConsorts()[3]);
    EXPECT_EQ(lineColors(panel), (std::vector<eng::Color3B>{kGreen, kGreen}));
    ASSERT_TRUE(panel->getUnlockButton()->isEnable());
    // The list was already requested on opening, so the count is taken before the tap. A confirmed
    // unlock must ask for it once more, and that new list is what swaps the unlock box for the
    // info box.
    const std::size_t lists = sent("beauty/getBeautyList");
    tapOn(panel->getUnlockButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(field(requestsTo("beauty/unlock")[0], "bId"), "3");
    EXPECT_EQ(sent("beauty/getBeautyList"), lists + 1);
    EXPECT_EQ(panel->getUnlockBox(), nullptr);
    ASSERT_NE(panel->getInfoBox(), nullptr);
}

TEST_F(KvBeautyPanelTest, CourtingSendsItsCommandAndFlowersAskForGoldOnlyWithoutProps) {
    KvBeautyPanel* panel = open();
    tapOn(panel->getChatButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(field(requestsTo("beauty/chat")[0], "bId"), "1");
    EXPECT_EQ(sent("beauty/getBeautyInfo"), 1u);
    // The chat raised the favour from 40 to 50, and the label shows it after the consort's info
    // was requested again.
    EXPECT_EQ(panel->getFavourLabel()->getString(), "50/300");

    // Three flower props are left, so the command goes out without a question and the count drops
    // to 2.
    panel->onButtonClick(panel->getFlowerButton());
    EXPECT_EQ(openDialog(), nullptr);
    ASSERT_TRUE(drain());
    EXPECT_EQ(sent("beauty/sendFlower"), 1u);
    EXPECT_EQ(panel->getFlowerLabel()->getString(), "2");

    // With the count forced to 0 the next press must ask for gold before it sends anything.
    BeautyModelList::instance()->flowerPropsNum = 0;
    panel->onButtonClick(panel->getFlowerButton());
    KvDialog* question = openDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getText(), "送花将花费20金币");
    // Button 1 declines and the count of sent commands stays at 1; button 0 accepts. Both can be
    // tried on one dialog because calling the handler directly doesn't close it, so it is removed
    // by hand before openDialog() is used again.
    panel->onDialogButtonClick(question, 1);
    EXPECT_EQ(sent("beauty/sendFlower"), 1u);
    panel->onDialogButtonClick(question, 0);
    question->removeFromParentAndCleanup(true);
    ASSERT_TRUE(drain());
    EXPECT_EQ(sent("beauty/sendFlower"), 2u);

    panel->onButtonClick(panel->getOutingButton());
    question = openDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getText(), "踏青将花费30金币");
    panel->onDialogButtonClick(question, 0);
    question->removeFromParentAndCleanup(true);
    ASSERT_TRUE(drain());
    EXPECT_EQ(sent("beauty/outingActivity"), 1u);
}

TEST_F(KvBeautyPanelTest, TheTopFavourLevelShowsMaxAndNoNextLevelEffects) {
    KvBeautyPanel* panel = open();
    // In the demo table level 2 is consort 1's last. The level is set in the model directly, so
    // the lower frame has to be loaded again before the label, the full bar and the second buff
    // show it.
    BeautyModelList::instance()->getKvBeautyInfoByBId(1)->imp_lv = 2;
    panel->loadDownFrameInfo(false);
    EXPECT_EQ(panel->getFavourLabel()->getString(), "MAX");
    EXPECT_FLOAT_EQ(panel->getFavourFill()->getScaleX(), 1);
    EXPECT_EQ(panel->getBuffTexts().size(), 2u);
    // Pressing the info box switches from the current effects to those of the next level, of which
    // there are none here.
    panel->onButtonClick(panel->getInfoBox());
    EXPECT_FALSE(panel->showsCurrentBuffs());
    EXPECT_EQ(panel->getBuffHeading(), "无下级效果");
    EXPECT_TRUE(panel->getBuffTexts().empty());
}

TEST_F(KvBeautyPanelTest, AnotherPlayersConsortsAreVisitedAndFlirtedWith) {
    KvBeautyPanel* panel = open(201);
    EXPECT_EQ(field(requestsTo("beauty/getBeautyList")[0], "cId"), "201");
    EXPECT_EQ(sent("beauty/getDallianceList"), 0u);
    EXPECT_EQ(panel->getFriendsButton(), nullptr);
    ASSERT_NE(panel->getVisitButton(), nullptr);
    EXPECT_EQ(panel->getChatButton(), nullptr);
    panel->onButtonClick(panel->getVisitButton());
    ASSERT_TRUE(drain());
    auto visits = requestsTo("beauty/visit");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(field(visits[0], "cId"), "201");
    // Flirting asks first, and the command leaves only after button 0 of the question.
    panel->onButtonClick(panel->getFlirtButton());
    KvDialog* question = openDialog();
    ASSERT_NE(question, nullptr);
    panel->onDialogButtonClick(question, 0);
    question->removeFromParentAndCleanup(true);
    ASSERT_TRUE(drain());
    EXPECT_EQ(sent("beauty/dalliance"), 1u);
    // Their locked consort shows the undeveloped box without an unlock button.
    turnLeft(panel);
    EXPECT_NE(panel->getUnlockBox(), nullptr);
    EXPECT_EQ(panel->getUnlockButton(), nullptr);
    EXPECT_TRUE(panel->getConditionLines().empty());
}

TEST_F(KvBeautyPanelTest, AFlirtIsNewsAndItsEntryOpensThatPlayersConsorts) {
    KvBeautyPanel* other = open(201);
    other->onButtonClick(other->getFlirtButton());
    other->onDialogButtonClick(openDialog(), 0);
    openDialog()->removeFromParentAndCleanup(true);
    ASSERT_TRUE(drain());
    // The other player's window is gone before the own one opens, so the search through the scene
    // further down can't find it by mistake.
    other->removeFromParentAndCleanup(true);
    eng::TestKit::step();

    // Emptying the local news makes the entries below come from the server's reply to the new
    // window.
    BeautyModelList::instance()->dalliances.clear();
    KvBeautyPanel* panel = open();
    ASSERT_NE(panel->getNewsBox(), nullptr);
    // The demo's own old entry and the flirt just made.
    ASSERT_EQ(panel->getNewsEntries().size(), BeautyModelList::instance()->dalliances.size());
    ASSERT_FALSE(panel->getNewsEntries().empty());
    // News entries stand in the order of the model's list, so the last entry belongs to the last
    // flirt and must open that player's window.
    const int uid = BeautyModelList::instance()->dalliances.back().uId;
    panel->onButtonClick(panel->getNewsEntries().back());
    KvBeautyPanel* opened = nullptr;
    // The own window is still in the scene and matches too. The loop keeps the last match, which
    // is the one added later.
    for (eng::Node* child : m_scene->getChildren())
        if (auto* p = dynamic_cast<KvBeautyPanel*>(child)) opened = p;
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, panel);
    EXPECT_EQ(opened->m_otherUid, uid);
    EXPECT_EQ(BeautyModelList::instance()->listener, opened);
}

TEST_F(KvBeautyPanelTest, ShortSwipesAndTapsNearTheMiddleTurnNothing) {
    KvBeautyPanel* panel = open();
    const float mid = eng::Director::instance()->getWinSize().width / 2;
    KvTouchEvent event;
    // A case without a move is a plain tap and its second number is unused. Ten points either way
    // turn nothing, nor do taps 100 points from the middle; 40 points to the right turn like the
    // left arrow, from 1 to 0. That case must stay last, since the cases share one window and its
    // index.
    const struct {
        float down, move;
        bool moves;
        int index;
    } cases[] = {{mid, mid + 10, true, 1},
                 {mid - 5, mid - 15, true, 1},
                 {mid + 100, 0, false, 1},
                 {mid - 100, 0, false, 1},
                 {mid, mid + 40, true, 0}};
    for (const auto& c : cases) {
        event.m_location = eng::Point(c.down, 100);
        panel->onTouchDown(nullptr, &event);
        if (c.moves) {
            event.m_location = eng::Point(c.move, 100);
            panel->onTouchMove(nullptr, &event);
        }
        panel->onTouchUp(nullptr, &event);
        eng::TestKit::advance(KvBeautyPanel::kTurnTime + 0.1f);
        EXPECT_EQ(panel->getCurrentIndex(), c.index) << c.down << " " << c.move;
    }
}

TEST_F(KvBeautyPanelTest, OneConsortStandsAloneAndTheArrowsDoNothing) {
    KvBeautyRes only;
    only.id = 1;
    only.name = "貂蝉";
    only.max_lv = 10;
    // Set before opening: an empty table gets filled with the demo's four consorts, while a table
    // that already has rows is kept.
    BeautyModelList::instance()->beautyRes = {only};
    KvBeautyPanel* panel = open();
    ASSERT_EQ(panel->getConsorts().size(), 1u);
    // A single consort has no neighbours, so the start index is 0 instead of 1.
    EXPECT_EQ(panel->getCurrentIndex(), 0);
    EXPECT_TRUE(panel->getConsorts()[0]->isVisible());
    panel->onButtonClick(panel->getLeftArrow());
    panel->onButtonClick(panel->getRightArrow());
    eng::TestKit::advance(1);
    EXPECT_EQ(panel->getCurrentIndex(), 0);
    // The presses must not leave the carousel waiting for a turn that never began.
    EXPECT_TRUE(panel->canTurn());
}

TEST_F(KvBeautyPanelTest, AClosingPanelLeavesANewerPanelTheModel) {
    KvBeautyPanel* first = open();
    KvBeautyPanel* second = open(201);
    ASSERT_EQ(BeautyModelList::instance()->listener, second);
    // The older window may clear the listener only if it is still the listener itself; otherwise
    // the newer one would stop getting replies. When the last window goes, the pointer must become
    // null so that the model doesn't call a destroyed panel.
    first->removeFromParentAndCleanup(true);
    eng::TestKit::step();
    EXPECT_EQ(BeautyModelList::instance()->listener, second);
    second->removeFromParentAndCleanup(true);
    eng::TestKit::step();
    EXPECT_EQ(BeautyModelList::instance()->listener, nullptr);
}

} // namespace
