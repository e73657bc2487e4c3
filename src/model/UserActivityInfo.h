// The daily errands and the activity points spent today, with the requests that read them
// (command 221) and spend points (304). A singleton; main thread only. One listener at a time,
// set by the screen that shows the daily activity and cleared when it closes.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class CallbackUserActivityDelegate;
class EverydayErrandInfo;

class UserActivityInfo : public KvHttpPost1Delegate {
public:
    static UserActivityInfo* instance();

    void onPostgetEverydayErrand();
    // Keeps the type as the chosen one and spends the points.
    void onPostUseActivity(int type);
    void onHttpPostBack(PostInfo* info) override;

    // 0 for an errand that is not listed.
    int getErrandCompleteNum(int errandId) const;
    bool isHaveErrand(int errandId) const;
    int getUseNum() const { return m_useNum; }
    void setUseNum(int v) { m_useNum = v; }
    int getGettype() const { return m_getType; }
    void setGettype(int v) { m_getType = v; }
    // Null until the daily errands were read, and again after `clearData`.
    eng::Array* errands() const { return m_errands; }
    void setErrands(eng::Array* errands);
    // Releases the daily errand list and sets the used activity to 0.
    void clearData();

    CallbackUserActivityDelegate* m_listener = nullptr; // not owned

private:
    UserActivityInfo() = default;
    EverydayErrandInfo* findErrand(int errandId) const;
    void onEverydayErrandBack(eng::Dictionary* reply);
    void onUseActivityBack(eng::Dictionary* reply);

    eng::Array* m_errands = nullptr; // retained, of EverydayErrandInfo
    int m_useNum = 0;
    int m_getType = 0;
};

} // namespace Korvane
