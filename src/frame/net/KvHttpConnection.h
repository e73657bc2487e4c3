// One HTTP POST at a time with libcurl on a detached worker thread, reported on the main thread. The
// worker only fills its own transfer context (a buffer under a mutex and an atomic state word); the
// main thread polls that word once per frame and calls the delegate. Each request gets a fresh
// context, so a transfer abandoned by the time-out can never write into a later one; the contexts
// share one connection cache, so requests to one server reuse its kept-alive connection.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Korvane {

class KvHttpConnectionDelegate;
struct KvHttpTransfer;

class KvHttpConnection : public eng::Ref {
public:
    enum State { Idle = 0, Started = 1, Receiving = 2, Ended = 4 };
    // A transfer still running after this many seconds is abandoned.
    static constexpr double kTimeoutSeconds = 29;
    static constexpr long kConnectTimeoutSeconds = 60;
    // A reply longer than this, as it arrives or once inflated, ends as a transport failure.
    static constexpr std::size_t kMaxReplyBytes = 4 * 1024 * 1024;

    static KvHttpConnection* connectionWithDelegate(KvHttpConnectionDelegate* delegate);

    // An empty (or null) body sends no body at all.
    // Drops the transfer in flight without a word to the delegate; it is never read again.
    void cancel();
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

    // Closes the kept-alive connections that requests share; false (nothing closed) while a
    // transfer still holds the cache. The next request connects anew.
    static bool closeKeptConnections();
    // Workers whose transfer has not yet returned, abandoned ones included (for clean shut-down).
    static int runningTransfers();
    // The key of "common_CN.json" for a libcurl result code.
    static const char* errorKeyForResult(int result);

    ~KvHttpConnection() override;

private:
    KvHttpConnection() = default;
    bool init();
    void sendPostThread();
    void scheduleUpdate();
    void unscheduleUpdate();

    std::shared_ptr<KvHttpTransfer> m_transfer;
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
