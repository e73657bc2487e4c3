/*
 * Builds the armies of a battle report as figures on a grid and plays the recorded rounds frame by
 * frame. LetOutFight() copies the report and lays out both sides, startFight() turns the rounds
 * into steps that point into those copies, and update() serves the front round: its round skills
 * one after another, then its actions together, until nobody is busy. Callbacks that touch the
 * fight go through guarded(), which drops them once overFight() has raised the generation. Hits
 * meet in doFigureBuf(), and a fallen figure moves from the live list to the fading one before it
 * is released.
 */
#include "battle/KvFightNode.h"

#include "battle/KvFightArt.h"
#include "battle/KvFightHPTop.h"
#include "battle/KvFightNodeDelegate.h"
#include "battle/KvFigure.h"
#include "battle/KvFigureHP.h"
#include "battle/KvGeneralHead.h"
#include "battle/KvTellPanel.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "frame/KvString.h"
#include "model/Errand.h"
#include "model/GlobalConfig.h"
#include "model/KvFigureRes.h"
#include "model/KvReportInfo.h"
#include "model/KvShowInfo.h"
#include "model/SetFile.h"
#include "model/SkillModelList.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvCartoon.h"
#include "ui/KvFadeOut.h"
#include "ui/KvSprite.h"

#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Korvane {

namespace {

bool hasPicture(const std::string& name) {
    return !name.empty() && name != "0";
}

// Brings a 64-bit result back into int: 300 - 450 gives 0, and a sum above the int range stays at
// its maximum.
int clampHp(long long hp) {
    if (hp < 1) return 0;
    return static_cast<int>(std::min<long long>(hp, std::numeric_limits<int>::max()));
}

} // namespace

// After a result of 1 the story comes once per stage, because the saved tell point must be below
// the stage: with stage 12 and a saved 11 it is shown and 12 is saved, and the next time 12 < 12
// fails. After a result of 2 only the reached stage counts and nothing is saved, so it can come
// again.
KvFightNode::Story KvFightNode::storyDecision(const StoryFacts& facts) {
    // Only a campaign stage has a story; other battles pass placeholder ids.
    if (facts.storiesOff || !facts.hasLines || facts.battleKind != KvReportInfo::Campaign ||
        facts.stageId <= 0)
        return Story::None;
    if (facts.result == 1 && facts.lastStage == facts.stageId && facts.tellPoint < facts.stageId)
        return Story::ShowAndSave;
    if (facts.result == 2 && facts.reachedStage == facts.stageId) return Story::Show;
    return Story::None;
}

KvFightNode* KvFightNode::create(int stageId) {
    KvFightNode* node = new KvFightNode();
    return eng::finishCreate(node, node->init(stageId));
}

KvFightNode::~KvFightNode() {
    // Raised before anything is torn down, so a callback set off by the removals finds another
    // generation and does nothing.
    ++m_generation;
    clearField();
    if (m_tell) {
        m_tell->removeFromParent();
        m_tell->release();
    }
    if (m_startAni) {
        m_startAni->removeFromParent();
        m_startAni->release();
    }
    KvRCManager::releaseResources(this, false);
}

bool KvFightNode::init(int stageId) {
    if (!eng::Node::init()) return false;
    m_stageId = stageId;
    setContentSize(eng::Size(1400, 300));
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_startAni = KvCartoon::create("fight_ani", "fight_begin", nullptr, 0.083f);
    if (m_startAni) {
        // Kept over replays: clearField() does not touch it, so it needs a reference that lasts
        // until the destructor.
        m_startAni->retain();
        m_startAni->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_startAni->setPosition(win.width * 0.5f, win.height * 0.5f);
        m_startAni->setVisible(false);
    }
    LetOutFight();

    StageModelList* stages = StageModelList::instance();
    UserData* user = UserData::instance();
    SetFile* settings = SetFile::instance();
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    StoryFacts facts;
    facts.storiesOff = settings->showtell;
    facts.battleKind = report.getBattleKind();
    facts.stageId = stageId;
    facts.result = report.getResult();
    facts.lastStage = user->getLastStage();
    facts.reachedStage = user->getCurStageId();
    facts.tellPoint = settings->gettellpoint(user->getZoneId(), user->getUid());
    // The lines are read only when the rest of the rule would show them.
    StoryFacts withLines = facts;
    withLines.hasLines = true;
    if (storyDecision(withLines) != Story::None) facts.hasLines = stages->LoadTellDB(stageId);
    // Decided again with the real load result, so a stage whose lines did not load ends at None
    // and its tell point is not saved.
    const Story story = storyDecision(facts);
    if (story == Story::ShowAndSave) settings->settellpoint(user->getZoneId(), user->getUid(), stageId);
    if (story != Story::None) {
        m_tell = KvTellPanel::create(stages->tells());
        if (m_tell) {
            m_tell->retain();
            m_tell->m_delegate = this;
        }
    }
    return true;
}

