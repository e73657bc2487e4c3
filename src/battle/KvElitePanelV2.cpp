// The elite panel: the chapter strip of a difficulty, the statues of the chapter in front, the
// attempts and their purchase, and the challenge that goes to the scene.
#include "battle/KvElitePanelV2.h"

#include "battle/BattleUi.h"
#include "battle/KvEliteGroudV2.h"
#include "battle/KvElitePanelV2Delegate.h"
#include "battle/KvEliteTip.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "frame/KvColors.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/Formula.h"
#include "model/KvStageRes.h"
#include "model/PayforAction.h"
#include "model/SetFile.h"
#include "model/StageModel.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvMaskLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <cstdlib>
#include <string>

namespace Korvane {

namespace {

using BattleUi::kGreen;
using BattleUi::pageArrow;
using BattleUi::picture;
using BattleUi::win;

constexpr int kActionMask = 4;
constexpr eng::Color3B kWhite(255, 255, 255);
constexpr eng::Color3B kRed(255, 0, 0);
constexpr eng::Color3B kDimmed(150, 150, 150);
constexpr float kStripHeight = 66;

// One background animation: the name serves as both name arguments of KvCartoon::create, the delay
// as its last.
struct Ambient {
    const char* name;
    float delay;
};
const Ambient kAmbients[4] = {{"EliteScene_ami01", 0.12f},
                              {"EliteScene_ami02", 0.08f},
                              {"EliteScene_ami03", 0.1f},
                              {"EliteScene_ami04", 0.07f}};

// Where statue i stands: the front one in the middle, the other two behind it.
eng::Point statuePlace(int i) {
    // On a screen 480 wide the places are (240, 195), (160, 235) and (320, 235).
    const float w = win().width;
    if (i == 0) return eng::Point(w / 2, 195);
    if (i == 1) return eng::Point(w / 2 - 80, 235);
    return eng::Point(w / 2 + 80, 235);
}

// The stage a statue stands for travels in its user data, put there by setNowCharpter; null for a
// null button or a statue without a stage.
StageModel* stageOf(KvButton* statue) {
    return statue ? static_cast<StageModel*>(statue->getUserData()) : nullptr;
}

} // namespace

KvElitePanelV2* KvElitePanelV2::create() {
    auto* panel = new KvElitePanelV2();
    return eng::finishCreate(panel, panel->init());
}

// Takes the panel out of the places that hold its pointer, so that no reply or data change reaches
// it after it is gone.
KvElitePanelV2::~KvElitePanelV2() {
    KvRCManager::releaseResources(this, false);
    KvStageActionTip::drop(m_tip);
    StageModelList* stages = StageModelList::instance();
    // The listener slot is shared, so it is cleared only while it still names this panel; another
    // listener may have taken it since.
    if (stages->listener == this) stages->listener = nullptr;
    UserData::instance()->destroy(this);
}

// Builds the fixed parts in order, since some steps need earlier ones. The chapter strip is not
// made here: onLoadOver starts that, and until then the line and the difficulty buttons' pressed
// face wait.
bool KvElitePanelV2::init() {
    if (!eng::Node::init()) return false;
    const eng::Size w = win();
    setContentSize(w);
    KvRCManager::cacheResource(this, "elite.pvr.ccz", "elite.plist", nullptr);
    KvRCManager::cacheResource(this, "bestbattle_background.jpg", nullptr, nullptr);
    KvRCManager::cacheResource(this, "chapter_1.jpg", nullptr, nullptr);

    m_background = picture(this, "bestbattle_background.jpg", eng::Point(w.width / 2, w.height / 2));
    m_background->setColor(kDimmed);
    const float bgWidth = m_background->getContentSize().width;
    m_ambient = eng::Node::create();
    addChild(m_ambient);
    const eng::Point places[4] = {eng::Point(0, w.height + 8), eng::Point(-4, w.height / 2 + 40),
                                  eng::Point(w.width / 2 + bgWidth / 2, w.height + 8),
                                  eng::Point(w.width / 2 + bgWidth / 2, w.height / 2 + 60)};
    const eng::Point anchors[4] = {eng::Point(0, 1), eng::Point(0, 1), eng::Point(1, 1), eng::Point(1, 1)};
    for (int i = 0; i < 4; ++i) {
        m_cartoons[i] = KvCartoon::create(kAmbients[i].name, kAmbients[i].name, nullptr, kAmbients[i].delay);
        // A missing animation leaves a null entry and the panel goes on without it; playAmiation
        // and AnimFinish skip such entries.
        if (!m_cartoons[i]) {
            eng::logWarning("KvElitePanelV2", "ambient cartoon %s is missing", kAmbients[i].name);
            continue;
        }
        // Tags run from 1 to 4, and playAmiation compares them with its random number to choose
        // who plays.
        m_cartoons[i]->setTag(i + 1);
        m_cartoons[i]->ignoreAnchorPointForPosition(false);
        m_cartoons[i]->setAnchorPoint(anchors[i]);
        m_cartoons[i]->setPosition(places[i]);
        m_cartoons[i]->setVisible(false);
        m_ambient->addChild(m_cartoons[i]);
    }

    picture(this, "ui_flag.png", eng::Point(0, w.height), 1)->setAnchorPoint(eng::Point(0, 1));
    BattleUi::versusMarks(this, 1);

    m_left = pageArrow(this, this, true, eng::Point(40, 90), 2);
    m_right = pageArrow(this, this, false, eng::Point(w.width - 40, 90), 2);
    m_title = picture(this, "bestbattle_title.png", eng::Point(5, w.height - 5), 1);
    m_title->setAnchorPoint(eng::Point(0, 1));
    m_vitality = eng::LabelTTF::create("", "Arial", 10);
    m_vitality->setColor(kColorPale);
    m_vitality->setPosition(eng::Point(150, 298));
    m_vitality->setVisible(false);
    addChild(m_vitality, 1);
    // Called directly once, so the label has its text before the first change of the player's data
    // is reported.
    onUserDataSel();
    m_actionButton = KvButton::buttonWithImages("add.png", "add.png", "add.png", "com_click.wav");
    m_actionButton->setPosition(eng::Point(180, 295));
    m_actionButton->setVisible(false);
    m_actionButton->m_delegate = this;
    addChild(m_actionButton, 1);
    m_stageName = eng::LabelTTF::create("", "Arial", 14);
    m_stageName->setColor(kColorYellow);
    m_stageName->setPosition(eng::Point(w.width / 2, w.height - 38));
    addChild(m_stageName, 1);
    const int ourScore = CropModelList::instance()->getWarScore();
    // The enemy side starts with our own score as well; onEliteGroudSel writes the stage's score
    // over it.
    const BattleUi::ScoreHeader header = BattleUi::scoreHeader(this, this, ourScore, ourScore, kGreen, 1, 16);
    m_ourScore = header.ours;
    m_enemyScore = header.enemy;
    m_scouts = header.scouts;
    // The clip is the window the strip scrolls in: as wide as the screen and 66 high, with its
    // lower edge at y 60. show puts the pager inside it.
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(eng::Size(w.width, kStripHeight));
    m_clip->ignoreAnchorPointForPosition(false);
    m_clip->setAnchorPoint(eng::Point(0.5f, 0));
    m_clip->setPosition(eng::Point(w.width / 2, 60));
    addChild(m_clip, 1);

    for (int i = 0; i < kStatues; ++i) {
        m_statues[i] = KvButton::buttonWithTitleImages(commonText("Elite"), "bestbattle_statue.png",
                                                       "bestbattle_statue_selected.png",
                                                       "bestbattle_statue.png", "com_click.wav");
        if (!m_statues[i]) return false;
        m_statues[i]->setPosition(statuePlace(i));
        m_statues[i]->m_delegate = this;
        addChild(m_statues[i], 1);
        m_attempts[i] = eng::LabelTTF::create("", "Arial", 10);
        m_attempts[i]->setAnchorPoint(eng::Point(1, 1));
        m_attempts[i]->setColor(kGreen);
        m_attempts[i]->setVisible(false);
        addChild(m_attempts[i], 2);
    }
    m_buy = KvButton::buttonWithImages("add.png", "add.png", "add.png", "com_click.wav");
    m_buy->setScale(0.8f);
    m_buy->setVisible(false);
    m_buy->m_delegate = this;
    addChild(m_buy, 2);
    // Needs the statues, their attempt labels and the buy button, so it comes after all three are
    // made.
    resetStatues();

    for (int i = 0; i < kDifficulties; ++i) {
        m_diffButtons[i] = KvButton::buttonWithImages(
            KvString::format("bestbattle_f%d_up.png", i + 1)->getCString(),
            KvString::format("bestbattle_f%d_down.png", i + 1)->getCString(),
            KvString::format("bestbattle_f%d_up.png", i + 1)->getCString(), "com_click.wav");
        const float width = m_diffButtons[i]->getContentSize().width;
        m_diffButtons[i]->setAnchorPoint(eng::Point(0.5f, 0));
        // Spread evenly about the middle: with buttons 50 wide on a screen of 480 they stand at x
        // 160, 240 and 320.
        m_diffButtons[i]->setPosition(
            eng::Point(w.width / 2 - width - 30 + (width + 30) * static_cast<float>(i), 0));
        m_diffButtons[i]->setVisible(false);
        m_diffButtons[i]->m_delegate = this;
        addChild(m_diffButtons[i], 1);
    }
    // Height 93 is the middle of the strip, 60 plus half of 66.
    m_line = picture(this, "bestbattle_line.png", eng::Point(w.width / 2, 93), 1);
    const eng::Size lineSize = m_line->getContentSize();
    // The frame is stretched to a page's width plus 2, which is 162 on a screen of 480. A picture
    // without a size is left alone, as the scale would divide by zero.
    if (lineSize.width > 0 && lineSize.height > 0) {
        m_line->setScaleX((w.width / 3 + 2) / lineSize.width);
        m_line->setScaleY(kStripHeight / lineSize.height);
    }
    m_line->setVisible(false);
    m_challenge = KvButton::buttonWithImages("bestbattle_tiaozhan_up.png", "bestbattle_tiaozhan_down.png",
                                             "bestbattle_tiaozhan_up.png", "com_click.wav");
    m_challenge->setAnchorPoint(eng::Point(1, 0));
    m_challenge->setPosition(eng::Point(w.width, 0));
    m_challenge->m_delegate = this;
    addChild(m_challenge, 2);

    UserData::instance()->setDataDelegate(this, kActionMask);
    Errand* errand = Errand::instance();
    if (errand->isEliteGuide()) errand->registerGuideData(kChallengeGuideButton, 0, m_challenge);
    playAmiation();
    return true;
}

// Starts one round of the background animations. It and AnimFinish call each other through the
// actions on m_ambient, so the rounds go on for as long as that node runs its actions.
void KvElitePanelV2::playAmiation() {
    const int r = std::rand() % 4;
    for (int i = 0; i < 4; ++i) {
        // Tags up to r + 1 play: r 0 starts the first animation alone, r 2 the first three, r 3
        // all four.
        if (!m_cartoons[i] || m_cartoons[i]->getTag() > r + 1) continue;
        m_cartoons[i]->setVisible(true);
        m_cartoons[i]->play(false);
    }
    // The end of the ten second action is what ends the round, whatever the length of the
    // animations themselves.
    m_ambient->runAction(eng::Sequence::createWithTwoActions(
        eng::FadeIn::create(10), eng::CallFunc::create([this] { AnimFinish(); })));
}

// Hides the animations for a pause of one second before the next round picks again.
void KvElitePanelV2::AnimFinish() {
    for (KvCartoon* cartoon : m_cartoons)
        if (cartoon) cartoon->setVisible(false);
    m_ambient->runAction(eng::Sequence::createWithTwoActions(
        eng::FadeIn::create(1), eng::CallFunc::create([this] { playAmiation(); })));
}

// Opens the strip on the difficulty of the last battle asked for from here, if one is recorded,
// and otherwise on that of the player's current chapter.
void KvElitePanelV2::onLoadOver() {
    StageModelList* stages = StageModelList::instance();
    int difficulty =
        stages->jumpDifficulty ? stages->jumpDifficulty : UserData::instance()->getCurChapterDif();
    // selDiff refuses a value below 1, which would leave the panel without a strip.
    if (difficulty < 1) difficulty = 1;
    m_line->setVisible(true);
    selDiff(difficulty);
}

// Takes 1 to kDifficulties and stores it from 0, as the buttons and colours are indexed; show and
// the model get the value that counts from 1.
void KvElitePanelV2::selDiff(int difficulty) {
    if (difficulty < 1 || difficulty > kDifficulties) {
        eng::logWarning("KvElitePanelV2", "difficulty %d is not one of the three", difficulty);
        return;
    }
    m_difficulty = difficulty - 1;
    show(difficulty);
    m_line->setColor(m_colors[m_difficulty]);
    for (int i = 0; i < kDifficulties; ++i) {
        const char* state = i == m_difficulty ? "down" : "up";
        std::string face = KvString::format("bestbattle_f%d_%s.png", i + 1, state)->m_text;
        // The selected button gets its down picture for all three states, so it looks pressed
        // whether touched or not.
        m_diffButtons[i]->changImages(face.c_str(), face.c_str(), face.c_str(), false);
    }
}

// Builds the strip anew for one difficulty: a tile per open chapter, the first brought to the
// front, then a jump to the recorded chapter. It ends by asking the stage model for the elite
// data, which getEliteStageBack puts on screen.
void KvElitePanelV2::show(int difficulty) {
    const eng::Size w = win();
    // The old tiles are children of the old pager and go with it, so the pointers in m_tiles are
    // cleared in the same breath.
    if (m_pager) m_pager->removeFromParentAndCleanup(true);
    m_tiles.clear();
    m_chapters.clear();
    m_pager = KvXScrollLayer::create();
    if (!m_pager) return;
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->m_delegate = this;
    m_clip->addChild(m_pager);
    StageModelList* stages = StageModelList::instance();
    stages->getChatperByDif(difficulty, m_chapters);
    const float page = w.width / 3;
    const int reached = UserData::instance()->getCurChapterId();
    float firstWidth = 0;
    float tileHeight = kStripHeight;
    for (const KvChatperRes& chapter : m_chapters) {
        // Chapters past the player's get no tile. The loop stops at the first one, so it relies on
        // the model giving them in rising id order.
        if (chapter.id > reached) break;
        KvEliteGroudV2* tile = KvEliteGroudV2::create();
        if (!tile) continue;
        if (!chapter.pic0.empty()) KvRCManager::cacheResource(this, chapter.pic0.c_str(), nullptr, nullptr);
        tile->setRes(&chapter);
        // The first tile with a width sets the scale and the strip's height for those after it, so
        // the tiles are taken to be of one size.
        if (firstWidth <= 0) {
            firstWidth = tile->getContentSize().width;
            tileHeight = tile->getContentSize().height;
        }
        if (firstWidth > 0) tile->setScaleX(page / firstWidth);
        // A page is a third of the screen, and the first tile's middle is at 1.5 pages, the middle
        // of the screen. With a width of 480 the tiles stand at x 240, 400, 560.
        tile->setPosition(eng::Point(1.5f * page + page * static_cast<float>(m_tiles.size()), 0));
        tile->m_delegate = this;
        m_pager->addChild(tile);
        m_tiles.push_back(tile);
    }
    // This is -1 when no chapter is open. The pager's page count and the arrows are worked out
    // from it.
    m_lastIndex = static_cast<int>(m_tiles.size()) - 1;
    m_pager->m_pageCount = m_lastIndex < 0 ? 0 : m_lastIndex;
    // One page more than there are tiles, for the gap before the first: 3 tiles of 160 give 640.
    m_pager->setContentSize(eng::Size(static_cast<float>(m_lastIndex + 1) * page + page, tileHeight));
    m_pager->m_pageWidth = static_cast<int>(page);
    if (m_tiles.empty()) {
        eng::logWarning("KvElitePanelV2", "difficulty %d has no open chapter", difficulty);
        resetStatues();
    } else {
        // The last tile is the chapter still being fought: it stays closed.
        for (int i = 0; i < m_lastIndex; ++i)
            m_tiles[i]->show();
        // This has to follow the loop. Each show there selects its tile's first stage and reports
        // it here, so the panel would otherwise be left on the last tile opened instead of the
        // first.
        setNowCharpter(0);
        KvAnimationPlayer::sharedAnimationPlayer()->inRight(m_pager, 0.2f);
        // The record counts for its own difficulty alone; switching to another one starts at the
        // first chapter.
        if (stages->jumpDifficulty == difficulty && stages->jumpChapterId != 0) {
            for (std::size_t i = 0; i < m_tiles.size(); ++i) {
                if (m_tiles[i]->getChapter().id != stages->jumpChapterId) continue;
                m_pager->setPageIndex(static_cast<int>(i), false, 0.3f);
                m_tiles[i]->setShowStage();
                break;
            }
        }
    }
    // The tile buttons keep the plain title from show until the answer brings showTimes.
    stages->getEliteStage(this, difficulty);
}

// Puts the stage data on screen: first the jump to the recorded stage, then the attempts on tiles
// and statues, so that the statues refreshed are those of the chapter in front.
void KvElitePanelV2::getEliteStageBack() {
    StageModelList* stages = StageModelList::instance();
    if (stages->jumpStageId != 0) {
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            if (m_tiles[i]->getChapter().id != stages->jumpChapterId) continue;
            // The last tile is closed, and scrolling to it would just be sent back, so the page is
            // left alone for it.
            if (m_pager && static_cast<int>(i) < m_lastIndex)
                m_pager->setPageIndex(static_cast<int>(i), false, 0);
            m_tiles[i]->setShowStage();
            break;
        }
    }
    // Tiles that are still closed have no buttons, so this does nothing for them.
    for (KvEliteGroudV2* tile : m_tiles)
        tile->showTimes();
    refreshStage();
    Errand* errand = Errand::instance();
    // The statue is registered for the tutorial here and not in init, as by now it has its stage.
    if (errand->isEliteGuide()) {
        errand->registerGuideData(kStatueGuideButton, 0, m_statues[0]);
        errand->openTaskPanel(false);
    }
}

