#pragma once
// What one quest leaves behind and the app-wide selections the next scenes need. For now:
// the current language (0 English, 1 Thai, 2 Vietnamese, 3 Chinese) and its folders.

#include <string>

class DungeonClearInfo {
public:
    static void setCurrentLanguage(int language);
    static int getCurrentLanguage();
    // The language's resource, data and asset-version file names; unknown languages count as
    // English, except for the version file, which they have none of.
    static std::string getCurrentFolder();
    static std::string getCurrentDataFolder();
    static std::string getCurrentListFolder();

    static int current_language;
};
