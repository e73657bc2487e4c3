// The card of one stored tactic on the soul page: its icon, name and level, experience and effects, with
// a use button that the page listens to; a touch anywhere on its full-window layer closes it. Its static
// getInfoNode builds the icon of any tactic, for the soul page and the sign-in rewards. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace Korvane {

class KvButton;
class KvUILayer;
class TacticalModel;

class GeneralEquipSoulNode : public eng::Node {
public:
    static constexpr int kEmptyResult = 10001;

    static GeneralEquipSoulNode* create();
    // The icon of a tactic (autoreleased): its background, looping animation and pulsing picture.
    static eng::Node* getInfoNode(int tId);
    // Each effect on its own line as name and value, or the intro without any.
    static std::string effectText(const TacticalModel& tactic);

    GeneralEquipSoulNode() = default;
    bool init() override;
    void setRes(TacticalModel* tactic);
    void clear();

    TacticalModel* getTactic() const { return m_tactic; }
    KvButton* getUseButton() const { return m_use; }
    KvUILayer* getTouchLayer() const { return m_layer; }
    const std::string& getEffects() const { return m_effects; }

private:
    KvUILayer* m_layer = nullptr;      // child
    eng::Node* m_box = nullptr;        // child
    eng::Node* m_icon = nullptr;       // child of the box
    eng::Node* m_name = nullptr;       // child of the box
    KvButton* m_use = nullptr;         // child of the box
    TacticalModel* m_tactic = nullptr; // the tactics model's
    std::string m_effects;
};

} // namespace Korvane
