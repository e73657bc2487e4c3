// A city button's pictures, press and hit polygon, and a city's owner, tint, selection and capture
// animation, on frames registered from code.
#include "ui/UiFixture.h"

#include "frame/KvNodeHelper.h"
#include "model/UserData.h"
#include "world/City.h"
#include "world/CityObject.h"
#include "world/WorldDef.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

// SetUp only registers the frames and hangs a layer in the scene; a test calls build() to get a
// button and its City. Both are made with new and keep that first reference until TearDown
// releases it, while the area and flag sprites are owned by the layer.
class CityTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The 40 by 30 size decides the hit polygon: a button at (100, 200) reaches to (140, 170).
        for (const char* name : {"城池2_up.png", "城池2_down.png", "城池2_over.png"})
            addFrame(name, 40, 30);
        // An owner's flag picture is numbered one higher than the owner, so these four serve
        // owners 0 to 3.
        for (int i = 1; i <= 4; ++i)
            addFrame("wars_country_" + std::to_string(i) + "_small.png", 10, 8);
        for (const char* name :
             {"wars_take_yang.png", "wars_take_liang.png", "wars_take_yue.png", "area.png"})
            addFrame(name, 20, 20);
        layer = eng::Node::create();
        m_scene->addChild(layer);
    }
    void TearDown() override {
        // The city was given a pointer to the button, so it goes first. Either pointer can still
        // be null if the test stopped early. Clearing the user data keeps a country set here out
        // of the next test.
        if (city) city->release();
        if (button) button->release();
        UserData::instance()->clearData();
        UiFixture::TearDown();
    }
    void build() {
        button = new CityObject();
        ASSERT_TRUE(button->init(2));
        button->cityId = 5;
        button->addChild(layer);
        button->setPosition(eng::Point(100, 200));
        area = eng::Sprite::createWithSpriteFrameName("area.png");
        flag = eng::Sprite::createWithSpriteFrameName("wars_country_1_small.png");
        layer->addChild(area);
        layer->addChild(flag);
        CityInfoFromLocal row;
        row.id = 5;
        city = new City(row, button, nullptr, area, flag, layer);
    }
    // A missing sprite or an unregistered frame name counts as not shown, so a wrong name fails
    // the expectation instead of crashing.
    static bool shows(eng::Sprite* sprite, const std::string& frame) {
        eng::SpriteFrame* f = eng::SpriteFrameCache::instance()->spriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }

    eng::Node* layer = nullptr;
    CityObject* button = nullptr;
    City* city = nullptr;
    eng::Sprite* area = nullptr;
    eng::Sprite* flag = nullptr;
};

TEST_F(CityTest, HitPolygonIsTheButtonsRectangleFromItsTopLeftCorner) {
    build();
    // y grows upwards: corner 0 is the button's position, and corner 2, diagonally opposite, is
    // 100 + 40 and 200 - 30.
    const eng::Point* c = button->getCorners();
    EXPECT_EQ(c[0], eng::Point(100, 200));
    EXPECT_EQ(c[2], eng::Point(140, 170));
    const struct {
        eng::Point p;
        bool hit;
    } cases[] = {{{120, 185}, true},  {{101, 199}, true},  {{139, 171}, true}, {{141, 185}, false},
                 {{120, 201}, false}, {{120, 169}, false}, {{99, 185}, false}};
    for (const auto& t : cases)
        EXPECT_EQ(KvNodeHelper::pointInPoly(c, 4, t.p), t.hit) << t.p.x << "," << t.p.y;
}

TEST_F(CityTest, APressShowsOverForATenthOfASecondUnlessSelected) {
    build();
    button->setState(CityObject::Pressed);
    EXPECT_TRUE(shows(button->getSprite(), "城池2_over.png"));
    eng::TestKit::advance(0.2f);
    EXPECT_TRUE(shows(button->getSprite(), "城池2_up.png"));

    // A selected button skips the over picture and stays on the down one.
    city->setSelected(true);
    button->setState(CityObject::Pressed);
    EXPECT_TRUE(shows(button->getSprite(), "城池2_down.png"));
}

TEST_F(CityTest, OwnerSetsTheFlagAndTintUnlessSelected) {
    build();
    EXPECT_EQ(area->getColor(), WorldDef::AREA_COLOR[0]);
    city->setCountry(-1);
    EXPECT_EQ(city->getCountry(), -1);
    city->setCountry(3);
    EXPECT_TRUE(shows(flag, "wars_country_4_small.png"));
    EXPECT_EQ(area->getColor(), WorldDef::AREA_COLOR[3]);
    // Owner 7 leaves the tint that owner 3 set.
    city->setCountry(7);
    EXPECT_EQ(area->getColor(), WorldDef::AREA_COLOR[3]);

    // The player's capital: the down picture and the country colour, kept through owner changes.
    UserData::instance()->setCountry(2);
    city->setSelected(true);
    EXPECT_TRUE(shows(button->getSprite(), "城池2_down.png"));
    // The tint follows the player's country, 2, and not the city's owner, still 3 from above.
    EXPECT_EQ(area->getColor(), City::COUNTRY_COLOR[2]);
    city->setCountry(1);
    EXPECT_EQ(area->getColor(), City::COUNTRY_COLOR[2]);
    city->setSelected(false);
    EXPECT_TRUE(shows(button->getSprite(), "城池2_up.png"));
    // The owner set during the selection was stored and takes effect now.
    EXPECT_EQ(area->getColor(), WorldDef::AREA_COLOR[1]);
}

TEST_F(CityTest, TwoQuickCapturesShowOneAnimationThatEndsByItself) {
    build();
    const unsigned before = layer->getChildrenCount();
    city->captrue(2);
    ASSERT_NE(city->getBanner(), nullptr);
    EXPECT_TRUE(shows(city->getBanner(), "wars_take_liang.png"));
    const unsigned during = layer->getChildrenCount();
    // This call comes while the first animation runs, so it must neither add a child nor change
    // the banner from country 2's.
    city->captrue(3);
    EXPECT_EQ(layer->getChildrenCount(), during);
    EXPECT_TRUE(shows(city->getBanner(), "wars_take_liang.png"));
    eng::TestKit::advance(1.2f);
    EXPECT_FALSE(city->isCapturing());
    // The animation takes its own nodes off the layer, so the count returns to the one before the
    // capture.
    EXPECT_EQ(layer->getChildrenCount(), before);
    // A country without a banner shows none.
    city->captrue(0);
    EXPECT_EQ(city->getBanner(), nullptr);
}

} // namespace
} // namespace Korvane
