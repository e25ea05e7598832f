#include "data/GachaLayoutDataManager.h"

#include <cstdio>

#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpClient.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/network/CCHttpResponse.h"

GachaLayoutDataManager* GachaLayoutDataManager::s_shared = nullptr;

namespace {

const char* const kTag = "GachaLayoutDataManager";

bool packageMissing(const GachaLayoutElementData& element)
{
    return element.hasUsablePackageName() && !KvCommon::isFileExistByFullPath(element.packagePath().c_str());
}

} // namespace

GachaLayoutDataManager* GachaLayoutDataManager::sharedGachaLayoutManager()
{
    if (!s_shared) {
        s_shared = new GachaLayoutDataManager();
    }
    return s_shared;
}

void GachaLayoutDataManager::purgeSharedGachaLayoutManager()
{
    if (s_shared) {
        s_shared->release();
        s_shared = nullptr;
    }
}

GachaLayoutDataManager::~GachaLayoutDataManager()
{
    KvHttpClient::sharedKvHttpClient()->cancelRequestsOfTarget(this);
}

void GachaLayoutDataManager::parseGachaLayoutData(const picojson::object& layout)
{
    m_groups.clear();
    std::map<std::string, std::string>& freeDraws = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap;
    for (const auto& group : layout) {
        std::vector<GachaLayoutElementData> elements;
        for (const auto& member : JsonRead::asObject(group.second)) {
            GachaLayoutElementData element;
            element.parse(JsonRead::asObject(member.second));
            DungeonClearInfo::setIsChangedGacha(1, false);
            DungeonClearInfo::setIsChangedGacha(2, false);
            if (!freeDraws.count(element.gacha_id)) {
                freeDraws[element.gacha_id] = element.next_valid_time + "+" + std::to_string(element.left_free_times);
            }
            if (!element.hasUsablePackageName()) {
                engine::Log::writef(engine::LogLevel::Error, kTag, "gacha package name refused");
            }
            elements.push_back(element);
        }
        m_groups.push_back(elements);
    }
}

std::vector<GachaLayoutElementData>* GachaLayoutDataManager::getGachaLayoutElementList(int group)
{
    if (m_groups.empty() || group < 0 || static_cast<size_t>(group) >= m_groups.size()) {
        return nullptr;
    }
    return &m_groups[group];
}

bool GachaLayoutDataManager::checkVersion()
{
    for (const auto& group : m_groups) {
        for (const GachaLayoutElementData& element : group) {
            if (packageMissing(element)) {
                return true;
            }
        }
    }
    return false;
}

void GachaLayoutDataManager::startDownload()
{
    createDownloadQueueAndCleanUp();
    download();
}

void GachaLayoutDataManager::createDownloadQueueAndCleanUp()
{
    for (const auto& group : m_groups) {
        for (const GachaLayoutElementData& element : group) {
            if (packageMissing(element)) {
                m_queue.push_back(GachaLayoutDownLoadElem{element.dl_name});
            }
        }
    }
    KvCommon::getFileList();  // lists nothing on this platform: nothing is pruned
}

void GachaLayoutDataManager::download()
{
    if (m_queue.empty()) {
        if (m_delegate) {
            m_delegate->downloadAssetsAllCompleted();
        }
        return;
    }
    requestDownload(m_queue.front().name);
}

void GachaLayoutDataManager::requestDownload(const std::string& package)
{
    picojson::object file;
    file["filename"] = picojson::value(package + ".zip");
    picojson::object params;
    params["dl"] = picojson::value(file);
    int queued = KvHttpClient::sharedKvHttpClient()->request(
        "tool/resource", &params, this, callfuncND_selector(GachaLayoutDataManager::onHttpRequestCompleted));
    if (!queued && m_delegate) {
        m_delegate->httpResponseError(nullptr);
    }
}

void GachaLayoutDataManager::onHttpRequestCompleted(engine::CCNode*, void* data)
{
    auto* response = static_cast<engine::CCHttpResponse*>(data);
    if (!response || !response->isSucceed() || response->getResponseData()->empty() || m_queue.empty()) {
        if (m_delegate) {
            m_delegate->httpResponseError(response);
        }
        return;
    }
    const std::vector<char>& body = *response->getResponseData();
    if (!writeFile(m_queue.front().name, body.data(), body.size())) {
        if (m_delegate) {
            m_delegate->fileSystemError();
        }
        return;
    }
    m_queue.erase(m_queue.begin());
    download();
}

bool GachaLayoutDataManager::writeFile(const std::string& package, const char* bytes, size_t length)
{
    KvCommon::createDirectoryByFullPath(KvCommon::getCachePath().c_str());
    std::string path = KvCommon::getCachePath() + package + ".zip";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    size_t written = length ? std::fwrite(bytes, 1, length, file) : 0;
    bool ok = length > 0 && written == length && !std::ferror(file);
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::remove(path.c_str());
    }
    return ok;
}

void GachaLayoutDataManager::clear()
{
    m_groups.clear();
    m_queue.clear();
    m_delegate = nullptr;
}
