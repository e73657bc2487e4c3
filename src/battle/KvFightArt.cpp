/*
 * Looks up battle pictures by frame name and places them on a node, alone or as a dialog's
 * backdrop.
 */
#include "battle/KvFightArt.h"

#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/Log.h"

namespace Korvane {

KvSprite* KvFightArt::addFrame(eng::Node* parent, const char* frame, const eng::Point& at, int z) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    if (!sprite) {
        eng::logWarning("KvFightArt", "battle picture %s is missing", frame);
        return nullptr;
    }
    sprite->setPosition(at);
    // With a null parent the sprite comes back unattached, and z is not used.
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

void KvFightArt::addDialogFrame(eng::Node* page) {
    const eng::Size size = page->getContentSize();
    eng::Node* body = KvStretchableImage::boxOfFrame("com_dialog_body.png", eng::Size(477, 287));
    // The middle anchor shares the overhang evenly: on a page 457 wide, the 477 body sticks out 10
    // on each side.
    body->setAnchorPoint(eng::Point(0.5f, 0.5f));
    body->setPosition(eng::Point(size.width / 2, size.height / 2));
    page->addChild(body);
    if (KvSprite* head = KvSprite::spriteWithFrameName("com_dialog_head.png")) {
        head->setPosition(eng::Point(size.width / 2, size.height));
        page->addChild(head);
    }
}

} // namespace Korvane
