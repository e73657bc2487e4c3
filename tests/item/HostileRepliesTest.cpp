// The item folder's windows fed hostile replies of their own commands: each window opens headless on
// the demo world, then every command's well-formed reply (the demo world's own answer) is mutated
// (members removed, wrong types, extreme numbers, huge arrays and lists) and handed to the command's
// reply handler as the channel hands it, the first variants through the real channel on loopback.
// Nothing may crash, hang a handler for a second, or leave the window out of the tree; afterwards
// the well-formed reply still works.
#include "EquipForgeFixture.h"

#include "item/BaptizeNode.h"
#include "item/ComposeNode.h"
#include "item/EnhancedNode.h"
#include "item/EquipPanel.h"
#include "item/EquipSellPanel.h"
#include "item/GetColdToCoinPanel.h"
#include "item/KvTributePanel.h"
#include "item/MarketNode.h"
#include "item/MarketPanel.h"
#include "item/PackListNode.h"
#include "item/PackMenu.h"
#include "item/PackPanel.h"
#include "item/ResourceNode.h"
#include "item/ResourceSellPanl.h"
#include "item/SellListNode.h"
#include "item/TraderItem.h"
#include "item/TraderListNode.h"
#include "item/TraderPanel.h"
#include "item/UpStarNode.h"
#include "model/ResourceListModel.h"
#include "model/ShipModelList.h"
#include "support/HostileReplyRun.h"
#include "ui/KvMessageTip.h"
#include "ui/KvTipPanel.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"

#include <cstdlib>
#include <optional>
#include <string>

using namespace Korvane;

namespace {

using KvTestKit::HostileCommand;
using KvTestKit::HostileReplyRun;
using KvTestKit::HostileWindow;

// Describes item windows as rows for HostileReplyRun and feeds them to it one at a time. A row
// joins a label, a function that opens the window, a function that finds the delegate whose reply
// handler is tested, and the commands to post. feed() adds a source of well-formed replies from
// the demo world, while a few commands bring a sample reply written here. The delegate may be the
// window itself, one of its child nodes or a shared model, and a shared model outlives the window
// that was opened for it.
HostileCommand posted(int cmdId, std::string query = "", std::string sample = "") {
    return HostileCommand::posted(cmdId, std::move(query), std::move(sample));
}

class ItemHostileRepliesTest : public KvItemTest::EquipForgeFixture {
protected:
    void SetUp() override {
        EquipForgeFixture::SetUp();
        for (const char* name : {"add.png", "cut.png", "totop.png", "tobottom.png",
                                 "market_depot_line_btn.png", "ui_checkbox.png", "com_develop_right.png",
                                 "ui_point_gray_15.png", "ui_point_green_15.png", "com_tip_body.png"})
            addFrame(name, 24, 24);
        for (const char* name :
             {"devote_button_up.png", "devote_button_down.png", "devote_button_invalid.png",
              "devote_button_batch_up.png", "devote_button_batch_down.png", "devote_button_batch_invalid.png",
              "refresh_btn.png"})
            addFrame(name, 80, 30);
        addFrame("bag_check.png", 420, 43);
        addFrame("com_grid_sel_lit.png", 94, 32);
        addFrame("market_depot_line0.png", 200, 10);
        addFrame("market_depot_line1.png", 200, 10);
        UserData::instance()->setServerTimeAtLogin(static_cast<int>(eng::Clock::unixTime()));
        UserData::instance()->setName("Liang");
        // A fixed seed makes the drand48 family repeat its sequence, so a failing run can be
        // repeated.
        srand48(45);
    }
    void TearDown() override {
        HostileReplyRun::closeBoxes();
        KvTipPanel::tipHideInScene();
        // Lets replies still under way arrive before the ship list is emptied; a late one could
        // otherwise fill it again for the next test.
        drain();
        ShipModelList::instance()->clearData();
        KvMessageTip::reset();
        EquipForgeFixture::TearDown();
    }

    // Takes init's result beside the panel so that an opener fits in one expression. Null tells
    // the caller that init failed; otherwise the scene keeps the panel and its opening requests
    // have settled.
    template <class P> P* shown(P* panel, bool ok) {
        if (!ok) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        drain();
        return panel;
    }

