// The chapter map: preloading, pages of one difficulty, the header's selection and the buttons.
#include "battle/KvMapPanel.h"

#include "battle/BattleUi.h"
#include "battle/KvHangUp.h"
#include "battle/KvMapGroud.h"
#include "battle/KvMapPanelDelegate.h"
#include "battle/KvMapTip.h"
#include "battle/KvWarScene.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "frame/KvColors.h"
#include "frame/KvLoading.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/KvStageRes.h"
#include "model/PayforAction.h"
#include "model/StageModel.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvNumSlider.h"
#include "ui/KvParallaxLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

#include <string>

namespace Korvane {

namespace {

using BattleUi::pageArrow;
using BattleUi::picture;
using BattleUi::win;

constexpr int kActionMask = 4;
constexpr int kFightGuideButton = 205034;
// The folded difficulty buttons all lie on this point; unfolding spreads them to the right from
// the same x of 28.
const eng::Point kDiffStack(28, 73);

} // namespace

KvMapPanel* KvMapPanel::create() {
    auto* panel = new KvMapPanel();
    return eng::finishCreate(panel, panel->init());
}

// Undoes what init and openTip set up: the registration with the user data, the kept tip and the
// pictures cached with this panel as owner.
KvMapPanel::~KvMapPanel() {
    UserData::instance()->destroy(this);
    KvStageActionTip::drop(m_tip);
    KvRCManager::releaseResources(this, false);
}

// Builds the fixed parts and starts the preload. The chapter pages do not exist yet: loadTime
// makes them when the preload is through, so until then m_pager must be checked before use.
bool KvMapPanel::init() {
    if (!eng::Node::init()) return false;
    const eng::Size w = win();
    setContentSize(w);
    KvRCManager::cacheResource(this, "map.png", "map.plist", nullptr);
    KvSprite* flag = picture(this, "ui_flag.png", eng::Point(0, w.height));
    flag->setAnchorPoint(eng::Point(0, 1));
    BattleUi::versusMarks(this, 0);
    m_prev = pageArrow(this, this, true, eng::Point(40, w.height / 2), 1);
    m_next = pageArrow(this, this, false, eng::Point(w.width - 40, w.height / 2), 1);
    m_stageName = eng::LabelTTF::create("", "Arial", 14);
    m_stageName->setPosition(eng::Point(w.width / 2, w.height - 38));
    addChild(m_stageName, 1);
    eng::LabelTTF* vitality = eng::LabelTTF::create(std::string(commonText("vitality")) + ":", "Arial", 10);
    vitality->setColor(kColorGold);
    vitality->setAnchorPoint(eng::Point(0, 0));
    vitality->setPosition(eng::Point(w.width / 2 - 55, 29));
    addChild(vitality, 1);
    m_action = eng::LabelTTF::create("", "Arial", 10);
    m_action->setColor(kColorPale);
    m_action->setAnchorPoint(eng::Point(0.5f, 0));
    m_action->setPosition(eng::Point(w.width / 2, 29));
    addChild(m_action, 1);
    // Fills the label just made; from then on the same method runs as the user data's callback.
    // The registration at the end of init relies on the label being there.
    onUserDataSel();
    m_buy = KvButton::buttonWithImages("add.png", "add.png", "add.png", "com_click.wav");
    m_buy->setAnchorPoint(eng::Point(0, 0));
    m_buy->setPosition(eng::Point(w.width / 2 + 30, 26));
    m_buy->m_delegate = this;
    addChild(m_buy, 1);
    const BattleUi::ScoreHeader header =
        BattleUi::scoreHeader(this, this, CropModelList::instance()->getWarScore(), 0, kColorPale, 0, 15);
    m_ourScore = header.ours;
    m_enemyScore = header.enemy;
    m_scouts = header.scouts;
    KvRCManager::cacheResource(this, "chapter_battle_yeargd.jpg", nullptr, nullptr);
    // The picker can be null when its picture is missing. The map works without it, and every
    // later use of m_years checks for that.
    m_years = KvNumSlider::create(455, "chapter_battle_yeargd.jpg", "ui_numslider_kou.png");
    if (m_years) {
        m_years->setAnchorPoint(eng::Point(0.5f, 0));
        m_years->setPosition(eng::Point(w.width / 2, 0));
        m_years->setScaleY(0.8f);
        m_years->m_delegate = this;
        addChild(m_years, 1);
    } else {
        eng::logWarning("KvMapPanel", "no year picker: chapter_battle_yeargd.jpg is missing");
    }
    for (int d = 0; d < kDifficulties; ++d) {
        // Picture names count difficulties from 1 while the array counts from 0, so the button at
        // index 0 shows chapter_battle_1_0.png.
        m_diffButtons[d] = KvButton::buttonWithImages(
            KvString::format("chapter_battle_%d_0.png", d + 1)->getCString(),
            KvString::format("chapter_battle_%d_1.png", d + 1)->getCString(),
            KvString::format("chapter_battle_%d_0.png", d + 1)->getCString(), "com_click.wav");
        m_diffButtons[d]->setPosition(kDiffStack);
        m_diffButtons[d]->setVisible(false);
        m_diffButtons[d]->m_delegate = this;
        addChild(m_diffButtons[d], 1);
    }
    m_fight = KvButton::buttonWithImages("chapter_battle_fight_0.png", "chapter_battle_fight_1.png",
                                         "chapter_battle_fight_0.png", "com_click.wav");
    m_fight->setPosition(eng::Point(w.width - 28, 73));
    m_fight->m_delegate = this;
    addChild(m_fight, 1);

    StageModelList* stages = StageModelList::instance();
    // A difficulty left by an earlier jump or fight wins over the player's own; 0 means that there
    // is none.
    int difficulty =
        stages->jumpDifficulty ? stages->jumpDifficulty : UserData::instance()->getCurChapterDif();
    stages->getChatperByDif(difficulty, m_preload);
    // The map is built at the loading screen's half point, before its scene runs: the preload has to
    // tick then, or the loading screen that waits for it would never end.
    eng::Director::instance()->getScheduler()->scheduleSelector(
        static_cast<eng::SEL_SCHEDULE>(&KvMapPanel::loadTime), this, kPreloadInterval, eng::kRepeatForever, 0,
        false);
    UserData::instance()->setDataDelegate(this, kActionMask);
    Errand::instance()->registerGuideData(kFightGuideButton, 0, m_fight);
    return true;
}

// One chapter is handled per tick, to spread the loading of the large map pictures, and the tick
// after the last one builds the pages. Three chapters take four ticks; an empty list finishes on
// the first.
void KvMapPanel::loadTime(float dt) {
    (void)dt;
    if (!m_preload.empty()) {
        if (!m_preload.front().pic0.empty())
            KvRCManager::cacheResource(this, m_preload.front().pic0.c_str(), nullptr, nullptr);
        // Dropped even when the chapter has no picture, or the preload would stay on it for good.
        m_preload.erase(m_preload.begin());
        return;
    }
    // The timer repeats forever, so it is stopped here to let the finishing part run only once.
    unschedule(&KvMapPanel::loadTime);
    StageModelList* stages = StageModelList::instance();
    selDiff(stages->jumpDifficulty ? stages->jumpDifficulty : UserData::instance()->getCurChapterDif());
    CropModelList::instance()->getSevData(nullptr);
    eng::logInfo("KvMapPanel", "campaign map: ready on stage %d", m_selectedStage ? m_selectedStage->id : 0);
    // The map can be entered from the hub or on the way back from a war. Whichever loading screen
    // is pending, the hub's first, is set to 100 now that the pages stand.
    KvLoading* pending = KvFirstScene::s_Loading ? KvFirstScene::s_Loading : KvWarScene::s_Loading;
    if (pending && pending->getRateLayer()) pending->getRateLayer()->setValue(100);
}

// Takes a difficulty counted from 1, while m_difficulty counts from 0. The member is set first
// because both calls read it: show when it compares with the jump's difficulty, shrink to pick the
// lit button.
void KvMapPanel::selDiff(int difficulty) {
    m_difficulty = difficulty - 1;
    show(difficulty);
    shrink();
}

// Replaces the whole pager with one for the given difficulty. The pages are the old pager's
// children, so the lists that point to them are emptied as soon as it is removed.
void KvMapPanel::show(int difficulty) {
    const eng::Size w = win();
    if (m_pager) m_pager->removeFromParentAndCleanup(true);
    m_pages.clear();
    m_eras.clear();
    m_pager = KvParallaxLayer::create();
    m_pager->m_delegate = this;
    std::vector<KvChatperRes> chapters;
    StageModelList* stages = StageModelList::instance();
    stages->getChatperByDif(difficulty, chapters);
    const int reachedChapter = UserData::instance()->getCurChapterId();
    m_lastReachable = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i].pic0.empty())
            KvRCManager::cacheResource(this, chapters[i].pic0.c_str(), nullptr, nullptr);
        KvMapGroud* page = KvMapGroud::create(chapters[i]);
        if (!page) continue;
        // Placed by the number of pages made so far, not by the chapter's index, so a page that
        // failed leaves no gap. On a screen 480 wide the centres are 240, 720, 1200.
        page->setPosition(eng::Point(w.width * (static_cast<float>(m_pages.size()) + 0.5f), 0));
        page->setScaleX(w.width / 480);
        page->setVisible(false);
        page->m_delegate = this;
        m_pager->addChild(page);
        m_pages.push_back(page);
        m_eras.push_back(chapters[i].era);
        // Ends as the index of the last page whose chapter the player has reached. With chapters 1
        // to 5 and chapter 3 reached it is 2.
        if (chapters[i].id <= reachedChapter) m_lastReachable = static_cast<int>(m_pages.size()) - 1;
    }
    // Only the reachable pages count for scrolling. The ones beyond exist in the pager, but with
    // m_lastReachable at 2 the content is three screens wide and has three pages.
    m_pager->setContentSize(eng::Size(w.width * static_cast<float>(m_lastReachable + 1), w.height));
    m_pager->m_pageWidth = static_cast<int>(w.width);
    m_pager->m_pageCount = m_lastReachable + 1;
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->ignoreAnchorPointForPosition(false);
    m_pager->setAnchorPoint(eng::Point(0, 0.5f));
    m_pager->setPosition(eng::Point(0, w.height / 2));
    addChild(m_pager);
    if (m_years && !m_eras.empty()) m_years->creatList(m_eras, m_lastReachable, 7, 14, commonText("Year"));
    // Without pages there is nothing to select or scroll to, and the code below indexes m_pages.
    if (m_pages.empty()) {
        eng::logWarning("KvMapPanel", "difficulty %d has no chapters", difficulty);
        return;
    }
    m_currentPage = 0;
    setNowCharpter(0);
    KvAnimationPlayer::sharedAnimationPlayer()->inRight(m_pager, 0.2f);
    // The jump's chapter is the target if it belongs to this difficulty and is reachable; without
    // such a jump it is the last reachable page. A jump chapter that is not found leaves -1, which
    // ends on page 0.
    int target = -1;
    if (stages->jumpDifficulty == difficulty && stages->jumpChapterId != 0) {
        for (std::size_t i = 0; i < m_pages.size() && static_cast<int>(i) <= m_lastReachable; ++i)
            if (m_pages[i]->getChapter().id == stages->jumpChapterId) target = static_cast<int>(i);
    } else if (m_lastReachable > 0) {
        target = m_lastReachable;
    }
    if (target > 0) {
        m_pager->setPageIndex(target, false, 0);
    } else {
        // The pager already stands on page 0, so the handler is called directly to set the arrows,
        // show the next page and apply a jump stage.
        onScrollPageChanged(0);
    }
}

