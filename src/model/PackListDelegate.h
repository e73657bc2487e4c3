// What a listener of the bag implements; told after every bag update (code 160).
#pragma once

namespace Korvane {

class PackListDelegate {
public:
    virtual ~PackListDelegate() = default;
    virtual void onPackSel(unsigned char code) { (void)code; }
};

} // namespace Korvane
