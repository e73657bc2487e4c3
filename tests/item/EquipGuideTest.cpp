// The forging window's tutorial hooks against the quest controller, a recording overlay and the
// demo world: while an equipment guide runs, the close button, the empty-slot offer's buy button and
// the enhancement tab's button are registered under their guide ids as each appears (and nothing
// otherwise); the window's opening finishes a step unless it is a task step, and so does a bought
// piece. The sample script has no equipment guide, so these tests read their own.
#include "EquipForgeFixture.h"

#include "item/ComposeNode.h"
#include "item/EnhancedNode.h"
#include "item/EquipItem.h"
#include "item/EquipListNode.h"
#include "item/EquipSellNode.h"
#include "model/Errand.h"
#include "model/MainErrandModel.h"
#include "support/GuideViewDouble.h"

#include "engine/FileUtils.h"
#include "frame/KvJsonParser.h"

#include <cstring>
#include <filesystem>
#include <memory>

using namespace Korvane;

namespace {

// Quest 26's guide is an equipment guide: from the hub into the window, the buy button, the enhance
// button, the close button, then the quest panel (a task step that locks the screen, so the controller
// would take a finish: the window itself must not send one).
constexpr int kEquipQuest = 26;
constexpr int kSub = 10;
constexpr int kTaskStep = 5;
const char* const kScript = R"(<?xml version="1.0" encoding="UTF-8"?>
<guides>
    <guide id="1">
        <step id="1" stage="1" target="100"><btn id="205001"/></step>
    </guide>
    <guide id="26">
        <step id="1" stage="1" target="100"><btn id="205999"/><logic type="1" target="2"/></step>
        <step id="2" stage="1" target="100"><btn id="111012" dialogid="10"/><logic type="1" target="3"/></step>
        <step id="3" stage="1" target="100"><btn id="111009" dialogid="10"/><logic type="1" target="4"/></step>
        <step id="4" stage="1" target="100"><btn id="205018" dialogid="10"/><logic type="1" target="5"/></step>
        <step id="5" stage="0" target="100">
            <btn id="0" dialogid="14"/><logic type="7" target="0"/>
        </step>
    </guide>
</guides>
)";

void setQuest(int id) {
    const std::string info = id ? "{\"id\":80,\"e_id\":" + std::to_string(id) +
                                      ",\"e_type\":1,\"status\":0,\"completion_status\":[[0,0]]}"
                                : "";
    const std::string reply = "{\"state\":1,\"Errand|upCurErrandInfo\":{\"info\":[" + info + "],\"del\":[" +
                              (id ? "" : "80") + "]}}";
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(reply.c_str()));
}

eng::Node* target(int id) {
    Errand::GuideBtnData* data = Errand::instance()->getGuideBtnData(id, kSub);
    return data ? data->node : nullptr;
}

class EquipGuideTest : public KvItemTest::EquipForgeFixture {
protected:
    void SetUp() override {
        EquipForgeFixture::SetUp();
        // The sample assets with this test's script in place of theirs.
        namespace fs = std::filesystem;
        const fs::path root = fs::path(eng::TestKit::writableFolder()) / "guide-assets";
        std::error_code error;
        fs::create_directories(root, error);
        ASSERT_FALSE(error) << error.message();
        for (const fs::directory_entry& entry : fs::directory_iterator(KvTest::sampleAssetsRoot())) {
            if (entry.path().filename() == "guide_data_ver_tor.xml") continue;
            fs::create_symlink(entry.path(), root / entry.path().filename(), error);
            ASSERT_FALSE(error) << entry.path() << ": " << error.message();
        }
        eng::FileUtils* files = eng::FileUtils::instance();
        ASSERT_TRUE(
            files->writeFile((root / "guide_data_ver_tor.xml").string(), kScript, std::strlen(kScript)));
        files->setAssetsRoot(root.string() + "/");
        view = std::make_unique<GuideTestKit::GuideView>();
    }
    void TearDown() override {
        view.reset();
        setQuest(0);
        MainErrandModel::instance()->clearData();
        EquipForgeFixture::TearDown();
    }
    // The equipment guide's overlay on screen, on the step given (0: its first).
    GuideTestKit::GuideDouble* startGuide(int step = 0) {
        setQuest(kEquipQuest);
        Errand::instance()->setForcedStep(step);
        Errand::instance()->createGuidePanel();
        return view->overlay();
    }
    // Closes the window and lets it go, so its buttons leave the controller's registrations.
    void closePanel(EquipPanel* panel) {
        panel->onClose();
        drain();
        eng::AutoreleasePool::instance().drain();
    }

