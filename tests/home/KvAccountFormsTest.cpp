// The account form, the registration form and the notice panel against the demo world: the local
// refusals, the hand-over to the login panel's passport login, command 305 with its code table and
// the replies that are broken, and the fields filled after a registration.
#include "LoginRoadFixture.h"

#include "home/KvActivationPanel.h"
#include "home/KvNoticePanel.h"
#include "home/KvRegisterOverDelegate.h"
#include "home/KvRegisterPanel.h"
#include "home/KvVerifyPanel.h"
#include "home/ZoneInfo.h"
#include "model/KvUserLoginInfo.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/UserDefault.h"

namespace Korvane {

// Drives the forms through their own button handlers, then reads the outcome from what is left in
// the scene and from the requests the demo world recorded. A test opens the account form with the
// fixture's login panel as its delegate, and the registration form is reached from there, so typed
// data travels from registration back to the account form and on to the passport login. Local
// refusals show at once as floating messages, while server outcomes come as boxes once the channel
// has come to rest. The zone settings are shared state, which the setup puts back before a test
// starts.
class KvAccountFormsTest : public LoginRoadFixture {
protected:
    // The zone goes in after the base setup and before any form exists: with zone id 0 the account
    // form refuses to log in, and its zone label shows the stored name.
    void SetUp() override {
        LoginRoadFixture::SetUp();
        SetFile::instance()->zoneid = 1;
        SetFile::instance()->zonename = "Demo Zone";
        SetFile::instance()->domin = world.host();
    }

    // The delegate is set by hand because the form is not opened from the login panel here; it is
    // what takes over the account when the login button is pressed.
    KvVerifyPanel* openVerify() {
        KvVerifyPanel* form = KvVerifyPanel::create();
        if (!form) return nullptr;
        form->m_verifyDelegate = panel;
        scene->addChild(form, 300);
        return form;
    }
    // Goes through the account form's button rather than creating the panel directly, so the form
    // itself becomes the delegate that receives the new account. Null when the click put no such
    // panel in the scene.
    KvRegisterPanel* openRegister(KvVerifyPanel* verify) {
        verify->onButtonClick(verify->getRegisterButton());
        return findInScene<KvRegisterPanel>();
    }
    // Registers and runs until the reply has been handled.
    void registerWith(KvRegisterPanel* form, const std::string& account, const std::string& password) {
        // Counted before the click, since a test may register many times: with 4 requests already
        // recorded, the wait ends only at the fifth. The request is recorded before its reply is
        // handled, hence the further wait for an idle channel and an empty queue.
        std::size_t sent = requestsTo("user/doPassportRegister").size();
        setText(form->getAccountField(), account);
        setText(form->getPasswordField(), password);
        form->onButtonClick(form->getRegisterButton());
        ASSERT_TRUE(runUntil([&] {
            return requestsTo("user/doPassportRegister").size() > sent &&
                   KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle &&
                   KvHttpPost1::instance()->getQueueLength() == 0;
        }));
    }
    // Earlier messages may still be in the scene, so the loop runs on without a break and the last
    // child with a label wins. Empty when there is none.
    std::string lastFloat() const {
        std::string text;
        for (eng::Node* child : scene->getChildren())
            if (auto* message = dynamic_cast<KvFloatMessage*>(child))
                if (message->getLabel()) text = message->getLabel()->getString();
        return text;
    }
    static void setText(KvTextField* field, const std::string& text) {
        field->getInput()->setText(text.c_str());
    }
    // A null string becomes an empty one, because building a std::string from a null pointer is
    // undefined.
    static std::string textOf(KvTextField* field) { return field->getString() ? field->getString() : ""; }
    static std::string login(const char* key) { return KvTextManage::instance()->get("login_CN.json", key); }
};

TEST_F(KvAccountFormsTest, AccountFormRefusesWithoutAZoneOrWithEmptyFields) {
    // Stored before the form is created, which is when the prefill has to find it.
    eng::UserDefault::instance()->setStringForKey("name", "solo");
    KvVerifyPanel* form = openVerify();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(textOf(form->getAccountField()), "solo") << "the last account is prefilled";
    EXPECT_EQ(textOf(form->getPasswordField()), "") << "the password never is";
    EXPECT_TRUE(form->getPasswordField()->getInput()->isPassword());
    EXPECT_EQ(form->getZoneLabel()->runAt(1)->getString(), "Demo Zone");

    // A marker value: if it is still there after the click, the refusal came before the form
    // handed anything to the login info.
    KvUserLoginInfo::instance()->setUserString("untouched");
    SetFile::instance()->zoneid = 0;
    // The account is already prefilled, so with the password set the missing zone is the only
    // reason left to refuse.
    setText(form->getPasswordField(), "demo");
    form->onButtonClick(form->getLoginButton());
    EXPECT_EQ(lastFloat(), login("activate_17"));
    EXPECT_EQ(KvUserLoginInfo::instance()->getUserString(), "untouched")
        << "refused before the fields are read";

    // With a zone chosen again, the empty field alone decides which text appears.
    SetFile::instance()->zoneid = 1;
    const struct {
        const char* account;
        const char* password;
        const char* key;
    } refused[] = {{"", "demo", "activate_18"}, {"solo", "", "activate_19"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.key);
        setText(form->getAccountField(), c.account);
        setText(form->getPasswordField(), c.password);
        form->onButtonClick(form->getLoginButton());
        EXPECT_EQ(lastFloat(), login(c.key));
        EXPECT_NE(form->getParent(), nullptr);
    }
    EXPECT_TRUE(requestsTo("user/doPassportLogin").empty());

    setText(form->getAccountField(), "solo");
    setText(form->getPasswordField(), "demo");
    form->onButtonClick(form->getLoginButton());
    // Checked before any frame runs, so the form must close within the click itself; the request
    // reaches the server later and needs the wait below.
    EXPECT_EQ(findInScene<KvVerifyPanel>(), nullptr)
        << "the form closes once the login panel has the account";
    ASSERT_TRUE(runUntil([&] { return !requestsTo("user/doPassportLogin").empty(); }));
    EXPECT_EQ(requestsTo("user/doPassportLogin")[0].body, "v=nmjson&act=solo&pwd=demo");
    EXPECT_EQ(eng::UserDefault::instance()->getStringForKey("name", ""), "solo");
    EXPECT_EQ(eng::UserDefault::instance()->getStringForKey("pwd", ""), "") << "no password is stored";
    ASSERT_TRUE(runToHub());
}

TEST_F(KvAccountFormsTest, ZoneChosenOnTheFormIsStoredAndShown) {
    KvVerifyPanel* form = openVerify();
    // A local handed over by pointer; the form is removed at the end, before the zone goes out of
    // scope.
    ZoneInfo zone;
    zone.id = 2;
    zone.name = "Second Zone";
    zone.address = "127.0.0.1:9002";
    form->onZoneSel(&zone);
    EXPECT_EQ(form->getZoneLabel()->runAt(1)->getString(), "Second Zone");
    SetFile::instance()->open();
    EXPECT_EQ(SetFile::instance()->zoneid, 2);
    EXPECT_EQ(SetFile::instance()->domin, "127.0.0.1:9002");
    form->removeFromParent();
}

TEST_F(KvAccountFormsTest, RegistrationFillsTheAccountFormAndTheNewAccountLogsIn) {
    KvVerifyPanel* verify = openVerify();
    KvRegisterPanel* form = openRegister(verify);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_registerDelegate, verify);