// The user data points straight at a unit in m_atk or m_dfd, so those vectors must not grow or be
// refilled while figures exist; rePlay() therefore clears the field before LetOutFight().
KvArmySoldier* KvFightNode::unitOf(const KvFigure* figure) {
    return figure ? static_cast<KvArmySoldier*>(figure->getUserData()) : nullptr;
}

KvFigure* KvFightNode::makeFigure(const std::string& picture, int kind) {
    if (!picture.empty()) {
        const std::string image = picture + ".png", plist = picture + ".plist";
        KvRCManager::cacheResource(this, image.c_str(), plist.c_str(), nullptr);
    }
    return KvFigure::figureWithResFile(picture.c_str(), kind);
}

// Works on copies, since the playback changes HP, positions and waypoints; a replay begins again
// from the report's own numbers.
void KvFightNode::LetOutFight() {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    report.copyAtkArmy(m_atk);
    report.copyDfdArmy(m_dfd);
    report.copyRounds(m_rounds);
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_hpTop = KvFightHPTop::create();
    m_hpTop->retain();
    m_hpTop->setPosition(win.width * 0.5f, win.height);
    m_hpTop->setAttName(report.getAtkName().c_str());
    // The bar must exist before layOut(), which enters the generals' HP in it, and setAttPH() must
    // follow, because the first sum fixes the side's maximum.
    layOut(m_atk, KvFigure::Attacking);
    m_hpTop->setAttPH();
    m_hpTop->setDefName(report.getDfdName().c_str());
    layOut(m_dfd, KvFigure::Defending);
    m_hpTop->setDefPH();
    m_hpTop->setRound(0);
}

