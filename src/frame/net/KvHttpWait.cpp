// The second waiting overlay singleton.
#include "frame/net/KvHttpWait.h"

#include "frame/KvTextManage.h"

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ResetHooks.h"

namespace Korvane {

// Builds the overlay on first use and keeps it across engine resets; if `init` fails, null is
// returned and the next call tries again. A reset only hides the overlay and marks its text stale,
// and the text is read again on the next show or text query.
KvHttpWait* KvHttpWait::instance() {
    static KvHttpWait* s_instance = nullptr;
    if (!s_instance) {
        auto* created = new KvHttpWait();
        if (!created->init()) {
            eng::logError("KvHttpWait", "the waiting overlay could not be built");
            created->release();
            return nullptr;
        }
        s_instance = created;
        eng::ResetHooks::add([created] { created->onEngineReset(); });
    }
    return s_instance;
}

bool KvHttpWait::init() {
    if (!KvUILayer::init()) return false;
    m_overlay.build(this);
    setVisible(false);
    return true;
}

void KvHttpWait::onEngineReset() {
    // The singleton still holds the reference from `new`, so leaving the parent does not delete
    // it.
    if (getParent()) removeFromParent();
    setVisible(false);
    m_textStale = true;
}

void KvHttpWait::refreshText() {
    if (!m_textStale) return;
    m_textStale = false;
    m_overlay.setText(commonText("Loading"));
}

const std::string& KvHttpWait::getWaitText() {
    refreshText();
    return m_overlay.text;
}

void KvHttpWait::show() {
    refreshText();
    m_overlay.show(this);
}

void KvHttpWait::showWait(const char* text) {
    // Must come first: a later refresh would overwrite the caller's text with the default one.
    refreshText();
    m_overlay.showWait(this, text);
}

void KvHttpWait::setMaskShow(bool show) {
    m_overlay.mask->setVisible(show);
}

} // namespace Korvane
