/*
 * Keeps settings as strings in a map and saves them as text: a header line, one line per entry
 * with escaped key, tab and escaped value, and a footer that shows the file is complete. The file
 * is read on first use, and setters change memory only. flush, flushPending and the writer thread
 * all end in writeFile, which serialises the values under _mutex and does the disk work without
 * it. Where both locks are held, _fileMutex is taken before _mutex; the reverse order could
 * deadlock.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace eng {

namespace {

const char kHeader[] = "kvstore 1";
const char kFooter[] = "end";

// Tabs and line ends separate fields and entries in the file, so inside a key or value they become
// a backslash and a letter, and a backslash is doubled to keep the two apart. The first raw tab in
// a line is therefore the one that ends the key.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// Reverses escape. A backslash at the end of the text, or before a character that escape does not
// write, fails, and parse then rejects the whole file.
bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The whole file, or false when it is not a complete store (missing, foreign or cut short).
bool parse(const std::string& content, std::map<std::string, std::string>& values) {
    std::istringstream in(content);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    // Entries collect here and are swapped in only at the footer, so a failed parse leaves the
    // caller's map as it was.
    std::map<std::string, std::string> read;
    while (std::getline(in, line)) {
        // An entry's line has a raw tab and the footer has none, so a key named "end" is not
        // mistaken for it.
        if (line == kFooter) {
            values.swap(read);
            return true;
        }
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return false;
        std::string key, value;
        if (!unescape(line.substr(0, tab), key) || !unescape(line.substr(tab + 1), value)) return false;
        read[key] = value;
    }
    return false;
}

} // namespace

UserDefault* UserDefault::instance() {
    // Never deleted, so the exit handler and the writer thread can still use it while static
    // objects are being destroyed.
    static UserDefault* store = new UserDefault();
    return store;
}

std::string UserDefault::filePath() const {
    return FileUtils::instance()->getWritablePath() + kFileName;
}

void UserDefault::purge() {
    // A write in progress ends first; one still pending is dropped with the values.
    std::lock_guard<std::mutex> file(_fileMutex);
    std::lock_guard<std::mutex> lock(_mutex);
    _values.clear();
    _loaded = false;
    _pending = false;
}

// Returns at once until purge clears _loaded. The file is read and parsed before _mutex is taken,
// so the lock is held only for the swap.
void UserDefault::load() {
    if (_loaded) return;
    std::map<std::string, std::string> read;
    std::ifstream in(filePath(), std::ios::binary);
    if (in) {
        std::ostringstream content;
        content << in.rdbuf();
        if (!parse(content.str(), read)) {
            logWarning("UserDefault", "settings store %s is damaged; starting empty", filePath().c_str());
            read.clear();
        }
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _values.swap(read);
    _loaded = true;
}

// Reads without the lock, because the writer thread does not change the map. The pointer leads
// into _values, so it must be used before the entry is changed or removed.
const std::string* UserDefault::find(const std::string& key) {
    load();
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void UserDefault::set(const std::string& key, const std::string& value) {
    load();
    std::lock_guard<std::mutex> lock(_mutex);
    _values[key] = value;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* value = find(key);
    // Only the exact text "true" counts: a stored "1" reads as false, not as the default.
    return value ? *value == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* value = find(key);
    // The default stands for an absent key only: text without a leading number reads as 0, and
    // "12abc" as 12.
    return value ? static_cast<int>(std::strtol(value->c_str(), nullptr, 10)) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::string* value = find(key);
    return value ? std::strtof(value->c_str(), nullptr) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const std::string* value = find(key);
    return value ? std::strtod(value->c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* value = find(key);
    return value ? *value : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    char text[32];
    // Nine significant digits bring any finite float back to the same value: 0.1f is stored as
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    set(key, text);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    char text[40];
    // A double needs seventeen digits for the same round trip.
    std::snprintf(text, sizeof text, "%.17g", value);
    set(key, text);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void UserDefault::removeKey(const std::string& key) {
    load();
    std::lock_guard<std::mutex> lock(_mutex);
    _values.erase(key);
}

bool UserDefault::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

bool UserDefault::flush() {
    // Without this, flushing a store not yet read would replace the file with an empty one.
    load();
    const std::string path = filePath();
    std::lock_guard<std::mutex> file(_fileMutex);
    return writeFile(path);
}

void UserDefault::flushSoon() {
    load();
    // The path is resolved on the caller's thread and handed over in _pendingPath, so the writer
    // does not have to ask FileUtils.
    const std::string path = filePath();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _pending = true;
        _pendingPath = path;
        // The first request starts the thread and later ones only wake it; none is started once
        // _stop is set.
        if (!_writer.joinable() && !_stop) {
            _writer = std::thread([this] { writerLoop(); });
            // The process's normal end waits for what is pending; a kill leaves the last whole file.
            std::atexit([] { UserDefault::instance()->stopWriter(); });
        }
    }
    _wake.notify_one();
}

bool UserDefault::hasPendingWrite() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // writeFile clears _pending before it touches the disk, so _writing covers the rest of the
    // write.
    return _pending || _writing;
}

bool UserDefault::flushPending() {
    std::lock_guard<std::mutex> file(_fileMutex);
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_pending) return true;
        path = _pendingPath;
    }
    return writeFile(path);
}

// Sleeps until a change is pending, waits out the interval since the last write, then writes with
// _mutex released. After _stop it skips the wait, writes what is pending and returns.
void UserDefault::writerLoop() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || _pending; });
        if (!_pending) return;
        // At most one write a second: a run of changes waits and goes out as one file.
        const auto due = _lastWrite + kWriteInterval;
        // With the last write at 10.0 s and a change at 10.3 s, the thread sleeps until 11.0 s,
        // and only _stop cuts that short. The loop then tests everything again, since a flush may
        // have cleared _pending or moved _lastWrite meanwhile.
        if (!_stop && std::chrono::steady_clock::now() < due) {
            _wake.wait_until(lock, due, [this] { return _stop; });
            continue;
        }
        const std::string path = _pendingPath;
        // Releasing _mutex before taking _fileMutex keeps the lock order and lets setters go on
        // during the disk work.
        lock.unlock();
        {
            std::lock_guard<std::mutex> file(_fileMutex);
            bool still = false;
            {
                // A flush meanwhile may have written these values already.
                std::lock_guard<std::mutex> check(_mutex);
                still = _pending;
            }
            if (still) writeFile(path);
        }
        lock.lock();
    }
}

void UserDefault::stopWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    // Joined with _mutex released, because writerLoop needs it to see _stop and finish.
    if (_writer.joinable()) _writer.join();
}

bool UserDefault::writeFile(const std::string& path) {
    std::string content = std::string(kHeader) + "\n";
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const auto& item : _values)
            content += escape(item.first) + "\t" + escape(item.second) + "\n";
        // Cleared under the same lock as the copy of the values, so a change marked during the
        // disk work sets it again and gets its own write.
        _pending = false;
        _writing = true;
    }
    content += std::string(kFooter) + "\n";

    std::string temporary = path + ".tmp";
    bool ok = false;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wb")) {
        ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
        // Each call stands before "&& ok", so it runs even after an earlier failure and the file
        // is closed in any case.
        ok = std::fflush(file) == 0 && ok;
        ok = ::fsync(::fileno(file)) == 0 && ok;
        ok = std::fclose(file) == 0 && ok;
        if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
            logWarning("UserDefault", "cannot replace the settings store %s", path.c_str());
            std::remove(temporary.c_str());
            ok = false;
        }
    } else {
        logWarning("UserDefault", "cannot write the settings store %s", temporary.c_str());
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // A failed write counts towards the interval too, while _writes counts only replaced
        // files.
        _lastWrite = std::chrono::steady_clock::now();
        _writing = false;
        if (ok) ++_writes;
    }
    return ok;
}

} // namespace eng
