// Finds and reads files. A name is looked up, in order: as it is when absolute; under the writable
// folder when asked to search it first; under each search path (an absolute folder, or a folder of
// the packaged assets root) and, in each, under each resolution folder ("" by default, e.g.
// "iphone"); last in the assets root itself. A name that starts with "assets/" names a file of the
// packaged assets root directly. Failures are values: "" for a path, false, empty data.
// Main thread for the settings; reading is safe from any thread once they are set.
#pragma once

#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* instance();

    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return _resolutions; }

    // The packaged assets folder (the app's assets).
    void setAssetsRoot(const std::string& folder);
    const std::string& getAssetsRoot() const { return _assetsRoot; }
    // The writable folder, always ending with "/"; made when set or first asked for. Until one is
    // set, a scratch folder of the process, removed when it ends.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;
    void setSearchWritableFirst(bool first) { _writableFirst = first; }
    bool isSearchWritableFirst() const { return _writableFirst; }

    // The full path of the first file found for the name, or "".
    std::string fullPathForFilename(const std::string& name) const;
    // For a name as given or as found through the search.
    bool isFileExist(const std::string& name) const;
    // The whole file; false (and empty data) when it cannot be read.
    bool getData(const std::string& name, std::vector<unsigned char>& data) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    // Writes the whole file, creating missing folders; false on failure.
    bool writeFile(const std::string& path, const void* data, std::size_t size) const;
    // Copies a file (found through the search) to a path; false when either side fails.
    bool copyFile(const std::string& from, const std::string& to) const;

    // Back to no search paths, resolution "", no assets root, writable folder unchanged.
    void reset();

private:
    FileUtils();
    std::string resolve(const std::string& name) const;

    std::vector<std::string> _searchPaths;
    std::vector<std::string> _resolutions{""};
    std::string _assetsRoot;
    std::string _writablePath;
    mutable bool _writableMade = false;
    bool _writableFirst = false;
};

} // namespace eng
