#include "data/ForceKeyManager.h"

#include "common/FileUtil.h"
#include "common/StringUtil.h"

namespace {
const char* const kFile = "bfo.bin";
}

void ForceKeyManager::setVersion(const char* version)
{
    if (!StringUtil::isStringEmpty(version)) {
        m_forcekeyVersion = version;
    }
}

std::string ForceKeyManager::getVersion() const
{
    return m_forcekeyVersion;
}

bool ForceKeyManager::checkForceKey(int mode)
{
    if (!FileUtil::isFileExist(kFile)) {
        createFile();
        return true;
    }
    if (mode != 1) {
        std::string stored = openFile();
        const char* v = m_forcekeyVersion.c_str();
        if (StringUtil::checkString(stored.c_str(), v) || StringUtil::checkString(v, "0") ||
            StringUtil::checkString(v, "99999999")) {
            return true;
        }
    }
    FileUtil::deleteFile(kFile);
    createFile();
    return mode == 1;
}

bool ForceKeyManager::createFile()
{
    return FileUtil::writeFile(kFile, reinterpret_cast<const unsigned char*>(m_forcekeyVersion.c_str()),
                               m_forcekeyVersion.size() + 1);
}

std::string ForceKeyManager::openFile()
{
    auto data = FileUtil::openFile(kFile);
    return data ? std::string(reinterpret_cast<const char*>(data.get())) : std::string();
}