// Makes a page the current one. Its first show builds the stage buttons and may report a selection
// back through KvMapGroudSel before this method goes on.
void KvMapPanel::setNowCharpter(int index) {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
    m_currentPage = index;
    KvMapGroud* page = m_pages[index];
    page->show();
    const std::string& title = page->getChapter().pic1;
    if (!title.empty()) KvRCManager::cacheResource(this, title.c_str(), nullptr, nullptr);
    // The title sprite belongs to the panel, not to the pager, so it outlives a change of
    // difficulty and only has its picture swapped.
    if (!m_titleSprite) {
        m_titleSprite = KvSprite::spriteWithFrameName(title.c_str());
        if (!m_titleSprite) m_titleSprite = KvSprite::createSpriteInit();
        m_titleSprite->setAnchorPoint(eng::Point(0, 1));
        m_titleSprite->setPosition(eng::Point(5, win().height - 5));
        addChild(m_titleSprite, 1);
    } else {
        m_titleSprite->changImages(title.c_str());
    }
    m_next->setVisible(index != static_cast<int>(m_pages.size()) - 1);
}

void KvMapPanel::onScrollPageChanged(int page) {
    if (page < 0 || page > m_lastReachable || page >= static_cast<int>(m_pages.size())) return;
    m_prev->setVisible(page > 0);
    m_next->setVisible(page == 0 || page != m_lastReachable);
    const int old = m_currentPage;
    if (page != old) {
        // The page on the far side of the one just left is hidden: going from 2 to 3 hides 1,
        // going from 2 to 1 hides 3.
        int far = page < old ? old + 1 : old - 1;
        if (far >= 0 && far < static_cast<int>(m_pages.size()) && far != page)
            m_pages[far]->setVisible(false);
        setNowCharpter(page);
        // Both neighbours are made visible ahead of time, so that a swipe uncovers a finished
        // page. A neighbour never shown before gets its buttons here.
        if (page - 1 >= 0) m_pages[page - 1]->show();
        if (page + 1 <= m_lastReachable && page + 1 < static_cast<int>(m_pages.size()))
            m_pages[page + 1]->show();
        if (m_years) m_years->setPageIndex(page, true);
    } else {
        m_pages[page]->show();
        if (page + 1 <= m_lastReachable && page + 1 < static_cast<int>(m_pages.size()))
            m_pages[page + 1]->show();
    }
    StageModelList* stages = StageModelList::instance();
    // Checked after the pages are shown, because setShowStage needs their buttons. It applies on
    // each arrival at the jump's page, so it replaces the selection made there before.
    if (stages->jumpDifficulty == m_difficulty + 1 && m_pages[page]->getChapter().id == stages->jumpChapterId)
        m_pages[page]->setShowStage();
}

