// The union contest's bracket headless against the stand-in: path and line keys as tables, the bare
// tree of a fresh half, the path colours by rank and support, markers per stage and the positions a
// marker opens (two-digit match indexes included), supporting (cancelled, refused, failed, accepted),
// page turns and the final page, and broken bracket replies.
#include "ContestFixture.h"

#include "frame/KvJsonParser.h"
#include "ui/KvSprite.h"
#include "union/AMatchNode.h"
#include "union/BMatchNode.h"
#include "union/EndMatchNode.h"
#include "union/FightPanel.h"
#include "union/MatchItem.h"
#include "union/RspBUMatchShow.h"

#include "engine/LabelTTF.h"

using namespace Korvane;

namespace {

// Drives the bracket window through its own members and handlers and reads back what it drew. A
// test sets the contest's stage, ranks the entrants by how far each came, and passes the list to
// bracket(), which puts it straight into the panel and renders it. The stage lives in the shared
// user data, so it has to be set before the panel renders. A position is slot times 10 plus side,
// and the keys of items, lines and markers are built from slots, sides and rounds.
class ContestBracketTest : public KvUnionTest::ContestFixture {};

// The champion at index 0 (slot 1 side 0), the finalist at 16 (slot 9 side 0), then 4, 8, 16 as the
// pairs fall; everyone else lost in the round of 32.
int finishedRank(int i) {
    // The cases run from the rarest down, since 0 and 16 also divide by 8, 4 and 2 and would be
    // caught by a later test. Index 24 falls through to 4, 20 to 8, 18 to 16 and 17 to 32. Ranks
    // 1, 2, 4, 8, 16 and 32 thus go to 1, 1, 2, 4, 8 and 16 entrants, 32 in all.
    if (i == 0) return 1;
    if (i == 16) return 2;
    if (i % 8 == 0) return 4;
    if (i % 4 == 0) return 8;
    if (i % 2 == 0) return 16;
    return 32;
}

TEST_F(ContestBracketTest, PathsLineShapesAndMarkerSlotsAsTables) {
    EXPECT_EQ(MatchPanel::getPath(10), (std::vector<std::string>{"1160", "180", "140", "120", "00"}));
    EXPECT_EQ(MatchPanel::getPath(161), (std::vector<std::string>{"16161", "881", "441", "221", "01"}));
    // A key is match, round and side run together. From 91, slot 9 side 1 gives 9161; match 9
    // feeds match 5 of the round of 8 as side 0 (580), 5 feeds 3 (340), 3 feeds 2 (220), and 2,
    // being even, enters the final as side 1 (01). An odd match becomes side 0 of the next one.
    EXPECT_EQ(MatchPanel::getPath(91), (std::vector<std::string>{"9161", "580", "340", "220", "01"}));
    struct Shape {
        const char* key;
        int shape;
    };
    // The shape follows the round in the key: 16, 8, 4 and 2 give 1 to 4. The final's l00 and l01
    // have no segment in a half and give 0, as do keys that name no line of the tree or start with
    // another letter.
    for (const Shape& c :
         {Shape{"l1160", 1}, Shape{"l16161", 1}, Shape{"l9161", 1}, Shape{"l180", 2}, Shape{"l881", 2},
          Shape{"l140", 3}, Shape{"l441", 3}, Shape{"l120", 4}, Shape{"l221", 4}, Shape{"l00", 0},
          Shape{"l01", 0}, Shape{"l1121", 0}, Shape{"l172", 0}, Shape{"x1160", 0}, Shape{"l", 0}})
        EXPECT_EQ(MatchPanel::getLineNum(c.key), c.shape) << c.key;
    struct Slots {
        const char* key;
        const char* slots;
    };
    // Match m of the round of r covers 16 / r slots from (m - 1) * 16 / r + 1 on: p44 is match 4
    // of the round of 4, so four slots from 13. p1016 has to read as match 10 of the round of 16,
    // not as match 101 of a round of 6. A match past the end of its round (p1716) or an unknown
    // round (p36) yields an empty list.
    for (const Slots& c : {Slots{"p116", "1"}, Slots{"p316", "3"}, Slots{"p1016", "10"}, Slots{"p1616", "16"},
                           Slots{"p18", "1|2"}, Slots{"p58", "9|10"}, Slots{"p44", "13|14|15|16"},
                           Slots{"p12", "1|2|3|4|5|6|7|8"}, Slots{"p22", "9|10|11|12|13|14|15|16"},
                           Slots{"p36", ""}, Slots{"p1716", ""}, Slots{"p", ""}, Slots{"pxx16", ""}})
        EXPECT_EQ(MatchPanel::slotsOfMarker(c.key), c.slots) << c.key;
    // Match 1 of the round of 8 is fed by slots 1 and 2, so its entrants can come from positions
    // 10, 11, 20 and 21.
    EXPECT_EQ(MatchPanel::getPtnData(1, 8), (std::vector<int>{10, 11, 20, 21}));
}

TEST_F(ContestBracketTest, AFreshHalfShowsTheBareTree) {
    for (bool upper : {true, false}) {
        // The two create() calls return unrelated pointer types, so one branch is cast to the base
        // to give the conditional a common type.
        MatchNode* node = upper ? static_cast<MatchNode*>(AMatchNode::create()) : BMatchNode::create();
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->unknownSprite->isVisible());
        EXPECT_FALSE(node->kingSprite->isVisible());
        const int first = upper ? 1 : 9;
        // Eight slots of two sides make 16 names; the markers are 8 + 4 + 2 + 1, one for each
        // match from the round of 16 down to the half's last.
        EXPECT_EQ(node->itemButtons().size(), 16u);
        EXPECT_EQ(node->markers().size(), 15u);
        for (int slot = first; slot < first + 8; ++slot)
            for (int side = 0; side < 2; ++side) {
                const std::string pos = std::to_string(slot * 10 + side);
                MatchItem* item = node->item("item" + pos);
                ASSERT_NE(item, nullptr) << pos;
                EXPECT_EQ(item->nameLabel->getString(), "");
                EXPECT_FALSE(item->nameButton->isEnable());
                // The frame name ends in colour and then shape: line11 is the uncoloured 1 in
                // shape 1, and line14 below is the same colour in shape 4.
                EXPECT_TRUE(shows(node->line("l" + std::to_string(slot) + "16" + std::to_string(side)),
                                  "best_union32_line11.png"));
            }
        for (const auto& marker : node->markers())
            EXPECT_FALSE(marker.second->isVisible()) << marker.first;
        EXPECT_NE(node->marker(upper ? "p12" : "p22"), nullptr);
        EXPECT_NE(node->marker(upper ? "p816" : "p1616"), nullptr);
        EXPECT_TRUE(shows(node->line(upper ? "l121" : "l221"), "best_union32_line14.png"));
        // A half holds its own segments only, so asking for the other half's key gives null and
        // callers have to allow for it.
        EXPECT_EQ(node->line(upper ? "l221" : "l121"), nullptr);
        // A tapped marker reports its own key; name buttons are not the node's.
        struct Catch : MatchDelegate {
            std::vector<std::string> keys;
            void onMatchClick(std::string key) override { keys.push_back(key); }
        } heard;
        node->delegate = &heard;
        node->onButtonClick(node->marker(upper ? "p416" : "p1216"));
        node->onButtonClick(node->itemButton(upper ? "item10" : "item90"));
        EXPECT_EQ(heard.keys, std::vector<std::string>{upper ? "p416" : "p1216"});
    }
}

