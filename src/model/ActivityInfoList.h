// A second reading of the event list: the list object the login chain hands over and the records
// read from it. A singleton that keeps its last values across logouts; main thread only.
#pragma once

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class ActivityInfoList {
public:
    static ActivityInfoList* instance();

    // The "main|getactivitylist" object (retained; null drops it).
    void setList(eng::Dictionary* list);
    eng::Dictionary* getList() const { return m_list; }
    // Rebuilds the records from the object's "list"; no object or no list leaves none.
    void read();
    // The ActivityInfo records, in list order.
    eng::Array* records() const { return m_records; }

    // A login-send event is listed.
    bool isGetLoginSend() const;
    // A pay-spree event is listed.
    bool isPaySpree() const;

private:
    ActivityInfoList();
    bool lists(int type) const;

    eng::Dictionary* m_list = nullptr;
    eng::Array* m_records = nullptr;
};

} // namespace Korvane
