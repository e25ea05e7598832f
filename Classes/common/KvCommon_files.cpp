#include "common/KvCommon.h"

#include <minizip/unzip.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "common/ContainedPath.h"
#include "common/FileUtil.h"
#include "data/DungeonClearInfo.h"
#include "data/KvAssetsManager.h"
#include "data/JsonUtil.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCImage.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/pdkt.h"
#include "platform/android/KvCommon_objc.h"

picojson::value KvCommon::m_assetsListValue;
int KvCommon::m_workResourceVersion = 0;
std::atomic<bool> KvCommon::m_loadPartZeroResourceSuccess{false};
int KvCommon::m_configValue = -1;

namespace {

const char* const kTag = "KvCommon";
const char* const kResourceVersionKey = "resource_version";  // RESOURCE_VERSION_KEY
const int kNoExpansionArchive = 2000;
const size_t kReadBuffer = 8192;
const size_t kMaxEntryName = 512;  // names this long or longer are refused, never cut
const int kJobAttempts = 5;
const unsigned long kMaxEntrySize = engine::CCFileUtils::kMaxZipEntrySize;
// What one archive may unpack to in all: an absolute ceiling, and for an asset pack a multiple of
// the size its list declares (a zip bomb inflates a thousandfold; resources a few times).
const unsigned long long kMaxUnpackedTotal = 1ull << 30;
const unsigned long long kMaxInflation = 100;

enum JobState { kIdle = 0, kRunning = 1, kEnded = 2, kFileSystemFailure = 3 };

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string commonFilesText(const char* s)
{
    return s ? s : "";
}

// ---- Unpacking ----

enum class Unpacked { Ok, Failed, FolderFailed };

// Repeats a minizip step until it reports UNZ_OK, at most `attempts` times.
template <typename Step>
bool attempt(int attempts, Step step)
{
    for (int i = 0; i < attempts; ++i) {
        if (step() == UNZ_OK) {
            return true;
        }
    }
    return false;
}

// Copies the current entry to the open file; a read fails the copy after `attempts`
// failures in a row, a write at once.
bool copyEntry(unzFile zip, std::FILE* out, int attempts)
{
    std::vector<char> buffer(kReadBuffer);
    int failures = 0;
    for (;;) {
        int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            if (++failures >= attempts) {
                return false;
            }
            continue;
        }
        failures = 0;
        if (n == 0) {
            return true;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            return false;
        }
    }
}

// The first component of an entry name, "." components skipped.
std::string firstComponent(const std::string& name)
{
    size_t start = 0;
    while (start < name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        std::string part = name.substr(start, end - start);
        if (!part.empty() && part != ".") {
            return part;
        }
        start = end + 1;
    }
    return "";
}

bool endsWith(const std::string& s, const char* suffix)
{
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The writable folder's own files, which hold the player: the key and session files, the save,
// side files, markers, asset lists and logs (all ".bin"), the stored settings, and the
// temporaries and downloaded packages beside them. A pack naming one of them is refused.
bool namesPlayerState(const std::string& component)
{
    return component == "UserDefault.xml" || endsWith(component, ".bin") || endsWith(component, ".tmp") ||
           endsWith(component, ".version") || endsWith(component, ".zip");
}

struct UnpackRules {
    unsigned long long limit;  // the whole archive's unpacked bytes
    bool guardState;           // the folder is the writable folder itself
};

// A downloaded package's limit: the ceiling, and for an asset pack its declared size's multiple.
unsigned long long downloadLimit(unsigned long long declared)
{
    return declared > 0 ? std::min(kMaxUnpackedTotal, declared * kMaxInflation) : kMaxUnpackedTotal;
}

// The expansion archive comes with the app from the store, not from a download: only the entry
// limit holds.
const unsigned long long kNoTotalLimit = ~0ull;

// The current entry's name when it is one the unpacker may write below the folder and its
// size is within the entry limit.
bool entryTarget(unzFile zip, const std::string& folder, int attempts, const UnpackRules& rules, std::string& target,
                 unsigned long& size)
{
    char name[kMaxEntryName + 1];
    unz_file_info info;
    if (!attempt(attempts, [&] { return unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0); })) {
        return false;
    }
    if (info.size_filename >= kMaxEntryName || std::strlen(name) != info.size_filename ||
        !ContainedPath::join(folder, name, target)) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "archive entry refused: %.64s", name);
        return false;
    }
    if (rules.guardState && namesPlayerState(firstComponent(name))) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "archive entry %.64s refused: it names a file of the player",
                            name);
        return false;
    }
    // minizip inflates no further than the declared size, so this bounds what is written.
    if (info.uncompressed_size > kMaxEntrySize) {
        engine::Log::writef(engine::LogLevel::Error, kTag,
                            "archive entry %.64s refused: %lu bytes is over the %lu-byte limit", name,
                            static_cast<unsigned long>(info.uncompressed_size), kMaxEntrySize);
        return false;
    }
    size = static_cast<unsigned long>(info.uncompressed_size);
    return true;
}

