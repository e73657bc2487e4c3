// The elite sweep panel: set-up, then one stage every half second with its rewards counted.
#include "battle/KvEliteHangUp.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvColors.h"
#include "frame/KvDataHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvChatperRes.h"
#include "model/KvStageRes.h"
#include "model/KvStageTip.h"
#include "model/StageModel.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

namespace {

const eng::Size kSize(420, 224);
constexpr eng::Color3B kTimerColor(2, 178, 253);

// Adds an Arial label to parent at z 1. A null string becomes an empty one, and the default anchor
// makes the position the label's lower left corner.
eng::LabelTTF* text(eng::Node* parent, const char* s, float size, const eng::Color3B& color,
                    const eng::Point& at, const eng::Point& anchor = eng::Point(0, 0)) {
    eng::LabelTTF* label = eng::LabelTTF::create(s ? s : "", "Arial", size);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

// Null when the button cannot be built; init goes on with the layout and tests the three results
// at its end.
KvButton* button(eng::Node* parent, const char* key, int style, const eng::Point& at,
                 KvButtonDelegate* delegate) {
    KvButton* b = KvButton::getCommonButtonV2(commonText(key), style, "com_click.wav");
    if (!b) return nullptr;
    b->setAnchorPoint(eng::Point(0.5f, 0));
    b->setPosition(at);
    b->m_delegate = delegate;
    parent->addChild(b, 1);
    return b;
}

} // namespace

bool KvEliteHangUp::init(int difficultyIndex) {
    if (!KvPanel::init(kSize, "com_box.png", true)) return false;
    m_difficulty = difficultyIndex;
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(390, 120))) {
        box->setPosition(eng::Point(15, 54));
        content->addChild(box);
    }
    KvColorLabel* title = KvColorLabel::label();
    title->appendString(commonText("At"), kColorPale, "Arial", 12);
    // The text keys count from 1, the index from 0: index 0 reads elite_diff_1.
    title->appendString(commonText(KvString::format("elite_diff_%d", difficultyIndex + 1)->getCString()),
                        kColorGold, "Arial", 12);
    title->appendString(commonText("HangUp_elite"), kColorPale, "Arial", 12);
    title->setAnchorPoint(eng::Point(0, 1));
    title->setPosition(eng::Point(20, kSize.height - 13));
    content->addChild(title, 1);

    // Set-up and result are two pages of the same size on the same content; pressing the sweep
    // button hides the first and shows the second.
    m_setup = eng::Node::create();
    m_setup->setContentSize(kSize);
    content->addChild(m_setup, 1);
    text(m_setup, commonText("elite_tip"), 14, kColorPale, eng::Point(kSize.width / 2, 120),
         eng::Point(0.5f, 0.5f));
    text(m_setup, commonText("HangUp_needphy"), 12, kColorGold, eng::Point(20, 58));
    m_cost = text(m_setup, "0", 12, kColorPale, eng::Point(85, 58), eng::Point(0.5f, 0));
    text(m_setup, commonText("dot"), 12, kColorGold, eng::Point(95, 58));
    m_hangup = button(m_setup, "Hangup", 2, eng::Point(kSize.width / 2 - 40, 16), this);
    m_cancel = button(m_setup, "Cancel", 2, eng::Point(kSize.width / 2 + 40, 16), this);

    m_result = eng::Node::create();
    m_result->setContentSize(kSize);
    m_result->setVisible(false);
    content->addChild(m_result, 1);
    KvSprite* count = KvSprite::spriteWithFrameName("chapter_battle_count.png");
    if (!count) count = KvSprite::createSpriteInit();
    count->setPosition(eng::Point(53, 154));
    m_result->addChild(count);
    // The label has three parts, and part 1 is the count that the sweep rewrites; adding a part
    // before it would shift that index.
    m_progress = KvColorLabel::label();
    m_progress->appendString(KvString::format("%s:", commonText("Hangup"))->getCString(), kColorPale, "Arial",
                             12);
    m_progress->appendString("0/0", kColorGold, "Arial", 12);
    m_progress->appendString(commonText("Stage"), kColorPale, "Arial", 12);
    m_progress->setAnchorPoint(eng::Point(1, 0));
    m_progress->setPosition(eng::Point(kSize.width - 20, 150));
    m_result->addChild(m_progress, 1);
    m_countdown = text(m_result, KvDataHelper::secToString(0), 9.7f, kTimerColor,
                       eng::Point(kSize.width - 20, 60), eng::Point(1, 0));
    m_close = button(m_result, "Close", 5, eng::Point(kSize.width / 2, 16), this);
    m_current = text(m_result, "", 12, kColorPale, eng::Point(25, 130));
    const char* samples[3] = {"关羽 +0", "张飞 +0", "诸葛亮 +0"};
    for (int i = 0; i < 3; ++i)
        m_samples[i] =
            text(m_result, samples[i], 12, kColorPale, eng::Point(25 + 100 * static_cast<float>(i), 115));
    m_caption = text(m_result, commonText("HangUp_getProp"), 12, kColorGold, eng::Point(25, 100));
    m_caption->setVisible(false);
    // The reward lines are made once and hidden; showResult fills them in the order in which new
    // rewards turn up. Part 0 is the name, part 1 the count.
    for (int i = 0; i < kRewardLines; ++i) {
        KvColorLabel* line = KvColorLabel::label();
        line->appendString("", kColorPale, "Arial", 12);
        line->appendString("X0", kColorGold, "Arial", 12);
        line->setAnchorPoint(eng::Point(0, 0));
        line->setPosition(
            eng::Point(80 + 100 * static_cast<float>(i % 3), 100 - 12 * static_cast<float>(i / 3)));
        line->setVisible(false);
        m_result->addChild(line, 1);
        m_lines[i] = line;
    }
    // The later code uses m_close without a test, so a panel missing one of these buttons fails
    // here.
    return m_hangup && m_cancel && m_close;
}

