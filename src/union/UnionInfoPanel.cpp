// The union information window.
#include "union/UnionInfoPanel.h"

#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/FixDescPanel.h"
#include "union/UnionInfoNode.h"
#include "union/UnionPostNode.h"
#include "union/UnionUi.h"
#include "union/UnionVipLvUpNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

// Shows three blocks on two pages of two: facts and post on the first, post and VIP on the second.
// The blocks are built once in init(), and the arrows only switch visibility and positions. The
// window listens to the union model to refresh the description, taking the single listener slot at
// the end of init() and again after opening the editor; on destruction it empties the slot only if
// it still holds it.
UnionInfoPanel::~UnionInfoPanel() {
    UnionModel* model = UnionModel::instance();
    if (model->listener == this) model->listener = nullptr;
}

bool UnionInfoPanel::init() {
    const float w = eng::Director::instance()->getWinSize().width;
    const float c = w - 12;
    if (!KvPanelV2::init(UnionUi::text("union_48"), eng::Size(c, 288))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 252));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(c / 2, 10));
    content->addChild(box);
    eng::Node* divider = UnionUi::sprite("vip_line.png");
    divider->setPosition(eng::Point(c / 2, 144));
    content->addChild(divider);
    m_left = UnionUi::pageArrow(false, w);
    m_left->setVisible(false);
    m_right = UnionUi::pageArrow(true, w);
    for (KvButton* button : {m_left, m_right}) {
        button->m_delegate = this;
        // The higher order keeps the arrows above the blocks, which are added later with the
        // default order.
        content->addChild(button, 2);
    }
    m_leftPos = eng::Point(9, 258);
    // The halves meet exactly: at a width of 480 the left block spans 9 to 236 and the right one
    // starts at 236.
    m_rightPos = eng::Point((w - 18) / 2 + 5, 258);
    const eng::Size block((w - 18) / 2 - 4, 272);
    m_info = UnionInfoNode::create(block);
    m_post = UnionPostNode::create(block);
    m_vip = UnionVipLvUpNode::create(block);
    // Checked before the post block is used below; on this path the listener slot has not been
    // taken yet.
    if (!m_info || !m_post || !m_vip) return false;
    for (eng::Node* node :
         {static_cast<eng::Node*>(m_info), static_cast<eng::Node*>(m_post), static_cast<eng::Node*>(m_vip)}) {
        node->setAnchorPoint(eng::Point(0, 1));
        content->addChild(node);
    }
    // The edit button sits inside the post block but reports to this window, which opens the
    // editor.
    m_post->getEditButton()->m_delegate = this;
    showPage(1);
    UnionModel::instance()->listener = this;
    return true;
}

// Needs both arrows and all three blocks to exist. A page other than 2 counts as 1, and the post
// block is never hidden: it moves from the right half to the left.
void UnionInfoPanel::showPage(int page) {
    m_page = page == 2 ? 2 : 1;
    const bool first = m_page == 1;
    m_right->setVisible(first);
    m_left->setVisible(!first);
    m_info->setVisible(first);
    m_vip->setVisible(!first);
    m_info->setPosition(m_leftPos);
    m_post->setPosition(first ? m_rightPos : m_leftPos);
    m_vip->setPosition(m_rightPos);
}

void UnionInfoPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_right) {
        showPage(2);
    } else if (button == m_left) {
        showPage(1);
    } else if (button == m_post->getEditButton()) {
        auto* editor = new FixDescPanel();
        if (!eng::finishCreate(editor, editor->init())) return;
        editor->showInParent(this, true);
        // A contribution window opened meanwhile took the slot; the saved text must still show here.
        UnionModel::instance()->listener = this;
    } else {
        // Buttons that are not this window's own go to the base class, so what it handles itself
        // keeps working.
        KvPanelV2::onButtonClick(button);
    }
}

void UnionInfoPanel::onUnionSel(unsigned char code) {
    // Other codes are ignored, so the facts and VIP blocks are not refreshed from here.
    if (code == 88) m_post->updateDesc();
}

} // namespace Korvane
