// Every text key the code names has an English text in the sample pack, found through the
// lookups the screens use: the string table, or one of the message tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestHost.h"
#include "support/TestPaths.h"

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a string literal is a text key as the code writes them: a class name in capitals
// with a source line and an index or two ("CCBSCENELAYER_1016_0", "..._135"), or one of the
// message tables' families ("MESSAGE_HP", "MS_F_MENU_HELP", "DIALOG_BUTTON_BACK_TO_LIST").
bool isTextKey(const std::string& s)
{
    if (s.back() == '_') {
        return false;  // the head of a key built at run time
    }
    for (const char* family : {"MESSAGE_", "MS_", "DIALOG_BUTTON_"}) {
        if (s.rfind(family, 0) == 0) {
            return s.size() > std::string(family).size();
        }
    }
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == '_') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    auto number = [](const std::string& p) { return !p.empty() && std::all_of(p.begin(), p.end(), isDigit); };
    if (!std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return isUpper(c) || isDigit(c); })) {
        return false;
    }
    // The scenes' own families ("CCBSCENEBATTLE_MESSAGE_1", "CCBSCENEETCGUESTBIND_61").
    if (parts.size() >= 2 && parts[0].rfind("CCBSCENE", 0) == 0 && number(parts.back()) &&
        std::all_of(s.begin(), s.end(), [](char c) { return isUpper(c) || isDigit(c) || c == '_'; })) {
        return true;
    }
    return parts.size() >= 3 && std::all_of(parts.begin() + 1, parts.end(), number);
}

// The text keys named by the code's string literals; keys built with a format
// ("MS_INTRO1_%02d") are left out.
std::set<std::string> keysInCode()
{
    std::set<std::string> keys;
    for (const char* folder : {"/Classes", "/lib"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(testing_support::sourceDir() + folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
                continue;
            }
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
                size_t end = at + 1;
                while (end < text.size() && (isUpper(text[end]) || isDigit(text[end]) || text[end] == '_' ||
                                             (text[end] >= 'a' && text[end] <= 'z'))) {
                    ++end;
                }
                if (end < text.size() && text[end] == '"' && end > at + 1 && isUpper(text[at + 1])) {
                    const std::string key = text.substr(at + 1, end - at - 1);
                    if (isTextKey(key)) {
                        keys.insert(key);
                    }
                    at = end;
                }
            }
        }
    }
    return keys;
}

// A caption shows the text it is given: a key handed to it straight is shown as the key.
TEST(MessageKeysTest, NoCaptionIsGivenABareKey)
{
    const std::string call = "setCaptionText(\"";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testing_support::sourceDir() + "/Classes")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            const size_t start = at + call.size();
            const std::string given = text.substr(start, text.find('"', start) - start);
            EXPECT_FALSE(!given.empty() && isTextKey(given)) << entry.path().filename().string() << " shows the key " << given;
        }
    }
}

TEST(MessageKeysTest, EveryKeyTheCodeNamesHasAPlainTextInTheSamplePack)
{
    testing_support::TestHost host;
    engine::CCFileUtils::sharedFileUtils()->setResourceRoot(testing_support::sourceDir() +
                                                            "/resources/texts/Published-iOS-EN/");
    DungeonClearInfo::setCurrentLanguage(0);
    setClearFlag(true);
    const std::set<std::string> keys = keysInCode();
    ASSERT_GT(keys.size(), 500u);  // the scan found the code's keys
    MessageManager messages;
    for (const std::string& key : keys) {
        std::string text = CCLocalizedString(key.c_str(), nullptr);
        bool found = text != key;
        if (!found) {
            for (auto get : {&MessageManager::getValue, &MessageManager::getMessageLabelValue,
                             &MessageManager::getTopGuideValue, &MessageManager::getDungeonValue,
                             &MessageManager::getTutorialValue}) {
                if (engine::CCString* table = (messages.*get)(key.c_str())) {
                    text = table->getCString();
                    found = true;
                    break;
                }
            }
        }
        EXPECT_TRUE(found) << key << " has no text";
        EXPECT_EQ(text.find("test string"), std::string::npos) << key << ": " << text;
    }
    setClearFlag(true);
}

} // namespace
