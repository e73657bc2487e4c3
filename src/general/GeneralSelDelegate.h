// Told when a cell of the general picker's grid was picked.
#pragma once

namespace Korvane {

class GeneralSelNode;

class GeneralSelDelegate {
public:
    virtual ~GeneralSelDelegate() = default;
    virtual void onGeneralSel(GeneralSelNode* cell) = 0;
};

} // namespace Korvane