// Makes the figures of one side, enters its generals in the HP bar, gives them heads and, for the
// attackers, picks the camera figure. The armies come by reference because figures, heads and
// generalUnit keep pointers into them.
void KvFightNode::layOut(std::vector<KvArmyInfo>& armies, int mode) {
    const bool defending = mode == KvFigure::Defending;
    const eng::Size win = eng::Director::instance()->getWinSize();
    const float headTop = win.height * 0.5f + 85;
    int bestHp = -1;
    for (KvArmyInfo& army : armies) {
        army.generalUnit = nullptr;
        const KvFigureRes* generalRes = army.generalRes;
        const KvFigureRes* soldierRes = army.soldierRes;
        const std::string generalPic =
            generalRes ? (defending ? generalRes->defendAnimation : generalRes->attackAnimation) : "";
        const std::string soldierPic =
            soldierRes ? (defending ? soldierRes->defendAnimation : soldierRes->attackAnimation) : "";
        // Weapons: the sheet's frame count is the projectile's; a sheet without its first frame
        // leaves the unit in melee, so its hits still land.
        auto weaponFrames = [this](const std::string& weapon, bool pvr) -> int {
            const std::string image = weapon + (pvr ? ".pvr.ccz" : ".png"), plist = weapon + ".plist";
            KvRCManager::AnimationSettings settings =
                KvRCManager::cacheResource(this, image.c_str(), plist.c_str(), nullptr);
            const std::string first = weapon + "_0.png";
            return eng::SpriteFrameCache::instance()->hasSpriteFrame(first) ? settings.frameCount : 0;
        };
        int generalFrames = 0, soldierFrames = 0;
        const KvShowInfo* generalShow = army.generalShow;
        const KvShowInfo* soldierShow = army.soldierShow;
        if (generalShow && hasPicture(generalShow->weaponPic)) {
            const int frames = weaponFrames(generalShow->weaponPic, defending);
            // A defending general gets the sheet's frame count and an attacking one a single
            // frame; 0 stays 0 for both, which means melee.
            generalFrames = frames > 0 ? (defending ? frames : 1) : 0;
        }
        if (army.soldierId() != 0 && soldierShow && hasPicture(soldierShow->weaponPic))
            soldierFrames = weaponFrames(soldierShow->weaponPic, true);

        for (KvArmySoldier& unit : army.soldiers) {
            const bool general = unit.isGeneral != 0;
            KvFigure* figure = makeFigure(general ? generalPic : soldierPic, general ? 1 : 0);
            if (!figure) continue;
            const KvShowInfo* show = general ? generalShow : soldierShow;
            const KvFigureRes* res = general ? generalRes : soldierRes;
            if (show) {
                figure->setWeapon(show->weaponPic.c_str(), general ? generalFrames : soldierFrames,
                                  show->weaponSpeed);
                unit.offset = defending ? show->posDef : show->posAtt;
            }
            if (res) {
                unit.width = res->size;
                unit.moveSpeed = res->mobility;
            }
            unit.pixelWidth = static_cast<uint16_t>(figure->getContentSize().width);
            unit.hp = general ? army.generalHp() : army.unitHp;
            unit.initPt();
            figure->setUserData(&unit);
            figure->setPosition(unit.point);
            figure->m_delegate = this;
            if (defending) figure->setFlip(true);
            // Twice the row as z-order draws higher rows in front: row 3 stands at 6.
            // serveAction() sets it again at each waypoint reached.
            addChild(figure, 2 * unit.row);
            addLiveFigure(figure);
            figure->setAction(KvFigure::Stand, nullptr);
            if (!general) {
                figure->getHP()->setHP(unit.hp, unit.hp, mode);
                continue;
            }
            figure->setRes(army.generalRes, mode);
            figure->getHP()->setHP(unit.hp, army.generalMaxHp(), mode);
            figure->getHP()->setLV(army.generalLevel());
            figure->getHP()->setAnger(army.anger(), army.maxAnger());
            // Entered for a unit marked general even when it gets no head below, so its HP counts
            // in the side's sum.
            if (defending)
                m_hpTop->setDefPHMax(unit.unitId, unit.hp, army.generalMaxHp());
            else
                m_hpTop->setAttPHMax(unit.unitId, unit.hp, army.generalMaxHp());
            // A second unit marked general gets a figure but no card.
            if (army.generalUnit) continue;
            army.generalUnit = &unit;
            // The attacking general with the most HP becomes the camera figure, the first one on
            // equal HP. It gets a reference of its own, so m_camera stays valid after the fallen
            // figure has left the lists.
            if (!defending && unit.hp > bestHp) {
                bestHp = unit.hp;
                figure->retain();
                if (m_camera) m_camera->release();
                m_camera = figure;
            }
            KvGeneralHead* head = KvGeneralHead::create();
            head->retain();
            head->setArmy(&army, mode);
            head->setAnchorPoint(eng::Point(defending ? 1.0f : 0.0f, 0.5f));
            head->ignoreAnchorPointForPosition(false);
            // Slot 1 sits at headTop and each further slot 70 lower: in a window 640 high headTop
            // is 405 and slot 3 lands at 265.
            head->setPosition(defending ? win.width : 0, headTop - (army.headSlot * 70 - 70));
            head->m_figure = figure;
            m_heads.push_back(head);
        }
    }
}

void KvFightNode::cacheBuffSheet(const KvSkillBufRes& row) {
    // insert() tells whether the name is new. The set is kept over replays, so a sheet is not
    // cached again for the next run.
    if (!m_buffSheets.insert(row.pic).second) return;
    const std::string image = row.pic + ".png", plist = row.pic + ".plist";
    KvRCManager::cacheResource(this, image.c_str(), plist.c_str(), nullptr);
}

void KvFightNode::cacheBuffSheets() {
    // The buffs the report puts on, read before the first round: otherwise the round skill that
    // first puts a buff on a whole army also reads that buff's sheet on the same frame.
    SkillModelList* skills = SkillModelList::instance();
    auto cache = [this, skills](int type, int id) {
        if (type == 1) return; // an HP change, not a buff
        if (const KvSkillBufRes* row = skills->getSkillBuff(id)) cacheBuffSheet(*row);
    };
    auto castSkills = [&cache](const std::vector<KvActionSkill>& casts) {
        for (const KvActionSkill& cast : casts)
            for (const KvEffectSkill& effect : cast.effects)
                cache(effect.numbers[0], effect.numbers[1]);
    };
    for (const KvRoundInfo& round : m_rounds) {
        for (const KvRoundSkill& skill : round.skills)
            castSkills(skill.skills);
        for (const KvRoundAction& action : round.actions) {
            for (const KvEffectBuff& buff : action.buffs)
                cache(buff.id, buff.value);
            castSkills(action.skills);
            for (const KvActionAttack& hit : action.attack)
                cache(hit.numbers[1], hit.numbers[2]);
        }
    }
}

