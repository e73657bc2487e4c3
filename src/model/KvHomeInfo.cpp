// The home city model.
#include "model/KvHomeInfo.h"

namespace Korvane {

KvHomeInfo* KvHomeInfo::getHomeInfo() {
    static KvHomeInfo* s_instance = new KvHomeInfo();
    return s_instance;
}

void KvHomeInfo::clearbuild() {}

} // namespace Korvane
