// The pending listener of the skill model: told the outcome of its requests, success only.
#pragma once

namespace Korvane {

class SkillModelListDelegate {
public:
    virtual ~SkillModelListDelegate() = default;
    virtual void onSkillGetDataBack() {}
    virtual void onlearnSkillBack() {}
    virtual void onupSkillLvBack() {}
    virtual void ongetSkillPointBack() {}
};

} // namespace Korvane
