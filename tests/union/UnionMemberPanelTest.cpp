// The member window against the stand-in, inside the union home: the bottom row by rank and
// owner (one to four buttons, a lone one at x 80), the owner-absence edge, login days by the local
// calendar across a year's end, paging, the member menu's rights, leaving (only an accepted leave
// drops the union and closes the home), handing over (encoded, refused with its own toast) and the
// applications review reloading the page when it closes.
#include "UnionScreensFixture.h"

#include "ui/KvButton.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/CheckApplyPanel.h"
#include "union/SetOfficerPanel.h"
#include "union/UnionDef.h"
#include "union/UnionMemberItem.h"
#include "union/UnionMemberListNode.h"
#include "union/UnionMemberOpNode.h"
#include "union/UnionMemberPanel.h"
#include "union/UnionPanel.h"
#include "union/UnionUi.h"
#include "union/UnsetOwnerPanel.h"

#include "engine/Director.h"

#include <cstdlib>
#include <ctime>

using namespace Korvane;

namespace {

// Builds member pages as JSON text, opens the member window inside a union home with them, and
// checks which buttons show, what they send and what a reply changes. Rows from member() are
// joined with commas and wrapped by page(); openMembers() queues that page, taps the home's member
// button and returns the window. The viewer's uid has to be set in UserData before that, since the
// rights are worked out from it and the rows. Login times are given relative to kNow, so absences
// don't depend on the real clock. The home is kept in m_home, which owns one reference.
std::string member(int uid, const char* name, int rank, long long lastLogin) {
    return "{\"uid\":" + std::to_string(uid) + ",\"u_name\":\"" + name + "\",\"v_lv\":3,\"vip_lv\":0," +
           "\"last_login_time\":" + std::to_string(lastLogin) +
           ",\"honor\":10,\"rank\":" + std::to_string(rank) + "}";
}

// The rows arrive already joined by commas and without brackets; an empty string gives an empty
// list. The argument c is the page being answered and pages is the total, so (rows, 1, 2) is the
// first page of two.
std::string page(const std::string& members, int c, int pages) {
    return "\"union|getmembers\":{\"count_page\":" + std::to_string(pages) +
           ",\"c_page\":" + std::to_string(c) + ",\"info\":[" + members + "]}";
}

class UnionMemberPanelTest : public KvUnionTest::UnionScreensFixture {
protected:
    void TearDown() override {
        // Released before the base class takes the fixture down. A test that has dropped the home
        // itself sets the pointer to null, so the reference is not given back twice.
        if (m_home) m_home->release();
        UnionScreensFixture::TearDown();
    }
    // The home opened and its member window asked for page 1, answered with the given page.
    UnionMemberPanel* openMembers(const std::string& firstPage) {
        m_home = open<UnionPanel>();
        if (!m_home) return nullptr;
        // The extra reference keeps the home valid after it has closed and left the scene, so a
        // test can still ask for its parent.
        m_home->retain();
        reply("union/getMembers", firstPage);
        tapOn(m_home->getMemberButton());
        if (!drain()) return nullptr;
        // The member window hangs below the home, not directly in the scene. Null is returned when
        // it isn't there, and the tests assert on that.
        for (eng::Node* child : m_home->getChildren())
            if (auto* panel = dynamic_cast<UnionMemberPanel*>(child)) return panel;
        return nullptr;
    }
    // Collects the x of the visible buttons in the fixed order absence, leave, hand-over,
    // applications. Comparing the whole list checks the number of buttons and their places at
    // once.
    static std::vector<float> bottomRow(UnionMemberPanel* panel) {
        std::vector<float> xs;
        for (KvButton* button : {panel->getAbsenceButton(), panel->getQuitButton(), panel->getOwnerButton(),
                                 panel->getApplyButton()})
            if (button->isVisible()) xs.push_back(button->getPositionX());
        return xs;
    }

