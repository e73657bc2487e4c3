// One re-rolled attribute offer of an equipment piece: the offer number, add-attribute id and value.
#pragma once

namespace Korvane {

struct ResetInfo {
    int number = 0;
    int id = 0;
    int value = 0;
};

} // namespace Korvane
