/*
 * Lays out one row around its army picture and passes its clicks on. init builds the children once
 * and ends by drawing the empty row; setRes then shows a slot and spaces out the buttons allowed
 * for that row and that player. A click goes to m_delegate as a selection first and then, for a
 * leader button, as the action. The selection image belongs to no single row: setSel takes it over
 * from the row that had it.
 */
#include "battle/KvYangSanFlatNode.h"

#include "battle/KvYangSanFlatNodeDelegate.h"
#include "frame/KvString.h"
#include "home/KvLegionSeams.h"
#include "model/CropModel.h"
#include "model/GeneralInfo.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/LabelTTF.h"

namespace Korvane {

namespace {

// One picture serves all three button states. The result may be null, which init checks for all
// its buttons together.
KvButton* imageButton(const char* frame, KvButtonDelegate* delegate) {
    KvButton* button = KvButton::buttonWithImages(frame, frame, frame, "com_click.wav");
    if (button) button->m_delegate = delegate;
    return button;
}

KvSprite* spriteOf(const std::string& frame) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame.c_str());
    return sprite ? sprite : KvSprite::createSpriteInit();
}

} // namespace

KvYangSanFlatNode* KvYangSanFlatNode::create(int row, const eng::Size& size) {
    auto* node = new KvYangSanFlatNode();
    if (!node->init(row, size)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool KvYangSanFlatNode::init(int row, const eng::Size& size) {
    if (!eng::Node::init()) return false;
    m_row = row;
    const eng::Size content(size.width - 9, size.height);
    setContentSize(content);
    m_select = imageButton("com_box.png", this);
    m_up = imageButton("yangsan_team_up.png", this);
    m_down = imageButton("yangsan_team_down.png", this);
    m_close = imageButton("yangsan_team_close.png", this);
    if (!m_select || !m_up || !m_down || !m_close) return false;
    m_select->setAnchorPoint(eng::Point(0, 0));
    addChild(m_select);
    // The portrait cell is asked for through a seam and may be null; the row then works without it
    // and the army picture is centred on the full width.
    m_generalCell = KvLegionSeams::generalCells().call(KvLegionSeams::kPart, this);
    float cellWidth = 0;
    if (m_generalCell) {
        m_generalCell->setAnchorPoint(eng::Point(1, 0.5f));
        m_generalCell->setPosition(eng::Point(content.width - 5, content.height / 2));
        addChild(m_generalCell, 1);
        cellWidth = m_generalCell->getContentSize().width;
    }
    m_army = spriteOf(KvString::format("barrack_army_%d.png", row)->m_text);
    m_army->setAnchorPoint(eng::Point(0.5f, 1));
    // Centred in the space left of the portrait: with size.width 200 the content is 191 wide, and
    // a cell 41 wide gives x = 75.
    m_army->setPosition(eng::Point((content.width - cellWidth) / 2, content.height));
    addChild(m_army, 1);
    // Only the height is fixed here; setRes chooses x, as it depends on how many buttons show.
    for (KvButton* b : {m_up, m_down, m_close}) {
        b->setPositionY(12);
        addChild(b, 2);
    }
    m_captain = spriteOf("yangsan_team_captain.png");
    m_captain->setAnchorPoint(eng::Point(0, 1));
    m_captain->setPosition(eng::Point(2, content.height - 2));
    addChild(m_captain, 1);
    m_name = eng::LabelTTF::create("", "Arial", 10);
    m_name->setColor(eng::Color3B(243, 234, 160));
    m_name->setPosition(eng::Point(m_army->getPositionX(), 28));
    addChild(m_name, 1);
    // Has to come last: setRes reads the army picture's x and touches the buttons, the name and
    // the captain's mark.
    setRes(nullptr, false);
    return true;
}

// Two leader flags play different parts: playerLeads decides whether the buttons appear at all,
// while the slot's own extra marks the member as leader, which shows the captain's mark and takes
// away the remove button.
void KvYangSanFlatNode::setRes(const CropModel* slot, bool playerLeads) {
    m_res = slot;
    if (m_generalCell) {
        // A general the sheet lacks shows the empty portrait.
        GeneralModel* general =
            slot && slot->general && slot->general->info().id != 0 ? slot->general : nullptr;
        KvLegionSeams::generalCellShows().call(KvLegionSeams::kPart, m_generalCell, general);
    }
    const float a = m_army->getPositionX();
    const bool memberLeads = slot && slot->extra != 0;
    m_up->setVisible(playerLeads);
    m_down->setVisible(playerLeads);
    m_close->setVisible(playerLeads);
    if (playerLeads) {
        // The top row cannot move up, the bottom one not down, and the leader is never removed.
        if (m_row == 0) {
            m_up->setVisible(false);
            if (memberLeads) {
                m_close->setVisible(false);
                // One remaining button stands in the centre, two stand 20 to either side and three
                // stand 35 apart. With the army picture at x 75 that gives 75, then 55 and 95,
                // then 40, 75 and 110.
                m_down->setPositionX(a);
            } else {
                m_down->setPositionX(a - 20);
                m_close->setPositionX(a + 20);
            }
        } else if (m_row == 1) {
            if (memberLeads) {
                m_close->setVisible(false);
                m_up->setPositionX(a - 20);
                m_down->setPositionX(a + 20);
            } else {
                m_up->setPositionX(a - 35);
                m_down->setPositionX(a);
                m_close->setPositionX(a + 35);
            }
        } else {
            // Any row number other than 0 and 1 is treated as the bottom row.
            m_down->setVisible(false);
            if (memberLeads) {
                m_close->setVisible(false);
                m_up->setPositionX(a);
            } else {
                m_up->setPositionX(a - 20);
                m_close->setPositionX(a + 20);
            }
        }
    }
    // Runs after the layout above so that it overrides it: an empty slot shows no leader buttons
    // even to the leader. The select button is left alone, so an empty row can still be chosen.
    if (!slot || !slot->general) {
        m_name->setVisible(false);
        m_captain->setVisible(false);
        m_up->setVisible(false);
        m_down->setVisible(false);
        m_close->setVisible(false);
        return;
    }
    m_name->setVisible(true);
    m_name->setString(slot->extraText);
    m_captain->setVisible(memberLeads);
}

// Leaving the old parent drops that parent's reference, so the image is retained until addChild
// has taken a new one. The position is set even when the image is already here.
void KvYangSanFlatNode::setSel(eng::Node* selection) {
    if (!selection) return;
    if (selection->getParent() != this) {
        selection->retain();
        selection->removeFromParentAndCleanup(false);
        addChild(selection, 1);
        selection->release();
    }
    selection->setPosition(eng::Point(-10, getContentSize().height / 2 - 3));
    selection->setVisible(true);
}

void KvYangSanFlatNode::onButtonClick(KvButton* button) {
    if (!m_delegate) return;
    // The selection goes first because the action calls carry no row: the delegate can only know
    // from this call which member is meant. The select button sends nothing more.
    m_delegate->onYangSanFlatSel(m_row);
    if (button == m_close)
        m_delegate->onYangSanFlatRemove();
    else if (button == m_up)
        m_delegate->onYangSanFlatUp();
    else if (button == m_down)
        m_delegate->onYangSanFlatDown();
}

} // namespace Korvane
