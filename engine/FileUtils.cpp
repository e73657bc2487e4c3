/*
 * Turns short file names into full paths and does whole-file reads and writes on them. Lookups by
 * name go through resolve(), which tries candidate folders in a fixed order and returns the first
 * regular file, or an empty string. The search settings held by the single instance steer that
 * order, so changing them changes what later reads find. Writing takes a plain path and does not
 * use the search. The writable folder is created lazily, on first request or when it is set.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

namespace {

std::string withSlash(const std::string& folder) {
    // An empty folder stays empty: adding a slash would turn "no folder" into the filesystem root.
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return withSlash(folder) + name;
}

bool isRegularFile(const std::string& path) {
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

// Until the host or a test sets one, a scratch folder of this process under the system's temp folder,
// made only when something asks for it and removed when the process ends.
const std::string& defaultWritablePath() {
    // Computed once per process; the process id keeps programs running at the same time in
    // separate folders.
    static const std::string path = [] {
        std::error_code error;
        fs::path base = fs::temp_directory_path(error);
        if (error) base = "/tmp";
        return withSlash((base / ("korvane-writable-" + std::to_string(::getpid()))).string());
    }();
    return path;
}

void removeDefaultWritable() {
    std::error_code error;
    fs::remove_all(defaultWritablePath(), error);
}

} // namespace

FileUtils* FileUtils::instance() {
    // Never deleted, so it stays usable by code that runs during process exit.
    static FileUtils* utils = new FileUtils();
    return utils;
}

FileUtils::FileUtils() : _writablePath(defaultWritablePath()) {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), path);
    } else {
        _searchPaths.push_back(path);
    }
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
    // The list must keep at least one entry, as resolve() tries files only inside its loop over
    // resolutions; "" means the folder itself.
    _resolutions = folders.empty() ? std::vector<std::string>{""} : folders;
}

void FileUtils::setAssetsRoot(const std::string& folder) {
    _assetsRoot = withSlash(folder);
}

void FileUtils::setWritablePath(const std::string& folder) {
    if (folder.empty()) return;
    _writablePath = withSlash(folder);
    // Clearing the flag makes the call below create the new folder at once.
    _writableMade = false;
    getWritablePath();
}

std::string FileUtils::getWritablePath() const {
    if (!_writableMade) {
        // Set before the attempt, so a failure is logged once and not retried until
        // setWritablePath() is called again.
        _writableMade = true;
        std::error_code error;
        fs::create_directories(_writablePath, error);
        static bool removalSet = false;
        // Only the process's own scratch folder is ever registered for removal, and only once; a
        // folder set by the host is left on disk.
        if (!error && !removalSet && _writablePath == defaultWritablePath()) {
            removalSet = true;
            // The default path string was built before this registration, so at exit the handler
            // runs before that string is destroyed.
            std::atexit(removeDefaultWritable);
        }
        if (error)
            logError("FileUtils", "cannot make the writable folder %s: %s", _writablePath.c_str(),
                     error.message().c_str());
    }
    return _writablePath;
}

std::string FileUtils::resolve(const std::string& name) const {
    if (name.empty()) return std::string();
    if (name[0] == '/') return isRegularFile(name) ? name : std::string();
    // Seven is the length of "assets/". With root "/data/", "assets/ui/a.png" becomes
    // "/data/ui/a.png"; a miss ends here and does not fall through to the search paths. With no
    // root set, the name is searched like any other.
    if (name.compare(0, 7, "assets/") == 0 && !_assetsRoot.empty()) {
        std::string path = _assetsRoot + name.substr(7);
        return isRegularFile(path) ? path : std::string();
    }
    if (_writableFirst) {
        std::string path = join(getWritablePath(), name);
        if (isRegularFile(path)) return path;
    }
    for (const std::string& searchPath : _searchPaths) {
        // A relative search path hangs under the assets root: root "/data/", path "hd", resolution
        // "iphone" and name "a.png" give "/data/hd/iphone/a.png". Search paths are the outer loop,
        // so an earlier path wins over a later one whatever the resolution.
        std::string root =
            !searchPath.empty() && searchPath[0] == '/' ? searchPath : join(_assetsRoot, searchPath);
        for (const std::string& resolution : _resolutions) {
            std::string path = join(join(root, resolution), name);
            if (isRegularFile(path)) return path;
        }
    }
    if (!_assetsRoot.empty()) {
        for (const std::string& resolution : _resolutions) {
            std::string path = join(join(_assetsRoot, resolution), name);
            if (isRegularFile(path)) return path;
        }
    }
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return resolve(name);
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !resolve(name).empty();
}

bool FileUtils::getData(const std::string& name, std::vector<unsigned char>& data) const {
    data.clear();
    std::string path = resolve(name);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg() gives -1 on failure, which must not reach the cast to an unsigned size.
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    data.resize(static_cast<std::size_t>(size));
    // A short read counts as failure, and the partly filled buffer is emptied so callers never see
    // half a file.
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) {
        data.clear();
        return false;
    }
    return true;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<unsigned char> data;
    getData(name, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<unsigned char> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeFile(const std::string& path, const void* data, std::size_t size) const {
    std::error_code error;
    fs::path target(path);
    // The error is not checked here because a folder that could not be made shows up as a failed
    // fopen.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // An empty file is valid, and with size 0 the data pointer is not touched.
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    // fclose comes first in the condition so the file is closed even after a failed write;
    // buffered data may only fail to reach the disk at this point.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

bool FileUtils::copyFile(const std::string& from, const std::string& to) const {
    std::vector<unsigned char> data;
    if (!getData(from, data)) return false;
    // The source is fully in memory and closed before the destination is opened, since opening
    // truncates it.
    return writeFile(to, data.data(), data.size());
}

void FileUtils::reset() {
    _searchPaths.clear();
    _resolutions = {""};
    _assetsRoot.clear();
    _writableFirst = false;
}

} // namespace eng
