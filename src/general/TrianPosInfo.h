// What a training position reports to its page, passed by value.
#pragma once

namespace Korvane {

struct TrianPosInfo {
    static constexpr int kChoose = 10001;
    static constexpr int kSendAway = 1005;
    static constexpr int kBought = 10002;
    static constexpr int kLevelled = 10003;

    int code = 0;
    int pos = 0;
};

} // namespace Korvane