// The stages are added to those already held, and the total and cost are worked out from the whole
// list: 6 stages cost 30.
void KvEliteHangUp::setChatper(const std::vector<KvChatperRes*>& chapters) {
    StageModelList* model = StageModelList::instance();
    const int reached = UserData::instance()->getCurChapterId();
    for (KvChatperRes* chapter : chapters) {
        if (!chapter) continue;
        // Stops at the first chapter beyond the player's, so the chapters must come in rising id
        // order; an open one after a closed one would be left out.
        if (chapter->id > reached) break;
        model->getEliteByChatper(chapter->id, m_stages);
    }
    m_total = static_cast<std::uint16_t>(m_stages.size());
    m_cost->setString(KvString::format("%d", m_total * kActionPerStage)->m_text);
}

// Locks both ways out, the result page's button and the panel's own close button, while the sweep
// runs.
void KvEliteHangUp::setClosing(bool enabled) {
    m_close->setIsEnable(enabled);
    if (m_closeButton) m_closeButton->setIsEnable(enabled);
}

void KvEliteHangUp::onButtonClick(KvButton* button) {
    if (button && button == m_hangup) {
        if (m_stages.empty()) {
            // Nothing open to sweep: the panel says so and stays on its set-up page.
            eng::logWarning("KvEliteHangUp", "no elite stage to sweep");
            return;
        }
        // The page with the sweep button is hidden before the timer starts, so a second press
        // cannot restart the counters halfway.
        m_setup->setVisible(false);
        m_result->setVisible(true);
        setClosing(false);
        // m_done is the number of the stage about to pass, so it starts at 1, while m_seconds
        // counts the stages still to go.
        m_done = 1;
        m_seconds = m_total;
        m_countdown->setString(KvDataHelper::secToString(m_seconds));
        m_progress->setString(1, KvString::format("%d/%d", m_done, m_total)->getCString());
        // The countdown drops by one per tick, and a tick is half a second: 6 stages start at 6
        // and are over after 3 seconds.
        schedule(&KvEliteHangUp::updateTime, 0.5f);
        return;
    }
    if (button && (button == m_cancel || button == m_close)) {
        onClose();
        return;
    }
    KvPanel::onButtonClick(button);
}

// One tick passes one stage. With 3 stages the progress reads 1/3, 2/3, 3/3 while m_seconds goes
// 2, 1, 0; the third tick stops the timer and unlocks the close buttons. m_done has to rise after
// showResult, which prints it.
void KvEliteHangUp::updateTime(float dt) {
    (void)dt;
    --m_seconds;
    m_countdown->setString(KvDataHelper::secToString(m_seconds));
    showResult();
    ++m_done;
    // showResult takes one stage off the list per tick, so the counter and the list run out
    // together; either one ends the sweep.
    if (m_seconds > 0 && !m_stages.empty()) return;
    unschedule(&KvEliteHangUp::updateTime);
    m_countdown->setString(commonText("HangUp_over"));
    setClosing(true);
    m_current->setVisible(false);
}

// Prints the progress, names the first stage left, counts its rewards and takes it off the list.
// With no stage left the progress is still written and nothing else changes.
void KvEliteHangUp::showResult() {
    m_progress->setString(1, KvString::format("%d/%d", m_done, m_total)->getCString());
    if (m_stages.empty()) return;
    StageModel* stage = m_stages.front();
    const KvStageRes* res = stage ? stage->res : nullptr;
    m_current->setString(
        KvString::format("%s%s%s:", commonText("Nowing"), commonText("Hangup"), res ? res->name.c_str() : "")
            ->m_text);
    if (res) {
        for (int id : res->rewards) {
            bool counted = false;
            for (std::size_t i = 0; i < m_awards.size(); ++i) {
                // A reward id seen before raises its existing entry, so an id that two stages
                // share stays on one line: X1 becomes X2.
                if (m_awards[i].source != id) continue;
                ++m_awards[i].gained;
                if (i < kRewardLines)
                    m_lines[i]->setString(1, KvString::format("X%d", m_awards[i].gained)->getCString());
                counted = true;
                break;
            }
            // When pushAward refuses the id there is no new entry, and back() would name a
            // different reward, so the id is skipped.
            if (counted || !KvStageTip::pushAward(m_awards, id)) continue;
            m_awards.back().gained = 1;
            const std::size_t i = m_awards.size() - 1;
            // Rewards past the last line are still counted in m_awards but have no label to show
            // them.
            if (i < kRewardLines) {
                m_lines[i]->setString(0, m_awards[i].name.c_str());
                m_lines[i]->setString(1, "X1");
                m_lines[i]->setVisible(true);
                m_caption->setVisible(true);
            }
        }
    }
    // A stage without res is taken off too; otherwise it would stay at the front and hold up the
    // ones behind it.
    m_stages.erase(m_stages.begin());
}

} // namespace Korvane