// What one unpack has written so far, taken back when it fails: a failed or refused archive
// leaves nothing of itself behind.
struct Written {
    std::vector<std::string> files;
    std::vector<std::string> folders;  // made by this unpack, outermost first

    void undo()
    {
        for (auto it = files.rbegin(); it != files.rend(); ++it) {
            std::remove(it->c_str());
        }
        for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
            rmdir(it->c_str());  // only while empty
        }
    }
};

bool isFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeFolder(const std::string& path, Written& written)
{
    std::string bare = path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    if (isFolder(bare)) {
        return true;
    }
    if (!KvCommon::createDirectoryByFullPath(path.c_str())) {
        return false;
    }
    written.folders.push_back(bare);
    return true;
}

// Creates the folders between the unpack folder and the target that the archive has no
// entries for; the target passed the contained-path check, so each stays inside.
bool createParents(const std::string& folder, const std::string& target, Written& written)
{
    for (size_t slash = target.find('/', folder.size()); slash != std::string::npos && slash + 1 < target.size();
         slash = target.find('/', slash + 1)) {
        if (!makeFolder(target.substr(0, slash + 1), written)) {
            return false;
        }
    }
    return true;
}

Unpacked unpackEntry(unzFile zip, const std::string& folder, const std::string& target, int attempts,
                     Written& written)
{
    if (!createParents(folder, target, written)) {
        return Unpacked::FolderFailed;
    }
    if (target.back() == '/') {
        return makeFolder(target, written) ? Unpacked::Ok : Unpacked::FolderFailed;
    }
    if (!attempt(attempts, [&] { return unzOpenCurrentFile(zip); })) {
        return Unpacked::Failed;
    }
    std::FILE* out = nullptr;
    for (int i = 0; i < attempts && !out; ++i) {
        out = std::fopen(target.c_str(), "wb");
    }
    bool copied = out && copyEntry(zip, out, attempts);
    bool closed = out && std::fclose(out) == 0;
    // A damaged entry (checksum mismatch) fails like any other error.
    bool intact = unzCloseCurrentFile(zip) == UNZ_OK;
    if (copied && closed && intact) {
        written.files.push_back(target);
        return Unpacked::Ok;
    }
    if (out) {
        std::remove(target.c_str());  // no damaged or partial file where the game reads its resources
    }
    return Unpacked::Failed;
}

// Every entry's name and size, checked before anything is written.
bool scanArchive(unzFile zip, const std::string& folder, uLong count, int attempts, const UnpackRules& rules)
{
    unsigned long long total = 0;
    for (uLong i = 0; i < count; ++i) {
        std::string target;
        unsigned long size = 0;
        if (!entryTarget(zip, folder, attempts, rules, target, size)) {
            return false;
        }
        total += size;
        if (total > rules.limit) {
            engine::Log::writef(engine::LogLevel::Error, kTag,
                                "archive refused: it unpacks to more than its %llu-byte limit", rules.limit);
            return false;
        }
        if (i + 1 < count && !attempt(attempts, [&] { return unzGoToNextFile(zip); })) {
            return false;
        }
    }
    return attempt(attempts, [&] { return unzGoToFirstFile(zip); });
}

