// The heartbeat's view of the online gift bag: its state, id and timer. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace Korvane {

class CallbackUserHeartDelegate;

class ReceiveGiftInfo : public KvHttpPost1Delegate {
public:
    static ReceiveGiftInfo* instance();

    int getBagState() const { return m_bagState; }
    void setBagState(int v) { m_bagState = v; }
    int getBagID() const { return m_bagId; }
    void setBagID(int v) { m_bagId = v; }
    int getBagTime() const { return m_bagTime; }
    void setBagTime(int v) { m_bagTime = v; }
    void clearData();
    // The online heartbeat (command 254) when go is set.
    void ispostUserHeartbeat(bool go);
    void onHttpPostBack(PostInfo* info) override;

    CallbackUserHeartDelegate* listener = nullptr; // not owned

private:
    ReceiveGiftInfo() = default;

    int m_bagState = 0;
    int m_bagId = 0;
    int m_bagTime = 0;
};

} // namespace Korvane
