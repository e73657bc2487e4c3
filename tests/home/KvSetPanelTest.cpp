// The settings window on the hub against the demo world: tabs built on first selection, the six
// switches stored inverted with the music stopped and resumed on its track, logout from the hub and
// from another scene and the hidden zone switch, each ending at the login panel with the chat
// closed and the session cleared, and the bind-mobile and change-password forms.
#include "LoginRoadFixture.h"

#include "frame/KvSound.h"
#include "home/KvBandMobileDelegate.h"
#include "home/KvBandMobilePanel.h"
#include "home/KvFirstScene.h"
#include "home/KvMdCodeDelegate.h"
#include "home/KvMdCodePanel.h"
#include "home/KvSetKFTab.h"
#include "home/KvSetPanel.h"
#include "home/KvSetRoleTab.h"
#include "home/KvSetSysTab.h"
#include "home/ZoneInfo.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

namespace Korvane {

// Drives the settings window over a hub scene whose login panel is up, with the demo world
// answering as server. SetUp builds the hub and frees leftover settings. Tests that need a session
// call logIn, open the window with openSettings, trigger one way out and finish in
// expectLoggedOut. The others use the window or its forms without logging in, reading results from
// the children of the running scene. SetFile, UserData and KvSound are singletons shared with the
// code under test, so tests set the values they depend on first.
class KvSetPanelTest : public LoginRoadFixture {
protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        hub = KvFirstScene::scene();
        eng::TestKit::runScene(hub);
        hub->onLogin();
        // The inherited panel is pointed at the one onLogin put up, because startLogin and the
        // waits in logIn must act on the hub's own login panel.
        panel = KvQrLoginPanel::current();
        KvSetPanel::freeInstance();
    }
    void TearDown() override {
        KvSetPanel::freeInstance();
        LoginRoadFixture::TearDown();
    }

    // The whole login road on the hub, up to the town with the chat channel logged in.
    void logIn() {
        // ASSERT macros return from the function they stand in, so this helper has to return void,
        // and a failure here ends logIn but not the test that called it.
        ASSERT_NE(panel, nullptr);
        startLogin("solo");
        // The road counts as done only when the login panel is gone, no loading view is left and
        // the role is in the game; one of these alone can hold while the others are still pending.
        ASSERT_TRUE(runUntil([] {
            return KvQrLoginPanel::current() == nullptr && KvFirstScene::s_Loading == nullptr &&
                   UserData::instance()->isInGame();
        }));
        ASSERT_TRUE(runUntil([] { return KvNetMonitor::sharedNetMonitor()->NetGetUserIsLogin(); }));
        // The server's side must see the one connection too. Without this starting point, the zero
        // clients awaited in expectLoggedOut could be met by a chat that never connected.
        ASSERT_TRUE(world.chat().waitForOpenClients(1, 3000));
        ASSERT_TRUE(hub->getTownView()->isVisible());
    }

    // Freeing first makes each call return a new window with no tab state from an earlier one. A
    // window that is already shown stays with its parent, so a test that leaves it there removes
    // it itself.
    KvSetPanel* openSettings(eng::Node* parent) {
        KvSetPanel::freeInstance();
        KvSetPanel* settings = KvSetPanel::instance();
        if (settings) settings->showInParent(parent, false);
        return settings;
    }

    // The session is gone, the chat channel closed and the hub shows its login panel.
    void expectLoggedOut() {
        EXPECT_EQ(UserData::instance()->getUid(), 0);
        EXPECT_TRUE(UserData::instance()->getVerify().empty());
        EXPECT_FALSE(UserData::instance()->isInGame());
        EXPECT_FALSE(KvNetMonitor::sharedNetMonitor()->NetGetUserIsLogin());
        // Waits on the server's count, since the client's login flag could be cleared while the
        // socket stayed open.
        EXPECT_TRUE(world.chat().waitForOpenClients(0, 3000)) << "the chat connection was closed";
        EXPECT_EQ(eng::Director::instance()->getRunningScene(), hub);
        ASSERT_NE(KvQrLoginPanel::current(), nullptr);
        EXPECT_EQ(KvQrLoginPanel::current()->getParent(), hub);
        EXPECT_FALSE(hub->getTownView()->isVisible());
    }

