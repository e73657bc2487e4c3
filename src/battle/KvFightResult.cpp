// The result box: built once hidden, filled from the report at each showing.
#include "battle/KvFightResult.h"

#include "battle/KvInvadeScene.h"
#include "battle/KvYangSanScene.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvColors.h"
#include "frame/KvSound.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvFigureRes.h"
#include "model/KvReportInfo.h"
#include "model/KvStageTip.h"
#include "model/MainErrandModel.h"
#include "model/StageAward.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFightScenes.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"

namespace Korvane {

namespace {

const eng::Color3B kRed(255, 0, 0);
const eng::Color3B kGreen(0, 255, 0);
// Size of the box; the title, pictures, lines and buttons added to it are laid out in its own
// coordinates, so a change here moves whatever is derived from it, such as the advice rows, but
// not the fixed numbers in init().
const float kBoxWidth = 323;
const float kBoxHeight = 255;

// Falls back to an empty sprite when the frame is not found, so init() can still place the picture
// and showResult() can still toggle it or swap its image.
KvSprite* pictureOr(const char* frame) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    return sprite ? sprite : KvSprite::createSpriteInit();
}

// Part 0 of the line is the caption and part 1 the value. onPackageWithVector() and fillGains()
// later rewrite the parts by these indexes, so the append order must stay. The parent holds the
// line; callers keep a plain pointer.
KvColorLabel* twoParts(eng::Node* parent, const char* caption, const char* value, const eng::Point& at) {
    KvColorLabel* line = KvColorLabel::label();
    line->appendString(caption, kColorGold, "Arial", 9);
    line->appendString(value, kColorPale, "Arial", 9);
    line->setAnchorPoint(eng::Point(0, 0));
    line->setPosition(at);
    parent->addChild(line);
    return line;
}

} // namespace

KvFightResult* KvFightResult::create() {
    auto* panel = new KvFightResult();
    return eng::finishCreate(panel, panel->init());
}

// Only the five advice buttons carry a reference of their own, taken in keep(), so only they are
// given back here. The close and replay buttons, labels and pictures are held as children.
KvFightResult::~KvFightResult() {
    for (KvButton** slot : {&m_btnTrain, &m_btnFoster, &m_btnEquip, &m_btnSoul, &m_btnConfigure})
        keep(*slot, nullptr);
}

// Swaps the reference a slot holds. The new button is retained before the old one is released, and
// either may be null: storing null just drops the old one. Storing the same button again changes
// nothing, so the count stays balanced.
void KvFightResult::keep(KvButton*& slot, KvButton* button) {
    if (slot == button) return;
    if (button) button->retain();
    if (slot) slot->release();
    slot = button;
}

// This and the next four setters change only the slot. m_offered is filled once in init() with
// plain pointers and does not follow a later replacement.
void KvFightResult::setBtnTrain(KvButton* button) {
    keep(m_btnTrain, button);
}
void KvFightResult::setBtnFoster(KvButton* button) {
    keep(m_btnFoster, button);
}
void KvFightResult::setBtnEquip(KvButton* button) {
    keep(m_btnEquip, button);
}
void KvFightResult::setBtnSoul(KvButton* button) {
    keep(m_btnSoul, button);
}
void KvFightResult::setBtnConfigure(KvButton* button) {
    keep(m_btnConfigure, button);
}

