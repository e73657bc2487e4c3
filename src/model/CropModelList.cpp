// The legion formation.
#include "model/CropModelList.h"

#include "model/GeneralListModel.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"

namespace Korvane {

CropModelList* CropModelList::instance() {
    static CropModelList* s_instance = new CropModelList();
    return s_instance;
}

void CropModelList::clearData() {
    m_loaded = false;
}

} // namespace Korvane
