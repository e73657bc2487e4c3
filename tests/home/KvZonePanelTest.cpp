// The zone list against the server-list stand-in: the split into the last-used row and pages of
// four, the arrows, selection, the enter button and the replies that are not a zone list.
#include "LoginRoadFixture.h"

#include "frame/KvRCManager.h"
#include "home/KvZoneButton.h"
#include "home/KvZoneDelegate.h"
#include "home/KvZonePanel.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"

namespace Korvane {

namespace {

// A null zone is stored as id 0, so a call without a zone is still counted. The ids keep the order
// of the calls, so comparing the whole vector also proves how many hand-overs there were.
struct ZonePicker : KvZoneDelegate {
    void onZoneSel(ZoneInfo* zone) override { picked.push_back(zone ? zone->id : 0); }
    std::vector<int> picked;
};

// Zones get the ids 1 to count, the names Z1, Z2 and so on and the ports 9001 upward; numbers
// travel as JSON strings. Only zone 1 takes firstStatus, the rest get 9, which the tests use as
// the unknown status. A count of 0 gives an empty list.
std::string zoneList(int count, int firstStatus = 1) {
    std::string list = R"({"list":[)";
    for (int i = 1; i <= count; ++i) {
        if (i > 1) list += ",";
        list += R"({"id":")" + std::to_string(i) + R"(","name":"Z)" + std::to_string(i) +
                R"(","url":"127.0.0.1:)" + std::to_string(9000 + i) + R"(","status":")" +
                std::to_string(i == 1 ? firstStatus : 9) + R"("})";
    }
    return list + "]}";
}

} // namespace

class KvZonePanelTest : public LoginRoadFixture {
protected:
    // The address goes in before the panel exists, so its request goes to the in-process server; a
    // test must therefore set the wanted reply before calling this. Order 200 puts the list above
    // the login panel, which the fixture adds at 100.
    KvZonePanel* open() {
        KvHttpPost1::instance()->setSevListUrl(world.game().serverListUrl());
        KvZonePanel* zones = KvZonePanel::create("solo");
        zones->m_zoneDelegate = &picker;
        scene->addChild(zones, 200);
        return zones;
    }
    // Both halves are needed: the channel is also idle before the request has left, and the server
    // has recorded the request while its reply may still be on the way.
    bool answered() {
        return runUntil([&] { return !requestsTo("qr_server_list.php").empty() && !busy(); });
    }
    bool busy() { return KvHttpPost1::instance()->getChannelState() != KvHttpPost1::Idle; }
    ZonePicker picker;
};

// One zone goes to the last-used row and the other n - 1 fill pages of four, rounded up: 1 zone
// leaves none and 0 pages, 5 zones leave 4 and 1 page, 6 zones leave 5 and 2 pages. Only the last
// case has a further page, so only it shows the right arrow.
TEST_F(KvZonePanelTest, LastUsedZoneIsSelectedWithItsRoleAndOthersArePagedByFour) {
    SetFile::instance()->zoneid = 1;
    SetFile::instance()->nick = "Liang";
    const struct {
        int zones;
        int pages;
        bool right;
    } cases[] = {{1, 0, false}, {5, 1, false}, {6, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zones);
        world.setServerList(zoneList(c.zones));
        KvZonePanel* zones = open();
        ASSERT_TRUE(runUntil([&] { return zones->getLastUsed().size() == 1; }));
        EXPECT_EQ(zones->getOthers().size(), static_cast<std::size_t>(c.zones - 1));
        EXPECT_EQ(zones->getPageCount(), c.pages);
        EXPECT_FALSE(zones->getLeftArrow()->isVisible());
        EXPECT_EQ(zones->getRightArrow()->isVisible(), c.right);
        ASSERT_NE(zones->getSelected(), nullptr);
        EXPECT_EQ(zones->getSelected()->getZone()->id, 1);
        EXPECT_TRUE(zones->getRoleLabel()->isVisible());
        EXPECT_FALSE(zones->getNoRoleLabel()->isVisible());
        // Status 1 adds its text; an unknown status shows the bare name.
        EXPECT_EQ(zones->getSelected()->getNameLabel()->getString(), "Z1" + common("zone_2"));
        if (!zones->getOtherButtons().empty()) {
            EXPECT_EQ(zones->getOtherButtons()[0]->getNameLabel()->getString(), "Z2");
        }
        zones->removeFromParent();
    }
}

