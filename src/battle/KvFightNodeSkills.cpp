// The round skills of the playback node: the caster's portrait slides in, the skill's animations play
// one after another where each one's placement kind puts them, then its effects land and, a second
// later, the next skill of the step starts.
#include "battle/KvFightNode.h"

#include "battle/KvFightArt.h"
#include "battle/KvFightNodeDelegate.h"
#include "battle/KvFigure.h"
#include "battle/KvGeneralHead.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "model/KvFigureRes.h"
#include "model/SkillModelList.h"
#include "ui/KvCartoon.h"
#include "ui/KvSprite.h"

#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"
#include "engine/RemoveSelf.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Korvane {

namespace {

// Matches by address, not by unit id: the unit must be the very object an army's generalUnit
// points to. A unit that leads no army gives null.
const KvArmyInfo* armyOf(const std::vector<KvArmyInfo>& armies, const KvArmySoldier* unit) {
    for (const KvArmyInfo& army : armies) {
        if (army.generalUnit == unit) return &army;
    }
    return nullptr;
}

// "0" counts as no name, just like an empty string, so callers can test a picture or animation
// name in one go.
bool named(const std::string& name) {
    return !name.empty() && name != "0";
}

} // namespace

// Starts a cast: the portrait slides in, and its sequence calls skillOverCall once it has arrived.
// Attackers are searched before defenders for the army the figure's unit leads.
void KvFightNode::sprSkillGeneral(KvFigure* figure) {
    const KvArmySoldier* unit = unitOf(figure);
    const KvArmyInfo* army = armyOf(m_atk, unit);
    if (!army) army = armyOf(m_dfd, unit);
    KvSprite* portrait = nullptr;
    if (army && army->generalRes && !army->generalRes->largePicture.empty()) {
        const char* picture = army->generalRes->largePicture.c_str();
        KvRCManager::cacheResource(this, picture, nullptr, nullptr);
        portrait = KvFightArt::addFrame(nullptr, picture, eng::Point());
    }
    // Without its picture the cast keeps its timing.
    if (!portrait) portrait = KvSprite::createSpriteInit();
    portrait->setAnchorPoint(eng::Point(0, 0));
    portrait->setScale(0.6f);
    const eng::Size win = eng::Director::instance()->getWinSize();
    const float width = portrait->getContentSize().width;
    const bool defending = figure->getMode() == KvFigure::Defending;
    // The content size is unscaled, hence the 0.6 here and in the target below. With a width of
    // 500 an attacker's portrait starts at -300 and stops at 10, a defender's starts at the right
    // edge and stops 310 pixels left of it.
    portrait->setPosition(defending ? win.width : -0.6f * width, 0);
    if (defending) portrait->setFlipX(true);
    eng::Node* scene = eng::Director::instance()->getRunningScene();
    // Parented to the scene, so the portrait stays put on the screen while the battlefield moves
    // under it; with no running scene the node itself takes it.
    addEffect(portrait, scene ? static_cast<eng::Node*>(scene) : this, 10000);
    const eng::Point to(defending ? win.width - 10 - 0.6f * width : 10, 0);
    // The cast goes on after the first half second while the portrait stays for another half,
    // which leaves skillOverCall time to hang the skill's name on it.
    portrait->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, to),
         guarded([this, portrait, figure] { skillOverCall(portrait, figure); }), eng::DelayTime::create(0.5f),
         guarded([this, portrait] { removeEffect(portrait); })}));
}

// Takes over when the portrait has arrived. The step comes in the user data of the figure's body,
// and both figure and step may have gone during the slide, so each is checked before it is used.
void KvFightNode::skillOverCall(eng::Node* portrait, KvFigure* figure) {
    if (!isLiveFigure(figure)) return;
    auto* step = static_cast<KvRoundStep*>(figure->getBody()->getUserData());
    if (!isLiveStep(step) || !step->skills || step->skills->empty()) return;
    figure->setAction(KvFigure::Stand, nullptr);
    const KvArmySoldier* unit = unitOf(figure);
    // Once a step: every later cast of the step reads the same (already mirrored) copies.
    if (!step->infosCopied) {
        step->infosCopied = true;
        for (const KvActionSkill& skill : *step->skills) {
            if (step->getSkillInfo(skill.skillId)) continue;
            KvSkillInfo* info = SkillModelList::instance()->getSkillInfo(skill.skillId, true);
            if (!info) continue;
            info->facing = unit->facing == 1 ? 1 : -1;
            // Fixed positions are stored for facing 1; the other side gets the mirrored column, so
            // 10 becomes 30 on the 40-column grid.
            if (info->facing == -1)
                info->animationFixedPos[1] = static_cast<uint8_t>(40 - info->animationFixedPos[1]);
            step->skillInfos.emplace_back(info);
        }
    }
    // The id and the name picture are copied before doSkillList runs, because that call can remove
    // the skill info and even the skill itself.
    const int firstId = step->skills->front().skillId;
    const KvSkillInfo* first = step->getSkillInfo(firstId);
    const std::string namePicture = first ? first->secondPicture : std::string();
    doSkillList(*step);
    // The step now travels with the cartoons, so the body gives up its pointer.
    figure->getBody()->setUserData(nullptr);
    if (named(namePicture)) {
        KvRCManager::cacheResource(this, namePicture.c_str(), nullptr, nullptr);
        const eng::Size size = portrait->getContentSize();
        const bool defending = figure->getMode() == KvFigure::Defending;
        // The name hangs on the portrait's upper corner nearer the middle of the screen. As a
        // child it shares the portrait's scale and goes away with it.
        if (KvSprite* name = KvFightArt::addFrame(portrait, namePicture.c_str(),
                                                  eng::Point(defending ? 0 : size.width, size.height), 1))
            name->setAnchorPoint(eng::Point(0.5f, 1));
    }
    for (KvGeneralHead* head : m_heads) {
        if (head->showSkill(unit, firstId)) break;
    }
}

