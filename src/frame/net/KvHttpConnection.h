// One HTTP POST at a time with libcurl, performed by the connection's own long-lived worker thread and
// reported on the main thread. The worker fills the reply buffer under the connection's mutex and sets
// an atomic state word; the main thread polls that word once per frame and calls the delegate. One easy
// handle serves every request and keeps its connection alive between them. Each request is numbered: a
// transfer abandoned by the time-out or superseded by a newer post is stopped at once and can never
// write into a later request's buffer; the handle is put back to its shared options after every transfer,
// while the main thread reads the reply. A transfer is watched awake for a moment before the worker
// sleeps on its socket, and after a reply that the main thread takes at once the worker stays awake for
// a moment, so that a request posted straight after leaves without a thread wake-up; otherwise it sleeps
// until the next post. The worker is joined when the connection is destroyed.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace Korvane {

class KvHttpConnectionDelegate;
struct KvHttpWorker;

class KvHttpConnection : public eng::Ref {
public:
    enum State { Idle = 0, Started = 1, Receiving = 2, Ended = 4 };
    // A transfer still running after this many seconds is abandoned.
    static constexpr double kTimeoutSeconds = 29;
    static constexpr long kConnectTimeoutSeconds = 60;
    // A reply longer than this, as it arrives or once inflated, ends as a transport failure.
    static constexpr std::size_t kMaxReplyBytes = 4 * 1024 * 1024;

    static KvHttpConnection* connectionWithDelegate(KvHttpConnectionDelegate* delegate);

    // Drops the transfer in flight without a word to the delegate; it is never read again.
    void cancel();
    // An empty (or null) body sends no body at all.
    void postToUrl(const char* url, const char* body);
    void update(float dt);
    void connectFinished();
    void clearContent();
    // Performs a transfer on the calling thread with the same state changes; the caller polls as usual.
    void sendRequest();

    int getState() const;
    int getResult() const { return m_result; }
    long getResponseCode() const { return m_responseCode; }
    const char* getData() const { return m_data; }
    std::size_t getDataLength() const { return m_dataLength; }
    const std::string& getUrl() const { return m_url; }
    const std::string& getBody() const { return m_body; }
    void setDelegate(KvHttpConnectionDelegate* delegate) { m_delegate = delegate; }
    // The worker and its transfer handle: the same for every request of this connection once the first
    // request has started the worker.
    std::thread::id getWorkerThreadId() const;
    const void* getTransferHandle() const;

    // Closes the kept-alive connections that requests share; false (nothing closed) while a
    // transfer still holds the cache. The next request connects anew.
    static bool closeKeptConnections();
    // Transfers under way on any worker, abandoned ones that have not yet stopped included.
    static int runningTransfers();
    // The key of "common_CN.json" for a libcurl result code.
    static const char* errorKeyForResult(int result);

    ~KvHttpConnection() override;

private:
    KvHttpConnection();
    bool init();
    void sendPostThread();
    // Stops the transfer in flight (if any) and forgets its reply; the main thread only.
    void abandon();
    void scheduleUpdate();
    void unscheduleUpdate();

    std::unique_ptr<KvHttpWorker> m_worker;
    int m_result = 0;
    char* m_data = nullptr;
    std::size_t m_dataLength = 0;
    std::string m_url;
    std::string m_body;
    long m_responseCode = 0;
    double m_startTime = 0;
    KvHttpConnectionDelegate* m_delegate = nullptr;
};

} // namespace Korvane