void KvMapPanel::onNumSliderSel(int year) {
    // The picker follows the pages too: the page shown already is of that year.
    if (m_currentPage < static_cast<int>(m_pages.size()) && m_pages[m_currentPage]->getChapter().era == year)
        return;
    // Several chapters may share a year; the first reachable one is taken. A year found only
    // beyond the player's progress moves nothing.
    for (std::size_t i = 0; i < m_pages.size() && static_cast<int>(i) <= m_lastReachable; ++i) {
        if (m_pages[i]->getChapter().era != year) continue;
        if (static_cast<int>(i) != m_currentPage) m_pager->setPageIndex(static_cast<int>(i), true, 0.3f);
        return;
    }
}

// Keeps what the fight button, the tip and the sweep will use. Reports come from presses, from a
// page's first show and from setShowStage, and all count alike since notify is ignored. A null
// stage or missing data gives an empty name and a score of 0.
void KvMapPanel::KvMapGroudSel(const KvChatperRes& chapter, StageModel* stage, bool notify) {
    (void)notify;
    m_selectedChapter = chapter;
    m_selectedStage = stage;
    const KvStageRes* res = stage ? stage->res : nullptr;
    m_stageName->setString(res ? res->name : std::string());
    m_enemyScore->setString(1, KvString::format("%d", res ? res->war_score : 0)->getCString());
}

