#include "engine/platform/CCFileUtils.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <minizip/unzip.h>

#include "engine/base/CCLog.h"

namespace engine {

// When something was seen: in which scope, and whether every folder it depends on is watched
// and unchanged since which epoch of the watch (and whether one is taken from the working
// directory).
struct Seen {
    unsigned long scope = 0;
    bool watched = false;
    bool relative = false;
    unsigned long epoch = 0;
};

// A name's lookup: the path, and the status of the file there when one was found.
struct FileLookup {
    std::string path;
    bool found = false;
    struct stat status;
    Seen seen;
};

namespace {

CCFileUtils* s_sharedFileUtils = nullptr;

// Bumped whenever a setting that resolution depends on changes, or the instance goes.
std::atomic<unsigned long> s_settingsGeneration{0};

// Change notification for the folders lookups look in, and each of their parents up to the
// root: a lookup made in an earlier scope still holds while no event has come from any of them
// (an entry made, removed, renamed, written or changed). The kernel queues an event before the
// change returns, so reading the queue as a scope opens sees every change made before it. A
// folder that does not exist is covered by the watch on its nearest existing parent; a relative
// one is watched below the working directory, and a change of that directory (looked at once a
// scope, when such a folder matters) counts as a change. Without notification (none available,
// too many folders, a path through a link) lookups are made afresh.
class FolderWatch {
public:
    static constexpr size_t kMaxWatches = 256;

    FolderWatch() = default;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }

    // Bumped by every change seen.
    unsigned long epoch() const { return m_epoch; }

    // Reads what came since the last call. Any change ends every watch (a folder moved keeps
    // its watch under its old name): the next lookups set them up again.
    void poll()
    {
        if (m_fd < 0) {
            return;
        }
        alignas(struct inotify_event) char buffer[4096];
        ssize_t n;
        do {
            n = read(m_fd, buffer, sizeof buffer);
        } while (n < 0 && errno == EINTR);
        if (n > 0 || (n < 0 && errno != EAGAIN)) {
            reset();
        }
    }

    // Once a scope: a changed working directory counts as a change.
    void checkWorkingDirectory(unsigned long scope)
    {
        if (m_cwdScope != scope) {
            m_cwdScope = scope;
            if (!m_cwd.empty() && workingDirectory() != m_cwd) {
                reset();
            }
        }
    }

    // Watches the folder a file's path (absolute, or relative to the working directory, which
    // sets `relative`) is in.
    bool watchFolderOf(const std::string& path, bool& relative)
    {
        const size_t slash = path.rfind('/');
        const size_t folderEnd = slash == std::string::npos ? 0 : slash + 1;
        if (!path.empty() && path[0] == '/') {
            return watch(path.substr(0, folderEnd));
        }
        relative = true;
        if (m_cwd.empty()) {
            m_cwd = workingDirectory();
            if (m_cwd.empty()) {
                return false;
            }
        }
        return watch(m_cwd + "/" + path.substr(0, folderEnd));
    }

    // Watches the folder (an absolute path) and each of its parents, the root first, so that
    // nothing made below a watched folder goes unseen. False when that cannot be done, or when
    // the path passes through a link (what the link leads to has parents of its own).
    bool watch(const std::string& folder)
    {
        if (folder.empty() || folder[0] != '/' || !open()) {
            return false;
        }
        std::string path = "/";
        for (size_t at = 1;;) {
            if (!m_folders.count(path)) {
                if (m_folders.size() >= kMaxWatches) {
                    return false;
                }
                const int wd = inotify_add_watch(m_fd, path.c_str(), kEvents);
                if (wd < 0) {
                    // Missing from here down (its parent's watch sees it made), or a file.
                    return errno == ENOENT || (errno == ENOTDIR && !isLink(path));
                }
                m_folders.insert(path);
            }
            size_t next = folder.find('/', at);
            while (next == at) {  // an empty component
                next = folder.find('/', ++at);
            }
            if (at >= folder.size()) {
                return true;
            }
            path.assign(folder, 0, next == std::string::npos ? folder.size() : next);
            at = next == std::string::npos ? folder.size() : next + 1;
        }
    }

private:
    static constexpr uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                        IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR |
                                        IN_DONT_FOLLOW;

    static std::string workingDirectory()
    {
        char cwd[4096];
        return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string();
    }

    static bool isLink(const std::string& path)
    {
        struct stat st;
        return lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode);
    }

    void reset()
    {
        if (m_fd >= 0) {
            close(m_fd);
            m_fd = -1;
        }
        m_folders.clear();
        m_cwd.clear();
        ++m_epoch;
    }

    bool open()
    {
        if (m_fd < 0 && !m_failed) {
            m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            m_failed = m_fd < 0;
        }
        return m_fd >= 0;
    }

    int m_fd = -1;
    bool m_failed = false;
    unsigned long m_epoch = 1;
    std::unordered_set<std::string> m_folders;
    std::string m_cwd;  // what relative paths were watched below
    unsigned long m_cwdScope = 0;
};