// Turns the rounds into steps whose pointers lead into m_rounds, so m_rounds must not be refilled
// until the steps are gone. Entries without a figure are left out, and empty lists stay null so
// that serving can test the pointer.
void KvFightNode::startFight() {
    cacheBuffSheets();
    m_steps.clear();
    bool firstRound = true;
    for (KvRoundInfo& round : m_rounds) {
        KvFightStep fight;
        for (KvRoundSkill& skill : round.skills) {
            KvFigure* figure = getFigure(skill.a);
            if (!figure) continue;
            KvRoundStep step;
            step.figure = figure;
            if (!skill.skills.empty()) step.skills = &skill.skills;
            fight.skillSteps.push_back(std::move(step));
        }
        for (KvRoundAction& action : round.actions) {
            KvFigure* figure = getFigure(action.actor);
            if (!figure) continue;
            KvRoundStep step;
            step.figure = figure;
            if (!action.attack.empty()) step.attacks = &action.attack;
            if (!action.moves.empty()) step.moves = &action.moves;
            if (!action.buffs.empty()) step.buffs = &action.buffs;
            if (!action.skills.empty()) step.skills = &action.skills;
            // In floating point: moves x 3 / 6 in integers is 0 for one move, and such a walk never
            // arrives. A unit whose first walk comes later takes its speed from that walk.
            KvArmySoldier* unit = unitOf(figure);
            // One waypoint gives 0.5 and four give 2. The first round sets it for each walk, later
            // rounds only for a unit that has no speed yet.
            if (!action.moves.empty() && (firstRound || unit->walkSpeed <= 0))
                unit->walkSpeed = static_cast<float>(action.moves.size()) * 3.0f / 6.0f;
            fight.actionSteps.push_back(std::move(step));
        }
        fight.anger = &round.mana;
        m_steps.push_back(std::move(fight));
        firstRound = false;
    }
    m_playing = true;
    m_overReported = false;
    // Captured by value: after overFight() the number no longer matches, and a late end of this
    // animation cannot start the new run.
    const unsigned generation = m_generation;
    auto over = [this, generation] {
        if (generation == m_generation && m_playing) startAniOverCall();
    };
    if (m_startAni) {
        m_startAni->setVisible(true);
        m_startAni->play(false, eng::CallFunc::create(over));
    } else {
        over();
    }
}

// Wraps a callback so that it works only in the run that made it. The callers capture figures and
// shots as bare pointers, which may have been released once the playback was stopped or replayed.
eng::FiniteTimeAction* KvFightNode::guarded(const std::function<void()>& callback) {
    const unsigned generation = m_generation;
    return eng::CallFunc::create([this, generation, callback] {
        if (generation == m_generation && m_playing) callback();
    });
}

void KvFightNode::startAniOverCall() {
    if (m_startAni) m_startAni->setVisible(false);
    scheduleUpdate();
    // Marks the countdown as not yet begun; update() starts it once a story is closed and the
    // guide allows it.
    m_pending = true;
    std::vector<std::string> parts;
    spliteStr(GlobalConfig::getValueByName("common_raids_need").c_str(), parts, '|');
    // Reaching either number unlocks the skip button at once: with "3|100", level 3 or an offer of
    // 100 is enough. A value that does not split in two leaves the countdown in force.
    if (parts.size() == 2) {
        UserData* user = UserData::instance();
        if (user->getVipLv() >= std::atoi(parts[0].c_str()) ||
            user->getOffer() >= std::atoi(parts[1].c_str())) {
            m_pending = false;
            if (m_delegate) m_delegate->onDownTime(0);
        }
    }
}

void KvFightNode::secTime(float dt) {
    (void)dt;
    // Counts before reporting, so the first number told is one below the start and the last is 0,
    // with which the timer stops itself.
    if (m_countdown > 0) --m_countdown;
    if (m_delegate) m_delegate->onDownTime(m_countdown);
    if (m_countdown <= 0) unschedule(&KvFightNode::secTime);
}

// Stops the rounds and takes the effects away, but leaves figures, heads and bar standing for the
// result. The skip timer is stopped elsewhere, in rePlay() and onExit().
void KvFightNode::overFight() {
    m_playing = false;
    ++m_generation;
    unscheduleUpdate();
    while (!m_effects.empty())
        removeEffect(m_effects.back());
}

