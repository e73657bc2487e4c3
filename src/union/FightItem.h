// One row of a match's fight list: both fighters' names in their side's colour, the winner mark
// after the winner, and the view button that asks for the replay. Main thread only.
#pragma once

#include "union/WarInfo.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvColorLabel;

class FightItem : public eng::Node {
public:
    static constexpr float kWidth = 238;
    static constexpr float kHeight = 24;

    // Null when the view button's pictures are missing.
    static FightItem* create();
    virtual void setRes(WarInfo fight);
    // The mark-up text the row shows.
    static std::string rowText(const WarInfo& fight);

    WarInfo info;
    KvButton* viewButton = nullptr; // child
    KvColorLabel* label = nullptr;  // child, after setRes

private:
    bool initRow();
};

} // namespace Korvane
