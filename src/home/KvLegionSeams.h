// The legion parts of the generals folder that other features' legion editors use: the general,
// soldier and skill pickers, the skill slot and the general's portrait cell. Filled by the generals'
// seams file; a missing entry logs once, opens nothing and makes no node. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"

#include <vector>

namespace eng {
class Node;
}

namespace Korvane {

class GeneralModel;
class KvButton;
class KvButtonDelegate;
class KvSelGeneralDelegate;
class KvSelSkillPanelDelegate;
class KvSelSoldierPanelDelegate;
struct SkillModel;
struct SoldierModel;

class KvLegionSeams {
public:
    enum Picker { kSoldierPicker = 0, kSkillPicker = 1, kGeneralPicker = 2 };
    static constexpr int kPart = 0;

    // What a picker is opened with; each kind reads its own fields.
    struct PickerAsk {
        // Soldier picker.
        SoldierModel* soldier = nullptr;
        KvSelSoldierPanelDelegate* soldiers = nullptr;
        // Skill picker: the slot (0..2), the general's profession, the slot's skill and the use values
        // of the skills already set.
        int slot = 0;
        int profession = 0;
        SkillModel* skill = nullptr;
        std::vector<int> exclude;
        KvSelSkillPanelDelegate* skills = nullptr;
        // General picker.
        int mode = 0;
        KvSelGeneralDelegate* generals = nullptr;
    };

    // Picker kind -> shows that picker modally over the running scene; false when it was not built.
    using Pickers = KvSeamRegistry<int, bool(const PickerAsk&)>;
    // A legion skill slot whose button reports to the delegate (autoreleased, or null); the button is
    // handed back through the second argument.
    using SkillSlots = KvSeamRegistry<int, eng::Node*(KvButtonDelegate*, KvButton**)>;
    // Shows a skill (null: none) in a slot made above, locked or not.
    using SkillSlotShows = KvSeamRegistry<int, void(eng::Node*, SkillModel*, bool locked)>;
    // A general's portrait cell whose button reports to the delegate (autoreleased, or null).
    using GeneralCells = KvSeamRegistry<int, eng::Node*(KvButtonDelegate*)>;
    // Shows a general (null: the empty placeholder) in a cell made above.
    using GeneralCellShows = KvSeamRegistry<int, void(eng::Node*, GeneralModel*)>;

    static Pickers& pickers();
    static SkillSlots& skillSlots();
    static SkillSlotShows& skillSlotShows();
    static GeneralCells& generalCells();
    static GeneralCellShows& generalCellShows();
};

} // namespace Korvane