// What a thread's open lookup scopes remember, valid for one generation of the settings. A
// lookup counts in the scope it was made in; its entry stays for the next scopes, which take it
// as it is while its folders are unchanged and resolve the name again otherwise (a few hundred
// names at the most).
struct Lookups {
    static constexpr size_t kKeptEntries = 512;

    int depth = 0;
    unsigned long generation = 0;
    unsigned long scope = 1;  // of the outermost scope open, or the next one
    std::unordered_map<std::string, FileLookup> resolved;
    std::unordered_map<std::string, Seen> unreadable;  // paths getFileData could not read
    FolderWatch folders;

    void openScope() { folders.poll(); }

    void closeScope()
    {
        ++scope;
        if (resolved.size() > kKeptEntries) {
            resolved.clear();
        }
        if (unreadable.size() > kKeptEntries) {
            unreadable.clear();
        }
    }

    // Seen in this scope, or in an earlier one with its folders unchanged since.
    bool current(const Seen& seen)
    {
        if (seen.scope == scope) {
            return true;
        }
        if (!seen.watched || seen.epoch != folders.epoch()) {
            return false;
        }
        if (seen.relative) {
            folders.checkWorkingDirectory(scope);
        }
        return seen.epoch == folders.epoch();
    }

    // Now, and watched if `watched`.
    Seen now(bool watched) const { return Seen{scope, watched, false, folders.epoch()}; }

    bool usable()
    {
        if (depth == 0) {
            return false;
        }
        const unsigned long current = s_settingsGeneration.load();
        if (generation != current) {
            generation = current;
            resolved.clear();
            unreadable.clear();
        }
        return true;
    }
};

thread_local Lookups t_lookups;

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// Copies the bytes into a new[] buffer with a NUL after them.
unsigned char* toBuffer(const std::string& bytes, unsigned long* size)
{
    auto* buffer = new unsigned char[bytes.size() + 1];
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    if (size) {
        *size = bytes.size();
    }
    return buffer;
}

bool readWholeFile(const std::string& path, const char* mode, std::string& out)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file) {
        return false;
    }
    char chunk[8192];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        out.append(chunk, n);
    }
    return !std::ferror(file.get());
}

// Reads the named entry whole; the declared size is not trusted, and a CRC mismatch fails.
bool readZipEntry(const char* zipPath, const char* entry, std::string& out)
{
    std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen(zipPath), &unzClose);
    unz_file_info info;
    if (!zip || unzLocateFile(zip.get(), entry, 1) != UNZ_OK ||
        unzGetCurrentFileInfo(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    // The reader never inflates past the declared size, so checking it bounds the memory.
    if (info.uncompressed_size > CCFileUtils::kMaxZipEntrySize) {
        Log::writef(LogLevel::Error, "CCFileUtils", "zip entry %s refused: %lu bytes is over the %lu-byte limit", entry,
                    static_cast<unsigned long>(info.uncompressed_size), CCFileUtils::kMaxZipEntrySize);
        return false;
    }
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK) {
        return false;
    }
    out.reserve(info.uncompressed_size);
    char chunk[8192];
    int n;
    while ((n = unzReadCurrentFile(zip.get(), chunk, sizeof chunk)) > 0) {
        out.append(chunk, static_cast<size_t>(n));
    }
    bool closed = unzCloseCurrentFile(zip.get()) == UNZ_OK;
    return n == 0 && closed;
}

} // namespace

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    if (!s_sharedFileUtils) {
        s_sharedFileUtils = new CCFileUtils();
    }
    return s_sharedFileUtils;
}

void CCFileUtils::purgeFileUtils()
{
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
    ++s_settingsGeneration;
}

CCFileUtils::LookupScope::LookupScope()
{
    if (t_lookups.depth++ == 0) {
        t_lookups.openScope();
    }
}

CCFileUtils::LookupScope::~LookupScope()
{
    if (--t_lookups.depth == 0) {
        t_lookups.closeScope();
    }
}

std::string CCFileUtils::getWritablePath()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_writablePath.empty()) {
        char cwd[4096];
        m_writablePath = withSlash(getcwd(cwd, sizeof cwd) ? cwd : ".");
    }
    return m_writablePath;
}

void CCFileUtils::setWritablePath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = withSlash(path);
}

void CCFileUtils::setResourceRoot(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++s_settingsGeneration;
    m_resourceRoot = withSlash(path);
}

std::string CCFileUtils::getResourceRoot()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++s_settingsGeneration;
    m_searchPaths = paths;
}

std::vector<std::string> CCFileUtils::getSearchPaths()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++s_settingsGeneration;
    m_resolutionsOrder = order;
}

std::vector<std::string> CCFileUtils::getSearchResolutionsOrder()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resolutionsOrder;
}

std::string CCFileUtils::rootedPath(const std::string& path)
{
    return isAbsolutePath(path) ? path : getResourceRoot() + path;
}

