// The friends window and the add-friend panel headless against the game stand-in: tabs whose lists
// arrive late, a black list that arrives twice, deletes confirmed, refused and after a merge, the row
// actions at the friend delegate (visit closes, duel stays), the card from a row, row reuse; list
// entries without uid or twice; the add-friend trim, limit, encoded query and refetch.
#include "UnionNetFixture.h"

#include "frame/KvTextManage.h"
#include "home/KvHubSeams.h"
#include "home/UnionMailPanel.h"
#include "model/FriendInfo.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvMessageTip.h"
#include "ui/KvTableView.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "ui/KvTipPanel.h"
#include "union/KvAddFriendPanel.h"
#include "union/KvFanTab.h"
#include "union/KvFriendDelegate.h"
#include "union/KvFriendItem.h"
#include "union/KvFriendPanel.h"
#include "union/KvFriendTab.h"
#include "union/KvFriendTip.h"
#include "union/KvShieldTab.h"

#include "engine/Array.h"
#include "engine/LabelTTF.h"

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Builds one list entry, with v_id ten times the uid: 11 gives 110. The name goes in unescaped, so
// it must not contain quotes or backslashes.
std::string record(int uid, const std::string& name, int officer = 3) {
    return "{\"name\":\"" + name + "\",\"officer\":" + std::to_string(officer) +
           ",\"uid\":" + std::to_string(uid) + ",\"v_id\":" + std::to_string(uid * 10) + "}";
}

// The entries are inserted as raw text. That lets a test send broken ones on purpose, and an empty
// string gives an empty list.
std::string listReply(const char* member, const char* key, const std::string& entries) {
    return "{\"state\":\"1\",\"" + std::string(member) + "\":{\"" + key + "\":[" + entries + "]}}";
}

// Records what reaches the friend delegate as pairs of player and return mode. A visit without a
// record is noted as -1, so it shows up as a failed comparison and not as a crash.
struct Hub : KvFriendDelegate {
    void onFriendFight(int userId, int returnMode) override { fights.push_back({userId, returnMode}); }
    void onFriendVisit(FriendInfo* info, int returnMode) override {
        visits.push_back({info ? info->uid : -1, returnMode});
    }
    std::vector<std::pair<int, int>> fights;
    std::vector<std::pair<int, int>> visits;
};

// The tests start with three friends, uids 11, 12 and 13, in the shared FriendInfoList. Later
// replies are merged into that list, so these three stay in front of whatever a test loads on top.
class FriendsWindowTest : public KvUnionTest::UnionNetFixture {
protected:
    void SetUp() override {
        UnionNetFixture::SetUp();
        loadFriends(record(11, "Zhao") + "," + record(12, "Qian") + "," + record(13, "Sun"));
    }
    void TearDown() override {
        // The shown tip is taken down first, then the test's own reference to the window is given
        // back, and the base fixture is torn down last. The window is null if the test never got
        // as far as opening it.
        KvTipPanel::tipHideInScene();
        if (window) window->release();
        UnionNetFixture::TearDown();
    }
    // The friend list the main menu fetched before it opened the window.
    void loadFriends(const std::string& entries) {
        // The reply has to be in place before the list is requested.
        answer("relation/getFriend", listReply("relation|getfriend", "friend", entries));
        FriendInfoList::instance()->getFriendList();
        settle();
        // Reading the routes also empties their record. Without this call the preparatory
        // getFriend would appear in every later comparison.
        routes();
    }
    KvFriendPanel* open() {
        // The reference from new stays with the test until TearDown, so the window can still be
        // asked for its parent after it has closed itself. Opening a second one in the same test
        // would lose the first.
        window = new KvFriendPanel();
        EXPECT_TRUE(window->init());
        // Set before the window is shown, so that a row pressed at any time afterwards finds its
        // delegate.
        window->setFriendDelegate(&hub);
        window->showInScene(false);
        eng::TestKit::step();
        return window;
    }
    // Gives the uids in list order, and an empty result for a null list.
    static std::vector<int> uids(eng::Array* list) {
        std::vector<int> out;
        for (std::size_t i = 0; list && i < list->count(); ++i)
            out.push_back(static_cast<FriendInfo*>(list->objectAtIndex(i))->uid);
        return out;
    }
    // Finds the row through the record it shows and not through its place among the row nodes,
    // which need not follow the list. It returns null if no row has been built for that record.
    static KvFriendItem* rowOf(KvFriendListView* view, unsigned index) {
        for (std::size_t i = 0; i < view->getTableView()->getRowNodes()->count(); ++i) {
            auto* item = dynamic_cast<KvFriendItem*>(view->getTableView()->getRowNodes()->objectAtIndex(i));
            if (item && item->getInfo() == view->getSource()->objectAtIndex(index)) return item;
        }
        return nullptr;
    }

