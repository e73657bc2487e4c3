/*
 * Builds a chapter tile with its stage buttons and reports the chosen stage to the delegate.
 * setRes stores the chapter and drops the old buttons; the first show after it asks the stage
 * model for the chapter's elite stages and fills three parallel vectors, so one index names a
 * button, its tick and its stage. Choices from show, a press or the jump stage meet in setSel,
 * which moves the highlight and calls onEliteGroudSel. showTimes writes the attempts and ticks,
 * and finds nothing to update before show has run.
 */
#include "battle/KvEliteGroudV2.h"

#include "battle/KvEliteGroudV2Delegate.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvColors.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvStageRes.h"
#include "model/StageModel.h"
#include "model/StageModelList.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

constexpr const char* kDefaultPicture = "chapter_1.jpg";

} // namespace

KvEliteGroudV2* KvEliteGroudV2::create() {
    auto* tile = new KvEliteGroudV2();
    return eng::finishCreate(tile, tile->init());
}

bool KvEliteGroudV2::init() {
    if (!eng::Node::init()) return false;
    m_picture = KvSprite::spriteWithFrameName(kDefaultPicture);
    if (!m_picture) m_picture = KvSprite::createSpriteInit();
    eng::Size size = m_picture->getContentSize();
    // A picture without a size counts as 160 by 66, so the label stays centred and the panel,
    // which divides by the tile's width, gets a usable number.
    if (size.width <= 0 || size.height <= 0) size = eng::Size(160, 66);
    m_picture->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_picture);
    setContentSize(size);
    ignoreAnchorPointForPosition(false);
    // The tile's position is the middle of its bottom edge; the panel places its tiles by that
    // point.
    setAnchorPoint(eng::Point(0.5f, 0));
    m_closed = eng::LabelTTF::create(commonText("Elite_1"), "Arial", 10);
    m_closed->setColor(eng::Color3B{255, 0, 0});
    m_closed->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_closed, 2);
    return true;
}

// Empties the three vectors together so their indices keep matching. The stages belong to the
// stage model and are merely forgotten.
void KvEliteGroudV2::clearStages() {
    for (KvButton* b : m_buttons)
        b->removeFromParentAndCleanup(true);
    for (KvSprite* t : m_ticks)
        t->removeFromParentAndCleanup(true);
    m_buttons.clear();
    m_ticks.clear();
    m_stages.clear();
    m_selected = -1;
    m_built = false;
}

void KvEliteGroudV2::setRes(const KvChatperRes* chapter) {
    clearStages();
    if (chapter) {
        // A copy, so the tile does not depend on the caller's chapter later; setSel hands out the
        // address of this copy.
        m_chapter = *chapter;
        m_picture->changImages(chapter->pic0.c_str());
        m_closed->setVisible(true);
    } else {
        m_chapter = KvChatperRes();
        m_picture->changImages(kDefaultPicture);
        setVisible(false);
    }
}

void KvEliteGroudV2::show() {
    setVisible(true);
    m_closed->setVisible(false);
    if (m_built) return;
    m_built = true;
    std::vector<StageModel*> stages;
    StageModelList::instance()->getEliteByChatper(m_chapter.id, stages);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        KvButton* button = KvButton::buttonWithTitleImages(commonText("Elite"), "bestbattle_statue.png",
                                                           "bestbattle_statue.png", "bestbattle_statue.png",
                                                           "com_click.wav");
        if (!button) continue;
        // Counting the buttons made, not i, leaves no gap when one cannot be built: they stand at
        // x 20, 70, 120.
        const float x = 20 + 50 * static_cast<float>(m_buttons.size());
        button->setAnchorPoint(eng::Point(0, 0));
        button->setPosition(eng::Point(x, 8));
        button->setScale(0.8f);
        button->setIsEnable(false);
        button->setUserData(stages[i]);
        button->setTitleFontSize(8);
        if (KvShadowLabel* title = button->getTitleLabel()) {
            title->setAnchorPoint(eng::Point(0.5f, 1));
            title->setPositionY(2);
        }
        button->m_delegate = this;
        addChild(button, 1);
        KvSprite* tick = KvSprite::spriteWithFrameName("develop_right.png");
        if (!tick) tick = KvSprite::createSpriteInit();
        tick->setPosition(eng::Point(15 + x + button->getContentSize().width, 8));
        tick->setVisible(false);
        addChild(tick, 2);
        m_buttons.push_back(button);
        m_ticks.push_back(tick);
        m_stages.push_back(stages[i]);
    }
    // This calls the delegate at once, so m_delegate must be set before show.
    if (!m_buttons.empty()) setSel(0, true);
}

void KvEliteGroudV2::showTimes() {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setTitle(
            KvString::format(commonText("Elite_4"), m_stages[i]->attemptsLeft())->getCString());
        m_ticks[i]->setVisible(m_stages[i]->war_num != 0);
    }
}

// An index out of range changes nothing. Choosing the selected stage again still calls the
// delegate.
void KvEliteGroudV2::setSel(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(m_buttons.size())) return;
    if (m_selected >= 0 && m_selected < static_cast<int>(m_buttons.size())) {
        m_buttons[m_selected]->m_heldState = KvButtonStateNormal;
        m_buttons[m_selected]->showDisplayFrameByState(KvButtonStateNormal);
    }
    m_selected = index;
    m_buttons[index]->m_heldState = KvButtonStatePressed;
    m_buttons[index]->showDisplayFrameByState(KvButtonStatePressed);
    if (m_delegate) m_delegate->onEliteGroudSel(&m_chapter, m_stages[index], notify);
}

// A closed tile has no stages yet, so the search finds nothing and the selection stays as it was.
void KvEliteGroudV2::setShowStage() {
    const int jump = StageModelList::instance()->jumpStageId;
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        if (m_stages[i]->id != jump) continue;
        setSel(static_cast<int>(i), false);
        return;
    }
}

// Appends without clearing, so the caller passes an empty list to get this tile's stages alone.
void KvEliteGroudV2::getStageList(std::vector<StageModel*>& list) const {
    list.insert(list.end(), m_stages.begin(), m_stages.end());
}

void KvEliteGroudV2::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i] == button) {
            setSel(static_cast<int>(i), true);
            return;
        }
    }
}

} // namespace Korvane
