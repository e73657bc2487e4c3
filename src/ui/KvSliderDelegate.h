// What a slider's owner hears when the strip settles on another page.
#pragma once

namespace Korvane {

class KvSliderDelegate {
public:
    virtual ~KvSliderDelegate() = default;
    virtual void onSliderPage(int page) { (void)page; }
};

} // namespace Korvane
