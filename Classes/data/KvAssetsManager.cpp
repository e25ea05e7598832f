#include "data/KvAssetsManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/ContainedPath.h"
#include "common/DataTextFormat.h"
#include "common/FileUtil.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpClient.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/network/CCHttpResponse.h"

int KvAssetsManager::m_packId = 0;
bool KvAssetsManager::isFirstDownload = false;
std::string KvAssetsManager::s_downloadBase;

namespace {

const char* const kTag = "KvAssetsManager";
const unsigned kPartSize = 0x100000;
const size_t kPartNameLimit = 63;   // the part name's buffer holds 64 bytes
const size_t kPathLimit = 255;      // URL, temporary and finished names: 256 bytes
const int kFinishedPart = 999;
const char* const kVersionSuffix = ".version";  // the temporary file's companion
// Downloads of one pack whose unpacking failed before the failure is reported to the scene.
const int kUnpackAttempts = 3;

// True for a format with exactly one integer conversion (flags and width allowed) and no
// other "%" than "%%". A width the part name's buffer cannot hold is refused before any
// name is formatted (a width of hundreds of millions would be formatted in full).
bool isPartFormat(const std::string& format)
{
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0", format[j])) {
            ++j;
        }
        size_t width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            width = std::min(width * 10 + static_cast<size_t>(format[j] - '0'), kPartNameLimit + 1);
            ++j;
        }
        if (j >= format.size() || !std::strchr("diu", format[j]) || width > kPartNameLimit) {
            return false;
        }
        ++conversions;
        i = j;
    }
    return conversions == 1;
}

std::string partName(const std::string& format, int64_t n)
{
    return DataTextFormat::format(format, {n});
}

std::string languageFolder()
{
    switch (DungeonClearInfo::getCurrentLanguage()) {
    case 0: return "EN/";
    case 1: return "TH/";
    case 2: return "VN/";
    case 3: return "CN/";
    default: return "";
    }
}

bool isDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool cacheFolderMissing() { return !isDirectory(KvCommon::getCachePath()); }

int tutorialStep()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.tutorial;
}

void handleRetry(KvAssetsManager* manager, const KvUnpackRetry& retry)
{
    if (!manager) {
        return;
    }
    AssetsDataElement element;
    element.tag = retry.tag;
    element.version = static_cast<unsigned>(retry.version);
    element.file = retry.source;
    element.size = retry.size;
    element.pack = retry.flag;
    element.url = retry.extra;
    manager->retryDownload(element);
}

// Why an element of the list cannot be used, or null.
const char* refusal(const AssetsDataElement& e, const std::string& base)
{
    if (!ContainedPath::isContained(e.tag) || e.tag.find('/') != std::string::npos) {
        return "tag is not a plain name";
    }
    if (!isPartFormat(e.file)) {
        return "file is not a part-number format";
    }
    std::string lastPart = partName(e.file, static_cast<int64_t>(e.size / kPartSize) + 1);
    for (const std::string& part : {partName(e.file, 1), lastPart, partName(e.file, kFinishedPart)}) {
        if (part.size() > kPartNameLimit || (base + "XX/" + part).size() > kPathLimit) {
            return "part name too long";
        }
    }
    std::string finished;
    KvAssetsManager::splitPath(partName(e.file, kFinishedPart), nullptr, &finished);
    std::string cache = KvCommon::getCachePath();
    std::string joined;
    if (!ContainedPath::join(cache, finished, joined) || !ContainedPath::join(cache, e.file, joined)) {
        return "file name leaves the folder";
    }
    if (finished.size() > kPathLimit || (e.tag + ".tmp" + kVersionSuffix).size() > kPathLimit) {
        return "file name too long";
    }
    return nullptr;
}

} // namespace

KvAssetsManager::KvAssetsManager()
{
    KvCommon::setUnpackRetryHandler(handleRetry);
}

// ---- Temporary files ----

// The temporary file's companion records the pack version its parts belong to.
std::string KvAssetsManager::tempVersionName(const std::string& tag)
{
    return createTempFileName(tag) + kVersionSuffix;
}

void KvAssetsManager::dropTempFile(const std::string& tag)
{
    KvCommon::deleteTmpFile(tag.c_str());
    FileUtil::deleteFile(tempVersionName(tag).c_str());
}