// Every entry of the archive, in archive order, into the folder (ending in "/"); each
// minizip step is tried `attempts` times. Nothing is written unless every entry passes the
// checks, and a failure part-way takes back what was written.
Unpacked unpackArchive(const std::string& folder, const std::string& zipPath, int attempts,
                       unsigned long long limit)
{
    unzFile zip = nullptr;
    for (int i = 0; i < attempts && !zip; ++i) {
        zip = unzOpen(zipPath.c_str());
    }
    if (!zip) {
        return Unpacked::Failed;
    }
    const UnpackRules rules{limit, withSlash(folder) == withSlash(KvCommon::getCachePath())};
    unz_global_info global;
    Unpacked result = Unpacked::Ok;
    if (!attempt(attempts, [&] { return unzGetGlobalInfo(zip, &global); }) ||
        !scanArchive(zip, folder, global.number_entry, attempts, rules)) {
        result = Unpacked::Failed;
    }
    Written written;
    for (uLong i = 0; result == Unpacked::Ok && i < global.number_entry; ++i) {
        std::string target;
        unsigned long size = 0;
        result = entryTarget(zip, folder, attempts, rules, target, size)
                     ? unpackEntry(zip, folder, target, attempts, written)
                     : Unpacked::Failed;
        if (result == Unpacked::Ok && i + 1 < global.number_entry &&
            !attempt(attempts, [&] { return unzGoToNextFile(zip); })) {
            result = Unpacked::Failed;
        }
    }
    unzClose(zip);
    if (result != Unpacked::Ok) {
        written.undo();
    }
    return result;
}

// ---- Jobs ----

// The expansion-archive job; its thread keeps the record alive while it runs.
struct ObbJob {
    std::string folder;
    std::string path;
    std::atomic<int> state{kRunning};
};

// One asset-package job; fields other than state are fixed once the thread starts.
struct AssetJob {
    std::string folder;
    std::string zipPath;
    std::string tag;
    int version = 0;
    int state = kRunning;  // under s_jobLock
    std::string source;
    std::string extra;
    unsigned size = 0;
    int flag = 0;
    KvAssetsManager* manager = nullptr;
    std::shared_ptr<const bool> managerAlive;  // the retry is dropped once the manager is gone
    std::string resourceFolder;  // the language's, taken on the main thread
    sem_t ended;                 // posted once, as the thread's last act
    bool semaphoreReady = false;
    bool waited = false;

    ~AssetJob()
    {
        if (semaphoreReady) {
            sem_destroy(&ended);
        }
    }
};

std::shared_ptr<ObbJob> s_obbJob;
std::mutex s_jobLock;
bool s_lockReady = false;  // main thread only
std::shared_ptr<AssetJob> s_assetJob;
std::thread s_assetThread;
KvCommon::UnpackRetryHandler s_retryHandler = nullptr;
std::recursive_mutex s_assetsLock;  // the asset-version object and the working version

void setJobState(AssetJob& job, int state)
{
    std::lock_guard<std::mutex> lock(s_jobLock);
    job.state = state;
}

void removeJobFile(const AssetJob& job)
{
    std::lock_guard<std::mutex> lock(s_jobLock);
    KvCommon::removeFileByFullPath(job.zipPath.c_str());
}

// Hands the package back to the manager on the main thread, unless it was destroyed meanwhile.
void requestRetry(const AssetJob& job, const KvUnpackRetry& retry)
{
    KvAssetsManager* manager = job.manager;
    std::shared_ptr<const bool> alive = job.managerAlive;
    engine::MainThreadQueue::post([manager, alive, retry] {
        if (manager && !(alive && *alive)) {
            engine::Log::writef(engine::LogLevel::Error, kTag, "retry of package %s dropped: its manager is gone",
                                retry.tag.c_str());
        } else if (s_retryHandler) {
            s_retryHandler(manager, retry);
        } else {
            engine::Log::writef(engine::LogLevel::Error, kTag, "no retry handler for package %s", retry.tag.c_str());
        }
    });
}

void uncompressThreadFunction(std::shared_ptr<AssetJob> job)
{
    engine::CCAutoreleasePool pool;
    KvUnpackRetry retry{job->tag, job->version, job->source, job->size, job->folder, job->flag, job->extra};
    std::string folder = withSlash(job->folder);
    if (!KvCommon::createDirectoryByFullPath((folder + job->resourceFolder).c_str())) {
        setJobState(*job, kFileSystemFailure);
        removeJobFile(*job);
    } else {
        Unpacked result = unpackArchive(folder, job->zipPath, kJobAttempts, downloadLimit(job->size));
        if (result == Unpacked::Ok) {
            KvCommon::setAssetsVersion(job->tag.c_str(), job->version);
            // The pack is in place; a version that cannot be stored is a file-system failure.
            setJobState(*job, KvCommon::flushAssetsVersion() ? kEnded : kFileSystemFailure);
        } else {
            setJobState(*job, result == Unpacked::FolderFailed ? kFileSystemFailure : kEnded);
        }
        removeJobFile(*job);
        if (result != Unpacked::Ok) {
            requestRetry(*job, retry);
        }
    }
    pool.clear();
    sem_post(&job->ended);
}

