// One enemy corps on the stage tip's formation page: slot caption, general, soldiers, level,
// number, profession and up to three skills. Skill icons it caches are released with it. Main
// thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;
struct StageCorp;

class KvStageCorpItem : public eng::Node {
public:
    static constexpr int kSkillSlots = 3;

    // Autoreleased; null when init fails.
    static KvStageCorpItem* create(int slot);
    ~KvStageCorpItem() override;

    using eng::Node::init;
    bool init(int slot);
    // Null: the slot is empty ("None" and nothing else).
    void setCorp(const StageCorp* corp);

    eng::LabelTTF* getGeneralLabel() const { return m_general; }
    eng::LabelTTF* getSoldierLabel() const { return m_soldier; }
    eng::LabelTTF* getLevelLabel() const { return m_level; }
    eng::LabelTTF* getNumberLabel() const { return m_number; }
    KvSprite* getProfession() const { return m_profession; }
    eng::LabelTTF* getSkillLabel(int k) const { return m_skillNames[k]; }
    KvSprite* getSkillIcon(int k) const { return m_skillIcons[k]; }

private:
    KvStageCorpItem() = default;

    KvSprite* m_profession = nullptr; // child
    eng::LabelTTF* m_general = nullptr;
    eng::LabelTTF* m_soldier = nullptr;
    eng::LabelTTF* m_level = nullptr;
    eng::LabelTTF* m_number = nullptr;
    KvSprite* m_skillFrames[kSkillSlots] = {nullptr, nullptr, nullptr};
    KvSprite* m_skillIcons[kSkillSlots] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_skillNames[kSkillSlots] = {nullptr, nullptr, nullptr};
};

} // namespace Korvane
