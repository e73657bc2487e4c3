// The tactic model.
#include "model/TacticalListModel.h"

namespace Korvane {

TacticalListModel* TacticalListModel::instance() {
    static TacticalListModel* s_instance = new TacticalListModel();
    return s_instance;
}

void TacticalListModel::clearData() {
    m_loaded = false;
    m_prop = -1;
}

} // namespace Korvane
