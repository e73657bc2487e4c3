// The online gift bag state.
#include "model/ReceiveGiftInfo.h"

namespace Korvane {

ReceiveGiftInfo* ReceiveGiftInfo::instance() {
    static ReceiveGiftInfo* s_instance = new ReceiveGiftInfo();
    return s_instance;
}

void ReceiveGiftInfo::clearData() {
    m_bagState = 0;
    m_bagId = 0;
    m_bagTime = 0;
}

} // namespace Korvane