    // Gathers the texts of the float messages directly under the running scene, in child order,
    // skipping those without a label. Callers take back() as the latest message, which needs at
    // least one message to be there.
    static std::vector<std::string> floatTexts() {
        std::vector<std::string> out;
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            if (auto* message = dynamic_cast<KvFloatMessage*>(child))
                if (message->getLabel()) out.push_back(message->getLabel()->getString());
        return out;
    }
    static std::string login(const char* key) { return KvTextManage::instance()->get("login_CN.json", key); }
    // Looks only at direct children and returns the first of type T, or null. The form tests use
    // the null to prove that a form has left the scene.
    template <typename T> static T* inRunningScene() {
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static void setText(KvTextField* field, const std::string& text) {
        field->getInput()->setText(text.c_str());
    }

    KvFirstScene* hub = nullptr;
};

TEST_F(KvSetPanelTest, TabsAreBuiltOnFirstSelectionAndTheSelectedTabDoesNothing) {
    // Set before the window opens, because the role tab takes the uid for its label when it is
    // built; run 1 of that label is the value.
    UserData::instance()->setUid(4711);
    KvSetPanel* settings = openSettings(hub);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(KvSetPanel::instance(), settings) << "one window until it is freed";
    KvSetRoleTab* role = settings->getRoleTab();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getUidLabel()->runAt(1)->getString(), "4711");
    EXPECT_TRUE(role->getLogoutButton()->isVisible());
    EXPECT_FALSE(role->getZoneButton()->isVisible());
    EXPECT_FALSE(role->getCenterButton()->isVisible());
    EXPECT_EQ(role->getBandButton()->getParent(), nullptr) << "built, never shown";
    EXPECT_EQ(role->getMobileLabel()->runAt(1)->getString(), common("setpanel_role_8"));
    EXPECT_EQ(settings->getSysTab(), nullptr);
    EXPECT_EQ(settings->getKFTab(), nullptr);
    EXPECT_EQ(settings->getTabButton(0)->getUpFrameName(), "set_tag_1.png");
    EXPECT_EQ(settings->getTabButton(0)->getContentSize(), eng::Size(68, 55)) << "the sample sheet's tab";

    // Tab 0 is already selected, so this click must neither build another tab nor hide the role
    // tab.
    settings->onButtonClick(settings->getTabButton(0));
    EXPECT_EQ(settings->getSelectedTab(), 0);
    EXPECT_EQ(settings->getSysTab(), nullptr);
    EXPECT_TRUE(role->isVisible());

    settings->onButtonClick(settings->getTabButton(1));
    KvSetSysTab* sys = settings->getSysTab();
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(sys->getBoxes().size(), 6u);
    EXPECT_TRUE(sys->isVisible());
    EXPECT_FALSE(role->isVisible());
    EXPECT_EQ(settings->getTabButton(0)->getUpFrameName(), "set_tag_0.png");
    EXPECT_EQ(settings->getTabButton(1)->getUpFrameName(), "set_tag_1.png");

    settings->onButtonClick(settings->getTabButton(2));
    ASSERT_NE(settings->getKFTab(), nullptr);
    ASSERT_EQ(settings->getKFTab()->getLabels().size(), 5u);
    EXPECT_EQ(settings->getKFTab()->getLabels()[4]->runAt(1)->getString(), common("setpanel_kf_4_1"));
    EXPECT_FALSE(sys->isVisible());
    settings->onButtonClick(settings->getTabButton(1));
    EXPECT_EQ(settings->getSysTab(), sys) << "made once, kept for the panel's life";
    EXPECT_TRUE(sys->isVisible());
    EXPECT_FALSE(settings->getKFTab()->isVisible());

    // Only the singleton's hold is dropped here. The hub still keeps the window as a child, which
    // is why the pointer stays usable until removeFromParent below.
    KvSetPanel::freeInstance();
    EXPECT_EQ(KvSetPanel::current(), nullptr);
    EXPECT_EQ(settings->getParent(), hub) << "the parent keeps the shown window";
    KvSetPanel* fresh = KvSetPanel::instance();
    EXPECT_EQ(fresh->getSysTab(), nullptr);
    settings->removeFromParent();
}

