// The events window and its records: event values decoded by type, the login gift put first, the
// list that leaves out the other windows' events, the detail of the chosen event, the login-gift
// claim against the stand-in (on the model's own record, once), and gift-code redemption.
#include "RewardFixture.h"

#include "model/ActivityInfo.h"
#include "model/RspGetActivityList.h"
#include "quest/ActivityItem.h"
#include "quest/ActivityListNode.h"
#include "quest/ActivityPanel.h"
#include "quest/ActivityRwItem.h"
#include "quest/ActivityRwListNode.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/Array.h"

using namespace Korvane;

namespace {

// Calls the events window's own handlers and reads its labels, rows and buttons back instead of
// drawing them. Each window test feeds its events in first and then calls open(), so the window is
// built from what the model holds at that moment. Replies come in two ways: answer() queues one
// for a real request that runUntil() waits on, while deliver() hands one straight to the window
// under a command number. The first two tests need no window and decode an event value and an
// event list directly.
class ActivityPanelTest : public KvRewardTest::RewardFixture {
protected:
    // Returns null when init() fails, so a caller has to assert on the result before using it. The
    // autorelease comes before init(), so a window that fails to build is still given back by the
    // pool.
    ActivityPanel* open() {
        auto* panel = new ActivityPanel();
        panel->autorelease();
        if (!panel->init()) return nullptr;
        panel->showInScene(false);
        return panel;
    }
};

// One expected item, compared field by field. The first three fields follow the order of the event
// text, so 3:3001:2 is type 3, id 3001, num 2; extra is the number a group carries ahead of its
// item.
struct ItemRow {
    int type, id, num, extra;
};

} // namespace

TEST_F(ActivityPanelTest, EventValuesAreReadByTypeAndShortGroupsAreSkipped) {
    struct Case {
        int type;
        const char* value;
        const char* text;
        std::vector<ItemRow> items;
    };
    // The type decides where the fields sit. Types 19 and 20 take extra from the second field and
    // the item from the fourth to sixth, so a:500:b:3:3001:2 gives item 3, 3001, 2 with extra 500,
    // and short:1 gives no item. Type 30 takes extra from the first field and type 39 from the
    // second, both with the item from the third on. Types 18 and 24 keep their text whole. Type 77
    // reads bare items, drops a fourth field and leaves extra at 0.
    const std::vector<Case> cases = {
        {19, "a:500:b:3:3001:2|short:1", "", {{3, 3001, 2, 500}}},
        {20, "0:1000:0:1:5001:900", "", {{1, 5001, 900, 1000}}},
        {30, "5:x:3:3002:4|9:x:1:5001", "", {{3, 3002, 4, 5}}},
        {39, "x:7:3:3003:1", "", {{3, 3003, 1, 7}}},
        {18, "1:2:3", "1:2:3", {}},
        {24, "plain", "plain", {}},
        {9, "1:2:3", "", {}},
        {16, "text", "", {}},
        {77, "just words", "just words", {}},
        {77, "3:3001:2|1:5001|1:5002:50:9", "", {{3, 3001, 2, 0}, {1, 5002, 50, 0}}},
        {30, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.value);
        ActivityInfo* info = ActivityInfo::create();
        // The type has to be set before readValue(), which picks its decoding by it.
        info->type = c.type;
        info->readValue(c.value);
        EXPECT_EQ(info->value, c.text);
        // The sizes must match before the loop below indexes both lists by the same i.
        ASSERT_EQ(info->items.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(info->items[i].type, c.items[i].type);
            EXPECT_EQ(info->items[i].id, c.items[i].id);
            EXPECT_EQ(info->items[i].num, c.items[i].num);
            EXPECT_EQ(info->items[i].extra, c.items[i].extra);
        }
    }
}

// The reply order is 20, B, 5, C and the expected order is C, B, 20, 5: both events of type 8 move
// to the front with the later one ahead, and the others keep their reply order instead of being
// sorted by type.
TEST_F(ActivityPanelTest, LoginGiftEventsGoFirstTheLaterOneAhead) {
    RspGetActivityList rsp;
    ASSERT_TRUE(rsp.decode(KvJsonParser::readJsonObject(
        R"({"main|getactivitylist":{"list":[{"a_id":20,"name":"A"},{"a_id":8,"name":"B"},{"a_id":5},)"
        R"({"a_id":8,"name":"C"}]}})")));
    ASSERT_EQ(rsp.list.size(), 4u);
    EXPECT_EQ(rsp.list[0]->name, "C");
    EXPECT_EQ(rsp.list[1]->name, "B");
    EXPECT_EQ(rsp.list[2]->type, 20);
    EXPECT_EQ(rsp.list[3]->type, 5);
}

