// The team campaign's player state.
#include "model/YangSanModelList.h"

namespace Korvane {

YangSanModelList* YangSanModelList::instance() {
    static YangSanModelList* s_instance = new YangSanModelList();
    return s_instance;
}

bool YangSanModelList::isFought(int stageId) const {
    auto it = m_fought.find(stageId);
    return it != m_fought.end() && it->second;
}

void YangSanModelList::clearData() {
    for (auto& entry : m_fought)
        entry.second = false;
    m_team.clear();
}

} // namespace Korvane
