// The consorts: the consort and impression sheets, the state of each unlocked consort of the player
// (or of the player whose consorts are visited), the dalliance log and the player's flower props.
// Sends the consort commands and answers one listener. A singleton, created on first use and never
// destroyed; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/BeautyModelListDelegate.h"
#include "model/KvBeautyImp.h"
#include "model/KvBeautyInfo.h"
#include "model/KvBeautyRes.h"
#include "model/KvDallianceInfo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Korvane {

class BeautyModelList : public KvHttpPost1Delegate {
public:
    static BeautyModelList* instance();

    // Read their sheet when its list is empty.
    void loadBeautyResDB();
    void loadBeautyImpDB();

    int getBeautyCount() const { return static_cast<int>(beautyRes.size()); }
    // Null outside the list.
    const KvBeautyRes* getBeautyRes(int i) const;
    const KvBeautyRes* getBeautyResById(int id) const;
    // The first row of that consort, of that level unless lv is 0; null when none.
    const KvBeautyImp* getBeautyImpById(int bid, int lv) const;
    int getBeautyBuffCount(int bid, int lv) const;
    // Null past the end or without the row.
    const std::pair<int32_t, int32_t>* getBeautyBuff(int bid, int lv, int i) const;
    KvBeautyInfo* getKvBeautyInfoByBId(int bid);

    // The consort list of cId (0 the player, who also gets the dalliance log); a non-null listener
    // becomes the pending one.
    void getSevData(BeautyModelListDelegate* d, int cId);
    // One consort command (309 to 316) for bId of the owner shown.
    void operatorBeauty(int bId, int command);
    void onHttpPostBack(PostInfo* info) override;

    // Set by the consort panel, which clears it when it closes.
    BeautyModelListDelegate* listener = nullptr;
    std::vector<KvBeautyRes> beautyRes;
    std::vector<KvBeautyImp> beautyImps;
    std::vector<KvBeautyInfo> beautyInfos;
    std::vector<KvDallianceInfo> dalliances;
    int32_t flowerPropsNum = 0;
    // The owner whose consorts are shown; 0 the player.
    int32_t cId = 0;

private:
    BeautyModelList() = default;
    void post(int command, const std::string& query);
};

} // namespace Korvane
