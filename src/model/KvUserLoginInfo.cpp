// The in-memory login form texts.
#include "model/KvUserLoginInfo.h"

#include <algorithm>

namespace Korvane {

KvUserLoginInfo* KvUserLoginInfo::instance() {
    static KvUserLoginInfo* s_instance = new KvUserLoginInfo();
    return s_instance;
}

void KvUserLoginInfo::clearData() {
    m_user.clear();
    std::fill(m_key.begin(), m_key.end(), '\0');
    m_key.clear();
}

} // namespace Korvane
