// The replay layer's life: built on the held report, closed once.
#include "battle/KvFightLayer.h"

#include "battle/KvFightDelegate.h"
#include "model/KvReportInfo.h"

namespace Korvane {

KvFightLayer* KvFightLayer::create(int mode) {
    KvFightLayer* layer = new KvFightLayer();
    if (!layer->initWithMode(mode)) {
        delete layer;
        return nullptr;
    }
    return layer;
}

bool KvFightLayer::initWithMode(int mode) {
    if (!eng::Layer::init()) return false;
    m_mode = mode;
    m_report = &KvReportInfo::s_ReportInfo;
    return true;
}

void KvFightLayer::closeResult() {
    if (m_closed) return;
    m_closed = true;
    // The delegate may drop its reference; stay alive until the layer has left its parent.
    retain();
    if (m_delegate) m_delegate->onFightClose();
    removeFromParent();
    release();
}

} // namespace Korvane
