/*
 * Puts a legion view and a team list side by side for one stage and turns the list's choice into a
 * join or create request to YangSanModelList. The request does not change the page by itself: the
 * delegate is told only when the model calls addTeamBack or createTeamBack. The stage is kept as a
 * copy, which refresh replaces and creation requests read.
 */
#include "battle/KvYangSanTeamList.h"

#include "battle/KvFightArt.h"
#include "battle/KvYangSanLegion.h"
#include "battle/KvYangSanList.h"
#include "battle/KvYangSanTeamListDelegate.h"
#include "engine/Log.h"
#include "frame/KvTextManage.h"
#include "model/CropModel.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"

namespace Korvane {

namespace {

constexpr const char* kTag = "KvYangSanTeamList";

} // namespace

KvYangSanTeamList* KvYangSanTeamList::create(const KvYangsanRes& stage, KvYangSanTeamListDelegate* delegate) {
    auto* page = new KvYangSanTeamList();
    page->m_delegate = delegate;
    if (!page->init(stage)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

KvYangSanTeamList::~KvYangSanTeamList() {
    // The page was given to the model as the receiver of join and create answers, so it signs off
    // before it goes.
    YangSanModelList::instance()->destroy(this);
}

bool KvYangSanTeamList::init(const KvYangsanRes& stage) {
    if (!eng::Node::init()) return false;
    m_stage = stage;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(eng::Size(kWidth, kHeight));
    setAnchorPoint(eng::Point(0.5f, 0));
    setPosition(eng::Point(win.width / 2, 0));
    KvFightArt::addDialogFrame(this);
    m_title = KvShadowLabel::create(m_stage.name.c_str(), "Arial", 18);
    m_legion = KvYangSanLegion::create(this);
    m_list = KvYangSanList::create(this);
    // One check covers all three parts, before any of them is used; on failure create deletes the
    // page.
    if (!m_title || !m_legion || !m_list) return false;
    m_title->setPosition(eng::Point(234, 265));
    addChild(m_title, 2);
    // The divider below uses the same x, so it stands on the legion's edge. A legion 200 wide
    // gives 480 - 200 - 4 = 276.
    const float legionX = 480 - m_legion->getContentSize().width - 4;
    m_legion->setPosition(eng::Point(legionX, 4));
    addChild(m_legion, 1);
    m_legion->setRes(&YangSanModelList::instance()->ownArmy());
    m_list->setPosition(eng::Point(15, 4));
    addChild(m_list, 1);
    if (KvSprite* line = KvSprite::spriteWithFrameName("com_line_1.png")) {
        line->setRotation(90);
        const float length = line->getContentSize().width;
        // The scale acts along the picture's own width, which the rotation turns upright: a
        // picture 440 wide is scaled by 0.5 to stand 220 high. A width of 0 is left unscaled to
        // avoid dividing by it.
        if (length > 0) line->setScaleX(220 / length);
        line->setPosition(eng::Point(legionX, 135));
        addChild(line, 1);
    }
    return true;
}

void KvYangSanTeamList::refresh(const KvYangsanRes& stage) {
    m_stage = stage;
    m_title->setString(m_stage.name.c_str());
    m_list->refresh();
}

void KvYangSanTeamList::onButtonClick(KvButton* button) {
    if (button == m_legion->getBackButton() && m_delegate) m_delegate->onYangSanTeamListBack();
}

void KvYangSanTeamList::onYangSanListSel(int join, const YangSanTeamInfo* team) {
    // Checked before anything else, so joining and creating both stop at the message box and send
    // nothing.
    if (!YangSanModelList::instance()->ownArmy().general) {
        KvDialog::showMessageBox(commonText("yangsan_8"), nullptr, nullptr);
        return;
    }
    // Without a delegate nobody could act on the answer, so no request is sent.
    if (!m_delegate) return;
    YangSanModelList* model = YangSanModelList::instance();
    if (join == 1) {
        // Joining needs a team record. Any join value other than 1 creates a team for the current
        // stage and ignores the record.
        if (!team) return;
        model->postaddTeam(this, team->s_id, team->id.c_str());
    } else {
        model->postcreateTeam(this, static_cast<std::uint16_t>(m_stage.id), m_stage.c_id);
    }
    eng::logInfo(kTag, "team %s asked for stage %d", join == 1 ? "join" : "creation", m_stage.id);
}

void KvYangSanTeamList::addTeamBack() {
    if (m_delegate) m_delegate->onYangSanTeamListSel();
}

void KvYangSanTeamList::createTeamBack() {
    if (m_delegate) m_delegate->onYangSanTeamListSel();
}

} // namespace Korvane
