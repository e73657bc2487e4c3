// The player card headless: the button row for each relation and its re-layout, the texts filled
// from the card record (badge, union and country fallbacks, formatted numbers), the owner's player
// record updated but keeping its uid, and the buttons reaching the owner's delegate through the
// shared tip panel.
#include "UnionTestFixture.h"

#include "ui/KvButton.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvColorLabel.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvTipPanel.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoEx.h"
#include "union/KvFriendTip.h"

#include "engine/LabelTTF.h"

#include <string>
#include <vector>

using namespace Korvane;

namespace {

struct Presses : KvButtonDelegate {
    void onButtonClick(KvButton* button) override { pressed.push_back(button); }
    std::vector<KvButton*> pressed;
};

class KvFriendTipTest : public KvUnionTest::UnionTestFixture {
protected:
    void SetUp() override {
        UnionTestFixture::SetUp();
        addFrame("first_level_1.png", 20, 20);
        addFrame("first_level_5.png", 20, 20);
    }
    void TearDown() override {
        KvTipPanel::tipHideInScene();
        if (m_tip) m_tip->release();
        UnionTestFixture::TearDown();
    }
    KvFriendTip* makeTip(bool isFriend, bool isBlack) {
        m_tip = KvFriendTip::create(isFriend, BleedsStandard, isBlack);
        if (m_tip) m_tip->retain(); // the owner keeps its card
        return m_tip;
    }
    static std::string run(KvColorLabel* label, int n) {
        eng::LabelTTF* r = label->runAt(n);
        return r ? r->getString() : "<none>";
    }

    KvFriendTip* m_tip = nullptr;
};

struct RowCase {
    const char* name;
    bool isFriend;
    bool isBlack;
    float visitX, fightX, addX, blackX; // from the card's middle; addX 0 means hidden
    bool blackEnabled;
};

TEST_F(KvFriendTipTest, ButtonRowFollowsTheRelationAndIsLaidOutAgainWhenItChanges) {
    const RowCase cases[] = {
        {"friend", true, false, -40, 40, 0, 0, true},
        {"stranger", false, false, -35, 35, -110, 110, true},
        {"black-listed stranger", false, true, -35, 35, -110, 110, false},
    };
    KvFriendTip* tip = makeTip(false, false);
    ASSERT_NE(tip, nullptr);
    const float middle = tip->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(middle, 152.5f);
    auto check = [&](const RowCase& c) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(tip->visitButton->isVisible());
        EXPECT_TRUE(tip->fightButton->isVisible());
        EXPECT_EQ(tip->visitButton->getPosition(), eng::Point(middle + c.visitX, 20));
        EXPECT_EQ(tip->fightButton->getPosition(), eng::Point(middle + c.fightX, 20));
        EXPECT_EQ(tip->addFriendButton->isVisible(), c.addX != 0);
        EXPECT_EQ(tip->blackButton->isVisible(), c.addX != 0);
        if (c.addX == 0) return;
        EXPECT_EQ(tip->addFriendButton->getPosition(), eng::Point(middle + c.addX, 20));
        EXPECT_EQ(tip->blackButton->getPosition(), eng::Point(middle + c.blackX, 20));
        EXPECT_EQ(tip->blackButton->isEnable(), c.blackEnabled);
    };
    check(cases[1]);
    // The chat room lays an existing card out again for each new card: every order must hold.
    for (const RowCase& c : {cases[0], cases[2], cases[1], cases[2], cases[0], cases[1]}) {
        tip->setParam(c.isFriend, BleedsStandard, c.isBlack);
        check(c);
    }
    // A fresh card made for each relation agrees with the re-laid one.
    for (const RowCase& c : cases) {
        KvFriendTip* fresh = KvFriendTip::create(c.isFriend, BleedsStandard, c.isBlack);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->addFriendButton->isVisible(), c.addX != 0) << c.name;
        EXPECT_EQ(fresh->blackButton->isEnable(), c.blackEnabled) << c.name;
    }
}

TEST_F(KvFriendTipTest, ButtonTitlesAndCardTitleComeFromTheTextTables) {
    KvFriendTip* tip = makeTip(false, false);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->visitButton->getTitleLabel()->getString(), "拜 访");
    EXPECT_EQ(tip->fightButton->getTitleLabel()->getString(), "切 磋");
    EXPECT_EQ(tip->addFriendButton->getTitleLabel()->getString(), "加为好友");
    EXPECT_EQ(tip->blackButton->getTitleLabel()->getString(), "黑名单");
    auto hasTitle = [](eng::Node* card, const std::string& text) {
        for (eng::Node* child : card->getChildren())
            if (auto* label = dynamic_cast<KvShadowLabel*>(child))
                if (label->getString() == text) return true;
        return false;
    };
    EXPECT_TRUE(hasTitle(tip, "玩家信息"));
    EXPECT_TRUE(hasTitle(KvFriendTip::create(true, BleedsStandard, false), "好友信息"));
}