// Cuts the file back to whole parts, so that a resume appends the next part where it belongs.
// False when the file cannot be cut.
bool KvAssetsManager::cutToWholeParts(const std::string& path, unsigned long size)
{
    unsigned long whole = size / kPartSize * kPartSize;
    if (whole == size) {
        return true;
    }
    engine::Log::writef(engine::LogLevel::Error, kTag, "torn temporary file cut from %lu to %lu bytes", size, whole);
    return ::truncate(path.c_str(), static_cast<off_t>(whole)) == 0;
}

// The bytes of the element's temporary file that a download can go on from: none when the
// file was started for another version of the pack (it is dropped), whole parts only when a
// write was torn (the rest is cut off).
unsigned long KvAssetsManager::resumableBytes(const AssetsDataElement& element)
{
    std::string tmp = tempPath(element.tag);
    if (!KvCommon::isFileExistByFullPath(tmp.c_str())) {
        return 0;
    }
    std::unique_ptr<unsigned char[]> started = FileUtil::openFile(tempVersionName(element.tag).c_str());
    if (!started || std::to_string(element.version) != reinterpret_cast<const char*>(started.get())) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "temporary file of %s dropped: not of version %u",
                            element.tag.c_str(), element.version);
        dropTempFile(element.tag);
        return 0;
    }
    unsigned long size = getFileSize(tmp);
    if (size < element.size && !cutToWholeParts(tmp, size)) {
        dropTempFile(element.tag);
        return 0;
    }
    return size < element.size ? size / kPartSize * kPartSize : size;
}

KvAssetsManager::~KvAssetsManager()
{
    KvHttpClient::sharedKvHttpClient()->cancelRequestsOfTarget(this);
    if (m_downloadingElem) {
        m_downloadingElem->release();
    }
}

void KvAssetsManager::loadAssetsList(const picojson::object& list)
{
    if (list.empty()) {
        return;
    }
    m_list.clear();
    for (const picojson::value& v : JsonRead::array(list, "files")) {
        const picojson::object& o = JsonRead::asObject(v);
        AssetsDataElement e;
        e.tag = JsonRead::str(o, "tag");
        e.version = static_cast<unsigned>(JsonRead::num64(o, "version"));
        e.file = JsonRead::str(o, "file");
        e.size = static_cast<unsigned>(JsonRead::num64(o, "size"));
        e.outpath = JsonRead::str(o, "outpath");
        e.pack = JsonRead::num(o, "pack");
        if (const char* why = refusal(e, downloadBase())) {
            engine::Log::writef(engine::LogLevel::Error, kTag, "asset list element dropped: %s", why);
            continue;
        }
        m_list.push_back(e);
    }
    const picojson::object& metadata = JsonRead::object(list, "metadata");
    m_target = JsonRead::str(metadata, "target");
    m_update = JsonRead::str(metadata, "update");
}

std::string KvAssetsManager::downloadBase()
{
    if (!s_downloadBase.empty()) {
        return s_downloadBase;
    }
    return KvSettings::has(KvSetting::AssetsDownloadBase) ? KvSettings::getText(KvSetting::AssetsDownloadBase)
                                                          : std::string(ASSETS_DOWNLOAD_ULR);
}

bool KvAssetsManager::checkVersion()
{
    KvCommon::loadAssetsVersion();
    int step = tutorialStep();
    bool first = KvCommon::isDuringTransition();
    bool second = KvCommon::isDuringTransitionB();
    if (step > 99 && !first && !second) {
        return KvCommon::getResourceVersion() < KvCommon::m_workResourceVersion;
    }
    if (m_packId == 0) {
        return (step == 0 || first) && checkFileVersion();
    }
    if (m_packId == 1) {
        return (step == 75 || second) && checkFileVersion();
    }
    return false;
}

bool KvAssetsManager::checkFileVersion()
{
    KvCommon::loadAssetsVersion();
    if (m_list.empty()) {
        return true;
    }
    for (const AssetsDataElement& e : m_list) {
        if (e.pack > m_packId) {
            continue;
        }
        int stored = KvCommon::getAssetsVersion(e.tag.c_str());
        if (cacheFolderMissing() || stored == -1 || stored < static_cast<int>(e.version)) {
            return true;
        }
    }
    return false;
}

void KvAssetsManager::startDownload()
{
    m_total = 0;
    m_done = 0;
    m_startTime = static_cast<long>(engine::Clock::wallSeconds());
    createDownloadQueue();
    download();
    if (m_delegate) {
        m_delegate->downloadProgress(m_total, m_done);
    }
}