    // Local refusals, trimmed of spaces.
    for (const auto& [account, password, key] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"  ", "secret1", "activate_2"},
                                                                        {"newbie1", " ", "activate_3"}}) {
        // A field holding only spaces counts as empty: two spaces as account give activate_2, and
        // one space as password gives activate_3.
        setText(form->getAccountField(), account);
        setText(form->getPasswordField(), password);
        form->onButtonClick(form->getRegisterButton());
        EXPECT_EQ(lastFloat(), login(key));
    }
    EXPECT_TRUE(requestsTo("user/doPassportRegister").empty());

    // The spaces around the account are trimmed, while the one inside the password must survive.
    // Its & and = would otherwise break up the form body, so "p&w=d 1" travels as p%26w%3Dd%201.
    // Session and verify key are empty and u is 0, as nobody has logged in yet.
    registerWith(form, " newbie1 ", "p&w=d 1");
    EXPECT_EQ(requestsTo("user/doPassportRegister")[0].body,
              "v=nmjson&sess_id=&u=0&vf=&act=newbie1&pwd=p%26w%3Dd%201");
    ASSERT_TRUE(boxShows(login("activate_34")));
    EXPECT_NE(form->getParent(), nullptr) << "open until the dialog is confirmed";
    // Confirming the dialog is what closes the form and fills the account form, with the password
    // as typed and not in its encoded shape.
    closeBoxes();
    EXPECT_EQ(findInScene<KvRegisterPanel>(), nullptr);
    EXPECT_EQ(textOf(verify->getAccountField()), "newbie1");
    EXPECT_EQ(textOf(verify->getPasswordField()), "p&w=d 1");
    EXPECT_EQ(world.account("newbie1").password, "p&w=d 1");

    // The new account logs in and, having no role yet, is asked to create one.
    verify->onButtonClick(verify->getLoginButton());
    // Both conditions are needed: the login request is recorded before its reply can bring up the
    // role creation panel.
    ASSERT_TRUE(
        runUntil([&] { return !requestsTo("user/doLogin").empty() && findInScene<KvActivationPanel>(); }));
}

