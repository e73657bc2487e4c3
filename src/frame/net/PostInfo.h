// One posted game-server request and, once finished, its outcome. Created by `KvHttpPost1::postToUrl`,
// owned by the channel's queue, handed to its delegate on the main thread and released after that.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace Korvane {

class KvHttpPost1Delegate;

class PostInfo : public eng::Ref {
public:
    enum Status { Queued = 1, Success = 3, ServerError = 4, TransportError = 5 };

    static PostInfo* create();

    // Shown under the spinner while the request is in flight.
    std::string waitText;
    bool showWait = true;
    // Not owned; cleared when the delegate leaves while the request is in flight.
    KvHttpPost1Delegate* delegate = nullptr;
    int cmdId = 0;
    // The caller's pairs, each with its own leading "&".
    std::string query;
    // Handed back untouched; not owned.
    void* userData = nullptr;
    int status = Queued;
    // The whole inflated reply on success; the report key or the error text on failure.
    std::string reply;
    // The player-facing text of a failure.
    std::string message;
    bool errorsToDelegate = false;
    bool hideWhenDone = true;
};

} // namespace Korvane
