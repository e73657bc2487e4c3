// The HTTP connection: one long-lived worker per connection performs libcurl transfers on one reused
// handle; the main thread polls the state word once per frame.
#include "frame/net/KvHttpConnection.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvCoreSharing.h"
#include "frame/net/KvHttpConnectionDelegate.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Korvane {

// What the main thread and the worker share. Everything but the handles and the two atomics is
// guarded by the mutex. The worker alone uses the handles while a transfer is on them; the main
// thread only wakes it (curl_multi_wakeup may be called from any thread).
struct KvHttpWorker {
    CURL* handle = nullptr;
    // Drives the one transfer so that a stop from the main thread ends it at once.
    CURLM* multi = nullptr;
    std::thread thread;
    std::mutex mutex;
    // The idle worker waits here for a request or the stop.
    std::condition_variable wake;
    // A transfer has let go of the handle.
    std::condition_variable released;
    std::atomic<int> state{KvHttpConnection::Idle};
    // The number of the request the main thread wants, raised by each post and each abandon: a
    // transfer with an older number belongs to nobody.
    std::atomic<unsigned> wanted{0};
    std::atomic<bool> stop{false};
    // The request waiting for the worker: written under the mutex, read without it while the worker
    // spins for a next request.
    std::atomic<bool> pending{false};
    // The core the main thread posted the last request from.
    std::atomic<int> mainCore{-1};
    std::string url;
    std::string body;
    // The number of the transfer on the handle, and whether one is there.
    unsigned running = 0;
    bool busy = false;
    // Set while the worker readies the handle for the next request after a transfer, outside the
    // mutex: a synchronous transfer on the main thread waits for it.
    std::atomic<bool> preparing{false};
    // The handle is blank but for the options every request shares. Belongs to the handle's user.
    bool prepared = false;
    // Transfers still to go without the watch for their reply. Belongs to the handle's user.
    unsigned unwatched = 0;
    // The reply of the wanted request; the main thread takes it once the state is Ended.
    char* data = nullptr;
    std::size_t length = 0;
    bool tooLarge = false;
    int result = 0;
    long responseCode = 0;

    ~KvHttpWorker() {
        if (multi) curl_multi_cleanup(multi);
        if (handle) curl_easy_cleanup(handle);
        std::free(data);
    }
    bool current(unsigned number) const { return !stop.load() && wanted.load() == number; }
    void clearReply() {
        std::free(data);
        data = nullptr;
        length = 0;
        tooLarge = false;
    }
    // Under the mutex: a transfer still on the handle stops at its next step.
    void interrupt() {
        if (busy) curl_multi_wakeup(multi);
    }
};

