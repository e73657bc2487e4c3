// The animated figure of one unit (a general or one soldier) on the battle grid: one animation per
// action from the frames "name_n.png" that exist, an optional HP bar, floating damage numbers,
// looping buff animations and a projectile for ranged units. The playback keeps the figure's unit
// record in its user data; other screens use the figure without a bar as a portrait. Main thread only.
#pragma once

#include "battle/KvSkillBufAni.h"

#include "engine/Node.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class ActionInterval;
class FiniteTimeAction;
class LabelBMFont;
} // namespace eng

namespace Korvane {

class KvCartoon;
class KvFigureDelegate;
class KvFigureHP;
class KvFigureRes;
class KvSprite;
struct KvSkillBufRes;

class KvFigure : public eng::Node {
public:
    enum KvFigureAction { Stand = 0, Move = 1, Attack = 2, Die = 3, Skill = 4 };
    enum KvFigureKind { SoldierKind = 0, GeneralKind = 1 };
    enum KvFigureMode { Attacking = 0, Defending = 1 };

    // With a bar; the caller owns the one reference (not autoreleased).
    static KvFigure* figureWithResFile(const char* name, int kind);
    // Without a bar; autoreleased.
    static KvFigure* figureWithResFileNoHP(const char* name, int kind);
    ~KvFigure() override;

    // The random source of the damage numbers' heights and times; null restores std::rand.
    static void setRandom(const std::function<int()>& random);

    bool create(const char* name, int kind);
    void change(const char* name, int kind);
    // The frames of the action's range that the frame cache holds, the missing ones skipped. With none
    // at all, a wait as long as the full range, so callbacks after it still run. Autoreleased.
    eng::ActionInterval* getAnimate(int action, float delay) const;
    void setRes(KvFigureRes* res, int mode);
    void setWeapon(const char* name, int frames, int speed);
    // Stand and move loop and ignore the callback; attack, die and skill run once, then the callback.
    void setAction(int action, eng::FiniteTimeAction* callback);
    void play(bool loop, eng::FiniteTimeAction* callback);
    void stop();
    void shootWeapon();
    void changeHP(int hp, int delta);
    void setSkillBuff(const KvSkillBufRes* res, int rounds);
    void addSkillBufAni(KvCartoon* cartoon, int rounds);
    void removeSkillBuff();
    void createHp(int kind);
    void setFlip(bool flip);
    bool isFlip() const;

    KvSprite* getBody() const { return m_body; }
    KvFigureHP* getHP() const { return m_hp; }
    eng::LabelBMFont* getNumberLabel() const { return m_number; }
    const std::vector<KvSkillBufAni>& getBufAnis() const { return m_bufAnis; }
    const std::string& getResName() const { return m_name; }
    const std::string& getWeaponName() const { return m_weapon; }
    int getAction() const { return m_action; }
    std::uint8_t getWeaponSpeed() const { return m_weaponSpeed; }
    std::uint8_t getWeaponFrames() const { return m_weaponFrames; }
    // Ranged units fire a projectile; their hit lands when it arrives.
    bool isRanged() const { return m_weaponFrames != 0 && m_weaponSpeed != 0; }
    int getMode() const { return m_mode; }
    KvFigureRes* getRes() const { return m_res; }
    eng::ActionInterval* getCurrent() const { return m_current; }

    KvFigureDelegate* m_delegate = nullptr; // not owned

private:
    KvFigure() = default;
    void buildAnimations(int kind);
    void releaseAnimations();
    void afterHpCall();
    void retireNumber();
    static float randomShare();

    std::string m_name;
    std::string m_weapon;
    KvSprite* m_body = nullptr; // child
    // Retained.
    eng::ActionInterval* m_stand = nullptr;
    eng::ActionInterval* m_move = nullptr;
    eng::ActionInterval* m_attack = nullptr;
    eng::ActionInterval* m_die = nullptr;
    eng::ActionInterval* m_skill = nullptr;
    eng::ActionInterval* m_current = nullptr;
    KvFigureHP* m_hp = nullptr; // child
    std::vector<KvSkillBufAni> m_bufAnis;
    int m_action = Stand;
    eng::LabelBMFont* m_number = nullptr; // child
    // A hidden number of each font (gain, loss) kept for the next hit: a round skill can strike every
    // figure several times in one frame, and making a label each time cost more than the whole frame.
    eng::LabelBMFont* m_spareNumbers[2] = {nullptr, nullptr}; // retained, children while kept
    // Ended buff cartoons by picture, hidden and stopped, for the next buff of that picture: a round
    // skill puts a buff on every figure at once.
    struct SpareBuff {
        std::string pic;
        KvCartoon* cartoon = nullptr; // retained, a child while kept
    };
    std::vector<SpareBuff> m_spareBuffs;
    std::uint8_t m_weaponSpeed = 0;
    std::uint8_t m_weaponFrames = 0;
    int m_mode = Attacking;
    KvFigureRes* m_res = nullptr;     // not owned
    eng::Node* m_nameLabel = nullptr; // child
};

} // namespace Korvane
