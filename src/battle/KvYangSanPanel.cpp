/*
 * Runs the team campaign screen as three pages that slide over one another: the stage picker, the
 * list of teams and the member page of the player's team. The current page value steers nearly
 * everything: which data the poll asks for, how a server answer is read and which pages stay
 * visible after a slide. The selected tile supplies the stage that the other pages, the tip and
 * the battle calls work on. Answers arrive through callbacks and may come late, so the handlers
 * check the page or the selection before they act. The list and member pages are built on first
 * use and then kept.
 */
#include "battle/KvYangSanPanel.h"

#include "battle/BattleUi.h"
#include "battle/KvYangSanGroud.h"
#include "battle/KvYangSanPanelDelegate.h"
#include "battle/KvYangSanScene.h"
#include "battle/KvYangSanTeamDisplay.h"
#include "battle/KvYangSanTeamList.h"
#include "battle/KvYangSanTip.h"
#include "engine/Log.h"
#include "frame/KvLoading.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "model/CropModelList.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "model/YangSanModel.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvDirectLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvUILayer.h"
#include "ui/KvUIRateLayer.h"
#include "ui/KvXScrollLayer.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"

namespace Korvane {

namespace {

constexpr const char* kTag = "KvYangSanPanel";
// Seconds a page takes to slide in or out.
constexpr float kSlide = 0.2f;
constexpr float kFlashFrame = 0.083f;

eng::Size win() {
    return eng::Director::instance()->getWinSize();
}

// Falls back to an empty sprite when the frame is missing, so callers can place and add the result
// without a null check.
KvSprite* spriteOf(const char* frame) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    return sprite ? sprite : KvSprite::createSpriteInit();
}

} // namespace

KvYangSanPanel* KvYangSanPanel::create(KvMenuLayer* hud) {
    auto* panel = new KvYangSanPanel();
    panel->m_hud = hud;
    return eng::finishCreate(panel, panel->init());
}

KvYangSanPanel::~KvYangSanPanel() {
    // Late replies must reach no freed panel.
    YangSanModelList::instance()->destroy(this);
    // Both timers run on the director's scheduler with this panel as target, outside the node's
    // own scheduling. onExit() clears them too, but a panel dropped before it was ever on stage
    // may not get that call.
    eng::Director::instance()->getScheduler()->unscheduleAllForTarget(this);
    // Pairs with the cacheResource() calls made under this panel as owner, in init() and for the
    // stage pictures in onSliderSel().
    KvRCManager::releaseResources(this, false);
    KvStageActionTip::drop(m_tip);
}

// Stops whichever timer is running, the start-up ticks or the poll, and clears the flag that
// updateTime() sets when polling begins.
void KvYangSanPanel::onExit() {
    eng::Director::instance()->getScheduler()->unscheduleAllForTarget(this);
    m_polling = false;
    eng::Node::onExit();
}

