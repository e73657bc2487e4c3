// The KvLoginGiftPanel frame.
#include "quest/KvLoginGiftPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

KvLoginGiftPanel* KvLoginGiftPanel::create() {
    auto* panel = new KvLoginGiftPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool KvLoginGiftPanel::init() {
    const char* title = KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, "login_gift_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
