// A level row of the effects window.
#include "union/UnionLevEffectItem.h"

#include "model/UnionModel.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionEffectListNode.h"
#include "union/UnionUi.h"

#include "engine/FileUtils.h"
#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"

namespace Korvane {

// Builds one level row: a framed box, an open or closed badge with the level number under it, and
// the strip of that level's effects. create() hands the new row to finishCreate with init's
// result. init compares the level with the shared union model once, so a row doesn't follow later
// changes of the union's level and has to be built anew. The same open flag picks the badge and is
// passed to the strip.
UnionLevEffectItem* UnionLevEffectItem::create(const UnionLvInfo& level, float width) {
    auto* item = new UnionLevEffectItem();
    return eng::finishCreate(item, item->init(level, width));
}

bool UnionLevEffectItem::init(const UnionLvInfo& level, float width) {
    if (!eng::Node::init()) return false;
    const eng::Size size(width, kHeight);
    setContentSize(size);
    for (const char* frame : {"com_box.png", "union_effect_luminous.png"}) {
        eng::Node* box = KvStretchableImage::boxOfFrame(frame, size);
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        box->setPosition(eng::Point(width / 2, kHeight / 2));
        addChild(box);
    }
    const UnionModel* model = UnionModel::instance();
    // The union's own level counts as open: at union level 3 the rows 1, 2 and 3 are open and row
    // 4 is not.
    m_open = model->lv >= level.lv;
    eng::Node* state = UnionUi::sprite(m_open ? "union_effect_open.png" : "union_effect_unopen.png");
    state->setPosition(eng::Point(47, 41));
    addChild(state);
    eng::Node* ground = UnionUi::sprite("union_effect_ground.png");
    ground->setPosition(eng::Point(47, 13));
    addChild(ground);
    // A number label that can't be created is left out and the row is still built, unlike the
    // strip below, whose failure fails the row.
    if (eng::LabelBMFont* number = eng::LabelBMFont::create(std::to_string(level.lv), "invade.fnt")) {
        number->setAnchorPoint(eng::Point(0.5f, 0));
        number->setScale(0.4f);
        number->setPosition(eng::Point(47, 13 - 1.4f));
        addChild(number, 1);
    }
    eng::Node* lv = UnionUi::sprite("union_effect_lv.png");
    lv->setPosition(eng::Point(47 + 16, 13));
    addChild(lv, 1);
    std::vector<UnionEffect> effects;
    // Each pair's first looks up the effect's info in the model and its second is the value at
    // this level. The strip gets them in add_buff's own order.
    for (const auto& pair : level.add_buff) {
        UnionEffect effect;
        effect.info = model->getUnionEffectInfo(pair.first);
        effect.value = pair.second;
        effects.push_back(effect);
    }
    m_strip = UnionEffectListNode::create(effects, m_open);
    if (!m_strip) return false;
    m_strip->setPosition(eng::Point(95, 0));
    addChild(m_strip, 1);
    return true;
}

} // namespace Korvane
