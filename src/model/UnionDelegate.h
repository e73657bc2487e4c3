// What a union window implements to hear that the union model has applied the own-union reply
// (code 88). The window sets itself as the model's listener and clears it when it closes.
#pragma once

namespace Korvane {

class UnionDelegate {
public:
    virtual ~UnionDelegate() = default;
    virtual void onUnionSel(unsigned char code) = 0;
};

} // namespace Korvane
