#include "home/KvQrLoginPanel.h"

#include "engine/Log.h"

namespace Korvane {

namespace {
KvQrLoginPanel* s_instance = nullptr;
}

KvQrLoginPanel* KvQrLoginPanel::instance() {
    if (!s_instance) s_instance = new KvQrLoginPanel();
    return s_instance;
}

void KvQrLoginPanel::freeInstance() {
    eng::clearRef(s_instance);
}

void KvQrLoginPanel::setLoginBtn(bool enabled) {
    m_loginBtnEnabled = enabled;
}

void KvQrLoginPanel::severLoginOk(const std::string& zoneName, const std::string& zoneUrl,
                                  const std::string& account, const std::string& password) {
    m_zoneName = zoneName;
    m_zoneUrl = zoneUrl;
    m_account = account;
    m_password = password;
    eng::log("login panel: channel login for zone %s", zoneName.c_str());
}

} // namespace Korvane