TEST_F(KvZonePanelTest, TheBoxesAreFramedAndTheTwoListsCarryTheirTitles) {
    // The frame of the boxes comes with the hub's sheet, the titles with the zone list's own.
    KvRCManager::cacheResource(this, "first.png", "first.plist", nullptr);
    world.setServerList(zoneList(2));
    KvZonePanel* zones = open();
    // The sum is awaited because this test stores no zone id, so it does not matter which of the
    // two lists zone 1 lands in.
    ASSERT_TRUE(runUntil([&] { return zones->getOthers().size() + zones->getLastUsed().size() == 2; }));
    auto* list = dynamic_cast<KvStretchableImage*>(zones->getListBox());
    auto* info = dynamic_cast<KvStretchableImage*>(zones->getInfoBox());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(info, nullptr);
    const float width = list->getContentSize().width;
    EXPECT_FLOAT_EQ(list->getContentSize().height, 250);
    // Centred on half the width and 44 narrower than the list, the info box leaves 22 points on
    // each side.
    EXPECT_EQ(info->getContentSize(), eng::Size(width - 44, 46));
    EXPECT_EQ(info->getPosition(), eng::Point(width / 2, 120));
    EXPECT_EQ(info->getAnchorPoint(), eng::Point(0.5f, 0));
    ASSERT_NE(zones->getLastTitle(), nullptr);
    ASSERT_NE(zones->getOthersTitle(), nullptr);
    EXPECT_EQ(zones->getLastTitle()->getPosition(), eng::Point(width / 2, 238));
    EXPECT_EQ(zones->getOthersTitle()->getPosition(), eng::Point(width / 2, 68));
    EXPECT_EQ(zones->getLastTitle()->getParent(), list);
    // The zone buttons take the size of their picture.
    ASSERT_FALSE(zones->getOtherButtons().empty());
    EXPECT_EQ(zones->getOtherButtons()[0]->getContentSize(), eng::Size(98, 40));
    zones->removeFromParent();
    KvRCManager::releaseResources(this, false);
}

TEST_F(KvZonePanelTest, EnterHandsTheChosenZoneOverAndNeedsASelection) {
    // Id 99 is not among the zones 1 to 3, so all three land in the others and nothing is
    // preselected.
    SetFile::instance()->zoneid = 99;
    world.setServerList(zoneList(3));
    KvZonePanel* zones = open();
    ASSERT_TRUE(runUntil([&] { return zones->getOthers().size() == 3; }));
    EXPECT_EQ(zones->getSelected(), nullptr);
    zones->onButtonClick(zones->getEnterButton());
    EXPECT_TRUE(picker.picked.empty());
    EXPECT_NE(zones->getParent(), nullptr) << "stays open without a selection";

    // Index 1 is zone 2 here, as no zone was taken out for the last-used row.
    KvZoneButton* second = zones->getOtherButtons()[1];
    zones->onButtonClick(second->getButton());
    EXPECT_EQ(zones->getSelected(), second);
    EXPECT_TRUE(zones->getNoRoleLabel()->isVisible());
    zones->onButtonClick(second->getButton());
    EXPECT_EQ(zones->getSelected(), second) << "pressing it again changes nothing";
    zones->onButtonClick(zones->getEnterButton());
    EXPECT_EQ(picker.picked, std::vector<int>{2});

    // The login panel stores what the zone list hands it.
    ZoneInfo zone;
    zone.id = 2;
    zone.name = "Z2";
    zone.address = "127.0.0.1:9002";
    panel->onZoneSel(&zone);
    EXPECT_EQ(SetFile::instance()->zoneid, 2);
    EXPECT_EQ(SetFile::instance()->domin, "127.0.0.1:9002");
}

TEST_F(KvZonePanelTest, RepliesThatAreNotAZoneListLeaveTheListsAndThePanelUsable) {
    for (const char* body : {"<html>maintenance</html>", R"({"nolist":1})", R"({"list":"x"})"}) {
        SCOPED_TRACE(body);
        world.setServerList(body);
        KvZonePanel* zones = open();
        ASSERT_TRUE(answered());
        // A cover that was never made counts as gone, hence the null check. The same condition is
        // asserted below, so the result of this short wait can be dropped.
        runUntil([&] { return !zones->getDisablingCover() || !zones->getDisablingCover()->isVisible(); },
                 500);
        EXPECT_TRUE(zones->getLastUsed().empty());
        EXPECT_TRUE(zones->getOthers().empty());
        EXPECT_TRUE(openBoxes().empty()) << "no message for a reply that is not a list";
        EXPECT_TRUE(!zones->getDisablingCover() || !zones->getDisablingCover()->isVisible());
        zones->removeFromParent();
        // Without this, answered() would find this round's request in the next round and could
        // return before the new one is sent.
        world.game().clearRequests();
    }
}

TEST_F(KvZonePanelTest, AFailedRequestShowsTheZoneDialog) {
    world.game().reply("qr_server_list.php", devserver::GameReply::empty());
    KvZonePanel* zones = open();
    ASSERT_TRUE(runUntil([&] { return !openBoxes().empty(); }));
    EXPECT_TRUE(boxShows(common("zone_1")));
    EXPECT_TRUE(zones->getOthers().empty());
}

} // namespace Korvane
