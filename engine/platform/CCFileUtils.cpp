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
// about a name it took there (an entry made, removed, renamed, written or changed), nor about
// the folder itself. The kernel queues an event before the change returns, so reading the queue
// as a scope opens sees every change made before it. A folder that does not exist is covered by
// the watch on its nearest existing parent; a relative one is watched below the working
// directory, and a change of that directory (looked at once a scope, when such a folder matters)
// counts as a change. Without notification (none available, too many folders, a path through a
// link) lookups are made afresh.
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

    // Reads everything that came since the last call. A change that matters ends every watch (a
    // folder moved keeps its watch under its old name): the next lookups set them up again.
    void poll()
    {
        if (m_fd < 0) {
            return;
        }
        alignas(struct inotify_event) char buffer[4096];
        bool changed = false;
        for (int reads = 0;; ++reads) {
            if (reads == kMaxReads) {  // a folder written faster than it is read: take it as changed
                reset(false);
                return;
            }
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                if (n < 0 && errno != EAGAIN) {
                    reset(true);
                    return;
                }
                break;
            }
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
                changed = matters(*event) || changed;
            }
        }
        if (changed) {
            reset(false);
        }
    }

    // Once a scope: a changed working directory counts as a change.
    void checkWorkingDirectory(unsigned long scope)
    {
        if (m_cwdScope != scope) {
            m_cwdScope = scope;
            if (!m_cwd.empty() && workingDirectory() != m_cwd) {
                reset(false);
            }
        }
    }

    // Watches the folders a file's path (absolute, or relative to the working directory, which
    // sets `relative`) passes through.
    bool watchFolderOf(const std::string& path, bool& relative)
    {
        if (!path.empty() && path[0] == '/') {
            return watch(path);
        }
        relative = true;
        if (m_cwd.empty()) {
            m_cwd = workingDirectory();
            if (m_cwd.empty()) {
                return false;
            }
        }
        return watch(m_cwd + "/" + path);
    }

    // Watches each folder the path (absolute) passes through, the root first, so that nothing
    // made below a watched folder goes unseen, and notes the name the path takes in each. False
    // when that cannot be done, or when the path passes through a link (what the link leads to
    // has parents of its own).
    bool watch(const std::string& file)
    {
        if (file.empty() || file[0] != '/' || !open()) {
            return false;
        }
        std::string folder = "/";
        for (size_t at = 1;;) {
            while (at < file.size() && file[at] == '/') {  // an empty component
                ++at;
            }
            if (at >= file.size()) {
                return true;
            }
            auto known = m_folders.find(folder);
            if (known == m_folders.end()) {
                if (m_folders.size() >= kMaxWatches) {
                    return false;
                }
                if (m_missing.count(folder)) {
                    return true;
                }
                const int wd = inotify_add_watch(m_fd, folder.c_str(), kEvents);
                if (wd < 0) {
                    // Missing from here down (its parent's watch sees it made), or a file.
                    if (errno == ENOENT || (errno == ENOTDIR && !isLink(folder))) {
                        m_missing.insert(folder);
                        return true;
                    }
                    return false;
                }
                known = m_folders.emplace(folder, wd).first;
            }
            const size_t end = std::min(file.find('/', at), file.size());
            m_names[known->second].emplace(file, at, end - at);
            if (end == file.size()) {
                return true;
            }
            folder.assign(file, 0, end);
            at = end + 1;
        }
    }