// Drops what LetOutFight() and startFight() built, releasing the reference held for each node. The
// start animation and the story panel stay for a replay. The steps go as well, since they point at
// the figures released here and into m_rounds, which LetOutFight() refills.
void KvFightNode::clearField() {
    while (!m_effects.empty())
        removeEffect(m_effects.back());
    if (m_hpTop) {
        m_hpTop->removeFromParent();
        m_hpTop->release();
        m_hpTop = nullptr;
    }
    if (m_camera) {
        m_camera->release();
        m_camera = nullptr;
    }
    for (KvGeneralHead* head : m_heads) {
        head->removeFromParent();
        head->release();
    }
    m_heads.clear();
    for (std::vector<KvFigure*>* list : {&m_figures, &m_fading}) {
        for (KvFigure* figure : *list) {
            figure->removeFromParent();
            figure->release();
        }
        list->clear();
    }
    m_liveUnits.clear();
    m_figureByUnit.clear();
    m_steps.clear();
}

// The generation is raised before the field goes, so callbacks of the old run cannot reach the new
// figures. The story is decided in init() alone, so one that was closed does not come back.
void KvFightNode::rePlay() {
    overFight();
    unschedule(&KvFightNode::secTime);
    m_pending = false;
    m_countdown = 0;
    clearField();
    LetOutFight();
}

KvFigure* KvFightNode::getFigure(int unitId) const {
    auto it = m_figureByUnit.find(unitId);
    return it == m_figureByUnit.end() ? nullptr : it->second;
}

void KvFightNode::getFigure(const std::string& armyName, std::vector<KvFigure*>& out) const {
    for (KvFigure* figure : m_figures) {
        if (unitOf(figure)->armyName == armyName) out.push_back(figure);
    }
}

// Looks the address up without reading through it, so it may be asked about a figure that has
// already been released.
bool KvFightNode::isLiveFigure(const KvFigure* figure) const {
    return figure && m_liveUnits.count(figure) != 0;
}

// The middle between the leftmost and the rightmost edge, times 0.8: figures spanning 200 to 1000
// give 480.
float KvFightNode::getFattlefieldCenter() const {
    if (m_figures.empty()) return 0;
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const KvFigure* figure : m_figures) {
        left = std::min(left, figure->getPosition().x);
        right = std::max(right, figure->getPosition().x + figure->getContentSize().width);
    }
    return 0.8f * (left + right) * 0.5f;
}

void KvFightNode::removeFigureSkillBuf() {
    for (KvFigure* figure : m_figures)
        figure->removeSkillBuff();
}

void KvFightNode::onExit() {
    unscheduleUpdate();
    unschedule(&KvFightNode::secTime);
    eng::Node::onExit();
}

// Clearing m_tell is what lets update() go on, as an open story holds back both the countdown and
// the rounds.
void KvFightNode::onCloseTell() {
    if (!m_tell) return;
    m_tell->removeFromParent();
    m_tell->release();
    m_tell = nullptr;
}

void KvFightNode::update(float dt) {
    if (m_tell) {
        m_tell->ShowTell(dt);
        return;
    }
    if (m_pending) {
        Errand* errand = Errand::instance();
        const bool guide = errand->isWarGuide() || errand->isEliteGuide();
        if (!(guide && !errand->isGuideDisable(kSkipGuideButton))) {
            schedule(&KvFightNode::secTime, 1.0f);
            m_countdown = kCountdownStart;
            m_pending = false;
        }
    }
    if (m_steps.empty()) {
        // Stopped before the delegate is told, so a replay begun from within that call is not
        // stopped again.
        overFight();
        if (!m_overReported) {
            m_overReported = true;
            if (m_delegate) m_delegate->onFightOver();
        }
        return;
    }
    KvFightStep& round = m_steps.front();
    // Actions wait until the last round skill is gone, and only the front skill step is served in
    // a frame.
    if (!round.skillSteps.empty()) {
        serveRoundSkill(round);
        return;
    }
    bool busy = false;
    // The loop does not stop at the first busy unit, so the units fight and walk at the same time.
    for (KvRoundStep& step : round.actionSteps) {
        if (serveAction(step)) busy = true;
    }
    if (!busy) endRound();
}

