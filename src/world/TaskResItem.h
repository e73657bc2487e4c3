// One reward entry of the country task window; it looks as the rations' entries do.
#pragma once

#include "world/CountryRationsItem.h"

namespace Korvane {

class TaskResItem : public CountryRationsItem {
public:
    static TaskResItem* create();

private:
    TaskResItem() = default;
};

} // namespace Korvane
