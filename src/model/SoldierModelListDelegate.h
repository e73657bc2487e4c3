// The pending listener of the soldier model: told the outcome of its requests, success only.
#pragma once

namespace Korvane {

class SoldierModelListDelegate {
public:
    virtual ~SoldierModelListDelegate() = default;
    virtual void onSoldierpGetDataBack() {}
    virtual void doAddSoldierBack() {}
    virtual void upLvScienceBack() {}
    virtual void getSoldierSoulBack() {}
};

} // namespace Korvane