TEST_F(KvSetPanelTest, EachSwitchIsStoredInvertedAndMusicResumesTheSameTrack) {
    SetFile* settings = SetFile::instance();
    // The values alternate so that the loop flips switches in both directions. The fields are
    // stored inverted: playmusic false means music is on, which lets the track below start.
    settings->playmusic = false;
    settings->playsound = true;
    settings->bnobuy = false;
    settings->bnopush = true;
    settings->bnochat = false;
    settings->showtell = true;
    settings->saveset();
    KvSound::instance()->playBackMusic("town.mp3");
    ASSERT_TRUE(KvSound::isBackMusicPlaying());

    KvSetPanel* window = openSettings(hub);
    window->onButtonClick(window->getTabButton(1));
    const std::vector<KvCheckBox*>& boxes = window->getSysTab()->getBoxes();
    ASSERT_EQ(boxes.size(), 6u);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        // A pointer to member ties each row to its SetFile field. Row 0 is playmusic: false at
        // first, so the box is checked; the click unchecks it and stores true.
        bool SetFile::*member = KvSetSysTab::switchOf(row);
        bool before = settings->*member;
        EXPECT_EQ(boxes[row]->isCheck(), !before) << "a checked box is a switch that is on";
        boxes[row]->onButtonClick(boxes[row]->getButton());
        EXPECT_EQ(settings->*member, !before);
        EXPECT_EQ(settings->*member, !boxes[row]->isCheck());
    }
    EXPECT_FALSE(KvSound::isBackMusicPlaying()) << "music switched off stops the track";
    // Stopping must keep the track's name, or switching the music on again would have nothing to
    // resume.
    EXPECT_EQ(KvSound::instance()->getCurrentTrack().find("town.mp3") != std::string::npos, true);
    // Saved: the store gives the same values back.
    SetFile::instance()->open();
    // The pointer is the same singleton that open() has just refilled, so these lines read saved
    // values, each the opposite of what was set at the start.
    EXPECT_TRUE(settings->playmusic);
    EXPECT_FALSE(settings->playsound);
    EXPECT_TRUE(settings->bnobuy);
    EXPECT_FALSE(settings->bnopush);
    EXPECT_TRUE(settings->bnochat);
    EXPECT_FALSE(settings->showtell);

    // A second click on row 0 takes playmusic from true back to false, which has to restart the
    // music without a new playBackMusic call from the test.
    boxes[0]->onButtonClick(boxes[0]->getButton());
    EXPECT_FALSE(settings->playmusic);
    EXPECT_TRUE(KvSound::isBackMusicPlaying());
    EXPECT_NE(KvSound::instance()->getCurrentTrack().find("town.mp3"), std::string::npos) << "the same track";
    KvSound::instance()->stopBackMusic(true);
    window->removeFromParent();
}

TEST_F(KvSetPanelTest, LogoutQuestionOnTheHubEndsAtTheLoginPanelWithTheChatClosed) {
    logIn();
    KvSetPanel* settings = openSettings(hub);
    settings->onButtonClick(settings->getRoleTab()->getLogoutButton());
    ASSERT_EQ(openBoxes().size(), 1u);
    KvDialog* question = openBoxes().front();
    EXPECT_EQ(question->getText(), login("activate_27"));
    EXPECT_EQ(question->getButtonTitles(), (std::vector<std::string>{common("Ok"), common("Cancel")}));
    // Button 1 is Cancel, so the default answer keeps the session.
    EXPECT_EQ(question->getDefaultButton(), 1);
    question->onButtonIndex(1);
    EXPECT_TRUE(UserData::instance()->isInGame()) << "cancel changes nothing";
    EXPECT_EQ(settings->getParent(), hub);

    settings->onButtonClick(settings->getRoleTab()->getLogoutButton());
    // Exactly one box again means the cancelled question has closed and the new click asked anew.
    ASSERT_EQ(openBoxes().size(), 1u);
    openBoxes().front()->onButtonIndex(0);
    EXPECT_EQ(settings->getParent(), nullptr) << "the settings window left the hub";
    expectLoggedOut();
}

