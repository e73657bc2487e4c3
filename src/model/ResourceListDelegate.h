// What a listener of the depot resources implements; told after every depot update (code 136).
#pragma once

namespace Korvane {

class ResourceListDelegate {
public:
    virtual ~ResourceListDelegate() = default;
    virtual void onResourceListSel(unsigned char code) { (void)code; }
};

} // namespace Korvane
