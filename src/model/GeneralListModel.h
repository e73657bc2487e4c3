// The generals model: every general type with its talents and level steps, and the player's roster
// with the generals that left it (candidates). Merges every "General|upGenerals" block that a reply
// carries and tells its listeners. A singleton that owns its generals; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/GeneralInfo.h"
#include "model/GeneralLevelInfo.h"
#include "model/GeneralListDelegate.h"
#include "model/GeneralModel.h"
#include "model/KvListenerList.h"
#include "model/TalentInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

template <class T> class KvSheetSingleton;

class GeneralListModel : public KvHttpPost1Delegate {
public:
    static GeneralListModel* instance();

    bool isLoaded() const { return m_loaded; }
    // Posts the roster fetch (command 26).
    void getGenerals();
    void onHttpPostBack(PostInfo* info) override;
    // Merges the "General|upGenerals" block of a parsed reply, when present, and tells the listeners.
    void updateGenerals(eng::Dictionary* reply);

    GeneralModel* getGeneralModel(int gId) const;
    GeneralModel* getCandGeneralModel(int gId) const;
    // The roster, highest sort key first.
    std::vector<GeneralModel*> getGeneralList();
    // The candidates, highest need_prestige first.
    std::vector<GeneralModel*> getCanGeneralList();
    // A copy of the sheet row with that id, or an empty row.
    GeneralInfo getGeneralInfoById(int id) const;
    // A general of that sheet row with default server state, owned by the caller.
    GeneralModel* getGeneralNewModel(int id) const;
    TalentInfo getTalentInfo(int id) const;
    GeneralLevelInfo getGeneralLevelInfoByLV(int lv) const;
    // The first level row whose tactical_num is n: where the n-th soul slot opens.
    GeneralLevelInfo getGeneralLevelInfoByTNum(int n) const;
    const std::vector<GeneralInfo>& generalInfos() const { return m_generalInfos; }
    // Applies the name elements of one general configuration file; false when it cannot be read or
    // has no root.
    static bool readGeneralConfig(const std::string& path);

    // Joins the roster unless a general with that g_id is there; it leaves the candidates.
    void addGeneralModel(GeneralModel* model);
    // Leaves the roster for the candidates; null when not in the roster.
    GeneralModel* delGeneralModel(int gId);
    void addCanGeneralModel(GeneralModel* model);
    // Leaves the candidates without being freed: the caller owns it then.
    GeneralModel* delCanGeneralModel(int gId);
    // Every listener, in order, gets code 136.
    void updateFinish();
    // Removes one registration of the listener.
    void destroy(GeneralListDelegate* listener);
    // Back to not loaded with an empty roster; the candidates and the sheets stay.
    void clearData();

    // Panels register by appending.
    KvListenerList<GeneralListDelegate> listeners;

private:
    friend class KvSheetSingleton<GeneralListModel>;
    GeneralListModel();
    void readSheets();
    void reloadSheets();
    void loadGeneralXML();
    void getGeneralInfoList();
    void getAdaptiveInfoList();
    void getTalentInfoList();
    void getGeneralLevelInfoList();
    // Frees the roster (a general also kept as a candidate stays alive there).
    void dropRoster();
    // Formation slots let go of the general before it is freed.
    void freeGeneral(GeneralModel* general);

    std::vector<GeneralInfo> m_generalInfos;
    std::vector<TalentInfo> m_talentInfos;
    std::vector<GeneralLevelInfo> m_levelInfos;
    std::vector<GeneralModel*> m_generals;
    std::vector<GeneralModel*> m_candidates;
    bool m_loaded = false;
};

} // namespace Korvane