    UnionPanel* m_home = nullptr;
};

TEST_F(UnionMemberPanelTest, TheBottomRowFollowsRankAndOwner) {
    const float c = eng::Director::instance()->getWinSize().width - 12;
    struct Case {
        int self;
        const char* members;
        std::vector<float> xs;
    };
    // The row runs from 80 to c - 80 and the visible buttons share it evenly. With c = 640, two
    // stand at 80 and 560, and three at 80, 320 and 560. A lone button stays at 80 and is not
    // centred.
    const Case cases[] = {
        // A member, the owner seen lately: leaving alone, at the row's start.
        {301, "", {80}},
        // A member, the owner away eight days: absence and leave.
        {301, "away", {80, c - 80}},
        // An officer, the owner away: absence, leave, applications.
        {201, "away", {80, 80 + (c - 160) / 2, c - 80}},
        // The owner: leave, hand-over, applications.
        {101, "", {80, 80 + (c - 160) / 2, c - 80}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.self);
        UserData::instance()->setUid(one.self);
        const bool away = std::string(one.members) == "away";
        // 691200 seconds are eight days of 86400. Only the owner's row changes between the cases,
        // so the absence button has to follow that row's last login.
        const std::string rows = member(101, "Liang", 10, away ? kNow - 691200 : kNow - 100) + "," +
                                 member(201, "Wei", 9, kNow) + "," + member(301, "Guan", 1, kNow);
        UnionMemberPanel* panel = openMembers(page(rows, 1, 1));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(bottomRow(panel), one.xs);
        m_home->onClose();
        m_home->release();
        // Cleared so that the next pass can store its own home and TearDown doesn't release this
        // one again.
        m_home = nullptr;
        eng::TestKit::step(30);
    }
}

TEST_F(UnionMemberPanelTest, TheAbsenceButtonShowsOnlyPastEightDaysLessASecond) {
    UserData::instance()->setUid(201);
    // The comparison is strict: an absence of exactly the limit hides the button, and one second
    // more shows it.
    for (int awaySeconds : {UnionMemberPanel::kOwnerAbsence, UnionMemberPanel::kOwnerAbsence + 1}) {
        SCOPED_TRACE(awaySeconds);
        UnionMemberPanel* panel = openMembers(page(member(101, "Liang", 10, kNow - awaySeconds), 1, 1));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getAbsenceButton()->isVisible(), awaySeconds > UnionMemberPanel::kOwnerAbsence);
        m_home->onClose();
        m_home->release();
        m_home = nullptr;
        eng::TestKit::step(30);
    }
}

TEST_F(UnionMemberPanelTest, LoginDaysCountLocalCalendarDaysAcrossTheYearsEnd) {
    const char* saved = std::getenv("TZ");
    // Copied at once, because setenv may overwrite the storage that getenv pointed to. Later the
    // pointer only tells whether the variable was set at all.
    const std::string before = saved ? saved : "";
    // The sign in a POSIX zone is reversed: "CST-8" is eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
    struct Case {
        long long login;
        long long now;
        int days;
        const char* key;
    };
    // What counts is the number of midnights passed, not the hours. The first pair is only 7200
    // seconds apart and still gives 1. The second is about 11.5 days apart and gives 12. A login
    // later than now gives 0 and not a negative count. Days 0 and 1 share a key, while 3, 5 and 12
    // have one each.
    const Case cases[] = {
        {1704034800, 1704042000, 1, "union_89"},  // 23:00 on 31 December to 01:00 on 1 January
        {1703044800, 1704042000, 12, "union_92"}, // 20 December to 1 January
        {1735576200, 1736046000, 5, "union_91"},  // 31 December 2024 (a leap year) to 5 January
        {1704042000 - 3 * 86400, 1704042000, 3, "union_90"},
        {1704042000 + 86400, 1704042000, 0, "union_89"}, // a login in the future
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.login);
        const int days = UnionMemberItem::delayTime(one.login, one.now);
        EXPECT_EQ(days, one.days);
        EXPECT_STREQ(UnionMemberItem::loginKey(days), one.key);
    }
    // The same two moments in another zone fall on one day.
    setenv("TZ", "UTC0", 1);
    tzset();
    // In UTC these moments are 15:00 and 17:00 on 31 December, so no midnight lies between them.
    EXPECT_EQ(UnionMemberItem::delayTime(1704034800, 1704042000), 0);
    // The zone belongs to the whole process and would change later tests. A variable that was not
    // set is removed, since an empty TZ is not the same as none.
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // A century year is a leap year only when 400 divides it.
    EXPECT_TRUE(UnionMemberItem::isLeapYear(2000));
    EXPECT_FALSE(UnionMemberItem::isLeapYear(1900));
}

