// The daily errands and the activity points spent today. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace eng {
class Array;
}

namespace Korvane {

class UserActivityInfo : public KvHttpPost1Delegate {
public:
    static UserActivityInfo* instance();

    int getUseNum() const { return m_useNum; }
    void setUseNum(int v) { m_useNum = v; }
    int getGettype() const { return m_getType; }
    void setGettype(int v) { m_getType = v; }
    // Null until the daily errands were read, and again after `clearData`.
    eng::Array* errands() const { return m_errands; }
    void setErrands(eng::Array* errands);
    // Releases the daily errand list and sets the used activity to 0.
    void clearData();

private:
    UserActivityInfo() = default;

    eng::Array* m_errands = nullptr;
    int m_useNum = 0;
    int m_getType = 0;
};

} // namespace Korvane
