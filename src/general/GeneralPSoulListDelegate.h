// The soul page as its store sees it: a stored tactic was pressed outside merge mode.
#pragma once

namespace Korvane {

class GeneralPSoulItem;

class GeneralPSoulListDelegate {
public:
    virtual ~GeneralPSoulListDelegate() = default;
    virtual void onGeneralPSoulListSel(GeneralPSoulItem* item) = 0;
};

} // namespace Korvane
