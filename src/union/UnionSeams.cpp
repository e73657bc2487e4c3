/*
 * Plugs the union windows and contest scenes into the slots that the model, home and fight code
 * call through, so that code need not include them. installUnionSeams() fills the slots, and
 * nothing is opened until one of them is called. Two function-local statics serve as the player
 * card and the union window delegate, while the hub's openers and releases are small lambdas. A
 * window is shown only after its init() succeeds, and the union home and friend panel are then
 * also recorded with Errand.
 */
#include "union/UnionSeams.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/TransitionFade.h"
#include "home/KvMenuWindows.h"
#include "ui/KvFightScenes.h"
#include "union/KvFriendPanel.h"
#include "union/RankPanel.h"

#include "home/KvHubSeams.h"
#include "home/KvPlayerCard.h"
#include "model/Errand.h"
#include "model/SetFile.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "union/ApplayUnionPanel.h"
#include "union/BestUnionScene.h"
#include "union/BestUserScene.h"
#include "union/KvFriendTip.h"
#include "union/SportsScene.h"
#include "union/UnionPanel.h"

namespace Korvane {

namespace {

// The chat room's card is the friend tip.
class PlayerCard : public KvPlayerCard {
public:
    KvTip* create(bool isFriend, bool isBlack, KvButtonDelegate* buttons) override {
        KvFriendTip* tip = KvFriendTip::create(isFriend, BleedsStandard, isBlack);
        if (tip) setButtons(tip, buttons);
        return tip;
    }
    void setParam(KvTip* card, bool isFriend, bool isBlack) override {
        // The card arrives as the base type, so each method casts it back; a null card or one of
        // another kind is left untouched.
        if (KvFriendTip* tip = dynamic_cast<KvFriendTip*>(card))
            tip->setParam(isFriend, BleedsStandard, isBlack);
    }
    void setDatas(KvTip* card, FriendInfo* selected, FriendInfoEx* data) override {
        if (KvFriendTip* tip = dynamic_cast<KvFriendTip*>(card)) tip->setDatas(selected, data);
    }
    // Tells the buttons apart by pointer. The null test comes first because a button the tip lacks
    // is null too and would otherwise match a null argument.
    Button buttonOf(KvTip* card, KvButton* button) override {
        KvFriendTip* tip = dynamic_cast<KvFriendTip*>(card);
        if (!tip || !button) return Button::None;
        if (button == tip->visitButton) return Button::Visit;
        if (button == tip->fightButton) return Button::Fight;
        if (button == tip->addFriendButton) return Button::AddFriend;
        if (button == tip->blackButton) return Button::Black;
        return Button::None;
    }
    FriendInfo* player(KvTip* card) override {
        KvFriendTip* tip = dynamic_cast<KvFriendTip*>(card);
        return tip ? tip->friendInfo() : nullptr;
    }

private:
    static void setButtons(KvFriendTip* tip, KvButtonDelegate* buttons) {
        // Not every tip need have all four buttons, so null ones are passed over.
        for (KvButton* button : {tip->visitButton, tip->fightButton, tip->addFriendButton, tip->blackButton})
            if (button) button->m_delegate = buttons;
    }
};

// The union model's reply opens the union home for a member and the union list for anyone else.
class UnionWindows : public UnionWindowDelegate {
public:
    void openUnionHome() override {
        auto* panel = new UnionPanel();
        // A home whose init() fails is neither shown nor recorded.
        if (!eng::finishCreate(panel, panel->init())) return;
        panel->showInScene(true);
        // This record is what UnionPanel removes in onClose() and again in its destructor; a
        // recorded window that did not do so would leave a dangling pointer behind.
        Errand::instance()->addFirstOpenPanel(panel);
    }
    // The unions are held by unique_ptr, so the list can only be moved on: after init() the
    // panel's side has them and the vector here must not be read again.
    void openUnionList(std::vector<std::unique_ptr<Union>> unions) override {
        auto* panel = new ApplayUnionPanel();
        if (!panel->init(std::move(unions))) {
            panel->release();
            return;
        }
        panel->autorelease();
        panel->showInScene(true);
    }
};

} // namespace

// The slots are handed the addresses of the two objects, which are therefore static: as plain
// locals they would be gone when this function returns.
void installUnionSeams() {
    static PlayerCard s_playerCard;
    KvPlayerCard::slot().install(&s_playerCard);
    static UnionWindows s_unionWindows;
    UnionModel::windows().install(&s_unionWindows);
    // The next account must not inherit this one's challenge cooldown.
    SetFile::clears().install("SportsScene", [] { SportsScene::fightCD = 0; });
    KvHubSeams::Openers& openers = KvHubSeams::openers();
    openers.install(KvHubSeams::kRankings, [](KvFirstScene* hub) {
        auto* panel = new RankPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InScene, false);
    });
    openers.install(KvHubSeams::kFriends, [](KvFirstScene* hub) {
        // The friend panel lives inside the hub's menu and reports to it, so without a hub or a
        // menu nothing opens.
        KvFirstMenuLayer* menu = hub ? hub->getMenu() : nullptr;
        if (!menu) return;
        auto* panel = new KvFriendPanel();
        if (!eng::finishCreate(panel, panel->init())) return;
        // Both delegates are set before the panel is shown, and the menu is told last, when the
        // panel is already on screen and recorded.
        panel->setFriendDelegate(menu->getFriendDelegate());
        panel->m_panelDelegate = menu;
        panel->showInParent(menu, true);
        Errand::instance()->addFirstOpenPanel(panel);
        menu->friendPanelOpened(panel);
    });
    // The contests replace the running scene, fading through white.
    auto fadeTo = [](eng::Scene* scene) {
        // If no scene could be made, the running one stays.
        if (!scene) return;
        eng::Director* director = eng::Director::instance();
        director->replaceScene(eng::TransitionFade::create(0.3f, scene, eng::Color3B::WHITE));
    };
    // fadeTo is captured by copy because the openers outlive this function, and a reference to the
    // local would dangle. The contest scene is built at the moment of the call, not on
    // installation.
    openers.install(KvHubSeams::kPlayerContest, [fadeTo](KvFirstScene*) { fadeTo(BestUserScene::scene()); });
    openers.install(KvHubSeams::kUnionContest, [fadeTo](KvFirstScene*) { fadeTo(BestUnionScene::scene()); });
    openers.install(KvHubSeams::kArena, [fadeTo](KvFirstScene*) { fadeTo(SportsScene::scene()); });
    KvHubSeams::Releases& releases = KvHubSeams::releases();
    releases.install("BestUnionScene", [] { BestUnionScene::releasescene(); });
    releases.install("BestUserScene", [] { BestUserScene::releasescene(); });
    releases.install("SportsScene", [] { SportsScene::releasescene(); });
    // Installs the question, not its answer: IsMyRun() is asked afresh on each call.
    KvFightScenes::running().install(KvFightScenes::Arena, [] { return SportsScene::IsMyRun(); });
}

} // namespace Korvane
