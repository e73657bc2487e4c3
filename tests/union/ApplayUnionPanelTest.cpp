// The union list against the stand-in: the rows follow the unions and the player's applications
// (a full union offers nothing, the later of two applications counts), the search is encoded and
// a blank one sends nothing, the clear button brings the full list back, apply and withdraw resend
// the applications only on success, broken replies show the bad-data box and change nothing, and a
// long list holds only the rows in view, whose buttons act on their own unions.
#include "UnionScreensFixture.h"

#include "ui/KvButton.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/ApplayUnionPanel.h"
#include "union/ApplyUnionItem.h"
#include "union/ApplyUnionListNode.h"

#include "ui/KvScrollLayer.h"

#include <memory>

using namespace Korvane;

namespace {

// Each test queues its replies, opens the panel over two unions or taps one of its buttons, and
// lets drain() carry the requests through before it reads rows and routes. A reply has to be
// queued before the tap that needs it, because one tap can send two requests in a row. In these
// tests routes() keeps growing, so the opening request stays at index 0. The text below is a bare
// member without outer braces, so that a test can splice it into a reply beside the state or in
// place of the expected member.
const char* kTwoUnions =
    "\"union|getunionlist\":{\"info\":[{\"id\":31,\"name\":\"Red Cliff\",\"member_num\":2,\"member_max\":30},"
    "{\"id\":32,\"name\":\"Green Hill\",\"member_num\":20,\"member_max\":20}]}";

class ApplayUnionPanelTest : public KvUnionTest::UnionScreensFixture {
protected:
    // Returns nullptr when init refuses the unions. The seed matches kTwoUnions: 31 has 2 of 30
    // members and so has room, while 32 has 20 of 20 and is full. The rows appear only once the
    // reply to the opening request for the applications has been drained.
    ApplayUnionPanel* openList() {
        std::vector<std::unique_ptr<Union>> unions;
        for (int id : {31, 32}) {
            unions.push_back(std::make_unique<Union>());
            unions.back()->id = id;
            unions.back()->member_num = id == 32 ? 20 : 2;
            unions.back()->member_max = id == 32 ? 20 : 30;
            unions.back()->name = id == 32 ? "Green Hill" : "Red Cliff";
        }
        auto* panel = new ApplayUnionPanel();
        // Handed to the pool before init, so the early return below leaves no reference behind.
        panel->autorelease();
        if (!panel->init(std::move(unions))) return nullptr;
        panel->showInScene(false);
        return panel;
    }
    // Sets the text straight on the inner input; the tests then tap the find button to search for
    // it.
    static void type(ApplayUnionPanel* panel, const char* text) {
        panel->getField()->getInput()->setText(text);
    }
};

TEST_F(ApplayUnionPanelTest, RowsFollowTheApplicationsAndAFullUnionOffersNothing) {
    // Union 31 has two applications, 7 and then 9, so its row must end up with 9. The ids come as
    // strings, and the last element is no object and must be skipped.
    reply("union/getUserApply", "\"union|getuserapply\":{\"info\":[{\"id\":\"7\",\"union_id\":\"31\"},{"
                                "\"id\":\"9\",\"union_id\":\"31\"},"
                                "{\"id\":\"8\",\"union_id\":\"32\"},\"junk\"]}");
    ApplayUnionPanel* panel = openList();
    ASSERT_NE(panel, nullptr);
    // The unions were already given to init, yet no row exists before the applications are known.
    EXPECT_TRUE(panel->getListNode()->getItems().empty());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes(), std::vector<std::string>{"union/getUserApply"});
    const auto& items = panel->getListNode()->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0]->getRes().applied);
    EXPECT_EQ(items[0]->getRes().applyId, 9);
    EXPECT_FALSE(items[0]->getApplyButton()->isVisible());
    EXPECT_TRUE(items[0]->getCancelButton()->isVisible());
    // Applied to, but full: neither button.
    EXPECT_TRUE(items[1]->getRes().applied);
    EXPECT_FALSE(items[1]->getApplyButton()->isVisible());
    EXPECT_FALSE(items[1]->getCancelButton()->isVisible());
    // Rows hang from the top of the scrolled content.
    EXPECT_GT(items[0]->getPositionY(), items[1]->getPositionY());

    // Withdrawing sends the row's application id and, accepted, asks for the applications again.
    reply("union/cancelApply", "\"union|cancelapply\":{\"is_ok\":1}");
    // Queued before the tap as well, since the accepted withdrawal sends this request within the
    // same drain.
    reply("union/getUserApply", "\"union|getuserapply\":{\"info\":[]}");
    tapOn(items[0]->getCancelButton());
    ASSERT_TRUE(drain());
    ASSERT_EQ(routes().size(), 3u);
    EXPECT_EQ(routes()[1], "union/cancelApply");
    // The body carries the application's id 9, not the union's id 31; applying, in contrast, sends
    // the union's id.
    EXPECT_EQ(server.requests()[1].body.find("&id=9") != std::string::npos, true);
    EXPECT_EQ(routes()[2], "union/getUserApply");
    const auto& fresh = panel->getListNode()->getItems();
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_TRUE(fresh[0]->getApplyButton()->isVisible());
}

