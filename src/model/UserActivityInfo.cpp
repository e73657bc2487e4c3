// The daily errands.
#include "model/UserActivityInfo.h"

#include "engine/Array.h"

namespace Korvane {

UserActivityInfo* UserActivityInfo::instance() {
    static UserActivityInfo* s_instance = new UserActivityInfo();
    return s_instance;
}

void UserActivityInfo::setErrands(eng::Array* errands) {
    eng::setRef(m_errands, errands);
}

void UserActivityInfo::clearData() {
    eng::clearRef(m_errands);
    m_useNum = 0;
}

} // namespace Korvane
