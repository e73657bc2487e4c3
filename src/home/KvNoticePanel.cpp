// The notice panel.
#include "home/KvNoticePanel.h"

#include "frame/KvJavaBridge.h"
#include "model/GlobalConfig.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

KvNoticePanel* KvNoticePanel::create() {
    auto* panel = new KvNoticePanel();
    return eng::finishCreate(panel, panel->init());
}

std::string KvNoticePanel::noticeUrl() {
    // Read afresh on each call, so a changed configuration value is picked up the next time.
    return GlobalConfig::getValueByName(kUrlName);
}

bool KvNoticePanel::init() {
    if (!KvDialogPanel::init()) return false;
    std::string url = noticeUrl();
    // A missing address is no failure: the panel is still created, with a warning in the log and
    // no browser opened.
    if (url.empty()) {
        eng::logWarning("KvNoticePanel", "no notice page is configured");
        return true;
    }
    openURL(url);
    return true;
}

} // namespace Korvane
