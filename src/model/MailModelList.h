// The player's mailbox as the server pages it out: one page of headers of one mail type, the open
// mail with its text and attachments, and the unread counts the heartbeat reports. It sends the
// mail commands of the mail window and the main menu and reports each outcome to one listener that
// the sender sets just before its request. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CallbackMailDelegate.h"

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class HaveMailDelegate;
class MailModel;

class MailModelList : public KvHttpPost1Delegate {
public:
    static constexpr int kPageSize = 5;

    static MailModelList* instance();
    // The player's state and listeners back to a new instance's (the configuration read when it was
    // made stays), for the test kit's reset between tests, registered when the instance is made; the app
    // never calls it.
    static void reset();

    // Page `page` of the mail type, five a page; the type becomes the requested one.
    void onPostMailInfo(mailoperate type, int page);
    void onPostReadMail(int type, int id);
    void onPostGetAffix(int id);
    // ids -1 deletes every mail of the type and sets the delete-all flag; text and n are unused.
    void onPostDelMail(int type, int ids, const char* text = nullptr, int n = 0);
    // Mail is sent by the composer; this sends nothing.
    void onPostSendMail(const char* name, const char* subject, const char* content);

    void onHttpPostBack(PostInfo* info) override;

    // Unread system and player mails; the new-mail listener hears of it when either is 0 or more.
    void setMailNum(int systemNum, int userNum);
    int getSystemMailNum() const { return m_systemNum; }
    int getUserMailNum() const { return m_userNum; }
    int getCountpage() const { return m_countPage; }
    void setCountpage(int count) { m_countPage = count; }
    mailoperate getMailType() const { return m_mailType; }
    // The page's MailModel headers, in the server's order; null before the first page.
    eng::Array* getMailPage() const { return m_page; }
    // The mail last read; never null.
    MailModel* getOpenMail() const { return m_openMail; }
    bool isDeleteAll() const { return m_deleteAll; }
    void clearData();

    HaveMailDelegate* newMailListener = nullptr;     // not owned; the main menu
    CallbackMailDelegate* outcomeListener = nullptr; // not owned; whoever sent the last request

private:
    MailModelList();

    void readPage(eng::Dictionary* member);
    void readOpenMail(eng::Dictionary* member);
    void report(mailoperate operation, bool ok);

    bool m_deleteAll = false;
    eng::Array* m_page = nullptr; // retained
    mailoperate m_mailType = kMailPlayer;
    int m_userNum = 0;
    int m_systemNum = 0;
    MailModel* m_openMail = nullptr; // retained
    int m_countPage = 0;
};

} // namespace Korvane