// Each call uses up one animation of the front skill, and the end of that animation calls it
// again. With two animations, the first two calls play them and the third drops the info and lands
// the effects. A skill without info goes straight to its effects.
void KvFightNode::doSkillList(KvRoundStep& step) {
    if (!step.skills || step.skills->empty()) return;
    const KvActionSkill& skill = step.skills->front();
    KvSkillInfo* info = step.getSkillInfo(skill.skillId);
    if (!info || info->animations.empty()) {
        if (info) step.removeSkillInfo(info);
        doSkillEff(step);
        return;
    }
    // Copied and erased before it plays: playSkillAni calls back here at once when it has no
    // cartoon, and would otherwise meet the same animation again without end.
    const KvSkillAin animation = info->animations.front();
    info->animations.erase(info->animations.begin());
    // The first name plays in front of its row; without one, the second name plays behind it.
    const bool front = named(animation.name);
    const std::string name = front ? animation.name : animation.secondName;
    const int layer = front ? 1 : -1;
    if (m_delegate) {
        if (animation.value1 == 1)
            m_delegate->onFightSkillMove(info->animationFixedPos[1], m_camera, 0);
        else
            m_delegate->onFightSkillMove(0, m_camera, getFattlefieldCenter());
    }
    KvArmySoldier* unit = unitOf(step.figure);
    const int id = info->id, facing = info->facing, mirror = info->defendHorMirror;
    switch (animation.value1) {
    case 1:
        playSkillAni(id, name.c_str(), info->animationFixedPos[0], info->animationFixedPos[1], facing, mirror,
                     layer, &step, 0);
        return;
    // Starts on the caster's cell. Only value2 == 3 makes it travel, to the column in
    // skill.second; an end of 0 plays it in place.
    case 2: {
        int end = 0;
        if (animation.value2 == 3) {
            if (isLiveFigure(step.figure) && unit->column > skill.second) setFacing(step.figure, -1);
            end = skill.second;
        }
        playSkillAni(id, name.c_str(), unit->row, unit->column, facing, mirror, layer, &step, end);
        return;
    }
    case 3:
    case 6:
        playSkillAni(id, name.c_str(), skill.first, skill.second, facing, mirror, layer, &step, 0);
        return;
    // One cartoon for each target unit still on the field, but only the first carries the step. If
    // all did, each would move the cast on and animations would be skipped.
    case 4: {
        bool carried = false;
        for (const KvEffectSkill& effect : skill.effects) {
            if (effect.kind != 1) continue;
            const KvFigure* target = getFigure(std::atoi(effect.name.c_str()));
            if (!target) continue;
            const KvArmySoldier* cell = unitOf(target);
            playSkillAni(id, name.c_str(), cell->row, cell->column, facing, mirror, layer,
                         carried ? nullptr : &step, 0);
            carried = true;
        }
        // No animation carries the cast on: the next one (or the effects) follows at once.
        if (!carried) doSkillList(step);
        return;
    }
    // One cartoon in the middle of the box around all targets, with integer halves: rows 4 and 9
    // with columns 10 and 21 give row 6, column 15.
    case 5: {
        int minRow = 255, maxRow = -1, minColumn = 255, maxColumn = -1;
        auto take = [&](const KvArmySoldier* cell) {
            minRow = std::min<int>(minRow, cell->row);
            maxRow = std::max<int>(maxRow, cell->row);
            minColumn = std::min<int>(minColumn, cell->column);
            maxColumn = std::max<int>(maxColumn, cell->column);
        };
        for (const KvEffectSkill& effect : skill.effects) {
            if (effect.kind == 1) {
                if (const KvFigure* target = getFigure(std::atoi(effect.name.c_str()))) take(unitOf(target));
                continue;
            }
            std::vector<KvFigure*> army;
            getFigure(effect.name, army);
            for (const KvFigure* target : army)
                take(unitOf(target));
        }
        // Still -1 when no target was found, so there is no middle to play at and the cast moves
        // on.
        if (maxRow < 0) {
            doSkillList(step);
            return;
        }
        playSkillAni(id, name.c_str(), (minRow + maxRow) / 2, (minColumn + maxColumn) / 2, facing, mirror,
                     layer, &step, 0);
        return;
    }
    default:
        // A placement this client does not know: skip the animation, keep the cast going.
        doSkillList(step);
        return;
    }
}