bool KvYangSanPanel::init() {
    if (!eng::Node::init()) return false;
    const eng::Size w = win();
    setContentSize(w);
    // The sheets are cached before the sprites below look up their frames by name.
    KvRCManager::cacheResource(this, "yangsan.png", "yangsan.plist", nullptr);
    KvRCManager::cacheResource(this, "legion.png", "legion.plist", nullptr);
    KvRCManager::cacheResource(this, "team_shuihu_20001.jpg", nullptr, nullptr);
    KvRCManager::cacheResource(this, "yangsan_bg.jpg", nullptr, nullptr);
    KvSprite* bg = spriteOf("yangsan_bg.jpg");
    bg->setPosition(eng::Point(w.width / 2, w.height / 2));
    addChild(bg);
    KvSprite* title = spriteOf("yangsan_title.png");
    title->setAnchorPoint(eng::Point(0, 1));
    title->setPosition(eng::Point(0, w.height));
    addChild(title);
    if (KvSprite* sword = KvSprite::spriteWithFrameName("com_sword.png")) {
        sword->setFlipX(true);
        sword->setPosition(eng::Point(w.width / 2, w.height - 16));
        addChild(sword);
    }
    // Run 1 of this line is the number: onSliderSel() rewrites it for the chosen stage and
    // getWarScoreLabel() hands out its label.
    m_warScore = BattleUi::scoreLine(this, "emeny_warscore", CropModelList::instance()->getWarScore(),
                                     BattleUi::kGreen, eng::Point(w.width / 2 - 10, w.height - 16), 1);
    m_scouts =
        KvButton::buttonWithImages("com_scouts.png", "com_scouts.png", "com_scouts.png", "com_click.wav");
    m_join = KvButton::buttonWithImages("yangsan_join_up.png", "yangsan_join_down.png",
                                        "yangsan_join_disable.png", "com_click.wav");
    // These two buttons are required, so init fails without them. Purely decorative sprites are
    // skipped or replaced by an empty one.
    if (!m_scouts || !m_join) return false;
    m_scouts->m_delegate = this;
    m_scouts->setPosition(eng::Point(w.width / 2 + 110, w.height - 16));
    addChild(m_scouts, 1);

    // Everything added to this node moves as one when the page slides. The tile strip is a child
    // of the panel instead, so it stays in place and is only shown or hidden.
    m_stagePage = eng::Node::create();
    m_stagePage->setContentSize(eng::Size(w.width, 265));
    m_stagePage->setAnchorPoint(eng::Point(0.5f, 0));
    m_stagePage->setPosition(eng::Point(w.width / 2, 0));
    addChild(m_stagePage);
    m_swipe = KvDirectLayer::create();
    if (m_swipe) {
        m_swipe->m_delegate = this;
        m_swipe->setContentSize(m_stagePage->getContentSize());
        m_swipe->setAnchorPoint(eng::Point(0, 0));
        m_swipe->setPosition(eng::Point(0, 0));
        // Kept hidden until getUserStageBack() has filled the stages.
        m_swipe->setVisible(false);
        m_stagePage->addChild(m_swipe, 1);
    }
    // Left, middle and right picture. In a window 480 wide and 320 high they stand at x 112, 240
    // and 368, all at y 168; in a higher window the middle one rises above the others.
    const eng::Point points[3] = {eng::Point(w.width / 2 - 128, 168),
                                  eng::Point(w.width / 2, w.height / 2 + 8),
                                  eng::Point(w.width / 2 + 128, 168)};
    KvSprite* box = spriteOf("yangsan_box.png");
    box->setPosition(eng::Point(points[1].x, points[1].y + 17));
    m_stagePage->addChild(box);
    for (int k = 0; k < 3; ++k) {
        m_pictures[k] = spriteOf("team_shuihu_20001.jpg");
        m_pictures[k]->setPosition(points[k]);
        m_stagePage->addChild(m_pictures[k]);
        // Flash k shares the spot of picture k and lies above it. One that cannot be made stays
        // null, and the code that uses the flashes skips it.
        m_flashes[k] = KvCartoon::create(KvString::format("yangshan_%d", k + 1)->m_text.c_str(), 3, nullptr,
                                         kFlashFrame);
        if (!m_flashes[k]) continue;
        m_flashes[k]->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_flashes[k]->setPosition(points[k]);
        m_flashes[k]->setVisible(false);
        m_stagePage->addChild(m_flashes[k], 1);
    }
    m_join->m_delegate = this;
    m_join->setAnchorPoint(eng::Point(0.5f, 0));
    m_join->setPosition(eng::Point(w.width / 2, 8));
    m_stagePage->addChild(m_join, 1);
    if (KvSprite* textBg = KvSprite::spriteWithFrameName("yangsan_textbg.png")) {
        textBg->setPosition(eng::Point(w.width / 2, 60));
        addChild(textBg);
    }

    // Leaves a strip about 400 wide in the middle: a width of 568 gives a margin of 84 and a strip
    // of 400. The margin is cut to a whole number, so 481 gives 40 and 401.
    const int margin = static_cast<int>((w.width - 400) / 2);
    m_clip = KvClipLayer::create();
    m_pager = KvXScrollLayer::create();
    if (!m_clip || !m_pager) return false;
    m_clip->setContentSize(eng::Size(w.width - 2 * margin, 200));
    m_clip->setAnchorPoint(eng::Point(0, 0));
    m_clip->setPosition(eng::Point(static_cast<float>(margin), 40));
    addChild(m_clip);
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->m_delegate = this;
    m_clip->addChild(m_pager);
    if (KvSprite* mark = KvSprite::spriteWithFrameName("yangsan_select.png")) {
        mark->setPosition(eng::Point(w.width / 2, 60));
        addChild(mark, 1);
    }

    CropModelList::instance()->getSevData(nullptr);
    YangSanModelList* model = YangSanModelList::instance();
    // The sheet is loaded before the stage list is read from it. The list fetched here serves only
    // as a tick counter for updateTime(); show() fetches its own.
    model->loadYangSanDB();
    model->getYangSanList(m_ticks);
    model->postgetUserTeamCorps(this);
    // The answer comes to getDataInfoBack(), which decides whether the stage, list or member page
    // is shown first.
    model->postgetDataInfo(this, 0, 0, 20, 0, false);
    // Made at the loading screen's half point, before its scene runs: the ticks go through the
    // director's scheduler so that the waiting loading screen ends.
    eng::Director::instance()->getScheduler()->scheduleSelector(
        static_cast<eng::SEL_SCHEDULE>(&KvYangSanPanel::updateTime), this, kTickInterval, eng::kRepeatForever,
        0, false);
    return true;
}