    KvFriendPanel* window = nullptr; // retained
    Hub hub;
};

TEST_F(FriendsWindowTest, OpensOnTheFriendsTabWithTheListTheMenuFetched) {
    KvFriendPanel* w = open();
    EXPECT_EQ(w->getSelectedTab(), 0);
    // The kind counts from 1 and the tab from 0, so tab 0 shows kind 1.
    EXPECT_EQ(w->getListKind(), 1);
    ASSERT_NE(w->getFriendTab(), nullptr);
    EXPECT_TRUE(w->getFriendTab()->isVisible());
    EXPECT_EQ(w->getFriendTab()->tableViewRowCount(w->getFriendTab()->getTableView()), 3);
    KvFriendItem* first = rowOf(w->getFriendTab(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), "Zhao");
    // Friend rows carry every button; fan rows have no delete.
    for (KvButton* button : {first->visitButton, first->cardButton, first->mailButton, first->deleteButton,
                             first->beautyButton, first->fightButton})
        EXPECT_NE(button, nullptr);
    // Kind 1 of the row is the fan's, made here directly because no fan list has been loaded.
    KvFriendItem* fan = KvFriendItem::create(1);
    EXPECT_EQ(fan->deleteButton, nullptr);
    EXPECT_NE(fan->beautyButton, nullptr);
    // The window is filled from the list already in the model, so opening it sends nothing.
    EXPECT_TRUE(routes().empty());
}

TEST_F(FriendsWindowTest, ALateFanListIsBuiltHiddenWhileTheFriendsTabIsShown) {
    KvFriendPanel* w = open();
    answer("relation/getOFriend", listReply("relation|getofriend", "o_f", record(21, "Li")));
    // The tab changes at once: kind 2 is set and the friends are hidden although the fans have not
    // arrived yet.
    w->onButtonClick(w->getTab(1));
    EXPECT_EQ(w->getListKind(), 2);
    EXPECT_FALSE(w->getFriendTab()->isVisible());
    // Back to friends before the fans arrive: rebuilt from the model, no request.
    w->onButtonClick(w->getTab(0));
    // Only now is the answer let in, after both presses, so the fan list arrives while the friends
    // tab is selected.
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"relation/getOFriend"});
    // The late list still gets its view, but hidden. Showing it would lay it over the friends.
    ASSERT_NE(w->getFanTab(), nullptr);
    EXPECT_FALSE(w->getFanTab()->isVisible());
    EXPECT_TRUE(w->getFriendTab()->isVisible());
    // Pressing the shown tab does nothing.
    w->onButtonClick(w->getTab(0));
    settle();
    EXPECT_TRUE(routes().empty());
}