// Runs for the panel's fight button as well as for the tip's. Without soldiers the player gets a
// message and nothing is stored or sent.
void KvMapPanel::KvMapTipFight() {
    if (!CropModelList::instance()->cropHaveSodier()) {
        std::string text = std::string(commonText("Fight_1")) + "\n" + commonText("Fight_2");
        KvDialog::showMessageBox(text.c_str(), commonText("tip"), nullptr);
        return;
    }
    if (!m_selectedStage) return;
    StageModelList* stages = StageModelList::instance();
    // Remembers where the fight started, so that a map built later opens there: init reads the
    // difficulty, show the chapter and setShowStage the stage. A returnMode of 0 keeps the source
    // marker from being placed.
    stages->jumpDifficulty = m_selectedChapter.difficulty;
    stages->jumpStageId = m_selectedStage->id;
    stages->jumpChapterId = m_selectedChapter.id;
    stages->returnMode = 0;
    if (m_delegate) m_delegate->onMapFight(static_cast<unsigned>(m_selectedStage->id));
}

void KvMapPanel::KvMapTipHangup(const std::vector<StageAward>& rewards) {
    auto* sweep = new KvHangUp();
    // Autoreleased before init, so a window that fails to build needs no cleanup on the early
    // return.
    sweep->autorelease();
    sweep->setAward(rewards);
    if (!sweep->init(m_selectedStage)) {
        eng::logWarning("KvMapPanel", "the sweep window could not be built");
        return;
    }
    sweep->showInScene(true);
}

