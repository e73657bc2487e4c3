// The bag's count picker.
#include "item/PackSellNode.h"

#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "model/IPackItem.h"
#include "model/PackGrid.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {

constexpr float kWidth = 237;
constexpr float kHeight = 146;

// One frame serves all three button states. The parent holds the button and the caller only
// borrows the pointer; null means it could not be made, which init turns into its own failure.
KvButton* pictureButton(const char* frame, const eng::Point& at, KvButtonDelegate* delegate,
                        eng::Node* parent) {
    KvButton* button = KvButton::buttonWithImages(frame, frame, frame, "com_click.wav");
    if (!button) return nullptr;
    button->m_delegate = delegate;
    button->setPosition(at);
    parent->addChild(button, 1);
    return button;
}

KvButton* titledButton(const char* title, KvButtonStyle style, const eng::Point& at,
                       KvButtonDelegate* delegate, eng::Node* parent) {
    KvButton* button = KvButton::getCommonButtonV2(title, style, "com_click.wav");
    if (!button) return nullptr;
    button->m_delegate = delegate;
    button->setPosition(at);
    parent->addChild(button, 1);
    return button;
}

} // namespace

PackSellNode* PackSellNode::create() {
    auto* node = new PackSellNode();
    return eng::finishCreate(node, node->init());
}

// The six buttons are checked together at the end, so one that is missing fails the whole picker.
// The title is not made here, since its text depends on the item: showTitle makes it at the first
// setRes.
bool PackSellNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    // The background is optional: without its frame the count is shown on nothing, and the picker
    // still works.
    if (eng::SpriteFrameCache::instance()->spriteFrameByName("com_input_BG.png")) {
        eng::Sprite* input = eng::Sprite::createWithSpriteFrameName("com_input_BG.png");
        input->setPosition(kWidth / 2, 80);
        addChild(input);
    }
    m_countLabel = eng::LabelTTF::create("1", "Arial", 14);
    m_countLabel->setPosition(kWidth / 2, 80);
    addChild(m_countLabel, 1);
    m_tobottom = pictureButton("tobottom.png", eng::Point(kWidth / 2 - 95, 80), this, this);
    m_cut = pictureButton("cut.png", eng::Point(kWidth / 2 - 60, 80), this, this);
    m_add = pictureButton("add.png", eng::Point(kWidth / 2 + 60, 80), this, this);
    m_totop = pictureButton("totop.png", eng::Point(kWidth / 2 + 95, 80), this, this);
    m_ok = titledButton(commonText("Ok"), kKvButtonStyleRed | 2, eng::Point(kWidth / 2 - 55, 22), this, this);
    m_cancel = titledButton(commonText("Cancel"), 2, eng::Point(kWidth / 2 + 55, 22), this, this);
    return m_ok && m_cancel && m_add && m_cut && m_totop && m_tobottom;
}

// The picker opens at the full stack: an item with num 30 gives a range of 1 to 30 and shows 30.
// With no slot or no item the position and id are 0, the name is empty and the count is 1. The
// name has to be copied before renderTitle, which reads it.
void PackSellNode::setRes(const PackGrid* slot) {
    const IPackItem* item = slot ? slot->item : nullptr;
    m_pos = slot ? slot->position : 0;
    m_itemId = item ? item->itemID() : 0;
    m_name = item ? item->name() : std::string();
    // Never below 1, so the range the buttons move in is not empty even for a num of 0.
    m_max = item && item->num() > 1 ? item->num() : 1;
    renderTitle();
    m_count = m_max;
    showCount();
}

// Virtual, so a derived picker changes the wording alone and keeps the count and buttons as they
// are.
void PackSellNode::renderTitle() {
    showTitle(kvFormatText(KvTextManage::instance()->get("pack_CN.json", "pack_85"), {m_name}));
}

// The label is made at the first call and reused afterwards, so repeated setRes calls don't stack
// titles. It hangs down from its top edge at 140.
void PackSellNode::showTitle(const std::string& line) {
    if (!m_title) {
        m_title = eng::LabelTTF::create("", "Arial", 10);
        m_title->setColor(eng::Color3B(240, 167, 40));
        m_title->setAnchorPoint(eng::Point(0.5f, 1));
        m_title->setPosition(kWidth / 2, kHeight - 6);
        addChild(m_title, 1);
    }
    m_title->setString(line);
}

// Every change of m_count has to end here, because getShownCount reads the label and not the
// member.
void PackSellNode::showCount() {
    m_countLabel->setString(kvFormatInts("%d", {m_count}));
}

int PackSellNode::getShownCount() const {
    return replyToInt(m_countLabel->getString().c_str());
}

// With m_max 30 and a count of 30, m_add leaves 30, m_cut gives 29 and m_tobottom gives 1. OK and
// Cancel leave the count alone and go on to m_listener, which can tell them apart by the pointer;
// it must outlive this node or be cleared first.
void PackSellNode::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_add) {
        if (m_count < m_max) ++m_count;
    } else if (button == m_cut) {
        if (m_count > 1) --m_count;
    } else if (button == m_totop) {
        m_count = m_max;
    } else if (button == m_tobottom) {
        m_count = 1;
    } else {
        if ((button == m_ok || button == m_cancel) && m_listener) m_listener->onButtonClick(button);
        return;
    }
    showCount();
}

} // namespace Korvane
