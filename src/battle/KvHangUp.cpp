// The sweep: settings, the one request, then the reveal tick. The report keeps this panel as its
// delegate only while the panel lives.
#include "battle/KvHangUp.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvColors.h"
#include "frame/KvDataHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ClampedInt.h"
#include "model/CropModelList.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/KvReportInfo.h"
#include "model/KvStageRes.h"
#include "model/StageModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvNumSlider.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <algorithm>

namespace Korvane {

namespace {

const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kTimerBlue(2, 178, 253);

// A null text becomes an empty label, so a missing caption does not reach the label's constructor.
eng::LabelTTF* caption(eng::Node* parent, const char* text, const eng::Color3B& color, const eng::Point& at,
                       const eng::Point& anchor) {
    eng::LabelTTF* label = eng::LabelTTF::create(text ? text : "", "Arial", 12);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

} // namespace

// The report object is shared and outlives the panel, so a pointer left there would dangle. The
// comparison spares a delegate that has been registered since by someone else.
KvHangUp::~KvHangUp() {
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (report.getDelegate() == this) report.setDelegate(nullptr);
}

// Appends to the list, and has to run before init: buildResult makes one line per reward present
// at that time, and showResult indexes those lines by reward position.
void KvHangUp::setAward(const std::vector<StageAward>& rewards) {
    m_rewards.insert(m_rewards.end(), rewards.begin(), rewards.end());
}

// Builds both pages at once in the same area, with the result page hidden until commonRaidBack
// swaps them. A null stage gives a title without a name, and the start button then sends nothing.
// Missing start or close buttons make init fail, since the panel could not be used without them.
bool KvHangUp::init(StageModel* stage) {
    if (!KvPanelV2::init(eng::Size(420, 224), "com_dialog_body.png", true)) return false;
    m_stage = stage;
    eng::Node* body = getContent();
    const eng::Size size = body->getContentSize();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(395, 125));
    box->setAnchorPoint(eng::Point(0, 0));
    box->setPosition(eng::Point(15, 54));
    body->addChild(box);
    KvColorLabel* title = KvColorLabel::label();
    title->appendString(commonText("At"), kColorPale, "Arial", 12);
    title->appendString(stage && stage->res ? stage->res->name.c_str() : "", kColorGold, "Arial", 12);
    title->appendString(commonText("HangUp_title"), kColorPale, "Arial", 12);
    title->setAnchorPoint(eng::Point(0, 1));
    title->setPosition(eng::Point(20, size.height - 13));
    body->addChild(title);
    m_settings = eng::Node::create();
    m_settings->setContentSize(size);
    body->addChild(m_settings);
    m_result = eng::Node::create();
    m_result->setContentSize(size);
    m_result->setVisible(false);
    body->addChild(m_result);
    buildSettings();
    buildResult();
    return m_start && m_close;
}

void KvHangUp::buildSettings() {
    const eng::Size size = m_settings->getContentSize();
    caption(m_settings, commonText("HangUp_settimes"), kColorPale, eng::Point(20, 148), eng::Point(0, 0));
    caption(m_settings, commonText("HangUp_needphy"), kColorGold, eng::Point(20, 58), eng::Point(0, 0));
    m_cost = caption(m_settings, "5", kColorPale, eng::Point(85, 58), eng::Point(0.5f, 0));
    caption(m_settings, commonText("dot"), kColorGold, eng::Point(95, 58), eng::Point(0, 0));
    m_picker = KvNumSlider::create(350, "ui_numslider_di.png", "ui_numslider_kou.png");
    if (m_picker) {
        m_picker->setAnchorPoint(eng::Point(0.5f, 0));
        m_picker->setPosition(eng::Point(size.width / 2, 92));
        m_picker->m_delegate = this;
        // Whole runs the action points pay for, capped at kMaxRuns: at five points a run, 23
        // points allow 4. With none the picker gets no list and the start button below is
        // disabled.
        int runs = std::min(UserData::instance()->getAction() / kActionPerRun, kMaxRuns);
        if (runs > 0) m_picker->creatList(runs, 5, 22);
        m_settings->addChild(m_picker);
    } else {
        eng::logWarning("KvHangUp", "no run picker: ui_numslider_di.png is not cached");
    }
    m_start = KvButton::getCommonButtonV2(commonText("Hangup"), 5, "com_click.wav");
    if (m_start) {
        m_start->setAnchorPoint(eng::Point(0.5f, 0));
        m_start->setPosition(eng::Point(size.width / 2, 16));
        m_start->m_delegate = this;
        // Without five action points there is no run to ask for.
        m_start->setIsEnable(m_picker && UserData::instance()->getAction() >= kActionPerRun);
        m_settings->addChild(m_start);
    }
}

// Creates every label of the result page in advance and hides the reward and general lines;
// showResult later fills and shows them.
void KvHangUp::buildResult() {
    const eng::Size size = m_result->getContentSize();
    if (KvSprite* count = KvSprite::spriteWithFrameName("chapter_battle_count.png")) {
        count->setPosition(eng::Point(53, 154));
        m_result->addChild(count);
    }
    m_progress = KvColorLabel::label();
    m_progress->setAnchorPoint(eng::Point(1, 0));
    m_progress->setPosition(eng::Point(size.width - 20, 150));
    m_result->addChild(m_progress);
    setProgress(0);
    m_timer = eng::LabelTTF::create(KvDataHelper::secToString(0), "Arial", 9.7f);
    m_timer->setColor(kTimerBlue);
    m_timer->setAnchorPoint(eng::Point(1, 0));
    m_timer->setPosition(eng::Point(size.width - 20, 60));
    m_result->addChild(m_timer);
    m_close = KvButton::getCommonButtonV2(commonText("Close"), 5, "com_click.wav");
    if (m_close) {
        m_close->setAnchorPoint(eng::Point(0.5f, 0));
        m_close->setPosition(eng::Point(size.width / 2, 16));
        m_close->m_delegate = this;
        m_result->addChild(m_close);
    }
    // Four segments are set up so that showResult can replace them by index: 0 the name, 2 the
    // experience, 3 the closing punctuation. Segment 1 is a fixed space. Lines stand 120 apart,
    // from x 25.
    for (int i = 0; i < kGeneralLines; ++i) {
        KvColorLabel* line = KvColorLabel::label();
        line->appendString("", kColorPale, "Arial", 12);
        line->appendString(" ", kColorGold, "Arial", 12);
        line->appendString("", kGreen, "Arial", 12);
        line->appendString(" ", kColorPale, "Arial", 12);
        line->setAnchorPoint(eng::Point(0, 0));
        line->setPosition(eng::Point(25 + 120.0f * i, 115));
        line->setVisible(false);
        m_result->addChild(line);
        m_generalLines[i] = line;
    }
    if (m_rewards.empty()) return;
    m_rewardsCaption =
        caption(m_result, commonText("HangUp_getProp"), kColorGold, eng::Point(25, 90), eng::Point(0, 0));
    m_rewardsCaption->setVisible(false);
    // Line i belongs to reward i, and segment 1 holds the count that showResult rewrites. Rows go
    // downwards in steps of 15: y 90, 75, 60.
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        KvColorLabel* line = KvColorLabel::label();
        line->appendString(m_rewards[i].name.c_str(), kColorPale, "Arial", 12);
        line->appendString("X0", kColorGold, "Arial", 12);
        line->setAnchorPoint(eng::Point(0, 0));
        line->setPosition(eng::Point(80, 90 - 15.0f * static_cast<float>(i)));
        line->setVisible(false);
        m_result->addChild(line);
        m_rewardLines.push_back(line);
    }
}

