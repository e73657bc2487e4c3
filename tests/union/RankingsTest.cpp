// The rankings window headless against the game stand-in: the tabs (the shown one asks nothing, each
// other one builds a fresh node at page 1, each taken by a tap where the screen shows it), the paging edges,
// clamped jumps from the page field (numbers out of range, no number, ten or more digits), the own place with
// the union tab's "no union", the rows' colours, a broken reply, and the help text with and without its file.
#include "UnionNetFixture.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/RankHelpPanel.h"
#include "union/RankKindNodes.h"
#include "union/RankPanel.h"

#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"

#include <string>
#include <typeinfo>
#include <vector>

using namespace Korvane;

namespace {

// One row per tab of the window, holding what a reply for that tab needs: route is the request it
// answers, member the object inside the reply, and list and self the keys in that object for the
// entries and for the player's own place.
struct Kind {
    const char* route;
    const char* member;
    const char* list;
    const char* self;
};

// The order is that of the tabs: the tests use one index both for a row here and for getTab(), so
// a row moved here would answer the wrong tab's request.
const Kind kKinds[] = {{"rank/getVRank", "rank|getvrank", "village_rank", "user_village_rank"},
                       {"rank/getCRank", "rank|getcrank", "corps_rank", "user_corps_rank"},
                       {"rank/getURank", "rank|geturank", "union_rank", "user_union_rank"},
                       {"rank/getPRank", "rank|getprank", "prestige_rank", "user_prestige_rank"}};

// A page of five entries from rank first on.
std::string page(const Kind& kind, int first, int pages, int self) {
    // Ranks run from first to first + 4, and a comma precedes each entry but the first. With first
    // = 6 the list holds N6 to N10, with boom falling from 994 to 990.
    std::string list;
    for (int rank = first; rank < first + 5; ++rank)
        list += std::string(rank == first ? "" : ",") + "{\"rank\":" + std::to_string(rank) +
                ",\"name\":\"N" + std::to_string(rank) + "\",\"boom\":" + std::to_string(1000 - rank) +
                ",\"lv\":1}";
    // The reply carries the page count and the own place but no current page number. Nothing
    // checks first against pages, so a caller picks ranks that suit the page it answers for.
    return "{\"state\":\"1\",\"" + std::string(kind.member) + "\":{\"" + kind.list + "\":[" + list +
           "],\"page_num\":" + std::to_string(pages) + ",\"" + kind.self + "\":" + std::to_string(self) +
           "}}";
}

class RankingsTest : public KvUnionTest::UnionNetFixture {
protected:
    // A test that never opened a window leaves the pointer null. The reference is given up before
    // the base class tears the fixture down.
    void TearDown() override {
        if (window) window->release();
        UnionNetFixture::TearDown();
    }
    // The reference from new is kept in window and not autoreleased, so a test can still read the
    // window after it has closed itself. A second call overwrites the pointer, so the caller must
    // release the earlier window first.
    RankPanel* open(int pages = 4, int self = 7) {
        // The answer has to be in place before the window is shown, because opening already asks
        // for the first tab's page.
        answer("rank/getVRank", page(kKinds[0], 1, pages, self));
        window = new RankPanel();
        EXPECT_TRUE(window->init());
        window->showInScene(false);
        settle();
        return window;
    }
    // Looked up afresh on each call, since switching tabs replaces the node. A pointer kept by a
    // test holds only while the same tab stays shown.
    RankNode* node() const { return window->getShownNode(); }
    std::string pageLabel() const { return node()->getPageLabel()->getString(); }
    void jump(const std::string& typed) {
        node()->getPageField()->getInput()->setText(typed.c_str());
        node()->onButtonClick(node()->getJumpButton());
        settle();
    }
    // Cuts the page parameter out of the last body sent on the route: "&page=2&show_num=5" gives
    // "&page=2". A body without "&page=" gives an empty string.
    std::string pageSent(const char* route) const {
        const std::string body = lastBody(route);
        const std::size_t at = body.find("&page=");
        return at == std::string::npos ? "" : body.substr(at, body.find("&show_num") - at);
    }

