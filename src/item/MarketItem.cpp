/*
 * Builds a levy row in two stages. The init method lays out the box, the icon frame, the captions
 * and three empty value labels, and setRes then fills them from a model. A row can be given a new
 * model at any time, since setRes replaces the picture and overwrites the texts. It writes to the
 * labels that init made, so it must run only on a row that came out of create successfully.
 */
#include "item/MarketItem.h"

#include "item/ItemParts.h"

#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "model/ResourceListModel.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

using ItemParts::frameOrEmpty;

namespace {

const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kNumber(248, 247, 119);

// The anchor is the middle of the left edge, so x is where the text starts and y is its centre
// line.
eng::LabelTTF* label(eng::Node* parent, const std::string& text, const eng::Color3B& color, float x,
                     float y) {
    return ItemParts::label(parent, text, 10, color, eng::Point(x, y), eng::Point(0, 0.5f));
}

} // namespace

MarketItem* MarketItem::create() {
    auto* item = new MarketItem();
    return eng::finishCreate(item, item->init());
}

bool MarketItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    eng::Node* face = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(kWidth, kHeight));
    // Without the box image a bare node of the same size takes its place, so the button still has
    // a face and the row its measure.
    if (!face) face = eng::Node::create();
    face->setContentSize(eng::Size(kWidth, kHeight));
    m_button = KvButton::buttonWithNode(face, "");
    if (!m_button) return false;
    // The button hangs from its top left corner, so the row's contents lie at negative y, from 0
    // down to -49.7.
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(0, 0);
    m_button->setIsEnable(false);
    addChild(m_button);
    eng::Node* frame = frameOrEmpty("op_talent.png");
    frame->setScale(0.6f);
    frame->setPosition(24, -kHeight / 2);
    addChild(frame, 1);
    const char* table = "market_CN.json";
    eng::LabelTTF* limitCaption =
        label(this, KvTextManage::instance()->get(table, "market_4"), kCaption, 50, -27);
    eng::LabelTTF* demandCaption =
        label(this, KvTextManage::instance()->get(table, "market_5"), kCaption, 50, -40);
    m_name = label(this, "", kNumber, 50, -12);
    // The value starts 2 units after the caption, whatever its translated width: a caption 30 wide
    // puts it at x = 82.
    m_limit = label(this, "", kNumber, 52 + limitCaption->getContentSize().width, -27);
    m_demand = label(this, "", kNumber, 52 + demandCaption->getContentSize().width, -40);
    return true;
}

void MarketItem::setRes(const MarketItemModel& model) {
    m_model = model;
    const ResourceInfo row = ResourceListModel::instance()->getResourceInfoByID(model.resourceId);
    // The previous picture goes first, otherwise a second call would stack pictures in the row.
    if (m_picture) m_picture->removeFromParent();
    m_picture = frameOrEmpty(row.getPic60_60());
    m_picture->setScale(0.6f);
    m_picture->setAnchorPoint(eng::Point(0, 1));
    // The frame and picture are shown at 0.6 so the row keeps its height.
    m_picture->setPosition(10, -7);
    addChild(m_picture, 1);
    m_name->setString(row.name);
    m_limit->setString(kvFormatInts("%d", {model.limit}));
    m_demand->setString(kvFormatInts("%d", {model.demand}));
}

} // namespace Korvane
