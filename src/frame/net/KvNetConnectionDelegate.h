// What the chat connection reports to its owner. Called on the main thread only; every operation has an
// empty default.
#pragma once

namespace Korvane {

class KvNetConnection;
class KvNetCmdHandler;
class KvNetDataWriter;

class KvNetConnectionDelegate {
public:
    virtual ~KvNetConnectionDelegate() = default;
    virtual void onNetConnectSuccess(KvNetConnection*) {}
    virtual void onNetConnectFailed(KvNetConnection*) {}
    virtual void onNetDisconnect(KvNetConnection*) {}
    virtual void onRegisterNetHandler(KvNetCmdHandler*) {}
    virtual void onUnregisterNetHandler(KvNetCmdHandler*) {}
    virtual void onNetSendFailed(KvNetDataWriter*) {}
    virtual bool NetGetUserIsLogin() { return false; }
};

} // namespace Korvane
