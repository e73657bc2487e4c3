// The skill model.
#include "model/SkillModelList.h"

namespace Korvane {

SkillModelList* SkillModelList::instance() {
    static SkillModelList* s_instance = new SkillModelList();
    return s_instance;
}

} // namespace Korvane