namespace {

std::atomic<int> g_runningTransfers{0};

const char* const kUpdateKey = "KvHttpConnection::update";

// How long a worker whose reply is filed stays awake for the main thread to take it, and then for the
// next request, before it sleeps. The first is a few of a quick main loop's polls; the second covers a
// delegate that posts again at once.
constexpr std::chrono::microseconds kReplyTakenWait{3};
constexpr std::chrono::microseconds kNextRequestWait{150};
// How long a transfer is watched awake before the worker sleeps on its socket. A near server answers
// within it, and the worker takes the reply at once instead of first being woken and scheduled, which on a
// loaded or virtual machine costs a good part of a loopback round trip. A far server's reply takes many
// times longer, so the watch costs it a fraction of one core for a moment.
constexpr std::chrono::microseconds kReplyWatch{500};
// Transfers that sleep on their socket from the start after one whose watch ended early: a reply that
// missed it (a far server), or a worker taken off its core while watching. The second means no core is
// free, and the server, woken on the worker's core to answer, cannot run while the worker watches.
constexpr unsigned kUnwatchedAfterMiss = 16;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// The one connection cache of every transfer: a transfer leaves its kept-alive connection here when it
// ends and the next one to that server takes it. A handle is attached only while it transfers, so the
// cache can be closed between requests. The record is never freed: a worker may still be using it when
// the process ends.
struct ConnectionShare {
    std::mutex attach;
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

void attachShare(CURL* handle) {
    ConnectionShare& record = shareRecord();
    std::lock_guard<std::mutex> lock(record.attach);
    if (!record.share) {
        record.share = curl_share_init();
        if (!record.share) {
            eng::logWarning("KvHttpConnection", "http: no connection cache, this request connects anew");
            return;
        }
        curl_share_setopt(record.share, CURLSHOPT_LOCKFUNC, lockShare);
        curl_share_setopt(record.share, CURLSHOPT_UNLOCKFUNC, unlockShare);
        curl_share_setopt(record.share, CURLSHOPT_USERDATA, &record);
        curl_share_setopt(record.share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(record.share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    curl_easy_setopt(handle, CURLOPT_SHARE, record.share);
}

void detachShare(CURL* handle) {
    std::lock_guard<std::mutex> lock(shareRecord().attach);
    curl_easy_setopt(handle, CURLOPT_SHARE, nullptr);
}

size_t curlCallback(void* bytes, size_t size, size_t count, void* target) {
    auto* worker = static_cast<KvHttpWorker*>(target);
    const size_t block = size * count;
    std::lock_guard<std::mutex> lock(worker->mutex);
    // Checked under the lock that guards the buffer: once the main thread has moved on, no byte of this
    // transfer lands in the next request's buffer, and the transfer stops here.
    if (!worker->current(worker->running)) return 0;
    // Counted as it arrives: a hostile or broken server cannot make the buffer grow past the ceiling.
    if (block > KvHttpConnection::kMaxReplyBytes - worker->length) {
        worker->tooLarge = true;
        return 0;
    }
    auto* grown = static_cast<char*>(std::realloc(worker->data, worker->length + block + 1));
    if (!grown) return 0;
    worker->data = grown;
    std::memcpy(grown + worker->length, bytes, block);
    worker->length += block;
    grown[worker->length] = '\0';
    worker->state.store(KvHttpConnection::Receiving);
    return block;
}

// Puts the handle back to a blank state with the options that every request shares, so that nothing of
// the last request (its body above all) carries over and the next one only names its URL and body.
void prepareHandle(KvHttpWorker& worker) {
    CURL* handle = worker.handle;
    curl_easy_reset(handle);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, KvHttpConnection::kConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, curlCallback);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &worker);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(KvHttpConnection::kMaxReplyBytes));
    worker.prepared = true;
}

// One transfer on the worker's handle, on the calling thread, without the mutex; libcurl's result.
CURLcode perform(KvHttpWorker& worker, const std::string& url, const std::string& body, unsigned number) {
    CURL* handle = worker.handle;
    if (!worker.prepared) prepareHandle(worker);
    worker.prepared = false;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    if (!body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    attachShare(handle);
    CURLcode result = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(worker.multi, handle) == CURLM_OK) {
        bool watching = worker.unwatched == 0;
        if (!watching) --worker.unwatched;
        const auto watchUntil = std::chrono::steady_clock::now() + kReplyWatch;
        const long preempted = watching ? KvCoreSharing::preemptions() : 0;
        for (bool done = false; !done;) {
            int still = 0;
            curl_multi_perform(worker.multi, &still);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(worker.multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                result = message->data.result;
                done = true;
            }
            if (done) break;
            if (!worker.current(number)) {
                result = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            if (watching && (std::chrono::steady_clock::now() >= watchUntil ||
                             KvCoreSharing::preemptions() != preempted)) {
                watching = false;
                worker.unwatched = kUnwatchedAfterMiss;
            }
            curl_multi_poll(worker.multi, nullptr, 0, watching ? 0 : 1000, nullptr);
        }
        curl_multi_remove_handle(worker.multi, handle);
    }
    detachShare(handle);
    return result;
}

// Takes the handle for the wanted request, performs it with the mutex released and files the outcome
// for the main thread unless the request was abandoned meanwhile; true when it was filed. Called with
// the lock held; it may return with the lock released.
bool runTransfer(KvHttpWorker& worker, std::unique_lock<std::mutex>& lock, const std::string& url,
                 const std::string& body) {
    const unsigned number = worker.wanted.load();
    worker.running = number;
    worker.busy = true;
    g_runningTransfers.fetch_add(1);
    lock.unlock();
    const CURLcode result = perform(worker, url, body, number);
    long code = 0;
    curl_easy_getinfo(worker.handle, CURLINFO_RESPONSE_CODE, &code);
    lock.lock();
    const bool tooLarge = worker.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    worker.busy = false;
    g_runningTransfers.fetch_sub(1);
    worker.released.notify_all();
    if (!worker.current(number)) return false;
    worker.result = static_cast<int>(result);
    worker.responseCode = code;
    // Last before the caller lets go of the mutex: the main thread takes the reply as soon as it sees
    // the word, and finds the mutex free rather than sleeping on it.
    worker.state.store(KvHttpConnection::Ended);
    lock.unlock();
    if (tooLarge)
        eng::logWarning("KvHttpConnection", "http: reply over %zu bytes refused",
                        KvHttpConnection::kMaxReplyBytes);
    return true;
}

// Spins without the mutex until the condition holds or the time is up; true when it held.
template <typename Condition> bool spinUntil(std::chrono::microseconds limit, Condition condition) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > until) return false;
    }
}

