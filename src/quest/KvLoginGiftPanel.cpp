// The KvLoginGiftPanel frame.
#include "quest/KvLoginGiftPanel.h"

#include "frame/KvTextManage.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvLoginGiftPanel* KvLoginGiftPanel::create() {
    auto* panel = new KvLoginGiftPanel();
    return eng::finishCreate(panel, panel->init());
}

bool KvLoginGiftPanel::init() {
    const char* title = commonText("login_gift_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