    void feed(const HostileWindow& window) {
        // Asks the demo world directly, without the channel, for the well-formed reply. The query
        // is added straight to the session, so it must be empty or start with an ampersand:
        // &id=9001 gives sess_id=S-1&id=9001.
        HostileReplyRun run(world, [this](const std::string& route, const std::string& query) {
            std::optional<devserver::GameReply> reply =
                world.answer({"POST", route, "", "sess_id=S-1" + query});
            return reply ? reply->body : std::string();
        });
        run.run(window);
    }

    // Used where the window handles its own replies. The cast goes across to another base class,
    // so it is dynamic and gives null for a node that is no delegate.
    static KvHttpPost1Delegate* self(eng::Node* node) { return dynamic_cast<KvHttpPost1Delegate*>(node); }
};

TEST_F(ItemHostileRepliesTest, TheForgeTabsAndTheShop) {
    // Makes an opener for one forge page: 0 enhancement, 1 quality, 2 stars, 3 re-roll. The page
    // is copied, because the returned function is called after forge() has returned.
    auto forge = [this](int page) {
        return [this, page]() -> eng::Node* {
            auto* panel = new EquipPanel();
            return shown(panel, panel->init(page));
        };
    };
    // Turns a pointer to one of EquipPanel's getters into a delegate finder. The static cast holds
    // only for rows opened by forge(), which builds nothing else.
    auto tab = [](auto getter) {
        return [getter](eng::Node* node) -> KvHttpPost1Delegate* {
            auto* panel = static_cast<EquipPanel*>(node);
            return (panel->*getter)();
        };
    };
    // The demo's pieces have no star slots and no pending roll once asked: these replies are its
    // blocks around a success.
    const std::string piece = R"({"id":9001,"e_id":102,"quality":2,"enhanced_lv":23,"star_lv":"2:1",)"
                              R"("attack":50,"defense":0,"hp":0,"three":0,"attribute":"1:12|2:25",)"
                              R"("reset_info":"1-1:14|2:26","status":0,"g_id":0,"war_score":10})";
    // For "equipment|doupstar" this gives state 1, that member with is_ok 1, and an upItemsInfo
    // block whose list holds the one piece above.
    auto success = [&piece](const char* member) {
        return std::string(R"({"state":"1",")") + member + R"(":{"is_ok":1},"Equipment|upItemsInfo":)" +
               R"({"is_new":0,"info":[)" + piece + "]}}";
    };
    // The purchase row opens page 0 like the enhancement row, but its replies go to the panel
    // itself instead of a tab.
    const HostileWindow windows[] = {
        HostileWindow::held("forge quality", forge(1), tab(&EquipPanel::getComposeNode),
                            {posted(17, "&id=9001")}),
        HostileWindow::held("forge enhancement", forge(0), tab(&EquipPanel::getEnhancedNode),
                            {posted(16, "&id=9002&use_gold=0")}),
        HostileWindow::held("forge stars", forge(2), tab(&EquipPanel::getUpStarNode),
                            {posted(18, "&id=9001&quality=2", success("equipment|doupstar"))}),
        HostileWindow::held("forge re-roll", forge(3), tab(&EquipPanel::getBaptizeNode),
                            {posted(19, "&id=9001&pos=1&lot=0"),
                             posted(21, "&id=9001&ai=1", success("equipment|useresetinfo")),
                             posted(20, "&id=9001", success("equipment|cancelresetinfo"))}),
        HostileWindow::held("forge purchase", forge(0), self, {posted(15, "&e_id=101&g_id=1")}),
        HostileWindow::held(
            "equipment shop",
            [this]() -> eng::Node* {
                auto* panel = new EquipSellPanel();
                return shown(panel, panel->init());
            },
            [](eng::Node* node) -> KvHttpPost1Delegate* {
                // The shop's list, not the panel around it, takes the purchase reply.
                return static_cast<EquipSellPanel*>(node)->getList();
            },
            {posted(14, "&e_id=101")}),
    };
    for (const HostileWindow& window : windows)
        feed(window);
}

TEST_F(ItemHostileRepliesTest, TheBagTheDepotTheExchangeAndTheTrader) {
    auto market = [this](int page) {
        return [this, page]() -> eng::Node* {
            auto* panel = new MarketPanel();
            return shown(panel, panel->init(page));
        };
    };
    auto trader = [this]() -> eng::Node* {
        auto* panel = new TraderPanel();
        return shown(panel, panel->init());
    };
    // Ignores the opened node: these replies go to a shared model while the window is on screen.
    // The pointer is kept, so it has to stay valid until the row has run, as a singleton does.
    auto model = [](KvHttpPost1Delegate* delegate) {
        return [delegate](eng::Node*) -> KvHttpPost1Delegate* { return delegate; };
    };
    const HostileWindow windows[] = {
        HostileWindow::held(
            "bag",
            [this]() -> eng::Node* {
                auto* panel = new PackPanel();
                return shown(panel, panel->init());
            },
            model(PackList::instance()),
            {posted(12, ""), posted(33, ""), posted(22, "&pos=1&num=1"), posted(23, "&pos=1&num=1")}),
        HostileWindow::held(
            "bag menu",
            [this]() -> eng::Node* {
                auto* panel = new PackPanel();
                return shown(panel, panel->init());
            },
            [](eng::Node* node) -> KvHttpPost1Delegate* {
                return static_cast<PackPanel*>(node)->getList()->getMenu();
            },
            {posted(72, "")}),
        HostileWindow::held("depot market", market(0), model(ResourceListModel::instance()),
                            {posted(46, ""), posted(47, ""), posted(48, "")}),
        HostileWindow::held("depot levy", market(0),
                            [](eng::Node* node) -> KvHttpPost1Delegate* {
                                // The depot market row opens the same page, but its replies go to
                                // ResourceListModel; the levy's go to this child node.
                                return static_cast<MarketPanel*>(node)->getMarketNode();
                            },
                            {posted(51, ""), posted(9, "&add_res[0][0]=5003&add_res[0][1]=10")}),
        HostileWindow::held(
            "depot sale",
            [this]() -> eng::Node* {
                // The sale window is built from resource 5003's entry in the model, so the depot
                // list is requested first and drain() waits for its reply.
                ResourceListModel::instance()->getDepotResInfo();
                drain();
                auto* sale = new ResourceSellPanl();
                return shown(sale, sale->init(ResourceListModel::instance()->getResourceModel(5003)));
            },
            self, {posted(50, "&r_id=5003&num=1")}, KvTestKit::HostileEnd::OnAnyReply),
        HostileWindow::held("gold to coin",
                            [this]() -> eng::Node* {
                                auto* panel = new GetColdToCoinPanel();
                                return shown(panel, panel->init());
                            },
                            self, {posted(11, ""), posted(8, "&batch=0")}),
        HostileWindow::held("trader", trader, self, {posted(74, ""), posted(75, "&type=1")}),
        HostileWindow::held("trader goods", trader,
                            [](eng::Node* node) -> KvHttpPost1Delegate* {
                                // The first item of list 0 stands for the rest. Null for an empty
                                // list avoids reading index 0 of an empty vector.
                                const std::vector<TraderItem*>& goods =
                                    static_cast<TraderPanel*>(node)->getList(0)->getItems();
                                return goods.empty() ? nullptr : goods[0];
                            },
                            {posted(73, "&type=2&pos=1")}),
    };
    for (const HostileWindow& window : windows)
        feed(window);
}

TEST_F(ItemHostileRepliesTest, TheTributeSea) {
    // Replies go to the ship model and reach the panel through its listener, so a bad reply tests
    // both.
    const HostileWindow sea = HostileWindow::held(
        "tribute sea",
        [this]() -> eng::Node* {
            KvTributePanel* panel = KvTributePanel::create();
            if (!panel) return nullptr;
            m_scene->addChild(panel);
            drain();
            // Starts the sea's load by hand: ship/escortUser first, ship/escortNpc after it. The
            // drain() before settles anything the opening asked for, the one after waits for both
            // answers, so the mutations meet a loaded sea.
            panel->onLoadOver();
            drain();
            return panel;
        },
        [](eng::Node*) -> KvHttpPost1Delegate* { return ShipModelList::instance(); },
        {posted(182, ""), posted(181, ""), posted(180, ""), posted(183, ""), posted(184, ""), posted(185, ""),
         posted(186, ""), posted(187, ""), posted(188, "&uid=501"), posted(189, "&id=91"),
         posted(190, "&id=91"), posted(191, "&uid=501"), posted(192, "")});
    feed(sea);
}

} // namespace