TEST_F(ApplayUnionPanelTest, ARefusedApplicationSendsNothingMore) {
    reply("union/getUserApply", "\"union|getuserapply\":{\"info\":[]}");
    ApplayUnionPanel* panel = openList();
    ASSERT_TRUE(drain());
    reply("union/applyAddUnion", "\"union|applyaddunion\":{\"is_ok\":0}");
    tapOn(panel->getListNode()->getItems()[0]->getApplyButton());
    ASSERT_TRUE(drain());
    // With is_ok 0 the applications are not asked for again, so the list of routes ends with the
    // application itself.
    EXPECT_EQ(routes(), (std::vector<std::string>{"union/getUserApply", "union/applyAddUnion"}));
    EXPECT_EQ(lastField("union_id"), "31");
}

TEST_F(ApplayUnionPanelTest, SearchIsEncodedBlankSendsNothingAndClearBringsTheListBack) {
    reply("union/getUserApply", "\"union|getuserapply\":{\"info\":[]}");
    ApplayUnionPanel* panel = openList();
    ASSERT_TRUE(drain());
    type(panel, "   ");
    tapOn(panel->getFindButton());
    ASSERT_TRUE(drain());
    // The one route is the opening request; three spaces count as no search text.
    EXPECT_EQ(routes().size(), 1u);

    reply("union/findUnion", "\"union|findunion\":{\"info\":[]}");
    // The outer spaces are cut first, then the reserved characters are escaped: & becomes %26, =
    // becomes %3D and % becomes %25. Left as it is, the & would end the form field after the a.
    type(panel, " a&b=%c ");
    tapOn(panel->getFindButton());
    ASSERT_TRUE(drain());
    ASSERT_EQ(routes().back(), "union/findUnion");
    EXPECT_EQ(lastField("union_name"), "a%26b%3D%25c");
    // A search that finds nothing empties the rows, unlike an empty full list, which leaves them
    // as they were.
    EXPECT_TRUE(panel->getListNode()->getItems().empty());
    EXPECT_TRUE(panel->getClearButton()->isVisible());

    server.reply("union/getUnionList", json(std::string("{\"state\":\"1\",") + kTwoUnions + "}"));
    tapOn(panel->getClearButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes().back(), "union/getUnionList");
    EXPECT_FALSE(panel->getClearButton()->isVisible());
    EXPECT_STREQ(panel->getField()->getInput()->getText(), "");
    EXPECT_EQ(panel->getListNode()->getItems().size(), 2u);
}

TEST_F(ApplayUnionPanelTest, AnEmptyListKeepsTheRowsAndABrokenReplyShowsTheBox) {
    reply("union/getUserApply", "\"union|getuserapply\":{\"info\":[]}");
    ApplayUnionPanel* panel = openList();
    ASSERT_TRUE(drain());
    // An empty full list is not taken over: both the unions and their rows stay.
    reply("union/getUnionList", "\"union|getunionlist\":{\"info\":[]}");
    tapOn(panel->getClearButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(panel->getUnions().size(), 2u);
    EXPECT_EQ(panel->getListNode()->getItems().size(), 2u);

    // Without its member (and with a list beside it) the reply changes nothing.
    server.reply("union/getUserApply", json(std::string("{\"state\":\"1\",") + kTwoUnions + "}"));
    // The acceptance is what makes the panel ask for the applications again, and that second
    // request meets the broken reply queued above.
    reply("union/applyAddUnion", "\"union|applyaddunion\":{\"is_ok\":1}");
    tapOn(panel->getListNode()->getItems()[0]->getApplyButton());
    ASSERT_TRUE(drain());
    EXPECT_NE(lastDialogText().find("数据"), std::string::npos) << lastDialogText();
    EXPECT_EQ(panel->getListNode()->getItems().size(), 2u);
}

TEST_F(ApplayUnionPanelTest, ALongListMakesTheRowsInViewAndTheirButtonsActOnTheirUnions) {
    std::string unions;
    for (int id = 1; id <= 1000; ++id)
        unions += std::string(id > 1 ? "," : "") + "{\"id\":" + std::to_string(id) + ",\"name\":\"U" +
                  std::to_string(id) + "\",\"member_num\":1,\"member_max\":30}";
    // The opening reply brings its own union list next to the applications, and the panel takes it
    // in place of the two unions from openList. Each union has 1 of 30 members, so its row offers
    // the apply button.
    reply("union/getUserApply",
          "\"union|getuserapply\":{\"info\":[]},\"union|getunionlist\":{\"info\":[" + unions + "]}");
    ApplayUnionPanel* panel = openList();
    ASSERT_TRUE(drain());
    ApplyUnionListNode* list = panel->getListNode();
    ASSERT_EQ(panel->getUnions().size(), 1000u);
    // 160 points of 32-point rows.
    ASSERT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(list->getItems()[0]->getRes().unionInfo.id, 1);
    // The layer jumped to the end shows the last rows.
    KvScrollLayer* scroll = list->getScroll();
    // Offset zero without animation is the bottom end of the content. The step after it lets the
    // list swap its five rows for those now in view, ending with union 1000.
    scroll->scrollTo(eng::Point(0, 0), false, nullptr);
    eng::TestKit::step();
    ASSERT_EQ(list->getItems().size(), 5u);
    ApplyUnionItem* last = list->getItems().back();
    EXPECT_EQ(last->getRes().unionInfo.id, 1000);
    // Refused, so no request for the applications follows and the application stays the last
    // route.
    reply("union/applyAddUnion", "\"union|applyaddunion\":{\"is_ok\":0}");
    tapOn(last->getApplyButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes().back(), "union/applyAddUnion");
    EXPECT_EQ(lastField("union_id"), "1000");
}

} // namespace
