// The top-up reward packs and the two gift props named by the configuration. A singleton; main
// thread only. The top-up screen hands it the pack list and the claim states it asked for.
#pragma once

#include "frame/KvDBRowCache.h"
#include "model/StageAward.h"
#include "model/TopUpInfo.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

template <class T> class KvSheetSingleton;

class TopUp {
public:
    static TopUp* instance();

    int getNewUserPropId() const { return m_newUserPropId; }
    int getNewPayPropId() const { return m_newPayPropId; }
    const std::vector<TopUpInfo>& packs() const { return m_packs; }
    // Rebuilds the packs from the "activity|getpayspree" object: the new-player pack, the
    // first-payment pack, then the server's packs; a pack whose prop is
    // unknown is dropped.
    void updateInfo(eng::Dictionary* spree);
    // Marks received the packs the "spree|getspreeinfo" object lists as used.
    void updateInfoGet(eng::Dictionary* states);
    // The first pack of that type and order, or null.
    TopUpInfo* getTopUpInfo(int type, int order);
    void clearData() { m_packs.clear(); }

private:
    friend class KvSheetSingleton<TopUp>;
    TopUp();
    void reloadSheets();
    // Name, picture and rewards from the prop table; false when the prop is missing.
    bool complete(TopUpInfo& pack);

    // What a pack takes from its prop row (read once per prop and kept, absent props too, so a long
    // pack list asks once per prop).
    struct PropRow {
        std::string name;
        std::string pic;
        std::vector<StageAward> rewards;
    };

    int m_newUserPropId = 0;
    int m_newPayPropId = 0;
    std::vector<TopUpInfo> m_packs;
    KvDBRowCache<int, PropRow> m_propRows;
};

} // namespace Korvane
