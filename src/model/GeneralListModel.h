// The generals model: the player's roster. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/GeneralInfo.h"

namespace Korvane {

class GeneralListModel : public KvHttpPost1Delegate {
public:
    static GeneralListModel* instance();

    bool isLoaded() const { return m_loaded; }
    // Back to not loaded with an empty roster.
    void clearData() { m_loaded = false; }
    // A copy of the sheet row with that id, or an empty row.
    GeneralInfo getGeneralInfoById(int id);

private:
    GeneralListModel() = default;

    bool m_loaded = false;
};

} // namespace Korvane