// Builds every part once; later showings only change texts, positions and visibility. The order at
// the end matters: the buttons must sit in their slots before they can be offered, and m_offered
// must be complete before setFailLabel() gives each entry its row.
bool KvFightResult::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 100), win.width, win.height)) return false;
    KvUILayer* cover = KvUILayer::create();
    if (!cover) return false;
    cover->setContentSize(win);
    // The negative z puts the window-sized cover behind the box.
    addChild(cover, -1);
    m_box = KvStretchableImage::boxOfFrame("war_re_box.png", eng::Size(kBoxWidth, kBoxHeight));
    m_box->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_box->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(m_box);
    m_general = pictureOr("wart_re_general.png");
    m_general->setPosition(eng::Point(kBoxWidth / 2, 225));
    m_box->addChild(m_general);
    m_rewardHeader = pictureOr("war_re_get.png");
    m_rewardHeader->setPosition(eng::Point(kBoxWidth / 2, 95));
    m_box->addChild(m_rewardHeader);
    m_title = pictureOr("war_re_win.png");
    m_title->setPosition(eng::Point(kBoxWidth / 2, kBoxHeight));
    m_box->addChild(m_title);
    // Five stars in a row, 14 apart: x is 220, 234, 248, 262 and 276. They stay hidden until
    // showResult() knows the count.
    for (int i = 0; i < kStars; ++i) {
        m_stars[i] = pictureOr("war_re_star.png");
        m_stars[i]->setPosition(eng::Point(220 + 14.0f * i, 247));
        m_stars[i]->setVisible(false);
        m_box->addChild(m_stars[i]);
    }
    // One line per army at y 190, 169 and 148. They hold no parts yet, because fillArmies() clears
    // and rebuilds them.
    for (int j = 0; j < kArmyLines; ++j) {
        m_armyLines[j] = KvColorLabel::label();
        m_armyLines[j]->setAnchorPoint(eng::Point(0, 0));
        m_armyLines[j]->setPosition(eng::Point(30, 190 - 21.0f * j));
        m_box->addChild(m_armyLines[j]);
    }
    // Three parts: the winner's name, the fixed word and the loser's name. Parts 0 and 2 are
    // appended here so that showResult() can address them by index.
    m_winner = KvColorLabel::label();
    m_winner->appendString("", kColorGold, "Arial", 12);
    m_winner->appendString(commonText("Win"), kRed, "Arial", 12);
    m_winner->appendString("", kColorPale, "Arial", 12);
    m_winner->setAnchorPoint(eng::Point(0.5f, 0));
    m_winner->setPosition(eng::Point(kBoxWidth / 2, 160));
    m_winner->setVisible(false);
    m_box->addChild(m_winner);
    // The caption is provisional: fillGains() uses this same line for medals when no prestige was
    // gained.
    m_prestige = twoParts(m_box, commonText("Prestige"), "+0", eng::Point(50, 65));
    m_prestige->setVisible(false);
    m_city = twoParts(m_box, commonText("move_city_hp"), "-0", eng::Point(50, 50));
    m_city->setVisible(false);
    // All five lines start at the origin. initRewardListPos() then places the first four, and the
    // fifth gets its position when a reward fills it.
    for (int i = 0; i < kRewardLines; ++i) {
        m_rewardLines[i] = twoParts(m_box, commonText("Prestige"), KvString::format(" X %d", 0)->getCString(),
                                    eng::Point(0, 0));
        m_rewardLines[i]->setVisible(false);
    }
    initRewardListPos();

    // A button that could not be made leaves its slot null, which the later steps accept: it is
    // neither offered nor given a listener.
    setBtnTrain(onPackageWihtInit(commonText("Train")));
    setBtnFoster(onPackageWihtInit(commonText("Foster")));
    setBtnEquip(onPackageWihtInit(commonText("equid")));
    setBtnSoul(onPackageWihtInit(commonText("general_Soul")));
    setBtnConfigure(onPackageWihtInit(commonText("crop_set")));
    // The order of these calls is the order of the rows. A feature whose task is not done leaves
    // no gap: if only the first and third tasks are complete, the equip button becomes index 1.
    onPackageWithFightRes(95, m_btnTrain);
    onPackageWithFightRes(96, m_btnFoster);
    onPackageWithFightRes(25, m_btnEquip);
    onPackageWithFightRes(113, m_btnSoul);
    onPackageWithFightRes(9, m_btnConfigure);
    for (std::size_t i = 0; i < m_offered.size(); ++i)
        setFailLabel(m_offered[i], static_cast<int>(i));

    m_close = KvButton::getCommonButtonV2(commonText("Close"), 65538, "com_click.wav");
    m_replay = KvButton::getCommonButtonV2(commonText("replay"), 2, "com_click.wav");
    // These two are required, while a missing advice button does not make init() fail.
    if (!m_close || !m_replay) return false;
    m_close->setPosition(eng::Point(kBoxWidth / 2 + 50, 25));
    m_replay->setPosition(eng::Point(kBoxWidth / 2 - 50, 25));
    m_box->addChild(m_close);
    m_box->addChild(m_replay);
    setVisible(false);
    return true;
}

