// The arms, science and souls tabs of the barracks follow the window's width: each tab spans the
// window less its margins, the arms strip and prestige line stretch, the science blocks share the
// extra width in thirds and the souls picture stays centred right of the type column.
#include "BarracksFixture.h"

#include "general/KvArmsTab.h"
#include "general/KvSoulShow.h"
#include "general/KvSoulTab.h"
#include "general/KvTrainAttr.h"
#include "general/KvTrainGoods.h"
#include "general/KvTrainTab.h"
#include "model/CropModelList.h"
#include "ui/KvXScrollLayer.h"

using namespace Korvane;

namespace {

class BarracksTabsLayoutTest : public KvGeneralTest::BarracksFixture {
protected:
    template <class Tab> Tab* tabOf(KvLegionPanel* panel, KvLegionPanel::Tab which) {
        return dynamic_cast<Tab*>(panel->getPageNode(which));
    }
    static void close(KvLegionPanel* panel) {
        panel->onClose();
        eng::TestKit::step(30);
        CropModelList::instance()->clearData();
    }
};

TEST_F(BarracksTabsLayoutTest, TheArmsScienceAndSoulsTabsFollowTheWindowWidth) {
    for (float width : {480.0f, 568.0f}) {
        useWidth(width);
        const float w = width - 12;

        KvLegionPanel* panel = open(KvLegionPanel::Arms);
        KvArmsTab* arms = tabOf<KvArmsTab>(panel, KvLegionPanel::Arms);
        ASSERT_NE(arms, nullptr) << width;
        EXPECT_FLOAT_EQ(arms->getContentSize().width, w) << width;
        ASSERT_NE(arms->getStrip(), nullptr);
        ASSERT_NE(arms->getStrip()->getParent(), nullptr);
        EXPECT_FLOAT_EQ(arms->getStrip()->getParent()->getContentSize().width, w - 95) << width;
        // The prestige figure sits after its caption, which starts 95 from the right edge.
        EXPECT_GT(arms->getPrestige()->getPosition().x, w - 95) << width;

        panel->onButtonClick(panel->getTabs()[KvLegionPanel::Science]);
        ASSERT_TRUE(drain());
        KvTrainTab* science = tabOf<KvTrainTab>(panel, KvLegionPanel::Science);
        ASSERT_NE(science, nullptr) << width;
        const float third = (width - 480) / 3;
        EXPECT_FLOAT_EQ(science->getContentSize().width, w) << width;
        EXPECT_FLOAT_EQ(science->getAttr()->getPosition().x, third + 95) << width;
        EXPECT_FLOAT_EQ(science->getGoods()->getPosition().x,
                        third + 95 + science->getAttr()->getContentSize().width + 25 + third)
            << width;
        EXPECT_FLOAT_EQ(science->getTrainButton()->getPosition().x, (w - 80) / 2 + 80) << width;

        panel->onButtonClick(panel->getTabs()[KvLegionPanel::Souls]);
        ASSERT_TRUE(drain());
        KvSoulTab* souls = tabOf<KvSoulTab>(panel, KvLegionPanel::Souls);
        ASSERT_NE(souls, nullptr) << width;
        EXPECT_FLOAT_EQ(souls->getContentSize().width, w) << width;
        EXPECT_FLOAT_EQ(souls->getShow()->getPosition().x, (w - 70) / 2 + 70) << width;
        close(panel);
    }
}

} // namespace