void finishAssetThread(bool join)
{
    if (s_assetThread.joinable()) {
        if (join) {
            s_assetThread.join();
        } else {
            s_assetThread.detach();
        }
    }
}

// ---- Asset versions ----

std::string listFileName()
{
    return DungeonClearInfo::getCurrentListFolder();
}

picojson::object& assetsObject()
{
    if (!KvCommon::m_assetsListValue.is<picojson::object>()) {
        KvCommon::m_assetsListValue = picojson::value(picojson::object());
    }
    return KvCommon::m_assetsListValue.get<picojson::object>();
}

const picojson::value* assetsMember(const char* key)
{
    return JsonUtil::member(KvCommon::m_assetsListValue, commonFilesText(key));
}

std::string writablePath(const char* name)
{
    return KvCommon::getCachePath() + commonFilesText(name);
}

} // namespace

// ---- Writable folder and files ----

std::string KvCommon::getCachePath()
{
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath();
}

std::string KvCommon::getDocumentPath()
{
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath();
}

bool KvCommon::writeFile(const char* name, unsigned char* data, unsigned long len)
{
    return FileUtil::writeFile(name, data, len);
}

bool KvCommon::isFileExist(const char* name) { return FileUtil::isFileExist(name); }
bool KvCommon::isFileExistByFullPath(const char* path) { return FileUtil::isFileExistByFullPath(path); }
void KvCommon::removeFile(const char* name) { removeFileByFullPath(writablePath(name).c_str()); }
void KvCommon::removeFileByFullPath(const char* path) { KvCommon_objc::removeFileByFullPath(path); }

void KvCommon::renameFile(const char* from, const char* to)
{
    renameFileByFullPath(writablePath(from).c_str(), writablePath(to).c_str());
}

void KvCommon::renameFileByFullPath(const char* from, const char* to)
{
    KvCommon_objc::renameFileByFullPath(from, to);
}

int KvCommon::createDirectory(const char* name) { return createDirectoryByFullPath(writablePath(name).c_str()); }

int KvCommon::createDirectoryByFullPath(const char* path)
{
    return KvCommon_objc::createDirectoryByFullPath(path) ? 1 : 0;
}

void KvCommon::deleteTmpFile(const char* name)
{
    std::string path;
    if (!ContainedPath::join(getCachePath(), commonFilesText(name) + ".tmp", path)) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "temporary file name refused");
        return;
    }
    if (engine::CCFileUtils::sharedFileUtils()->isFileExist(path)) {
        removeFileByFullPath(path.c_str());
    }
}

engine::CCTexture2D* KvCommon::getTextureFromZip(const char* zipPath, const char* fileName)
{
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(
        engine::CCFileUtils::sharedFileUtils()->getFileDataFromZip(zipPath, fileName, &size));
    if (!data) {
        return nullptr;
    }
    auto* image = new engine::CCImage();
    engine::CCTexture2D* texture = nullptr;
    if (image->initWithImageData(data.get(), size)) {
        texture = engine::CCTextureCache::sharedTextureCache()->addUIImage(image, commonFilesText(fileName).c_str());
    }
    image->release();
    return texture;
}

engine::CCSprite* KvCommon::createSprite(const char* file, const char* fallback)
{
    engine::CCSprite* sprite = engine::CCSprite::create(file);
    return sprite ? sprite : engine::CCSprite::create(fallback);
}

engine::CCTexture2D* KvCommon::createTexture(const char* file, const char* fallback)
{
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    engine::CCTexture2D* texture = cache->addImage(file);
    return texture ? texture : cache->addImage(fallback);
}

// ---- Unpacking ----

int KvCommon::uncompress(const char* folder, const char* zipPath)
{
    return unpackArchive(withSlash(commonFilesText(folder)), commonFilesText(zipPath), 1, downloadLimit(0)) == Unpacked::Ok ? 1 : 0;
}