TEST_F(KvSetPanelTest, LogoutFromAnotherSceneReturnsToTheHubFirst) {
    logIn();
    eng::Scene* other = eng::Scene::create();
    eng::Director::instance()->replaceScene(other);
    eng::TestKit::step(2);
    ASSERT_EQ(eng::Director::instance()->getRunningScene(), other);
    KvSetPanel* settings = openSettings(other);
    // The handler is called directly with a null dialog, so it must decide by the button index
    // alone.
    settings->onDialogButtonClick(nullptr, 1);
    EXPECT_TRUE(UserData::instance()->isInGame()) << "only the first button logs out";
    settings->onDialogButtonClick(nullptr, 0);
    // The scene change needs frames to take effect; expectLoggedOut then requires the hub to be
    // the running scene.
    eng::TestKit::step(2);
    expectLoggedOut();
}

TEST_F(KvSetPanelTest, ZoneSwitchLeavesTheOldSessionBeforeTheLoginPanelShows) {
    logIn();
    KvSetPanel* settings = openSettings(hub);
    // While a zone list is on its way, the switch only asks the player to wait.
    KvHttpPost1::instance()->setSevListUrl(world.game().serverListUrl());
    KvHttpPost1::instance()->getSevList(nullptr);
    // The waiting message is checked only if the request is still in flight at this point; the
    // runUntil below lets it finish before a zone is chosen.
    if (KvHttpPost1::instance()->isSevListBusy()) {
        settings->onButtonClick(settings->getRoleTab()->getZoneButton());
        EXPECT_TRUE(boxShows(login("activate_28")));
        closeBoxes();
    }
    runUntil([] { return !KvHttpPost1::instance()->isSevListBusy(); });

    ZoneInfo zone;
    zone.id = 2;
    zone.name = "Second Zone";
    zone.address = world.host();
    // The zone lives on the test's stack. Its id, name and address must end up in SetFile, with
    // the address stored as domin, before the login panel is used for the new zone.
    settings->onZoneSel(&zone);
    EXPECT_EQ(SetFile::instance()->zoneid, 2);
    EXPECT_EQ(SetFile::instance()->zonename, "Second Zone");
    EXPECT_EQ(SetFile::instance()->domin, world.host());
    EXPECT_EQ(settings->getParent(), nullptr);
    expectLoggedOut();
}

TEST_F(KvSetPanelTest, TheChannelsLogoutNoticeLeavesTheSessionAsWell) {
    logIn();
    KvSetPanel* settings = openSettings(hub);
    // This path asks no question: the notice alone ends the session, with the same end state as
    // the confirmed logout.
    settings->onChargeLogout();
    EXPECT_EQ(settings->getParent(), nullptr);
    expectLoggedOut();
}

namespace {
// Counts the calls instead of setting a flag, so a success reported twice would show as 2.
struct FormListener : KvBandMobileDelegate, KvMdCodeDelegate {
    void onBandMobileSuc() override { ++bound; }
    void onModifyCodeSuc() override { ++modified; }
    int bound = 0;
    int modified = 0;
};
} // namespace