TEST_F(FriendsWindowTest, ASecondBlackListReplacesTheFirstView) {
    KvFriendPanel* w = open();
    answer("relation/getBlack", listReply("relation|getblack", "black", record(31, "Wu")));
    w->onButtonClick(w->getTab(2));
    settle();
    KvShieldTab* first = w->getShieldTab();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // Held by the test because the panel drops this view when the second list arrives. Without it
    // the calls on first below could reach a freed object, and a new view might even get the same
    // address.
    first->retain();
    answer("relation/getBlack", listReply("relation|getblack", "black", record(32, "Zheng")));
    w->onButtonClick(w->getTab(0));
    // The black list is requested again each time its tab is chosen, so leaving and returning is
    // enough to get the second reply.
    w->onButtonClick(w->getTab(2));
    settle();
    EXPECT_NE(w->getShieldTab(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(w->getShieldTab()->isVisible());
    // The view is new but the records are merged: 31 from the first reply stays, and 32 is added
    // behind it.
    EXPECT_EQ(uids(FriendInfoList::instance()->blackList()), (std::vector<int>{31, 32}));
    first->release();
}

TEST_F(FriendsWindowTest, ListEntriesWithoutUidOrTwiceAreReadOnce) {
    // Of the six entries sent, 11 is known already, one has no uid, 14 comes twice, one uid is
    // negative and one entry is a bare number. Only a single 14 is added to the three old friends.
    loadFriends(record(11, "Zhao") + ",{\"name\":\"nobody\"}," + record(14, "Zhou") + "," +
                record(14, "Zhou") + ",{\"name\":\"neg\",\"uid\":-3},5");
    EXPECT_EQ(uids(FriendInfoList::instance()->friendList()), (std::vector<int>{11, 12, 13, 14}));
    // Only broken entries is not an empty list.
    loadFriends("{\"name\":\"nobody\"}");
    // Nothing usable was read, yet the four friends stay. Only the truly empty list sent next
    // clears them, so a damaged reply can't wipe the list.
    EXPECT_EQ(uids(FriendInfoList::instance()->friendList()).size(), 4u);
    loadFriends("");
    EXPECT_TRUE(uids(FriendInfoList::instance()->friendList()).empty());
    // Long, Chinese and mark-up names are shown as they come.
    std::string longName;
    for (int i = 0; i < 40; ++i)
        longName += "赵";
    // The list was emptied above, so these two records are rows 0 and 1. The colour marks must
    // appear as plain text, since a player's name is not to be read as mark-up.
    loadFriends(record(41, longName) + "," + record(42, "<c=255,000,000>x</c>"));
    KvFriendPanel* w = open();
    EXPECT_EQ(rowOf(w->getFriendTab(), 0)->getNameLabel()->getString(), longName);
    EXPECT_EQ(rowOf(w->getFriendTab(), 1)->getNameLabel()->getString(), "<c=255,000,000>x</c>");
}

TEST_F(FriendsWindowTest, ADeleteAsksFirstAndRemovesTheConfirmedRecordByUid) {
    KvFriendPanel* w = open();
    KvFriendTab* view = w->getFriendTab();
    // Row 1 is Qian, uid 12. The press only opens the question; nothing is sent before the answer.
    tapOn(rowOf(view, 1)->deleteButton);
    KvDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), "确定要删除Qian吗？");
    EXPECT_EQ(dialog->getTitle(), KvTextManage::instance()->get("friend_CN.json", "friend_16"));
    // Cancel: nothing sent.
    pressDialog(1);
    settle();
    EXPECT_TRUE(routes().empty());

    // Confirmed, then a merge puts a new friend in front before the server agrees.
    tapOn(rowOf(view, 1)->deleteButton);
    answer("relation/delFriend", ok("\"relation|delfriend\":{\"is_ok\":1}"));
    // Confirms and sends the request, but no settle follows yet. The list is changed below while
    // the answer is still outstanding.
    pressDialog(0);
    FriendInfo* early = FriendInfo::create();
    early->uid = 99;
    // The new record shifts Qian from index 1 to 2. Removing by the old index would now take out
    // 11, whereas the expected result is 99, 11 and 13, with only uid 12 gone.
    FriendInfoList::instance()->friendList()->insertObject(early, 0);
    settle();
    EXPECT_NE(lastBody("relation/delFriend").find("&id=12"), std::string::npos);
    EXPECT_EQ(uids(FriendInfoList::instance()->friendList()), (std::vector<int>{99, 11, 13}));
    // The lookup by uid must forget the player as well as the list, and the view must count the
    // three records that are left.
    EXPECT_FALSE(FriendInfoList::instance()->isFriend(12));
    EXPECT_EQ(view->tableViewRowCount(view->getTableView()), 3);
}

