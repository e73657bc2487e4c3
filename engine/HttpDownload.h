// Blocking HTTP(S) transfers with libcurl for the asset updater: a small text (the version page)
// or a file. A file is written beside its destination as "<dest>.part" and renamed over the
// destination only when the whole body arrived with status 200, so a cut transfer never replaces
// a good file. Any thread; each call uses its own handle. `cancel` aborts a running transfer.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

class HttpDownload {
public:
    enum class Failure { None, Network, CreateFile, Cancelled };
    struct Result {
        Failure failure = Failure::None;
        long httpStatus = 0;
        std::string message;
        bool ok() const { return failure == Failure::None; }
    };
    struct Options {
        long connectTimeoutSeconds = 60;
        // A transfer slower than one byte a second for this long is given up.
        long stallSeconds = 60;
        const std::atomic<bool>* cancel = nullptr;
        // A file longer than this fails as it arrives (0: no ceiling); nothing of it is kept.
        uint64_t maxBytes = 0;
        // Called from the transferring thread with the bytes so far and the total (0 when unknown).
        std::function<void(uint64_t now, uint64_t total)> progress;
    };

    static Result fetchText(const std::string& url, std::string& text, const Options& options,
                            size_t maxBytes = 64 * 1024);
    static Result fetchFile(const std::string& url, const std::string& destination, const Options& options);
};

} // namespace eng
