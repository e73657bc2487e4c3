// One attachment of a mail: the item type (the shared item record's types), the item id and the
// count. A reference-counted engine object.
#pragma once

#include "engine/Ref.h"

namespace Korvane {

class MailItemInfo : public eng::Ref {
public:
    // Autoreleased.
    static MailItemInfo* create();

    int type = 0;
    int id = 0;
    int num = 0;
};

} // namespace Korvane
