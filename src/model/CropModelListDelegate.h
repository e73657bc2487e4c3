// The pending listener of the legion model: told the outcome of each command, success only.
#pragma once

namespace Korvane {

class CropModelListDelegate {
public:
    virtual ~CropModelListDelegate() = default;
    virtual void onCropGetDataBack() {}
    virtual void addGeneralBack() {}
    virtual void outGeneralBack() {}
    virtual void setSoldierBack() {}
    virtual void setGeneralPosBack() {}
    virtual void setSkillBack() {}
    virtual void unsetSkillBack() {}
};

} // namespace Korvane