// After a filed reply the worker stays awake for a moment when the main thread takes the reply at
// once: the next request (the delegate's next post, the next of the queue) then leaves without the
// sleep and wake-up of this thread. A main thread that does not come for the reply at once may be
// waiting for this very core, or for its next frame, so the worker sleeps straight away.
void awaitNextRequest(const KvHttpWorker& worker) {
    auto next = [&worker] { return worker.pending.load() || worker.stop.load(); };
    if (!spinUntil(kReplyTakenWait, [&] { return next() || worker.state.load() != KvHttpConnection::Ended; }))
        return;
    spinUntil(kNextRequestWait, next);
}

void workerLoop(KvHttpWorker* worker) {
    KvCoreSharing cores;
    for (;;) {
        std::unique_lock<std::mutex> lock(worker->mutex);
        worker->wake.wait(lock, [worker] { return worker->stop.load() || worker->pending.load(); });
        if (worker->stop.load()) return;
        worker->pending.store(false);
        std::string url;
        std::string body;
        url.swap(worker->url);
        body.swap(worker->body);
        worker->preparing.store(true);
        // On the main thread's core each hand-over waits for the other side to be switched out, and a main
        // loop that runs frame after frame keeps the core; the worker moves to any other.
        const int mainCore = worker->mainCore.load(std::memory_order_relaxed);
        if (KvCoreSharing::currentCore() == mainCore) cores.leaveCore(mainCore);
        const bool filed = runTransfer(*worker, lock, url, body);
        if (lock.owns_lock()) lock.unlock();
        // While the main thread reads the reply, not while the next request waits.
        prepareHandle(*worker);
        worker->preparing.store(false);
        if (filed) awaitNextRequest(*worker);
    }
}

} // namespace

KvHttpConnection::KvHttpConnection() : m_worker(new KvHttpWorker()) {}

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
    abandon();
    if (!m_worker->handle) m_worker->handle = curl_easy_init();
    if (!m_worker->multi) m_worker->multi = curl_multi_init();
    return true;
}

KvHttpConnection::~KvHttpConnection() {
    unscheduleUpdate();
    {
        std::lock_guard<std::mutex> lock(m_worker->mutex);
        m_worker->stop.store(true);
        m_worker->interrupt();
    }
    m_worker->wake.notify_all();
    if (m_worker->thread.joinable()) m_worker->thread.join();
    clearContent();
}

bool KvHttpConnection::closeKeptConnections() {
    ConnectionShare& record = shareRecord();
    std::lock_guard<std::mutex> lock(record.attach);
    if (!record.share) return true;
    // A handle still attached (a transfer running) keeps the cache as it is.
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
    return m_worker->state.load();
}

