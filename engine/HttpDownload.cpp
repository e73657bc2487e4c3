/*
 * Runs a blocking libcurl transfer into a string or a file. The two fetch methods each prepare a
 * Sink and share perform(), which configures the handle and blocks while libcurl calls onData()
 * and onProgress() back. The callbacks can only stop a transfer, so they leave the reason in the
 * sink, and perform() combines it with libcurl's code and the HTTP status into one Result. The
 * fetch methods then publish the data only when that Result is ok.
 */
#include "engine/HttpDownload.h"

#include "engine/Log.h"

#include <cstdio>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace eng {

namespace {

// A set text selects text mode with maxBytes; otherwise file must be open and maxFileBytes
// applies, where 0 means no ceiling.
struct Sink {
    FILE* file = nullptr;
    std::string* text = nullptr;
    size_t maxBytes = 0;
    uint64_t fileBytes = 0;
    uint64_t maxFileBytes = 0;
    bool overflow = false;
    bool writeFailed = false;
};

// Returning fewer bytes than were delivered makes libcurl abort with a write error; the flag set
// beforehand tells an overflow from a failed write.
size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->text) {
        if (sink->text->size() + n > sink->maxBytes) {
            sink->overflow = true;
            return 0;
        }
        sink->text->append(data, n);
        return n;
    }
    // fileBytes never passes a set ceiling, so the subtraction cannot wrap. With a ceiling of 100
    // and 90 bytes stored, a block of 11 exceeds the remaining 10 and is refused whole.
    if (sink->maxFileBytes && n > sink->maxFileBytes - sink->fileBytes) {
        sink->overflow = true;
        return 0;
    }
    sink->fileBytes += n;
    if (std::fwrite(data, 1, n, sink->file) != n) {
        sink->writeFailed = true;
        return 0;
    }
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* options = static_cast<const HttpDownload::Options*>(user);
    // A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // perform() reports as Cancelled.
    if (options->cancel && options->cancel->load()) return 1;
    if (options->progress && now > 0) options->progress(uint64_t(now), uint64_t(total > 0 ? total : 0));
    return 0;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

HttpDownload::Result perform(const std::string& url, Sink& sink, const HttpDownload::Options& options) {
    static std::once_flag once;
    // Several threads may start their first transfer together; call_once makes the global setup
    // run once and finish before any of them creates a handle.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HttpDownload::Result result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.failure = HttpDownload::Failure::Network;
        result.message = "no transfer handle";
        return result;
    }
    CURL* c = curl.get();
    // libcurl writes here during the transfer, so the buffer must outlive it; zero-filled, it
    // reads as empty when no detail was given.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which matters when transfers run on several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // Progress callbacks are off by default; without this line neither cancel nor progress would
    // work.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &options);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    // Lets libcurl refuse a reply by its announced length; onData() still counts the bytes for
    // replies that announce none.
    if (sink.maxFileBytes) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.maxFileBytes));
    CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    // The specific causes come before the general one, since a failed write and an overflow also
    // arrive as a plain libcurl error.
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.failure = HttpDownload::Failure::Cancelled;
        result.message = "cancelled";
    } else if (sink.writeFailed) {
        result.failure = HttpDownload::Failure::CreateFile;
        result.message = "cannot write the file";
    } else if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        result.failure = HttpDownload::Failure::Network;
        result.message = "reply too long";
    } else if (code != CURLE_OK) {
        result.failure = HttpDownload::Failure::Network;
        result.message = error[0] ? error : curl_easy_strerror(code);
    } else if (result.httpStatus != 200) {
        result.failure = HttpDownload::Failure::Network;
        result.message = "status " + std::to_string(result.httpStatus);
    }
    return result;
}

} // namespace

HttpDownload::Result HttpDownload::fetchText(const std::string& url, std::string& text,
                                             const Options& options, size_t maxBytes) {
    // Collected apart, so the caller's text stays untouched on failure.
    std::string body;
    Sink sink;
    sink.text = &body;
    sink.maxBytes = maxBytes;
    Result r = perform(url, sink, options);
    if (r.ok())
        text = std::move(body);
    else
        logWarning("HttpDownload", "download: %s: %s", url.c_str(), r.message.c_str());
    return r;
}

HttpDownload::Result HttpDownload::fetchFile(const std::string& url, const std::string& destination,
                                             const Options& options) {
    std::string part = destination + ".part";
    Sink sink;
    sink.maxFileBytes = options.maxBytes;
    sink.file = std::fopen(part.c_str(), "wb");
    if (!sink.file) {
        logError("HttpDownload", "download: cannot create %s", part.c_str());
        Result r;
        r.failure = Failure::CreateFile;
        r.message = "cannot create " + part;
        return r;
    }
    Result r = perform(url, sink, options);
    // Closing flushes buffered data, so a full disk may show only here. The close comes first in
    // the condition and so runs even after a failed transfer, whose own failure is then kept.
    if (std::fclose(sink.file) != 0 && r.ok()) {
        r.failure = Failure::CreateFile;
        r.message = "cannot write " + part;
    }
    if (r.ok() && std::rename(part.c_str(), destination.c_str()) != 0) {
        r.failure = Failure::CreateFile;
        r.message = "cannot move " + part + " into place";
    }
    // Also covers a failed rename, so no partial file is left for a later run.
    if (!r.ok()) {
        std::remove(part.c_str());
        logWarning("HttpDownload", "download: %s: %s", url.c_str(), r.message.c_str());
    }
    return r;
}

} // namespace eng
