// The tactic model: the player's tactics, the soul page's grids and the altar's daily counters.
// A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace Korvane {

class TacticalListModel : public KvHttpPost1Delegate {
public:
    static TacticalListModel* instance();

    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool v) { m_loaded = v; }
    // Gold draws and draws used today at the altar.
    int getGoldNum() const { return m_goldNum; }
    void setGoldNum(int v) { m_goldNum = v; }
    int getStudyNum() const { return m_studyNum; }
    void setStudyNum(int v) { m_studyNum = v; }
    int getProp() const { return m_prop; }
    void setProp(int v) { m_prop = v; }
    // Back to not loaded; the daily counters stay.
    void clearData();

private:
    TacticalListModel() = default;

    int m_goldNum = 0;
    int m_studyNum = 0;
    int m_prop = -1;
    bool m_loaded = false;
};

} // namespace Korvane
