// The daily activity window.
#include "quest/KvActivePanel.h"

#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "home/KvFirstScene.h"
#include "model/MainErrandModel.h"
#include "model/UserActivityInfo.h"
#include "model/UserData.h"
#include "quest/KvActiveAward.h"
#include "quest/KvActiveTip.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFadeIn.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"
#include "ui/KvTableView.h"
#include "ui/KvTipPanel.h"

#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sequence.h"

namespace Korvane {

using namespace RewardParts;

namespace {

// Shows the daily errands as a list beside a column of chests, whose tiers come from the database
// and whose claimed marks come from the activity model. Tiers are claimed singly through the tip
// or in a batch through the column's button; both post to UserActivityInfo with this window as
// listener and continue in callbackUserActivity. In a batch getGift sends the requests one by one,
// each after the previous answer, then updateTime presents the rewards tier by tier. Both ways end
// in onGainAward, which marks the tier and refreshes the chests.
constexpr float kRowHeight = 44;
// Six rows of 44 fill the table's height of 264, so the fade covers the first screenful.
constexpr int kFadedRows = 6;

} // namespace

// ---- errand row ----

KvActivePanel::ScrollItem* KvActivePanel::ScrollItem::create() {
    auto* item = new ScrollItem();
    return eng::finishCreate(item, item->init());
}

bool KvActivePanel::ScrollItem::init() {
    if (!eng::Node::init()) return false;
    // Matches the table's width in the window's init: the window less 120 for the box and 20
    // inside it.
    const float width = eng::Director::instance()->getWinSize().width - 140;
    setContentSize(eng::Size(width, 40));
    eng::Node* background = box("com_box.png", eng::Size(width, 36), eng::Point(0, 0.5f));
    background->setPosition(0, 20);
    addChild(background);
    m_name = label("", 11, kGold, eng::Point(0, 0.5f));
    m_name->setPosition(7, 20);
    addChild(m_name, 1);
    m_progress = label("", 11, kPale, eng::Point(0.5f, 0.5f));
    m_progress->setPosition(width / 3, 20);
    addChild(m_progress, 1);
    m_points = label("", 11, kPale, eng::Point(0.5f, 0.5f));
    m_points->setPosition(width * 3 / 5, 20);
    addChild(m_points, 1);
    m_goto = KvButton::getCommonButtonV2(common("Goto"), 2, "com_click.wav");
    m_goto->setAnchorPoint(eng::Point(1, 0.5f));
    m_goto->setPosition(width - 8, 20);
    addChild(m_goto, 1);
    m_done = frameSprite("active_perfection.png");
    m_done->setAnchorPoint(eng::Point(1, 0.5f));
    m_done->setPosition(width - 8, 20);
    addChild(m_done, 1);
    return true;
}

void KvActivePanel::ScrollItem::loadData(const Everyday& errand) {
    // Kept because a click on the row's button reads func from this copy.
    m_errand = errand;
    m_name->setString(errand.name);
    m_progress->setString(std::to_string(errand.doneNum) + "/" + std::to_string(errand.maxNum));
    m_points->setString("+" + std::to_string(errand.points) + common("Active"));
    // The button and the done mark share one spot under opposite conditions, so exactly one shows:
    // 2/3 gives the button, 3/3 the mark.
    m_goto->setVisible(errand.doneNum < errand.maxNum);
    m_done->setVisible(errand.doneNum >= errand.maxNum);
}

// ---- window ----

KvActivePanel::~KvActivePanel() {
    UserActivityInfo* model = UserActivityInfo::instance();
    // Cleared only while it is still this window, so that a listener registered later keeps its
    // place.
    if (model->m_listener == this) model->m_listener = nullptr;
    if (m_tip) m_tip->release();
    KvRCManager::releaseResources(this, false);
}

bool KvActivePanel::init() {
    KvRCManager::cacheResource(this, "activeit.pvr.ccz", "activeit.plist", nullptr);
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(common("Active"), win)) return false;
    const float columnHeight = win.height - 40;
    eng::Node* column = box("com_box.png", eng::Size(100, columnHeight), eng::Point(0, 0));
    column->setPosition(10, 10);
    m_content->addChild(column);
    // Has to precede the chest loop, which picks its tiers from this list.
    loadAward();
    for (int k = 0; k < kChests; ++k) {
        m_chests[k] = KvActiveAward::create();
        if (!m_chests[k]) return false;
        m_chests[k]->ignoreAnchorPointForPosition(false);
        m_chests[k]->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_chests[k]->setPosition(50, columnHeight - 40 - 70 * static_cast<float>(k));
        m_chests[k]->getButton()->m_delegate = this;
        column->addChild(m_chests[k], 1);
        bool newGroup = false;
        // getAward also brings the claimed flags up to date, which the claimable count after the
        // loop depends on.
        m_chests[k]->setAward(getAward(k, newGroup));
    }
    m_pending = claimable();
    eng::LabelTTF* caption =
        label(std::string(common("Justnow")) + common("Active"), 10, kGold, eng::Point(0.5f, 0));
    caption->setPosition(50, 50);
    column->addChild(caption, 1);
    m_pointsLabel =
        label(std::to_string(UserData::instance()->getDailyActivity()), 11, kPale, eng::Point(0.5f, 0));
    m_pointsLabel->setPosition(50, 35);
    column->addChild(m_pointsLabel, 1);
    m_getButton = KvButton::getCommonButtonV2(common("active_get"), 65541, "com_click.wav");
    m_getButton->setPosition(50, 18);
    m_getButton->m_delegate = this;
    column->addChild(m_getButton, 1);
    setBtnGetVisible();

