// The mail requests and the reading of their replies.
#include "model/MailModelList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/CallbackMailDelegate.h"
#include "model/HaveMailDelegate.h"
#include "model/MailItemInfo.h"
#include "model/MailModel.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/ResetHooks.h"

#include <string>

namespace Korvane {

namespace {

constexpr const char* kTag = "MailModelList";

// A key that is missing leaves the text empty, and the decoded form is what the mail objects
// store.
std::string textOf(eng::Dictionary* dict, const char* key) {
    std::string text;
    replyText(dict, key, text);
    return KvRCHelper::serverText(text);
}

// [item type, item id, count] lists; anything ragged is skipped, so the rest still shows.
eng::Array* readAffix(eng::Dictionary* info) {
    // The result is an array even when the reply has no "affix", so an opened mail without
    // attachments has an empty list, not a null one.
    eng::Array* items = eng::Array::create();
    eng::Array* entries = replyArray(info, "affix");
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        auto* text = dynamic_cast<KvString*>(entries->objectAtIndex(i));
        eng::Array* fields = text ? KvJsonParser::readJsonArray(text->getCString()) : nullptr;
        if (!fields || fields->count() != 3) {
            eng::logWarning(kTag, "attachment %zu is not [type, id, count]: skipped", i);
            continue;
        }
        MailItemInfo* item = MailItemInfo::create();
        // The slots stand in the order of the reply's fields: [3,1001,5] becomes type 3, id 1001
        // and count 5. A field that is not a text becomes 0.
        int* slots[] = {&item->type, &item->id, &item->num};
        for (std::size_t f = 0; f < 3; ++f) {
            auto* field = dynamic_cast<KvString*>(fields->objectAtIndex(f));
            *slots[f] = field ? replyToInt(field->getCString()) : 0;
        }
        items->addObject(item);
    }
    return items;
}

} // namespace

MailModelList* MailModelList::instance() {
    // Registered before it is made, so a singleton that its constructor makes is reset after it.
    static MailModelList* s_instance = [] {
        eng::ResetHooks::add(&MailModelList::reset);
        return new MailModelList();
    }();
    return s_instance;
}

void MailModelList::reset() {
    // Only the data is cleared; the singleton itself stays, so pointers to it remain good after a
    // reset.
    MailModelList* self = instance();
    self->clearData();
}

MailModelList::MailModelList() {
    // The open mail is made once and then refilled, which lets readOpenMail write into it without
    // a null check.
    eng::setRef(m_openMail, MailModel::create());
}

void MailModelList::onPostMailInfo(mailoperate type, int page) {
    // Remembered because the page reply is reported under the type that was asked for; only the
    // latest request's type is held.
    m_mailType = type;
    KvString* query = KvString::format("&type=%d&c_page=%d&page_num=%d", type, page, kPageSize);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MailGetMailInfo, query->getCString(), nullptr,
                                       commonText("Post_Mail_getMailInfo"));
}

void MailModelList::onPostReadMail(int type, int id) {
    KvString* query = KvString::format("&type=%d&id=%d", type, id);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MailReadMail, query->getCString(), nullptr,
                                       commonText("Post_Mail_readMail"));
}

void MailModelList::onPostGetAffix(int id) {
    // The request always sends del=0.
    KvString* query = KvString::format("&id=%d&del=%d", id, 0);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MailGetAffix, query->getCString(), nullptr,
                                       commonText("Post_Mail_getAffix"));
}

void MailModelList::onPostDelMail(int type, int ids, const char* text, int n) {
    (void)text;
    (void)n;
    // An ids of -1 stands for all mails of the type: it is sent as ids=0 and all=1, while 57 is
    // sent as ids=57 and all=0.
    m_deleteAll = ids == -1;
    KvString* query =
        KvString::format("&type=%d&ids=%d&all=%d", type, m_deleteAll ? 0 : ids, m_deleteAll ? 1 : 0);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MailDelMail, query->getCString(), nullptr,
                                       commonText("Post_Mail_delMail"));
}

void MailModelList::onPostSendMail(const char* name, const char* subject, const char* content) {
    (void)name;
    (void)subject;
    (void)content;
}