TEST_F(FriendsWindowTest, ARefusedDeleteKeepsTheRowAndSaysSo) {
    KvFriendPanel* w = open();
    answer("relation/getBlack", listReply("relation|getblack", "black", record(31, "Wu")));
    w->onButtonClick(w->getTab(2));
    settle();
    KvShieldTab* view = w->getShieldTab();
    tapOn(rowOf(view, 0)->deleteButton);
    // The question for the black list has no title, unlike the one for friends.
    EXPECT_EQ(shownDialog()->getTitle(), "");
    answer("relation/delBlack", ok("\"relation|delblack\":{\"is_ok\":0}"));
    pressDialog(0);
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), KvTextManage::instance()->get("friend_CN.json", "friend_15"));
    // Nothing may be removed before the server agrees, so after the refusal both the list and the
    // lookup still hold 31.
    EXPECT_EQ(uids(FriendInfoList::instance()->blackList()), std::vector<int>{31});
    EXPECT_TRUE(FriendInfoList::instance()->isBlack(31));
}

TEST_F(FriendsWindowTest, RowActionsReachTheHubVisitClosesTheWindowDuelKeepsIt) {
    KvFriendPanel* w = open();
    KvFriendTab* view = w->getFriendTab();
    // The duel is pressed first because it leaves the window open; the visit closes it, and no row
    // could be pressed afterwards. The 3 in both pairs is the return mode the window passes on.
    tapOn(rowOf(view, 2)->fightButton);
    EXPECT_EQ(hub.fights, (std::vector<std::pair<int, int>>{{13, 3}}));
    EXPECT_EQ(w->getParent(), m_scene);
    tapOn(rowOf(view, 0)->visitButton);
    EXPECT_EQ(hub.visits, (std::vector<std::pair<int, int>>{{11, 3}}));
    // The closed window has left the scene, but the test's own reference keeps it alive for this
    // question.
    EXPECT_EQ(w->getParent(), nullptr);
}

TEST_F(FriendsWindowTest, TheMailButtonOpensTheComposerAddressedToTheRowAndTheWindowStays) {
    KvFriendPanel* w = open();
    tapOn(rowOf(w->getFriendTab(), 2)->mailButton);
    UnionMailPanel* composer = nullptr;
    // The composer is looked for among the children of the scene, where it opens beside the
    // window.
    for (eng::Node* child : m_scene->getChildren())
        if (auto* c = dynamic_cast<UnionMailPanel*>(child)) composer = c;
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->getMode(), UnionMailPanel::kFriendMode);
    // The receiver is filled in by name from the row, here row 2.
    EXPECT_EQ(std::string(composer->getReceiverField()->getString()), "Sun");
    EXPECT_EQ(w->getParent(), m_scene);
}

TEST_F(FriendsWindowTest, TheConsortsButtonClosesTheWindowAndOpensTheOtherPlayersConsorts) {
    std::vector<int> opened;
    // The handler refers to a local variable, so it must be removed before the test ends. The
    // checks in between are not fatal, so a failed one doesn't skip the removal.
    KvHubSeams::playerWindows().install(KvHubSeams::kConsorts, [&](int uid) { opened.push_back(uid); });
    KvFriendPanel* w = open();
    tapOn(rowOf(w->getFriendTab(), 1)->beautyButton);
    EXPECT_EQ(opened, std::vector<int>{12});
    EXPECT_EQ(w->getParent(), nullptr);
    KvHubSeams::playerWindows().remove(KvHubSeams::kConsorts);
}