TEST_F(KvSetPanelTest, BindMobileChecksTheNumberKeepsItAndTellsTheRoleTab) {
    KvSetPanel* settings = openSettings(hub);
    // The button has no parent in the role tab, so it cannot be tapped on screen; the click is
    // handed to the window directly.
    settings->onButtonClick(settings->getRoleTab()->getBandButton());
    KvBandMobilePanel* band = inRunningScene<KvBandMobilePanel>();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->m_bandDelegate, settings);
    // Blanks are trimmed before the check, so three spaces count as empty and give activate_25. A
    // letter, or a plus sign and inner space, gives activate_26.
    const struct {
        const char* typed;
        const char* key;
    } refused[] = {
        {"", "activate_25"}, {"   ", "activate_25"}, {"138a0", "activate_26"}, {"+86 138", "activate_26"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        setText(band->getField(), c.typed);
        band->onButtonClick(band->getNextButton());
        EXPECT_EQ(floatTexts().back(), login(c.key));
        EXPECT_TRUE(band->getNextButton()->isVisible());
    }
    // At most 13 characters reach the field.
    setText(band->getField(), "");
    band->getField()->setFocus(true);
    // Typed through the focused field so that its length limit applies: of 20 digits the first 13
    // remain.
    eng::TestKit::typeText("12345678901234567890");
    EXPECT_EQ(std::string(band->getField()->getString()), "1234567890123");

    setText(band->getField(), "  13800 ");
    band->onButtonClick(band->getNextButton());
    EXPECT_EQ(band->getNumber(), "13800");
    EXPECT_EQ(band->getPrompt()->getString(), common("setpanel_role_10"));
    // The same field serves both steps. Once the number is accepted it is emptied for the code,
    // and the OK button takes the place of the next button.
    EXPECT_FALSE(band->getNextButton()->isVisible());
    EXPECT_TRUE(band->getOkButton()->isVisible());
    EXPECT_STREQ(band->getField()->getString(), "");
    band->onButtonClick(band->getOkButton());
    EXPECT_EQ(floatTexts().back(), login("activate_24"));

    unsigned before = static_cast<unsigned>(world.game().requests().size());
    setText(band->getField(), "4321");
    band->onButtonClick(band->getOkButton());
    EXPECT_EQ(inRunningScene<KvBandMobilePanel>(), nullptr);
    EXPECT_EQ(UserData::instance()->getMobile(), "13800");
    EXPECT_EQ(settings->getRoleTab()->getMobileLabel()->runAt(1)->getString(), "13800");
    EXPECT_EQ(settings->getRoleTab()->getBandButton()->getTitleLabel()->getString(),
              common("setpanel_role_7_1"));
    EXPECT_EQ(floatTexts().back(), login("activate_29"));
    // The condition is never true, so this runs to its full limit and gives a late request time to
    // reach the server before the count is compared.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(world.game().requests().size(), before) << "the number stays on the device";
    // UserData outlives the window, so the bound number is replaced before the test ends.
    UserData::instance()->setMobile("-");
    settings->removeFromParent();
}

TEST_F(KvSetPanelTest, ChangePasswordNeedsBothFieldsAndSendsNothing) {
    FormListener listener;
    KvMdCodePanel* code = KvMdCodePanel::create();
    ASSERT_NE(code, nullptr);
    code->m_codeDelegate = &listener;
    code->showInScene(false);
    EXPECT_TRUE(code->getOldField()->getInput()->isPassword());
    code->getShowBox()->onButtonClick(code->getShowBox()->getButton());
    EXPECT_FALSE(code->getOldField()->getInput()->isPassword()) << "shown in clear while checked";
    EXPECT_FALSE(code->getNewField()->getInput()->isPassword());
    code->getShowBox()->onButtonClick(code->getShowBox()->getButton());
    EXPECT_TRUE(code->getNewField()->getInput()->isPassword());

    for (const char* old : {"", "  ", "secret"}) {
        SCOPED_TRACE(old);
        setText(code->getOldField(), old);
        // Each round leaves one field blank: the first two pair an empty or blank old password
        // with "newer", the third pairs "secret" with a single space.
        setText(code->getNewField(), *old == 's' ? " " : "newer");
        code->onButtonClick(code->getModifyButton());
        EXPECT_EQ(floatTexts().back(), login("activate_3"));
        EXPECT_EQ(listener.modified, 0);
    }
    setText(code->getOldField(), "secret");
    setText(code->getNewField(), "newer");
    code->onButtonClick(code->getModifyButton());
    EXPECT_EQ(listener.modified, 1);
    EXPECT_EQ(inRunningScene<KvMdCodePanel>(), nullptr);
    // Covers the whole test, the accepted change included: success is reported to the delegate
    // without a request to the server.
    EXPECT_TRUE(world.game().requests().empty());

    // Through the settings window the success is a floating message over its button.
    KvSetPanel* settings = openSettings(hub);
    settings->onModifyCodeSuc();
    EXPECT_EQ(floatTexts().back(), login("activate_30"));
    settings->removeFromParent();
}

} // namespace Korvane