TEST_F(UnionMemberPanelTest, PagingAndThePageOfNone) {
    UnionMemberPanel* panel = openMembers(page(member(101, "Liang", 10, kNow), 1, 2));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(lastField("c_page"), "1");
    EXPECT_EQ(lastField("page_num"), "6");
    EXPECT_EQ(lastField("union_id"), "0");
    EXPECT_FALSE(panel->getPrevButton()->isVisible());
    EXPECT_TRUE(panel->getNextButton()->isVisible());
    reply("union/getMembers", page(member(301, "Guan", 1, kNow), 2, 2));
    tapOn(panel->getNextButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(lastField("c_page"), "2");
    EXPECT_EQ(panel->getPage(), 2);
    EXPECT_TRUE(panel->getPrevButton()->isVisible());
    EXPECT_FALSE(panel->getNextButton()->isVisible());
    // Zero for page and page count is raised to 1, so an empty list reads as page 1 of 1 and
    // offers no arrow.
    panel->setMembers({}, 0, 0);
    EXPECT_EQ(panel->getPage(), 1);
    EXPECT_EQ(panel->getPages(), 1);
    EXPECT_FALSE(panel->getPrevButton()->isVisible());
    EXPECT_FALSE(panel->getNextButton()->isVisible());
    // A member that is no object is skipped; an unknown rank has no title.
    reply("union/getMembers",
          "\"union|getmembers\":{\"count_page\":\"-3\",\"c_page\":\"1\",\"info\":[\"x\"," +
              member(7, "Odd", 4, kNow) + "]}");
    // Both numbers arrive as strings here and are still read; the page count of -3 is raised to 1
    // like the zero above.
    panel->getMembers(1);
    ASSERT_TRUE(drain());
    ASSERT_EQ(panel->getListNode()->getItems().size(), 1u);
    EXPECT_EQ(UnionDef::getOfficerName(4), "");
    EXPECT_EQ(panel->getPages(), 1);
}

TEST_F(UnionMemberPanelTest, TheMenuFollowsTheRights) {
    UserData::instance()->setUid(201);
    UnionMemberPanel* panel =
        openMembers(page(member(101, "Liang", 10, kNow) + "," + member(201, "Wei", 9, kNow), 1, 1));
    ASSERT_NE(panel, nullptr);
    const auto& rows = panel->getListNode()->getRowButtons();
    ASSERT_EQ(rows.size(), 2u);
    // The player's own row: neither befriending nor a rank change is offered.
    tapOn(rows[1]);
    UnionMemberOpNode* menu = panel->getMenu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->getFriendButton()->isEnable());
    EXPECT_FALSE(menu->getRankButton()->isEnable());
    tapOn(rows[0]);
    EXPECT_TRUE(menu->getFriendButton()->isEnable());
    // The viewer has rank 9 and the owner rank 10, so rank and dismissal stay disabled while
    // befriending is allowed.
    EXPECT_FALSE(menu->getRankButton()->isEnable());
    EXPECT_FALSE(menu->getFireButton()->isEnable());
    EXPECT_TRUE(panel->getListNode()->getSelFrame()->isVisible());
    // There is one selection frame, moved into the item of the tapped row.
    EXPECT_EQ(panel->getListNode()->getSelFrame()->getParent(), panel->getListNode()->getItems()[0]);
    tapOn(panel->getBackdrop());
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(UnionMemberPanelTest, OnlyAnAcceptedLeaveDropsTheUnionAndClosesTheHome) {
    UserData::instance()->setUid(201);
    UnionMemberPanel* panel = openMembers(page(member(201, "Wei", 9, kNow), 1, 1));
    ASSERT_NE(panel, nullptr);
    // Both passes use the same window. The refusal comes first, as it has to leave the home open
    // and working for the second try.
    for (const char* ok : {"0", "1"}) {
        SCOPED_TRACE(ok);
        // Drops the page request and those of the pass before, so that the first request is the
        // leave itself.
        server.clearRequests();
        tapOn(panel->getQuitButton());
        ASSERT_FALSE(KvDialog::s_allDialogs.empty());
        EXPECT_NE(lastDialogText().find("Red Cliff"), std::string::npos);
        reply("union/fireMem", std::string("\"union|firemem\":{\"is_ok\":") + ok + "}");
        // Scripted in both passes, though only the accepted leave may ask for it; the route lists
        // below tell the two apart.
        reply("union/getSelfUnionInfo", "\"union|getselfunioninfo\":{\"union_info\":0}");
        KvDialog::s_allDialogs.back()->onButtonIndex(0);
        ASSERT_TRUE(drain());
        ASSERT_FALSE(server.requests().empty());
        // Leaving uses the dismissal request with the player's own uid.
        EXPECT_NE(server.requests()[0].body.find("&f_uid=201"), std::string::npos);
        if (std::string(ok) == "0") {
            EXPECT_EQ(routes(), std::vector<std::string>{"union/fireMem"});
            EXPECT_EQ(UserData::instance()->getUnionId(), 31);
            EXPECT_NE(m_home->getParent(), nullptr);
        } else {
            EXPECT_EQ(routes(), (std::vector<std::string>{"union/fireMem", "union/getSelfUnionInfo"}));
            EXPECT_EQ(UserData::instance()->getUnionId(), 0);
            EXPECT_EQ(m_home->getParent(), nullptr);
        }
        eng::TestKit::step(30);
    }
}

TEST_F(UnionMemberPanelTest, HandingOverIsEncodedAndARefusalHasItsOwnToast) {
    UnionMemberPanel* panel = openMembers(page(member(101, "Liang", 10, kNow), 1, 1));
    ASSERT_NE(panel, nullptr);
    tapOn(panel->getOwnerButton());
    UnsetOwnerPanel* prompt = panel->getOwnerPrompt();
    ASSERT_NE(prompt, nullptr);
    // Blanks alone count as no name. They are turned down with a toast before anything is sent, so
    // the one request on record is still the page load.
    prompt->getField()->getInput()->setText("  ");
    tapOn(prompt->getOkButton());
    EXPECT_EQ(toastText(), UnionUi::text("union_41"));
    EXPECT_EQ(routes().size(), 1u);
    prompt->getField()->getInput()->setText("Wei&1");
    server.reply("union/changeMemRank", devserver::GameReply::stateError("report_msg_2"));
    tapOn(prompt->getOkButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes().back(), "union/changeMemRank");
    EXPECT_EQ(lastField("m_uname"), "Wei%261");
    // The new owner is named by text, so the uid goes out as 0. Rank 10 is the owner's rank.
    EXPECT_EQ(lastField("m_uid"), "0");
    EXPECT_EQ(lastField("rank"), "10");
    EXPECT_EQ(toastText(), UnionUi::text("union_42"));
    // The prompt closes on a refusal too, and the window no longer hands out a pointer to it.
    EXPECT_EQ(panel->getOwnerPrompt(), nullptr);
}

TEST_F(UnionMemberPanelTest, ARankChangeRefreshesTheUnionAndThePage) {
    UnionMemberPanel* panel =
        openMembers(page(member(101, "Liang", 10, kNow) + "," + member(301, "Guan", 1, kNow), 1, 1));
    ASSERT_NE(panel, nullptr);
    tapOn(panel->getListNode()->getRowButtons()[1]);
    tapOn(panel->getMenu()->getRankButton());
    SetOfficerPanel* chooser = panel->getRankChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->officer(), 9);
    // Three replies are needed for one tap: the rank change, once accepted, fetches the union
    // again and then the page.
    reply("union/changeMemRank", "\"union|changememrank\":{\"is_ok\":1}");
    reply("union/getSelfUnionInfo",
          "\"union|getselfunioninfo\":{\"union_info\":{\"id\":31,\"owner_uid\":101}}");
    reply("union/getMembers", page(member(101, "Liang", 10, kNow), 1, 1));
    tapOn(chooser->getOkButton());
    ASSERT_TRUE(drain());
    const auto all = routes();
    ASSERT_GE(all.size(), 4u);
    // Request 0 is the page load from opening the window, so the rank change is number 1.
    EXPECT_EQ(server.requests()[1].route, "union/changeMemRank");
    // The reverse of handing over: the member is known from the row, so the uid is sent and the
    // name stays empty.
    EXPECT_NE(server.requests()[1].body.find("&m_uid=301&m_uname=&rank=9"), std::string::npos);
    EXPECT_EQ(all[2], "union/getSelfUnionInfo");
    EXPECT_EQ(all[3], "union/getMembers");
}

