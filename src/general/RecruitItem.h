// One recruit offer card: portrait, profession, level, required prestige and price, with the recruit
// button enabled only when the player's prestige and coin meet them. Owns its renderer model.
// Main thread only.
#pragma once

#include "general/GeneralRecruitRendererModel.h"

#include "engine/Node.h"

#include <memory>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class ResourceListModel;

class RecruitItem : public eng::Node {
public:
    static RecruitItem* create();
    bool init() override;
    void setRes(std::unique_ptr<GeneralRecruitRendererModel> model);
    void renderNeed();

    GeneralRecruitRendererModel* getModel() const { return m_model.get(); }

    KvButton* m_recruit = nullptr;       // child
    KvButton* m_card = nullptr;          // child
    eng::LabelTTF* m_prestige = nullptr; // child
    eng::LabelTTF* m_count = nullptr;    // child
    ResourceListModel* m_resources = nullptr;

private:
    std::unique_ptr<GeneralRecruitRendererModel> m_model;
};

} // namespace Korvane