TEST_F(FriendsWindowTest, TheCardOfARowKeepsItsUidAndItsButtonsActOnIt) {
    KvFriendPanel* w = open();
    // The reply carries no uid. The card has to keep the 11 of its row, while the name is taken
    // from the reply: "Zhao Yun" and not the "Zhao" of the list.
    answer("relation/getFriendInfo",
           ok("\"relation|getfriendinfo\":{\"union_name\":\"Tigers\",\"country\":1,\"boom\":40,\"top_num\":3,"
              "\"prestige\":10,\"war_sorce\":5,\"ranking\":3,\"last_stage\":102,\"name\":\"Zhao Yun\","
              "\"officer\":5,\"v_id\":7}"));
    tapOn(rowOf(w->getFriendTab(), 0)->cardButton);
    settle();
    EXPECT_NE(lastBody("relation/getFriendInfo").find("&o_id=11"), std::string::npos);
    KvFriendTip* tip = w->getTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->friendInfo()->uid, 11);
    EXPECT_EQ(tip->friendInfo()->name, "Zhao Yun");
    EXPECT_EQ(tip->getNameLabel()->getString(), "Zhao Yun");
    // The player is a friend already, so the card doesn't offer to add him.
    EXPECT_FALSE(tip->addFriendButton->isVisible());
    // The stage line comes from the stage table: era, "Year", the stage's name.
    EXPECT_EQ(tip->getStageLabel()->runAt(1)->getString(), std::string(" 1") + commonText("Year") + ", 广宗");
    // A player without a stage and a stage the table doesn't know both read as none.
    EXPECT_EQ(KvFriendTip::stageLine(0), commonText("None"));
    EXPECT_EQ(KvFriendTip::stageLine(99999), commonText("None"));
    // The card's button goes through the window's own click handler, which must send the card's
    // player, 11, to the delegate.
    w->onButtonClick(tip->fightButton);
    EXPECT_EQ(hub.fights, (std::vector<std::pair<int, int>>{{11, 3}}));
    // A card for a player gone meanwhile: the channel says so, the window stays as it was.
    game.reply("relation/getFriendInfo", devserver::GameReply::stateError("report_msg_1"));
    w->onFriendTabTip(static_cast<FriendInfo*>(FriendInfoList::instance()->friendList()->objectAtIndex(1)));
    // Frames are stepped until the message for the failed request appears, and it is closed before
    // the card is checked.
    pollUntil([] { return shownDialog() != nullptr; }, [] { eng::TestKit::step(); });
    closeDialogs();
    settle();
    // Player 12 was asked for, but the failed reply must leave the card on 11, or its buttons
    // would act on a player it doesn't show.
    EXPECT_EQ(tip->friendInfo()->uid, 11);
}