    RankPanel* window = nullptr; // retained
};

TEST_F(RankingsTest, OpensOnTheCitiesTabAndEachOtherTabStartsAFreshNodeAtPageOne) {
    RankPanel* w = open();
    EXPECT_NE(lastBody("rank/getVRank").find("&page=1&show_num=5"), std::string::npos);
    // Reading routes() also empties the record, so the next check sees only requests made after
    // this one. Bare calls to routes() elsewhere serve just that purpose.
    EXPECT_EQ(routes(), std::vector<std::string>{"rank/getVRank"});
    EXPECT_FALSE(w->getTab(0)->isEnable());
    EXPECT_NE(dynamic_cast<VillageRankNode*>(node()), nullptr);
    // The shown tab asks nothing.
    w->onButtonClick(w->getTab(0));
    settle();
    EXPECT_TRUE(routes().empty());
    for (int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        answer(kKinds[i].route, page(kKinds[i], 1, 2, 3));
        const RankNode* shown = node();
        // The type name is copied into a string before the click, so the comparison afterwards
        // does not need the old node.
        const std::string before = typeid(*shown).name();
        w->onButtonClick(w->getTab(i));
        settle();
        EXPECT_EQ(routes(), std::vector<std::string>{kKinds[i].route});
        shown = node();
        EXPECT_NE(typeid(*shown).name(), before);
        EXPECT_EQ(node()->getCurrentPage(), 1);
        // The shown tab is the one disabled button; the other three stay enabled.
        for (int t = 0; t < RankPanel::kTabCount; ++t)
            EXPECT_EQ(w->getTab(t)->isEnable(), t != i);
    }
}

TEST_F(RankingsTest, TheTabsStandWhereTheDesignScreenPutsThemAndTakeTaps) {
    RankPanel* w = open();
    routes();
    // The sample background fills the 480 x 320 design screen: the tabs sit on its top strip.
    EXPECT_EQ(w->getContent()->getContentSize(), eng::Size(480, 320));
    // Offsets from the middle of the 480 wide screen, giving x = 87, 183, 297 and 393. The taps
    // land at y = 279, which is 41 below the top edge.
    const float xs[RankPanel::kTabCount] = {240 - 153, 240 - 57, 240 + 57, 240 + 153};
    // Tab 0 comes last because it is the one shown on opening: tapped first, it would ask nothing
    // and the route check would fail.
    for (int i : {2, 3, 1, 0}) {
        SCOPED_TRACE(i);
        answer(kKinds[i].route, page(kKinds[i], 1, 2, 3));
        eng::TestKit::tap(eng::Point(xs[i], 279));
        eng::TestKit::step();
        settle();
        EXPECT_EQ(routes(), std::vector<std::string>{kKinds[i].route});
        EXPECT_FALSE(w->getTab(i)->isEnable());
    }
}

TEST_F(RankingsTest, PagingButtonsStopAtTheEnds) {
    open(3);
    // Paging keeps the node and only changes its content, so this pointer stays good for the whole
    // test.
    RankNode* n = node();
    EXPECT_EQ(pageLabel(), "1 / 3");
    EXPECT_FALSE(n->getPrevButton()->isVisible());
    EXPECT_TRUE(n->getNextButton()->isVisible());
    routes();
    // First page and previous on page 1 ask nothing.
    n->onButtonClick(n->getFirstButton());
    n->onButtonClick(n->getPrevButton());
    settle();
    EXPECT_TRUE(routes().empty());
    answer("rank/getVRank", page(kKinds[0], 6, 3, 7));
    n->onButtonClick(n->getNextButton());
    settle();
    EXPECT_EQ(pageSent("rank/getVRank"), "&page=2");
    EXPECT_EQ(pageLabel(), "2 / 3");
    answer("rank/getVRank", page(kKinds[0], 11, 3, 7));
    n->onButtonClick(n->getLastButton());
    settle();
    EXPECT_EQ(pageLabel(), "3 / 3");
    EXPECT_FALSE(n->getNextButton()->isVisible());
    routes();
    // The button is hidden on the last page, but calling the handler directly shows that the page
    // limit holds without relying on that.
    n->onButtonClick(n->getNextButton());
    n->onButtonClick(n->getLastButton());
    settle();
    EXPECT_TRUE(routes().empty());
}

TEST_F(RankingsTest, PageCountsOfZeroOrBelowReadAsOnePage) {
    for (int pages : {0, -2}) {
        // open() overwrites the pointer, so the first round's window is released here; the second
        // one is left to TearDown.
        if (window) window->release();
        window = nullptr;
        open(pages);
        EXPECT_EQ(pageLabel(), "1 / 1");
        EXPECT_FALSE(node()->getPrevButton()->isVisible());
        EXPECT_FALSE(node()->getNextButton()->isVisible());
    }
}

// One typed jump and its expected effects: the page parameter sent, whether a dialog explains the
// correction, and what the field reads afterwards. With four pages, "9" sends "&page=4", shows the
// dialog and leaves "4" in the field.
struct JumpCase {
    const char* typed;
    const char* sent; // "" when nothing is sent
    bool explained;
    const char* field;
};

TEST_F(RankingsTest, JumpsAreClampedToThePagesAndExplained) {
    // Text that is no number counts as below the first page and goes to 1. 2147483648 is one more
    // than a 32-bit signed int can hold, and must end at the last page instead of wrapping to a
    // negative number.
    const JumpCase cases[] = {
        {"3", "&page=3", false, "3"},         {"0", "&page=1", true, "1"},
        {"-3", "&page=1", true, "1"},         {"abc", "&page=1", true, "1"},
        {"9", "&page=4", true, "4"},          {"999999999999", "&page=4", true, "4"},
        {"2147483648", "&page=4", true, "4"},
    };
    open(4);
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.typed);
        routes();
        answer("rank/getVRank", page(kKinds[0], 1, 4, 7));
        node()->getPageField()->getInput()->setText("");
        // Start from page 2 so that every case moves.
        node()->onButtonClick(node()->getNextButton());
        settle();
        routes();
        answer("rank/getVRank", page(kKinds[0], 1, 4, 7));
        jump(c.typed);
        // Had the jump sent nothing, the last body would still be the one from the Next button,
        // "&page=2". No case expects that, so a stale body cannot pass.
        EXPECT_EQ(pageSent("rank/getVRank"), c.sent);
        EXPECT_EQ(shownDialog() != nullptr, c.explained);
        if (c.explained) {
            EXPECT_EQ(shownDialog()->getText(), KvTextManage::instance()->get("rank_CN.json", "rank_2"));
        }
        EXPECT_EQ(std::string(node()->getPageField()->getString()), c.field);
        // A dialog left open would make the next case look explained.
        closeDialogs();
        // Back to page 1 for the next case.
        answer("rank/getVRank", page(kKinds[0], 1, 4, 7));
        // After "0", "-3" and "abc" the node is already on page 1, so this press sends nothing.
        node()->onButtonClick(node()->getFirstButton());
        settle();
    }
    // Typing the current page does nothing.
    routes();
    jump("1");
    EXPECT_TRUE(routes().empty());
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(RankingsTest, OwnPlaceAndRowColours) {
    RankPanel* w = open(2, 7);
    EXPECT_EQ(node()->getOwnPlaceLabel()->getString(), "7");
    auto* village = dynamic_cast<VillageRankNode*>(node());
    ASSERT_NE(village, nullptr);
    // Ranks 1 to 3 have a colour each; ranks 4 and 5 share the fourth.
    const std::vector<eng::Color3B> colours = {
        {246, 0, 255}, {0, 132, 255}, {16, 204, 43}, {171, 140, 70}, {171, 140, 70}};
    ASSERT_EQ(village->getList()->getChildren().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        auto* row = static_cast<RankItem*>(village->getList()->getChildren()[i]);
        // Rows hang downwards 36 apart, so the third one sits at y = -72.
        EXPECT_EQ(row->getPosition(), eng::Point(0, -36.0f * i));
        for (eng::LabelTTF* label : row->getLabels())
            EXPECT_EQ(label->getColor(), colours[i]) << i;
    }
    EXPECT_EQ(static_cast<RankItem*>(village->getList()->getChildren()[1])->getLabels()[1]->getString(),
              "N2");
    // The union tab: no union is said in red.
    answer("rank/getURank", page(kKinds[2], 1, 1, -1));
    w->onButtonClick(w->getTab(2));
    settle();
    EXPECT_EQ(node()->getOwnPlaceLabel()->getString(),
              KvTextManage::instance()->get("rank_CN.json", "rank_1"));
    EXPECT_EQ(node()->getOwnPlaceLabel()->getColor(), eng::Color3B(255, 0, 0));
    answer("rank/getURank", page(kKinds[2], 1, 1, 4));
    // Pressing the shown tab would ask nothing, so the node is told to fetch again. The same label
    // must then go from the red text back to a plain number in its usual colour.
    static_cast<UnionRankNode*>(node())->getPage();
    settle();
    EXPECT_EQ(node()->getOwnPlaceLabel()->getString(), "4");
    EXPECT_EQ(node()->getOwnPlaceLabel()->getColor(), eng::Color3B(243, 234, 160));
}

