#include "data/MessageManager.h"

#include <sys/stat.h>

#include <map>
#include <mutex>

#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"

namespace {

// A table in the current language's data folder.
std::string languageTable(const char* name)
{
    return DungeonClearInfo::getCurrentDataFolder() + name;
}

unsigned long s_tableReads = 0;

// A table read once, kept while its file stays as it was.
struct KeptTable {
    long long modifiedNs = 0;
    long long size = 0;
    unsigned long long inode = 0;
    engine::CCDictionary* table = nullptr;  // retained
};

std::mutex s_tablesMutex;
std::map<std::string, KeptTable>& keptTables()
{
    static auto* tables = new std::map<std::string, KeptTable>();  // lives as long as the process
    return *tables;
}

// The table at the path, read again only when its file has changed; null when it cannot be read.
engine::CCDictionary* tableAt(const std::string& tablePath)
{
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string fullPath = files->fullPathForFilename(tablePath.c_str());
    std::lock_guard<std::mutex> lock(s_tablesMutex);
    std::map<std::string, KeptTable>& tables = keptTables();
    struct stat status {};
    if (!files->fileStatus(fullPath, status)) {
        if (auto kept = tables.find(fullPath); kept != tables.end()) {
            CC_SAFE_RELEASE(kept->second.table);
            tables.erase(kept);
        }
        return nullptr;
    }
    const long long modifiedNs = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    KeptTable& kept = tables[fullPath];
    if (kept.table && kept.modifiedNs == modifiedNs && kept.size == static_cast<long long>(status.st_size) &&
        kept.inode == static_cast<unsigned long long>(status.st_ino)) {
        return kept.table;
    }
    CC_SAFE_RELEASE_NULL(kept.table);
    kept.table = engine::CCDictionary::createWithContentsOfFile(fullPath.c_str());
    ++s_tableReads;
    CC_SAFE_RETAIN(kept.table);
    kept.modifiedNs = modifiedNs;
    kept.size = static_cast<long long>(status.st_size);
    kept.inode = static_cast<unsigned long long>(status.st_ino);
    return kept.table;
}

} // namespace

unsigned long MessageManager::tableReads() { return s_tableReads; }

engine::CCString* MessageManager::getValueBase_(const char* key, const std::string& tablePath)
{
    if (!key) {
        return nullptr;
    }
    engine::CCDictionary* table = tableAt(tablePath);
    auto* text = table ? dynamic_cast<engine::CCString*>(table->objectForKey(key)) : nullptr;
    if (!text) {
        return nullptr;
    }
    std::string s = text->getCString();
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) {
        s.replace(at, 2, "\n");
    }
    return engine::CCString::create(s);
}

engine::CCString* MessageManager::getStoryValue(const char* key)
{
    return getValueBase_(key, "data/StoryMessage.plist");
}

engine::CCString* MessageManager::getMessageLabelValue(const char* key)
{
    return getValueBase_(key, languageTable("/MessageLabel.plist"));
}

engine::CCString* MessageManager::getTopGuideValue(const char* key)
{
    return getValueBase_(key, languageTable("/TopGuide.plist"));
}

engine::CCString* MessageManager::getDungeonValue(const char* key)
{
    return getValueBase_(key, languageTable("/DungeonMessage.plist"));
}

engine::CCString* MessageManager::getTutorialValue(const char* key)
{
    return getValueBase_(key, languageTable("/TutorialMessage.plist"));
}

engine::CCString* MessageManager::getValue(const char* key)
{
    return getValueBase_(key, languageTable("/QuorvathMessage.plist"));
}

engine::CCString* MessageManager::getErrorMessageByNode(int code)
{
    bool inTable = code == 82 || (code >= 501 && code <= 507) || code == 3000;
    if (!inTable) {
        return engine::CCString::create(CCLocalizedString("MESSAGEMANAGER_163_0", nullptr));
    }
    return getValueBase_(std::to_string(code).c_str(), languageTable("/ErrorMessageByNode.plist"));
}

engine::CCString* MessageManager::getErrorMessagePvpRequestByReson(int reason)
{
    return getValueBase_(std::to_string(reason).c_str(), languageTable("/ErrorMessagePvpRequest.plist"));
}