// Drops one entry per tick and never looks into it, so the list's length sets the wait. With three
// stages, ticks one to three empty the list and the fourth ends the loading screen and swaps this
// timer for the poll.
void KvYangSanPanel::updateTime(float dt) {
    (void)dt;
    if (!m_ticks.empty()) {
        m_ticks.erase(m_ticks.begin());
        return;
    }
    eng::Scheduler* scheduler = eng::Director::instance()->getScheduler();
    scheduler->unscheduleSelector(static_cast<eng::SEL_SCHEDULE>(&KvYangSanPanel::updateTime), this);
    // Either scene may have opened the loading screen; the first scene's one is taken if both are
    // set.
    KvLoading* pending = KvFirstScene::s_Loading ? KvFirstScene::s_Loading : KvYangSanScene::s_Loading;
    if (pending && pending->getRateLayer()) pending->getRateLayer()->setValue(100);
    scheduler->scheduleSelector(static_cast<eng::SEL_SCHEDULE>(&KvYangSanPanel::update5Sec), this,
                                kPollInterval, eng::kRepeatForever, 0, false);
    m_polling = true;
}

// Asks again for what the current page shows. The stage page sends nothing, and the list page
// needs a selected stage for its request.
void KvYangSanPanel::update5Sec(float dt) {
    (void)dt;
    YangSanModel* stage = selectedStage();
    if (m_page == kListPage && stage)
        YangSanModelList::instance()->postgetTeamList(this, stage->id, 1, 20);
    else if (m_page == kMemberPage)
        YangSanModelList::instance()->postgetDataInfo(this, 0, 0, 20, 0, true);
}

// Null until a tile has been selected, so callers check it before use.
YangSanModel* KvYangSanPanel::selectedStage() const {
    return m_selected ? m_selected->getRes() : nullptr;
}

// On the stage page, kind 0 loads the player's stages, kind 1 opens the team list and kind 2 opens
// the member page. On the member page the answer only updates or closes the team; on the list page
// it is ignored.
void KvYangSanPanel::getDataInfoBack(int kind, bool changed) {
    if (m_page != kStagePage) {
        // Only the member page waits for the quiet poll; an answer without a team means the team is
        // gone, whatever record the model still holds.
        if (m_page != kMemberPage || !m_display) return;
        if (kind != 2) {
            eng::logInfo(kTag, "the poll found no team: back to the list");
            m_display->quitTeamBack();
            return;
        }
        m_display->update5Sec(changed);
        return;
    }
    YangSanModelList* model = YangSanModelList::instance();
    if (kind == 0) {
        for (int c_id : model->chapterIds())
            model->postgetUserStage(this, c_id);
    } else if (kind == 1) {
        onYangSanTipFight();
    } else if (kind == 2) {
        // A team whose stage has no sheet entry cannot be shown, so the player gets a message and
        // the plain stage picker.
        if (!model->getStage(static_cast<unsigned>(model->team().id))) {
            eng::logWarning(kTag, "the team's stage %d is not on the sheet", model->team().id);
            KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
            show();
            return;
        }
        // Order matters: show() reads the jump id to select the team's tile, and
        // onYangSanTeamListSel() then takes the selected stage for the member page.
        StageModelList::instance()->jumpStageId = model->team().id;
        show();
        onYangSanTeamListSel();
    }
}

void KvYangSanPanel::getUserStageBack() {
    show();
    if (m_swipe) m_swipe->setVisible(true);
}