TEST_F(RankingsTest, ABrokenReplyIsSaidAndTheTabStaysAsItWas) {
    open(3, 7);
    // The reply is well formed but lacks the "rank|getvrank" member, which is enough for the data
    // error. The own place keeps the 7 from the opening reply.
    answer("rank/getVRank", ok("\"rank|other\":{}"));
    node()->onButtonClick(node()->getNextButton());
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
    EXPECT_EQ(node()->getOwnPlaceLabel()->getString(), "7");
    closeDialogs();
    // Entries that are not objects are skipped.
    answer("rank/getVRank",
           "{\"state\":\"1\",\"rank|getvrank\":{\"village_rank\":[1,\"x\",{\"rank\":2,\"name\":\"A\"}],"
           "\"page_num\":3,\"user_village_rank\":5}}");
    node()->onButtonClick(node()->getNextButton());
    settle();
    // Of the three entries only the object makes a row, even though it has neither "boom" nor
    // "lv".
    EXPECT_EQ(static_cast<VillageRankNode*>(node())->getList()->getChildren().size(), 1u);
}

TEST_F(RankingsTest, TheBackButtonClearsTheTabsAndCloses) {
    RankPanel* w = open();
    // A real tap on the button, not a call to its handler. The window can still be questioned
    // afterwards because the fixture holds its reference.
    tapOn(w->getCloseButton());
    EXPECT_EQ(w->getShownNode(), nullptr);
    EXPECT_EQ(w->getParent(), nullptr);
}

TEST_F(RankingsTest, HelpShowsTheHelpFileOrNothingWithoutIt) {
    RankPanel* w = open();
    w->onButtonClick(w->getHelpButton());
    // The help panel is added under the window's content, so it is found by type among those
    // children.
    RankHelpPanel* help = nullptr;
    for (eng::Node* child : w->getContent()->getChildren())
        if (auto* h = dynamic_cast<RankHelpPanel*>(child)) help = h;
    ASSERT_NE(help, nullptr);
    EXPECT_NE(help->getHelpLabel()->getString().find("排行榜说明"), std::string::npos);
    EXPECT_FALSE(help->getMoreArrow()->isVisible());
    help->onScrollY(-20);
    EXPECT_TRUE(help->getMoreArrow()->isVisible());
    // Without the file the box is empty and the window usable.
    eng::FileUtils::instance()->setSearchPaths({"missing"});
    // Never added to a scene, so the reference from new is the test's own to release. init() must
    // succeed even though the text cannot be found.
    auto* bare = new RankHelpPanel();
    EXPECT_TRUE(bare->init());
    EXPECT_EQ(bare->getHelpLabel()->getString(), "");
    bare->release();
}

} // namespace
