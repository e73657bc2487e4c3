// The account form for a login without the store channel: zone, account name and password, with
// the zone list and the registration form behind two links. The typed account goes to the login
// panel (the delegate, not owned) through the in-memory login info; the password is never stored
// or prefilled. Nothing in the game opens it. Owned by the running scene; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "home/KvRegisterOverDelegate.h"
#include "home/KvZoneDelegate.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvTextFieldDelegate.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvColorLabel;
class KvTextField;
class KvVerifyDelegate;

class KvVerifyPanel : public KvDialogPanel,
                      public KvTextFieldDelegate,
                      public KvHttpPost1Delegate,
                      public KvZoneDelegate,
                      public KvRegisterOverDelegate {
public:
    static constexpr int kMaxChars = 20;

    // Autoreleased; null when init fails.
    static KvVerifyPanel* create();
    ~KvVerifyPanel() override;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onZoneSel(ZoneInfo* zone) override;
    void onCallbackRegisterOver(const std::string& account, const std::string& password) override;
    void onHttpPostBack(PostInfo* info) override { (void)info; }

    KvColorLabel* getZoneLabel() const { return m_zoneLabel; }
    KvTextField* getAccountField() const { return m_accountField; }
    KvTextField* getPasswordField() const { return m_passwordField; }
    KvButton* getZoneButton() const { return m_zoneButton; }
    KvButton* getRegisterButton() const { return m_registerButton; }
    KvButton* getLoginButton() const { return m_loginButton; }

    KvVerifyDelegate* m_verifyDelegate = nullptr; // not owned

private:
    KvVerifyPanel() = default;
    void closeKeyboards();
    void login();

    eng::Node* m_inputBox = nullptr;        // child
    KvColorLabel* m_zoneLabel = nullptr;    // child of the input box
    KvTextField* m_accountField = nullptr;  // child of the input box
    KvTextField* m_passwordField = nullptr; // child of the input box
    KvButton* m_zoneButton = nullptr;       // child of the input box
    KvButton* m_registerButton = nullptr;   // child of the input box
    KvButton* m_loginButton = nullptr;      // child
};

} // namespace Korvane
