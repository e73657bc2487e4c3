// The tactic model: every tactic type with its level and study tables, the player's tactics, the 20
// grids of the soul page and the altar's daily counters. Merges every "Tactical|upItemsInfo" block
// that its requesters hand it and tells its listeners. A singleton owning its tactics; main thread only.
#pragma once

#include "frame/KvDBRowCache.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvListenerList.h"
#include "model/TacticalData.h"
#include "model/TacticalGrid.h"
#include "model/TacticalInfo.h"
#include "model/TacticalListDelegate.h"
#include "model/TacticalLvInfo.h"
#include "model/TacticalModel.h"
#include "model/TacticalStudyInfo.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class TacticalListModel : public KvHttpPost1Delegate {
public:
    static constexpr int kGridCount = 20;

    static TacticalListModel* instance();

    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool v) { m_loaded = v; }
    // Gold draws and draws used today at the altar; the altar writes them from its replies.
    int getGoldNum() const { return m_goldNum; }
    void setGoldNum(int v) { m_goldNum = v; }
    int getStudyNum() const { return m_studyNum; }
    void setStudyNum(int v) { m_studyNum = v; }
    int getProp() const { return m_prop; }
    void setProp(int v) { m_prop = v; }

    // Posts the tactics fetch (command 65).
    void getTacticalsInfo();
    void onHttpPostBack(PostInfo* info) override;
    // Merges the "Tactical|upItemsInfo" block of a parsed reply, when present, and tells the listeners.
    void upItemsInfo(eng::Dictionary* reply, bool markLoaded);

    TacticalInfo getTacticalInfoByID(int id) const;
    std::vector<TacticalInfo> getTacticalInfos() const { return m_tacticalInfos; }
    TacticalModel* getTacticalModelById(int id) const;
    // The tactic in grid i (0..19), or null.
    TacticalModel* getTacticalModelByPos(int i) const;
    TacticalGrid* getTacticalGridByid(int id);
    // Store grid i (0..19), or null.
    TacticalGrid* getTacticalGrid(int i);
    TacticalGrid* getFirstEmptyGrid();
    const std::vector<TacticalModel*>& tactics() const { return m_tactics; }
    // Takes ownership; an unworn tactic goes into grid index, or with -1 the first empty grid.
    void addTacticalModel(TacticalModel* model, int index);
    // Empties its grid and hands it back to the caller; null when not owned.
    TacticalModel* delTacticalModelById(int id);
    // Refills the grids in sort order, stopping at the first worn tactic or after the last grid.
    void sort();
    TacticalLvInfo getTacticalLevelChildByLevelQuality(int lv, int quality) const;
    TacticalStudyInfo getTacticalStudyChildByQuality(int quality) const;
    // Every listener, in order, gets code 112.
    void updateFinish();
    // Removes one registration of the listener.
    void destroy(TacticalListDelegate* listener);
    // Names the effects from the `effect` sheet by bound id; each row is read once and kept, and an
    // id without a row is remembered too, so a reply of many tactics asks once per effect.
    std::vector<TacticalEffect> setEffectInfo(std::vector<TacticalEffect> effects) const;
    // Not loaded, no tactics, empty grids, prop -1; the daily counters stay.
    void clearData();

    // Panels register by appending.
    KvListenerList<TacticalListDelegate> listeners;

private:
    TacticalListModel();
    void resetGrids();
    void loadSheets();

    TacticalGrid m_grids[kGridCount];
    std::vector<TacticalInfo> m_tacticalInfos;
    std::vector<TacticalLvInfo> m_levels;
    std::vector<TacticalStudyInfo> m_studies;
    int m_goldNum = 0;
    int m_studyNum = 0;
    int m_prop = -1;
    bool m_loaded = false;
    std::vector<TacticalModel*> m_tactics;
    // The `effect` rows asked for so far: id, name and value type.
    struct EffectRow {
        int id = 0;
        std::string name;
        int valueType = 0;
    };
    mutable KvDBRowCache<int, EffectRow> m_effectRows;
};

} // namespace Korvane
