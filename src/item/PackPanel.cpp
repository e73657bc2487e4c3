// The bag window's frame.
#include "item/PackPanel.h"

namespace Korvane {

bool PackPanel::init() {
    return KvPanelV2::init(nullptr, eng::Size(440, 280));
}

} // namespace Korvane
