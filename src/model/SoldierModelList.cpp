// The soldier model.
#include "model/SoldierModelList.h"

namespace Korvane {

SoldierModelList* SoldierModelList::instance() {
    static SoldierModelList* s_instance = new SoldierModelList();
    return s_instance;
}

void SoldierModelList::clearData() {
    for (int& lv : m_scienceLv)
        lv = 0;
    m_loaded = false;
}

} // namespace Korvane
