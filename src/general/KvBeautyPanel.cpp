#include "general/KvBeautyPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool KvBeautyPanel::init() {
    return KvPanelV2::init(KvTextManage::instance()->get("beauty_CN.json", "beauty_title"),
                           eng::Size(440, 280));
}

} // namespace Korvane