    std::unique_ptr<GuideTestKit::GuideView> view;
};

TEST_F(EquipGuideTest, EachPageRegistersTheButtonsItShowsWhileTheGuideRuns) {
    const struct {
        int page;
        bool guide;
    } cases[] = {{EquipPanel::Enhance, true}, {EquipPanel::Compose, true},  {EquipPanel::UpStar, true},
                 {EquipPanel::Reroll, true},  {EquipPanel::Enhance, false}, {EquipPanel::Compose, false}};
    for (const auto& c : cases) {
        const std::string what =
            "page " + std::to_string(c.page) + (c.guide ? " in" : " outside") + " the guide";
        if (c.guide) {
            ASSERT_NE(startGuide(), nullptr);
            ASSERT_TRUE(Errand::instance()->isEquipGuide());
        } else {
            // A building guide runs instead.
            setQuest(1);
            ASSERT_FALSE(Errand::instance()->isEquipGuide()) << what;
        }
        EquipPanel* panel = openPanel(c.page);
        ASSERT_NE(panel, nullptr) << what;
        // The demo's first general has an empty weapon slot: the offer is up.
        ASSERT_NE(panel->getSellNode(), nullptr) << what;
        eng::Node* close = c.guide ? panel->getCloseButton() : nullptr;
        eng::Node* buy = c.guide ? panel->getSellNode()->getBuyButton() : nullptr;
        eng::Node* enhance =
            c.guide && panel->getEnhancedNode() ? panel->getEnhancedNode()->getButton() : nullptr;
        EXPECT_NE(panel->getCloseButton(), nullptr) << what;
        EXPECT_EQ(target(EquipPanel::kCloseGuideId), close) << what;
        EXPECT_EQ(target(EquipPanel::kBuyGuideId), buy) << what;
        EXPECT_EQ(target(EnhancedNode::kGuideId), enhance) << what;
        closePanel(panel);
        view.reset();
        view = std::make_unique<GuideTestKit::GuideView>();
    }
}

TEST_F(EquipGuideTest, TheTargetsFollowTheOfferAndTheTabNodeAsTheyAreRebuilt) {
    ASSERT_NE(startGuide(), nullptr);
    EquipPanel* panel = openPanel(EquipPanel::Enhance);
    ASSERT_NE(panel, nullptr);
    chooseGeneral(panel, 1);
    const auto chooseCell = [panel](int index) {
        panel->getStrip()->onButtonClick(
            panel->getStrip()->getItems()[static_cast<std::size_t>(index)]->getButton());
    };
    // Each empty slot gets an offer of its own, whose buy button becomes the target; a filled slot
    // takes the offer away, and its buy button with it.
    for (int index : {1, 0, 5}) {
        chooseCell(index);
        ASSERT_NE(panel->getSellNode(), nullptr) << index;
        EXPECT_EQ(target(EquipPanel::kBuyGuideId), panel->getSellNode()->getBuyButton()) << index;
    }
    chooseCell(3);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(panel->getSellNode(), nullptr);
    EXPECT_EQ(target(EquipPanel::kBuyGuideId), nullptr);

    // Another tab drops the enhancement's button; coming back registers the new tab's.
    EnhancedNode* first = panel->getEnhancedNode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(target(EnhancedNode::kGuideId), first->getButton());
    panel->onButtonClick(panel->getTab(EquipPanel::Compose));
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(target(EnhancedNode::kGuideId), nullptr);
    panel->onButtonClick(panel->getTab(EquipPanel::Enhance));
    ASSERT_NE(panel->getEnhancedNode(), nullptr);
    EXPECT_EQ(target(EnhancedNode::kGuideId), panel->getEnhancedNode()->getButton());
    EXPECT_EQ(target(EquipPanel::kCloseGuideId), panel->getCloseButton());
}

