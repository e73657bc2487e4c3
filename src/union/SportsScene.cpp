// The arena scene: challenges, replays and the way back to the hub.
#include "union/SportsScene.h"

#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/GlobalConfig.h"
#include "model/KvReportInfo.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "union/ReplayRoad.h"
#include "union/SportsItem.h"
#include "union/SportsListNode.h"
#include "union/SportsLogNode.h"
#include "union/SportsLogitem.h"
#include "union/SportsPanel.h"
#include "union/SportsText.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <cstdlib>

namespace Korvane {

// Moves the arena between two states, the panel and a replay. A ladder or log press sends a
// request; its reply removes the panel and starts the loading screen, whose halfway call prepares
// the battle layer and whose end shows it. Closing the replay drops that layer and builds a new
// panel. The cooldown is static, so it carries over from one panel to the next.
int SportsScene::fightCD = 0;

namespace {

int configNumber(const char* name) {
    return replyToInt(GlobalConfig::getValueByName(name).c_str());
}

} // namespace

SportsScene::~SportsScene() {
    // The delegate is cleared only while it is still this scene, so that a later requester keeps
    // its registration and no reply reaches a destroyed scene.
    if (KvReportInfo::s_ReportInfo.getDelegate() == this) KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    eng::clearRef(m_fightLayer);
}

bool SportsScene::init() {
    if (!KvScene::init()) return false;
    createSports();
    return true;
}

void SportsScene::load(eng::Array*) {}

void SportsScene::createSports() {
    // One panel at a time: a call while one is up changes nothing, which is why the code that
    // removes the panel must also null m_panel.
    if (m_panel) return;
    auto* panel = new SportsPanel();
    if (!panel->init()) {
        eng::logWarning("SportsScene", "the arena panel could not be built");
        panel->release();
        return;
    }
    // Hands the reference from new to the pool; addChild below then keeps the panel alive, and
    // m_panel is only a plain pointer to that child.
    panel->autorelease();
    panel->setFightCD(fightCD);
    panel->getListNode()->m_delegate = this;
    panel->getLogNode()->m_delegate = this;
    panel->m_delegate = this;
    addChild(panel);
    m_panel = panel;
}

void SportsScene::onSportsListSel(SportsItem* item) {
    if (!item) return;
    m_targetRank = item->getInfo().ranking;
    const int free = configNumber("sport_can_war_num");
    const int used = UserData::instance()->getUseSports();
    if (used < free) return deSports(m_targetRank);
    // The formula gets the ordinal of the paid fight: with 5 free fights, the 5th used gives 1 and
    // the 7th used gives 3. The sum is done in long long and clamped so that extreme counts cannot
    // overflow int.
    const int cost =
        Formula::gold_sports(static_cast<unsigned>(clampToInt(static_cast<long long>(used) - free + 1)));
    const std::string text = SportsText::filled(SportsText::get("sports_3"), std::to_string(cost));
    KvDialog* dialog =
        KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->addTitle(commonText("tip"));
    dialog->setTag(kGoldTag);
    dialog->setDelegate(this);
    dialog->showModalDialog();
}

void SportsScene::onDialogButtonClick(KvDialog* dialog, int index) {
    // The answer comes after onSportsListSel has returned, so the rank is taken from m_targetRank,
    // stored at the press; other dialogs and buttons are ignored.
    if (dialog && dialog->getTag() == kGoldTag && index == 0) deSports(m_targetRank);
}

void SportsScene::deSports(int rank) {
    KvReportInfo::s_ReportInfo.sportsWar(this, rank);
}

void SportsScene::onSportsLogListSel(SportsLogitem* item) {
    if (!item) return;
    KvReportInfo::s_ReportInfo.sportsReport(this, item->getInfo().report.c_str());
}

void SportsScene::sportsWarBack() {
    UserData* user = UserData::instance();
    user->setUseSports(clampToInt(static_cast<long long>(user->getUseSports()) + 1));
    // The cooldown is stored as an end time, not a length: 600 configured at server time 1000
    // gives 1600. It is set here so that the panel built after the replay receives it.
    fightCD = clampToInt(static_cast<long long>(configNumber("sports_atk_time")) + user->getServerTime());
    sportsReportBack();
}

void SportsScene::sportsReportBack() {
    if (m_panel) {
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    ReplayRoad::showLoading(this);
}

void SportsScene::onLoadingHalf(KvLoading*) {
    m_fightLayer = ReplayRoad::layerAtHalf(m_fightLayer, kFightMode, this);
}

void SportsScene::onLoadingCompleted(KvLoading*) {
    // With no layer to show, the panel comes back at once; otherwise the scene would stay without
    // one.
    if (!ReplayRoad::showLayer(this, m_fightLayer)) createSports();
}

void SportsScene::onFightClose() {
    eng::clearRef(m_fightLayer);
    createSports();
}

void SportsScene::onSportsClose() {
    eng::Director::instance()->replaceScene(KvFirstScene::scene());
}

} // namespace Korvane
