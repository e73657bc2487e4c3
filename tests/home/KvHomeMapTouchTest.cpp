// Touches on the home city map: the tap tolerance at two scales, pinch limits added in single
// precision, dragging a building in move mode with snapping and tint, refused drops, road tiles that
// never drag, the main hall that cannot be demolished, three fingers and a cancelled touch.
#include "HomeCityFixture.h"

#include "frame/KvNodeHelper.h"

namespace Korvane {

namespace {

// Drives the home layer with simulated fingers and direct zoom calls, then reads back selection,
// scale, anchors, tint and sent requests. Each test enters the home city itself, takes buildings
// from the layer and turns their positions into screen points, because touches are given in screen
// coordinates while buildings live on the map. A finger is known by its id, so its begin, moves
// and end must carry the same one. Checks on requests come after settling, when a pending one has
// had its chance to go out.
const int kMainHall = 112001;

} // namespace

class KvHomeMapTouchTest : public HomeCityFixture {
protected:
    // A cell where the building could stand, searched around a start, or a zero point.
    static eng::Point freeAnchorFor(KvBuildId* b) {
        KvHomeInfo* home = KvHomeInfo::getHomeInfo();
        // Each try really moves the building, because canMoveTo is given only the building and no
        // position. The saved anchor must therefore be put back on both ways out, or the search
        // itself would displace it.
        const eng::Point saved = b->anchor();
        for (int row = 40; row < 56; ++row) {
            for (int col = 10; col < 26; ++col) {
                eng::Point a = nodeToPoint(col, row);
                // Lowers the anchor by half a tile for each tile of size beyond the first: size 1
                // stays on the cell point, size 3 drops by two half tiles.
                a.y -= (b->size() - 1) * kHalfTile;
                b->setPt(a);
                if (home->canMoveTo(b)) {
                    b->setPt(saved);
                    return a;
                }
            }
        }
        b->setPt(saved);
        // The zero point means that no cell in the 16 by 16 search area was free, so callers must
        // test for it before dragging there.
        return eng::Point();
    }
};

TEST_F(KvHomeMapTouchTest, AFingerThatMovesLessThanTenPointsStillTapsAtEitherScale) {
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    KvBuild* hall = firstOfKind(layer, kMainHall);
    ASSERT_NE(hall, nullptr);
    struct Case {
        float scale;
        float move;
        bool taps;
    };
    // Distances are in screen points, so the verdict must not change with the scale. At 0.5, 11
    // points are 22 on the map against a tolerance of 20, while 9 points are 18 and still tap.
    const Case cases[] = {{1.0f, 9, true}, {1.0f, 11, false}, {0.5f, 9, true}, {0.5f, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " move " << c.move);
        // Without this the hall selected by the first case would still be selected in the second,
        // which expects no selection.
        layer->cancelSprSel();
        layer->getMapNode()->setScale(c.scale);
        // Taken after the scale is set, since scaling shifts where the hall appears on screen.
        const eng::Point at = screenOf(layer, hall);
        eng::TestKit::touchBegin(0, at);
        eng::TestKit::touchMove(0, eng::Point(at.x + c.move, at.y));
        eng::TestKit::touchEnd(0, eng::Point(at.x + c.move, at.y));
        EXPECT_EQ(layer->getSelected() == hall, c.taps);
    }
    // The map tolerance is 10 / scale: at 0.5 a finger 9 screen points off is 18 map points off.
    layer->getMapNode()->setScale(0.5f);
    const eng::Point a = layer->toMap(eng::Point(100, 100));
    const eng::Point b = layer->toMap(eng::Point(109, 100));
    EXPECT_NEAR(b.x - a.x, 18.0f, 0.01f);
}

TEST_F(KvHomeMapTouchTest, PinchStepsAreAddedInSinglePrecisionAndRefusedAtTheLimits) {
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    eng::Node* map = layer->getMapNode();
    // Built up by the same repeated float steps as the map's scale, not by one multiplication, so
    // both gather the same rounding. The exact comparison after the refused step relies on that.
    float expected = 1.0f;
    for (int i = 0; i < 30; ++i) {
        layer->zoom(false);
        expected -= KvHomeLayer::kZoomStep;
    }
    EXPECT_FLOAT_EQ(map->getScale(), expected);
    EXPECT_GT(map->getScale(), 0.4f) << "thirty steps down stay just above 0.4";
    layer->zoom(false);
    EXPECT_EQ(map->getScale(), expected) << "the next step would reach 0.4";
    EXPECT_NEAR(map->getPositionY(), -kHalfTile * expected, 0.001f);

    // Set directly, because stepping back up from the lower limit would carry the earlier rounding
    // into the second half.
    map->setScale(1.0f);
    expected = 1.0f;
    for (int i = 0; i < 25; ++i) {
        layer->zoom(true);
        expected += KvHomeLayer::kZoomStep;
    }
    EXPECT_FLOAT_EQ(map->getScale(), expected);
    // On paper 25 steps of 0.02 give exactly 1.5; the single-precision sum ends just below it,
    // which is why the 25th step is still accepted.
    EXPECT_LT(map->getScale(), 1.5f);
    layer->zoom(true);
    EXPECT_EQ(map->getScale(), expected);

    // Two fingers spreading apart zoom in one step per move; closing zooms out.
    map->setScale(1.0f);
    eng::TestKit::touchBegin(0, eng::Point(200, 160));
    eng::TestKit::touchBegin(1, eng::Point(280, 160));
    // The gap grows from 80 to 100, then shrinks to 50 with the next move. Changes of 20 and 50
    // both count as one step, so only the direction matters.
    eng::TestKit::touchMove(1, eng::Point(300, 160));
    EXPECT_FLOAT_EQ(map->getScale(), 1.02f);
    eng::TestKit::touchMove(1, eng::Point(250, 160));
    EXPECT_FLOAT_EQ(map->getScale(), 1.0f);
    // A third finger is neither of the two and changes nothing.
    eng::TestKit::touchBegin(2, eng::Point(100, 100));
    eng::TestKit::touchEnd(2, eng::Point(100, 100));
    eng::TestKit::touchEnd(0, eng::Point(200, 160));
    eng::TestKit::touchEnd(1, eng::Point(250, 160));
    EXPECT_EQ(layer->getSelected(), nullptr) << "the end of a pinch is no tap";
    // A cancelled touch forgets the fingers: the next single finger taps again.
    eng::TestKit::touchBegin(0, eng::Point(200, 160));
    eng::TestKit::touchCancel(0, eng::Point(200, 160));
    KvBuild* hall = firstOfKind(layer, kMainHall);
    tapAt(screenOf(layer, hall));
    EXPECT_EQ(layer->getSelected(), hall);
}

TEST_F(KvHomeMapTouchTest, MoveModeSnapsTintsRefusesOccupiedGroundAndSendsTheNewCell) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    KvBuild* house = nodeOf(layer, 3);
    ASSERT_NE(house, nullptr);
    KvBuildId* b = house->getBuildId();
    tapAt(screenOf(layer, house));
    ASSERT_EQ(layer->getSelected(), house);
    layer->onButtonClick(layer->getRing()->getMoveButton());
    KvBuildTip* tip = layer->getBuildTip();
    EXPECT_TRUE(tip->m_moving);
    EXPECT_FALSE(layer->getRing()->isVisible());
    EXPECT_TRUE(layer->getArrow(0)->isVisible());
    // Kept before any drag, as the reference for both the moved anchor and the footprint
    // remembered after a refusal.
    const eng::Point home = b->anchor();