// Call it after init(): before that the slots are null and are skipped. Buttons that were not
// offered get the listener too.
void KvFightResult::setButtonDelegate(KvButtonDelegate* delegate) {
    for (KvButton* b : {m_close, m_replay, m_btnTrain, m_btnFoster, m_btnEquip, m_btnSoul, m_btnConfigure})
        if (b) b->m_delegate = delegate;
}

// Makes a hidden advice button inside the box. Its anchor is the middle of its left edge, so the x
// set by setFailLabel() is where its text begins. Null text is replaced before the call; the
// result is null if no button could be made.
KvButton* KvFightResult::onPackageWihtInit(const char* text) {
    KvButton* button =
        KvButton::buttonWithURL(text ? text : "", kGreen, 8, eng::TextHAlignment::Center, "com_click.wav");
    if (!button) return nullptr;
    button->setAnchorPoint(eng::Point(0, 0.5f));
    button->setVisible(false);
    m_box->addChild(button);
    return button;
}

// The task is checked while init() runs, so one completed afterwards does not add its button to
// this panel.
void KvFightResult::onPackageWithFightRes(unsigned taskId, KvButton* button) {
    if (button && MainErrandModel::instance()->checkComplete(taskId)) m_offered.push_back(button);
}

// Finds the advice text by comparing the button with the five slots, places both on one row and
// keeps the label hidden. The button must not be null, and one that is in no slot gets neither
// label nor position.
void KvFightResult::setFailLabel(KvButton* button, int index) {
    const char* key = nullptr;
    bool right = false;
    if (button == m_btnTrain) {
        key = "Fight_result_1";
    } else if (button == m_btnFoster) {
        key = "Fight_result_2";
    } else if (button == m_btnEquip) {
        key = "Fight_result_3";
    } else if (button == m_btnSoul) {
        key = "Fight_result_4";
        // For this button and the configure button the text comes first, at x 120, and the button
        // follows at 175. For the other three the button is at 120 and the text at 140.
        right = true;
    } else if (button == m_btnConfigure) {
        key = "Fight_result_5";
        right = true;
    }
    if (!key) return;
    // Rows are 15 apart, starting 20 below the middle of the box: index 0 gives 127.5 - 20 =
    // 107.5, index 1 gives 92.5 and index 4 gives 47.5.
    const float y = kBoxHeight * 0.5f - 20 - 15.0f * index;
    eng::LabelTTF* label = eng::LabelTTF::create(commonText(key), "Arial", 8);
    label->setColor(eng::Color3B(255, 255, 255));
    label->setAnchorPoint(eng::Point(0, 0.5f));
    label->setVisible(false);
    button->setPosition(eng::Point(right ? 175.0f : 120.0f, y));
    label->setPosition(eng::Point(right ? 120.0f : 140.0f, y));
    m_box->addChild(label);
    m_failLabels.push_back(label);
}

// Shows the advice rows and their header. The shift counts only on the first call, which also
// creates the header; with 10, row 0 goes from 107.5 to 117.5 and the header stands at 137.5.
// Later calls ignore the shift and just make everything visible again.
void KvFightResult::setFailLabelPositionY(float shift) {
    // The move is relative, so without this guard each further defeat shown on the same panel
    // would push the rows on by another shift.
    if (m_adviceShown == 0) {
        m_adviceShown = 1;
        for (KvButton* b : m_offered)
            b->setPositionY(b->getPosition().y + shift);
        for (eng::LabelTTF* l : m_failLabels)
            l->setPositionY(l->getPosition().y + shift);
        m_adviceHeader = eng::LabelTTF::create(commonText("Fight_result_7"), "Arial", 10);
        m_adviceHeader->setColor(kColorGold);
        m_adviceHeader->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_adviceHeader->setPosition(eng::Point(kBoxWidth / 2, kBoxHeight / 2 + shift));
        m_box->addChild(m_adviceHeader);
    }
    for (KvButton* b : m_offered)
        b->setVisible(true);
    for (eng::LabelTTF* l : m_failLabels)
        l->setVisible(true);
    m_adviceHeader->setVisible(true);
}

// Puts the first four lines back in their two columns. onPackageWithVector() moves them relative
// to where they stand, so it has to start from here or its shifts would add up.
void KvFightResult::initRewardListPos() {
    static const eng::Point kPlaces[] = {{70, 52}, {170, 52}, {70, 40}, {170, 40}};
    for (int i = 0; i < 4; ++i)
        m_rewardLines[i]->setPosition(kPlaces[i]);
}

