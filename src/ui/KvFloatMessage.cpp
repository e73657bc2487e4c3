// Floating messages: built, placed in the running scene and sent on their rise.
#include "ui/KvFloatMessage.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/ScaleBy.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

#include <cstring>

namespace Korvane {

KvFloatMessage* KvFloatMessage::make() {
    // Checked before anything is built, so without a scene the public calls return null and leave
    // no message behind.
    if (!eng::Director::instance()->getRunningScene()) return nullptr;
    auto* message = new KvFloatMessage();
    if (!eng::finishCreate(message, message->init())) return nullptr;
    message->ignoreAnchorPointForPosition(false);
    // Bottom centre: the point given to launch is the middle of the lower edge, and the growth
    // spreads upwards and to both sides from there.
    message->setAnchorPoint(eng::Point(0.5f, 0));
    return message;
}

void KvFloatMessage::setText(const char* text, int fontSize, float unit, const eng::Color3B& color) {
    const char* shown = text ? text : "";
    m_label = eng::LabelTTF::create(shown, "Arial", static_cast<float>(fontSize));
    m_label->setColor(color);
    // strlen counts bytes, not characters: "abcde" at unit 10 gives a box 50 wide, and one
    // three-byte UTF-8 character gives 30. The label is centred in the box, so its own width may
    // differ.
    const eng::Size size(static_cast<float>(std::strlen(shown)) * unit, m_label->getContentSize().height);
    setContentSize(size);
    m_label->setPosition(size.width / 2, size.height / 2);
    addChild(m_label);
}

KvFloatMessage* KvFloatMessage::launch(KvFloatMessage* message, const eng::Point& point, float scale,
                                       float grow, float growTime, float riseTime) {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    if (!message || !scene) return nullptr;
    message->setPosition(point);
    message->setScale(scale);
    scene->addChild(message, kZOrder);
    // Both steps multiply the current scale, so the second undoes the first: 0.7 with grow 1.5
    // reaches 1.05 after 0.2 s and is back at 0.7 after 0.4 s. The rise below is started at once
    // and does not wait for this.
    message->runAction(eng::Sequence::create(
        {eng::ScaleBy::create(growTime, grow), eng::ScaleBy::create(growTime, 1.0f / grow)}));
    KvAnimationPlayer::sharedAnimationPlayer()->upFadeHide(message, riseTime, true);
    return message;
}

KvFloatMessage* KvFloatMessage::showFloatMessage(KvFloatMessageType type, const char* text, eng::Node* node) {
    if (!node) return nullptr;
    eng::Point at = KvNodeHelper::childNodeInParentPosition(node, node->getPosition(), true, nullptr);
    const float height = node->getContentSize().height;
    // For a node 40 high, a text starts 40 below the converted point and a picture 20 above it.
    at.y += type == KvFloatMessageText ? -height : height / 2;
    return showFloatMessage(type, text, at);
}

KvFloatMessage* KvFloatMessage::showFloatMessage(KvFloatMessageType type, const char* text,
                                                 const eng::Point& point) {
    KvFloatMessage* message = make();
    if (!message) return nullptr;
    if (type == KvFloatMessagePicture) {
        message->m_picture = KvSprite::spriteWithFrameName(text ? text : "");
        // An unknown frame leaves m_picture null; the message is still launched, with nothing to
        // see, and returned.
        if (message->m_picture) {
            const eng::Size& size = message->m_picture->getContentSize();
            message->setContentSize(size);
            message->m_picture->setPosition(size.width / 2, size.height / 2);
            message->addChild(message->m_picture);
        }
    } else {
        // Each type other than the picture lands here as red text of size 12, with 10 points of
        // box width per byte.
        message->setText(text, 12, 10, eng::Color3B(255, 0, 0));
    }
    return launch(message, point, 0.7f, 1.5f, 0.2f, 0.75f);
}

KvFloatMessage* KvFloatMessage::showFloatMessageEx(eng::Node* node, const char* text, int fontSize,
                                                   const eng::Color3B& color,
                                                   KvFloatMessagePosition position) {
    if (!node) return nullptr;
    eng::Point at = KvNodeHelper::childNodeInParentPosition(node, node->getPosition(), false, nullptr);
    const eng::Size& size = node->getContentSize();
    at.x += size.width / 2;
    // The base position adds no height. A converted point (10, 20) on a 100 x 40 node gives x 60,
    // with y 60 above, 40 at the middle and 20 at the base.
    if (position == KvFloatMessageAbove)
        at.y += size.height;
    else if (position == KvFloatMessageMiddle)
        at.y += size.height / 2;
    return showFloatMessageEx(at, text, fontSize, color);
}

KvFloatMessage* KvFloatMessage::showFloatMessageEx(const eng::Point& point, const char* text, int fontSize,
                                                   const eng::Color3B& color) {
    KvFloatMessage* message = make();
    if (!message) return nullptr;
    // The font size doubles as the width per byte: four bytes at size 20 make a box 80 wide.
    message->setText(text, fontSize, static_cast<float>(fontSize), color);
    return launch(message, point, 1.0f, 1.2f, 0.5f, 1.0f);
}

KvFloatMessage* KvFloatMessage::showFloatMessageColorEx(const eng::Point& point, const char* text,
                                                        int fontSize, const eng::Color3B& color) {
    KvFloatMessage* message = make();
    if (!message) return nullptr;
    const char* shown = text ? text : "";
    KvColorLabel* label = KvColorLabel::label();
    label->ignoreAnchorPointForPosition(false);
    label->setAnchorPoint(eng::Point(0.5f, 0));
    label->appendStringAutoWrap(shown, static_cast<int>(std::strlen(shown)), 1, color, fontSize);
    // Read after the text is appended, as the box takes the label's measured size here and not a
    // byte count.
    const eng::Size& size = label->getContentSize();
    message->setContentSize(size);
    // The label is anchored at its bottom centre like the message, so half the width and zero
    // height make it fill the box. m_label stays unset, so getLabel returns null for these
    // messages.
    label->setPosition(size.width / 2, 0);
    message->addChild(label);
    return launch(message, point, 1.0f, 1.2f, 0.5f, 1.0f);
}

} // namespace Korvane