    // Onto the main hall: red, refused on release, nothing sent.
    KvBuild* hall = firstOfKind(layer, kMainHall);
    // Leaves the finger down and returns where it is, so the caller can check the state in
    // mid-drag and must then end the touch at that point. The start is looked up on each call
    // because an earlier drag may have moved the house.
    auto drag = [&](const eng::Point& mapTarget) {
        const eng::Point from = screenOf(layer, house);
        eng::TestKit::touchBegin(0, from);
        eng::TestKit::touchMove(0, eng::Point(from.x + 1, from.y));
        const eng::Point to = layer->getMapNode()->convertToWorldSpace(mapTarget);
        eng::TestKit::touchMove(0, to);
        return to;
    };
    // Drops what login and entering the city sent, so that only requests from the drags are
    // counted.
    world.game().clearRequests();
    eng::Point to = drag(hall->getBuildId()->getCenterPt());
    EXPECT_TRUE(b->dragging);
    EXPECT_FALSE(layer->getScroll()->isTouchEnable()) << "the map holds still while a building is dragged";
    EXPECT_NE(b->anchor(), home);
    EXPECT_EQ(house->getSprite()->getColor(), eng::Color3B(255, 0, 0));
    eng::TestKit::touchEnd(0, to);
    EXPECT_TRUE(b->dropRefused);
    EXPECT_FALSE(b->dragging);
    EXPECT_TRUE(layer->getScroll()->isTouchEnable());
    settle();
    EXPECT_TRUE(requestsTo("build/moveBuild").empty());