TEST_F(FriendsWindowTest, ACardWithoutUnionAndRankShowsNoneNotThePreviousPlayers) {
    KvFriendPanel* w = open();
    answer("relation/getFriendInfo",
           ok("\"relation|getfriendinfo\":{\"union_name\":\"Wu\",\"ranking\":5,\"country\":2,"
              "\"name\":\"Zhao\",\"officer\":5,\"v_id\":7}"));
    tapOn(rowOf(w->getFriendTab(), 0)->cardButton);
    settle();
    KvFriendTip* tip = w->getTip();
    ASSERT_NE(tip, nullptr);
    // Run 1 of the label holds the value that changes with the player.
    EXPECT_EQ(tip->getUnionLabel()->runAt(1)->getString(), "Wu");
    EXPECT_NE(tip->getRankLabel()->runAt(1)->getString(), commonText("None"));
    tip->hide();
    // This reply leaves out the union, the rank, the country and the city. The same card object is
    // used again, so each omitted value has to be reset or Zhao's would remain visible.
    answer("relation/getFriendInfo", ok("\"relation|getfriendinfo\":{\"name\":\"Qian\",\"officer\":2}"));
    w->onFriendTabTip(static_cast<FriendInfo*>(FriendInfoList::instance()->friendList()->objectAtIndex(1)));
    settle();
    EXPECT_EQ(tip->getNameLabel()->getString(), "Qian");
    EXPECT_EQ(tip->getUnionLabel()->runAt(1)->getString(), commonText("None"));
    EXPECT_EQ(tip->getRankLabel()->runAt(1)->getString(), commonText("None"));
    EXPECT_EQ(tip->getCountryLabel()->getString(), commonText("None"));
    // Nor the city of the player before.
    EXPECT_EQ(tip->friendInfo()->uid, 12);
    // The city is 0 because the reply named none: it is neither the 7 of the card before nor the
    // 120 of Qian's list record.
    EXPECT_EQ(tip->friendInfo()->v_id, 0);
}

TEST_F(FriendsWindowTest, RowsAreReusedAndRefilled) {
    std::string many;
    for (int i = 0; i < 20; ++i)
        many += (i ? "," : "") + record(100 + i, "P" + std::to_string(i));
    // The 20 records are added behind the three old friends, which makes 23 rows with indexes 0 to
    // 22.
    loadFriends(many);
    KvFriendPanel* w = open();
    KvFriendTab* view = w->getFriendTab();
    KvFriendItem* reusable = KvFriendItem::create(0);
    eng::Array* offered = eng::Array::create();
    // The array plays the part of the rows the table has to spare. The view must take the row from
    // it and refill it, not create another.
    offered->addObject(reusable);
    eng::Node* row = view->tableViewGetRow(view->getTableView(), offered, 15);
    EXPECT_EQ(row, reusable);
    // Index 15 less the three old friends is 12, hence P12.
    EXPECT_EQ(reusable->getNameLabel()->getString(), "P12"); // 3 old friends come first
    EXPECT_TRUE(view->getMoreArrow()->isVisible());
    // Asking for a row also updates the arrow: 22 is the last index, so nothing more lies below it
    // and the arrow goes. Index 23 is past the end and gives null.
    view->tableViewGetRow(view->getTableView(), offered, 22);
    EXPECT_FALSE(view->getMoreArrow()->isVisible());
    EXPECT_EQ(view->tableViewGetRow(view->getTableView(), offered, 23), nullptr);
}

// Takes over the friends window's setup, as the add panel is opened from the button of that
// window.
class AddFriendTest : public FriendsWindowTest {
protected:
    KvAddFriendPanel* openAdd() {
        KvFriendPanel* w = open();
        w->onButtonClick(w->getAddButton());
        KvAddFriendPanel* add = w->getAddFriendPanel();
        EXPECT_NE(add, nullptr);
        // Half a second passes so that the panel is fully open; the tests then rely on its field
        // having the focus.
        eng::TestKit::advance(0.5f);
        return add;
    }
    // Sets the text directly in the input. The test of the length limit uses TestKit::typeText
    // instead, which types into the focused field as a keyboard would.
    static void type(KvAddFriendPanel* add, const std::string& text) {
        add->getField()->getInput()->setText(text.c_str());
    }
};

TEST_F(AddFriendTest, BlankNamesAreRefusedLocallyAndKeepTheirText) {
    KvAddFriendPanel* add = openAdd();
    EXPECT_TRUE(add->getField()->isFocused());
    // Empty, spaces only, and a tab between spaces: each counts as blank, so the check has to
    // cover more than the empty string.
    for (const char* blank : {"", "   ", " \t "}) {
        type(add, blank);
        add->onButtonClick(add->getAddButton());
        settle();
        EXPECT_TRUE(routes().empty()) << "[" << blank << "]";
        // A refused name stays in the field exactly as typed, whereas a name that is sent clears
        // it.
        EXPECT_EQ(std::string(add->getField()->getString()), blank);
    }
}