// Fills the reward lines from the report, moved by the given shift; it can run twice in one
// showing because it starts from the base places. With 130, the first line goes from y 52 to 182.
void KvFightResult::onPackageWithVector(float shift) {
    initRewardListPos();
    int line = 0;
    for (const reward& r : KvReportInfo::s_ReportInfo.getRewards()) {
        if (line >= kRewardLines) break;
        StageAward award;
        award.type = r.type;
        award.id = r.id;
        award.num = r.num;
        if (r.type == 13 && r.id == 2) {
            award.name = commonText("experience");
        } else if (r.type == 13 && r.id == 3) {
            // Experience and skill points are named here; other rewards need KvStageTip to fill in
            // the award. A reward that gets no name is skipped without using up a line, so the
            // next one closes the gap.
            award.name = commonText("SkillDot");
        } else if (!KvStageTip::getAward(award)) {
            continue;
        }
        if (award.name.empty()) continue;
        KvColorLabel* l = m_rewardLines[line];
        l->setString(0, award.name.c_str());
        l->setString(1, KvString::format("X%d", award.num)->getCString());
        // The fifth line has no place in initRewardListPos(), so its position is set in full
        // instead of being shifted.
        if (line == 4) {
            l->setPosition(eng::Point(m_prestige->isVisible() ? 170.0f : 70.0f, shift + 65));
        } else {
            l->setPositionY(l->getPosition().y + shift);
        }
        l->setVisible(true);
        ++line;
    }
    // Lines not used this time may still show a reward from an earlier call.
    for (; line < kRewardLines; ++line)
        m_rewardLines[line]->setVisible(false);
}

// Works in a fixed order: rewards first, then the result from the player's side, the layout for
// the running scene, and last the stars, armies and gains. fillGains() must come after the reward
// lines are set, since it reads their visibility.
void KvFightResult::showResult() {
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    m_general->setVisible(true);
    KvSound::instance()->stopBackMusic(true);
    onPackageWithVector(0);

    // A result of 2 with the player as defender is turned into 1 in the shared report. This has to
    // happen before `won` is read, or the player's successful defence would be shown as a defeat.
    if (report.getDfdName() == UserData::instance()->getName() && report.getResult() == 2) {
        report.setResult(1);
        m_defenceWon = true;
    }
    const bool arena = KvFightScenes::isRunning(KvFightScenes::Arena);
    const bool tribute = KvFightScenes::isRunning(KvFightScenes::Tribute);
    const bool againstPlayers = report.getTargetId() == 0;
    const bool won = report.getResult() == 1;
    m_winner->setVisible(false);
    if (won) {
        KvSound::instance()->play("shengli.mp3");
        m_titleFrame = "war_re_win.png";
        if (againstPlayers && !tribute) {
            // Result 1 normally means the attacker won; after a won defence the two names change
            // places.
            const std::string& winner = m_defenceWon ? report.getDfdName() : report.getAtkName();
            const std::string& loser = m_defenceWon ? report.getAtkName() : report.getDfdName();
            m_winner->setString(0, winner.c_str());
            m_winner->setString(2, loser.c_str());
            m_winner->setVisible(true);
        }
        if (arena || tribute) {
            m_general->setVisible(false);
            m_rewardHeader->setPositionY(m_rewardHeader->getPosition().y + 120);
            onPackageWithVector(130);
        }
    } else {
        KvSound::instance()->play("shibai.mp3");
        m_titleFrame = "war_re_fail.png";
        if (againstPlayers && !tribute) {
            // In a defeat the defender is named as the winner and the attacker as the loser.
            m_winner->setString(0, report.getDfdName().c_str());
            m_winner->setString(2, report.getAtkName().c_str());
            m_winner->setVisible(true);
        }
        // In the World scene a defeat shows no advice and keeps the general's picture. Elsewhere
        // the advice appears, and the scene decides its height and whether the picture makes room
        // for it.
        if (!KvFightScenes::isRunning(KvFightScenes::World)) {
            if (KvInvadeScene::IsMyRun() || tribute || KvYangSanScene::IsMyRun()) {
                m_general->setVisible(false);
                setFailLabelPositionY(60);
            } else if (arena) {
                m_rewardHeader->setPositionY(m_rewardHeader->getPosition().y + 120);
                m_general->setVisible(false);
                setFailLabelPositionY(10);
                onPackageWithVector(130);
            } else {
                setFailLabelPositionY(10);
            }
        }
    }
    m_title->changImages(m_titleFrame);
    // With 3 stars, indexes 0 to 2 light up; a count above five simply lights all five.
    for (int i = 0; i < kStars; ++i)
        m_stars[i]->setVisible(i < report.getStars());
    // Army lines are filled only when the report has a target id other than 0 and neither arena
    // nor tribute is running. Losses are left out in the two scenes tested here.
    if (!againstPlayers && !tribute && !arena)
        fillArmies(won, !KvInvadeScene::IsMyRun() && !KvYangSanScene::IsMyRun());
    fillGains(tribute);
    setVisible(true);
    eng::logInfo("KvFightResult", "battle result: %s, %d stars, %zu rewards", won ? "won" : "lost",
                 report.getStars(), report.getRewards().size());
}

