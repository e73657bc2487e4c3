// What the owner of a `KvHttpConnection` implements. Both calls come on the main thread, from the
// connection's per-frame poll, exactly once per transfer.
#pragma once

#include <cstddef>

namespace Korvane {

class KvHttpConnection;

class KvHttpConnectionDelegate {
public:
    virtual ~KvHttpConnectionDelegate() = default;

    // The transfer ended without a transport error; data may be null when nothing arrived.
    virtual void onHttpRequestComplete(KvHttpConnection* connection, int responseCode, const char* data,
                                       std::size_t length) {
        (void)connection;
        (void)responseCode;
        (void)data;
        (void)length;
    }
    // The transfer failed or timed out; message is a player-facing text.
    virtual void onHttpRequestError(KvHttpConnection* connection, const char* message) {
        (void)connection;
        (void)message;
    }
};

} // namespace Korvane