// Brings the statues in line with the page the pager stopped on. Pages outside the strip are
// ignored.
void KvElitePanelV2::onScrollPageChanged(int page) {
    if (page < 0 || page > m_lastIndex) return;
    if (page == m_lastIndex) {
        // The chapter being fought is closed: back to the one before it. A strip of one tile has no
        // page before it; it stays where it is.
        if (m_lastIndex > 0 && m_pager) m_pager->setPageIndex(m_lastIndex - 1, true, 0.1f);
        if (m_lastIndex > 0) return;
    }
    m_left->setVisible(page > 0);
    m_right->setVisible(page == 0 || page + 1 != m_lastIndex);
    // Skipping the chapter already in front keeps the statue the player picked there;
    // setNowCharpter would go back to the first.
    if (page != m_front) setNowCharpter(static_cast<unsigned char>(page));
}

// Returns the statues to the plain look and hides the attempts and the buy button. Positions,
// titles and stages are left as they are.
void KvElitePanelV2::resetStatues() {
    for (int i = 0; i < kStatues; ++i) {
        KvButton* statue = m_statues[i];
        statue->m_heldState = KvButtonStateNormal;
        statue->showDisplayFrameByState(KvButtonStateNormal);
        // Stops a move still running, so a statue placed after this call stays where it is put.
        statue->stopAllActions();
        statue->setTitleFontSize(8);
        statue->setTitleColor(kWhite, eng::Color3B(0, 0, 0));
        if (KvShadowLabel* title = statue->getTitleLabel()) {
            title->setAnchorPoint(eng::Point(0.5f, 1));
            title->setPositionY(2);
        }
        m_attempts[i]->setVisible(false);
    }
    m_buy->setVisible(false);
}