// Plays one animation on a grid cell. A null step marks a cartoon that must not move the cast on;
// endColumn 0 means it stays where it is.
void KvFightNode::playSkillAni(int skillId, const char* name, int row, int column, int facing, int mirror,
                               int layer, KvRoundStep* step, int endColumn) {
    (void)skillId;
    KvSound::instance()->play("skill.wav");
    // Rows count from the top while y grows upwards: row 4, column 10 is x 350, y 240.
    eng::Point at(static_cast<float>(column) * 35, static_cast<float>(20 - row) * 15);
    KvCartoon* cartoon = KvCartoon::create(name, name, nullptr, 0.083f);
    if (!cartoon) {
        if (step) doSkillList(*step);
        return;
    }
    if (facing == -1 && cartoon->getSprite()) cartoon->getSprite()->setFlipX(true);
    cartoon->setAnchorPoint(eng::Point(0.5f, 0));
    if (const KvSkAinOffset* offset = SkillModelList::instance()->getSkillOffset(name)) {
        at.x += mirror && facing != 1 ? -offset->offset.x : offset->offset.x;
        at.y += offset->offset.y;
    }
    cartoon->setPosition(at);
    cartoon->setUserData(step);
    // Rows lie two apart, leaving room for the layer: in row 4 the front is 9 and the back 7.
    // Higher rows, lower on the screen, draw later.
    addEffect(cartoon, this, layer + 2 * row);
    if (endColumn == 0) {
        cartoon->play(false, guarded([this, cartoon] { skillAniOverCall(cartoon); }), -3);
        return;
    }
    cartoon->play(true);
    // 0.05 seconds a column, so 10 to 30 takes one second; an equal start and end still gets 0.05
    // rather than a zero duration.
    const float seconds = endColumn == column ? 0.05f : std::abs(endColumn - column) * 0.05f;
    cartoon->runAction(eng::Sequence::create(
        {eng::MoveTo::create(seconds, eng::Point(static_cast<float>(endColumn) * 35, at.y)),
         guarded([this, cartoon] { skillAniOverCall(cartoon); })}));
}

// Runs when a cartoon has finished playing or travelling. One that carries a live step moves the
// cast on; the others are just removed.
void KvFightNode::skillAniOverCall(eng::Node* cartoon) {
    auto* step = static_cast<KvRoundStep*>(cartoon->getUserData());
    cartoon->setUserData(nullptr);
    // Removed after the next animation starts, so the step's pointer is read first.
    cartoon->retain();
    if (isLiveStep(step)) doSkillList(*step);
    removeEffect(cartoon);
    cartoon->release();
}

// Lands all effects of the front skill at once: kind 1 names a single unit by its id, other kinds
// name a whole army. The skill stays in the list for another second, then skillBuffCall removes
// it.
void KvFightNode::doSkillEff(KvRoundStep& step) {
    if (!step.skills || step.skills->empty()) return;
    const KvActionSkill& skill = step.skills->front();
    for (const KvEffectSkill& effect : skill.effects) {
        const int type = effect.numbers[0], value = effect.numbers[1], rounds = effect.numbers[2];
        if (effect.kind == 1) {
            doFigureBuf(getFigure(std::atoi(effect.name.c_str())), type, value, rounds);
            continue;
        }
        // A separate list, so the loop does not depend on m_figures staying unchanged while the
        // effects land.
        std::vector<KvFigure*> army;
        getFigure(effect.name, army);
        for (KvFigure* target : army)
            doFigureBuf(target, type, value, rounds);
    }
    // Nothing landed, so there is nothing to wait for. The reference to the skill is invalid after
    // the removal.
    if (skill.effects.empty()) {
        removeSkill(step);
        return;
    }
    // The step may be gone when the second is over, so the callback keeps its address and checks
    // it before use.
    KvRoundStep* pointer = &step;
    runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), guarded([this, pointer] {
                                         if (isLiveStep(pointer)) skillBuffCall(*pointer);
                                     })}));
}

void KvFightNode::skillBuffCall(KvRoundStep& step) {
    removeSkill(step);
}

// Ends the front skill. Its info is looked up through the skill's id, so it has to go before the
// skill is erased.
void KvFightNode::removeSkill(KvRoundStep& step) {
    if (step.skills && !step.skills->empty()) {
        if (KvSkillInfo* info = step.getSkillInfo(step.skills->front().skillId)) step.removeSkillInfo(info);
        step.skills->erase(step.skills->begin());
    }
    // Reset even when the list was already empty, so the step is no longer marked as busy with a
    // cast.
    step.started = 0;
}

} // namespace Korvane