// Can run many times: existing tiles are given their stage again and new ones are made only for
// indexes beyond them. It then selects the first tile, or the one with the jump id.
void KvYangSanPanel::show() {
    m_stages.clear();
    YangSanModelList::instance()->getYangSanList(m_stages);
    // Five tiles fit the strip. With a strip of 400 the pitch is 80, so tile 0 stands at x 80 and
    // tile 1 at 160.
    const int pitch = static_cast<int>(m_clip->getContentSize().width / 5);
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        if (i >= m_tiles.size()) {
            KvYangSanGroud* tile = KvYangSanGroud::create(static_cast<unsigned>(m_stages[i]->id));
            // A failed tile ends the loop, and the page count below follows the tiles that exist,
            // not the stages.
            if (!tile) break;
            tile->setPosition(eng::Point(static_cast<float>(pitch * static_cast<int>(i + 1)), 0));
            m_pager->addChild(tile);
            m_tiles.push_back(tile);
        }
        m_tiles[i]->setRes(m_stages[i]);
    }
    const int count = static_cast<int>(m_tiles.size());
    m_pager->m_pageCount = count;
    m_pager->m_pageWidth = pitch;
    // With pitch 80 and three tiles the width is 80 + 240 + 240 = 560.
    m_pager->setContentSize(
        eng::Size(static_cast<float>(pitch + 240 + pitch * count), m_clip->getContentSize().height));
    if (m_tiles.empty()) return;
    // Selecting the first tile up front leaves a valid selection when there is no jump id or no
    // tile has it.
    onSliderSel(0);
    const int jump = StageModelList::instance()->jumpStageId;
    if (jump == 0) return;
    for (int i = 0; i < count; ++i) {
        if (m_tiles[i]->getRes() && m_tiles[i]->getRes()->id == jump) {
            m_pager->setPageIndex(i, false, 0.3f);
            // Selects directly instead of relying on the pager to report the move; a second report
            // of the same page would do nothing, as the tile is already selected.
            onSliderSel(i);
            break;
        }
    }
}

void KvYangSanPanel::onScrollPageChanged(int page) {
    if (page < 0 || page >= static_cast<int>(m_tiles.size())) return;
    onSliderSel(page);
}

// Keeps a single tile marked and brings the score and the three pictures in line with it. Choosing
// the marked tile again returns early, so the pictures do not spin twice.
void KvYangSanPanel::onSliderSel(int index) {
    if (index < 0 || index >= static_cast<int>(m_tiles.size())) return;
    KvYangSanGroud* tile = m_tiles[index];
    if (tile == m_selected) return;
    if (m_selected) m_selected->setSel(false);
    tile->setSel(true);
    m_selected = tile;
    YangSanModel* stage = tile->getRes();
    if (!stage) return;
    m_warScore->setString(1, KvString::format("%d", stage->res.war_score)->getCString());
    const std::string* pics[3] = {&stage->res.pic1, &stage->res.pic2, &stage->res.pic3};
    for (int k = 0; k < 3; ++k) {
        // A flash left over from the previous stage must not play on over the new picture.
        if (m_flashes[k]) m_flashes[k]->setVisible(false);
        if (pics[k]->empty()) continue;
        // The picture has to be cached before the frame lookup below can find it.
        KvRCManager::cacheResource(this, pics[k]->c_str(), nullptr, nullptr);
        // A picture the cache lacks keeps the one shown.
        if (KvSprite::spriteWithFrameName(pics[k]->c_str())) m_pictures[k]->setDisplayFrameWithName(*pics[k]);
    }
    // On the other pages the pictures are updated without the spin.
    if (m_page == kStagePage) rotate();
}

// Shrinks and grows the three pictures while turning them. Stopping the old actions also drops
// their pending callbacks, so the count restarted here holds only this round.
void KvYangSanPanel::rotate() {
    m_spins = 0;
    for (KvSprite* picture : m_pictures) {
        picture->stopAllActions();
        // Shrinking keeps one speed whatever the size: from scale 1 it takes 0.2 s, while a
        // picture caught at 0.5 needs 0.1 s. The turn uses the same times, so both run in step.
        const float t = 0.2f * picture->getScale();
        picture->runAction(eng::Sequence::create(
            {eng::ScaleTo::create(t, 0), eng::DelayTime::create(0.1f), eng::ScaleTo::create(0.2f, 1),
             eng::CallFunc::create(this, &KvYangSanPanel::moveRotateOver)}));
        picture->runAction(
            eng::Sequence::create({eng::RotateTo::create(t, -720), eng::DelayTime::create(0.1f),
                                   eng::RotateTo::create(0.2f, 720)}));
    }
}