// The step stays in front while it still has skills to show. A caster that is gone or has no HP
// loses its skills here and is popped in the same call.
void KvFightNode::serveRoundSkill(KvFightStep& round) {
    KvRoundStep& step = round.skillSteps.front();
    if (!step.started && step.skills && !step.skills->empty()) {
        const KvArmySoldier* unit = unitOf(step.figure);
        if (!isLiveFigure(step.figure) || unit->hp <= 0) {
            step.skills = nullptr;
        } else {
            step.figure->setAction(KvFigure::Skill, nullptr);
            step.figure->getBody()->setUserData(&step);
            step.started = 1;
            sprSkillGeneral(step.figure);
        }
    }
    if (!step.skills || step.skills->empty()) round.skillSteps.pop_front();
}

void KvFightNode::setFacing(KvFigure* figure, int facing) {
    KvArmySoldier* unit = unitOf(figure);
    figure->setFlip(facing != 1);
    if (unit->facing == facing) return;
    unit->facing = facing;
    unit->initPt();
    figure->setPosition(unit->point);
}

void KvFightNode::turnTo(KvFigure* figure, int column) {
    const KvArmySoldier* unit = unitOf(figure);
    if (column > unit->column)
        setFacing(figure, 1);
    else if (column < unit->column)
        setFacing(figure, -1);
}

// Returns true while the unit keeps the round waiting. An attack goes first and blocks the rest
// until attOverCall() clears it; then the buffs are put on in one frame, and then the walk goes on
// waypoint by waypoint.
bool KvFightNode::serveAction(KvRoundStep& step) {
    if (!isLiveFigure(step.figure)) return false;
    KvFigure* figure = step.figure;
    KvArmySoldier* unit = unitOf(figure);
    if (step.attacks) {
        if (unit->hp <= 0 || step.attacks->empty()) {
            step.attacks = nullptr;
        } else {
            if (!step.started) {
                turnTo(figure, step.attacks->front().second);
                // attOverCall() and onFigureShoot() get the step back from here. Steps sit in a
                // std::list, so the address holds until the step is popped.
                figure->getBody()->setUserData(&step);
                figure->setAction(KvFigure::Attack, guarded([this, figure] { attOverCall(figure); }));
                step.started = 1;
            }
            return true;
        }
    }
    if (step.buffs) {
        for (const KvEffectBuff& buff : *step.buffs) {
            doFigureBuf(figure, buff.id, buff.value, 0);
            if (!isLiveFigure(figure)) return false;
        }
        step.buffs = nullptr;
    }
    if (!step.moves) return false;
    if (step.waypoint >= step.moves->size()) {
        step.moves = nullptr;
        return false;
    }
    // A waypoint off the grid is walked to the grid's edge: a forged cell cannot keep the round
    // waiting for minutes.
    KvMovePos& waypoint = (*step.moves)[step.waypoint];
    waypoint.first = std::min<uint8_t>(waypoint.first, kGridRows);
    waypoint.second = std::min<uint8_t>(waypoint.second, kGridColumns);
    // Same also means that no target has been picked for this waypoint yet; it is set back to Same
    // on arrival.
    if (step.direction == KvArmySoldier::Same) {
        step.target = unit->getMovePt(waypoint.first, waypoint.second);
        step.direction = unit->wherePt(step.target);
        if (step.direction == KvArmySoldier::Right || step.direction == KvArmySoldier::Left) {
            setFacing(figure, step.direction == KvArmySoldier::Right ? 1 : -1);
            // Turning may have run initPt() again, so target and direction are asked anew; if the
            // unit already stands there, Same counts as arrival below.
            step.target = unit->getMovePt(waypoint.first, waypoint.second);
            step.direction = unit->wherePt(step.target);
        }
        // Only at the first waypoint, so the walking animation is not begun again at each cell.
        if (step.waypoint == 0) figure->setAction(KvFigure::Move, nullptr);
    }
    if (figure == m_camera && m_delegate) m_delegate->onFightCenterMove(static_cast<int>(unit->point.x));
    const float speed = unit->walkSpeed > 0 ? unit->walkSpeed : 0.5f;
    const bool arrived = step.direction == KvArmySoldier::Same ||
                         KvArmySoldier::moveOver(unit->point, step.target, step.direction, speed);
    if (!arrived) {
        figure->setPosition(unit->point);
        return true;
    }
    // On arrival the unit is put on its cell and sorted in by its new row. The frame still counts
    // as busy, even at the last waypoint; the next one finds moves null.
    step.direction = KvArmySoldier::Same;
    unit->setPt(waypoint.first, waypoint.second);
    figure->setPosition(unit->point);
    reorderChild(figure, 2 * unit->row);
    ++step.waypoint;
    if (step.waypoint >= step.moves->size()) {
        figure->setAction(KvFigure::Stand, nullptr);
        step.moves = nullptr;
    }
    return true;
}