// Highlights statue k and lays out the buy button and the attempts around it. It does not undo an
// earlier highlight, so callers run resetStatues first, and k must be a valid index.
void KvElitePanelV2::selectStatue(int k) {
    KvButton* statue = m_statues[k];
    statue->m_heldState = KvButtonStatePressed;
    statue->showDisplayFrameByState(KvButtonStatePressed);
    statue->setTitleColor(kColorGold, eng::Color3B(0, 0, 0));
    if (KvShadowLabel* title = statue->getTitleLabel()) title->setPositionY(-7);
    // The labels are placed from the statue's position at this moment, so it has to stand in its
    // place already. For the front one at (240, 195) the buy button goes to (248, 147) and the
    // attempts end at x 243.
    const eng::Point at = statue->getPosition();
    m_buy->setPosition(eng::Point(at.x + 8, at.y - 48));
    m_buy->setVisible(true);
    m_attempts[k]->setPosition(eng::Point(at.x + 3, at.y - 50));
    m_attempts[k]->setVisible(true);
    for (int i = 0; i < kStatues; ++i) {
        // A statue without a stage is hidden, and its attempts stay hidden with it.
        if (i == k || !m_statues[i]->isVisible()) continue;
        const eng::Point other = m_statues[i]->getPosition();
        m_attempts[i]->setPosition(eng::Point(other.x + 20, other.y - 38));
        m_attempts[i]->setVisible(true);
    }
}