void KvAssetsManager::resumeDownload()
{
    download();
    if (m_delegate) {
        m_delegate->downloadProgress(m_total, m_done);
    }
}

void KvAssetsManager::retryDownload(const AssetsDataElement& element)
{
    dropTempFile(element.tag);
    m_total += element.size;
    m_queue.push_back(element);
    int failures = ++m_unpackFailures[element.tag];
    if (!m_awaitingRetry) {
        return;  // the download loop is still running and comes to the pack in turn
    }
    // The loop ended waiting for this retry.
    m_awaitingRetry = false;
    if (failures >= kUnpackAttempts) {
        m_unpackFailures.erase(element.tag);
        engine::Log::writef(engine::LogLevel::Error, kTag, "pack %s failed to unpack %d times", element.tag.c_str(),
                            failures);
        if (m_delegate) {
            m_delegate->fileSystemError(3);  // the scene's retry resumes the queue
        }
        return;
    }
    download();
}

void KvAssetsManager::createDownloadQueue()
{
    m_queue.clear();
    KvCommon::loadAssetsVersion();
    bool fromExpansion = KvCommon::isLoadPartZeroResourceSuccess();
    if (fromExpansion) {
        std::string marker = DungeonClearInfo::getCurrentListFolder();
        if (!marker.empty() && !KvCommon::isFileExist(marker.c_str())) {
            unsigned char empty[] = {'{', '}'};
            KvCommon::writeFile(marker.c_str(), empty, sizeof(empty));
        }
        if (m_packId == 0) {
            m_total = 1.0;
            m_done = 1.0;
        }
    }
    for (const AssetsDataElement& e : m_list) {
        bool considered = fromExpansion ? m_packId != 0 : e.pack <= m_packId;
        if (!considered) {
            continue;
        }
        int stored = KvCommon::getAssetsVersion(e.tag.c_str());
        if (cacheFolderMissing()) {
            m_total += e.size;
        } else if (stored == -1) {
            m_done += resumableBytes(e);
            m_total += e.size;
        } else if (stored < static_cast<int>(e.version)) {
            std::string old;
            if (ContainedPath::join(KvCommon::getCachePath(), e.file, old) &&
                KvCommon::isFileExistByFullPath(old.c_str())) {
                KvCommon::removeFileByFullPath(old.c_str());
            }
            m_done += resumableBytes(e);
            m_total += e.size;
        } else {
            continue;
        }
        m_queue.push_back(e);
    }
}

void KvAssetsManager::download()
{
    if (m_queue.empty()) {
        if (tutorialStep() > 74) {
            KvCommon::flushResourceVersion();
        }
        if (m_delegate) {
            m_delegate->downloadAssetsAllCompleted(m_total, m_done);
        }
        return;
    }
    while (!m_queue.empty()) {
        AssetsDataElement& e = m_queue.front();
        if (m_stop) {
            dropTempFile(e.tag);
            return;
        }
        setDownloadingElem(engine::CCString::create(e.tag));
        unsigned long onDisk = resumableBytes(e);
        bool hasTmp = KvCommon::isFileExistByFullPath(tempPath(e.tag).c_str());
        if (hasTmp && onDisk >= e.size) {
            if (!finishFile(e)) {
                if (m_delegate) {
                    m_delegate->fileSystemError(3);
                }
                return;
            }
            m_unpacking.push_back(e);
            m_queue.erase(m_queue.begin());
            continue;
        }
        requestDownload(e, static_cast<unsigned>(onDisk));
        return;
    }
    complete();
}

void KvAssetsManager::complete()
{
    KvCommon::waitThread();
    KvCommon::removeThreadFile();
    if (KvCommon::getThreadState() == 3) {
        return;  // the scene sees the failed state and resumes
    }
    for (const AssetsDataElement& e : m_unpacking) {
        if (KvCommon::getAssetsVersion(e.tag.c_str()) != static_cast<int>(e.version)) {
            // Its unpacking failed: the retry on its way queues it again and goes on from here.
            m_awaitingRetry = true;
            return;
        }
    }
    m_unpacking.clear();
    m_unpackFailures.clear();
    if (tutorialStep() > 74) {
        KvCommon::flushResourceVersion();
    }
    if (m_delegate) {
        m_delegate->downloadAssetsAllCompleted(m_total, m_done);
    }
}

