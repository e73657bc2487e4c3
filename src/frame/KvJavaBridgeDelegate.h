// What the Java class's callbacks reach once converted: the login panel and the settings window live
// above the frame, so the home layer installs the delegate (KvJavaBridge::callbacks()). Main thread.
#pragma once

#include <string>

namespace Korvane {

class KvJavaBridgeDelegate {
public:
    virtual ~KvJavaBridgeDelegate() = default;
    virtual void initOK() = 0;
    virtual void severLoginOk(const std::string& zoneName, const std::string& zoneUrl,
                              const std::string& account, const std::string& password) = 0;
    virtual void logOut() = 0;
};

} // namespace Korvane