// Makes the chapter at index the one in front: opens its tile, hands its stages to the statues and
// selects the first. An index past the tiles changes nothing.
void KvElitePanelV2::setNowCharpter(unsigned char index) {
    if (index >= m_tiles.size()) return;
    m_front = index;
    KvEliteGroudV2* tile = m_tiles[index];
    tile->show();
    std::vector<StageModel*> list;
    tile->getStageList(list);
    for (int i = 0; i < kStatues; ++i) {
        // With two stages the third statue is hidden and its user data cleared, so stageOf gives
        // null for it and not a stage of the former chapter.
        const bool has = i < static_cast<int>(list.size());
        m_statues[i]->setVisible(has);
        m_statues[i]->setUserData(has ? list[i] : nullptr);
        if (has && list[i]->res) m_statues[i]->setTitle(list[i]->res->name.c_str());
    }
    // The order matters: reset stops the moves, the statues then go back to their places, and
    // selectStatue reads those places.
    resetStatues();
    for (int i = 0; i < kStatues; ++i)
        m_statues[i]->setPosition(statuePlace(i));
    if (!list.empty()) {
        selectStatue(0);
        onEliteGroudSel(&tile->getChapter(), list[0], false);
    } else {
        // A chapter without stages leaves nothing to challenge, buy or open; the buttons for these
        // test m_selStage.
        m_selStage = nullptr;
        m_stageName->setString("");
    }
    // The last tile cannot be reached, so the arrow stops one short: of 4 tiles, index 1 still
    // shows it and index 2 hides it.
    m_right->setVisible(static_cast<int>(index) + 2 < static_cast<int>(m_tiles.size()));
}

