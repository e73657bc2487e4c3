/*
 * Narrows the picker's candidates to the generals that may stand on one side of a heritage, using
 * the side, source and exclusions stored by init.
 */
#include "general/GeneralSelectHeritagePanel.h"

#include "model/GeneralListModel.h"

#include <algorithm>

namespace Korvane {

bool GeneralSelectHeritagePanel::init(int side, int sourceId, const std::vector<int>& excluded) {
    // Stored before the base init, so that a list built there already follows them.
    m_side = side;
    m_sourceId = sourceId;
    m_excluded = excluded;
    return GeneralSelectPanel::init();
}

std::vector<GeneralModel*> GeneralSelectHeritagePanel::getSourceByType() {
    GeneralListModel* model = GeneralListModel::instance();
    // A null source lifts the level limit. With a source at level 40, a giver needs at least 40
    // and a receiver at most 40.
    const GeneralModel* source = m_sourceId != 0 ? model->getGeneralModel(m_sourceId) : nullptr;
    std::vector<GeneralModel*> out;
    for (GeneralModel* g : model->getGeneralList()) {
        if (std::find(m_excluded.begin(), m_excluded.end(), g->g_id) != m_excluded.end()) continue;
        if (m_side == Giver) {
            if (g->heritage != 0) continue;
            if (source && g->lv < source->lv) continue;
        } else {
            if (g->inherit != 0) continue;
            if (source && g->lv > source->lv) continue;
        }
        out.push_back(g);
    }
    return out;
}

} // namespace Korvane