TEST_F(AddFriendTest, TheReturnKeyMarksTheAddButtonPressedAndDropsTheFocus) {
    KvAddFriendPanel* add = openAdd();
    ASSERT_TRUE(add->getField()->isFocused());
    // The key only gives the button its pressed look and ends the typing. Sending is left to the
    // click on the button, so no request may follow here.
    add->onKeyReturn(add->getField());
    EXPECT_TRUE(add->getAddButton()->isPressed());
    EXPECT_FALSE(add->getField()->isFocused());
    settle();
    EXPECT_TRUE(routes().empty()) << "the return key alone sends nothing";
}

TEST_F(AddFriendTest, TheTypedNameGoesEncodedAsTypedAndASuccessRefetchesBothLists) {
    KvAddFriendPanel* add = openAdd();
    answer("relation/addFriend", ok("\"relation|addfriend\":{\"is_ok\":1}"));
    // The blanks at both ends are sent along as %20, so trimming serves only to recognise a blank
    // name. The other characters must be encoded, because a raw "&" or "=" would break up the
    // form.
    type(add, " &=%+ ");
    add->onButtonClick(add->getAddButton());
    // The field is cleared by the click itself, before the server has answered.
    EXPECT_EQ(std::string(add->getField()->getString()), "");
    settle();
    EXPECT_NE(lastBody("relation/addFriend").find("&name=%20%26%3D%25%2B%20"), std::string::npos)
        << lastBody("relation/addFriend");
    // The player is named by name alone; no id goes with the request.
    EXPECT_EQ(lastBody("relation/addFriend").find("&id="), std::string::npos);
    // Both lists are fetched after a success, in this order and without the user changing tabs.
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"relation/addFriend", "relation/getFriend", "relation/getOFriend"}));
    // The panel stays for the next name; a refusal does not refetch.
    EXPECT_NE(add->getParent(), nullptr);
    answer("relation/addFriend", ok("\"relation|addfriend\":{\"is_ok\":0}"));
    type(add, "nobody");
    add->onButtonClick(add->getAddButton());
    settle();
    // After a refusal nothing has changed on the server, so the request itself is the only route.
    EXPECT_EQ(routes(), std::vector<std::string>{"relation/addFriend"});
}

TEST_F(AddFriendTest, ATwentyFirstCharacterIsRefusedWithTheToast) {
    KvAddFriendPanel* add = openAdd();
    EXPECT_EQ(add->getField()->getInput()->m_maxChars, 20);
    // These are exactly 20 characters but 60 bytes in UTF-8, so the text fits only if the limit
    // counts characters.
    eng::TestKit::typeText("一二三四五六七八九十一二三四五六七八九十");
    eng::TestKit::typeText("x");
    // The extra "x" is dropped and the 20 characters before it are left as they were.
    EXPECT_EQ(std::string(add->getField()->getString()), "一二三四五六七八九十一二三四五六七八九十");
    ASSERT_NE(KvMessageTip::sharedTip(), nullptr);
    EXPECT_EQ(KvMessageTip::sharedTip()->getLabel()->getString(),
              KvTextManage::instance()->get("friend_CN.json", "friend_21"));
    // The close button takes the field away with the keyboard and closes the panel.
    KvFriendPanel* w = window;
    // Closing takes the panel out of its parent and out of the window, which could free it. The
    // test holds it to ask for its field and parent afterwards.
    add->retain();
    add->onButtonClick(add->getCloseButton());
    EXPECT_EQ(add->getField(), nullptr);
    EXPECT_EQ(add->getParent(), nullptr);
    EXPECT_EQ(w->getAddFriendPanel(), nullptr);
    add->release();
}

} // namespace
