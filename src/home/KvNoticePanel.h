// The notice panel: opening it shows the configured notice page in the platform's browser; the
// panel itself holds no content. Nothing in the game opens it. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <string>

namespace Korvane {

class KvNoticePanel : public KvPanelV2 {
public:
    // The configuration's name of the notice page's address.
    static constexpr const char* kUrlName = "notice_url";

    // Autoreleased; null when init fails.
    static KvNoticePanel* create();
    // The configured address, empty when none is configured.
    static std::string noticeUrl();
    bool init() override;

    eng::Size getInsideSize() const { return eng::Size(417 - 18, 206); }
    void closeNoticePanel() {}

private:
    KvNoticePanel() = default;
};

} // namespace Korvane
