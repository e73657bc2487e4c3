/*
 * Fetches text and files from a local HTTP server and checks what is left behind when a transfer
 * fails. A file download must end with either the full new file or the old one untouched, and with
 * no .part file beside it; a text result is changed only on success. Failures are told apart as
 * network, file creation and cancelled, and a silent server must not hold the caller.
 */
#include "engine/HttpDownload.h"

#include "TestHttpServer.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using eng::HttpDownload;
using namespace testimg;

TEST(HttpDownload, FetchesTextAndFiles) {
    testhttp::Server server;
    std::string body(100000, 'z');
    server.route("/version", {200, "7\n"});
    server.route("/pkg.zip", {200, body});
    TempDir dir;

    std::string text;
    EXPECT_TRUE(HttpDownload::fetchText(server.url("/version"), text, {}).ok());
    EXPECT_EQ("7\n", text);

    uint64_t lastNow = 0, lastTotal = 0;
    HttpDownload::Options options;
    // The count must not go back between calls, and the last call has to report the full size both
    // as done and as total: 100000 of 100000.
    options.progress = [&](uint64_t now, uint64_t total) {
        EXPECT_GE(now, lastNow);
        lastNow = now;
        lastTotal = total;
    };
    EXPECT_TRUE(HttpDownload::fetchFile(server.url("/pkg.zip"), dir / "pkg.zip", options).ok());
    EXPECT_EQ(body, readText(dir / "pkg.zip"));
    EXPECT_EQ(body.size(), lastNow);
    EXPECT_EQ(body.size(), lastTotal);
    EXPECT_FALSE(std::filesystem::exists(dir / "pkg.zip.part"));
}

TEST(HttpDownload, FailedTransfersLeaveTheGoodFileAlone) {
    testhttp::Server server;
    // The body is 50000 bytes long, but the reply stops after 20000.
    server.route("/cut.zip", {200, std::string(50000, 'n'), 20000});
    server.route("/drop.zip", {200, "", std::string::npos, true});
    server.route("/error.zip", {500, "oops"});
    server.route("/huge", {200, std::string(70000, 'v')});
    TempDir dir;
    writeText(dir / "pkg.zip", "good");

    struct Case {
        const char* what;
        std::string url;
        HttpDownload::Failure failure;
    } cases[] = {
        {"cut mid-way", server.url("/cut.zip"), HttpDownload::Failure::Network},
        {"404", server.url("/missing.zip"), HttpDownload::Failure::Network},
        {"500", server.url("/error.zip"), HttpDownload::Failure::Network},
        {"dropped", server.url("/drop.zip"), HttpDownload::Failure::Network},
        {"not http", "file:///etc/hostname", HttpDownload::Failure::Network},
    };
    // The rows share one target, so the good file has to survive each failure in turn.
    for (const Case& c : cases) {
        auto r = HttpDownload::fetchFile(c.url, dir / "pkg.zip", {});
        EXPECT_EQ(c.failure, r.failure) << c.what;
        EXPECT_EQ("good", readText(dir / "pkg.zip")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "pkg.zip.part")) << c.what;
    }

    EXPECT_EQ(HttpDownload::Failure::CreateFile,
              HttpDownload::fetchFile(server.url("/cut.zip"), dir / "no/such/folder/pkg.zip", {}).failure);

    // The 70000 bytes are more than a text fetch accepts, and the string must then keep its old
    // value.
    std::string text = "before";
    EXPECT_FALSE(HttpDownload::fetchText(server.url("/huge"), text, {}).ok());
    EXPECT_EQ("before", text);

    // The flag is up before the transfer starts. This URL would fail as Network by itself, so
    // Cancelled shows that the flag ended it.
    std::atomic<bool> cancel{true};
    HttpDownload::Options options;
    options.cancel = &cancel;
    EXPECT_EQ(HttpDownload::Failure::Cancelled,
              HttpDownload::fetchFile(server.url("/cut.zip"), dir / "pkg.zip", options).failure);
    EXPECT_EQ("good", readText(dir / "pkg.zip"));
}

TEST(HttpDownload, RefusedConnectionIsANetworkFailure) {
    int port = 0;
    {
        testhttp::Server closed;
        port = closed.port;
    }
    std::string text;
    auto r = HttpDownload::fetchText("http://127.0.0.1:" + std::to_string(port) + "/version", text, {});
    EXPECT_EQ(HttpDownload::Failure::Network, r.failure);
}

TEST(HttpDownload, StalledTransferIsGivenUp) {
    testhttp::Server server;
    testhttp::Reply stalled{200, std::string(5000, 's'), 0}; // headers, then silence
    stalled.holdMs = 4000;
    server.route("/stall.zip", stalled);
    TempDir dir;
    HttpDownload::Options options;
    options.stallSeconds = 1;
    auto started = std::chrono::steady_clock::now();
    auto r = HttpDownload::fetchFile(server.url("/stall.zip"), dir / "pkg.zip", options);
    EXPECT_EQ(HttpDownload::Failure::Network, r.failure);
    // The server holds the silent connection for 4 seconds, so ending sooner shows that the
    // one-second stall limit, and not the server, stopped the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_FALSE(std::filesystem::exists(dir / "pkg.zip"));
    EXPECT_FALSE(std::filesystem::exists(dir / "pkg.zip.part"));
}