std::thread::id KvHttpConnection::getWorkerThreadId() const {
    return m_worker->thread.get_id();
}

const void* KvHttpConnection::getTransferHandle() const {
    return m_worker->handle;
}

void KvHttpConnection::postToUrl(const char* url, const char* body) {
    scheduleUpdate();
    m_url = url ? url : "";
    m_body = body ? body : "";
    sendPostThread();
}

void KvHttpConnection::sendPostThread() {
    m_startTime = eng::Clock::monotonic();
    m_responseCode = 0;
    m_result = 0;
    clearContent();
    KvHttpWorker& worker = *m_worker;
    if (!worker.handle || !worker.multi) {
        eng::logWarning("KvHttpConnection", "http: no transfer handle for %s", m_url.c_str());
        std::lock_guard<std::mutex> lock(worker.mutex);
        worker.wanted.fetch_add(1);
        worker.clearReply();
        worker.result = CURLE_FAILED_INIT;
        worker.state.store(Ended);
        return;
    }
    worker.mainCore.store(KvCoreSharing::currentCore(), std::memory_order_relaxed);
    if (!worker.thread.joinable()) worker.thread = std::thread(workerLoop, &worker);
    {
        std::lock_guard<std::mutex> lock(worker.mutex);
        // Whatever still runs is superseded and stops at once.
        worker.wanted.fetch_add(1);
        worker.clearReply();
        worker.url = m_url;
        worker.body = m_body;
        worker.pending.store(true);
        worker.state.store(Started);
        worker.interrupt();
    }
    worker.wake.notify_one();
}

void KvHttpConnection::sendRequest() {
    scheduleUpdate();
    abandon();
    m_startTime = eng::Clock::monotonic();
    m_responseCode = 0;
    m_result = 0;
    clearContent();
    KvHttpWorker& worker = *m_worker;
    std::unique_lock<std::mutex> lock(worker.mutex);
    if (!worker.handle || !worker.multi) {
        worker.result = CURLE_FAILED_INIT;
        worker.state.store(Ended);
        return;
    }
    // The abandoned transfer lets go of the handle at its next step.
    worker.released.wait(lock, [&worker] { return !worker.busy; });
    // The worker readies the handle without the mutex, only for a moment.
    while (worker.preparing.load())
        std::this_thread::yield();
    worker.wanted.fetch_add(1);
    worker.state.store(Started);
    runTransfer(worker, lock, m_url, m_body);
}

void KvHttpConnection::abandon() {
    KvHttpWorker& worker = *m_worker;
    std::lock_guard<std::mutex> lock(worker.mutex);
    worker.wanted.fetch_add(1);
    worker.pending.store(false);
    worker.clearReply();
    worker.state.store(Idle);
    worker.interrupt();
}

void KvHttpConnection::update(float) {
    KvHttpWorker& worker = *m_worker;
    const int state = worker.state.load();
    if (state == Idle) return;
    if (state == Ended) {
        int result = 0;
        {
            std::lock_guard<std::mutex> lock(worker.mutex);
            result = worker.result;
            m_responseCode = worker.responseCode;
            clearContent();
            m_data = worker.data;
            m_dataLength = worker.length;
            worker.data = nullptr;
            worker.length = 0;
        }
        connectFinished();
        if (!m_delegate) return;
        // The delegate may start the next request from here: nothing below touches the worker.
        if (result == CURLE_OK)
            m_delegate->onHttpRequestComplete(this, static_cast<int>(m_responseCode), m_data, m_dataLength);
        else
            m_delegate->onHttpRequestError(this, commonText(errorKeyForResult(result)));
        return;
    }
    if (eng::Clock::monotonic() - m_startTime > kTimeoutSeconds) {
        connectFinished();
        if (m_delegate) m_delegate->onHttpRequestError(this, commonText("CURLE_OPERATION_TIMEOUTED"));
    }
}

void KvHttpConnection::cancel() {
    connectFinished();
    clearContent();
}

void KvHttpConnection::connectFinished() {
    abandon();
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
