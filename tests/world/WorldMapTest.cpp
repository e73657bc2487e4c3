// The world map on the sample assets against the stand-in: the cities built from "world_pos.xml",
// owners and captures on the map, the capital selected, zoom limits, the tap slack by scale and a tap
// on a city through the engine's touches.
#include "WorldNetFixture.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvScrollLayer.h"
#include "world/City.h"
#include "world/CityLayer.h"
#include "world/CityObject.h"
#include "world/CityPanel.h"
#include "world/WorldDef.h"
#include "world/WorldImageLayer.h"
#include "world/WorldUI.h"

#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace KvWorldTest {
namespace {

using Korvane::City;
using Korvane::CityLayer;
using Korvane::WorldImageLayer;
using Korvane::WorldScene;

// Drives the whole world map as a player would see it and checks the cities, their owners, the
// scale and the boxes that open. Most tests call enter(), which queues the server's replies, makes
// the scene and steps frames until the requests are done; the layers are read after that. Anything
// the scene depends on while loading, such as the window size, the asset folder or a different
// city list, therefore has to be set before the scene is made. The helpers turn map points into
// screen points, compare sprite frames and repeat zoom steps.
class WorldMapTest : public WorldNetFixture {
protected:
    static CityLayer* cities(WorldScene* world) {
        return world->getMapLayer() ? world->getMapLayer()->getCityLayer() : nullptr;
    }
    // Where a map point shows on the screen now.
    static eng::Point screenOf(WorldImageLayer* map, const eng::Point& p) {
        // The helper's result is subtracted after scaling, so it counts in scaled units: at scale
        // 0.5 with an origin of (100, 0), map x 800 shows at 800 x 0.5 - 100 = 300.
        const eng::Point origin =
            Korvane::KvNodeHelper::screenPositionToNodePosition(map->getContent(), eng::Point());
        const float s = map->getContent()->getScale();
        return eng::Point(p.x * s - origin.x, p.y * s - origin.y);
    }
    static eng::Point centreOf(Korvane::CityObject* button) {
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the button.
        const eng::Point* c = button->getCorners();
        return eng::Point((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    }
    static bool shows(eng::Sprite* sprite, const std::string& frame) {
        // A frame missing from the cache counts as not shown, so a wrong frame name fails the
        // check instead of crashing.
        eng::SpriteFrame* f = eng::SpriteFrameCache::instance()->spriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }
    // A step changes the scale by 0.01, so 100 steps run into the limit from any scale in the
    // range.
    static void zoomTimes(WorldImageLayer* map, bool in, int n) {
        for (int i = 0; i < n; ++i)
            map->zoom(in);
    }
    // The owner changes first and the capture is shown second. The two calls are separate because
    // the first can also come alone, as for city 8 in the captures test.
    void pushCapture(WorldScene* world, int city, int newOwner, int oldOwner) {
        world->setCityCountry(static_cast<unsigned>(city), static_cast<unsigned>(newOwner), oldOwner);
        world->captrue(city, newOwner);
    }
};

TEST_F(WorldMapTest, CitiesStandWhereThePositionsFilePutsThemWithTheirOwners) {
    WorldScene* world = enter(1);
    ASSERT_NE(world->getMapLayer(), nullptr);
    ASSERT_NE(world->getHud(), nullptr);
    EXPECT_EQ(world->getMapLayer()->getMapSize(), eng::Size(1600, 640));
    CityLayer* layer = cities(world);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getCities().size(), 9u);
    EXPECT_TRUE(layer->getPositions().empty());
    // City 5: xpos 1600, ypos 640 in the file, so (800, 640 - 320) on the map.
    Korvane::CityObject* button = layer->getCityBtn(5);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCorners()[0], eng::Point(800, 320));
    EXPECT_EQ(button->getContentSize(), eng::Size(48, 40));
    // The city's point is the lower left corner of its button: the top left is (800, 320) and the
    // button is 40 high, so y is 320 - 40 = 280.
    EXPECT_EQ(layer->getCityPoint(5), eng::Point(800, 280));
    EXPECT_EQ(button->getSprite()->getParent(), static_cast<eng::Node*>(layer->getButtonSheet()));
    // Owners from the list: flags and tints; neutral 5 shows flag 1 and the neutral tint.
    City* city7 = layer->getCityByID(7);
    // The flag's number is one above the country's, since neutral 0 takes flag 1; country 3
    // therefore shows flag 4.
    EXPECT_EQ(city7->getCountry(), 3);
    EXPECT_TRUE(shows(city7->getFlag(), "wars_country_4_small.png"));
    EXPECT_EQ(city7->getArea()->getColor(), Korvane::WorldDef::AREA_COLOR[3]);
    EXPECT_EQ(layer->getCityByID(5)->getArea()->getColor(), Korvane::WorldDef::AREA_COLOR[0]);
    EXPECT_EQ(world->getCityCountry(7), 3);
    EXPECT_EQ(layer->getCityByID(42), nullptr);
    // An unknown city gives the origin, which looks like any other point; getCityByID() is the
    // call that tells a missing city by its null.
    EXPECT_EQ(layer->getCityPoint(42), eng::Point());
}

TEST_F(WorldMapTest, ThePlayersCapitalIsSelectedAndTheMapCentredOnIt) {
    WorldScene* world = enter(1);
    CityLayer* layer = cities(world);
    EXPECT_EQ(layer->getSelectedCapital(), 1);
    City* capital = layer->getCityByID(1);
    EXPECT_TRUE(capital->selected());
    EXPECT_TRUE(shows(capital->getButton()->getSprite(), "城池1_down.png"));
    // A selected city takes its tint from City::COUNTRY_COLOR, while the others use
    // WorldDef::AREA_COLOR.
    EXPECT_EQ(capital->getArea()->getColor(), City::COUNTRY_COLOR[1]);
    // The capital lies near the left edge, which the scroll view does not pass: only its height is centred.
    const eng::Size win = eng::Director::instance()->getWinSize();
    eng::Point shown = screenOf(world->getMapLayer(), layer->getCityPoint(1));
    EXPECT_NEAR(shown.x, layer->getCityPoint(1).x, 0.5f);
    EXPECT_NEAR(shown.y, win.height / 2, 0.5f);
    // City 5 lies far enough from the edges for both axes to be centred.
    world->pointCity(5);
    shown = screenOf(world->getMapLayer(), layer->getCityPoint(5));
    EXPECT_NEAR(shown.x, win.width / 2, 0.5f);
    EXPECT_NEAR(shown.y, win.height / 2, 0.5f);

    // After a change of country the next user-info update moves the selection.
    Korvane::UserData::instance()->setCountry(3);
    world->onUserInfoUpdate();
    EXPECT_FALSE(capital->selected());
    EXPECT_TRUE(shows(capital->getButton()->getSprite(), "城池1_up.png"));
    EXPECT_TRUE(layer->getCityByID(9)->selected());
    EXPECT_EQ(layer->getSelectedCapital(), 9);
}

TEST_F(WorldMapTest, PushedCapturesChangeTheFlagAndAnimateOncePerCity) {
    WorldScene* world = enter(1);
    CityLayer* layer = cities(world);
    City* city6 = layer->getCityByID(6);
    pushCapture(world, 6, 1, 2);
    EXPECT_EQ(city6->getCountry(), 1);
    EXPECT_TRUE(shows(city6->getFlag(), "wars_country_2_small.png"));
    EXPECT_EQ(city6->getArea()->getColor(), Korvane::WorldDef::AREA_COLOR[1]);
    // The counts follow the push without a new request: the fixture starts country 1 at 3 cities
    // and country 2 at 2, and one city moves from 2 to 1.
    EXPECT_EQ(world->getCountryInfo(1).city_num, 4);
    EXPECT_EQ(world->getCountryInfo(2).city_num, 1);
    ASSERT_TRUE(city6->isCapturing());
    // The banner is a direct child of the city layer, so keeping the pointer lets the checks below
    // see that the same node stays in place.
    eng::Node* banner = city6->getBanner();
    // A second push for the same city within the second shows no second animation.
    pushCapture(world, 6, 1, 2);
    EXPECT_EQ(city6->getBanner(), banner);
    int banners = 0;
    for (eng::Node* child : layer->getChildren())
        if (child == banner) ++banners;
    EXPECT_EQ(banners, 1);
    eng::TestKit::advance(1.1f);
    EXPECT_FALSE(city6->isCapturing());

    // A push during a fight reaches no map: nothing moves.
    world->setCityCountry(8, 1, 3);
    // setCityCountry() alone is enough to hand the city over; captrue() is not called here.
    EXPECT_EQ(layer->getCityByID(8)->getCountry(), 1);
}

TEST_F(WorldMapTest, ZoomStopsShortOfItsBoundsAndOfAMapNarrowerThanTheWindow) {
    WorldScene* world = enter(1);
    WorldImageLayer* map = world->getMapLayer();
    eng::Node* content = map->getContent();
    // The map starts at 1.0, where a step in is refused.
    map->zoom(true);
    EXPECT_FLOAT_EQ(content->getScale(), 1.0f);
    zoomTimes(map, false, 100);
    // The bounds themselves are not reached by steps: going out ends at 0.41, and going back in
    // ends at 0.99 although the map began at 1.0. The tolerance allows for rounding over many
    // small steps.
    EXPECT_NEAR(content->getScale(), 0.41f, 1e-4);
    EXPECT_NEAR(content->getPosition().y, -17.5f * content->getScale(), 1e-3);
    zoomTimes(map, true, 100);
    EXPECT_NEAR(content->getScale(), 0.99f, 1e-4);
}

TEST_F(WorldMapTest, AWideWindowKeepsAHigherMinimumScale) {
    // The window is widened before the scene is made, so the map is laid out for 1200 units. At
    // the usual minimum of 0.41 it would be only about 649 wide.
    eng::Director::instance()->getOpenGLView()->setDesignResolutionSize(1200, 320,
                                                                        eng::ResolutionPolicy::ExactFit);
    WorldScene* world = enter(1);
    WorldImageLayer* map = world->getMapLayer();
    zoomTimes(map, false, 100);
    // (1600 - 17.5) x 0.76 is 1202.7, x 0.75 would be 1186.9: narrower than 1200.
    EXPECT_NEAR(map->getContent()->getScale(), 0.76f, 1e-4);
}

TEST_F(WorldMapTest, ATapOnAnOwnCityOpensItsBoxAndTheSlackGrowsAsTheMapShrinks) {
    WorldScene* world = enter(1);
    // A standing reply is needed, as three of the four cases open the box and each asks for the
    // city's hp.
    always("country/getCityHp", ok("\"country|getcityhp\":{\"hp\":\"900\"}"));
    WorldImageLayer* map = world->getMapLayer();
    CityLayer* layer = cities(world);
    // At half scale a move of 9 on the screen spans about 18 map units, more than the 11 refused
    // at full scale, and it must still count as a tap.
    const struct {
        int zoomOutSteps;
        float move;
        bool tap;
    } cases[] = {{0, 9, true}, {0, 11, false}, {50, 9, true}, {50, 0, true}};
    for (const auto& c : cases) {
        // The cases share one map, so each first zooms back in as far as it goes. The first two
        // run at 1.0, the third at 0.50 and the last at 0.49, because zooming back stops at 0.99.
        zoomTimes(map, true, 100);
        zoomTimes(map, false, c.zoomOutSteps);
        // The city in the middle of the window at any scale.
        const eng::Size win = eng::Director::instance()->getWinSize();
        const float scale = map->getContent()->getScale();
        const eng::Point centre = centreOf(layer->getCityBtn(2));
        map->getScroll()->scrollTo(
            eng::Point(win.width / 2 - centre.x * scale, win.height / 2 - centre.y * scale), false, nullptr);
        // Reading the routes also clears them, so the check after the tap sees only the request
        // that the tap caused.
        allRoutes();
        // The touch point is worked out from where the map really stands after the scroll, not
        // taken to be the middle of the window.
        const eng::Point at = screenOf(map, centre);
        eng::TestKit::touchBegin(0, at);
        eng::TestKit::touchMove(0, eng::Point(at.x + c.move, at.y));
        eng::TestKit::touchEnd(0, eng::Point(at.x + c.move, at.y));
        eng::TestKit::step();
        EXPECT_EQ(layer->getCityPanel() != nullptr, c.tap) << c.zoomOutSteps << " steps, moved " << c.move;
        if (layer->getCityPanel()) {
            EXPECT_EQ(layer->click_city(), 2);
            EXPECT_EQ(layer->getCityPanel()->getInfo().id, 2);
            settle();
            EXPECT_EQ(allRoutes(), std::vector<std::string>{"country/getCityHp"});
            // The 900 comes from the scripted reply, which holds no maximum.
            EXPECT_EQ(layer->getCityPanel()->getHpLabel()->getString(), "900/1200");
            EXPECT_EQ(shownDialog(), nullptr);
            // The box must be closed and a frame stepped, or the next case would find it still
            // open.
            layer->getCityPanel()->onClose();
            eng::TestKit::step();
        }
        EXPECT_EQ(layer->getCityPanel(), nullptr);
    }
}

TEST_F(WorldMapTest, AMissTouchesNoCityAndTheHitPolygonIsTheButton) {
    WorldScene* world = enter(1);
    WorldImageLayer* map = world->getMapLayer();
    CityLayer* layer = cities(world);
    allRoutes();
    // This gives the hit test a map point directly, without touches, scrolling or tap slack; 0
    // stands for no city.
    map->handleSprSel(eng::Point(5, 5));
    EXPECT_EQ(layer->click_city(), 0);
    // Just inside the top-left corner of city 4's button (250, 220) and just outside it.
    map->handleSprSel(eng::Point(249, 200));
    EXPECT_EQ(layer->click_city(), 0);
    map->handleSprSel(eng::Point(251, 219));
    EXPECT_EQ(layer->click_city(), 4);
}

TEST_F(WorldMapTest, AnUnreadablePositionsFileLeavesTheCitiesAtTheTopLeftAndTheMapUsable) {
    // A package without "world_pos.xml" (the pictures and the database linked from the sample one)
    // and a broken copy in the writable folder.
    namespace fs = std::filesystem;
    eng::FileUtils* files = eng::FileUtils::instance();
    const fs::path package = fs::path(files->getWritablePath()) / "package";
    fs::create_directories(package);
    fs::create_directory_symlink(fs::path(KvTest::sampleAssetsRoot()) / "iphone", package / "iphone");
    fs::create_symlink(fs::path(KvTest::sampleAssetsRoot()) / "config.db", package / "config.db");
    // The root needs its closing slash, which path::string() does not add here.
    files->setAssetsRoot(package.string() + "/");
    std::FILE* f = std::fopen((files->getWritablePath() + "world_pos.xml").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The text breaks off inside a tag, so it cannot be parsed as XML, and the package holds no
    // other copy to fall back on.
    std::fputs("<world><city id=", f);
    std::fclose(f);
    WorldScene* world = enter(1);
    CityLayer* layer = cities(world);
    ASSERT_NE(layer, nullptr);
    // The cities come from the database table and not from the positions file, so all nine are
    // still there.
    ASSERT_EQ(layer->getCities().size(), 9u);
    // Without its place a city has no button type, so no button; its owner still shows.
    EXPECT_EQ(layer->getCityBtn(5), nullptr);
    EXPECT_EQ(world->getCityCountry(7), 3);
    // This is the top left corner of the 640 high map, where the cities now stand; with no buttons
    // there is nothing to hit.
    world->getMapLayer()->handleSprSel(eng::Point(1, 639));
    EXPECT_EQ(layer->click_city(), 0);
    world->getMapLayer()->zoom(false);
    EXPECT_NEAR(world->getMapLayer()->getContent()->getScale(), 0.99f, 1e-4);
}

TEST_F(WorldMapTest, AUnifiedWorldHidesTheHudsFiguresAndItsWayBackUntilTheEnd) {
    // Country 3 rules the whole map until 600 seconds after the server time. Only this request is
    // answered for now, so enter() is not used.
    answer("country/getCityList", cityList(3, kNow + 600));
    WorldScene* world = WorldScene::scene();
    eng::Director::instance()->replaceScene(world);
    settle();
    ASSERT_NE(world->getHud(), nullptr);
    EXPECT_FALSE(world->getHud()->getInfoNode()->isVisible());
    EXPECT_FALSE(world->getHud()->getBack()->isVisible());
    // The list still names mixed owners, city 1 under country 1 for example, but the ruling
    // country overrides them all.
    for (City* city : cities(world)->getCities())
        EXPECT_EQ(city->getCountry(), 3) << city->getInfo().id;
    // The replies are queued before the clock passes the end, so the reload finds them waiting;
    // 601 seconds is one past the 600 set above.
    answerChain();
    eng::TestKit::advance(601);
    settle();
    settle();
    EXPECT_TRUE(world->getHud()->getInfoNode()->isVisible());
    EXPECT_TRUE(world->getHud()->getBack()->isVisible());
    // The new list names no ruling country, so city 1 shows its own owner again.
    EXPECT_EQ(cities(world)->getCityByID(1)->getCountry(), 1);
}

} // namespace
} // namespace KvWorldTest
