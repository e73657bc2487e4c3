/*
 * Builds one material cell in two steps: init makes the pressable frame and takes its size, then
 * setRes adds the picture and the count on top. The count label is rebuilt from the amount held,
 * which is read by material type from the resource records or the bag. Placement in setRes and in
 * the label code depends on the size set by init.
 */
#include "item/NeedItem.h"

#include "item/EquipForgeText.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"

#include "engine/FinishCreate.h"

#include <string>

namespace Korvane {

NeedItem* NeedItem::create() {
    auto* item = new NeedItem();
    return eng::finishCreate(item, item->init());
}

bool NeedItem::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    m_button = KvButton::buttonWithImages("com_op_talent.png", "com_op_talent.png", "com_op_talent.png",
                                          "com_click.wav");
    // Without the frame image the cell still gets a pressable 56 x 56 area, so a missing picture
    // does not cost the whole cell.
    if (!m_button) {
        eng::Node* face = eng::Node::create();
        face->setContentSize(eng::Size(56, 56));
        m_button = KvButton::buttonWithNode(face, "com_click.wav");
    }
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    // The cell takes the button's size, and setRes and renderCurNeedCount measure from it.
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_button);
    return true;
}

void NeedItem::setRes(const NeedInfo& material) {
    // Stored before the id check, so getInfo also answers for an empty material, which gets
    // neither picture nor count here.
    m_info = material;
    if (material.id == 0) return;
    if (KvSprite* picture = KvSprite::spriteWithFrameName(material.pic().c_str())) {
        picture->setScale(1.54f);
        picture->setAnchorPoint(eng::Point(0, 1));
        picture->setPosition(eng::Point(2, getContentSize().height - 2));
        addChild(picture, 1);
        m_picture = picture;
    }
    renderCurrentNeedCount();
}

void NeedItem::renderCurrentNeedCount() {
    long long held = 0;
    if (m_info.type == 1) {
        ResourceModel* resource = ResourceListModel::instance()->getResourceModel(m_info.id);
        held = resource ? resource->num : 0;
    } else if (m_info.type >= 2 && m_info.type <= 5) {
        // The whole count: a 16-bit cut would show a large stack as a small one.
        held = PackList::instance()->getItemNum(m_info.type, m_info.id);
    } else {
        // A type with no known store leaves the label as it was.
        return;
    }
    renderCurNeedCount(static_cast<int>(held));
}

// Replaces the label with one for the given amount. With 5 needed, 3 held gives a white "3/5" and
// 5 held a green "5/5"; id 0 counts as 0 needed.
void NeedItem::renderCurNeedCount(int held) {
    if (m_count) m_count->removeFromParent();
    const int needed = m_info.id == 0 ? 0 : m_info.count;
    const std::string shown = std::to_string(held) + "/" + std::to_string(needed);
    m_count = KvStrokeLabel::create(shown.c_str(), "Arial", 11,
                                    held >= needed ? EquipForgeText::kGreen : EquipForgeText::kWhite,
                                    eng::Color3B(0, 0, 0), 1);
    if (!m_count) return;
    m_count->setAnchorPoint(eng::Point(1, 0));
    m_count->setPosition(eng::Point(getContentSize().width - 4, 0));
    addChild(m_count, 2);
}

} // namespace Korvane
