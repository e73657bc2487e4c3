// During the legion tutorial the barracks hand the tutorial the buttons its steps point at: the
// dialog's arms and science tabs and close button, the legion rows and the first row's add button,
// the legion show's soldier, position and first skill buttons, and the arms tab's type buttons.
#include "BarracksFixture.h"

#include "frame/KvJsonParser.h"
#include "general/KvArmsTab.h"
#include "model/Errand.h"

using namespace Korvane;

namespace {

constexpr int kDialog = 27;

class BarracksGuideTest : public KvGeneralTest::BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        // The main quest whose tutorial is the legion one.
        Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(
            R"({"Errand|upCurErrandInfo":{"info":[{"id":61,"e_id":31,"e_type":1,"status":0,)"
            R"("completion_status":[[0,0]]}],"del":[]}})"));
    }
    void TearDown() override {
        Errand::instance()->clearData();
        BarracksFixture::TearDown();
    }
    static eng::Node* pointedAt(int id) {
        Errand::GuideBtnData* data = Errand::instance()->getGuideBtnData(id, kDialog);
        return data ? data->node : nullptr;
    }
};

TEST_F(BarracksGuideTest, TheLegionTutorialIsGivenTheBarracksButtons) {
    ASSERT_TRUE(Errand::instance()->isLegionGuide());
    KvLegionPanel* panel = open();
    EXPECT_EQ(pointedAt(205057), panel->getTabs()[KvLegionPanel::Arms]);
    EXPECT_EQ(pointedAt(205058), panel->getTabs()[KvLegionPanel::Science]);
    EXPECT_EQ(pointedAt(205018), panel->getCloseButton());
    KvLegionTab* tab = tabOf(panel);
    ASSERT_GE(tab->getRows().size(), 2u);
    // The rows follow a moment after the legions came, once the dialog is up.
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(pointedAt(205048), tab->getRows()[0]);
    EXPECT_EQ(pointedAt(205024), tab->getRows()[1]);
    EXPECT_EQ(pointedAt(109019), tab->getRows()[0]->getAddButton());
    EXPECT_NE(pointedAt(205025), nullptr);
    EXPECT_NE(pointedAt(109016), nullptr);
    EXPECT_NE(pointedAt(205049), nullptr);

    panel->onButtonClick(panel->getTabs()[KvLegionPanel::Arms]);
    ASSERT_TRUE(drain());
    auto* arms = dynamic_cast<KvArmsTab*>(panel->getPageNode(KvLegionPanel::Arms));
    ASSERT_NE(arms, nullptr);
    EXPECT_EQ(pointedAt(205069), arms->getTypeButton(1));
    EXPECT_EQ(pointedAt(205068), arms->getTypeButton(2));
}

TEST_F(BarracksGuideTest, OutsideTheTutorialNothingIsRegistered) {
    Errand::instance()->clearData();
    ASSERT_FALSE(Errand::instance()->isLegionGuide());
    open();
    EXPECT_EQ(pointedAt(205057), nullptr);
    EXPECT_EQ(pointedAt(205048), nullptr);
}

} // namespace