TEST_F(ActivityPanelTest, OnlyOtherWindowsEventsShowTheEmptyText) {
    events(R"({"a_id":18},{"a_id":19},{"a_id":20},{"a_id":30},{"a_id":34},{"a_id":39})");
    ActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getEmptyLabel(), nullptr);
    EXPECT_EQ(panel->getEmptyLabel()->getString(), activity("activity_20"));
    EXPECT_TRUE(panel->getList()->getItems().empty());
    EXPECT_EQ(panel->getDetailScroll(), nullptr);
    // The sample configuration allows gift codes: two tabs.
    EXPECT_EQ(panel->getTabs().size(), 2u);
}

TEST_F(ActivityPanelTest, TheFirstListedEventShowsItsDetailFromTheModelsRecord) {
    events(R"({"a_id":19,"name":"pay"},{"a_id":5,"name":"Five","content":"About five","start_time":0,)"
           R"("end_time":86400,"value":"3:3001:2|1:5001:100"},{"a_id":11,"name":"Eleven"})");
    ActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getItems().size(), 2u);
    ActivityItem* first = panel->getList()->getSelectedItem();
    ASSERT_NE(first, nullptr);
    // This compares pointers, not contents. The row must hold the model's record itself, because a
    // claim marks that record and a window opened later reads the mark from it.
    EXPECT_EQ(first->getEvent(), ActivityListModel::instance()->getActivityInfo(5))
        << "the model's own record";
    EXPECT_EQ(first->getNameLabel()->getString(), "Five");
    EXPECT_EQ(panel->getDescription()->getString(), "About five");
    // The times are seconds since the epoch, so 0 and 86400 lie exactly one day apart, and the
    // expected texts are in UTC.
    EXPECT_EQ(panel->getStartLabel()->getString(), "1970-01-01 00:00:00");
    EXPECT_EQ(panel->getEndLabel()->getString(), "1970-01-02 00:00:00");
    EXPECT_TRUE(panel->getRewardPicture()->isVisible());
    ASSERT_EQ(panel->getRewardRow()->getItems().size(), 2u);
    EXPECT_EQ(panel->getRewardRow()->getItems()[1]->getItem().num, 100);
    EXPECT_EQ(panel->getRewardRow()->getItems()[1]->getPositionX(), 78);
    EXPECT_FALSE(panel->getClaimButton()->isVisible()) << "only the login gift is claimed here";
    // The selection frame is a child of the chosen row, so a change of selection gives it a new
    // parent.
    EXPECT_EQ(panel->getList()->getSelectionFrame()->getParent(), first);

    // Another row takes the selection and its own detail; an event without items hides the reward picture.
    panel->getList()->onButtonClick(panel->getList()->getItems()[1]->getButton());
    // The index counts listed rows only: event 11 is third in the reply but second here, because
    // event 19 has no row.
    EXPECT_EQ(panel->getList()->getSelectedIndex(), 1);
    EXPECT_FALSE(panel->getRewardPicture()->isVisible());
}