// Tiles and statues both report their choice here. It stores the stage and a copy of its chapter,
// writes name and enemy score, and moves the highlight. A null stage leaves everything as it was.
void KvElitePanelV2::onEliteGroudSel(KvChatperRes* chapter, StageModel* stage, bool fromTile) {
    if (!stage) return;
    m_selStage = stage;
    // A copy outlives the tile that sent it. The panel's own callers pass m_selChapter itself,
    // which makes this a copy onto itself.
    if (chapter) m_selChapter = *chapter;
    // A stage without res shows an empty name and a score of 0.
    const KvStageRes* res = stage->res;
    m_stageName->setString(res ? res->name : std::string());
    m_enemyScore->setString(1, KvString::format("%d", res ? res->war_score : 0)->getCString());
    refreshStage();
    // Whoever chose the stage (its tile, the jump back after a battle), its statue is the one
    // highlighted, with the buy button and the attempts beside it.
    (void)fromTile;
    for (int i = 0; i < kStatues; ++i) {
        // A stage of a chapter that is not in front matches no statue; it becomes the selection
        // while the highlight stays where it was.
        if (!m_statues[i]->isVisible() || stageOf(m_statues[i]) != stage) continue;
        resetStatues();
        selectStatue(i);
        refreshStage();
        return;
    }
}

