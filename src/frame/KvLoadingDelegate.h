// What the owner of a loading screen hears: the bar half way (the moment to build the next scene)
// and the bar full (the screen then removes itself). The loading screen is passed so that an owner
// running several kinds of scene change can read its tag. Both do nothing unless overridden.
#pragma once

namespace Korvane {

class KvLoading;

class KvLoadingDelegate {
public:
    virtual ~KvLoadingDelegate() = default;
    virtual void onLoadingHalf(KvLoading* loading) { (void)loading; }
    virtual void onLoadingCompleted(KvLoading* loading) { (void)loading; }
};

} // namespace Korvane
