// The login rewards of both kinds and the gift-pack states. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace eng {
class Array;
}

namespace Korvane {

class LoginGiftInfoList : public KvHttpPost1Delegate {
public:
    static LoginGiftInfoList* instance();

    // Null until a reply filled them, and again after `clearData`.
    eng::Array* loginGifts0() const { return m_loginGifts0; }
    eng::Array* loginGifts1() const { return m_loginGifts1; }
    eng::Array* giftStates() const { return m_giftStates; }
    // Replaces a list (retained); a reply handler is its only writer.
    void setLists(eng::Array* kind0, eng::Array* kind1, eng::Array* states);
    // Releases the three lists.
    void clearData();

private:
    LoginGiftInfoList() = default;

    eng::Array* m_loginGifts0 = nullptr;
    eng::Array* m_loginGifts1 = nullptr;
    eng::Array* m_giftStates = nullptr;
};

} // namespace Korvane
