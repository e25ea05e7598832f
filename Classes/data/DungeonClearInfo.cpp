#include "data/DungeonClearInfo.h"

int DungeonClearInfo::current_language = 0;

namespace {

// Names by language 0-3.
std::string byLanguage(int language, const char* const (&names)[4], const char* other)
{
    return language >= 0 && language < 4 ? names[language] : other;
}

} // namespace

void DungeonClearInfo::setCurrentLanguage(int language)
{
    current_language = language;
}

int DungeonClearInfo::getCurrentLanguage()
{
    return current_language;
}

std::string DungeonClearInfo::getCurrentFolder()
{
    static const char* const names[4] = {"Published-iOS-EN", "Published-iOS-TH", "Published-iOS-VN",
                                         "Published-iOS-CN"};
    return byLanguage(current_language, names, names[0]);
}

std::string DungeonClearInfo::getCurrentDataFolder()
{
    static const char* const names[4] = {"data-en", "data-th", "data-vn", "data-cn"};
    return byLanguage(current_language, names, names[0]);
}

std::string DungeonClearInfo::getCurrentListFolder()
{
    static const char* const names[4] = {"list_en.bin", "list_th.bin", "list_vn.bin", "list_cn.bin"};
    return byLanguage(current_language, names, "");
}