private:
    static constexpr uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                        IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR |
                                        IN_DONT_FOLLOW;
    // Watches ended whose last event (IN_IGNORED) may still be queued; past this many the queue
    // is closed and opened again.
    static constexpr size_t kMaxEnded = 4096;
    static constexpr int kMaxReads = 64;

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

    // Whether the event can change a lookup: a lost event, one about a watched folder itself, or
    // one about a name a lookup took in it. Events of watches already ended came before their
    // end, which every lookup since has seen.
    bool matters(const struct inotify_event& event)
    {
        if (event.wd < 0 || (event.mask & IN_Q_OVERFLOW)) {
            return true;
        }
        if (m_ended.count(event.wd)) {
            if (event.mask & IN_IGNORED) {
                m_ended.erase(event.wd);
            }
            return false;
        }
        if (event.len == 0) {
            return true;
        }
        auto names = m_names.find(event.wd);
        return names == m_names.end() || names->second.count(event.name) != 0;
    }

    // Ends every watch; closing the queue (slow: the kernel waits for its watches to go) only
    // when it failed or too many ended watches are still to be heard of.
    void reset(bool closeQueue)
    {
        if (m_fd >= 0 && (closeQueue || m_ended.size() > kMaxEnded)) {
            close(m_fd);
            m_fd = -1;
            m_ended.clear();
        }
        if (m_fd >= 0) {
            for (const auto& [folder, wd] : m_folders) {
                if (inotify_rm_watch(m_fd, wd) == 0) {
                    m_ended.insert(wd);
                }
            }
        }
        m_folders.clear();
        m_missing.clear();
        m_names.clear();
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
    std::unordered_map<std::string, int> m_folders;                   // watched folder -> its watch
    std::unordered_set<std::string> m_missing;                        // not there (or a file) when looked at
    std::unordered_map<int, std::unordered_set<std::string>> m_names;  // watch -> the names taken in it
    std::unordered_set<int> m_ended;
    std::string m_cwd;  // what relative paths were watched below
    unsigned long m_cwdScope = 0;
};

// What a thread's open lookup scopes remember, valid for one generation of the settings. A
// lookup counts in the scope it was made in; its entry stays for the next scopes, which take it
// as it is while its folders are unchanged and resolve the name again otherwise (a few hundred
// names at the most).
struct Lookups {
    static constexpr size_t kKeptEntries = 8192;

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

    // Forgets what was remembered under other settings.
    void refresh()
    {
        const unsigned long current = s_settingsGeneration.load();
        if (generation != current) {
            generation = current;
            resolved.clear();
            unreadable.clear();
        }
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
    LookupScope scope;  // the lookup's own, outside one
    t_lookups.refresh();
    return scopedLookup(name).path;
}

const FileLookup& CCFileUtils::scopedLookup(const std::string& name)
{
    // A name is watched from its second lookup on: a short run (a launch) that looks each name
    // up once sets up no notification, whose teardown at exit waits for the kernel.
    auto known = t_lookups.resolved.find(name);
    const bool again = known != t_lookups.resolved.end();
    if (!again) {
        known = t_lookups.resolved.emplace(name, FileLookup()).first;
    }
    FileLookup& r = known->second;
    if (!t_lookups.current(r.seen)) {
        r.seen = t_lookups.now(again);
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
    LookupScope scope;  // the lookup's own, outside one
    t_lookups.refresh();
    const FileLookup& r = scopedLookup(fileName);
    if (r.found) {
        out = r.status;
        return true;
    }
    return stat(r.path.c_str(), &out) == 0;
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
            candidate.append(name, filePart, std::string::npos);
            if (seen && seen->watched) {
                seen->watched = t_lookups.folders.watchFolderOf(candidate, seen->relative);
            }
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
        LookupScope scope;  // the lookup's own, outside one
        t_lookups.refresh();
        const std::string path = fullPathForFilename(fileName);
        auto known = t_lookups.unreadable.find(path);
        if (known == t_lookups.unreadable.end() || !t_lookups.current(known->second)) {
            // Watched before the attempt (from the second on), so that a file made after it is seen.
            Seen attempt = t_lookups.now(false);
            if (known != t_lookups.unreadable.end()) {
                attempt.watched = t_lookups.folders.watchFolderOf(path, attempt.relative);
            }
            if (readWholeFile(path, mode, bytes)) {
                return toBuffer(bytes, size);
            }
            t_lookups.unreadable[path] = attempt;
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
