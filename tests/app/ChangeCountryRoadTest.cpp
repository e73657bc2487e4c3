// The bag's change-country road as the app wires it, against the demo world: the change state
// (command 72) free, the confirmation, the change-country window opened through the hub seam over
// the running scene, the change accepted; then the same road blocked by the cool-down.
#include "item/ItemTestFixture.h"

#include "item/PackListNode.h"
#include "item/PackMenu.h"
#include "item/PackPanel.h"
#include "ui/KvMessageTip.h"
#include "world/SelectCountryPanel.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane;

class ChangeCountryRoadTest : public KvItemTest::ItemTestFixture {
protected:
    void SetUp() override {
        ItemTestFixture::SetUp();
        for (const char* name : {"com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png"})
            addFrame(name, 60, 24);
        for (const char* name : {"add.png", "cut.png", "totop.png", "tobottom.png"})
            addFrame(name, 24, 24);
        addFrame("bag_check.png", 420, 43);
        UserData::instance()->setServerTimeAtLogin(1700000000);
        UserData::instance()->setCountry(1);
    }
    void TearDown() override {
        KvMessageTip::reset();
        ItemTestFixture::TearDown();
    }
    static SelectCountryPanel* shown() {
        eng::Node* scene = eng::Director::instance()->getRunningScene();
        for (eng::Node* child : scene ? scene->getChildren() : std::vector<eng::Node*>())
            if (auto* panel = dynamic_cast<SelectCountryPanel*>(child)) return panel;
        return nullptr;
    }
    static std::string toast() {
        KvMessageTip* tip = KvMessageTip::sharedTip();
        return tip && tip->getParent() && tip->getLabel() ? tip->getLabel()->getString() : std::string();
    }
};

TEST_F(ChangeCountryRoadTest, TheBagsConfirmationOpensTheChangeThenTheCoolDownBlocksIt) {
    auto* bag = new PackPanel();
    ASSERT_TRUE(bag->init());
    bag->autorelease();
    bag->showInParent(m_scene, false);
    drain();
    PackMenu* menu = bag->getList()->getMenu();
    ASSERT_NE(menu, nullptr);
    menu->initGetShiftInfo();
    drain();
    KvDialog* confirm = menu->getShiftDialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(shown(), nullptr);
    menu->onDialogButtonClick(confirm, 0);
    drain();
    SelectCountryPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // The demo role is of country 1: Liang is the first to choose.
    EXPECT_FALSE(panel->getCountryButton(0)->isEnable());
    EXPECT_EQ(panel->getSelectIndex(), 1);
    panel->onButtonClick(panel->getConfirmButton());
    drain();
    EXPECT_NE(panel->getLoading(), nullptr);

    menu->initGetShiftInfo();
    drain();
    EXPECT_EQ(toast(), "更换国家冷却中，请稍后再试");
}

} // namespace
