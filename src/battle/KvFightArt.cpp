#include "battle/KvFightArt.h"

#include "ui/KvSprite.h"

#include "engine/Log.h"

namespace Korvane {

KvSprite* KvFightArt::addFrame(eng::Node* parent, const char* frame, const eng::Point& at, int z) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    if (!sprite) {
        eng::logWarning("KvFightArt", "battle picture %s is missing", frame);
        return nullptr;
    }
    sprite->setPosition(at);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

} // namespace Korvane
