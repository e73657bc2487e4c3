// The trader window's frame.
#include "item/TraderPanel.h"

namespace Korvane {

bool TraderPanel::init() {
    return KvPanelV2::init(nullptr, eng::Size(440, 280));
}

} // namespace Korvane
