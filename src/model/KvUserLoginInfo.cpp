// The in-memory login form texts.
#include "model/KvUserLoginInfo.h"

#include <cstddef>

namespace Korvane {

KvUserLoginInfo* KvUserLoginInfo::instance() {
    static KvUserLoginInfo* s_instance = new KvUserLoginInfo();
    return s_instance;
}

void KvUserLoginInfo::wipe(std::string& text) {
    // The pointer is null for an empty text, but the loop then runs zero times and never uses it.
    volatile char* bytes = text.empty() ? nullptr : &text[0];
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = '\0';
    text.clear();
}

void KvUserLoginInfo::clearData() {
    // Only the password is overwritten; the account name is simply emptied.
    m_user.clear();
    wipe(m_key);
}

} // namespace Korvane
