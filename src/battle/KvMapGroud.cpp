// A chapter page: stage buttons made on first show, the selection moved between them.
#include "battle/KvMapGroud.h"

#include "battle/KvMapGroudDelegate.h"
#include "engine/FinishCreate.h"
#include "frame/KvString.h"
#include "model/Errand.h"
#include "model/StageModel.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

const eng::Color3B kLocked(125, 125, 125);
// Guide ids run on from this one in button order, so the first five stage buttons take 205029 to
// 205033.
constexpr int kFirstGuideButton = 205029;
constexpr int kGuideButtons = 5;

} // namespace

KvMapGroud* KvMapGroud::create(const KvChatperRes& chapter) {
    auto* page = new KvMapGroud();
    return eng::finishCreate(page, page->init(chapter));
}

// The page takes the height of its map picture, or 320 without one. It is anchored at the middle
// of its bottom edge, which is the point the map panel places it by.
bool KvMapGroud::init(const KvChatperRes& chapter) {
    if (!eng::Node::init()) return false;
    m_chapter = chapter;
    KvSprite* map = KvSprite::spriteWithFrameName(chapter.pic0.c_str());
    float height = 320;
    if (map) {
        height = map->getContentSize().height;
        map->setPosition(eng::Point(240, height / 2));
        addChild(map);
    }
    setContentSize(eng::Size(480, height));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Point(0.5f, 0));
    return true;
}

StageModel* KvMapGroud::stageOf(const KvButton* button) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == button) return m_stages[i];
    return nullptr;
}

// Building selects a stage and reports it, so the delegate has to be set before the first call.
// Later calls only make the page visible and keep its selection.
void KvMapGroud::show() {
    setVisible(true);
    if (m_built) return;
    m_built = true;
    std::vector<StageModel*> stages;
    StageModelList::instance()->getStageByChatper(m_chapter.id, stages);
    const int reached = UserData::instance()->getCurStageId();
    for (StageModel* stage : stages) {
        if (!stage) continue;
        KvButton* button = KvButton::buttonWithImages(
            KvString::format("map_man_%d_up.png", stage->display)->getCString(),
            KvString::format("map_man_%d_now.png", stage->display)->getCString(),
            KvString::format("map_man_%d_down.png", stage->display)->getCString(), "com_click.wav");
        // A stage without a button is left out of both lists, so that m_buttons and m_stages keep
        // matching by index, which stageOf and setSel rely on.
        if (!button) continue;
        button->setAnchorPoint(eng::Point(0, 1));
        button->setPosition(stage->position);
        button->setUserData(stage);
        button->m_delegate = this;
        // Stage ids are taken to grow with progress: with stage 12 reached, 11 and 12 can be
        // pressed and 13 is grey.
        if (stage->id > reached) {
            button->setIsEnable(false);
            if (button->getFace()) button->getFace()->setColor(kLocked);
        }
        // Taken before the push, the list's size is the index this button is about to get.
        if (stage->id == reached) m_reached = static_cast<int>(m_buttons.size());
        addChild(button, 0);
        m_buttons.push_back(button);
        m_stages.push_back(stage);
    }
    // When the stage reached is not on this page, m_reached is still -1 and setSel ignores the
    // call, so nothing is selected.
    if (!m_buttons.empty()) setSel(m_reached, true);
    Errand* errand = Errand::instance();
    if (errand->isWarGuide()) {
        for (int i = 0; i < kGuideButtons && i < static_cast<int>(m_buttons.size()); ++i)
            errand->registerGuideData(kFirstGuideButton + i, 0, m_buttons[i]);
    }
}

// An index outside the buttons changes nothing. The old button is released before the new one is
// pressed, so selecting the same index again still ends with it pressed, and the delegate is told
// again. The held state keeps the pressed look, and the higher z-order lifts the button above its
// neighbours.
void KvMapGroud::setSel(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(m_buttons.size())) return;
    if (m_selected >= 0 && m_selected < static_cast<int>(m_buttons.size())) {
        KvButton* old = m_buttons[m_selected];
        old->m_heldState = KvButtonStateNormal;
        old->showDisplayFrameByState(KvButtonStateNormal);
        old->setZOrder(0);
    }
    m_selected = index;
    KvButton* now = m_buttons[index];
    now->m_heldState = KvButtonStatePressed;
    now->showDisplayFrameByState(KvButtonStatePressed);
    now->setZOrder(1);
    if (m_delegate) m_delegate->KvMapGroudSel(m_chapter, m_stages[index], notify);
}

void KvMapGroud::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i] != button) continue;
        setSel(static_cast<int>(i), true);
        Errand* errand = Errand::instance();
        if (errand->isWarGuide()) errand->guideStepFinish();
        return;
    }
}

// Needs the buttons made by show; before that both lists are empty and no selection happens.
void KvMapGroud::setShowStage() {
    StageModelList* model = StageModelList::instance();
    const int reached = UserData::instance()->getCurStageId();
    int found = -1;
    for (std::size_t i = 0; i < m_stages.size(); ++i)
        if (m_stages[i]->id == model->jumpStageId) found = static_cast<int>(i);
    if (found < 0) {
        // The jump stage is not on this page. One beyond the player's progress gives the stage
        // reached if that is here; otherwise the first button is taken.
        setSel(model->jumpStageId > reached && m_reached >= 0 ? m_reached : 0, false);
        return;
    }
    if (model->returnMode == 1 || model->returnMode == 2) {
        const char* frame =
            model->returnMode == 1 ? "chapter_battle_soul.png" : "chapter_battle_materail.png";
        if (!m_mark) {
            m_mark = KvSprite::spriteWithFrameName(frame);
            if (!m_mark) m_mark = KvSprite::createSpriteInit();
            m_mark->setAnchorPoint(eng::Point(0, 0));
            addChild(m_mark, 2);
        }
        KvButton* button = m_buttons[found];
        // Buttons are anchored at their top left corner, so the mark's lower left corner lands on
        // the middle of the button's top edge: a button 40 wide at (100, 200) puts it at (120,
        // 200).
        m_mark->setPosition(eng::Point(button->getPosition().x + button->getContentSize().width / 2,
                                       button->getPosition().y));
    }
    // A jump stage still locked gives way to the stage reached, but only when that one is on this
    // page.
    const bool jumpReached = m_stages[found]->id <= reached;
    setSel(jumpReached || m_reached < 0 ? found : m_reached, false);
}

} // namespace Korvane