// Handles the replies of all four mail commands in two steps: the first switch finds the member
// that must be present, the second reads it and reports the outcome. The check for missing data
// sits between them, so it is written once.
void MailModelList::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const char* member = nullptr;
    switch (info->cmdId) {
    case commandId(KvCommand::MailGetMailInfo):
        member = "mail|getmailinfo";
        break;
    case commandId(KvCommand::MailReadMail):
        member = "mail|readmail";
        break;
    case commandId(KvCommand::MailGetAffix):
        member = "mail|getaffix";
        break;
    case commandId(KvCommand::MailDelMail):
        member = "mail|delmail";
        break;
    default:
        // Other commands leave here, so the default of the second switch can only be the delete
        // reply. A new command must be added to both switches.
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* data = replyObject(reply, member);
    if (!data) {
        eng::logWarning(kTag, "reply of command %d without \"%s\"", info->cmdId, member);
        // A reply without its member shows the message box and reports nothing to the listener.
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
        return;
    }
    int isOk = 0;
    switch (info->cmdId) {
    case commandId(KvCommand::MailGetMailInfo):
        readPage(data);
        // The false passed for a page, and for a read mail below, is a fixed value and not a sign
        // of failure; only taking attachments and deleting carry a result.
        report(m_mailType, false);
        return;
    case commandId(KvCommand::MailReadMail):
        readOpenMail(data);
        report(kMailRead, false);
        return;
    case commandId(KvCommand::MailGetAffix):
        // True needs both a readable is_ok and the value 1, so a reply without the field counts as
        // refused.
        report(kMailTakeAffix, replyInt(data, "is_ok", isOk) && isOk == 1);
        return;
    default:
        report(kMailDelete, replyInt(data, "is_ok", isOk) && isOk == 1);
        return;
    }
}

void MailModelList::readPage(eng::Dictionary* member) {
    replyInt(member, "count_page", m_countPage);
    // The array is made on first use and again after clearData, and otherwise emptied and
    // refilled, so whoever holds it sees the new page in the same object.
    if (!m_page) eng::setRef(m_page, eng::Array::create());
    m_page->removeAllObjects();
    KvString* list = replyMember(member, "info");
    eng::Array* entries = list ? KvJsonParser::readJsonObjectArray(list) : nullptr;
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        auto* entry = dynamic_cast<eng::Dictionary*>(entries->objectAtIndex(i));
        // An element that is not an object is passed over and the rest of the page still shows.
        if (!entry) continue;
        MailModel* mail = MailModel::create();
        replyInt(entry, "id", mail->id);
        replyInt(entry, "type", mail->type);
        replyInt(entry, "send_uid", mail->send_uid);
        mail->send_u_name = textOf(entry, "send_u_name");
        mail->subject = textOf(entry, "subject");
        replyInt(entry, "is_read", mail->is_read);
        replyInt(entry, "have_affix", mail->have_affix);
        replyInt(entry, "send_time", mail->send_time);
        mail->url = textOf(entry, "url");
        m_page->addObject(mail);
    }
    // The page size is only a request to the server: a longer page is logged and kept whole.
    if (m_page->count() > static_cast<std::size_t>(kPageSize))
        eng::logWarning(kTag, "a page of %zu mails, %d asked for", m_page->count(), kPageSize);
}

void MailModelList::readOpenMail(eng::Dictionary* member) {
    eng::Dictionary* info = replyObject(member, "info");
    if (!info) {
        eng::logWarning(kTag, "read reply without \"info\": the open mail is emptied");
        // An empty dictionary lets the lines below run as usual, so the sender, subject, text and
        // attachments of the mail opened before are not left standing.
        info = eng::Dictionary::create();
    }
    m_openMail->send_u_name = textOf(info, "send_u_name");
    m_openMail->subject = textOf(info, "subject");
    m_openMail->content = textOf(info, "content");
    // The new list replaces the old one, so attachments of two mails never mix.
    m_openMail->setAffix(readAffix(info));
}

void MailModelList::report(mailoperate operation, bool ok) {
    // The listener may be null; the data has been stored by then, and only the call is left out.
    if (outcomeListener) outcomeListener->onCallbackfunction(operation, ok);
}

void MailModelList::setMailNum(int systemNum, int userNum) {
    m_systemNum = systemNum;
    m_userNum = userNum;
    // The counts are stored in any case, but the listener hears of them only if at least one is
    // not negative: (0, 0) and (-1, 2) are told, (-1, -1) is not.
    if ((systemNum >= 0 || userNum >= 0) && newMailListener) newMailListener->HaveMailBack();
}

void MailModelList::clearData() {
    // The counts are set directly and not through setMailNum, which would call the new-mail
    // listener for (0, 0).
    m_systemNum = 0;
    m_userNum = 0;
    m_countPage = 0;
    m_mailType = kMailPlayer;
    // Only the page is released. The open mail stays, since readOpenMail relies on it, and
    // readPage makes a new array when it finds none.
    eng::clearRef(m_page);
}

} // namespace Korvane
