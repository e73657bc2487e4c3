/*
 * Shows three legion rows and keeps one of them current; makeCurrent moves the selection frame and
 * brings the large picture and the empty label into step with it. Presses on the rows arrive in
 * onButtonClick, which changes the row, opens the general picker or sends a remove command through
 * CropModelList. The model answers through onCropGetDataBack, addGeneralBack and outGeneralBack,
 * which redraw what changed. The current row can change before a remove is answered, so m_removing
 * keeps the legion the command was for.
 */
#include "general/KvLegionTab.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvLegionFlatNode.h"
#include "general/KvLegionShow.h"
#include "general/KvSelGeneralPanel.h"
#include "model/CropModel.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr int kGuideDialog = 27;

// The position becomes part of the text key: 2 looks up crop_name_2.
std::string legionName(int pos) {
    return KvTextManage::instance()->get("common_CN.json", ("crop_name_" + std::to_string(pos)).c_str());
}

} // namespace

KvLegionTab* KvLegionTab::create() {
    auto* node = new KvLegionTab();
    return eng::finishCreate(node, node->init());
}

KvLegionTab::~KvLegionTab() {
    CropModelList* legions = CropModelList::instance();
    // The model list is shared and can outlive this tab, so it must not keep a pointer here. The
    // test leaves alone a listener that has since taken this one's place.
    if (legions->listener == this) legions->listener = nullptr;
    // The delayed guide call holds this tab's pointer and must not run after it is gone.
    stopAllActions();
}

bool KvLegionTab::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 12;
    setContentSize(eng::Size(width, 245));
    m_show = KvLegionShow::create();
    if (!m_show) return false;
    const eng::Size show = m_show->getContentSize();
    m_show->setPosition(eng::Point(width - show.width - 4, 9));
    addChild(m_show, 1);

    m_emptyLabel = KvColorLabel::label();
    if (!m_emptyLabel) return false;
    // The legion name has to stay the first part of the label, because nameEmptyLegion replaces
    // part 0.
    m_emptyLabel->appendString(legionName(1).c_str(), GeneralUi::kGreen, 16);
    m_emptyLabel->appendString(commonText("crop_no_General"), GeneralUi::kYellow, 16);
    m_emptyLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_emptyLabel->setPosition(eng::Point(m_show->getPosition().x + show.width / 2, show.height / 2 + 9));
    addChild(m_emptyLabel, 0);

    const float rowWidth = eng::Director::instance()->getWinSize().width - 300;
    eng::Size own(0, 0);
    if (eng::SpriteFrame* frame =
            eng::SpriteFrameCache::instance()->spriteFrameByName("barrack_selected.png"))
        own = frame->getOriginalSize();
    // The frame is never narrower than its picture: a row width of 180 with a picture 200 wide
    // gives 200. If the frame isn't in the cache, own stays zero and the row width is used.
    m_selection =
        GeneralUi::box(this, "barrack_selected.png", eng::Size(std::max(rowWidth, own.width), own.height),
                       eng::Point(0, 0.5f), eng::Point(0, 0), -1);
    if (m_selection) m_selection->setVisible(false);

    CropModelList* legions = CropModelList::instance();
    for (int index = 0; index < 3; ++index) {
        KvLegionFlatNode* row = KvLegionFlatNode::create(index);
        if (!row) return false;
        row->setAnchorPoint(eng::Point(0, 1));
        const float h = row->getContentSize().height;
        // Rows are placed by their top left corner, 10 apart. With rows 65 high the tops are at
        // 235, 160 and 85.
        row->setPosition(eng::Point(2, (245 - 10) - (h + 10) * static_cast<float>(index)));
        row->getPortraitButton()->m_delegate = this;
        row->getRemoveButton()->m_delegate = this;
        row->getAddButton()->m_delegate = this;
        // The model counts its slots from 1 and the rows count from 0.
        row->setRes(legions->getSlot(index + 1));
        addChild(row, 2);
        m_rows.push_back(row);
    }
    // Asked for last, because the answer uses rows 0 to 2 by index and they must all exist by
    // then.
    legions->getSevData(this);
    return true;
}

// Without a legion the label keeps the name it had.
void KvLegionTab::nameEmptyLegion(const CropModel* legion) {
    if (legion) m_emptyLabel->setString(0, legionName(legion->pos).c_str());
}

