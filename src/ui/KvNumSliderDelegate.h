// What a number picker's owner hears when another number is selected.
#pragma once

namespace Korvane {

class KvNumSliderDelegate {
public:
    virtual ~KvNumSliderDelegate() = default;
    virtual void onNumSliderSel(int number) = 0;
};

} // namespace Korvane