// Rewrites text and colour from the stages' present numbers, red once none are left. It does not
// show or hide the labels; selectStatue and resetStatues do that.
void KvElitePanelV2::refreshStage() {
    for (int i = 0; i < kStatues; ++i) {
        StageModel* stage = stageOf(m_statues[i]);
        if (!m_statues[i]->isVisible() || !stage) continue;
        const int left = stage->attemptsLeft();
        m_attempts[i]->setString(KvString::format(commonText("Elite_4"), left)->getCString());
        m_attempts[i]->setColor(left <= 0 ? kRed : kGreen);
    }
}

void KvElitePanelV2::openTip() {
    // A false from keep means there is no tip to fill, so nothing opens.
    if (!KvStageActionTip::keep(m_tip, this)) return;
    m_tip->setDatas(m_selStage);
    m_tip->showUnderHeader();
}

// Records difficulty, chapter and stage in the shared stage model before the delegate is told,
// because a panel built after the battle finds its way back by them in onLoadOver, show and
// getEliteStageBack.
void KvElitePanelV2::onEliteTipFight() {
    if (!m_selStage) return;
    StageModelList* stages = StageModelList::instance();
    stages->jumpDifficulty = m_selChapter.difficulty;
    stages->jumpChapterId = m_selChapter.id;
    stages->jumpStageId = m_selStage->id;
    stages->returnMode = 0;
    if (m_delegate) m_delegate->onEliteFight(static_cast<unsigned>(m_selStage->id));
}