TEST_F(EquipGuideTest, TheStepsLeadThroughTheWindowToTheButtonsTheyPointAt) {
    GuideTestKit::GuideDouble* overlay = startGuide();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->shown, (std::vector<int>{1}));
    EquipPanel* panel = openPanel(EquipPanel::Enhance);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSellNode(), nullptr);
    EXPECT_EQ(overlay->finishes, 0) << "opened, not yet shown";

    // Shown: the step in the window points at the offer's buy button.
    panel->afterShowCall();
    EXPECT_EQ(overlay->finishes, 1);
    EXPECT_EQ(overlay->shown.back(), 2);
    EXPECT_EQ(overlay->lifted, (std::vector<eng::Node*>{panel->getSellNode()->getBuyButton()}));

    // The bought piece finishes that step; the next points at the enhance button, which shows the
    // new weapon once the reply's blocks are in.
    panel->onButtonClick(panel->getSellNode()->getBuyButton());
    drain();
    EXPECT_EQ(overlay->finishes, 2);
    EXPECT_EQ(overlay->shown.back(), 3);
    ASSERT_NE(panel->getEnhancedNode(), nullptr);
    EXPECT_EQ(overlay->lifted, (std::vector<eng::Node*>{panel->getEnhancedNode()->getButton()}));
    EXPECT_TRUE(panel->getEnhancedNode()->isVisible());
    ASSERT_NE(panel->getEnhancedNode()->getPiece(), nullptr);
    EXPECT_EQ(panel->getSellNode(), nullptr);

    // A buy answered without its member finishes nothing.
    overlay->guideStepFinish();
    ASSERT_EQ(overlay->shown.back(), 4);
    EXPECT_EQ(overlay->lifted, (std::vector<eng::Node*>{panel->getCloseButton()}));
    const int finishes = overlay->finishes;
    chooseGeneral(panel, 1);
    panel->getStrip()->onButtonClick(panel->getStrip()->getItems()[1]->getButton());
    ASSERT_NE(panel->getSellNode(), nullptr);
    world.game().reply("equipment/doBuyUse", devserver::GameReply::json("{\"state\":\"1\"}"));
    panel->onButtonClick(panel->getSellNode()->getBuyButton());
    drain();
    EXPECT_EQ(overlay->finishes, finishes);
    ASSERT_EQ(openDialogs().size(), 1u);
    openDialogs()[0]->close();

    // The close button finishes the step it points at; the task step follows.
    panel->onButtonClick(panel->getCloseButton());
    EXPECT_EQ(overlay->finishes, finishes + 1);
    EXPECT_EQ(overlay->shown.back(), kTaskStep);
}

TEST_F(EquipGuideTest, OpeningFinishesTheStepOnlyInTheGuideAndNotOnATaskStep) {
    const struct {
        int quest;
        int step; // forced first step; 0 for the guide's first
        int finishes;
    } cases[] = {{kEquipQuest, 0, 1}, {kEquipQuest, 2, 1}, {kEquipQuest, kTaskStep, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        const std::string what = "quest " + std::to_string(c.quest) + " step " + std::to_string(c.step);
        setQuest(c.quest);
        Errand::instance()->setForcedStep(c.step);
        Errand::instance()->createGuidePanel();
        GuideTestKit::GuideDouble* overlay = view->overlay();
        ASSERT_NE(overlay, nullptr) << what;
        EXPECT_EQ(Errand::instance()->isTaskGuideStep(), c.step == kTaskStep) << what;
        EquipPanel* panel = openPanel(EquipPanel::Compose);
        ASSERT_NE(panel, nullptr) << what;
        panel->afterShowCall();
        EXPECT_EQ(overlay->finishes, c.finishes) << what;
        closePanel(panel);
        view.reset();
        view = std::make_unique<GuideTestKit::GuideView>();
    }
}

} // namespace
