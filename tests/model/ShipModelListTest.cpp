// Ships announced by the server: another player's ship joins the sea with its type, name and shown
// loot; the player's own ship, an arrived ship and a malformed text do not.
#include "model/ShipModelList.h"
#include "ModelTestEnv.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "model/UserData.h"

#include <gtest/gtest.h>

#include <string>

using namespace Korvane;

// Feeds newShipEnter() with texts of the form uid:type:end and checks which ones reach ships() and
// what getNoTrafficShip() then offers. The test clock and the server time stand at the same
// instant, so the end time alone tells a sailing ship from an arrived one. The shared list is
// cleared before and after a test, and the test clock is taken out again.
class ShipModelListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        eng::Clock::installTestClock(0, ModelTestEnv::kMonday10h);
        UserData::instance()->setServerTimeAtLogin(static_cast<int>(ModelTestEnv::kMonday10h));
        ShipModelList::instance()->clearData();
    }
    void TearDown() override {
        ShipModelList::instance()->clearData();
        eng::Clock::uninstallTestClock();
        eng::AutoreleasePool::instance().drain();
    }
    static std::string announced(int uid, int type, long long end) {
        return std::to_string(uid) + ":" + std::to_string(type) + ":" + std::to_string(end);
    }
};

TEST_F(ShipModelListTest, AnnouncedShipOfAnotherPlayerJoinsTheSea) {
    ShipModelList* ships = ShipModelList::instance();
    ships->newShipEnter(announced(501, 2, ModelTestEnv::kMonday10h + 600).c_str());
    ASSERT_EQ(ships->ships().size(), 1u);
    const ShipModel* ship = ships->ships()[0];
    EXPECT_EQ(ship->id, 501);
    EXPECT_EQ(ship->kind, ShipModel::OtherPlayer);
    ASSERT_NE(ship->type, nullptr);
    EXPECT_EQ(ship->ownerName, ship->type->name);
    // A fifth of the sheet's coins, cut to a whole number: 10000 gives 2000.
    EXPECT_EQ(ship->coinShown, static_cast<unsigned>(ship->type->coin * 0.2f));
    EXPECT_LT(ship->lane, 6);
    // The ship that has just joined is the one offered for placing.
    EXPECT_EQ(ships->getNoTrafficShip(), ship);
}

TEST_F(ShipModelListTest, OwnArrivedOrMalformedShipsAreDropped) {
    ShipModelList* ships = ShipModelList::instance();
    // Set by hand because no escort page has been loaded to give the own uid.
    ships->ownShip().id = 77;
    ships->newShipEnter(announced(77, 2, ModelTestEnv::kMonday10h + 600).c_str());
    ships->newShipEnter(announced(502, 2, ModelTestEnv::kMonday10h - 1).c_str());
    // In turn: no text, a missing end, a type that is no number, and three empty fields.
    for (const char* text : {"", "503:2", "503:x:9", "::"})
        ships->newShipEnter(text);
    EXPECT_TRUE(ships->ships().empty());
    EXPECT_EQ(ships->getNoTrafficShip(), nullptr);
}