void KvFightNode::endRound() {
    const KvFightStep& round = m_steps.front();
    if (round.anger) {
        for (const KvRoundMpData& entry : *round.anger) {
            for (KvGeneralHead* head : m_heads) {
                // The search stops at the head that accepts the entry; heads of fallen generals
                // are passed over.
                if (isLiveFigure(head->m_figure) && head->setMP(entry)) break;
            }
        }
    }
    m_steps.pop_front();
    removeFigureSkillBuf();
    // Taken after the pop: in a battle of 10 rounds the first end leaves 9 steps, so setRound(1)
    // shows 49.
    m_hpTop->setRound(static_cast<int>(m_rounds.size() - m_steps.size()));
}

// Compares addresses within the front round and reads nothing through the pointer, so it can also
// be given a step that was freed with its round.
bool KvFightNode::isLiveStep(const KvRoundStep* step) const {
    if (!step || m_steps.empty()) return false;
    const KvFightStep& round = m_steps.front();
    for (const std::list<KvRoundStep>* list : {&round.skillSteps, &round.actionSteps}) {
        for (const KvRoundStep& own : *list) {
            if (&own == step) return true;
        }
    }
    return false;
}

// Lands a melee blow at the end of the swing; a ranged figure's hit was sent off in
// onFigureShoot(). Clearing attacks lets serveAction() move on.
void KvFightNode::attOverCall(KvFigure* figure) {
    if (!isLiveFigure(figure)) return;
    auto* step = static_cast<KvRoundStep*>(figure->getBody()->getUserData());
    figure->getBody()->setUserData(nullptr);
    KvArmySoldier* unit = unitOf(figure);
    // A unit killed during its own swing keeps its dying animation.
    if (unit->hp > 0) figure->setAction(KvFigure::Stand, nullptr);
    if (!isLiveStep(step)) return;
    if (!figure->isRanged() && step->attacks && !step->attacks->empty()) {
        const KvActionAttack& hit = step->attacks->front();
        if (KvFigure* target = getFigure(hit.numbers[0]))
            doFigureBuf(target, hit.numbers[1], hit.numbers[2], 0);
    }
    step->attacks = nullptr;
    if (unit->isGeneral) KvSound::instance()->play("attack.wav");
}

void KvFightNode::onFigureShoot(KvFigure* figure) {
    if (!m_playing || !isLiveFigure(figure)) return;
    auto* step = static_cast<KvRoundStep*>(figure->getBody()->getUserData());
    if (!isLiveStep(step) || !step->attacks || step->attacks->empty()) return;
    const KvActionAttack hit = step->attacks->front();
    KvFigure* target = getFigure(hit.numbers[0]);
    if (!target) return;
    const std::string frame = figure->getWeaponName() + "_0.png";
    KvSprite* shot = KvSprite::spriteWithFrameName(frame.c_str());
    if (!shot) {
        // Without a projectile picture the hit lands at once rather than never.
        doFigureBuf(target, hit.numbers[1], hit.numbers[2], 0);
        return;
    }
    const eng::Point from(figure->getPosition().x + figure->getContentSize().width * 0.5f,
                          figure->getPosition().y - figure->getContentSize().height / 3);
    const float toX = target->getPosition().x;
    shot->setFlipX(!(toX > from.x));
    shot->setPosition(from);
    addEffect(shot, this, figure->getZOrder());
    const float speed = figure->getWeaponSpeed() > 0 ? figure->getWeaponSpeed() : 1;
    // At speed 1 the flight takes 0.02 seconds per unit of distance: 300 at speed 2 takes 3
    // seconds.
    const float seconds = std::fabs(toX - from.x) * 0.02f / speed;
    // Kept as plain values: the shot does not hold up the round, so the step may be gone when it
    // lands, and the target is looked up again by id.
    const int targetId = hit.numbers[0], type = hit.numbers[1], value = hit.numbers[2];
    shot->runAction(eng::Sequence::create(
        {eng::MoveTo::create(seconds, eng::Point(toX, from.y)),
         guarded([this, shot, targetId, type, value] { shootOverCall(shot, targetId, type, value); })}));
}

void KvFightNode::shootOverCall(eng::Node* shot, int targetId, int type, int value) {
    if (KvFigure* target = getFigure(targetId)) doFigureBuf(target, type, value, 0);
    removeEffect(shot);
}