void KvMapPanel::openTip() {
    if (!KvStageActionTip::keep(m_tip, this)) return;
    // The tip is kept between openings, so it is given the stage selected now each time.
    m_tip->setDatas(m_selectedStage);
    m_tip->showUnderHeader();
}

void KvMapPanel::onUserDataSel() {
    UserData* user = UserData::instance();
    m_action->setString(KvString::format("%d/%d", user->getAction(), user->getActionMax())->m_text);
}

void KvMapPanel::toPage(int page) {
    m_pager->setPageIndex(page, true, 0.3f);
}

// Both arrows stay within 0 and m_lastReachable, and without a pager they count from page 0. The
// difficulty buttons are tried last: a press unfolds the stack, or chooses from it and folds it.
void KvMapPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_next) {
        int page = m_pager ? m_pager->getPageIndex() : 0;
        if (page < m_lastReachable) toPage(page + 1);
    } else if (button == m_prev) {
        int page = m_pager ? m_pager->getPageIndex() : 0;
        if (page > 0) toPage(page - 1);
    } else if (button == m_scouts) {
        if (m_selectedStage) openTip();
    } else if (button == m_fight) {
        KvMapTipFight();
    } else if (button == m_buy) {
        PayforAction::instance()->isPayforActionOk(true);
    } else {
        for (int i = 0; i < kDifficulties; ++i) {
            if (button != m_diffButtons[i]) continue;
            if (m_expanded) {
                const int playerDif = UserData::instance()->getCurChapterDif();
                // The index counts from 0 and the player's difficulty from 1: at difficulty 2,
                // indexes 0 and 1 may be chosen and index 2 brings the message. Pressing the
                // difficulty already shown just folds the stack.
                if (i != m_difficulty && i < playerDif) {
                    // Has to come before show, which compares it with the jump's difficulty when
                    // the first page is set.
                    m_difficulty = i;
                    show(i + 1);
                } else if (i >= playerDif) {
                    KvDialog::showMessageBox(commonText("Elite_3"), commonText("tip"), nullptr);
                }
                for (int d = 0; d < kDifficulties; ++d) {
                    eng::FiniteTimeAction* move = eng::MoveTo::create(0.2f, kDiffStack);
                    // All moves take the same 0.2 s, so the callback hangs on the last button
                    // alone and runs once, when the whole stack has arrived.
                    if (d == kDifficulties - 1)
                        move = eng::Sequence::createWithTwoActions(
                            move, eng::CallFunc::create([this] { shrink(); }));
                    m_diffButtons[d]->runAction(move);
                }
            } else {
                for (int d = 0; d < kDifficulties; ++d) {
                    // Each button stands one width plus 10 further right: at a width of 40 the x
                    // values are 28, 78, 128.
                    const float x =
                        (m_diffButtons[d]->getContentSize().width + 10) * static_cast<float>(d) + 28;
                    eng::FiniteTimeAction* move = eng::MoveTo::create(0.2f, eng::Point(x, 73));
                    if (d == kDifficulties - 1)
                        move = eng::Sequence::createWithTwoActions(
                            move, eng::CallFunc::create([this] { expand(); }));
                    m_diffButtons[d]->runAction(move);
                }
            }
            // Flipped when the press is handled, not when the buttons arrive, so a press during
            // the movement already counts for the new state.
            m_expanded = !m_expanded;
            return;
        }
    }
}

// Lights the chosen difficulty and dims the others. The same picture serves all button states, so
// pressing does not change the look.
void KvMapPanel::shrink() {
    for (int d = 0; d < kDifficulties; ++d) {
        const char* state = d == m_difficulty ? "1" : "0";
        std::string face = KvString::format("chapter_battle_%d_%s.png", d + 1, state)->m_text;
        m_diffButtons[d]->changImages(face.c_str(), face.c_str(), face.c_str(), false);
    }
}

} // namespace Korvane