void KvAssetsManager::requestDownload(AssetsDataElement& element, unsigned bytesOnDisk)
{
    int64_t part = bytesOnDisk / kPartSize + 1;
    element.url = downloadBase() + languageFolder() + partName(element.file, part);
    int queued = KvHttpClient::sharedKvHttpClient()->requestUrlGet(
        element.url.c_str(), "tool/resource", this, callfuncND_selector(KvAssetsManager::onHttpRequestCompleted));
    if (!queued && m_delegate) {
        m_delegate->httpResponseError(nullptr);
    }
}

void KvAssetsManager::onHttpRequestCompleted(engine::CCNode*, void* data)
{
    auto* response = static_cast<engine::CCHttpResponse*>(data);
    if (response && response->isSucceed() && !response->getResponseData()->empty()) {
        const std::vector<char>& body = *response->getResponseData();
        if (m_queue.empty()) {
            return;
        }
        if (!writeTempFile(m_queue.front(), body.data(), body.size())) {
            if (m_delegate) {
                m_delegate->fileSystemError(6);
            }
            return;
        }
        m_done += static_cast<double>(body.size());
        if (m_delegate) {
            m_delegate->downloadProgress(m_total, m_done);
        }
        download();
        return;
    }
    if (!response || !response->isSucceed()) {
        KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    }
    if (m_delegate) {
        m_delegate->httpResponseError(response);
    }
}

bool KvAssetsManager::writeTempFile(const AssetsDataElement& element, const char* bytes, size_t length)
{
    if (!bytes || length == 0) {
        return false;
    }
    KvCommon::createDirectoryByFullPath(KvCommon::getCachePath().c_str());
    std::string tmp = tempPath(element.tag);
    if (!KvCommon::isFileExistByFullPath(tmp.c_str())) {
        std::string version = std::to_string(element.version);
        if (!FileUtil::writeFile(tempVersionName(element.tag).c_str(),
                                 reinterpret_cast<const unsigned char*>(version.data()), version.size())) {
            return false;
        }
    }
    FILE* file = std::fopen(tmp.c_str(), "ab+");
    if (!file) {
        return false;
    }
    size_t written = std::fwrite(bytes, 1, length, file);
    bool ok = written == length && !std::ferror(file);
    ok = std::fclose(file) == 0 && ok;
    if (!ok && !cutToWholeParts(tmp, getFileSize(tmp))) {
        dropTempFile(element.tag);
    }
    return ok;
}

bool KvAssetsManager::finishFile(const AssetsDataElement& element)
{
    std::string finished = KvCommon::getCachePath() + finishedName(element);
    KvCommon::renameFileByFullPath(tempPath(element.tag).c_str(), finished.c_str());
    FileUtil::deleteFile(tempVersionName(element.tag).c_str());
    bool previousGood;
    if (KvCommon::isThreadAlive()) {
        KvCommon::waitThread();
        KvCommon::removeThreadFile();
        previousGood = KvCommon::getThreadState() != 3;
    } else {
        previousGood = !KvCommon::isThreadData() || KvCommon::getThreadState() != 3;
    }
    int started = KvCommon::uncompressThread(KvCommon::getCachePath().c_str(), finished.c_str(),
                                             static_cast<int>(element.version), element.tag.c_str(),
                                             element.file.c_str(), element.url.c_str(), element.size, element.pack,
                                             this);
    return started != 0 && previousGood;
}

std::string KvAssetsManager::createTempFileName(const std::string& tag) { return tag + ".tmp"; }

void KvAssetsManager::setDownloadingElem(engine::CCString* tag)
{
    if (tag) {
        tag->retain();
    }
    if (m_downloadingElem) {
        m_downloadingElem->release();
    }
    m_downloadingElem = tag;
}

unsigned long KvAssetsManager::getFileSize(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return 0;
    }
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fclose(file);
    return size < 0 ? 0 : static_cast<unsigned long>(size);
}

void KvAssetsManager::splitPath(const std::string& path, std::string* directory, std::string* name)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        if (name) {
            *name = path;
        }
        return;
    }
    if (directory) {
        *directory = slash == 0 ? "/" : path.substr(0, slash);
    }
    if (name) {
        *name = path.substr(slash + 1);
    }
}

std::string KvAssetsManager::tempPath(const std::string& tag) { return KvCommon::getCachePath() + createTempFileName(tag); }

std::string KvAssetsManager::finishedName(const AssetsDataElement& element)
{
    std::string name;
    splitPath(partName(element.file, kFinishedPart), nullptr, &name);
    return name;
}