void KvYangSanPanel::moveRotateOver() {
    // The third picture is done.
    if (m_spins++ != 2 || m_page != kStagePage) return;
    for (KvCartoon* flash : m_flashes) {
        if (!flash) continue;
        flash->setVisible(true);
        flash->playEx(false, [this, flash] { AniOverCall(flash); });
    }
}

void KvYangSanPanel::AniOverCall(KvCartoon* cartoon) {
    if (cartoon) cartoon->setVisible(false);
}

// Covers the panel with a layer far above the pages, which sit at order 2. The layer is made on
// the first disable and afterwards only shown or hidden.
void KvYangSanPanel::setDisabled(bool disabled) {
    if (!m_blocking) {
        if (!disabled) return;
        m_blocking = KvUILayer::create();
        if (!m_blocking) return;
        addChild(m_blocking, 10000);
    }
    m_blocking->setVisible(disabled);
}

void KvYangSanPanel::onButtonClick(KvButton* button) {
    YangSanModel* stage = selectedStage();
    if (!stage) return;
    if (button == m_scouts) {
        openTip();
    } else if (button == m_join) {
        // A last stage equal to the needed one is enough: with need 15, stage 14 is refused and 15
        // passes.
        if (static_cast<unsigned>(UserData::instance()->getLastStage()) <
            static_cast<unsigned>(stage->res.need_s_id)) {
            StageModelList* stages = StageModelList::instance();
            std::string name;
            int chapterId = 0;
            int era = 0;
            int difficulty = 0;
            // The first call yields the chapter id that the second one takes. The difficulty is
            // fetched along with the era but not shown.
            stages->getNameAndCid(stage->res.need_s_id, name, chapterId);
            stages->getEraAndDiff(chapterId, era, difficulty);
            const std::string text =
                KvString::format(commonText("yangsan_9"), era, commonText("Year"), name.c_str())->m_text;
            KvDialog::showMessageBox(text.c_str(), commonText("yangsan_10"), nullptr);
            return;
        }
        // The page does not change here; it waits for getDataInfoBack(), where kind 1 leads to the
        // list and kind 2 to the member page.
        YangSanModelList::instance()->postgetDataInfo(this, stage->id, 1, 20, 0, false);
    }
}

// Only the `out` node's move ends in moveOver(), so a slide without one leaves visibility
// untouched. Callers set m_page before the slide ends, because moveOver() reads it then.
void KvYangSanPanel::slide(eng::Node* in, float inX, eng::Node* out, float outX) {
    if (in) in->runAction(eng::MoveTo::create(kSlide, eng::Point(inX, in->getPositionY())));
    if (out)
        out->runAction(eng::Sequence::createWithTwoActions(
            eng::MoveTo::create(kSlide, eng::Point(outX, out->getPositionY())),
            eng::CallFunc::create(this, &KvYangSanPanel::moveOver)));
}

// Derives visibility from the page that is current now, not from the one that slid, so overlapping
// slides still end with the right page shown.
void KvYangSanPanel::moveOver() {
    const bool onStages = m_page == kStagePage;
    m_stagePage->setVisible(onStages);
    m_clip->setVisible(onStages);
    if (m_list) m_list->setVisible(m_page == kListPage);
    if (m_display) m_display->setVisible(m_page == kMemberPage);
}

eng::LabelTTF* KvYangSanPanel::getWarScoreLabel() const {
    return m_warScore ? m_warScore->runAt(1) : nullptr;
}

void KvYangSanPanel::openTip() {
    YangSanModel* stage = selectedStage();
    if (!stage) return;
    // The tip is kept in m_tip between openings, so its stage and page type are set anew each
    // time.
    if (!KvStageActionTip::keep(m_tip, this)) {
        eng::logError(kTag, "the stage tip could not be built");
        return;
    }
    m_tip->setDatas(stage);
    m_tip->setType(m_page);
    m_tip->showUnderHeader();
}

// Returns the list page for the selected stage, building it on the first call and refreshing it
// later. Null when it does not exist yet and no stage is selected, or when building fails; callers
// then skip its slide.
KvYangSanTeamList* KvYangSanPanel::listPage() {
    YangSanModel* stage = selectedStage();
    if (m_list) {
        if (stage) m_list->refresh(stage->res);
        return m_list;
    }
    if (!stage) return nullptr;
    m_list = KvYangSanTeamList::create(stage->res, this);
    if (!m_list) {
        eng::logError(kTag, "the list page could not be built");
        return nullptr;
    }
    addChild(m_list, 2);
    return m_list;
}

