// The playback engine of a battle report: it lays the current report of KvReportInfo out as figures on
// a 1400 x 300 grid, builds one step a round and plays them frame by frame (round skills first, then
// every action of the round at once, then the anger values), and tells its delegate where to move the
// camera, the skip countdown and, once a run, the end. Main thread only.
//
// Use (the playback screen): `KvFightNode::create(stageId)` (autoreleased), set `m_delegate`, add the
// node to the battlefield, add getHeads() (z-order 2), getHPTop(), and getTellPanel() and
// getStartAni() when present (z-order 10000) to the screen, then `startFight()`. The skip button calls
// `overFight()`; a replay calls `rePlay()`, adds the new heads and HP bar again and calls
// `startFight()`. The node must be in the running scene for its frames to run.
#pragma once

#include "battle/KvFightStep.h"
#include "battle/KvFigureDelegate.h"
#include "battle/KvTellDelegate.h"
#include "model/KvArmyInfo.h"
#include "model/KvRoundInfo.h"

#include "engine/Node.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class FiniteTimeAction;
}

namespace Korvane {

class KvCartoon;
class KvFightHPTop;
class KvFightNodeDelegate;
class KvFigure;
class KvGeneralHead;
class KvTellPanel;
struct KvSkillBufRes;

class KvFightNode : public eng::Node, public KvFigureDelegate, public KvTellDelegate {
public:
    static constexpr int kSkipGuideButton = 205056;
    static constexpr int kCountdownStart = 11;
    // The field's grid: 1400 pixels of 35-pixel columns, rows of 15 pixels.
    static constexpr uint8_t kGridColumns = 40;
    static constexpr uint8_t kGridRows = 20;

    // What the story check decides.
    enum class Story { None, Show, ShowAndSave };
    struct StoryFacts {
        bool storiesOff = false;
        bool hasLines = false;
        int battleKind = 0;
        int result = 0;
        int stageId = 0;
        int lastStage = 0;
        int reachedStage = 0;
        int tellPoint = 0;
    };
    static Story storyDecision(const StoryFacts& facts);

    static KvFightNode* create(int stageId);
    ~KvFightNode() override;
    using eng::Node::init;
    bool init(int stageId);

    void LetOutFight();
    void startFight();
    void overFight();
    void rePlay();

    KvFigure* getFigure(int unitId) const;
    void getFigure(const std::string& armyName, std::vector<KvFigure*>& out) const;
    bool isLiveFigure(const KvFigure* figure) const;
    float getFattlefieldCenter() const;
    void removeFigureSkillBuf();

    void update(float dt) override;
    void onExit() override;
    void onCloseTell() override;
    void onFigureShoot(KvFigure* figure) override;

    // Round skills.
    void sprSkillGeneral(KvFigure* figure);
    void skillOverCall(eng::Node* portrait, KvFigure* figure);
    void doSkillList(KvRoundStep& step);
    void playSkillAni(int skillId, const char* name, int row, int column, int facing, int mirror, int layer,
                      KvRoundStep* step, int endColumn);
    void skillAniOverCall(eng::Node* cartoon);
    void doSkillEff(KvRoundStep& step);
    void skillBuffCall(KvRoundStep& step);

    void doFigureBuf(KvFigure* figure, int type, int value, int rounds);

    const std::vector<KvGeneralHead*>& getHeads() const { return m_heads; }
    const std::vector<KvFigure*>& getFigures() const { return m_figures; }
    KvFightHPTop* getHPTop() const { return m_hpTop; }
    KvTellPanel* getTellPanel() const { return m_tell; }
    KvCartoon* getStartAni() const { return m_startAni; }
    KvFigure* getCameraFigure() const { return m_camera; }
    const std::deque<KvFightStep>& getSteps() const { return m_steps; }
    // Projectiles, skill cartoons and portraits still out.
    const std::vector<eng::Node*>& getEffects() const { return m_effects; }
    bool isPlaying() const { return m_playing; }
    int getCountdown() const { return m_countdown; }
    bool isCountdownPending() const { return m_pending; }
    std::vector<KvArmyInfo>& getAtkArmies() { return m_atk; }
    std::vector<KvArmyInfo>& getDfdArmies() { return m_dfd; }
    static KvArmySoldier* unitOf(const KvFigure* figure);

    KvFightNodeDelegate* m_delegate = nullptr; // not owned

private:
    KvFightNode() = default;
    void layOut(std::vector<KvArmyInfo>& armies, int mode);
    KvFigure* makeFigure(const std::string& picture, int kind);
    void clearField();
    void startAniOverCall();
    void secTime(float dt);
    void serveRoundSkill(KvFightStep& round);
    bool serveAction(KvRoundStep& step);
    void endRound();
    void turnTo(KvFigure* figure, int column);
    void setFacing(KvFigure* figure, int facing);
    void attOverCall(KvFigure* figure);
    void shootOverCall(eng::Node* shot, int targetId, int type, int value);
    void dieOverCall(KvFigure* figure);
    void dieOverAniCall(KvFigure* figure);
    void addLiveFigure(KvFigure* figure);
    void dropLiveFigure(std::vector<KvFigure*>::iterator it);
    bool isLiveStep(const KvRoundStep* step) const;
    void addEffect(eng::Node* effect, eng::Node* parent, int z);
    void removeEffect(eng::Node* effect);
    void removeSkill(KvRoundStep& step);
    void cacheBuffSheet(const KvSkillBufRes& row);
    void cacheBuffSheets();
    // A callback action that does nothing once its run has ended (skip, replay) or been replaced.
    eng::FiniteTimeAction* guarded(const std::function<void()>& callback);

    int m_stageId = 0;
    std::deque<KvFightStep> m_steps;
    KvFigure* m_camera = nullptr; // retained
    std::vector<KvArmyInfo> m_atk;
    std::vector<KvArmyInfo> m_dfd;
    std::vector<KvRoundInfo> m_rounds;
    bool m_playing = false;
    int m_countdown = 0;
    bool m_pending = false;
    bool m_overReported = false;
    std::vector<KvGeneralHead*> m_heads; // retained
    std::vector<KvFigure*> m_figures;    // one reference each
    // Indexes of m_figures, kept with it: a busy frame asks for every figure by unit and checks every
    // callback's figure. A unit id maps to its first figure in m_figures.
    std::unordered_map<const KvFigure*, int> m_liveUnits;
    std::unordered_map<int, KvFigure*> m_figureByUnit;
    std::vector<KvFigure*> m_fading;   // dead, fading out; one reference each
    std::vector<eng::Node*> m_effects; // retained
    KvFightHPTop* m_hpTop = nullptr;   // retained
    KvTellPanel* m_tell = nullptr;     // retained
    KvCartoon* m_startAni = nullptr;   // retained
    // Buff sheets cached for the node, each once.
    std::set<std::string> m_buffSheets;
    // Raised by every replay and skip: callbacks of an older run do nothing.
    unsigned m_generation = 0;
};

} // namespace Korvane
