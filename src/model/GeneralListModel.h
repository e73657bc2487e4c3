// The generals model: the player's roster. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/GeneralInfo.h"
#include "model/GeneralListDelegate.h"
#include "model/GeneralModel.h"
#include "model/KvListenerList.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class GeneralListModel : public KvHttpPost1Delegate {
public:
    static GeneralListModel* instance();

    bool isLoaded() const { return m_loaded; }
    // Back to not loaded with an empty roster; the candidates stay.
    void clearData();
    // A copy of the sheet row with that id, or an empty row.
    GeneralInfo getGeneralInfoById(int id);

    // Merges the "General|upGenerals" block of a parsed reply, when present, and tells the listeners.
    void updateGenerals(eng::Dictionary* reply);
    GeneralModel* getGeneralModel(int gId) const;
    GeneralModel* getCandGeneralModel(int gId) const;
    // The roster, highest sort key first.
    std::vector<GeneralModel*> getGeneralList();
    // Joins the roster unless a general with that g_id is there; it leaves the candidates.
    void addGeneralModel(GeneralModel* model);
    // Leaves the roster for the candidates; null when not in the roster.
    GeneralModel* delGeneralModel(int gId);
    // Every listener, in order, gets code 136.
    void updateFinish();
    // Removes one registration of the listener.
    void destroy(GeneralListDelegate* listener);

    // Panels register by appending.
    KvListenerList<GeneralListDelegate> listeners;

private:
    GeneralListModel() = default;

    std::vector<GeneralModel*> m_generals;
    std::vector<GeneralModel*> m_candidates;
    bool m_loaded = false;
};

} // namespace Korvane
