#include "data/MessageManager.h"

#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

namespace {

// A table in the current language's data folder.
std::string languageTable(const char* name)
{
    return DungeonClearInfo::getCurrentDataFolder() + name;
}

} // namespace

engine::CCString* MessageManager::getValueBase_(const char* key, const std::string& tablePath)
{
    if (!key) {
        return nullptr;
    }
    engine::CCDictionary* table = engine::CCDictionary::createWithContentsOfFile(tablePath.c_str());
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