    const eng::Size boxSize(win.width - 120, columnHeight);
    eng::Node* right = box("com_box.png", boxSize, eng::Point(0, 0));
    right->setPosition(110, 10);
    m_content->addChild(right);
    m_table = KvTableView::create(eng::Size(boxSize.width - 20, 264));
    if (!m_table) return false;
    m_table->setPosition(10, 7);
    m_table->m_delegate = this;
    right->addChild(m_table, 1);
    m_arrow = frameSprite("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(boxSize.width / 2, 0);
    right->addChild(m_arrow, 2);
    // Fills m_errands, from which the table callbacks answer, before the table is told that its
    // data is complete.
    loadTask();
    m_table->dataComplete();
    return true;
}

void KvActivePanel::loadAward() {
    m_tiers.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    UserData* user = UserData::instance();
    // The level must match exactly, while the VIP level is a minimum: a VIP 3 player also gets the
    // rows for 0 to 2. With no matching row every chest stays hidden.
    KvDBReader* reader =
        db->executeReader("select id,activity,reward from everyday_reward where need_lv=? and vip_lv<=?",
                          {user->getLv(), user->getVipLv()});
    while (reader && reader->next()) {
        Everyaward tier;
        tier.id = reader->getInt("id");
        tier.need = reader->getInt("activity");
        tier.reward = reader->getString("reward");
        m_tiers.push_back(tier);
    }
}

void KvActivePanel::loadTask() {
    m_errands.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    UserActivityInfo* model = UserActivityInfo::instance();
    KvDBReader* reader = db->executeReader("select id,name,max_num,add_activity,func from everyday_errand");
    while (reader && reader->next()) {
        Everyday errand;
        errand.id = reader->getInt("id");
        // Skipped errands leave no gap, so a table row number is an index into m_errands, not a
        // database position.
        if (!model->isHaveErrand(errand.id) ||
            !MainErrandModel::instance()->checkComplete(static_cast<unsigned>(errand.id)))
            continue;
        errand.name = reader->getString("name");
        errand.maxNum = reader->getInt("max_num");
        errand.points = reader->getInt("add_activity");
        errand.func = reader->getInt("func");
        errand.doneNum = model->getErrandCompleteNum(errand.id);
        m_errands.push_back(errand);
    }
}

// Picks the tier a chest shows: the slot's first unclaimed one, but held back while the group
// before it has an unclaimed tier. With everything in the slot claimed it is the last claimed
// tier, and with no tier for the slot it is null. The result points into m_tiers and is valid
// until that list is reloaded.
const Everyaward* KvActivePanel::getAward(int slot, bool& newGroup) {
    newGroup = false;
    const int used = UserActivityInfo::instance()->getUseNum();
    // Flags are set here but not cleared, so a claim marked by onGainAward stands even if the
    // model's number is still lower.
    for (Everyaward& tier : m_tiers)
        if (tier.need <= used) tier.claimed = true;
    int first = -1;
    int lastClaimed = -1;
    for (std::size_t i = 0; i < m_tiers.size(); ++i) {
        if (m_tiers[i].slot() != slot) continue;
        if (!m_tiers[i].claimed) {
            first = static_cast<int>(i);
            break;
        }
        lastClaimed = static_cast<int>(i);
    }
    if (first < 0) return lastClaimed < 0 ? nullptr : &m_tiers[static_cast<std::size_t>(lastClaimed)];
    // Positions in m_tiers carry meaning: each three in sequence form a group, and the slots must
    // repeat in the same order in each. For slot 1 with tiers 0 and 1 claimed, first is 4 and
    // group 1; tier 2 is still open, so tier 1 stays on show. Once tier 2 is claimed, tier 4 is
    // returned and newGroup set.
    const int group = first / 3;
    if (group == 0) return &m_tiers[static_cast<std::size_t>(first)];
    for (int i = (group - 1) * 3; i < group * 3; ++i)
        if (!m_tiers[static_cast<std::size_t>(i)].claimed)
            return &m_tiers[static_cast<std::size_t>(first - 3)];
    newGroup = true;
    return &m_tiers[static_cast<std::size_t>(first)];
}

int KvActivePanel::claimable() const {
    const int points = UserData::instance()->getDailyActivity();
    int count = 0;
    for (const Everyaward& tier : m_tiers)
        if (!tier.claimed && tier.need <= points) ++count;
    return count;
}

void KvActivePanel::setBtnGetVisible() {
    if (m_getButton) m_getButton->setIsEnable(claimable() > 0);
}

void KvActivePanel::onGainAward(const Everyaward& tier, const std::vector<StageAward>& rewards) {
    // Looked up by id, so the caller's tier need not be an element of m_tiers; an unknown id
    // changes nothing.
    Everyaward* kept = nullptr;
    for (Everyaward& candidate : m_tiers)
        if (candidate.id == tier.id) kept = &candidate;
    if (!kept) return;
    // Set before getAward runs below, or the same tier would be picked again as unclaimed.
    kept->claimed = true;
    std::string text = common("HangUp_getProp");
    for (const StageAward& reward : rewards)
        text += "\n" + reward.name + " X " + std::to_string(reward.num);
    const int slot = kept->slot();
    KvFloatMessage::showFloatMessageEx(m_chests[slot]->getMarker(), text.c_str(), 10, kYellow,
                                       KvFloatMessageAbove);
    bool newGroup = false;
    const Everyaward* next = getAward(slot, newGroup);
    if (newGroup) {
        // The claim that completes a group moves all chests on together, as the others were held
        // at their claimed tiers until now.
        for (int k = 0; k < kChests; ++k) {
            bool ignored = false;
            m_chests[k]->setAward(k == slot ? next : getAward(k, ignored));
        }
    } else {
        m_chests[slot]->setAward(next);
    }
}

void KvActivePanel::openTip(const Everyaward& tier) {
    if (!m_tip) {
        m_tip = KvActiveTip::create();
        if (!m_tip) return;
        // Keeps the tip alive while it is hidden, so it can be reused; the destructor gives this
        // reference back.
        m_tip->retain();
        m_tip->getClaimButton()->m_delegate = this;
    }
    m_tip->setDatas(tier);
    m_tip->show(eng::Point(150, 175));
}

void KvActivePanel::listen() {
    // The model holds a single listener, so the window registers again before each request.
    UserActivityInfo::instance()->m_listener = this;
}

void KvActivePanel::onButtonClick(KvButton* button) {
    if (!button) return;
    for (int k = 0; k < kChests; ++k) {
        if (m_chests[k] && button == m_chests[k]->getButton()) {
            if (const Everyaward* tier = m_chests[k]->getTier()) openTip(*tier);
            return;
        }
    }
    if (m_tip && button == m_tip->getClaimButton()) {
        listen();
        UserActivityInfo::instance()->onPostUseActivity(0);
        return;
    }
    if (button == m_getButton) {
        // Counted now: single claims since the window opened have taken some.
        m_pending = claimable();
        m_ready = true;
        schedule(&KvActivePanel::getGift, kBatchInterval);
        return;
    }
    if (auto* row = dynamic_cast<ScrollItem*>(button->getParent())) {
        // The target is read from the row before the window closes, while the row is still there.
        KvFirstScene::Goto(row->getErrand().func);
        KvPanelV2::onButtonClick(m_closeButton);
        return;
    }
    KvPanelV2::onButtonClick(button);
}

// Runs on a timer and sends at most one request per tick, and none until callbackUserActivity has
// set m_ready again. m_pending counts requests not yet sent, and the tiers' claimed flags stay
// untouched during this phase.
void KvActivePanel::getGift(float dt) {
    (void)dt;
    if (m_pending > 0) {
        if (!m_ready) return;
        m_ready = false;
        listen();
        UserActivityInfo::instance()->onPostUseActivity(1);
        --m_pending;
        return;
    }
    // Nothing is left to send, but the last request may still be unanswered; rewards are presented
    // only after its reply.
    if (!m_ready) return;
    unschedule(&KvActivePanel::getGift);
    updateTime(0);
    // With three tiers to present, the direct call shows the first at once and the timer the other
    // two, one per interval.
    if (isScheduled(&KvActivePanel::updateTime) || claimable() == 0) return;
    schedule(&KvActivePanel::updateTime, kBatchInterval);
}

void KvActivePanel::updateTime(float dt) {
    (void)dt;
    const int points = UserData::instance()->getDailyActivity();
    // One tier per tick: onGainAward marks it claimed, so the next tick passes over it and finds
    // the following one. A tick that finds none disables the button and ends the timer.
    for (const Everyaward& tier : m_tiers) {
        if (tier.claimed || tier.need > points) continue;
        std::vector<StageAward> rewards;
        KvActiveTip::getAwardList(tier, rewards);
        onGainAward(tier, rewards);
        return;
    }
    if (m_getButton) m_getButton->setIsEnable(false);
    unschedule(&KvActivePanel::updateTime);
}

void KvActivePanel::stopBatch() {
    unschedule(&KvActivePanel::getGift);
    unschedule(&KvActivePanel::updateTime);
    m_pending = 0;
}

void KvActivePanel::callbackUserActivity(bool ok) {
    if (!ok) {
        KvDialog* dialog = KvDialog::dialogWithText(activityText("activity_19"), common("Ok"), nullptr);
        if (dialog) {
            dialog->setDelegate(this);
            dialog->show(KvDialog::kMessageBoxZOrder);
        }
        // A failure ends the sending: the remaining claims are dropped, and m_ready is restored
        // for the next attempt.
        unschedule(&KvActivePanel::getGift);
        m_pending = 0;
        m_ready = true;
        return;
    }
    if (UserActivityInfo::instance()->getGettype() == 0) {
        // The reply carries no tier, so the claim is credited to the one the tip was last filled
        // with.
        if (m_tip) onGainAward(m_tip->getTier(), m_tip->getRewards());
        KvTipPanel::tipHideInScene();
        // Comes after onGainAward, since the new claimed flag may leave nothing to claim.
        setBtnGetVisible();
        return;
    }
    m_ready = true;
}

void KvActivePanel::onExit() {
    // Leaving the window ends a batch: the claims not yet sent stay unsent.
    stopBatch();
    KvPanelV2::onExit();
}

float KvActivePanel::tableViewRowHeight(KvTableView* view) {
    (void)view;
    return kRowHeight;
}

int KvActivePanel::tableViewRowCount(KvTableView* view) {
    (void)view;
    return static_cast<int>(m_errands.size());
}

eng::Node* KvActivePanel::tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) {
    (void)view;
    if (row >= m_errands.size()) return nullptr;
    // The arrow follows the row requested last: with five errands, building row 4 hides it and
    // building row 3 shows it again.
    if (m_arrow) m_arrow->setVisible(row + 1 != m_errands.size());
    ScrollItem* item = nullptr;
    if (reusable && reusable->count() > 0) item = dynamic_cast<ScrollItem*>(reusable->objectAtIndex(0));
    if (item) {
        item->loadData(m_errands[row]);
        // A reused row may have been left partly transparent by its fade, so it is made opaque.
        KvNodeHelper::nodeSetOpacity(item, 255);
        return item;
    }
    item = ScrollItem::create();
    if (!item) return nullptr;
    item->getGotoButton()->m_delegate = this;
    item->loadData(m_errands[row]);
    // The delays stagger the fade from the top: row 0 starts at once, row 5 after 0.3 seconds.
    // Later rows appear without it.
    if (row < static_cast<unsigned>(kFadedRows)) {
        KvNodeHelper::nodeSetOpacity(item, 0);
        item->runAction(eng::Sequence::createWithTwoActions(
            eng::DelayTime::create(0.06f * static_cast<float>(row)), KvFadeIn::create(0.1f)));
    }
    return item;
}

} // namespace Korvane
