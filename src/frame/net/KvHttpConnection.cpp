// The HTTP connection: libcurl transfers on detached workers, polled from the main thread.
#include "frame/net/KvHttpConnection.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpConnectionDelegate.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace Korvane {

// Everything one transfer touches. The worker and the main thread each hold it; the worker alone
// uses the handle, and once abandoned the context is never read again by the main thread.
struct KvHttpTransfer {
    CURL* handle = nullptr;
    std::string url;
    std::string body;
    std::atomic<int> state{KvHttpConnection::Started};
    std::atomic<bool> abandoned{false};
    // Written by the worker before state becomes Ended, read by the main thread after.
    int result = 0;
    long responseCode = 0;
    std::mutex mutex;
    char* data = nullptr;
    std::size_t length = 0;
    bool tooLarge = false;

    ~KvHttpTransfer() {
        if (handle) curl_easy_cleanup(handle);
        std::free(data);
    }
};

namespace {

std::atomic<int> g_runningTransfers{0};

const char* const kUpdateKey = "KvHttpConnection::update";

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// The one connection cache of every transfer: a transfer leaves its kept-alive connection here when
// it ends and the next one to that server takes it, while each keeps its own handle, buffer and
// state. The record is never freed: an abandoned worker may still be using it when the process ends.
struct ConnectionShare {
    CURLSH* share = nullptr;
    std::mutex locks[CURL_LOCK_DATA_LAST];
};

void lockShare(CURL*, curl_lock_data data, curl_lock_access, void* target) {
    static_cast<ConnectionShare*>(target)->locks[data].lock();
}

void unlockShare(CURL*, curl_lock_data data, void* target) {
    static_cast<ConnectionShare*>(target)->locks[data].unlock();
}

ConnectionShare& shareRecord() {
    static ConnectionShare* record = new ConnectionShare();
    return *record;
}

// Main thread only (transfers are made there).
CURLSH* connectionShare() {
    ConnectionShare& record = shareRecord();
    if (record.share) return record.share;
    record.share = curl_share_init();
    if (!record.share) {
        eng::log("http: no connection cache, this request connects anew");
        return nullptr;
    }
    curl_share_setopt(record.share, CURLSHOPT_LOCKFUNC, lockShare);
    curl_share_setopt(record.share, CURLSHOPT_UNLOCKFUNC, unlockShare);
    curl_share_setopt(record.share, CURLSHOPT_USERDATA, &record);
    curl_share_setopt(record.share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(record.share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    return record.share;
}

size_t curlCallback(void* bytes, size_t size, size_t count, void* target) {
    auto* transfer = static_cast<KvHttpTransfer*>(target);
    if (transfer->abandoned.load()) return 0; // aborts the transfer: nobody will read it
    size_t block = size * count;
    std::lock_guard<std::mutex> lock(transfer->mutex);
    // Counted as it arrives: a hostile or broken server cannot make the buffer grow past the ceiling.
    if (block > KvHttpConnection::kMaxReplyBytes - transfer->length) {
        transfer->tooLarge = true;
        return 0;
    }
    auto* grown = static_cast<char*>(std::realloc(transfer->data, transfer->length + block + 1));
    if (!grown) return 0;
    transfer->data = grown;
    std::memcpy(grown + transfer->length, bytes, block);
    transfer->length += block;
    grown[transfer->length] = '\0';
    transfer->state.store(KvHttpConnection::Receiving);
    return block;
}

int progressCallback(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<KvHttpTransfer*>(target)->abandoned.load() ? 1 : 0;
}

void sendPost(std::shared_ptr<KvHttpTransfer> transfer) {
    CURL* handle = transfer->handle;
    curl_easy_setopt(handle, CURLOPT_URL, transfer->url.c_str());
    if (!transfer->body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer->body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->body.size()));
    }
    CURLcode result = curl_easy_perform(handle);
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    transfer->result = static_cast<int>(result);
    transfer->responseCode = code;
    if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        eng::logWarning("KvHttpConnection", "http: reply over %zu bytes refused",
                        KvHttpConnection::kMaxReplyBytes);
    transfer->state.store(KvHttpConnection::Ended);
    g_runningTransfers.fetch_sub(1);
}

std::shared_ptr<KvHttpTransfer> newTransfer(const std::string& url, const std::string& body) {
    auto transfer = std::make_shared<KvHttpTransfer>();
    transfer->url = url;
    transfer->body = body;
    transfer->handle = curl_easy_init();
    if (!transfer->handle) return transfer;
    CURL* handle = transfer->handle;
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (CURLSH* share = connectionShare()) curl_easy_setopt(handle, CURLOPT_SHARE, share);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, KvHttpConnection::kConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, curlCallback);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(KvHttpConnection::kMaxReplyBytes));
    // Lets an abandoned transfer stop at the next progress tick instead of waiting on the peer.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, transfer.get());
    return transfer;
}

} // namespace

KvHttpConnection* KvHttpConnection::connectionWithDelegate(KvHttpConnectionDelegate* delegate) {
    initCurlOnce();
    auto* connection = new KvHttpConnection();
    connection->init();
    connection->m_delegate = delegate;
    connection->autorelease();
    return connection;
}