    // Onto free ground: green, and the drop sends the target cell.
    const eng::Point free = freeAnchorFor(b);
    ASSERT_NE(free, eng::Point());
    // The drag aims the building's centre, but the search returns an anchor; adding this
    // difference turns one into the other.
    const eng::Point centreOffset(b->getCenterPt().x - b->anchor().x, b->getCenterPt().y - b->anchor().y);
    to = drag(eng::Point(free.x + centreOffset.x, free.y + centreOffset.y));
    EXPECT_EQ(house->getSprite()->getColor(), KvBuild::kSelected);
    EXPECT_EQ(b->spare[0], home) << "the refused drop kept the first footprint to go back to";
    eng::TestKit::touchEnd(0, to);
    ASSERT_TRUE(settle());
    auto moves = requestsTo("build/moveBuild");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NE(moves[0].body.find("id=3&type=1&pos_x=" + std::to_string(b->col)), std::string::npos)
        << moves[0].body;
    EXPECT_EQ(layer->getSelected(), nullptr);
    EXPECT_EQ(house->getSprite()->getColor(), KvBuild::kIdle);
}

TEST_F(KvHomeMapTouchTest, RoadsNeverDragAndTheMainHallCannotBeDemolished) {
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    // A road tile whose centre no other footprint covers.
    auto firstHit = [&](const eng::Point& p) -> KvBuild* {
        for (KvBuild* node : layer->getBuilds())
            if (KvNodeHelper::pointInPoly(node->getBuildId()->corners, 4, p)) return node;
        return nullptr;
    };
    KvBuild* road = nullptr;
    // A road qualifies only if it is itself the first footprint hit at its own centre, otherwise
    // the tap could select a building lying over it. With several candidates the last one is kept.
    for (KvBuild* node : layer->getBuilds())
        if (node->getBuildId()->isRoad() && firstHit(node->getBuildId()->getCenterPt()) == node) road = node;
    ASSERT_NE(road, nullptr);
    tapAt(screenOf(layer, road));
    ASSERT_EQ(layer->getSelected(), road);
    EXPECT_EQ(layer->getBuildTip()->m_mode, KvBuildTip::Selected);
    EXPECT_FALSE(layer->getRing()->isVisible()) << "a road opens the bar without the ring";
    EXPECT_EQ(road->getSprite()->getColor(), KvBuild::kSelected);
    // Set on the bar directly, since the ring that holds the move button stays hidden for roads.
    // The drag is thus tried in move mode, and the unchanged anchor isn't just the result of the
    // mode being off.
    layer->getBuildTip()->setStateMove();
    const eng::Point before = road->getBuildId()->anchor();
    const eng::Point from = screenOf(layer, road);
    eng::TestKit::touchBegin(0, from);
    eng::TestKit::touchMove(0, eng::Point(from.x + 1, from.y));
    eng::TestKit::touchMove(0, eng::Point(from.x + 80, from.y + 40));
    eng::TestKit::touchEnd(0, eng::Point(from.x + 80, from.y + 40));
    EXPECT_EQ(road->getBuildId()->anchor(), before);

    layer->cancelSprSel();
    KvBuild* hall = firstOfKind(layer, kMainHall);
    tapAt(screenOf(layer, hall));
    ASSERT_EQ(layer->getSelected(), hall);
    layer->onButtonClick(layer->getBuildTip()->getDemolishButton());
    EXPECT_TRUE(boxShows(homeText("home_9")));
    closeBoxes();
    // Looked up afresh in the layer after the box is closed, so a removed or replaced hall would
    // show as a different pointer.
    EXPECT_EQ(firstOfKind(layer, kMainHall), hall) << "kept";
}

} // namespace Korvane
