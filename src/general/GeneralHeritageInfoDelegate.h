// Told when one side of the heritage window changed its general.
#pragma once

namespace Korvane {

class GeneralHeritageInfoDelegate {
public:
    virtual ~GeneralHeritageInfoDelegate() = default;
    virtual void onGeneralHeritageInfoSel() = 0;
};

} // namespace Korvane
