// The request channel: the queue and the request side, then the reply envelope and its dispatch.
#include "frame/net/KvHttpPost1.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvHttpRoute.h"
#include "frame/net/KvReplyEnvelope.h"
#include "model/Errand.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/ResetHooks.h"

#include <cassert>
#include <curl/curl.h>

namespace Korvane {

namespace {

// Compared with PostInfo::reply, which holds the bare report key once the server has refused a
// command with one.
const char* const kSessionLost = "report_msg_4";

// The commands that may leave before a role is logged in: passport login, role login, role
// creation, passport registration and the role list.
bool mayLeaveBeforeLogin(int cmdId) {
    switch (cmdId) {
    case commandId(KvCommand::UserDoPassportLogin):
    case commandId(KvCommand::UserDoLogin):
    case commandId(KvCommand::UserDoActivation):
    case commandId(KvCommand::UserDoPassportRegister):
    case commandId(KvCommand::UserDoGetPersonByAccount):
        return true;
    default:
        return false;
    }
}

// Builds the text of a report key: the arguments come out of the raw reply as a JSON array, each
// goes through serverText(), and the linked text for the key receives them.
std::string reportMessage(const std::string& reply, const std::string& key) {
    std::vector<std::string> args;
    std::string argsText = KvReplyEnvelope::argsText(reply);
    if (!argsText.empty()) {
        eng::Array* array = KvJsonParser::readJsonArray(argsText.c_str());
        for (eng::Ref* item : *array) {
            auto* arg = static_cast<KvString*>(item);
            // A null element still adds an empty argument, so the arguments after it keep their
            // positions.
            args.push_back(KvRCHelper::serverText(arg ? arg->m_text : std::string()));
        }
    }
    const char* text = KvTextManage::instance()->getLinked("txt_report_msg", key.c_str());
    return KvReplyEnvelope::fillPlaceholders(text ? text : "", args);
}

} // namespace

KvHttpPost1* KvHttpPost1::instance() {
    static KvHttpPost1* s_instance = nullptr;
    if (!s_instance) {
        s_instance = new KvHttpPost1();
        s_instance->init();
        KvHttpPost1* created = s_instance;
        // Registered once, with the instance. The instance is not deleted, so the pointer held by
        // the hook stays valid.
        eng::ResetHooks::add([created] { created->onEngineReset(); });
    }
    return s_instance;
}

bool KvHttpPost1::init() {
    if (!KvUILayer::init()) return false;
    // The connection comes back autoreleased, so the channel needs a reference of its own to keep
    // it past this frame.
    eng::setRef(m_connection, KvHttpConnection::connectionWithDelegate(this));
    eng::setRef(m_queue, eng::Array::create());
    m_overlay.build(this);
    setVisible(false);
    return true;
}

void KvHttpPost1::onEngineReset() {
    // Cancelled first: cancel() tells the delegate nothing, so no reply of the old run reaches the
    // cleared channel.
    m_connection->cancel();
    eng::clearRef(m_current);
    m_queue->removeAllObjects();
    m_channelState = Idle;
    m_box = nullptr;
    m_sevListMode = false;
    m_sevListBusy = false;
    m_sevListDelegate = nullptr;
    if (getParent()) removeFromParent();
    setVisible(false);
}

KvHttpPost1::~KvHttpPost1() {
    // Somebody else may still hold a reference to the connection. With the delegate cleared, its
    // poll no longer calls into this object.
    if (m_connection) m_connection->setDelegate(nullptr);
    eng::clearRef(m_connection);
    eng::clearRef(m_current);
    eng::clearRef(m_queue);
}

void KvHttpPost1::setLabelText(const std::string& text) {
    m_overlay.setText(text);
}

unsigned KvHttpPost1::getQueueLength() const {
    return static_cast<unsigned>(m_queue->count());
}

// A request in flight counts as well, because popPost() leaves it in the queue until
// finishCurrent() removes it, unless the queue was emptied meanwhile.
bool KvHttpPost1::isWaiting(KvCommand command) const {
    const int cmdId = commandId(command);
    for (std::size_t i = 0; i < m_queue->count(); ++i) {
        auto* info = static_cast<PostInfo*>(m_queue->objectAtIndex(i));
        if (info->cmdId == cmdId) return true;
    }
    return false;
}

void KvHttpPost1::postToUrl(KvHttpPost1Delegate* delegate, int cmdId, const char* query, void* userData,
                            const char* waitText, bool showWait, bool errorsToDelegate, bool hideWhenDone) {
    // The next reply is to be read as a command's envelope and not as the zone list.
    m_sevListMode = false;
    PostInfo* info = PostInfo::create();
    info->waitText = waitText ? waitText : "";
    info->showWait = showWait;
    info->delegate = delegate;
    info->cmdId = cmdId;
    info->query = query ? query : "";
    info->userData = userData;
    info->status = PostInfo::Queued;
    info->errorsToDelegate = errorsToDelegate;
    info->hideWhenDone = hideWhenDone;
    m_queue->addObject(info);
    // On a busy channel the post only joins the queue. It leaves when hide() runs on an idle
    // channel, or when a later post finds the channel idle.
    if (m_channelState == Idle) popPost();
}

void KvHttpPost1::postToUrl(KvHttpPost1Delegate* delegate, KvCommand command, const char* query,
                            void* userData, const char* waitText, KvPostFlags flags) {
    postToUrl(delegate, commandId(command), query, userData, waitText, hasFlag(flags, KvPostFlags::ShowWait),
              hasFlag(flags, KvPostFlags::ErrorsToDelegate), hasFlag(flags, KvPostFlags::HideWhenDone));
}

void KvHttpPost1::popPost() {
    // An open failure box holds the channel too: its request is finished only when the box closes,
    // and nothing may overtake it.
    if (m_channelState != Idle || m_current || m_box) return;
    UserData* user = UserData::instance();
    while (m_queue->count() > 0) {
        auto* head = static_cast<PostInfo*>(m_queue->objectAtIndex(0));
        // Dropped silently; the queue goes on with the next one rather than waiting for a later post.
        if (user->getUid() == 0 && !mayLeaveBeforeLogin(head->cmdId)) {
            m_queue->removeObjectAtIndex(0);
            continue;
        }
        // The head is held here and also stays in the queue; finishCurrent() takes it out of both.
        eng::setRef(m_current, head);

        // The query is appended without a separator, so it has to bring its own "&". With session
        // abc, user 12, verify x and the query "&id=7", the passport login sends "v=nmjson&id=7",
        // the role login "v=nmjson&sess_id=abc&id=7", and the rest
        // "v=nmjson&sess_id=abc&u=12&vf=x&id=7".
        std::string body = "v=nmjson";
        if (head->cmdId == commandId(KvCommand::UserDoLogin)) {
            body += "&sess_id=" + user->getSessId();
        } else if (head->cmdId != commandId(KvCommand::UserDoPassportLogin)) {
            body += "&sess_id=" + user->getSessId() + "&u=" + std::to_string(user->getUid()) +
                    "&vf=" + user->getVerify();
        }
        body += head->query;
        std::string url = KvHttpRoute::zoneBase(SetFile::instance()->domin);
        const char* route = KvHttpRoute::path(head->cmdId);
        if (route) url += route;

        // A server-list transfer still running is superseded by this one and will never answer.
        m_sevListBusy = false;
        // Started before the overlay is laid out: the worker sends while this thread dresses the screen.
        m_connection->postToUrl(url.c_str(), body.c_str());
        show();
        setVisible(head->showWait);
        setLabelText(head->waitText);
        // One line per command whoever posted it, so a printout of the run shows the whole chain.
        eng::logInfo("KvHttpPost1", "http: send command %d %s", head->cmdId, route ? route : "(no route)");
        // Setting this after the post is early enough: the connection reports from its per-frame
        // poll on this same thread, so no reply can come in between.
        m_channelState = InFlight;
        head->status = PostInfo::Queued;
        return;
    }
}

// Also the pump of the queue: once a request is finished, this call starts the next one, which may
// show the overlay again. While a request is in flight popPost() returns at once and only the
// overlay goes.
void KvHttpPost1::hide() {
    setVisible(false);
    popPost();
}

void KvHttpPost1::show() {
    m_overlay.show(this);
}

void KvHttpPost1::showWait(const char* text) {
    m_overlay.showWait(this, text);
}

void KvHttpPost1::destroy(KvHttpPost1Delegate* delegate) {
    if (!delegate) return;
    // Runs backwards so that a removal does not shift the entries still to be checked.
    for (std::size_t i = m_queue->count(); i-- > 0;) {
        auto* info = static_cast<PostInfo*>(m_queue->objectAtIndex(i));
        if (info != m_current && info->delegate == delegate) m_queue->removeObjectAtIndex(i);
    }
    // The request in flight goes on without a listener: its reply still updates the models, and
    // its end still frees the channel.
    if (m_current && m_current->delegate == delegate) m_current->delegate = nullptr;
    if (m_sevListDelegate == delegate) m_sevListDelegate = nullptr;
}

// The request in flight is held by m_current as well, so its reply is still dispatched.
void KvHttpPost1::clearPostList() {
    m_queue->removeAllObjects();
}

void KvHttpPost1::getSevList(KvHttpPost1Delegate* delegate) {
    // A second call while a list is on its way is dropped together with its delegate, which gets
    // no answer.
    if (m_sevListBusy) return;
    m_sevListBusy = true;
    // The posts dropped here end without a word to their delegates; the connection stops the old
    // transfer when the list is posted below.
    eng::clearRef(m_current);
    m_queue->removeAllObjects();
    m_sevListDelegate = delegate;
    m_sevListMode = true;
    setLabelText("");
    // Whatever was in flight or waiting on a box is gone; the channel must not stay busy for it.
    m_channelState = Idle;
    m_box = nullptr;
    setVisible(false);
    m_connection->postToUrl(m_sevListUrl.c_str(), "");
}

void KvHttpPost1::onHttpRequestComplete(KvHttpConnection* connection, int, const char* data,
                                        std::size_t length) {
    // Copied first: a request posted from a callback below frees the connection's buffer.
    std::string body = data && length ? std::string(data, length) : std::string();
    if (m_sevListMode) {
        // The list mode is over before the delegate is called, so the delegate may ask for the
        // list again or post a command from its callback.
        KvHttpPost1Delegate* delegate = finishSevList();
        if (!delegate) return;
        if (body.empty()) {
            delegate->onSevListBack(false, commonText("CURLE_BADDATA"));
        } else if (!KvReplyEnvelope::isWholeObject(body)) {
            // Cut short like any other reply: a part of the list is not the list.
            eng::logWarning("KvHttpPost1", "http: zone list is cut short (%zu bytes), refused", body.size());
            delegate->onSevListBack(false, commonText("CURLE_BADSTATE"));
        } else {
            delegate->onSevListBack(true, body.c_str());
        }
        return;
    }
    m_sevListBusy = false;
    // No request is waiting for this reply, so it is thrown away, and hide() lets the queue go on.
    if (!m_current) {
        m_channelState = Idle;
        hide();
        return;
    }
    if (body.empty()) {
        eng::logWarning("KvHttpPost1", "http: reply of command %d is empty", m_current->cmdId);
        m_channelState = NoNetwork;
        m_current->status = PostInfo::TransportError;
        m_current->reply = m_current->message = commonText("CURLE_NOT_NET");
        dispatchFailure(true);
        return;
    }
    std::string text;
    // Each outcome except TooLarge leaves a text for the whole-object check below.
    switch (
        KvReplyEnvelope::inflateBounded(body.data(), body.size(), KvHttpConnection::kMaxReplyBytes, text)) {
    case KvReplyEnvelope::Inflated::Done:
        break;
    case KvReplyEnvelope::Inflated::TooLarge:
        // Over the ceiling once inflated: the same end as a reply that was too long on the wire.
        eng::logWarning("KvHttpPost1", "http: reply of command %d inflates past %zu bytes, refused",
                        m_current->cmdId, KvHttpConnection::kMaxReplyBytes);
        body.clear();
        // Ends the request as a transport failure. The size code has no case of its own in
        // errorKeyForResult(), so the player reads the text of "CURLE_UNKOWN".
        onHttpRequestError(connection,
                           commonText(KvHttpConnection::errorKeyForResult(CURLE_FILESIZE_EXCEEDED)));
        return;
    case KvReplyEnvelope::Inflated::Broken:
        eng::logWarning("KvHttpPost1", "http: reply of command %d is broken gzip (%zu bytes)",
                        m_current->cmdId, length);
        // The raw bytes go on to the whole-object check, which decides whether they are refused as
        // cut short.
        text = body;
        break;
    case KvReplyEnvelope::Inflated::NotGzip:
        text = std::move(body);
        break;
    }
    if (!KvReplyEnvelope::isWholeObject(text)) {
        // Cut short (a close in the middle of the body): whatever arrived is not the server's answer.
        eng::logWarning("KvHttpPost1", "http: reply of command %d is cut short (%zu bytes), refused",
                        m_current->cmdId, text.size());
        m_channelState = Failed;
        m_current->status = PostInfo::ServerError;
        m_current->reply = m_current->message = commonText("CURLE_BADSTATE");
        dispatchFailure(false);
        return;
    }
    m_channelState = ReplyReceived;
    m_current->reply = text;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(text.c_str());
    // A reply without a state reads as 0 and takes the failure path below, since only 1 is a
    // success.
    int state = KvJsonParser::getJsonIntValue(reply, "state", 0);
    eng::logInfo("KvHttpPost1", "http: reply of command %d, state %d, %zu bytes", m_current->cmdId, state,
                 text.size());

    if (state == 1) {
        m_channelState = Dispatching;
        m_current->status = PostInfo::Success;
        // Read before finishCurrent(), which gives up the channel's references to the request.
        bool hideWhenDone = m_current->hideWhenDone;
        // Hides only when the request was still the current one after its callbacks; otherwise the
        // overlay may already belong to something newer.
        if (finishCurrent(reply) && hideWhenDone) hide();
        return;
    }

    m_channelState = Failed;
    m_current->status = PostInfo::ServerError;
    // Three kinds of refusal: state -1 gives the system error text, a reply without a report key
    // the bad-state text, and the others keep the key in reply. A key containing "report" is
    // looked up and filled with its arguments; a different one is itself the server's text.
    if (state == -1) {
        m_current->reply = m_current->message = commonText("CURLE_SYSERR");
    } else if (!KvReplyEnvelope::hasReportKey(text)) {
        m_current->reply = m_current->message = commonText("CURLE_BADSTATE");
    } else {
        std::string key = KvReplyEnvelope::reportKey(text);
        m_current->reply = key;
        if (key.find("report") == std::string::npos)
            m_current->message = KvRCHelper::serverText(key);
        else
            m_current->message = reportMessage(text, key);
    }
    // Checks for a lost session, because reply may now hold the key the server sent.
    dispatchFailure(true);
}

void KvHttpPost1::onHttpRequestError(KvHttpConnection*, const char* message) {
    std::string text = message ? message : "";
    if (m_sevListMode) {
        KvHttpPost1Delegate* delegate = finishSevList();
        if (delegate) delegate->onSevListBack(false, text.c_str());
        return;
    }
    // Transport errors end here, and so do replies too long once inflated, which
    // onHttpRequestComplete() passes on.
    m_sevListBusy = false;
    if (!m_current) {
        m_channelState = Idle;
        hide();
        return;
    }
    eng::logWarning("KvHttpPost1", "http: command %d failed: %s", m_current->cmdId, text.c_str());
    m_channelState = NoNetwork;
    m_current->status = PostInfo::TransportError;
    m_current->reply = m_current->message = text;
    dispatchFailure(false);
}

// Ends a failed request in one of two ways: a box that the player has to close, or at once through
// the delegate. The caller has already set the status, reply and message.
void KvHttpPost1::dispatchFailure(bool checkSessionLoss) {
    assert(m_current && "a failure is dispatched for the request in flight only");
    PostInfo* info = m_current;
    // Worked out now, because finishCurrent() may drop the last reference to info.
    bool lost = checkSessionLoss && info->reply == kSessionLost;
    if (lost) {
        SetFile::clearData();
        // The waiting posts belong to the lost session and are dropped; the failed one stays for
        // finishCurrent() to remove.
        for (std::size_t i = m_queue->count(); i-- > 0;)
            if (m_queue->objectAtIndex(i) != info) m_queue->removeObjectAtIndex(i);
    }
    if (!info->errorsToDelegate) {
        // The request stays current while the box is open; onDialogButtonClick() finishes it and
        // repeats the session check.
        showFailureBox();
        return;
    }
    bool hideWhenDone = info->hideWhenDone;
    // False means that a callback has already replaced or cleared the current request, so the
    // overlay is left alone.
    if (!finishCurrent()) return;
    // A lost session ends at the login panel whoever reads the error.
    if (lost) {
        hide();
        returnToLogin();
    } else if (hideWhenDone) {
        hide();
    }
}

KvHttpPost1Delegate* KvHttpPost1::finishSevList() {
    m_sevListMode = false;
    m_sevListBusy = false;
    KvHttpPost1Delegate* delegate = m_sevListDelegate;
    m_sevListDelegate = nullptr;
    return delegate;
}

// Takes the request off the queue, tells its delegate, then updates the models from a successful
// reply, and frees the channel last. Until then the channel is not idle, so a command posted from
// the callback only queues and leaves with a later hide() or post. Returns true when the request
// was still current at the end; a failure passes no reply and touches no model.
bool KvHttpPost1::finishCurrent(eng::Dictionary* reply) {
    PostInfo* info = m_current;
    if (!info) return false;
    // Both may be dropped by whatever the delegate or a model's listener does while told.
    info->retain();
    if (reply) reply->retain();
    m_queue->removeObject(info);
    // Read before the callback, which receives the same PostInfo and could change its reply.
    const int blocks = reply ? KvReplyEnvelope::blocksIn(info->reply) : 0;
    if (info->delegate) info->delegate->onHttpPostBack(info);
    if (reply) {
        // The blocks are separate bits: a reply carrying both errand and item blocks updates both
        // models, in this order.
        if (blocks & KvReplyEnvelope::ErrandBlock) Errand::instance()->updateCurErrandInfo(reply);
        if (blocks & KvReplyEnvelope::DepotBlock) ResourceListModel::instance()->updateRes(reply);
        if (blocks & KvReplyEnvelope::ItemBlock) PackList::instance()->updateItem(reply);
        reply->release();
    }
    // The retain above also makes this comparison reliable: info cannot be freed during the
    // callbacks, so no new request can have taken its address.
    bool stillCurrent = m_current == info;
    if (stillCurrent) {
        eng::clearRef(m_current);
        m_channelState = Idle;
    }
    info->release();
    return stillCurrent;
}

void KvHttpPost1::showFailureBox() {
    assert(m_current && "the failure box belongs to the request in flight");
    KvDialog* box = KvDialog::showMessageBox(m_current->message.c_str(), commonText("OpErr"), this);
    if (box && box->getParent()) {
        // From here popPost() sends nothing until the box is closed.
        m_box = box;
        return;
    }
    // No scene to show it in: the player cannot close it, so the request ends as if it was closed.
    eng::logWarning("KvHttpPost1", "http: no scene for the failure box of command %d", m_current->cmdId);
    // Stored even when null, so that the handler's check that the dialog is the awaited one
    // passes.
    m_box = box;
    onDialogButtonClick(box, 0);
}

void KvHttpPost1::onDialogClose(KvDialog* dialog) {
    // A button click has already cleared m_box, so a close reported after it does not finish a
    // request twice.
    if (!m_box || dialog != m_box) return;
    onDialogButtonClick(dialog, 0);
}

void KvHttpPost1::onDialogButtonClick(KvDialog* dialog, int) {
    if (dialog != m_box) return;
    // Cleared before anything else, since popPost(), reached through hide() below, refuses to send
    // while a box is set.
    m_box = nullptr;
    // Both flags are read while the request is still held; finishCurrent() may free it.
    bool lost = m_current && m_current->reply == kSessionLost;
    bool hideAfter = !m_current || m_current->hideWhenDone;
    finishCurrent();
    m_channelState = Idle;
    // A request that keeps the overlay leaves it up here, unless the session is lost.
    if (!hideAfter && !lost) return;
    hide();
    if (lost) returnToLogin();
}

void KvHttpPost1::returnToLogin() {
    // With no delegate in the slot, the loss ends with the data cleared and the queue emptied.
    if (KvSessionLossDelegate* delegate = sessionLoss().get()) delegate->onSessionLost();
}

KvSeamSlot<KvSessionLossDelegate>& KvHttpPost1::sessionLoss() {
    // Allocated once and not freed, so the slot stays usable while static objects are destroyed at
    // exit.
    static auto* s_slot = new KvSeamSlot<KvSessionLossDelegate>("KvHttpPost1 session loss");
    return *s_slot;
}

} // namespace Korvane
