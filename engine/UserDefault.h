// The key-value settings store: typed values by key, kept in memory and written by flush to one
// file in the writable folder. The file is replaced atomically (a temporary file is written,
// flushed to disk and renamed over it), so a crash leaves either the old or the new file whole.
// A missing or unreadable file starts an empty store. Absent keys read as the given default
// (0, false, "" by default). Main thread only.
#pragma once

#include <map>
#include <string>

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

    // Writes the store; false when the file could not be replaced (the old one stays).
    bool flush();
    // Files written by flush since the start of the run (each one a whole replacement).
    unsigned getWriteCount() const { return _writes; }
    // The store's file, in the current writable folder.
    std::string filePath() const;
    // Forgets what is in memory; the next access reads the file of the current writable folder.
    void purge();

    static constexpr const char* kFileName = "UserDefault.kv";

private:
    UserDefault() = default;
    void load();
    const std::string* find(const std::string& key);
    void set(const std::string& key, const std::string& value);

    std::map<std::string, std::string> _values;
    bool _loaded = false;
    unsigned _writes = 0;
};

} // namespace eng