void KvCommon::uncompressObbThread(const char* folder, const char* obbPath)
{
    auto job = std::make_shared<ObbJob>();
    job->folder = commonFilesText(folder);
    job->path = commonFilesText(obbPath);
    s_obbJob = job;
    // Counted as work from before the thread starts until its function has returned.
    auto working = std::make_shared<engine::MainThreadQueue::Working>();
    std::thread([job, working] {
        engine::CCAutoreleasePool pool;
        setLoadPartZeroResourceSuccess(unpackArchive(withSlash(job->folder), job->path, 1, kNoTotalLimit) ==
                                       Unpacked::Ok);
        job->state = kEnded;
    }).detach();
}

bool KvCommon::isUncompressObbThreadDone()
{
    return getConfigValue() == kNoExpansionArchive || !s_obbJob || s_obbJob->state == kEnded;
}

void KvCommon::setLoadPartZeroResourceSuccess(bool success) { m_loadPartZeroResourceSuccess = success; }

bool KvCommon::isLoadPartZeroResourceSuccess()
{
    if (getConfigValue() != kNoExpansionArchive) {
        engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
        settings->setBoolForKey("obb_uncompress_success", m_loadPartZeroResourceSuccess);
        settings->flush();
    }
    return m_loadPartZeroResourceSuccess;
}

int KvCommon::getConfigValue()
{
    if (m_configValue == -1) {
        m_configValue = pdkt::getConfigValue();
    }
    return m_configValue;
}

int KvCommon::uncompressThread(const char* folder, const char* zipPath, int version, const char* tag,
                               const char* source, const char* extra, unsigned size, int flag,
                               KvAssetsManager* manager)
{
    s_lockReady = true;
    auto job = std::make_shared<AssetJob>();
    if (sem_init(&job->ended, 0, 0) != 0) {
        return 0;
    }
    job->semaphoreReady = true;
    job->folder = commonFilesText(folder);
    job->zipPath = commonFilesText(zipPath);
    job->tag = commonFilesText(tag);
    job->version = version;
    job->source = commonFilesText(source);
    job->extra = commonFilesText(extra);
    job->size = size;
    job->flag = flag;
    job->manager = manager;
    job->managerAlive = manager ? manager->lifeFlag() : nullptr;
    job->resourceFolder = DungeonClearInfo::getCurrentFolder();
    // A job that was never waited for keeps running on its own record.
    finishAssetThread(false);
    {
        std::lock_guard<std::mutex> lock(s_jobLock);
        s_assetJob = job;
    }
    auto working = std::make_shared<engine::MainThreadQueue::Working>();
    s_assetThread = std::thread([job, working] { uncompressThreadFunction(job); });
    return 1;
}

bool KvCommon::isThreadData() { return s_assetJob != nullptr; }

bool KvCommon::isThreadAlive()
{
    if (!s_lockReady) {
        s_lockReady = true;
        return false;
    }
    std::lock_guard<std::mutex> lock(s_jobLock);
    return s_assetJob && s_assetJob->state != kIdle;
}

int KvCommon::getThreadState()
{
    std::lock_guard<std::mutex> lock(s_jobLock);
    return s_assetJob ? s_assetJob->state : kIdle;
}

void KvCommon::waitThread()
{
    std::shared_ptr<AssetJob> job = s_assetJob;
    if (!job || job->waited) {
        return;
    }
    while (sem_wait(&job->ended) != 0 && errno == EINTR) {
    }
    job->waited = true;
    {
        std::lock_guard<std::mutex> lock(s_jobLock);
        if (job->state != kFileSystemFailure) {
            job->state = kIdle;
        }
    }
    finishAssetThread(true);
}

void KvCommon::removeThreadFile()
{
    if (s_assetJob) {
        removeJobFile(*s_assetJob);
    }
}

void KvCommon::removeThreadData()
{
    std::shared_ptr<AssetJob> job;
    {
        std::lock_guard<std::mutex> lock(s_jobLock);
        job.swap(s_assetJob);
    }
    // A thread not waited for goes on alone; it holds its own reference to the record.
    finishAssetThread(false);
    s_lockReady = false;
}