// A row out of range is ignored and the old one stays current. One frame node serves all the rows,
// so handing it to the new row is what marks the change.
void KvLegionTab::makeCurrent(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    m_current = row;
    KvLegionFlatNode* node = m_rows[static_cast<std::size_t>(row)];
    node->setSel(m_selection);
    m_show->setRes(node->getLegion());
    nameEmptyLegion(node->getLegion());
}

void KvLegionTab::onCropGetDataBack() {
    CropModelList* legions = CropModelList::instance();
    int first = -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        CropModel* legion = legions->getSlot(static_cast<int>(i) + 1);
        m_rows[i]->setRes(legion);
        // Finds the first row whose legion has a general. With generals in rows 1 and 2 only, row
        // 1 becomes current; with none, first stays -1 and is raised to 0 below.
        if (first < 0 && legion && legion->g_id != 0) first = static_cast<int>(i);
    }
    makeCurrent(std::max(first, 0));
    Errand* errand = Errand::instance();
    errand->checkGuideButton(109003, m_rows[0]);
    errand->checkGuideButton(109005, m_rows[2]);
    if (!errand->isLegionGuide()) return;
    if (m_dialogShown) {
        guide();
    } else {
        // While the dialog is still opening, the guide is put off for 0.2 seconds instead of
        // running at once.
        runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(0.2f),
                                                      eng::CallFunc::create([this] { guide(); })));
    }
}

void KvLegionTab::guide() {
    Errand* errand = Errand::instance();
    // Tested again because the delayed call runs some time after its caller made the same test.
    if (!errand->isLegionGuide()) return;
    errand->registerGuideData(205048, kGuideDialog, m_rows[0]);
    errand->registerGuideData(205024, kGuideDialog, m_rows[1]);
    errand->registerGuideData(109019, kGuideDialog, m_rows[0]->getAddButton());
    errand->guideStepFinish();
}

void KvLegionTab::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        KvLegionFlatNode* row = m_rows[i];
        const int index = static_cast<int>(i);
        if (button == row->getAddButton()) {
            auto* picker = new KvSelGeneralPanel();
            // Handed to the autorelease pool before init, so a picker that fails to start is freed
            // without being shown.
            picker->autorelease();
            picker->m_delegate = this;
            if (picker->init(0)) picker->showInScene(true);
            // The row must be current before a general is picked, since onSelGeneralSel sends the
            // pick to the legion of m_current.
            if (index != m_current) makeCurrent(index);
            return;
        }
        if (button == row->getPortraitButton()) {
            if (index != m_current) makeCurrent(index);
            return;
        }
        if (button == row->getRemoveButton()) {
            CropModel* legion = row->getLegion();
            if (legion && legion->general) {
                // Set before the command goes out, so the answer finds its legion however soon it
                // comes and whichever row is current by then.
                m_removing = legion;
                CropModelList::instance()->outGeneral(this, legion->g_id);
            }
            makeCurrent(index);
            return;
        }
    }
}

void KvLegionTab::onSelGeneralSel(GeneralModel* general) {
    const CropModel* legion = m_rows[static_cast<std::size_t>(m_current)]->getLegion();
    // A null general or a row without a legion sends no command.
    if (!general || !legion) return;
    CropModelList::instance()->addGeneral(this, general->g_id, legion->pos);
}

void KvLegionTab::addGeneralBack() {
    KvLegionFlatNode* row = m_rows[static_cast<std::size_t>(m_current)];
    row->setGeneralRes();
    m_show->setRes(row->getLegion());
    Errand* errand = Errand::instance();
    // The guide step ends with the answer to the add command, not with the pick in the window.
    if (errand->isLegionGuide()) errand->guideStepFinish();
}

void KvLegionTab::outGeneralBack() {
    // The legion of the command, which need not be the one shown now.
    CropModel* legion = m_removing ? m_removing : m_rows[static_cast<std::size_t>(m_current)]->getLegion();
    // Cleared before the early return too, so a later answer can't act on this legion again.
    m_removing = nullptr;
    if (!legion) return;
    // The legion is emptied before the rows and the picture read it; in the other order they would
    // still draw the removed general.
    legion->empty();
    for (KvLegionFlatNode* row : m_rows)
        if (row->getLegion() == legion) row->setGeneralRes();
    const CropModel* shown = m_rows[static_cast<std::size_t>(m_current)]->getLegion();
    // The large picture changes only if it shows the emptied legion. After a remove in row 0 and a
    // move to row 2, only row 0 is redrawn.
    if (shown == legion) {
        m_show->setRes(legion);
        nameEmptyLegion(legion);
    }
}

} // namespace Korvane
