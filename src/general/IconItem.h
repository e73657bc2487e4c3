// One talent of the troops detail's talent strip: the talent icon of the info page's row. Main thread
// only.
#pragma once

#include "general/TalentItem.h"

namespace Korvane {

class IconItem : public TalentItem {
public:
    static IconItem* create();
};

} // namespace Korvane
