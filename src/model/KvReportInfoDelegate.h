// What a fight's starter implements to learn that its battle report has arrived and was decoded, one
// callback per battle kind. Main thread; a failed request calls none of them.
#pragma once

namespace Korvane {

class KvReportInfoDelegate {
public:
    virtual ~KvReportInfoDelegate() = default;

    virtual void campaignBack() {}
    virtual void commonRaidBack() {}
    virtual void robberyBack() {}
    virtual void robberyNpcBack() {}
    virtual void countryWarBack() {}
    virtual void BestUserWarBack() {}
    virtual void countryReportBack() {}
    virtual void invadeWarBack() {}
    virtual void sportsWarBack() {}
    virtual void sportsReportBack() {}
    virtual void friendPKBack() {}
    virtual void getWarReportBack() {}
    virtual void startWarBack() {}
    virtual void getTeamReportBack() {}
};

} // namespace Korvane
