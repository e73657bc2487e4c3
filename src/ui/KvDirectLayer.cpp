// The direction layer.
#include "ui/KvDirectLayer.h"

#include "frame/KvTouchEvent.h"
#include "ui/KvDirectLayerDelegate.h"

#include <cmath>

#include "engine/FinishCreate.h"

namespace Korvane {

KvDirectLayer* KvDirectLayer::create() {
    auto* layer = new KvDirectLayer();
    return eng::finishCreate(layer, layer->init());
}

bool KvDirectLayer::init() {
    if (!KvUILayer::init()) return false;
    m_tracking = false;
    m_start = eng::Point(0, 0);
    setIsTouchEnable(true);
    setTouchDelegate(this);
    return true;
}

void KvDirectLayer::report(float dx) {
    // Cleared before the delegate is told, so the later moves and the release of the same touch
    // report nothing more.
    m_tracking = false;
    if (!m_delegate) return;
    // A finger going from x 100 to 70 gives dx 30 and reports right; zero falls to the left
    // branch.
    if (dx > 0)
        m_delegate->onDirectRight();
    else
        m_delegate->onDirectLeft();
}

void KvDirectLayer::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!event) return;
    m_tracking = true;
    m_start = event->getLocation();
}

void KvDirectLayer::onTouchMove(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!m_tracking || !event) return;
    float dx = m_start.x - event->getLocation().x;
    // Only x counts, and a distance of exactly 20 does not report yet.
    if (std::fabs(dx) > kSwipeDistance) report(dx);
}

void KvDirectLayer::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    // After a swipe already reported by a move, tracking is off and the release ends here.
    if (!m_tracking || !event) return;
    // Kept as the game has it: a release without movement reports left.
    report(m_start.x - event->getLocation().x);
}

void KvDirectLayer::onTouchCancel(eng::Node* node) {
    (void)node;
    // A cancelled touch is dropped without a report.
    m_tracking = false;
}

} // namespace Korvane
