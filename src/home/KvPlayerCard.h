// The player card the chat room opens on a sender, filled from the folder that owns the card (the
// union folder installs it). The room keeps the tip it is given and asks through here what it is;
// with nothing installed there is no card and the room goes on without one. Main thread only.
#pragma once

#include "frame/KvSeamSlot.h"

namespace Korvane {

class FriendInfo;
class KvButton;
class KvButtonDelegate;
class KvTip;
struct FriendInfoEx;

class KvPlayerCard {
public:
    enum class Button { None, Visit, Fight, AddFriend, Black };

    virtual ~KvPlayerCard() = default;
    // Autoreleased; its relation buttons report to `buttons`.
    virtual KvTip* create(bool isFriend, bool isBlack, KvButtonDelegate* buttons) = 0;
    virtual void setParam(KvTip* card, bool isFriend, bool isBlack) = 0;
    virtual void setDatas(KvTip* card, FriendInfo* selected, FriendInfoEx* data) = 0;
    virtual Button buttonOf(KvTip* card, KvButton* button) = 0;
    // The player the visit and fight buttons act on.
    virtual FriendInfo* player(KvTip* card) = 0;

    static KvSeamSlot<KvPlayerCard>& slot();
};

} // namespace Korvane
