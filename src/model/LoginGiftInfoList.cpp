// The login gift lists.
#include "model/LoginGiftInfoList.h"

#include "engine/Array.h"

namespace Korvane {

LoginGiftInfoList* LoginGiftInfoList::instance() {
    static LoginGiftInfoList* s_instance = new LoginGiftInfoList();
    return s_instance;
}

void LoginGiftInfoList::setLists(eng::Array* kind0, eng::Array* kind1, eng::Array* states) {
    eng::setRef(m_loginGifts0, kind0);
    eng::setRef(m_loginGifts1, kind1);
    eng::setRef(m_giftStates, states);
}

void LoginGiftInfoList::clearData() {
    eng::clearRef(m_loginGifts0);
    eng::clearRef(m_loginGifts1);
    eng::clearRef(m_giftStates);
}

} // namespace Korvane
