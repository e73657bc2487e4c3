// The generals model.
#include "model/GeneralListModel.h"

namespace Korvane {

GeneralListModel* GeneralListModel::instance() {
    static GeneralListModel* s_instance = new GeneralListModel();
    return s_instance;
}

} // namespace Korvane