void KvYangSanPanel::onYangSanTipFight() {
    const float w = win().width;
    KvYangSanTeamList* list = listPage();
    if (!list) return;
    // Starts off the right edge: at width 480 from x 720 to 240, while the stage page, anchored at
    // its centre, goes to -240 and just clears the left edge.
    list->setPositionX(w + w / 2);
    list->setVisible(true);
    m_page = kListPage;
    list->runAction(eng::MoveTo::create(kSlide, eng::Point(w / 2, 0)));
    slide(nullptr, 0, m_stagePage, -w / 2);
}

void KvYangSanPanel::onYangSanTeamListBack() {
    m_page = kStagePage;
    const float w = win().width;
    // moveOver() hid both, so they are shown again before the slide starts.
    m_stagePage->setVisible(true);
    m_clip->setVisible(true);
    if (m_list) m_list->runAction(eng::MoveTo::create(kSlide, eng::Point(w + w / 2, 0)));
    // Here the `out` node is the page coming back. It returns from wherever it was left, -w / 2 or
    // -w, and its moveOver() hides the list.
    slide(nullptr, 0, m_stagePage, w / 2);
}

void KvYangSanPanel::getTeamListBack() {
    YangSanModel* stage = selectedStage();
    if (m_list && stage) m_list->refresh(stage->res);
}

void KvYangSanPanel::onYangSanTeamListSel() {
    const float w = win().width;
    if (!m_display) {
        m_display = KvYangSanTeamDisplay::create();
        if (!m_display) {
            eng::logError(kTag, "the team page could not be built");
            return;
        }
        m_display->m_delegate = this;
        addChild(m_display, 2);
    }
    m_display->setPositionX(w + w / 2);
    // Filled before it slides in, from the stage selected at this moment.
    m_display->show(selectedStage());
    m_display->setVisible(true);
    // The page that was shown slides out: the list page, or the stage page when the team came from
    // the stage page's join.
    const bool fromList = m_page == kListPage && m_list;
    m_page = kMemberPage;
    m_display->runAction(eng::MoveTo::create(kSlide, eng::Point(w / 2, 0)));
    if (fromList)
        slide(nullptr, 0, m_list, -w / 2);
    else
        slide(nullptr, 0, m_stagePage, -w);
}

void KvYangSanPanel::onYangSanTeamDisplayOut() {
    const float w = win().width;
    YangSanModel* stage = selectedStage();
    // listPage() below draws what the model holds already; the answer to this request redraws it
    // through getTeamListBack().
    if (stage) YangSanModelList::instance()->postgetTeamList(this, stage->id, 1, 20);
    m_page = kListPage;
    if (KvYangSanTeamList* list = listPage()) {
        // Mirrors the way in: the list enters from the left while the member page leaves to the
        // right. If the team was opened straight from the stage page, the list is built here for
        // the first time.
        list->setPositionX(-w / 2);
        list->setVisible(true);
        list->runAction(eng::MoveTo::create(kSlide, eng::Point(w / 2, 0)));
    }
    if (m_display) slide(nullptr, 0, m_display, w + w / 2);
}

void KvYangSanPanel::onYangSanTeamDisplayFight() {
    YangSanModel* stage = selectedStage();
    if (!stage || !m_delegate) return;
    // Remembered so that a later show() selects this stage again.
    StageModelList::instance()->jumpStageId = stage->id;
    StageModelList::instance()->jumpDifficulty = 0;
    m_delegate->onYangSanFight(static_cast<unsigned>(stage->id));
}

void KvYangSanPanel::getTeamReportBack(eng::Dictionary* reply) {
    YangSanModel* stage = selectedStage();
    // Only a member page waits for a battle; elsewhere the report is stray.
    if (!stage || !m_delegate || !m_display || m_page != kMemberPage) {
        eng::logWarning(kTag, "team report with no team page shown, ignored");
        return;
    }
    // Same jump values as when the fight is started from this panel, so either way a later show()
    // selects this stage.
    StageModelList::instance()->jumpStageId = stage->id;
    StageModelList::instance()->jumpDifficulty = 0;
    m_delegate->onYangSanReport(static_cast<unsigned>(stage->id), reply);
}

} // namespace Korvane