void KvCommon::setUnpackRetryHandler(UnpackRetryHandler handler) { s_retryHandler = handler; }

// ---- Asset versions ----

void KvCommon::loadAssetsVersion()
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    unsigned long size = 0;
    std::string name = listFileName();
    std::unique_ptr<unsigned char[]> data;
    if (!name.empty() && FileUtil::isFileExist(name.c_str())) {
        data = FileUtil::openFile(name.c_str(), &size);
    }
    if (!data) {
        m_assetsListValue = picojson::value();
        m_workResourceVersion = 0;
        return;
    }
    const char* begin = reinterpret_cast<const char*>(data.get());
    JsonUtil::parse(begin, begin + size, m_assetsListValue);
}

bool KvCommon::flushAssetsVersion()
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    std::string name = listFileName();
    if (name.empty() || !m_assetsListValue.is<picojson::object>()) {
        return true;  // nothing to write
    }
    std::string json = JsonUtil::serialize(m_assetsListValue);
    if (!FileUtil::writeFile(name.c_str(), reinterpret_cast<const unsigned char*>(json.data()), json.size())) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "asset-version file %s not written", name.c_str());
        return false;
    }
    return true;
}

void KvCommon::setResourceVersion(int version)
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    m_workResourceVersion = version;
}

int KvCommon::getResourceVersion()
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    const picojson::value* v = assetsMember(kResourceVersionKey);
    return v && v->is<double>() ? JsonUtil::toInt(*v) : 0;
}

bool KvCommon::flushResourceVersion()
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    assetsObject()[kResourceVersionKey] = picojson::value(static_cast<int64_t>(m_workResourceVersion));
    return flushAssetsVersion();
}

int KvCommon::getAssetsVersion(const char* tag)
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    const picojson::value* v = assetsMember(tag);
    return v && v->is<double>() ? JsonUtil::toInt(*v) : -1;
}

void KvCommon::setAssetsVersion(const char* tag, int version)
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    assetsObject()[commonFilesText(tag)] = picojson::value(static_cast<int64_t>(version));
}

std::string KvCommon::getAssetsTag(const char* key)
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    const picojson::value* v = assetsMember(key);
    return v && v->is<std::string>() ? v->get<std::string>() : std::string();
}

void KvCommon::setAssetsTag(const char* key, const char* value)
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    assetsObject()[commonFilesText(key)] = picojson::value(commonFilesText(value));
}

picojson::object KvCommon::getAssetsList()
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    return m_assetsListValue.is<picojson::object>() ? m_assetsListValue.get<picojson::object>() : picojson::object();
}

void KvCommon::removeAssetsFile()
{
    std::lock_guard<std::recursive_mutex> lock(s_assetsLock);
    std::string name = listFileName();
    if (!name.empty()) {
        removeFile(name.c_str());
    }
    m_assetsListValue = picojson::value();
}

// ---- Probes and the log file ----

bool KvCommon::checkFirstDlVersion()
{
    const char* const name = "firstDl.bin";
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data = FileUtil::isFileExist(name) ? FileUtil::openFile(name, &size) : nullptr;
    return data && std::string(reinterpret_cast<const char*>(data.get()), size) == getVersionString();
}

bool KvCommon::checkMonster(int id)
{
    char name[64];
    std::snprintf(name, sizeof name, "/images/motion/resources-iphonehd/MT_%d.png", id);
    return isFileExistByFullPath((getCachePath() + DungeonClearInfo::getCurrentFolder() + name).c_str());
}

bool KvCommon::isExistingMonsterDownLoadScene()
{
    static const int kMonsters[] = {110000163, 140000064, 160000111, 140000082,
                                    110000015, 130000058, 150000106, 140000092};
    for (int id : kMonsters) {
        if (checkMonster(id)) {
            return true;
        }
    }
    return false;
}

void KvCommon::writeLog(const char* line)
{
    const char* const name = "log.bin";
    std::string content;
    if (FileUtil::isFileExist(name)) {
        if (std::unique_ptr<unsigned char[]> old = FileUtil::openFile(name)) {
            content = reinterpret_cast<const char*>(old.get());  // up to its first NUL
        }
    }
    content += commonFilesText(line);
    content += '\n';
    FileUtil::writeFile(name, reinterpret_cast<const unsigned char*>(content.c_str()), content.size() + 1);
}
