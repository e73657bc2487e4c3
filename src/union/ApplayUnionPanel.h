// The union list for players without a union. The union model hands it the unions of its reply,
// which the window then owns, and shows it in the running scene. Owned by its parent; main thread
// only.
#pragma once

#include "model/Union.h"
#include "ui/KvPanelV2.h"

#include <memory>
#include <vector>

namespace Korvane {

class ApplayUnionPanel : public KvPanelV2 {
public:
    ApplayUnionPanel();
    ~ApplayUnionPanel() override;

    using KvPanelV2::init;
    // The window titled with the union text, (window width - 12) x 288, over the given unions,
    // which replace any it held; false when the base fails.
    virtual bool init(std::vector<std::unique_ptr<Union>> unions);

    const std::vector<std::unique_ptr<Union>>& getUnions() const { return m_unions; }

private:
    std::vector<std::unique_ptr<Union>> m_unions;
};

} // namespace Korvane
