// The top-up reward packs and the two gift props named by the configuration. A singleton; main
// thread only. The top-up screen hands it the pack list and the claim states it asked for.
#pragma once

#include "model/TopUpInfo.h"

#include <cstddef>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class TopUp {
public:
    static TopUp* instance();

    int getNewUserPropId() const { return m_newUserPropId; }
    int getNewPayPropId() const { return m_newPayPropId; }
    const std::vector<TopUpInfo>& packs() const { return m_packs; }
    // The most packs kept, far past the top-up window's eight tiers: each pack costs a sheet lookup,
    // and a list of thousands would hold the frame for seconds.
    static constexpr std::size_t kMostPacks = 64;

    // Rebuilds the packs from the "activity|getpayspree" object: the new-player pack, the
    // first-payment pack, then the server's packs (up to kMostPacks in all); a pack whose prop is
    // unknown is dropped.
    void updateInfo(eng::Dictionary* spree);
    // Marks received the packs the "spree|getspreeinfo" object lists as used.
    void updateInfoGet(eng::Dictionary* states);
    // The first pack of that type and order, or null.
    TopUpInfo* getTopUpInfo(int type, int order);
    void clearData() { m_packs.clear(); }

private:
    TopUp();
    // Name, picture and rewards from the prop table; false when the prop is missing.
    bool complete(TopUpInfo& pack) const;

    int m_newUserPropId = 0;
    int m_newPayPropId = 0;
    std::vector<TopUpInfo> m_packs;
};

} // namespace Korvane
