#include "ccb/scene/CCBSceneInformation.h"

#include <filesystem>
#include <system_error>

#include "common/KvCommon.h"
#include "engine/base/CCLog.h"

std::string CCBSceneInformation::m_htmlString;
std::string CCBSceneInformation::m_htmlEventString;
std::string CCBSceneInformation::m_baseUrlKey;
std::string CCBSceneInformation::m_pvpUrl;
std::string CCBSceneInformation::m_pvpCaption;
int CCBSceneInformation::m_openInfoId = 0;
int CCBSceneInformation::m_NowInfomationId = -1;
bool CCBSceneInformation::m_bBootInformation = false;
bool CCBSceneInformation::m_isHttpError = false;
bool CCBSceneInformation::m_InfoLoadFlag = false;
std::string CCBSceneInformation::m_returnSceneFile;

namespace {

const char* const kViewTagKey = "infoview";
const char* const kNewsTagKey = "infomation";
const char* const kNewsFolder = "info";

} // namespace

int CCBSceneInformation::getViewTag()
{
    KvCommon::loadAssetsVersion();
    return KvCommon::getAssetsVersion(kViewTagKey);
}

void CCBSceneInformation::setViewTag(int tag)
{
    KvCommon::loadAssetsVersion();
    KvCommon::setAssetsVersion(kViewTagKey, tag);
    KvCommon::flushAssetsVersion();
}

bool CCBSceneInformation::checkVersion(const char* key)
{
    KvCommon::loadAssetsVersion();
    const std::string tag = KvCommon::getAssetsTag(kNewsTagKey);
    std::error_code error;
    const bool folder = std::filesystem::is_directory(KvCommon::getCachePath() + kNewsFolder, error);
    return tag.empty() || tag != (key ? key : "") || !folder;
}

bool CCBSceneInformation::writeResourceFile(const unsigned char* data, unsigned length)
{
    const std::string cache = KvCommon::getCachePath();
    std::error_code error;
    std::filesystem::remove_all(cache + kNewsFolder, error);
    const std::string tmp = cache + "info.tmp";
    if (length == 0 || !KvCommon::writeFile("info.tmp", const_cast<unsigned char*>(data), length)) {
        KvCommon::removeFileByFullPath(tmp.c_str());
        return false;
    }
    KvCommon::createDirectoryByFullPath(cache.c_str());
    const bool unpacked = KvCommon::uncompress(cache.c_str(), tmp.c_str()) != 0;
    KvCommon::removeFileByFullPath(tmp.c_str());
    if (!unpacked) {
        engine::CCLog("CCBSceneInformation: the news package does not unpack");
        return false;
    }
    KvCommon::loadAssetsVersion();
    KvCommon::setAssetsTag(kNewsTagKey, m_baseUrlKey.c_str());
    KvCommon::flushAssetsVersion();
    return true;
}