// Compares the pressed button with the panel's own, the single ones first, then the difficulty
// buttons and the statues; an unknown button does nothing.
void KvElitePanelV2::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_right) {
        const int page = m_pager ? m_pager->getPageIndex() : 0;
        // A step onto the last, closed page is allowed here; onScrollPageChanged sends it back.
        if (page < m_lastIndex) m_pager->setPageIndex(page + 1, true, 0.1f);
    } else if (button == m_left) {
        const int page = m_pager ? m_pager->getPageIndex() : 0;
        if (page > 0) m_pager->setPageIndex(page - 1, true, 0.1f);
    } else if (button == m_scouts) {
        if (m_selStage) openTip();
    } else if (button == m_challenge) {
        if (!m_selStage) return;
        if (m_selStage->loaded)
            onEliteTipFight();
        else
            KvDialog::showMessageBox(commonText("Elite_1"), commonText("Elite"), nullptr);
    } else if (button == m_buy) {
        if (!m_selStage) return;
        // With this setting on, the purchase goes out at once and the player is not asked.
        if (SetFile::instance()->bnobuy) {
            StageModelList::instance()->buyElite(this, m_selStage->id);
            return;
        }
        // The price is that of the next purchase: after 2 bought, the formula gets 3. Adding 1LL
        // does the sum in a wider type, so it cannot overflow before the cast.
        const int price = Formula::buy_elite_num(static_cast<unsigned>(m_selStage->buy_num + 1LL));
        KvDialog* dialog =
            KvDialog::dialogWithText(KvString::format(commonText("Elite_2"), price)->getCString(),
                                     commonText("Ok"), commonText("Cancel"), nullptr);
        if (!dialog) return;
        // The tag lets onDialogButtonClick tell this question from other dialogs.
        dialog->setTag(kBuyDialogTag);
        dialog->setDelegate(this);
        dialog->show(KvDialog::kMessageBoxZOrder);
    } else if (button == m_actionButton) {
        PayforAction::instance()->isPayforActionOk(true);
    } else {
        for (int i = 0; i < kDifficulties; ++i) {
            if (button != m_diffButtons[i]) continue;
            const int reached = UserData::instance()->getCurChapterDif();
            // i counts from 0 and reached from 1: with reached at 2, buttons 0 and 1 are open and
            // button 2 gives the message.
            if (i >= reached)
                KvDialog::showMessageBox(commonText("Elite_3"), commonText("Elite"), nullptr);
            else if (i != m_difficulty)
                selDiff(i + 1);
            return;
        }
        for (int k = 0; k < kStatues; ++k) {
            if (button != m_statues[k]) continue;
            resetStatues();
            selectStatue(k);
            // A statue belongs to the chapter in front, so the stored chapter goes with it.
            onEliteGroudSel(&m_selChapter, stageOf(m_statues[k]), false);
            return;
        }
    }
}