bool KvHttpConnection::init() {
    clearContent();
    m_delegate = nullptr;
    m_transfer.reset();
    return true;
}

KvHttpConnection::~KvHttpConnection() {
    unscheduleUpdate();
    if (m_transfer) m_transfer->abandoned.store(true);
    clearContent();
}

bool KvHttpConnection::closeKeptConnections() {
    ConnectionShare& record = shareRecord();
    if (!record.share) return true;
    // A handle still attached (a transfer running or not yet let go of) keeps the cache as it is.
    if (curl_share_cleanup(record.share) != CURLSHE_OK) return false;
    record.share = nullptr;
    return true;
}

int KvHttpConnection::runningTransfers() {
    return g_runningTransfers.load();
}

const char* KvHttpConnection::errorKeyForResult(int result) {
    switch (result) {
    case CURLE_FAILED_INIT:
        return "CURLE_FAILED_INIT";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "CURLE_COULDNT_RESOLVE_HOST";
    case CURLE_COULDNT_CONNECT:
        return "CURLE_COULDNT_CONNECT";
    case CURLE_REMOTE_ACCESS_DENIED:
        return "CURLE_REMOTE_ACCESS_DENIED";
    case CURLE_HTTP_RETURNED_ERROR:
        return "CURLE_HTTP_NOT_FOUND";
    case CURLE_OPERATION_TIMEDOUT:
        return "CURLE_OPERATION_TIMEOUTED";
    default:
        return "CURLE_UNKOWN";
    }
}

int KvHttpConnection::getState() const {
    return m_transfer ? m_transfer->state.load() : Idle;
}

void KvHttpConnection::postToUrl(const char* url, const char* body) {
    scheduleUpdate();
    m_url = url ? url : "";
    m_body = body ? body : "";
    sendPostThread();
}

void KvHttpConnection::sendPostThread() {
    // A transfer still running here is left to finish on its own context and is never read again.
    if (m_transfer) m_transfer->abandoned.store(true);
    m_startTime = eng::Clock::monotonic();
    m_responseCode = 0;
    m_result = 0;
    clearContent();
    m_transfer = newTransfer(m_url, m_body);
    if (!m_transfer->handle) {
        eng::logWarning("KvHttpConnection", "http: no transfer handle for %s", m_url.c_str());
        m_transfer->result = CURLE_FAILED_INIT;
        m_transfer->state.store(Ended);
        return;
    }
    g_runningTransfers.fetch_add(1);
    std::thread(sendPost, m_transfer).detach();
}

void KvHttpConnection::sendRequest() {
    scheduleUpdate();
    if (m_transfer) m_transfer->abandoned.store(true);
    m_startTime = eng::Clock::monotonic();
    m_responseCode = 0;
    m_result = 0;
    clearContent();
    m_transfer = newTransfer(m_url, m_body);
    if (!m_transfer->handle) {
        m_transfer->result = CURLE_FAILED_INIT;
        m_transfer->state.store(Ended);
        return;
    }
    g_runningTransfers.fetch_add(1);
    sendPost(m_transfer);
}

void KvHttpConnection::update(float) {
    if (!m_transfer) return;
    if (m_transfer->state.load() == Ended) {
        std::shared_ptr<KvHttpTransfer> done = std::move(m_transfer);
        int result = done->result;
        m_responseCode = done->responseCode;
        {
            std::lock_guard<std::mutex> lock(done->mutex);
            clearContent();
            m_data = done->data;
            m_dataLength = done->length;
            done->data = nullptr;
            done->length = 0;
        }
        connectFinished();
        if (!m_delegate) return;
        // The delegate may start the next request from here: nothing below touches this transfer.
        if (result == CURLE_OK)
            m_delegate->onHttpRequestComplete(this, static_cast<int>(m_responseCode), m_data, m_dataLength);
        else
            m_delegate->onHttpRequestError(this, commonText(errorKeyForResult(result)));
        return;
    }
    if (eng::Clock::monotonic() - m_startTime > kTimeoutSeconds) {
        m_transfer->abandoned.store(true);
        m_transfer.reset();
        connectFinished();
        if (m_delegate) m_delegate->onHttpRequestError(this, commonText("CURLE_OPERATION_TIMEOUTED"));
    }
}

void KvHttpConnection::cancel() {
    connectFinished();
    clearContent();
}

void KvHttpConnection::connectFinished() {
    if (m_transfer) {
        m_transfer->abandoned.store(true);
        m_transfer.reset();
    }
    m_result = 0;
    unscheduleUpdate();
}

void KvHttpConnection::clearContent() {
    std::free(m_data);
    m_data = nullptr;
    m_dataLength = 0;
}

void KvHttpConnection::scheduleUpdate() {
    eng::Scheduler* scheduler = eng::Director::instance()->getScheduler();
    if (scheduler->isScheduled(kUpdateKey, this)) return;
    scheduler->schedule([this](float dt) { update(dt); }, this, kUpdateKey, 0, eng::kRepeatForever, 0, false);
}

void KvHttpConnection::unscheduleUpdate() {
    eng::Director::instance()->getScheduler()->unschedule(kUpdateKey, this);
}

} // namespace Korvane
