// An effect of a level row.
#include "union/UnionEffectItem.h"

#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace Korvane {

// Builds one effect cell in init(): a frame, the effect's picture at the same centre and a caption
// beneath them. The open flag is used only while building, so a cell does not change when its
// level opens later; it has to be created again.
UnionEffectItem* UnionEffectItem::create(const UnionEffect& effect, bool open) {
    auto* item = new UnionEffectItem();
    return eng::finishCreate(item, item->init(effect, open));
}

bool UnionEffectItem::init(const UnionEffect& effect, bool open) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(46, 64));
    eng::Node* frame = UnionUi::sprite("com_op_talent.png");
    frame->setPosition(eng::Point(23, 42));
    addChild(frame);
    eng::Node* picture = UnionUi::sprite(effect.info.pic);
    picture->setPosition(eng::Point(23, 42));
    picture->setScale(1.4f);
    // Added after the frame so that it is drawn on top of it.
    addChild(picture);
    // The effect's name is data: it goes in as text, never as a format.
    const std::string text = effect.info.name + "+" + std::to_string(effect.value) + "%";
    m_label = UnionUi::label(this, text, 11, open ? UnionUi::kValue : UnionUi::kGrey, eng::Point(0.5f, 0.5f),
                             eng::Point(23, 8));
    // The picture is held as a plain node, so it is tinted only if it really is a sprite; the
    // frame keeps its colours.
    if (!open)
        if (auto* sprite = dynamic_cast<eng::Sprite*>(picture)) sprite->setColor(UnionUi::kGrey);
    return true;
}

} // namespace Korvane
