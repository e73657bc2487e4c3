// Who takes the player back to the login once the game server has said the session is gone and the
// failure box has been closed: the town hub, installed by the home layer (KvHttpPost1::sessionLoss()).
#pragma once

namespace Korvane {

class KvSessionLossDelegate {
public:
    virtual ~KvSessionLossDelegate() = default;
    virtual void onSessionLost() = 0;
};

} // namespace Korvane
