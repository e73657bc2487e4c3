// The asset updater: reads a version page, and when its text differs from the version recorded
// for the storage folder, downloads the zip package and unpacks it into that folder. The version
// is recorded only after the whole package is unpacked; a failed download or a damaged package
// leaves the folder and the recorded version as they were.
//
// Threads: update() runs the transfer and the unpacking on a worker thread, which only touches
// files; progress, error and success reach the delegate on the main thread, from the scheduler
// each frame (or from pumpCallbacks()). updateNow() does the same work blocking on the calling
// thread and calls the delegate before it returns. While an update runs the updater keeps itself
// alive; a delegate that goes away first must call setDelegate(nullptr).
#pragma once

#include "engine/Ref.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

class AssetsManagerDelegate;

class AssetsManager : public Ref {
public:
    enum class ErrorCode {
        CreateFile,   // the storage folder or the download file cannot be written
        Network,      // the version page or the package could not be fetched whole, or is too long
        NoNewVersion, // the version page names the version already unpacked
        Uncompress,   // the package is damaged, unpacks past a ceiling, or holds an entry leaving the folder
    };

    // Ceilings of an update: the package as downloaded, one entry and the whole package unpacked. A
    // package over any of them is refused and the installed one stays.
    struct Limits {
        uint64_t packageBytes = 32ull * 1024 * 1024;
        uint64_t entryBytes = 16ull * 1024 * 1024;
        uint64_t totalBytes = 128ull * 1024 * 1024;
    };

    static AssetsManager* create(const std::string& packageUrl, const std::string& versionFileUrl,
                                 const std::string& storagePath);
    AssetsManager(const std::string& packageUrl, const std::string& versionFileUrl,
                  const std::string& storagePath);
    ~AssetsManager() override;

    void setDelegate(AssetsManagerDelegate* delegate) { _delegate = delegate; }
    AssetsManagerDelegate* getDelegate() const { return _delegate; }
    void setConnectionTimeout(unsigned seconds) { _connectionTimeout = seconds; }
    unsigned getConnectionTimeout() const { return _connectionTimeout; }
    void setLimits(const Limits& limits) { _limits = limits; }
    const Limits& getLimits() const { return _limits; }
    const std::string& getPackageUrl() const { return _packageUrl; }
    const std::string& getVersionFileUrl() const { return _versionFileUrl; }
    const std::string& getStoragePath() const { return _storagePath; }

    // Starts an update on a worker; ignored while one is running.
    void update();
    // The whole update on the calling thread; the delegate hears the outcome before this returns.
    void updateNow();
    bool isUpdating() const { return _running; }
    // Delivers what the worker has reported so far. The scheduler calls it each frame.
    void pumpCallbacks();

    // The version recorded after the last complete unpacking; empty when none.
    std::string getVersion() const;
    // Forgets the recorded version, so the next update unpacks the package again.
    void deleteVersion();

private:
    enum class EventKind { Progress, Error, Success };
    struct Event {
        EventKind kind = EventKind::Progress;
        int percent = 0;
        ErrorCode error = ErrorCode::Network;
    };

    void run();
    void post(const Event& event);
    void deliver(const Event& event);
    std::string versionFile() const;
    bool recordVersion(const std::string& version) const;
    void scheduleDelivery();
    void unscheduleDelivery();

    std::string _packageUrl;
    std::string _versionFileUrl;
    std::string _storagePath;
    AssetsManagerDelegate* _delegate = nullptr;
    unsigned _connectionTimeout = 60;
    Limits _limits;
    std::thread _worker;
    std::atomic<bool> _running{false};
    std::atomic<bool> _cancel{false};
    bool _blocking = false;
    bool _scheduled = false;
    int _lastPercent = -1;
    std::mutex _mutex;
    std::deque<Event> _events;
};

class AssetsManagerDelegate {
public:
    virtual ~AssetsManagerDelegate() = default;
    virtual void onError(AssetsManager::ErrorCode code) { (void)code; }
    // Percent of the package downloaded, 0 to 100, each value once.
    virtual void onProgress(int percent) { (void)percent; }
    virtual void onSuccess() {}
};

} // namespace eng
