// An added attribute of an equipment piece: its add-attribute id and value.
#pragma once

namespace Korvane {

struct AddAttr {
    int id = 0;
    int value = 0;
};

} // namespace Korvane
