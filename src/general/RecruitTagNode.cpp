/*
 * Draws a tier heading from a background strip, a marker at its left end and a centred text. init
 * fails without the label, so setText uses m_label unchecked, while the strip and the marker may
 * be missing.
 */
#include "general/RecruitTagNode.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "general/GeneralUi.h"
#include "ui/KvSprite.h"

namespace Korvane {

RecruitTagNode* RecruitTagNode::create() {
    auto* node = new RecruitTagNode();
    return eng::finishCreate(node, node->init());
}

bool RecruitTagNode::init() {
    if (!eng::Node::init()) return false;
    m_background =
        GeneralUi::sprite(this, "general_recruit_prestige.png", eng::Point(0, 1), eng::Point(0, 0));
    // Without its art the heading keeps the height the layout counts on.
    const eng::Size size = m_background ? m_background->getContentSize() : eng::Size(200, 16);
    // The size has to be set before placeMarker, which centres the marker on this height: the
    // fallback of 16 puts it at y -8.
    setContentSize(size);
    placeMarker("ui_point_green_15.png");
    m_label = GeneralUi::label(this, "", 8, eng::Color3B::WHITE, eng::Point(0.5f, 0.5f),
                               eng::Point(size.width / 2, -size.height / 2), 2);
    return m_label != nullptr;
}

void RecruitTagNode::placeMarker(const char* frame) {
    // The marker is swapped as a whole. If the new art is missing, m_marker becomes null and the
    // next call has nothing to remove.
    if (m_marker) m_marker->removeFromParentAndCleanup(true);
    m_marker = GeneralUi::sprite(this, frame, eng::Point(0.5f, 0.5f),
                                 eng::Point(0.4f, -getContentSize().height / 2), 1);
}

void RecruitTagNode::setText(const char* text, const eng::Color3B& color) {
    m_label->setString(text ? text : "");
    m_label->setColor(color);
}

void RecruitTagNode::setIsShowLock(bool lock) {
    m_lock = lock;
    placeMarker(lock ? "general_recruit_lock.png" : "ui_point_green_15.png");
}

} // namespace Korvane
