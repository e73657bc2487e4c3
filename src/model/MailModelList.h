// The mail counts of the heartbeat and the mail page being read. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace eng {
class Array;
}

namespace Korvane {

class CallbackMailDelegate;
class HaveMailDelegate;

class MailModelList : public KvHttpPost1Delegate {
public:
    static MailModelList* instance();

    // Unread system and player mails; the new-mail listener hears of it when either is 0 or more.
    void setMailNum(int systemNum, int userNum);
    int getSystemMailNum() const { return m_systemNum; }
    int getUserMailNum() const { return m_userNum; }
    int getPageCount() const { return m_pageCount; }
    int getMailType() const { return m_mailType; }
    eng::Array* getMailPage() const { return m_page; }
    void setMailPage(eng::Array* page, int pageCount);
    void clearData();

    HaveMailDelegate* newMailListener = nullptr;     // not owned; the main menu
    CallbackMailDelegate* outcomeListener = nullptr; // not owned

private:
    MailModelList() = default;

    int m_systemNum = 0;
    int m_userNum = 0;
    int m_pageCount = 0;
    int m_mailType = 1;
    eng::Array* m_page = nullptr;
};

} // namespace Korvane
