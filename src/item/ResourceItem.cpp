/*
 * Builds a list row whose whole area is one button, with the picture, name and amount laid over
 * it. init makes the fixed parts once, and setRes then fills them from a record and may be called
 * again for another one. The row sets no delegate on its button, so whoever holds the row has to
 * do it to hear presses.
 */
#include "item/ResourceItem.h"

#include "item/ItemParts.h"

#include "frame/KvTextFormat.h"
#include "model/ResourceModel.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

using ItemParts::frameOrEmpty;

namespace {

const eng::Color3B kText(241, 215, 111);

// Anchored at the top left, so y is the top of the text: the name hangs from 31 and the amount
// from 18.
eng::LabelTTF* label(eng::Node* parent, float x, float y) {
    return ItemParts::label(parent, "", 10, kText, eng::Point(x, y), eng::Point(0, 1));
}

} // namespace

ResourceItem* ResourceItem::create() {
    auto* item = new ResourceItem();
    return eng::finishCreate(item, item->init());
}

bool ResourceItem::init() {
    if (!eng::Node::init()) return false;
    const eng::Size size(kWidth, kHeight);
    setContentSize(size);
    eng::Node* face = KvStretchableImage::boxOfFrame("com_box.png", size);
    // Without the box frame a plain node of the same size stands in, so the row can still be
    // pressed.
    if (!face) face = eng::Node::create();
    face->setContentSize(size);
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 0));
    m_button->setPosition(0, 0);
    addChild(m_button);
    // The row's parts are placed from its top-left corner.
    eng::Node* frame = frameOrEmpty("op_talent.png");
    frame->setScale(0.5f);
    frame->setPosition(20, kHeight / 2);
    addChild(frame, 1);
    m_name = label(this, 40, kHeight - 4);
    m_num = label(this, 40, kHeight - 17);
    return true;
}

// The last picture is removed before the next is added, so a refilled row shows only one. A null
// record gives id 0 and blank texts.
void ResourceItem::setRes(ResourceModel* record) {
    m_resourceId = record ? record->ID() : 0;
    if (m_picture) m_picture->removeFromParent();
    m_picture = frameOrEmpty(record ? record->info.getPic60_60() : std::string());
    m_picture->setScale(0.5f);
    m_picture->setAnchorPoint(eng::Point(0, 1));
    m_picture->setPosition(6, kHeight - 4);
    addChild(m_picture, 1);
    m_name->setString(record ? record->name() : std::string());
    m_num->setString(record ? kvFormatInts("%d", {record->num}) : std::string());
}

} // namespace Korvane
