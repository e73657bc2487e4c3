/*
 * Runs an update as one sequence in run(): fetch the version page, compare it with the recorded
 * version, download the package, unpack it, record the new version. Outcomes and progress go
 * through post(), which delivers them directly in a blocking update and otherwise queues them
 * under _mutex. The scheduler then calls pumpCallbacks() on the main thread to empty that queue. A
 * background update holds an extra reference to the manager from update() until its final event is
 * delivered.
 */
#include "engine/AssetsManager.h"

#include "engine/Director.h"
#include "engine/HttpDownload.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/ZipUnpacker.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace eng {

namespace {

std::string trimmed(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(b, e - b + 1);
}

// Suffixes such as ".version" are appended to this path to name files beside the folder. With the
// slash kept, "data/" would give "data/.version", inside it. A lone "/" is left as it is.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

AssetsManager* AssetsManager::create(const std::string& packageUrl, const std::string& versionFileUrl,
                                     const std::string& storagePath) {
    auto* manager = new AssetsManager(packageUrl, versionFileUrl, storagePath);
    manager->autorelease();
    return manager;
}

AssetsManager::AssetsManager(const std::string& packageUrl, const std::string& versionFileUrl,
                             const std::string& storagePath)
    : _packageUrl(packageUrl), _versionFileUrl(versionFileUrl),
      _storagePath(withoutTrailingSlash(storagePath)) {}

AssetsManager::~AssetsManager() {
    // The transfers are given the address of this flag, so setting it first lets the join end
    // without waiting for a whole download. The join must finish before the members go, since the
    // worker uses them.
    _cancel = true;
    if (_worker.joinable()) _worker.join();
    unscheduleDelivery();
}

// Kept beside the folder, not in it, so that no package entry can overwrite it.
std::string AssetsManager::versionFile() const {
    return _storagePath + ".version";
}

std::string AssetsManager::getVersion() const {
    std::ifstream in(versionFile(), std::ios::binary);
    if (!in) return "";
    return trimmed(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

void AssetsManager::deleteVersion() {
    std::remove(versionFile().c_str());
}

// Writes a temporary file and renames it over the real one, so that a write that fails halfway
// does not damage the recorded version. The inner block closes the file before the rename, and the
// flush brings out write errors before the stream is checked.
bool AssetsManager::recordVersion(const std::string& version) const {
    std::string tmp = versionFile() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << version;
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), versionFile().c_str()) == 0;
}

void AssetsManager::update() {
    if (_running) {
        logWarning("AssetsManager", "assets: an update is already running");
        return;
    }
    // A finished thread stays joinable until joined, and assigning a new std::thread over a
    // joinable one terminates the program.
    if (_worker.joinable()) _worker.join(); // the previous run has finished
    _running = true;
    _blocking = false;
    retain(); // released once the outcome has been delivered
    scheduleDelivery();
    // The worker starts last: the flags, the extra reference and the delivery must be in place
    // before it can post anything.
    _worker = std::thread([this] { run(); });
}

void AssetsManager::updateNow() {
    if (_running) {
        logWarning("AssetsManager", "assets: an update is already running");
        return;
    }
    _running = true;
    _blocking = true;
    run();
    _blocking = false;
}

void AssetsManager::post(const Event& event) {
    bool last = event.kind != EventKind::Progress;
    if (_blocking) {
        // Cleared before the delegate is called, so isUpdating() is already false inside the final
        // callback.
        if (last) _running = false;
        deliver(event);
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back(event);
}

void AssetsManager::pumpCallbacks() {
    std::deque<Event> events;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Taking the whole queue at once keeps the lock short: the delegate runs without it, and
        // the worker can go on posting meanwhile.
        events.swap(_events);
    }
    bool finished = false;
    for (const Event& e : events) {
        if (e.kind != EventKind::Progress) {
            finished = true;
            _running = false;
        }
        deliver(e);
    }
    if (finished) {
        unscheduleDelivery();
        // Gives back the reference taken in update(). It has to be the last statement, as no
        // member may be touched afterwards.
        release(); // may delete this
    }
}

void AssetsManager::deliver(const Event& event) {
    if (!_delegate) return;
    switch (event.kind) {
    case EventKind::Progress:
        _delegate->onProgress(event.percent);
        break;
    case EventKind::Error:
        _delegate->onError(event.error);
        break;
    case EventKind::Success:
        _delegate->onSuccess();
        break;
    }
}

void AssetsManager::run() {
    auto fail = [this](ErrorCode code) {
        Event e;
        e.kind = EventKind::Error;
        e.error = code;
        post(e);
    };
    HttpDownload::Options options;
    options.connectTimeoutSeconds = long(_connectionTimeout);
    options.stallSeconds = long(_connectionTimeout);
    options.cancel = &_cancel;

    std::string page;
    HttpDownload::Result r = HttpDownload::fetchText(_versionFileUrl, page, options);
    // Only the destructor sets the cancel flag, so there is nobody left to tell and no outcome is
    // posted.
    if (r.failure == HttpDownload::Failure::Cancelled) return;
    std::string version = trimmed(page);
    if (!r.ok() || version.empty()) {
        if (r.ok()) logWarning("AssetsManager", "assets: the version page is empty");
        return fail(ErrorCode::Network);
    }
    // Both sides are trimmed, so a trailing newline on the page does not count as a new version.
    // After deleteVersion() the recorded text is empty and cannot match, because an empty page was
    // refused above.
    if (version == getVersion()) return fail(ErrorCode::NoNewVersion);

    std::error_code ec;
    // Passing the error code keeps this call from throwing. The check below decides, whether the
    // folder was just made or already there.
    fs::create_directories(_storagePath, ec);
    if (!fs::is_directory(_storagePath)) {
        logError("AssetsManager", "assets: cannot make %s", _storagePath.c_str());
        return fail(ErrorCode::CreateFile);
    }
    _lastPercent = -1;
    // Set only now, so fetching the version page reports no progress. An unknown total of 0 is
    // skipped, 50 of 200 bytes gives 25, and a repeated percentage is dropped. Starting from -1
    // lets 0 itself be reported.
    options.progress = [this](uint64_t now, uint64_t total) {
        if (total == 0) return;
        int percent = int(std::min<uint64_t>(100, now * 100 / total));
        if (percent == _lastPercent) return;
        _lastPercent = percent;
        Event e;
        e.percent = percent;
        post(e);
    };
    std::string package = _storagePath + ".package.zip";
    options.maxBytes = _limits.packageBytes;
    r = HttpDownload::fetchFile(_packageUrl, package, options);
    if (r.failure == HttpDownload::Failure::Cancelled) return;
    if (!r.ok())
        return fail(r.failure == HttpDownload::Failure::CreateFile ? ErrorCode::CreateFile
                                                                   : ErrorCode::Network);

    ZipUnpacker::Limits unpackLimits;
    unpackLimits.entryBytes = _limits.entryBytes;
    unpackLimits.totalBytes = _limits.totalBytes;
    ZipUnpacker::Result unpacked = ZipUnpacker::unpackFile(package, _storagePath, unpackLimits);
    // The archive is deleted before the result is examined, so it goes whether or not the
    // unpacking worked.
    std::remove(package.c_str());
    if (unpacked == ZipUnpacker::Result::CannotWrite) return fail(ErrorCode::CreateFile);
    if (unpacked != ZipUnpacker::Result::Ok) return fail(ErrorCode::Uncompress);
    // Recorded last: if this fails, the files are unpacked but the old version stays on record,
    // and the next update fetches the package again.
    if (!recordVersion(version)) {
        logWarning("AssetsManager", "assets: cannot record version %s", version.c_str());
        return fail(ErrorCode::CreateFile);
    }
    Event done;
    done.kind = EventKind::Success;
    post(done);
}

namespace {
const char* const kDeliveryKey = "eng.AssetsManager.deliver";
}

// The scheduler drains the worker's reports each frame.
void AssetsManager::scheduleDelivery() {
    if (_scheduled) return;
    _scheduled = true;
    // The key and this together identify the entry, and unscheduleDelivery() must pass the same
    // pair to remove it.
    Director::instance()->getScheduler()->schedule([this](float) { pumpCallbacks(); }, this, kDeliveryKey, 0,
                                                   kRepeatForever, 0, false);
}

void AssetsManager::unscheduleDelivery() {
    if (!_scheduled) return;
    _scheduled = false;
    Director::instance()->getScheduler()->unschedule(kDeliveryKey, this);
}

} // namespace eng
