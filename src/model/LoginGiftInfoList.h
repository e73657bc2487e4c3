// The login rewards of both kinds (command 201) and the gift-pack states (256), asked in that
// order, with their look-ups. A singleton; main thread only. One listener, set by the screen that
// asked and cleared when it closes.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class CallbackLoginGiftDelegate;

class LoginGiftInfoList : public KvHttpPost1Delegate {
public:
    static LoginGiftInfoList* instance();

    // Command 201; its reply asks for the gift-pack states.
    void onPostgetLoginReward();
    // Command 256; its reply tells the listener.
    void onPostgetSpreeInfo();
    void onHttpPostBack(PostInfo* info) override;

    // The gift id of the first gift of that login day in the kind-1 or the kind-0 list; 0 when none.
    int GetUId(int day, bool kind1) const;
    // The gift count of the first gift of that login day in the list of that kind (0 or 1); 0 else.
    int getGiftCount(int day, int kind) const;
    // 1 listed and unused, 3 used, 2 not listed; states with a negative use time are passed over.
    int getGiftState(int pos) const;

    // Null until a reply filled them, and again after `clearData`.
    eng::Array* loginGifts0() const { return m_loginGifts0; }
    eng::Array* loginGifts1() const { return m_loginGifts1; }
    eng::Array* giftStates() const { return m_giftStates; }
    // Releases the three lists.
    void clearData();

    CallbackLoginGiftDelegate* listener = nullptr; // not owned

private:
    LoginGiftInfoList() = default;
    void readLoginReward(eng::Dictionary* member);
    void readSpreeInfo(eng::Dictionary* member);

    eng::Array* m_loginGifts0 = nullptr;
    eng::Array* m_loginGifts1 = nullptr;
    eng::Array* m_giftStates = nullptr;
};

} // namespace Korvane
