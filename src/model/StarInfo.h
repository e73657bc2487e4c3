// One star step of an equipment piece: the first and second numbers of a star part and a third
// (0 when the part has only two).
#pragma once

namespace Korvane {

struct StarInfo {
    int first = 0;
    int second = 0;
    int third = 0;
};

} // namespace Korvane
