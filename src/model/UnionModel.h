// The player's own union (command 88) and the four union sheets. Asked to open, the own-union reply
// shows a member the union home and a player without a union the union list, through the windows
// seam. A singleton, created on first use and never destroyed; main thread only.
#pragma once

#include "frame/KvSeamSlot.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/Union.h"
#include "model/UnionDelegate.h"
#include "model/UnionLvInfo.h"
#include "model/UnionVipInfo.h"
#include "model/UnionVipPropInfo.h"
#include "model/UnionWindowDelegate.h"

#include <memory>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

template <class T> class KvSheetSingleton;

class UnionModel : public KvHttpPost1Delegate, public Union {
public:
    static UnionModel* instance();
    // The union windows the reply opens; filled by the union folder.
    static KvSeamSlot<UnionWindowDelegate>& windows();

    // The number of union levels, set when the level sheet is read.
    static int UNION_MAX;

    void getSelfUnionInfo(bool open);
    void openUnionBox() { getSelfUnionInfo(true); }
    // Tells the listener (code 88).
    void updateFinish();

    // Copies; an empty row (level or id 0) when there is none.
    UnionLvInfo getUnionLvInfo(int level) const;
    // The value of that buff at the union's own level; 0 when the level has none.
    int getUnionLvInfoValue(int buffId) const;
    UnionEffectInfo getUnionEffectInfo(int id) const;
    UnionVipInfo getUnionVipInfo(int level) const;
    UnionVipPropInfo getUnionVipPropInfo(int id) const;

    // The unions of "Union|getUnionList" (or "union|getunionlist"); empty without either.
    static std::vector<std::unique_ptr<Union>> parserUnionList(const eng::Dictionary* reply);
    // The effects and the log of the own-union block or of their own replies; as they were without.
    void parserEftInfo(const eng::Dictionary* reply);
    void parserLogInfo(const eng::Dictionary* reply);
    // True when the reply carries a union list.
    static bool isparserApply(const eng::Dictionary* reply);

    void onHttpPostBack(PostInfo* info) override;

    bool isOpen() const { return m_open; }
    const std::vector<UnionLvInfo>& lvInfos() const { return m_lvInfos; }

    // Not owned; a listening window sets it back to null when it closes.
    UnionDelegate* listener = nullptr;

private:
    friend class KvSheetSingleton<UnionModel>;
    UnionModel();
    void reloadSheets();
    void loadLvInfo();
    void loadEffectInfo();
    void loadVipInfo();
    void loadVipPropInfo();
    void readSelfUnion(const eng::Dictionary* member);

    bool m_open = false;
    std::vector<UnionLvInfo> m_lvInfos;
    std::vector<UnionEffectInfo> m_effectInfos;
    std::vector<UnionVipInfo> m_vipInfos;
    std::vector<UnionVipPropInfo> m_vipPropInfos;
};

} // namespace Korvane
