#include "common/CCLocalizedString.h"

#include <map>
#include <memory>
#include <string>

#include "data/DungeonClearInfo.h"
#include "engine/platform/CCFileUtils.h"

namespace {

struct LocalizedTable {
    std::map<std::string, std::string> texts;
    std::string result;
    bool clearFlag = false;
};

LocalizedTable& table()
{
    static LocalizedTable t;
    return t;
}

const char* fileNameFor(int language)
{
    switch (language) {
    case 1: return "Localized_th";
    case 2: return "Localized_vn";
    case 3: return "Localized_cn";
    default: return "Localized_en";
    }
}

void trimFront(std::string& s, const char* chars)
{
    s.erase(0, s.find_first_not_of(chars));
}

void trimBack(std::string& s, const char* chars)
{
    size_t end = s.find_last_not_of(chars);
    s.erase(end == std::string::npos ? 0 : end + 1);
}

void trimBoth(std::string& s, const char* chars)
{
    trimBack(s, chars);
    trimFront(s, chars);
}

// One line of a table; false for comment lines and lines without "=".
bool parseLine(const std::string& line, std::string& key, std::string& text)
{
    if (line.find("/*") != std::string::npos || line.find("//") != std::string::npos) {
        return false;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
        return false;
    }
    // The character before "=" is the blank of "KEY" = "text".
    key = line.substr(0, eq);
    if (!key.empty()) {
        key.pop_back();
    }
    text = line.substr(eq + 1);
    trimBoth(key, " \t");
    trimBoth(text, " \t");
    trimBoth(key, "\"");
    trimFront(text, "\"");
    trimBack(text, ";");
    trimBack(text, "\"");
    for (size_t pos = 0; (pos = text.find("\\n", pos)) != std::string::npos; ++pos) {
        text.replace(pos, 2, "\n");
    }
    return true;
}

void loadTable(LocalizedTable& t, const char* fileName)
{
    std::string path = std::string("builtin/data-en/") + fileName;
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(engine::CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size));
    if (!data) {
        return;
    }
    std::string content(reinterpret_cast<const char*>(data.get()), size);
    // A table ends with a line end that belongs to no entry.
    if (!content.empty() && content.back() == '\n') {
        content.pop_back();
    }
    size_t start = 0;
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        std::string key;
        std::string text;
        if (parseLine(content.substr(start, end - start), key, text)) {
            t.texts.emplace(key, text);  // the first line of a key wins
        }
        start = end + 1;
    }
}

} // namespace

const char* CCLocalizedString(const char* key, const char*)
{
    if (!key) {
        return "";
    }
    LocalizedTable& t = table();
    const char* fileName = fileNameFor(DungeonClearInfo::getCurrentLanguage());
    if (t.clearFlag) {
        t.texts.clear();
        t.clearFlag = false;
    }
    if (t.texts.empty()) {
        loadTable(t, fileName);
    }
    auto it = t.texts.find(key);
    if (it == t.texts.end() || it->second.empty()) {
        return key;
    }
    t.result = it->second;
    return t.result.c_str();
}

void setClearFlag(bool flag)
{
    table().clearFlag = flag;
}