TEST_F(ActivityPanelTest, TheLoginGiftIsClaimedOnceOnTheModelsRecord) {
    events(R"({"a_id":8,"name":"Login","value":"3:3001:1"})");
    ActivityInfo* record = ActivityListModel::instance()->getActivityInfo(8);
    ASSERT_NE(record, nullptr);
    record->loginSend = false; // the login road saw the gift offered
    // Starting at 10 shows that the reply's 5 is added and does not replace the old value.
    UserData::instance()->setPrestige(10);
    ActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    KvButton* claim = panel->getClaimButton();
    ASSERT_TRUE(claim->isVisible());
    ASSERT_TRUE(claim->isEnable());

    answer("activity/doGetLoginSend",
           R"({"state":1,"activity|dogetloginsend":{"reward":[[3,3001,2],[1,5001,100]],"get_prestige":5}})");
    panel->onButtonClick(claim);
    // The reply arrives later than the click, so the test runs on until the claim button goes
    // grey.
    ASSERT_TRUE(runUntil([&] { return !panel->getClaimButton()->isEnable(); }));
    EXPECT_EQ(routes(), std::vector<std::string>{"activity/doGetLoginSend"});
    EXPECT_TRUE(record->loginSend);
    EXPECT_EQ(UserData::instance()->getPrestige(), 15);
    const std::vector<std::string> texts = floatTexts();
    ASSERT_EQ(texts.size(), 1u);
    // The text is built from the reply and not from the event's value: the event promises one of
    // item 3001, the reply grants two, and two are shown. The items and the prestige share one
    // floating text, a line each.
    EXPECT_EQ(texts[0], "2行军令\n100铜钱\n5" + common("Prestige"));

    // A window opened again shows the claimed record: no second claim.
    panel->onButtonClick(panel->getCloseButton());
    ActivityPanel* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getClaimButton()->isEnable());

    // A reply without its member: the bad-data box and nothing else.
    const std::size_t before = KvDialog::s_allDialogs.size();
    // State 1 alone is not enough: without the activity|dogetloginsend member the reply counts as
    // bad data. The box count was taken just before, so only a new box can pass.
    deliver(again, 194, R"({"state":1})");
    EXPECT_EQ(KvDialog::s_allDialogs.size(), before + 1);
    EXPECT_EQ(lastDialogText(), common("CURLE_BADDATA"));
    EXPECT_EQ(UserData::instance()->getPrestige(), 15);
}

TEST_F(ActivityPanelTest, GiftCodePageRedeemsOnlyTypedCodesWithAUserId) {
    events(R"({"a_id":5})");
    ActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->onButtonClick(panel->getTabs()[1]);
    EXPECT_EQ(panel->getSelectedTab(), 1);
    EXPECT_TRUE(panel->getCodePage()->isVisible());
    EXPECT_FALSE(panel->getEventsPage()->isVisible());
    EXPECT_EQ(panel->getTabs()[1]->getShownFrameName(), "com_tab_choose.png");
    EXPECT_EQ(panel->getTabs()[0]->getShownFrameName(), "com_tab_normal.png");

    KvTextField* field = panel->getCodeField();
    ASSERT_NE(field, nullptr);
    field->getInput()->setText("   ");
    panel->onTextChanged(field);
    EXPECT_FALSE(panel->getRedeemButton()->isEnable()) << "blanks only";
    field->getInput()->setText(" AB C&1 ");
    panel->onTextChanged(field);
    EXPECT_TRUE(panel->getRedeemButton()->isEnable());
    panel->onFocus(field);
    EXPECT_FALSE(panel->getHintLabel()->isVisible());

    // Without the platform's user id nothing is sent.
    panel->onButtonClick(panel->getRedeemButton());
    settle();
    // The wait before this check gives a request time to go out, so an empty route list means that
    // none was sent.
    EXPECT_TRUE(routes().empty());
    // The code and the id go out percent-encoded.
    EXPECT_EQ(ActivityPanel::redeemQuery(" AB C&1 ", "u=7"), "&code=AB%20C%261&session_id=u%3D7");

    const std::size_t shown = floatTexts().size();
    // A single reward comes as one flat triple here, not as a list of triples like the login
    // gift's. The reply is delivered by hand because the click above sent no request.
    deliver(panel, 319, R"({"state":1,"verify|verifyactivationcode":{"reward":[1,5001,300]}})");
    ASSERT_EQ(floatTexts().size(), shown + 1);
    EXPECT_EQ(floatTexts().back(), "300铜钱");

    // The keyboard lifts the window by 90 and puts it back.
    const float middle = panel->getContentSize().height / 2;
    panel->onBoardChanged(field, 120);
    // The expected height is worked out from the window's size, not read from the frame, so the
    // last check also proves that the frame returns to the centre.
    EXPECT_FLOAT_EQ(panel->getFrame()->getPositionY(), middle + 90);
    panel->onBoardChanged(field, 0);
    EXPECT_FLOAT_EQ(panel->getFrame()->getPositionY(), middle);
}
