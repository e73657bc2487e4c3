// The country task's reward entry.
#include "world/TaskResItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

TaskResItem* TaskResItem::create() {
    auto* item = new TaskResItem();
    return eng::finishCreate(item, item->init());
}

} // namespace Korvane
