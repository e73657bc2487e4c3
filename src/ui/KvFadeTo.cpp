// The subtree fade; see KvFadeTo.h.
#include "ui/KvFadeTo.h"

#include "engine/RGBAProtocol.h"

namespace Korvane {

void nodeSetChildOpacity(std::uint8_t opacity, eng::Node* node) {
    if (!node) return;
    // The node's colour side is looked up once for its life, not on every frame of every fade.
    if (eng::RGBAProtocol* rgba = node->rgbaProtocol()) rgba->setOpacity(opacity);
    if (node->getChildren().empty()) return;
    // A copy: a node's setOpacity may not change its children, but a subclass could.
    std::vector<eng::Node*> children = node->getChildren();
    for (eng::Node* child : children)
        nodeSetChildOpacity(opacity, child);
}

KvFadeTo* KvFadeTo::create(float duration, std::uint8_t opacity, std::uint8_t fromOpacity) {
    KvFadeTo* action = new KvFadeTo();
    action->initWithDuration(duration, opacity, fromOpacity);
    action->autorelease();
    return action;
}

bool KvFadeTo::initWithDuration(float duration, std::uint8_t opacity, std::uint8_t fromOpacity) {
    eng::ActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    m_fromOpacity = fromOpacity;
    return true;
}

KvFadeTo* KvFadeTo::clone() const {
    return create(getDuration(), m_toOpacity);
}

void KvFadeTo::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    if (eng::RGBAProtocol* rgba = target ? target->rgbaProtocol() : nullptr)
        m_fromOpacity = rgba->getOpacity();
}

void KvFadeTo::update(float t) {
    float value = m_fromOpacity + (float(m_toOpacity) - float(m_fromOpacity)) * t;
    nodeSetChildOpacity(static_cast<std::uint8_t>(static_cast<int>(value)), getTarget());
}

} // namespace Korvane
