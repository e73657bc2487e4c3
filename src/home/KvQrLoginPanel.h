// The login panel the town hub shows over itself: it starts the store channel's login on the Java
// side and, once the channel reports the account, runs the login chain: passport login, role list,
// role login (with role choice or creation when needed), the resource update, then the player
// state, legions, quest, events with the server notice and the login-send flag, and the depot
// resources, after which the chat monitor starts and the hub hears `onLoginSuc`. A singleton that
// the hub frees and re-creates each time it shows it. Main thread only.
#pragma once

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "home/KvActivationPanelDelegate.h"
#include "home/KvChargeWjDelegate.h"
#include "home/KvChooseDelegate.h"
#include "home/KvVerifyDelegate.h"
#include "home/KvZoneDelegate.h"
#include "model/ResourceListDelegate.h"
#include "ui/KvDialogPanel.h"

#include <string>

namespace eng {
class Dictionary;
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvButton;
class KvColorLabel;
class KvLoginDelegate;

class KvQrLoginPanel : public KvDialogPanel,
                       public KvHttpPost1Delegate,
                       public KvZoneDelegate,
                       public KvActivationPanelDelegate,
                       public KvChargeWjDelegate,
                       public ResourceListDelegate,
                       public KvVerifyDelegate,
                       public KvChooseDelegate {
public:
    // A role login answered -3 runs the passport login again at most this often in one chain.
    static constexpr int kMaxRetries = 3;

    static KvQrLoginPanel* instance();
    static void freeInstance();
    // The singleton when it exists, else null.
    static KvQrLoginPanel* current();

    bool init() override;

    // Enables or disables the start button; while a login chain runs it stays disabled.
    void setLoginBtn(bool enabled);
    void onButtonClick(KvButton* button) override;
    // The channel login succeeded.
    void severLoginOk(const std::string& zoneName, const std::string& zoneUrl, const std::string& account,
                      const std::string& password);
    void passportLogin();
    void login(int roleId) override;
    void onZoneSel(ZoneInfo* zone) override;
    void onActiveSuc(bool created) override;
    void onCallBackVerify() override;
    void onHttpPostBack(PostInfo* info) override;
    void onResourceListSel(unsigned char code) override;
    // The depot request of the chain's last step failed: the chain ends with the panel usable.
    void onResourceListFailed(int cmdId) override;
    void updateResources();
    void updateResOver();

    // Shows the panel over the hub without animation; the hub hears `onLoginSuc`.
    void showOver(eng::Node* parent, KvLoginDelegate* delegate);
    void setLoginDelegate(KvLoginDelegate* delegate) { m_loginDelegate = delegate; }
    KvLoginDelegate* getLoginDelegate() const { return m_loginDelegate; }
    bool isLoginBtnEnabled() const;
    bool isChainRunning() const { return m_chainRunning; }
    // Whether a password is still held for a passport login of the running chain.
    bool holdsPassword() const { return !m_password.empty(); }
    const std::string& getAccount() const { return m_account; }
    const std::string& getZoneName() const;
    const std::string& getZoneUrl() const;
    KvButton* getStartButton() const { return m_startButton; }
    KvButton* getZoneButton() const { return m_zoneButton; }
    KvColorLabel* getZoneLabel() const { return m_zoneLabel; }
    eng::Node* getContent() const { return m_content; }
    eng::LabelTTF* getVersionLabel() const { return m_versionLabel; }

private:
    KvQrLoginPanel() = default;
    ~KvQrLoginPanel() override;

    void onPassportBack(eng::Dictionary* reply);
    void onRoleListBack(eng::Dictionary* reply);
    void onRoleLoginBack(eng::Dictionary* reply);
    void onInterfaceBack(eng::Dictionary* reply);
    void onEventsBack(eng::Dictionary* reply);
    void onLoginSendBack(eng::Dictionary* reply);
    // Shows the message box and ends the chain with the panel usable again.
    void failChain(const std::string& text, const std::string& title);
    void failBadData(const char* titleKey = "OpErr");
    void endChain();
    void post(KvCommand command, const std::string& query, const char* waitKey, bool showWait = true);

    eng::Node* m_content = nullptr;          // child
    KvButton* m_startButton = nullptr;       // child of the content
    KvColorLabel* m_zoneLabel = nullptr;     // child of the content
    KvButton* m_zoneButton = nullptr;        // child of the content
    eng::LabelTTF* m_versionLabel = nullptr; // child of the content
    std::string m_account;
    // Kept in memory only, for the passport logins of this panel's life.
    std::string m_password;
    KvLoginDelegate* m_loginDelegate = nullptr; // not owned
    bool m_loginBtnWanted = false;
    bool m_chainRunning = false;
    int m_retries = 0;
    bool m_loginSendPosted = false;
};

} // namespace Korvane
