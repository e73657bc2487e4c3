// The key-value settings store: typed values by key, kept in memory and written to one file in the
// writable folder. The file is replaced atomically (a temporary file is written, flushed to disk and
// renamed over it), so a crash leaves either the old or the new file whole. flush writes at once;
// flushSoon leaves the write to the store's writer thread, at most once a second, so the caller never
// waits for the disk; a pending write is made before the app pauses (flushPending) and when the process
// exits. A missing or unreadable file starts an empty store. Absent keys read as the given default
// (0, false, "" by default). Main thread only, but for the writer thread, which only reads the values.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

class UserDefault {
public:
    static UserDefault* instance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void removeKey(const std::string& key);
    bool hasKey(const std::string& key);

    // Writes the store now, after a background write in progress; false when the file could not be
    // replaced (the old one stays).
    bool flush();
    // Marks the store changed: the writer thread writes what the store then holds, at most once a
    // second. Returns at once.
    void flushSoon();
    // True while a change marked by flushSoon is not yet on disk.
    bool hasPendingWrite() const;
    // Makes a pending write now and waits for it; false when it failed. True when nothing was pending.
    bool flushPending();
    // Files written since the start of the run (each one a whole replacement), by either road.
    unsigned getWriteCount() const { return _writes.load(); }
    // The store's file, in the current writable folder.
    std::string filePath() const;
    // Forgets what is in memory, a pending write included (flushPending first keeps it); the next
    // access reads the file of the current writable folder.
    void purge();

    static constexpr const char* kFileName = "UserDefault.kv";
    // The least time between two background writes.
    static constexpr std::chrono::milliseconds kWriteInterval{1000};

private:
    UserDefault() = default;
    void load();
    const std::string* find(const std::string& key);
    void set(const std::string& key, const std::string& value);
    // Serialises the values and replaces the file at path; the caller holds _fileMutex.
    bool writeFile(const std::string& path);
    void writerLoop();
    // At the process's exit: the writer makes what is pending and ends.
    void stopWriter();

    std::map<std::string, std::string> _values;
    bool _loaded = false;
    std::atomic<unsigned> _writes{0};

    // Guards _values against the writer thread's read, and the pending write's record.
    mutable std::mutex _mutex;
    // Held across each replacement of the file, so writes land in the order their values were read.
    std::mutex _fileMutex;
    std::condition_variable _wake;
    bool _pending = false;
    // A file is being written.
    bool _writing = false;
    std::string _pendingPath;
    bool _stop = false;
    std::chrono::steady_clock::time_point _lastWrite{};
    std::thread _writer;
};

} // namespace eng
