// What the team-campaign screens implement to hear the answers of the team commands. Every call
// comes on the main thread after a successful reply that carried its member.
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

class YangSanModelListDelegate {
public:
    virtual ~YangSanModelListDelegate() = default;
    virtual void addTeamBack() {}
    virtual void changePosBack() {}
    virtual void createTeamBack() {}
    // kind 2 a team (changed: its members differ from the last poll's), 1 a team list, 0 neither.
    virtual void getDataInfoBack(int kind, bool changed) {
        (void)kind;
        (void)changed;
    }
    virtual void getTeamInfoBack() {}
    virtual void getTeamListBack() {}
    virtual void getUserStageBack() {}
    virtual void getUserTeamCorpsBack() {}
    virtual void quitTeamBack() {}
    virtual void randInviteBack() {}
    virtual void removeMemBack() {}
    virtual void setGeneralBack() {}
    virtual void setGeneralPosBack() {}
    virtual void setSkillBack() {}
    virtual void setSoldierBack() {}
    virtual void unsetSkillBack() {}
    // The whole reply that carried a team fight's report.
    virtual void getTeamReportBack(eng::Dictionary* reply) { (void)reply; }
};

} // namespace Korvane