// Clears and rebuilds the whole label, as its segments are appended. The total is m_chosen, so
// that must be set before the answer arrives.
void KvHangUp::setProgress(int done) {
    m_progress->clear();
    m_progress->appendString(KvString::format("%s:", commonText("Hangup"))->getCString(), kColorPale, "Arial",
                             12);
    m_progress->appendString(KvString::format("%d/%d", done, m_chosen)->getCString(), kColorGold, "Arial",
                             12);
    m_progress->appendString(commonText("Times"), kColorPale, "Arial", 12);
}

// Covers the result page's own button and the panel's inherited one; either may be null.
void KvHangUp::setClosing(bool enabled) {
    if (m_close) m_close->setIsEnable(enabled);
    if (m_closeButton) m_closeButton->setIsEnable(enabled);
}

// The cost follows the picker: at five points a run, choosing 3 shows 15.
void KvHangUp::onNumSliderSel(int count) {
    m_cost->setString(KvString::format("%d", count * kActionPerRun)->m_text);
}

void KvHangUp::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_start) {
        // The count is kept in a member because the result page still needs it as the total after
        // the request. Sending does not switch pages; that waits for commonRaidBack.
        m_chosen = m_picker ? m_picker->getNum() : 0;
        if (m_chosen <= 0 || !m_stage) {
            eng::logWarning("KvHangUp", "no run count chosen; nothing sent");
        } else {
            KvReportInfo::s_ReportInfo.commonRaid(this, CropModelList::instance()->getCorpsId(), m_stage->id,
                                                  m_chosen);
        }
    } else if (button == m_close) {
        // The result page's close button is passed on as the panel's own, so both take the same
        // path in the base class; without that button onClose is called directly. Either way the
        // method returns at once and touches nothing more of the panel.
        if (m_closeButton) {
            KvPanelV2::onButtonClick(m_closeButton);
            return;
        }
        onClose();
        return;
    }
    KvPanelV2::onButtonClick(button);
}