TEST_F(ContestBracketTest, PathsTakeTheWinnerColoursAsFarAsEachUnionCame) {
    stage("reward");
    MatchPanel* panel = bracket(bracketOf(finishedRank));
    MatchNode* half = panel->curNode;
    ASSERT_NE(half, nullptr);
    // The champion: four half-page segments in colour 4.
    for (const char* key : {"l1160", "l180", "l140", "l120"})
        EXPECT_NE(MatchPanel::getLineNum(key), 0);
    EXPECT_TRUE(shows(half->line("l1160"), "best_union32_line41.png"));
    EXPECT_TRUE(shows(half->line("l180"), "best_union32_line42.png"));
    EXPECT_TRUE(shows(half->line("l140"), "best_union32_line43.png"));
    EXPECT_TRUE(shows(half->line("l120"), "best_union32_line44.png"));
    // A quarter-finalist (index 8, slot 5 side 0): three segments in colour 2.
    EXPECT_TRUE(shows(half->line("l5160"), "best_union32_line21.png"));
    // Slot 5 feeds match 3 of the round of 8 as side 0 (l380), and match 3 feeds match 2 of the
    // round of 4 (l240). The next segment would be l121, but rank 4 ends the path before it, so
    // that one keeps colour 1.
    EXPECT_TRUE(shows(half->line("l380"), "best_union32_line22.png"));
    EXPECT_TRUE(shows(half->line("l240"), "best_union32_line23.png"));
    EXPECT_TRUE(shows(half->line("l121"), "best_union32_line14.png"));
    // Lost in the round of 32: nothing coloured.
    EXPECT_TRUE(shows(half->line("l1161"), "best_union32_line11.png"));
    EXPECT_TRUE(half->kingSprite->isVisible());
    EXPECT_FALSE(half->unknownSprite->isVisible());
    EXPECT_EQ(half->item("item10")->nameLabel->getString(), "U0");
    EXPECT_EQ(half->item("item10")->nameLabel->getColor(), eng::Color3B(255, 255, 255));

    // This week's supported union takes colour 3; in last week's bracket it is drawn like any other.
    MatchPanel* supported = bracket(bracketOf(finishedRank), 0, 604);
    // Union 604 is index 4, at slot 3 side 0 with rank 8, so l3160 is coloured either way; the
    // support turns colour 2 into 3.
    EXPECT_TRUE(shows(supported->curNode->line("l3160"), "best_union32_line31.png"));
    EXPECT_EQ(supported->curNode->item("item30")->nameLabel->getColor(), eng::Color3B(240, 167, 40));
    EXPECT_TRUE(supported->curNode->item("item30")->supportMark->isVisible());
    MatchPanel* old = bracket(bracketOf(finishedRank), 1, 604);
    EXPECT_TRUE(shows(old->curNode->line("l3160"), "best_union32_line21.png"));
    EXPECT_EQ(old->curNode->item("item30")->nameLabel->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_FALSE(old->rankButton->isVisible());
    EXPECT_FALSE(old->selfButton->isVisible());
    EXPECT_TRUE(supported->rankButton->isVisible());
}

TEST_F(ContestBracketTest, MarkersShowPerStageOnlyWhereTwoEntrantsAreKnown) {
    struct Case {
        const char* stage;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // In this table the round of 16's markers first show at sixteen_end, the round of 8's at four,
    // the round of 4's at four_end and p12 at one_end. The rows are independent of each other, as
    // each gets a new panel.
    const Case cases[] = {
        {"knockout_end", {}, {"p116", "p18", "p12"}},
        {"sixteen", {}, {"p116"}},
        {"eight", {"p216", "p816"}, {"p18", "p14", "p12"}},
        {"sixteen_end", {"p216"}, {"p18"}},
        {"four", {"p216", "p18", "p48"}, {"p14"}},
        {"four_end", {"p216", "p18", "p14", "p24"}, {"p12"}},
        {"one_end", {"p216", "p18", "p14", "p12"}, {}},
        {"join", {"p12"}, {}},
        {"none", {}, {"p216", "p12"}},
    };
    std::vector<MatchInfo> list = bracketOf(finishedRank);
    // Without U1 only position 10 of slot 1 is filled, which keeps p116 hidden at every stage. p18
    // can still show, because U0 (rank 1) and U2 (rank 16) remain as the entrants from slots 1 and
    // 2.
    list.erase(list.begin() + 1); // slot 1 has one known entrant
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        stage(c.stage);
        MatchPanel* panel = bracket(list);
        for (const std::string& key : c.shown)
            EXPECT_TRUE(panel->curNode->marker(key)->isVisible()) << key;
        for (const std::string& key : c.hidden)
            EXPECT_FALSE(panel->curNode->marker(key)->isVisible()) << key;
        EXPECT_FALSE(panel->curNode->marker("p116")->isVisible());
        panel->removeFromParent();
    }
    // An empty bracket shows bare lines and no names.
    stage("reward");
    MatchPanel* empty = bracket({});
    EXPECT_FALSE(empty->curNode->marker("p12")->isVisible());
    EXPECT_EQ(empty->curNode->item("item10")->nameLabel->getString(), "");
}

TEST_F(ContestBracketTest, AMarkerOpensTheFightListOfItsSlots) {
    stage("reward");
    MatchPanel* panel = bracket(bracketOf(finishedRank));
    // Called for its side effect: routes() forgets what it has returned, so requests made so far
    // don't count later.
    routes();
    answer("best_union/matchResult", ok("\"best_union|matchresult\":{\"match\":[],\"war_info\":[]}"));
    panel->onMatchClick("p316");
    settle();
    FightPanel* fights = findUnder<FightPanel>(panel);
    ASSERT_NE(fights, nullptr);
    EXPECT_EQ(fights->posList, "3");
    EXPECT_EQ(fights->fightPanelDelegate, panel);
    EXPECT_NE(lastBody("best_union/matchResult").find("&pos=3&old=0"), std::string::npos)
        << lastBody("best_union/matchResult");
    // findUnder returns the first match in child order, so a fight panel left open would be found
    // again in place of the next one.
    fights->removeFromParent();
    // The lower half's two-digit matches, and the final's marker for all sixteen slots.
    panel->rightHandler();
    // Two turns lead from page 1 past the final to page 3, where curNode is the lower half; the
    // single left turn further down stops at the final.
    panel->rightHandler();
    panel->curNode->onButtonClick(panel->curNode->marker("p1216"));
    EXPECT_EQ(findUnder<FightPanel>(panel)->posList, "12");
    findUnder<FightPanel>(panel)->removeFromParent();
    panel->leftHandler();
    ASSERT_NE(panel->endNode, nullptr);
    EXPECT_TRUE(panel->endNode->finalMarker->isVisible());
    panel->onButtonClick(panel->endNode->finalMarker);
    EXPECT_EQ(findUnder<FightPanel>(panel)->posList, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16");
    settle();
}

TEST_F(ContestBracketTest, SupportingAUnionAsksOnceAndShowsItsChoice) {
    // The stage is still the knockout_end of the fixture's set-up, in which support is open.
    MatchPanel* panel = bracket(bracketOf([](int) { return 32; }));
    EXPECT_TRUE(panel->canSupport);
    for (const auto& entry : panel->curNode->itemButtons()) {
        EXPECT_TRUE(entry.second->isEnable()) << entry.first;
        EXPECT_TRUE(panel->curNode->item(entry.first)->supportMark->isVisible());
    }
    KvButton* name = panel->curNode->itemButton("item30");
    // Cancelled: nothing sent, free to choose again.
    panel->onButtonClick(name);
    // The choice is stored on the tap, before the player confirms, so each way out that isn't a
    // success has to set it back to 0.
    EXPECT_EQ(panel->supportUnionId, 604);
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), "U4");
    pressDialog(1);
    EXPECT_EQ(panel->supportUnionId, 0);
    settle();
    EXPECT_TRUE(routes().empty());

    struct Failure {
        const char* what;
        devserver::GameReply reply;
        bool box; // a message box follows
    };
    // A refusal is a readable answer and brings no box, whereas a reply without the expected
    // member and a game error both do.
    const Failure failures[] = {
        {"refused", devserver::GameReply::json(ok("\"Best_Union|doBetUnion\":{\"is_ok\":0}")), false},
        {"no member", devserver::GameReply::json(ok("\"other\":{}")), true},
        {"game error", devserver::GameReply::stateError("report_msg_9"), true},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        game.reply("best_union/doBetUnion", f.reply);
        panel->onButtonClick(name);
        pressDialog(0);
        // The box comes up some frames after the press, so frames are stepped until it shows;
        // closing too early would leave it open for the next round.
        if (f.box) pollUntil([] { return shownDialog() != nullptr; }, [] { eng::TestKit::step(); });
        closeDialogs();
        settle();
        // A failed support leaves the choice open again.
        EXPECT_EQ(panel->supportUnionId, 0);
        // Exactly one request per round shows that a failed attempt isn't sent again by itself.
        EXPECT_EQ(routes(), std::vector<std::string>{"best_union/doBetUnion"});
    }
    answer("best_union/doBetUnion", ok("\"best_union|dobetunion\":{\"is_ok\":1}"));
    panel->onButtonClick(name);
    pressDialog(0);
    settle();
    EXPECT_NE(lastBody("best_union/doBetUnion").find("&union_id=604"), std::string::npos);
    EXPECT_EQ(panel->supportUnionId, 604);
    for (const auto& entry : panel->curNode->itemButtons()) {
        EXPECT_FALSE(entry.second->isEnable()) << entry.first;
        EXPECT_EQ(panel->curNode->item(entry.first)->supportMark->isVisible(), entry.first == "item30");
    }
    EXPECT_EQ(panel->curNode->item("item30")->nameLabel->getColor(), eng::Color3B(240, 167, 40));
    // Now chosen: a further tap asks nothing.
    panel->onButtonClick(name);
    // The handler is called directly, past the disabled button, so this shows that the panel
    // itself turns down a second choice.
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(ContestBracketTest, ArrowsTurnThePagesAndTheFinalShowsBothFinalists) {
    stage("reward");
    MatchPanel* panel = bracket(bracketOf(finishedRank));
    EXPECT_EQ(panel->page, 1);
    EXPECT_FALSE(panel->leftArrow->isVisible());
    EXPECT_TRUE(panel->rightArrow->isVisible());
    panel->onButtonClick(panel->rightArrow);
    EXPECT_EQ(panel->page, 2);
    ASSERT_NE(panel->endNode, nullptr);
    EXPECT_EQ(panel->aNode, nullptr);
    // curNode stands for the shown half only. On the final page it is null, so code that uses it
    // has to check the page or the pointer first.
    EXPECT_EQ(panel->curNode, nullptr);
    EXPECT_EQ(panel->endNode->leftName->getString(), "U0");
    EXPECT_EQ(panel->endNode->leftName->getColor(), eng::Color3B(255, 255, 0));
    EXPECT_EQ(panel->endNode->rightName->getString(), "U16");
    // Yellow goes to the finalist of rank 1 and grey to that of rank 2. The side comes from the
    // position: U0 at 10 is in slots 1 to 8, U16 at 90 in slots 9 to 16.
    EXPECT_EQ(panel->endNode->rightName->getColor(), eng::Color3B(166, 166, 166));
    EXPECT_FALSE(panel->endNode->leftUnknown->isVisible());
    EXPECT_TRUE(panel->rightArrow->isVisible());
    EXPECT_TRUE(panel->leftArrow->isVisible());
    panel->onButtonClick(panel->rightArrow);
    EXPECT_EQ(panel->page, 3);
    ASSERT_NE(panel->bNode, nullptr);
    EXPECT_EQ(panel->curNode, static_cast<MatchNode*>(panel->bNode));
    EXPECT_EQ(panel->bNode->item("item90")->nameLabel->getString(), "U16");
    EXPECT_EQ(panel->bNode->item("item10"), nullptr);
    EXPECT_FALSE(panel->rightArrow->isVisible());
    panel->onButtonClick(panel->leftArrow);
    panel->onButtonClick(panel->leftArrow);
    EXPECT_EQ(panel->page, 1);
    EXPECT_FALSE(panel->leftArrow->isVisible());
    EXPECT_EQ(panel->aNode->item("item10")->nameLabel->getString(), "U0");
    // Without finalists the final page shows both unknown pictures and no marker.
    stage("two");
    // Rank 8 for everyone means that nobody reached the final, whatever the stage says.
    MatchPanel* early = bracket(bracketOf([](int) { return 8; }));
    early->rightHandler();
    EXPECT_TRUE(early->endNode->leftUnknown->isVisible());
    EXPECT_TRUE(early->endNode->rightUnknown->isVisible());
    EXPECT_FALSE(early->endNode->finalMarker->isVisible());
}

TEST_F(ContestBracketTest, BrokenBracketRepliesKeepWhatCanBeRead) {
    const char* body =
        R"({"match":[{"pos":10,"union_id":600,"union_name":"A","rank":3},{"pos":10,"union_id":601,"union_name":"B"},)"
        R"({"pos":175,"union_id":602},{"pos":0,"union_id":603},{"pos":12,"union_id":604},{"union_id":605},7,"x",)"
        R"({"pos":161,"union_id":606,"union_name":"Z","rank":1,"result":"x"}]})";
    RspBUMatchShow rsp;
    rsp.decode(KvJsonParser::readJsonObject(body));
    EXPECT_EQ(rsp.bet_union, 0);
    EXPECT_EQ(rsp.old, 0);
    // Kept are the first entry at 10 and the one at 161. Dropped are the second entry at 10, 175
    // (slot 17), 0, 12 (side 2), the entry without a position, and the two values that aren't
    // objects.
    ASSERT_EQ(rsp.match.size(), 2u);
    EXPECT_EQ(rsp.match[0].name, "A");
    EXPECT_EQ(rsp.match[1].pos, 161);
    EXPECT_EQ(rsp.match[1].result, 0);
    // An unknown rank colours nothing; the panel stays usable.
    stage("reward");
    MatchPanel* panel = bracket(rsp.match);
    // Rank 3 is no round of the tree, so A's path stays in colour 1 although its name was read.
    EXPECT_TRUE(shows(panel->curNode->line("l1160"), "best_union32_line11.png"));
    panel->rightHandler();
    EXPECT_EQ(panel->endNode->rightName->getString(), "Z");
}

} // namespace
