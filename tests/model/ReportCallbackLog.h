// A report starter for the tests: records, in order, which announcement of each battle kind reached
// it, so a test can tell that exactly the right starter heard exactly once.
#pragma once

#include "model/KvReportInfoDelegate.h"

#include <string>
#include <vector>

namespace Korvane {

class ReportCallbackLog : public KvReportInfoDelegate {
public:
    std::vector<std::string> calls;
    void campaignBack() override { calls.push_back("campaignBack"); }
    void commonRaidBack() override { calls.push_back("commonRaidBack"); }
    void robberyBack() override { calls.push_back("robberyBack"); }
    void robberyNpcBack() override { calls.push_back("robberyNpcBack"); }
    void countryWarBack() override { calls.push_back("countryWarBack"); }
    void BestUserWarBack() override { calls.push_back("BestUserWarBack"); }
    void countryReportBack() override { calls.push_back("countryReportBack"); }
    void invadeWarBack() override { calls.push_back("invadeWarBack"); }
    void sportsWarBack() override { calls.push_back("sportsWarBack"); }
    void sportsReportBack() override { calls.push_back("sportsReportBack"); }
    void friendPKBack() override { calls.push_back("friendPKBack"); }
    void getWarReportBack() override { calls.push_back("getWarReportBack"); }
    void startWarBack() override { calls.push_back("startWarBack"); }
    void getTeamReportBack() override { calls.push_back("getTeamReportBack"); }
};

} // namespace Korvane
