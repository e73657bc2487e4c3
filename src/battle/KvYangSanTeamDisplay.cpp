/*
 * Lays a team's three army records out in three fixed rows and keeps a corps view showing the
 * selected one. Clicks become requests to YangSanModelList with this page as receiver; the answers
 * and the quiet poll come back through array, which refills the rows and settles the selection.
 * m_selected is the row shown now, while m_remembered is the row the next array(false) will
 * choose, so a move request sets it before its answer arrives. Leaving and starting a battle are
 * passed to the delegate.
 */
#include "battle/KvYangSanTeamDisplay.h"

#include "battle/KvFightArt.h"
#include "battle/KvYangSanDisplay.h"
#include "battle/KvYangSanFlatNode.h"
#include "battle/KvYangSanTeamDisplayDelegate.h"
#include "engine/Log.h"
#include "model/CropModel.h"
#include "model/YangSanModel.h"
#include "model/YangSanModelList.h"
#include "ui/KvCheckBox.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include <algorithm>

namespace Korvane {

namespace {

constexpr float kWidth = 468;
constexpr float kHeight = 278;
// Row 0, for position 1, is the topmost. The rows stand 85 apart and are 75 high, which leaves a
// gap of 10.
constexpr float kRowY[3] = {176.5f, 91.5f, 6.5f};

} // namespace

KvYangSanTeamDisplay* KvYangSanTeamDisplay::create() {
    auto* page = new KvYangSanTeamDisplay();
    return eng::finishCreate(page, page->init());
}

KvYangSanTeamDisplay::~KvYangSanTeamDisplay() {
    // Requests hand this page to the model as their receiver, so the model is told before the
    // pointer dies.
    YangSanModelList::instance()->destroy(this);
}

bool KvYangSanTeamDisplay::init() {
    if (!eng::Node::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(eng::Size(kWidth, kHeight));
    setAnchorPoint(eng::Point(0.5f, 0));
    setPosition(eng::Point(win.width / 2, 0));
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(456, 250));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(234, 5));
    addChild(box);
    KvFightArt::addDialogFrame(this);
    m_title = eng::LabelTTF::create("", "Arial", 18);
    m_title->setPosition(eng::Point(kWidth / 2, 265));
    addChild(m_title, 1);
    m_display = KvYangSanDisplay::create(this);
    if (!m_display) return false;
    m_display->setPosition(eng::Point(kWidth - m_display->getContentSize().width - 11, 20));
    addChild(m_display, 1);
    // Stretched to at least the row's width.
    const KvSprite* frame = KvSprite::spriteWithFrameName("yangsan_team_select.png");
    // Without the picture the frame falls back to 180 by 80, so the page can still be built.
    const eng::Size frameSize = frame ? frame->getContentSize() : eng::Size(180, 80);
    m_selection = KvStretchableImage::boxOfFrame(
        "yangsan_team_select.png", eng::Size(std::max(180.f, frameSize.width), frameSize.height));
    m_selection->setAnchorPoint(eng::Point(0, 0.5f));
    for (int i = 0; i < 3; ++i) {
        m_rows[i] = KvYangSanFlatNode::create(i, eng::Size(170, 75));
        if (!m_rows[i]) return false;
        m_rows[i]->setAnchorPoint(eng::Point(0, 0));
        m_rows[i]->setPosition(eng::Point(11, kRowY[i]));
        m_rows[i]->m_delegate = this;
        addChild(m_rows[i], 2);
    }
    // One selection frame serves all rows and is handed from row to row; row 0 holds it until
    // array chooses.
    m_rows[0]->setSel(m_selection);
    return true;
}

const CropModel* KvYangSanTeamDisplay::selectedSlot() const {
    return m_rows[m_selected]->getRes();
}

void KvYangSanTeamDisplay::show(YangSanModel* stage) {
    if (stage) m_title->setString(stage->res.name);
    array(true);
    m_display->setDatas(stage);
}

