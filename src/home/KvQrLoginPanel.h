// The login panel the town hub shows over itself: it starts the store channel's login on the Java
// side and, once the channel reports the account, runs the login chain. A singleton that the hub
// frees and re-creates each time it shows it. Main thread only.
// For now it holds what the Java callbacks hand over; its widgets and the chain come with the hub.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace Korvane {

class KvQrLoginPanel : public eng::Ref {
public:
    static KvQrLoginPanel* instance();
    static void freeInstance();

    // The Java side's initOK: the account service is ready.
    void setLoginBtn(bool enabled);
    // The channel login succeeded.
    void severLoginOk(const std::string& zoneName, const std::string& zoneUrl, const std::string& account,
                      const std::string& password);

    bool isLoginBtnEnabled() const { return m_loginBtnEnabled; }
    const std::string& getAccount() const { return m_account; }
    const std::string& getZoneName() const { return m_zoneName; }
    const std::string& getZoneUrl() const { return m_zoneUrl; }

private:
    KvQrLoginPanel() = default;
    ~KvQrLoginPanel() override = default;

    bool m_loginBtnEnabled = false;
    std::string m_account;
    // Kept in memory only, for the passport logins of this panel's life.
    std::string m_password;
    // Until the local settings exist, the zone the channel chose stays with the panel.
    std::string m_zoneName;
    std::string m_zoneUrl;
};

} // namespace Korvane
