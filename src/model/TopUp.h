// The top-up reward packs and the two gift props named by the configuration. A singleton; main
// thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/TopUpInfo.h"

#include <vector>

namespace Korvane {

class TopUp : public KvHttpPost1Delegate {
public:
    static TopUp* instance();

    int getNewUserPropId() const { return m_newUserPropId; }
    int getNewPayPropId() const { return m_newPayPropId; }
    const std::vector<TopUpInfo>& packs() const { return m_packs; }
    void clearData() { m_packs.clear(); }

private:
    TopUp();

    int m_newUserPropId = 0;
    int m_newPayPropId = 0;
    std::vector<TopUpInfo> m_packs;
};

} // namespace Korvane