std::string CCFileUtils::fullPathForFilename(const char* fileName)
{
    // Most names are too long for a short string: the thread's buffer holds them.
    thread_local std::string name;
    name.assign(fileName ? fileName : "");
    if (name.empty() || isAbsolutePath(name)) {
        return name;
    }
    if (!t_lookups.usable()) {
        std::string path;
        resolve(name, path, nullptr);
        return path;
    }
    return scopedLookup(name).path;
}

const FileLookup& CCFileUtils::scopedLookup(const std::string& name)
{
    auto known = t_lookups.resolved.find(name);
    if (known == t_lookups.resolved.end()) {
        known = t_lookups.resolved.emplace(name, FileLookup()).first;
    }
    FileLookup& r = known->second;
    if (!t_lookups.current(r.seen)) {
        r.seen = t_lookups.now(true);
        r.found = resolve(name, r.path, &r.status, &r.seen);
    }
    return r;
}

bool CCFileUtils::fileStatus(const std::string& fileName, struct stat& out)
{
    if (fileName.empty()) {
        return false;
    }
    if (isAbsolutePath(fileName)) {
        return stat(fileName.c_str(), &out) == 0;
    }
    if (t_lookups.usable()) {
        const FileLookup& r = scopedLookup(fileName);
        if (r.found) {
            out = r.status;
            return true;
        }
        return stat(r.path.c_str(), &out) == 0;
    }
    std::string path;
    return resolve(fileName, path, &out) || stat(path.c_str(), &out) == 0;
}

bool CCFileUtils::resolve(const std::string& name, std::string& path, struct stat* status, Seen* seen)
{
    const size_t slash = name.rfind('/');
    const size_t filePart = slash == std::string::npos ? 0 : slash + 1;
    static const std::vector<std::string> kNoSearchPath(1);
    // Candidates are built in one buffer and looked at as built: they are rooted already.
    std::string& candidate = path;
    struct stat st;
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t longest = 0;
    for (const std::string& folder : m_searchPaths) {
        longest = std::max(longest, folder.size());
    }
    for (const std::string& folder : m_resolutionsOrder) {
        longest = std::max(longest, folder.size());
    }
    candidate.reserve(m_resourceRoot.size() + 2 * longest + name.size() + 2);
    for (const std::string& searchPath : m_searchPaths.empty() ? kNoSearchPath : m_searchPaths) {
        candidate.clear();
        if (!isAbsolutePath(searchPath)) {
            candidate = m_resourceRoot;
        }
        candidate += searchPath;
        if (!candidate.empty() && candidate.back() != '/') {
            candidate.push_back('/');
        }
        candidate.append(name, 0, filePart);
        const size_t base = candidate.size();
        for (size_t r = 0; r <= m_resolutionsOrder.size(); ++r) {  // finally no resolution folder
            candidate.resize(base);
            if (r < m_resolutionsOrder.size()) {
                candidate += m_resolutionsOrder[r];
                if (!candidate.empty() && candidate.back() != '/') {
                    candidate.push_back('/');
                }
            }
            if (seen && seen->watched) {
                seen->watched = t_lookups.folders.watchFolderOf(candidate, seen->relative);
            }
            candidate.append(name, filePart, std::string::npos);
            if (stat(candidate.c_str(), &st) == 0) {
                if (status) {
                    *status = st;
                }
                return true;
            }
        }
    }
    path = name;
    return false;
}

unsigned char* CCFileUtils::getFileData(const char* fileName, const char* mode, unsigned long* size)
{
    if (size) {
        *size = 0;
    }
    std::string bytes;
    if (fileName && mode) {
        const std::string path = fullPathForFilename(fileName);
        const bool scoped = t_lookups.usable();
        auto known = scoped ? t_lookups.unreadable.find(path) : t_lookups.unreadable.end();
        if (known == t_lookups.unreadable.end() || !t_lookups.current(known->second)) {
            // Watched before the attempt, so that a file made after it is seen.
            Seen attempt = t_lookups.now(false);
            if (scoped) {
                attempt.watched = t_lookups.folders.watchFolderOf(path, attempt.relative);
            }
            if (readWholeFile(path, mode, bytes)) {
                return toBuffer(bytes, size);
            }
            if (scoped) {
                t_lookups.unreadable[path] = attempt;
            }
        }
    }
    if (isPopupNotify()) {
        std::string text = std::string("Get data from file(") + (fileName ? fileName : "") + ") failed!";
        CCMessageBox(text.c_str(), "Notification");
    }
    return nullptr;
}

unsigned char* CCFileUtils::getFileDataFromZip(const char* zipFilePath, const char* fileName, unsigned long* size)
{
    if (size) {
        *size = 0;
    }
    std::string bytes;
    if (!zipFilePath || !fileName || !readZipEntry(zipFilePath, fileName, bytes)) {
        return nullptr;
    }
    return toBuffer(bytes, size);
}

bool CCFileUtils::isFileExist(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(rootedPath(path).c_str(), &st) == 0;
}

void CCFileUtils::setPopupNotify(bool notify)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_popupNotify = notify;
}

bool CCFileUtils::isPopupNotify()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_popupNotify;
}

} // namespace engine