// Fills the rows from the model's own record and its two mates, then moves the selection frame and
// the corps view to the chosen row. With selectOwn the player's row is chosen, otherwise the
// remembered one.
void KvYangSanTeamDisplay::array(bool selectOwn) {
    YangSanModelList* model = YangSanModelList::instance();
    const CropModel* own = &model->ownArmy();
    const CropModel* first = &model->memberArmy(0);
    const CropModel* second = &model->memberArmy(1);
    const int p = own->pos;
    const bool leads = own->extra != 0;
    // Positions count from 1 and rows from 0. Any other position leaves the rows with the records
    // they already hold, and only the leader flag is passed on again.
    if (p >= 1 && p <= 3) {
        // The own row sits at its position; the mates fill the other two rows in position order.
        const int ownRow = p - 1;
        const int upper = ownRow == 0 ? 1 : 0;
        const int lower = ownRow == 2 ? 1 : 2;
        // Only the first mate's position is compared; the second takes the row left over, so each
        // record is placed once. With the player at position 2 the free rows are 0 and 2: a first
        // mate at position 3 does not match 0 + 1, so the second goes to row 0 and the first to
        // row 2.
        const CropModel* atUpper = first->pos == upper + 1 ? first : second;
        const CropModel* atLower = atUpper == first ? second : first;
        m_rows[ownRow]->setRes(own, leads);
        m_rows[upper]->setRes(atUpper, leads);
        m_rows[lower]->setRes(atLower, leads);
    } else {
        for (KvYangSanFlatNode* row : m_rows)
            row->setRes(row->getRes(), leads);
    }
    // If the own row is wanted but the position is outside 1 to 3, neither branch runs and the
    // current selection stays.
    if (selectOwn && p >= 1 && p <= 3)
        m_selected = p - 1;
    else if (!selectOwn)
        m_selected = m_remembered < 0 ? 0 : (m_remembered > 2 ? 2 : m_remembered);
    m_remembered = m_selected;
    m_rows[m_selected]->setSel(m_selection);
    m_display->setRes(selectedSlot());
}

void KvYangSanTeamDisplay::onButtonClick(KvButton* button) {
    if (button == m_display->getFightButton()) {
        if (m_delegate) m_delegate->onYangSanTeamDisplayFight();
    } else if (button == m_display->getInviteButton()) {
        YangSanModelList::instance()->postrandInvite(this);
    } else if (button == m_display->getLeaveButton()) {
        YangSanModelList::instance()->postquitTeam(this, YangSanModelList::instance()->team().id, 1, 8);
    }
}

void KvYangSanTeamDisplay::onYangSanFlatSel(int row) {
    // Choosing the row already shown does nothing. m_remembered is left alone here; the next
    // unchanged poll copies the selection into it.
    if (row < 0 || row > 2 || row == m_selected) return;
    m_selected = row;
    m_rows[row]->setSel(m_selection);
    m_display->setRes(selectedSlot());
}

void KvYangSanTeamDisplay::onYangSanFlatRemove() {
    const CropModel* slot = selectedSlot();
    // A uid of 0 marks a slot with nobody to remove.
    if (!slot || slot->uid == 0) return;
    YangSanModelList::instance()->postremoveMem(this, slot->uid);
}

void KvYangSanTeamDisplay::onYangSanFlatUp() {
    const CropModel* slot = selectedSlot();
    if (!slot || m_selected == 0) return;
    // The selection is to follow the moved member: from row 2 this remembers row 1, and
    // changePosBack then selects it through array(false). m_selected itself stays until that
    // answer.
    m_remembered = m_selected - 1;
    YangSanModelList::instance()->postchangePos(this, slot->pos, 1);
}

void KvYangSanTeamDisplay::onYangSanFlatDown() {
    const CropModel* slot = selectedSlot();
    if (!slot || m_selected == 2) return;
    m_remembered = m_selected + 1;
    YangSanModelList::instance()->postchangePos(this, slot->pos, 0);
}

void KvYangSanTeamDisplay::quitTeamBack() {
    if (m_delegate) m_delegate->onYangSanTeamDisplayOut();
}

// An unchanged answer keeps the row the player is looking at, by remembering it before
// array(false). A changed one goes back to the player's own row.
void KvYangSanTeamDisplay::update5Sec(bool changed) {
    const YangSanTeamMore& team = YangSanModelList::instance()->team();
    if (team.id == 0) {
        eng::logInfo("KvYangSanTeamDisplay", "the team is gone: back to the list");
        quitTeamBack();
        // Returns at once, so no rows are laid out for a team that no longer exists.
        return;
    }
    if (!changed) m_remembered = m_selected;
    array(changed);
    if (team.members.size() == 3 && m_display->getAutoFight()->isCheck() && !m_autoFired) {
        // Set before the delegate is called and not cleared in this class, so one page asks for at
        // most one automatic start.
        m_autoFired = true;
        if (m_delegate) m_delegate->onYangSanTeamDisplayFight();
    }
}

} // namespace Korvane
