#pragma once
// File utilities: the writable folder, resource search paths and resolution folders, whole
// file reads, zip entry reads. Relative search paths are taken below the resource root.

#include <mutex>
#include <string>
#include <vector>

struct stat;

namespace engine {

struct FileLookup;
struct Seen;

class CCFileUtils {
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();  // forgets every setting (tests start afresh)

    // The app's writable folder, always ending in "/" (default: the working directory).
    std::string getWritablePath();
    void setWritablePath(const std::string& path);

    // Folder that relative search paths are taken from ("" = the working directory).
    void setResourceRoot(const std::string& path);
    std::string getResourceRoot();

    // Kept as given; an empty list searches the resource root alone.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths();
    void setSearchResolutionsOrder(const std::vector<std::string>& order);
    std::vector<std::string> getSearchResolutionsOrder();

    // For each search path in order, each resolution folder in order and finally none:
    // search path + folder part of the name + resolution folder + file part. The first that
    // exists (file or folder) wins. An absolute name, or a name found nowhere, comes back as is.
    std::string fullPathForFilename(const char* fileName);

    // The whole file (resolved as above): a new[] buffer the caller delete[]s, with *size set,
    // or null (and *size 0) when it cannot be read. The buffer holds one extra NUL after the data.
    unsigned char* getFileData(const char* fileName, const char* mode, unsigned long* size);
    // One entry of a zip archive (a full path), in the same form. An entry larger than
    // kMaxZipEntrySize is refused unread.
    static const unsigned long kMaxZipEntrySize = 256ul << 20;
    unsigned char* getFileDataFromZip(const char* zipFilePath, const char* fileName, unsigned long* size);

    // A file or folder exists at the path (relative paths below the resource root).
    bool isFileExist(const std::string& path);
    // The status (stat(2)) of what a name resolves to, as fullPathForFilename resolves it;
    // false when nothing is there. Inside a lookup scope it is the status the lookup saw.
    bool fileStatus(const std::string& fileName, struct stat& out);
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // While a scope is open on a thread, that thread's lookups (fullPathForFilename and the files
    // getFileData could not read) are remembered until its outermost scope closes: a scene
    // file's read names the same pictures and sheets many times. The file system is taken as it
    // was at the first lookup, as if a file written meanwhile had come after the read; changing
    // the search paths, resolution order or resource root forgets what was remembered. A later
    // scope takes a name's lookup as it was while nothing it depends on has changed (the entries
    // it took in the folders it looked in and their parents, and those folders themselves), as
    // change notification tells; otherwise it looks again. A lookup outside a scope is a scope
    // of its own.
    class LookupScope {
    public:
        LookupScope();
        ~LookupScope();
        LookupScope(const LookupScope&) = delete;
        LookupScope& operator=(const LookupScope&) = delete;
    };

    // When on, a failed getFileData shows (records) the engine's message box.
    void setPopupNotify(bool notify);
    bool isPopupNotify();

private:
    CCFileUtils() = default;
    std::string rootedPath(const std::string& path);
    // True with the path found (and its status, when asked), or false with the name as is.
    // With `seen` watched, each folder looked in is put under change notification, and it is no
    // longer watched if one cannot be.
    bool resolve(const std::string& name, std::string& path, struct stat* status, Seen* seen = nullptr);
    const FileLookup& scopedLookup(const std::string& name);  // in a scope

    std::mutex m_mutex;  // the worker threads read files too
    std::string m_writablePath;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_resolutionsOrder;
    bool m_popupNotify = true;
};

} // namespace engine