// Index 0 alone buys. The stage is read again here, so it is the one selected when the answer
// comes that is bought for.
void KvElitePanelV2::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || dialog->getTag() != kBuyDialogTag || index != 0 || !m_selStage) return;
    StageModelList::instance()->buyElite(this, m_selStage->id);
}

// Raises the counts held here without asking for the stage data again, then redraws the two places
// that show attempts: the statues and the front tile's buttons. The raised buy_num also sets the
// next price.
void KvElitePanelV2::buyEliteBack() {
    if (!m_selStage) return;
    ++m_selStage->add_num;
    ++m_selStage->buy_num;
    refreshStage();
    if (m_front >= 0 && m_front < static_cast<int>(m_tiles.size())) m_tiles[m_front]->showTimes();
}

void KvElitePanelV2::onUserDataSel() {
    UserData* user = UserData::instance();
    m_vitality->setString(KvString::format("%d/%d", user->getAction(), user->getActionMax())->m_text);
}

// Puts up or takes down a fully transparent mask above the panel's other children, whose z orders
// are far below 100. Asking for the state already in force does nothing, so rotate may call it
// again between queued spins.
void KvElitePanelV2::setDisabled(bool disabled) {
    if (disabled && !m_blocker) {
        KvMaskLayer* mask = KvMaskLayer::create();
        if (!mask) return;
        mask->setOpacity(0);
        m_blocker = mask;
        addChild(m_blocker, 100);
    } else if (!disabled && m_blocker) {
        m_blocker->removeFromParentAndCleanup(true);
        m_blocker = nullptr;
    }
}

// Moves the statues one place round under the mask. Each takes the place of the next and the last
// that of statue 0, so with statue 0 in front the last one comes forward.
void KvElitePanelV2::rotate() {
    setDisabled(true);
    m_spinDone = 0;
    for (int i = 0; i < kStatues; ++i) {
        const eng::Point to = m_statues[(i + 1) % kStatues]->getPosition();
        m_statues[i]->runAction(eng::Sequence::createWithTwoActions(
            eng::MoveTo::create(0.2f, to), eng::CallFunc::create([this] { moveRotateOver(); })));
    }
}

void KvElitePanelV2::moveRotateOver() {
    // Each statue's move ends with this call, so the count lets the work go on once, after the
    // last has arrived.
    if (++m_spinDone < kStatues) return;
    // Waiting spins run one after another with the mask still up: 2 waiting make 3 spins in a row.
    if (m_pendingSpins > 0) {
        --m_pendingSpins;
        rotate();
        return;
    }
    setDisabled(false);
    // The statue in the middle is the one in front, as statuePlace lays them out, and it becomes
    // the selection.
    const float middle = win().width / 2;
    for (int k = 0; k < kStatues; ++k) {
        if (m_statues[k]->getPosition().x != middle) continue;
        resetStatues();
        selectStatue(k);
        onEliteGroudSel(&m_selChapter, stageOf(m_statues[k]), false);
        return;
    }
}

} // namespace Korvane
