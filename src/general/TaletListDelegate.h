// Told when a talent of a talent row was chosen.
#pragma once

namespace Korvane {

class TalentItem;

class TaletListDelegate {
public:
    virtual ~TaletListDelegate() = default;
    virtual void onTalentListSel(TalentItem* item) = 0;
};

} // namespace Korvane
