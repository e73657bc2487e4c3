// Told when a row of the star-upgrade list was chosen (material false) or its material box pressed
// (material true).
#pragma once

namespace Korvane {

class UpStarItem;

class UpStarListDelegate {
public:
    virtual ~UpStarListDelegate() = default;
    virtual void onUpStartListSel(UpStarItem* item, bool material) = 0;
};

} // namespace Korvane
