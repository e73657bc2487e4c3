// One daily errand: its id and how often it was done today. An engine object held by the daily
// activity model; main thread only.
#pragma once

#include "engine/Ref.h"

namespace Korvane {

class EverydayErrandInfo : public eng::Ref {
public:
    static EverydayErrandInfo* create() {
        auto* info = new EverydayErrandInfo();
        info->autorelease();
        return info;
    }
    int getErrandID() const { return m_errandId; }
    void setErrandID(int id) { m_errandId = id; }
    int getCompleteNum() const { return m_completeNum; }
    void setCompleteNum(int n) { m_completeNum = n; }

private:
    EverydayErrandInfo() = default;
    int m_errandId = 0;
    int m_completeNum = 0;
};

} // namespace Korvane