TEST_F(UnionMemberPanelTest, TheReviewReloadsThePageWhenItCloses) {
    UnionMemberPanel* panel = openMembers(page(member(101, "Liang", 10, kNow), 1, 1));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->getApplyButton()->isVisible());
    reply("union/getUnionApply",
          "\"union|getunionapply\":{\"count_num\":8,\"count_page\":2,\"c_page\":1,\"info\":["
          "{\"id\":5,\"uid\":401,\"u_name\":\"Pang\",\"v_lv\":3},{\"id\":6,\"uid\":402,\"u_name\":\"Xu\",\"v_"
          "lv\":2}]}");
    tapOn(panel->getApplyButton());
    ASSERT_TRUE(drain());
    CheckApplyPanel* review = find<CheckApplyPanel>();
    ASSERT_NE(review, nullptr);
    // The review asks for seven rows a page where the member list asks for six. Eight applications
    // therefore make two pages, and the next arrow shows.
    EXPECT_EQ(lastField("page_num"), "7");
    EXPECT_FALSE(review->getPrevButton()->isVisible());
    EXPECT_TRUE(review->getNextButton()->isVisible());
    // Queued before the tap, since closing the review is what sends the page request.
    reply("union/getMembers", page(member(101, "Liang", 10, kNow), 1, 1));
    tapOn(review->getCloseButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes().back(), "union/getMembers");
}

} // namespace