// Switches to the result page and starts the reveal, one run per half second, with closing
// disabled until it ends. For 3 runs the ticks at 0.5, 1.0 and 1.5 s show runs 1, 2 and 3, and the
// last one enables closing again. With no runs nothing is scheduled: the status message appears
// and closing is enabled immediately.
void KvHangUp::commonRaidBack() {
    m_settings->setVisible(false);
    m_result->setVisible(true);
    setClosing(false);
    m_done = 1;
    m_remaining = KvReportInfo::s_ReportInfo.getWarNum();
    m_timer->setString(KvDataHelper::secToString(m_remaining));
    setProgress(1);
    if (m_remaining > 0) {
        schedule(&KvHangUp::updateTime, 0.5f);
    } else {
        showStatus();
        setClosing(true);
    }
}

void KvHangUp::updateTime(float dt) {
    (void)dt;
    --m_remaining;
    m_timer->setString(KvDataHelper::secToString(m_remaining));
    // m_done is the number of the run being shown and starts at 1, so it goes up after showResult;
    // raising it earlier would skip the first run's rewards.
    showResult();
    ++m_done;
    if (m_remaining > 0) return;
    // The timer has to be stopped here, or further ticks would push m_remaining below 0.
    unschedule(&KvHangUp::updateTime);
    m_timer->setString(commonText("HangUp_over"));
    setClosing(true);
}

// Shows the state after run m_done. Rewards are added to running totals, so it must be called once
// per run; experience is computed afresh from m_done. If the report has no list for this run, the
// reward lines stay as they are and the rest still updates.
void KvHangUp::showResult() {
    setProgress(m_done);
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    const rewardlist* run = nullptr;
    for (const rewardlist& list : report.getRewardLists())
        if (list.battle == m_done) run = &list;
    for (std::size_t i = 0; run && i < m_rewards.size(); ++i) {
        StageAward& entry = m_rewards[i];
        for (const reward& item : run->rewards) {
            // Same id, other type (a prop and a resource both 5001) is another reward.
            if (item.id != entry.id || item.type != entry.type) continue;
            // Adds in 64 bits and then clamps to the int range, so a large total cannot wrap.
            // Gains of 2 and then 3 show as X2 and then X5.
            entry.gained = clampToInt(static_cast<long long>(entry.gained) + item.num);
            KvColorLabel* line = m_rewardLines[i];
            line->setString(1, KvString::format("X%d", entry.gained)->getCString());
            line->setVisible(true);
            if (m_rewardsCaption) m_rewardsCaption->setVisible(true);
            break;
        }
    }
    const std::vector<add_exp>& gains = report.getExperience();
    GeneralListModel* generals = GeneralListModel::instance();
    int line = 0;
    // A general who is not found is skipped without using up a line, so the visible lines stay
    // next to each other.
    for (std::size_t i = 0; i < gains.size() && line < kGeneralLines; ++i) {
        GeneralModel* general = generals->getGeneralModel(gains[i].g_id);
        if (!general) continue;
        KvColorLabel* label = m_generalLines[line++];
        label->setString(0, general->name().c_str());
        // The reported experience is treated as the gain of one run: 120 shows as 360 at run 3.
        // The product is formed in 64 bits to avoid int overflow.
        label->setString(
            2, (std::to_string(static_cast<long long>(m_done) * gains[i].exp) + commonText("experience"))
                   .c_str());
        label->setString(3, i + 1 == gains.size() ? "。" : ",");
        label->setVisible(true);
    }
    // Lines without a general this time are hidden, as they may still hold text from the previous
    // tick.
    for (; line < kGeneralLines; ++line)
        m_generalLines[line]->setVisible(false);
}

// Explains an answer that brought no runs. Statuses 2 and 3 have a message; any other value
// returns without opening a dialog.
void KvHangUp::showStatus() {
    const char* key = nullptr;
    switch (KvReportInfo::s_ReportInfo.getStatus()) {
    case 2:
        key = "report_msg_17";
        break;
    case 3:
        key = "report_msg_35";
        break;
    default:
        return;
    }
    KvDialog::showMessageBox(KvTextManage::instance()->getLinked("txt_report_msg", key), commonText("tip"),
                             nullptr);
}

} // namespace Korvane