TEST_F(KvFriendTipTest, SetDatasFillsTheCardAndTheOwnersRecordButKeepsItsUid) {
    KvFriendTip* tip = makeTip(false, false);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->friendInfo(), nullptr);

    FriendInfo* modelInfo = FriendInfo::create(); // the friends model's own record
    modelInfo->name = "Zhao";
    modelInfo->officer = 5;
    modelInfo->v_id = 77;
    FriendInfoEx card;
    card.info = modelInfo;
    card.country = 2;
    card.boom = 1234;
    card.prestige = 56;
    card.top_num = 12;
    card.war_sorce = 900;
    card.ranking = 7;
    card.last_stage = 3;

    FriendInfo* owner = FriendInfo::create(); // the chat room's selected sender
    owner->uid = 4242;
    owner->name = "old name";
    tip->setDatas(owner, &card);

    EXPECT_EQ(tip->friendInfo(), owner);
    EXPECT_EQ(owner->uid, 4242);
    EXPECT_EQ(owner->name, "Zhao");
    EXPECT_EQ(owner->officer, 5);
    EXPECT_EQ(owner->v_id, 77);
    EXPECT_EQ(tip->getNameLabel()->getString(), "Zhao");
    EXPECT_EQ(tip->getBadgeFrameName(), "first_level_5.png");
    EXPECT_TRUE(tip->getBadge()->isVisible());
    EXPECT_TRUE(tip->getBadge()->isFrameDisplayed(frame("first_level_5.png")));
    EXPECT_EQ(tip->getCountryLabel()->getString(), "蜀");
    EXPECT_EQ(tip->getBoomLabel()->getString(), "1234");
    EXPECT_EQ(tip->getPrestigeLabel()->getString(), "56");
    EXPECT_EQ(tip->getWarScoreLabel()->getString(), "900");
    EXPECT_EQ(tip->getWaveLabel()->getString(), "第12波");
    EXPECT_EQ(run(tip->getUnionLabel(), 0), "军团：");
    EXPECT_EQ(run(tip->getUnionLabel(), 1), "无");
    EXPECT_EQ(run(tip->getRankLabel(), 1), "第7名");

    // A second card: no country, no rank, a union, and an officer rank without a badge.
    card.country = 0;
    card.ranking = 0;
    card.union_name = "Tigers";
    modelInfo->officer = 0;
    tip->setDatas(owner, &card);
    EXPECT_EQ(tip->getCountryLabel()->getString(), "无");
    EXPECT_EQ(run(tip->getRankLabel(), 1), "无");
    EXPECT_EQ(run(tip->getUnionLabel(), 1), "Tigers");
    EXPECT_FALSE(tip->getBadge()->isVisible());

    // A missing card changes nothing.
    tip->setDatas(owner, nullptr);
    EXPECT_EQ(run(tip->getUnionLabel(), 1), "Tigers");
}

TEST_F(KvFriendTipTest, TheCardShowsTheOwnersRecordWithoutOwningIt) {
    FriendInfoEx card;
    {
        // The chat room keeps its selected player inside itself and goes before its card: the card
        // must not hold that record (the sanitizer build sees a use after free or a double free).
        FriendInfo inside;
        inside.uid = 1;
        KvFriendTip* tip = KvFriendTip::create(true, BleedsStandard, false);
        ASSERT_NE(tip, nullptr);
        tip->retain();
        tip->setDatas(&inside, &card);
        EXPECT_EQ(tip->friendInfo(), &inside);
        EXPECT_EQ(inside.getReferenceCount(), 1u);
        tip->release();
    }
    // The owner's next record replaces the shown one.
    KvFriendTip* tip = makeTip(true, false);
    FriendInfo* second = FriendInfo::create();
    second->uid = 2;
    tip->setDatas(second, &card);
    EXPECT_EQ(tip->friendInfo()->uid, 2);
}

TEST_F(KvFriendTipTest, ShownCardHandsItsButtonsToTheOwnersDelegate) {
    KvFriendTip* tip = makeTip(false, false);
    ASSERT_NE(tip, nullptr);
    Presses owner;
    for (KvButton* button : {tip->visitButton, tip->fightButton, tip->addFriendButton, tip->blackButton})
        button->m_delegate = &owner;
    tip->setAnchorPoint(eng::Point(0.5f, 1));
    tip->show(eng::Point(240, 320 - 40));
    eng::TestKit::advance(0.3f);
    ASSERT_EQ(KvTipPanel::sharedPanel()->getShownTip(), tip);

    for (KvButton* button : {tip->visitButton, tip->fightButton, tip->addFriendButton, tip->blackButton})
        tapOn(button);
    EXPECT_EQ(owner.pressed, (std::vector<KvButton*>{tip->visitButton, tip->fightButton, tip->addFriendButton,
                                                     tip->blackButton}));

    // The black-listed player's card does not offer the black list again.
    tip->setParam(false, BleedsStandard, true);
    tapOn(tip->blackButton);
    EXPECT_EQ(owner.pressed.size(), 4u);
}

} // namespace
