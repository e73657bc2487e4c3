/*
 * Builds a stage tile from its picture, or as text if that fails, and adds the won mark when
 * setRes first gets a won stage.
 */
#include "battle/KvYangSanGroud.h"

#include "engine/Log.h"
#include "frame/KvString.h"
#include "model/YangSanModel.h"
#include "ui/KvSprite.h"

namespace Korvane {

KvYangSanGroud* KvYangSanGroud::create(unsigned stageId) {
    auto* tile = new KvYangSanGroud();
    // Only the low 16 bits name the picture: 65538 gives 2.
    const std::string frame = KvString::format("yangshan_check_%d.png", stageId & 0xffff)->m_text;
    // Without the strip's pictures the tile names its stage in text.
    if (!tile->init(eng::Size(240, 37), frame.c_str()) && !tile->init(eng::Size(240, 37), 14.0f)) {
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    return tile;
}

void KvYangSanGroud::setRes(YangSanModel* stage) {
    m_res = stage;
    if (stage && !getPicture()) setText(stage->res.name.c_str());
    // m_wonMark keeps repeated calls from stacking a second mark.
    if (!stage || !stage->is_war || m_wonMark) return;
    KvSprite* mark = KvSprite::spriteWithFrameName("yangsan_challenge_complete.png");
    if (!mark) mark = KvSprite::createSpriteInit();
    mark->setPosition(eng::Point(100, 25));
    mark->setRotation(-15);
    addChild(mark);
    m_wonMark = mark;
}

} // namespace Korvane
