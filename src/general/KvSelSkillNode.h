// One page of the skill picker: nine items in three rows. Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvSelSkillItem;
struct SkillModel;

class KvSelSkillNode : public eng::Node {
public:
    static constexpr int kItems = 9;

    static KvSelSkillNode* create();
    bool init() override;
    // Puts the skill into the first empty item and returns it; null when the page is full.
    KvSelSkillItem* addSkill(SkillModel* skill);
    void setSel(KvSelSkillItem* item, eng::Node* frame);
    void changeLV();

    const std::vector<KvSelSkillItem*>& getItems() const { return m_items; }

private:
    std::vector<KvSelSkillItem*> m_items; // children
};

} // namespace Korvane