// Type 1 changes HP by value; another type puts on the buff whose id is value, and an unknown id
// does nothing.
void KvFightNode::doFigureBuf(KvFigure* figure, int type, int value, int rounds) {
    if (!isLiveFigure(figure)) return;
    KvArmySoldier* unit = unitOf(figure);
    if (type != 1) {
        if (const KvSkillBufRes* row = SkillModelList::instance()->getSkillBuff(value)) {
            cacheBuffSheet(*row);
            figure->setSkillBuff(row, rounds);
        }
        return;
    }
    // A unit already falling takes no further hits: it would die twice.
    if (unit->hp <= 0) return;
    // A general's HP is changed in the bar, which caps it at the entry's maximum. -1 means there
    // is no entry, and then clampHp() works on the unit's own HP, as it does for soldiers.
    int hp = -1;
    if (unit->isGeneral) {
        hp = figure->getMode() == KvFigure::Attacking ? m_hpTop->changeAttPH(unit->unitId, value)
                                                      : m_hpTop->changeDefPH(unit->unitId, value);
    }
    if (hp < 0) hp = clampHp(static_cast<long long>(unit->hp) + value);
    if (hp < 1) hp = 0;
    unit->hp = hp;
    figure->changeHP(hp, value);
    if (hp > 0) return;
    if (unit->isGeneral) KvSound::instance()->play("hero_dead.wav");
    // With its HP at 0 the figure can no longer attack or be hit while it falls, but it stays on
    // the live list until dieOverCall().
    figure->setAction(KvFigure::Die, guarded([this, figure] { dieOverCall(figure); }));
}

void KvFightNode::dieOverCall(KvFigure* figure) {
    auto it = std::find(m_figures.begin(), m_figures.end(), figure);
    if (it == m_figures.end()) return;
    const KvArmySoldier* unit = unitOf(figure);
    for (KvGeneralHead* head : m_heads) {
        if (head->dieSoldier(unit)) break;
    }
    dropLiveFigure(it);
    // The figure's reference passes from the live list to this one. The end of the fade is not
    // guarded, so a figure that fell just before overFight() still disappears, and
    // dieOverAniCall() ignores one that clearField() has already taken.
    m_fading.push_back(figure);
    figure->runAction(eng::Sequence::create(
        {KvFadeOut::create(3, 0), eng::CallFunc::create([this, figure] { dieOverAniCall(figure); })}));
}

// Nothing is retained: the list takes over the reference the figure came with, and clearField() or
// dieOverAniCall() releases it.
void KvFightNode::addLiveFigure(KvFigure* figure) {
    m_figures.push_back(figure);
    const int unitId = unitOf(figure)->unitId;
    m_liveUnits.emplace(figure, unitId);
    // emplace() keeps an existing entry, so with a repeated unit id the first figure answers for
    // it.
    m_figureByUnit.emplace(unitId, figure);
}

void KvFightNode::dropLiveFigure(std::vector<KvFigure*>::iterator it) {
    KvFigure* figure = *it;
    const auto live = m_liveUnits.find(figure);
    const int unitId = live->second;
    m_liveUnits.erase(live);
    m_figures.erase(it);
    const auto byUnit = m_figureByUnit.find(unitId);
    // When another figure answers for this id, the entry is not this one's to erase.
    if (byUnit == m_figureByUnit.end() || byUnit->second != figure) return;
    m_figureByUnit.erase(byUnit);
    // Another figure of the same unit, if any, answers for it now, as the first in the list did before.
    for (KvFigure* other : m_figures) {
        if (m_liveUnits.at(other) == unitId) {
            m_figureByUnit.emplace(unitId, other);
            break;
        }
    }
}

void KvFightNode::dieOverAniCall(KvFigure* figure) {
    auto it = std::find(m_fading.begin(), m_fading.end(), figure);
    if (it == m_fading.end()) return;
    m_fading.erase(it);
    figure->removeFromParent();
    figure->release();
}

// The list's own reference keeps the effect valid until removeEffect(), which acts only on nodes
// it finds in the list, so a second removal does nothing.
void KvFightNode::addEffect(eng::Node* effect, eng::Node* parent, int z) {
    effect->retain();
    m_effects.push_back(effect);
    parent->addChild(effect, z);
}

void KvFightNode::removeEffect(eng::Node* effect) {
    auto it = std::find(m_effects.begin(), m_effects.end(), effect);
    if (it == m_effects.end()) return;
    m_effects.erase(it);
    effect->removeFromParent();
    effect->release();
}

} // namespace Korvane
