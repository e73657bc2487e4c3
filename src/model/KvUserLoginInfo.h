// The account name and password typed into the account form, kept in memory only until the login
// panel has built the passport login from them. Never written to the settings store. Main thread only.
#pragma once

#include <string>

namespace Korvane {

class KvUserLoginInfo {
public:
    static KvUserLoginInfo* instance();

    void setUserString(const std::string& text) { m_user = text; }
    void setKeyString(const std::string& text) { m_key = text; }
    const std::string& getUserString() const { return m_user; }
    const std::string& getKeyString() const { return m_key; }
    // Empties both texts; the password's bytes are overwritten before they are let go.
    void clearData();
    // Overwrites the text's bytes in a way the compiler may not drop, then empties it.
    static void wipe(std::string& text);

private:
    KvUserLoginInfo() = default;

    std::string m_user;
    std::string m_key;
};

} // namespace Korvane
