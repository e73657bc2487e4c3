// What a poster of game-server requests implements. Called on the main thread only, once per finished
// request, and never after the poster has left the channel with `KvHttpPost1::destroy`.
#pragma once

namespace Korvane {

class PostInfo;

class KvHttpPost1Delegate {
public:
    virtual ~KvHttpPost1Delegate() = default;

    // Every finished request of this delegate, success or failure, with `status` set.
    virtual void onHttpPostBack(PostInfo* info) { (void)info; }
    // The zone list: ok with the reply body, or not ok with a player-facing message.
    virtual void onSevListBack(bool ok, const char* text) {
        (void)ok;
        (void)text;
    }
};

} // namespace Korvane