TEST_F(KvAccountFormsTest, RefusalsShowTheirCodesTextAndBrokenRepliesShowNothingOrTheBadDataBox) {
    KvVerifyPanel* verify = openVerify();
    KvRegisterPanel* form = openRegister(verify);
    ASSERT_NE(form, nullptr);
    // The demo world's own refusals.
    const struct {
        const char* account;
        const char* password;
        // A null key stands for activate_35, the text for an account that already exists.
        const char* key;
    } world_cases[] = {{"solo", "secret1", "activate_36"},
                       {"bad-name!", "secret1", "activate_36"},
                       {"newbie2", "123", "activate_37"},
                       {"newbie3", "secret1", nullptr}};
    // Must come before the loop: the name and password are otherwise acceptable, so without this
    // entry the registration would succeed.
    world.setAccount("newbie3", devserver::DemoAccount());
    for (const auto& c : world_cases) {
        SCOPED_TRACE(c.account);
        registerWith(form, c.account, c.password);
        EXPECT_TRUE(boxShows(login(c.key ? c.key : "activate_35")));
        closeBoxes();
        EXPECT_NE(form->getParent(), nullptr) << "a refusal keeps the form open";
    }
    // Every code of the table, scripted.
    for (int code : {-1, -2, -5, -6, -7, -8, -9, -10, -11, -12, -13, -20}) {
        SCOPED_TRACE(code);
        // One scripted answer per registration, with the code as a string: -5 is sent as
        // {"msg":"-5"}. The expected text comes from the panel's own table, so this checks the way
        // from reply to box, not the wording.
        world.game().reply("user/doPassportRegister",
                           devserver::GameReply::json(R"({"state":"1","user|dopassportregister":{"msg":")" +
                                                      std::to_string(code) + R"("}})"));
        registerWith(form, "newbie4", "secret1");
        EXPECT_TRUE(boxShows(login(KvRegisterPanel::codeText(code))));
        closeBoxes();
        EXPECT_NE(form->getParent(), nullptr);
    }
    // No code, a code outside the table, a text that is no number: nothing is shown.
    for (const char* member : {R"({"other":1})", R"({"msg":"7"})", R"({"msg":"-14"})", R"({"msg":"ok"})"}) {
        SCOPED_TRACE(member);
        world.game().reply("user/doPassportRegister",
                           devserver::GameReply::json(
                               std::string(R"({"state":"1","user|dopassportregister":)") + member + "}"));
        registerWith(form, "newbie4", "secret1");
        // An empty list means something here because registerWith returns only after the channel
        // is at rest, when a box would already be open.
        EXPECT_TRUE(openBoxes().empty());
        EXPECT_NE(form->getParent(), nullptr);
    }
    // Here the command's whole section is absent, not just a usable code within it, and that
    // brings up the bad data box instead of silence.
    world.game().reply("user/doPassportRegister", devserver::GameReply::json(R"({"state":"1"})"));
    registerWith(form, "newbie4", "secret1");
    EXPECT_TRUE(boxShows(common("CURLE_BADDATA")));
    closeBoxes();

    // Reset empties both fields; the form is still usable and closes through its button.
    setText(form->getAccountField(), "x");
    // Only the account was set just now; the password was last filled by registerWith, so the
    // reset has two fields to clear.
    form->onButtonClick(form->getResetButton());
    EXPECT_EQ(textOf(form->getAccountField()), "");
    EXPECT_EQ(textOf(form->getPasswordField()), "");
    form->onButtonClick(form->getCloseButton());
    EXPECT_EQ(findInScene<KvRegisterPanel>(), nullptr);
    verify->removeFromParent();
}

TEST_F(KvAccountFormsTest, NoticePanelReadsTheConfiguredPageAndBuildsNoContent) {
    EXPECT_EQ(KvNoticePanel::noticeUrl(), "http://127.0.0.1:8080/notice.html");
    // Never added to the scene, so the checks below cover only what create() itself sets up.
    KvNoticePanel* notice = KvNoticePanel::create();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->getChildren().empty());
    EXPECT_EQ(notice->getInsideSize(), eng::Size(399, 206));
}

} // namespace Korvane
