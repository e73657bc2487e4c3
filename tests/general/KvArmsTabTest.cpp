// The soldier arms page against the demo world: made on the first visit of its tab, the kinds of a
// type by prestige need, owned marks and unlock buttons gated by prestige, an unlock confirmed or
// refused, an unlock whose card was rebuilt meanwhile, the kind's sheet on either side of the window,
// and the owned marks redrawn when the soldier data arrive after the page opened.
#include "BarracksFixture.h"

#include "engine/Director.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "general/KvArmsNode.h"
#include "general/KvArmsTab.h"
#include "general/KvSoldierTip.h"
#include "model/KvFigureRes.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "model/UserData.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

class KvArmsTabTest : public KvGeneralTest::BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        for (int s : {1, 2, 3, 4, 5, 6, 21})
            addFrame("s_" + std::to_string(s) + ".png", 60, 90);
    }
    KvArmsTab* arms(KvLegionPanel* panel) {
        return dynamic_cast<KvArmsTab*>(panel->getPageNode(KvLegionPanel::Arms));
    }
    static int idOf(const KvArmsNode* card) { return card->getKind()->res->id; }
};

TEST_F(KvArmsTabTest, OpensOnItsTabWithTheFirstTypesKindsByPrestige) {
    KvLegionPanel* panel = open(KvLegionPanel::Arms);
    EXPECT_EQ(panel->getPage(), KvLegionPanel::Arms);
    EXPECT_EQ(panel->getPageNode(KvLegionPanel::Science), nullptr);
    EXPECT_EQ(panel->getPageNode(KvLegionPanel::Souls), nullptr);
    EXPECT_FALSE(panel->getLegionTab()->isVisible());
    KvArmsTab* tab = arms(panel);
    ASSERT_NE(tab, nullptr);
    // Type 1: kind 1 (prestige 0) then 4 (300); the event kind 14 and kind 21 of another country are
    // never listed.
    ASSERT_EQ(tab->getCards().size(), 2u);
    EXPECT_EQ(idOf(tab->getCards().back()), 4);
    for (KvArmsNode* card : tab->getCards())
        EXPECT_TRUE(idOf(card) != 14 && idOf(card) != 21);
    // Kind 1 is owned; kind 4 is not, and prestige 10 is short of its 300.
    KvArmsNode* owned = tab->getCards()[0];
    ASSERT_EQ(idOf(owned), 1);
    EXPECT_TRUE(owned->getOwnedMark()->isVisible());
    EXPECT_FALSE(owned->getUnlockButton()->isVisible());
    KvArmsNode* locked = tab->getCards().back();
    EXPECT_FALSE(locked->getOwnedMark()->isVisible());
    EXPECT_TRUE(locked->getUnlockButton()->isVisible());
    EXPECT_FALSE(locked->getUnlockButton()->isEnable());
    EXPECT_EQ(text(tab->getPrestige()), "10");
    // Five cards fit the strip; the gap follows from that.
    const float w = tab->getCards()[0]->getContentSize().width;
    const float gap = (eng::Director::instance()->getWinSize().width - 12 - 95 - 5 * w) / 5;
    EXPECT_FLOAT_EQ(tab->getCards()[1]->getPosition().x, gap / 2 + w + gap);
}

TEST_F(KvArmsTabTest, AKindUnlocksAtExactlyItsPrestigeAndTheLegionPickerSeesItOwned) {
    UserData::instance()->setPrestige(300);
    KvLegionPanel* panel = open();
    press(panel->getTabs()[KvLegionPanel::Arms]);
    KvArmsTab* tab = arms(panel);
    ASSERT_NE(tab, nullptr);
    KvArmsNode* card = tab->getCards().back();
    ASSERT_EQ(idOf(card), 4);
    EXPECT_TRUE(card->getUnlockButton()->isEnable());
    press(card->getUnlockButton());
    auto unlocks = requestsTo("soldier/doAddSoldier");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(field(unlocks[0], "s_id"), "4");
    EXPECT_TRUE(card->getOwnedMark()->isVisible());
    EXPECT_FALSE(card->getUnlockButton()->isVisible());
    EXPECT_TRUE(SoldierModelList::instance()->getSoldierModel(4)->owned);
    // A refused unlock leaves the card grey.
    KvArmsNode* other = nullptr;
    press(tab->getTypeButton(1));
    for (KvArmsNode* c : tab->getCards())
        if (idOf(c) == 5) other = c;
    ASSERT_NE(other, nullptr);
    world.game().reply(
        "soldier/doAddSoldier",
        devserver::GameReply::json("{\"state\":\"1\",\"soldier|doaddsoldier\":{\"is_ok\":0}}"));
    press(other->getUnlockButton());
    EXPECT_TRUE(other->getUnlockButton()->isVisible());
    EXPECT_FALSE(SoldierModelList::instance()->getSoldierModel(5)->owned);
}

TEST_F(KvArmsTabTest, AnUnlockWhoseCardWasRebuiltMeanwhileMarksTheKindAndTouchesNoOldCard) {
    UserData::instance()->setPrestige(300);
    KvLegionPanel* panel = open(KvLegionPanel::Arms);
    KvArmsTab* tab = arms(panel);
    tapOn(tab->getCards().back()->getUnlockButton());
    // Another type before the reply: the first type's cards are gone.
    tapOn(tab->getTypeButton(2));
    EXPECT_EQ(tab->getType(), 3);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(SoldierModelList::instance()->getSoldierModel(4)->owned);
    press(tab->getTypeButton(0));
    EXPECT_TRUE(tab->getCards().back()->getOwnedMark()->isVisible());
}

TEST_F(KvArmsTabTest, TheKindsSheetOpensBesideTheCardWithItsValues) {
    KvArmsTab* tab = arms(open(KvLegionPanel::Arms));
    press(tab->getCards()[0]->getPictureButton());
    KvSoldierTip* tip = tab->getTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip->getName()), "枪兵");
    EXPECT_EQ(text(tip->getValue(KvSoldierTip::Life)), "300");
    EXPECT_EQ(text(tip->getValue(KvSoldierTip::Type)), commonText("soldier_type_1"));
    EXPECT_EQ(KvSoldierTip::getSubType(250), "");
    // The first card is in the left half: the sheet opens to its right.
    const float cardX = KvNodeHelper::getCenterPositionInScreen(tab->getCards()[0]->getPictureButton()).x;
    EXPECT_GT(tip->getPosition().x, cardX);
}

TEST_F(KvArmsTabTest, CardsOpenedBeforeTheSoldierDataArriveTurnOwnedWhenItComes) {
    // The page is made before any reply has come.
    auto* panel = new KvLegionPanel();
    ASSERT_TRUE(panel->init(KvLegionPanel::Arms));
    panel->autorelease();
    panel->showInScene(false);
    KvArmsTab* tab = arms(panel);
    ASSERT_NE(tab, nullptr);
    ASSERT_FALSE(tab->getCards().empty());
    EXPECT_FALSE(tab->getCards()[0]->getOwnedMark()->isVisible());
    ASSERT_TRUE(drain());
    ASSERT_FALSE(tab->getCards().empty());
    EXPECT_TRUE(tab->getCards()[0]->getOwnedMark()->isVisible());
    EXPECT_EQ(requestsTo("soldier/getSoldierInfo").size(), 1u);
}

} // namespace
