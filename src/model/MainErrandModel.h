// The player's one current main quest, from the update block "Errand|upCurErrandInfo". A singleton;
// main thread only. Quest id 0 means no current main quest.
#pragma once

#include "model/CompletionStatus.h"
#include "model/KvListenerList.h"
#include "model/MainErrandInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class MainErrandDelegate;

class MainErrandModel {
public:
    static constexpr unsigned kChangeCode = 9000;

    static MainErrandModel* instance();

    void updateCurErrandInfo(eng::Dictionary* reply);
    // With a current quest: eId below it; without one: true once loaded.
    bool checkComplete(unsigned eId) const;
    void destroy(MainErrandDelegate* listener);
    // Ids, status, end time and progress back to none; loaded and listeners stay.
    void clearData();

    const MainErrandInfo& info() const { return m_info; }
    int getRecordId() const { return m_recordId; }
    int getQuestId() const { return m_questId; }
    bool getStatus() const { return m_status; }
    // Marks the current quest complete ahead of the next quest update (an accepted claim).
    void setStatus(bool complete) { m_status = complete; }
    int getEndTime() const { return m_endTime; }
    const std::vector<CompletionStatus>& completion() const { return m_completion; }
    bool isLoaded() const { return m_loaded; }

    KvListenerList<MainErrandDelegate> listeners;

private:
    MainErrandModel() = default;

    MainErrandInfo m_info;
    int m_recordId = 0;
    int m_questId = 0;
    bool m_status = false;
    int m_endTime = 0;
    std::vector<CompletionStatus> m_completion;
    bool m_loaded = false;
};

} // namespace Korvane