// Builds one line per attacking army, matching experience and losses to it by general id. A
// victory gives name, level and experience, with losses added if wanted; a defeat gives the losses
// alone.
void KvFightResult::fillArmies(bool won, bool withLosses) {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    const std::vector<KvArmyInfo>& armies = report.getAtkArmies();
    for (int j = 0; j < kArmyLines; ++j) {
        KvColorLabel* line = m_armyLines[j];
        // Clearing first keeps a second showing from appending to the old parts, and empties the
        // lines that have no army.
        line->clear();
        if (j >= static_cast<int>(armies.size())) continue;
        const KvArmyInfo& army = armies[j];
        if (won) {
            line->appendString(army.generalRes ? army.generalRes->name.c_str() : "", kColorGold, "Arial", 9);
            line->appendString(KvString::format("    LV.%d", army.generalLevel())->getCString(), kColorPale,
                               "Arial", 9);
            for (const add_exp& gain : report.getExperience()) {
                if (gain.g_id != army.generalId()) continue;
                line->appendString(
                    KvString::format("   %s+%d", commonText("experience"), gain.exp)->getCString(), kGreen,
                    "Arial", 9);
                break;
            }
        }
        if (!withLosses || army.soldierId() == 0) continue;
        for (const result_army& result : report.getResultArmies()) {
            if (result.g_id != army.generalId()) continue;
            const char* soldier = army.soldierRes ? army.soldierRes->name.c_str() : "";
            // The text from the table is itself the format: it must take a string and then two
            // integers, in the order soldier name, lost, number.
            line->appendString(
                KvString::format(commonText("Fight_result_6"), soldier, result.lose, result.num)
                    ->getCString(),
                kRed, "Arial", 9);
            break;
        }
    }
}

// Prestige takes precedence over medals, and both use the m_prestige line. With prestige 20 it
// reads +20 and medals are not shown; with prestige 0 and 5 medals it reads +5 and the city line
// appears below it.
void KvFightResult::fillGains(bool tribute) {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    const bool prestige = report.getPrestigeGained() != 0;
    const bool medal = !prestige && report.getMedal() != 0;
    if (prestige) {
        m_prestige->setString(0, commonText("Prestige"));
        m_prestige->setString(1, KvString::format("+%d", report.getPrestigeGained())->getCString());
        if (tribute) m_prestige->setPosition(eng::Point(70, 170));
    } else if (medal) {
        m_prestige->setString(0, commonText("medal"));
        m_prestige->setString(1, KvString::format("+%d", report.getMedal())->getCString());
        m_city->setString(0, commonText("move_city_hp"));
        m_city->setString(1, KvString::format("-%d", report.getMoveCityHp())->getCString());
    }
    bool anyReward = false;
    for (int i = 0; i < kRewardLines; ++i)
        anyReward = anyReward || m_rewardLines[i]->isVisible();
    // The header also appears when the report lists rewards but none of them could be named.
    m_rewardHeader->setVisible(prestige || medal || anyReward || !report.getRewards().empty());
    m_prestige->setVisible(prestige || medal);
    m_city->setVisible(medal);
}

} // namespace Korvane
