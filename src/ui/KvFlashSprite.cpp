/*
 * Builds a sprite from a cached frame and starts its endless pulse within one factory call, so the
 * caller only has to place it.
 */
#include "ui/KvFlashSprite.h"

#include "engine/FadeTo.h"
#include "engine/FinishCreate.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

KvFlashSprite* KvFlashSprite::CreateFlashSprite(const char* frameName, float fadeIn, float fadeOut) {
    if (!frameName) return nullptr;
    auto* sprite = new KvFlashSprite();
    if (!eng::finishCreate(sprite, sprite->initWithSpriteFrame(
                                       eng::SpriteFrameCache::instance()->spriteFrameByName(frameName))))
        return nullptr;
    sprite->setHightlight(true);
    // Only the first fade-in climbs from 0; each later round swings between 50 and 200.
    sprite->setOpacity(0);
    sprite->runAction(eng::RepeatForever::create(eng::Sequence::createWithTwoActions(
        eng::FadeTo::create(fadeIn, 200), eng::FadeTo::create(fadeOut, 50))));
    return sprite;
}

} // namespace Korvane
