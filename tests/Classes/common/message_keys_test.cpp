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
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "support/GameDataTest.h"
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

// The sample pack's English counts read as English does for one and for more, and one idea reads
// one way on every screen.
TEST(MessageKeysTest, SamplePackCountsAgreeWithTheirNumber)
{
    testing_support::TestHost host;
    engine::CCFileUtils::sharedFileUtils()->setResourceRoot(testing_support::sourceDir() +
                                                            "/resources/texts/Published-iOS-EN/");
    DungeonClearInfo::setCurrentLanguage(0);
    using Args = std::vector<DataTextFormat::Arg>;
    const struct {
        const char* key;
        Args args;
        const char* shown;
    } cases[] = {
        {"DIALOGITEMTEXT_52_0", {1.0}, "Restore stamina for 1 gem?"},
        {"DIALOGITEMTEXT_52_0", {5.0}, "Restore stamina for 5 gems?"},
        {"CCBSCENETRANSMIGRATION_3551_0", {int64_t{1}}, "Only 1 skill can be kept."},
        {"CCBSCENETRANSMIGRATIONSKILL_3368_0", {int64_t{2}}, "Only 2 skills can be kept."},
        {"CCBSCENESTEPUP_2917_0", {int64_t{1}}, "Only 1 skill can be kept."},
        {"CCBSCENEFRIENDSMAILBOX_2059_0", {int64_t{1}}, "1 Gem"},
        {"CCBSCENEPARTSPOPFRIENDSTATUS_702_0", {int64_t{2}}, "2 Losses"},
        {"CCBSCENEBATTLE_4370_0", {int64_t{1}}, "Revive your party? (1 revival left)"},
        {"CCBSCENEPVPBATTLEMANUAL_104_0", {int64_t{1}}, "1 round left"},
        {"DIALOGITEMTEXT_124_0", {int64_t{50}, int64_t{1}}, "Spend 50 gems on 1 draw?"},
        {"PVPUTILS_70_0_135", {int64_t{1}, int64_t{1}, int64_t{0}}, "1 battle 1W 0L"},
        {"CCBSCENEPOPUPINFORMATION_199_0", {int64_t{1}}, "1 friend and"},
        {"KVGLOBALDATA_1565_0", {int64_t{1}}, "1 day left"},
        {"CCBSCENEPARTSLISTFRIENDSMAILBOX_616_0", {int64_t{1}}, "1 hr ago"},
        {"CCBSCENEPARTSLISTFRIENDSMAILBOX_626_0", {int64_t{3}}, "3 days ago"},
        {"CCBSCENEPARTSLISTFRIENDLIST_568_0", {int64_t{1}}, "1 hr ago"},
        {"CCBSCENEPARTSLISTFRIENDLIST_572_0", {int64_t{3}}, "3 days ago"},
        {"CCBSCENEPVPONLINEFRIENDSLIST_1668_0_135", {int64_t{30}}, "Time limit: 30 s"},
        {"CCBSCENEPVPREALTIMEMATCHINGMENU_430_00_135",
         {int64_t{30}, std::string(CCLocalizedString("CCBSCENEPVPREALTIMEMATCHINGMENU_430_02_135", ""))},
         "Time limit: 30 s"},
        {"CCBSCENEPVPREALTIMEMATCHINGHOST_1720_00_135",
         {int64_t{30}, std::string(CCLocalizedString("CCBSCENEPVPREALTIMEMATCHINGHOST_1720_02_135", ""))},
         "Time limit: 30 s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KvMacro::formatCounted(CCLocalizedString(c.key, ""), c.args), c.shown) << c.key;
    }
    // The rival dialogs join a label and its value as "label: value".
    for (const char* unit :
         {"CCBSCENEPVPREALTIMEMATCHINGHOST_2925_03_135", "CCBSCENEPVPREALTIMEMATCHINGCLIENT_2893_03_135",
          "CCBSCENEPVPREALTIMEMATCHING_727_03_135", "CCBSCENEPVPREALTIMEBATTLEMENU_1093_03_135",
          "CCBSCENEPVPREALTIMEMATCHINGHOST_1720_02_135"}) {
        EXPECT_STREQ(CCLocalizedString(unit, ""), " s") << unit;
    }
    // A level rule reads the same joined in a rival dialog and written whole on another screen.
    const struct {
        const char* label;
        const char* value;  // null: the level cap's "Lv" and number
        const char* phrase;
    } rules[] = {
        {"CCBSCENEPVPREALTIMEBATTLEMENU_982_0", "CCBSCENEPVPREALTIMEBATTLEMENU_982_1", "CCBSCENEPVPFRIENDSLIST_2396_0"},
        {"CCBSCENEPVPREALTIMEMATCHINGHOST_2930_01_135", "CCBSCENEPVPREALTIMEMATCHINGHOST_2930_02_135",
         "CCBSCENEPVPBATTLEPLAYERCONFIRM_2242_0"},
        {"CCBSCENEPVPREALTIMEMATCHINGCLIENT_2898_01_135", "CCBSCENEPVPREALTIMEMATCHINGCLIENT_2898_02_135",
         "CCBSCENEPVPBATTLEPLAYERCONFIRM_2242_0"},
        {"CCBSCENEPVPREALTIMEMATCHINGHOST_2932_01_135", "CCBSCENEPVPREALTIMEMATCHINGHOST_2932_02_135",
         "CCBSCENEPVPBATTLEPLAYERCONFIRM_2244_0"},
        {"CCBSCENEPVPREALTIMEMATCHINGCLIENT_2900_01_135", "CCBSCENEPVPREALTIMEMATCHINGCLIENT_2900_02_135",
         "CCBSCENEPVPBATTLEPLAYERCONFIRM_2244_0"},
        {"CCBSCENEPVPREALTIMEMATCHINGHOST_2934_01_135", nullptr, "CCBSCENEPVPBATTLEPLAYERCONFIRM_2246_0"},
        {"CCBSCENEPVPREALTIMEMATCHINGCLIENT_2902_01_135", nullptr, "CCBSCENEPVPBATTLEPLAYERCONFIRM_2246_0"},
    };
    for (const auto& r : rules) {
        const std::string value = r.value ? CCLocalizedString(r.value, "") : "Lv%d";
        const std::string label = CCLocalizedString(r.label, "");
        const std::string phrase = CCLocalizedString(r.phrase, "");
        EXPECT_EQ(label + ": " + value, phrase) << r.phrase;
    }
    // The league top's ranking panel and the ranking page say the same things the same way, and so
    // do the campaign pop-ups.
    const std::pair<const char*, const char*> same[] = {
        {"CCBSCENEPARTSPVPRANKINGINFOPANEL_120_0_135", "CCBSCENEPARTSPVPRANKINGSHOWPANEL_111_0_135"},
        {"CCBSCENEPARTSPVPRANKINGINFOPANEL_167_0_135", "CCBSCENEPARTSPVPRANKINGSHOWPANEL_152_0_135"},
        {"CCBSCENEPARTSPVPRANKINGINFOPANEL_321_0_135", "CCBSCENEPARTSPVPRANKINGSHOWPANEL_312_0_135"},
        {"CCBSCENEPARTSPVPRANKINGINFOPANEL_317_0_135", "CCBSCENEPARTSPVPRANKINGSHOWPANEL_308_0_135"},
        // The quest selection's campaign pop-up puts the time left after a word, as the home page's does.
        {"CCBSCENEQUEST_910_0", "CCBSCENEMYPAGE_1003_0"},
        // A party's average level: the quest party panel, the PvP party editor and choice, a rival's row.
        {"CCBSCENEPARTSPVPPARTYEDITPANEL_29_0", "CCBSCENEPARTSPARTYPANEL_27_0"},
        {"CCBSCENEPARTSPVPPARTYSELECTPANEL_28_0", "CCBSCENEPARTSPARTYPANEL_27_0"},
        {"CCBSCENEPARTSBUTTONPVPRIVAL_193_0_135", "CCBSCENEPARTSPARTYPANEL_27_0"},
        // The battle code dialog's time picker words its limit as the host's picker does.
        {"CCBSCENEPVPREALTIMEBATTLEMENU_1093_01_135", "CCBSCENEPVPREALTIMEMATCHINGHOST_2925_01_135"},
        {"CCBSCENEPVPREALTIMEBATTLEMENU_1217_0", "CCBSCENEPVPREALTIMEMATCHINGHOST_1720_02_135"},
    };
    for (const auto& [one, other] : same) {
        const std::string a = CCLocalizedString(one, "");
        const std::string b = CCLocalizedString(other, "");
        EXPECT_EQ(a, b) << one << " and " << other;
    }
    // A number's caption says what it counts: the league rankings an average of rounds after their
    // caption, and the endless detail's one row starts the run.
    const struct {
        std::string shown;
        const char* says;
    } captions[] = {
        {CCLocalizedString("PVPUTILS_84_0_135", "") + std::string("5.2"), "Avg. rounds"},
        {CCLocalizedString("CCBSCENEPVPENDLESSDETAILMENU_637_00_135", ""), "Start"},
    };
    for (const auto& c : captions) {
        EXPECT_NE(c.shown.find(c.says), std::string::npos) << "\"" << c.shown << "\" does not say " << c.says;
    }
    // Friend points go by that name in the tables and in the local server's mails.
    EXPECT_EQ(KvMacro::formatCounted(CCLocalizedString("CCBSCENEFRIENDSMAILBOX_2054_0", ""), {int64_t{20}}),
              "20 Friend Points");
    const std::string mails = testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/replies.json");
    EXPECT_EQ(mails.find("Pal point"), std::string::npos) << "a mail of the local server says \"Pal points\"";
}

// The screens pick a caption by the monster's level: the one they show at the highest level says
// so, the one below it names what the number counts to; the rebirth's status line names what
// stops it (materials are missing, the base below its highest level, a pick to make, gold
// short) or its cost; the draw result's buttons say what they do.
TEST(MessageKeysTest, SamplePackCaptionsSayWhatTheirScreenShowsThemFor)
{
    testing_support::TestHost host;
    engine::CCFileUtils::sharedFileUtils()->setResourceRoot(testing_support::sourceDir() +
                                                            "/resources/texts/Published-iOS-EN/");
    DungeonClearInfo::setCurrentLanguage(0);
    const struct {
        const char* key;
        const char* says;
    } cases[] = {
        // At the highest level.
        {"CCBSCENESTATUS_1733_0", "ighest level"},
        {"CCBSCENEPOWERUP_930_0", "ighest level"},
        {"CCBSCENEPOWERUPRESULT_826_0", "ighest level"},
        {"CCBSCENESTEPUP_1895_0", "ighest level"},
        {"CCBSCENESTEPUP_1929_0", "ighest level"},
        {"CCBSCENESTEPUPCONFIRM_728_0", "ighest level"},
        {"CCBSCENESTEPUPRESULT_744_0", "ighest level"},
        // The party panel's level line of a leader, member and helper at their highest level.
        {"CCBSCENEPARTSQUESTPARTYPANEL_285_0", "Lv:MAX"},
        {"CCBSCENEPARTSQUESTPARTYPANEL_423_0", "Lv:MAX"},
        {"CCBSCENEPARTSQUESTPARTYPANEL_502_0", "Lv:MAX"},
        {"CCBSCENEPARTSTUTORIALQUESTPARTYPANEL_216_0", "Lv:MAX"},
        {"CCBSCENEPARTSTUTORIALQUESTPARTYPANEL_290_0", "Lv:MAX"},
        // Below it, beside the experience still missing.
        {"CCBSCENEPOWERUP_939_0", "o next level"},
        {"CCBSCENEPOWERUPRESULT_831_0", "o next level"},
        {"CCBSCENESTEPUP_1904_0", "o next level"},
        {"CCBSCENESTEPUP_1938_0", "o next level"},
        {"CCBSCENESTEPUPCONFIRM_734_0", "o next level"},
        {"CCBSCENESTEPUPRESULT_749_0", "o next level"},
        // The rebirth's status line: a material not in the box, then the base below its maximum.
        {"CCBSCENETRANSMIGRATION_390_0", "aterials"},
        {"CCBSCENETRANSMIGRATION_397_0", "MAX level"},
        {"CCBSCENETRANSMIGRATION_416_0", "Choose"},  // a slot still waits for its pick
        // Its gold line: the cost when the player has it, what is missing when not.
        {"CCBSCENETRANSMIGRATION_430_0", "Costs"},
        {"CCBSCENETRANSMIGRATION_406_0", "need"},
        // The skill rebirth's status line, by the same codes.
        {"CCBSCENETRANSMIGRATIONSKILL_381_0", "aterials"},
        {"CCBSCENETRANSMIGRATIONSKILL_388_0", "level 20"},
        {"CCBSCENETRANSMIGRATIONSKILL_407_0", "Choose"},
        {"CCBSCENETRANSMIGRATIONSKILL_421_0", "Costs"},
        {"CCBSCENETRANSMIGRATIONSKILL_397_0", "need"},
    };
    for (const auto& c : cases) {
        const std::string shown = CCLocalizedString(c.key, "");
        EXPECT_NE(shown.find(c.says), std::string::npos) << c.key << ": \"" << shown << "\"";
    }
    // The rebirths' gold lines put the cost, " 600G", between two texts: one space each side.
    for (const auto& [before, after] : {std::pair<const char*, const char*>{"CCBSCENETRANSMIGRATION_430_0", "CCBSCENETRANSMIGRATION_432_0"},
                                        {"CCBSCENETRANSMIGRATION_406_0", "CCBSCENETRANSMIGRATION_408_0"},
                                        {"CCBSCENETRANSMIGRATIONSKILL_421_0", "CCBSCENETRANSMIGRATIONSKILL_423_0"},
                                        {"CCBSCENETRANSMIGRATIONSKILL_397_0", "CCBSCENETRANSMIGRATIONSKILL_399_0"}}) {
        const std::string line = std::string(CCLocalizedString(before, "")) + " 600G" + CCLocalizedString(after, "");
        EXPECT_EQ(line.find("  "), std::string::npos) << before << ": \"" << line << "\"";
    }
    // The power-up's cost line, its amount "%dG" between two message labels, names gold once, as
    // the rebirths' lines do.
    MessageManager messages;
    const std::string cost = std::string(messages.getMessageLabelValue("MESSAGE_SCENE_TUTOPOWERUP_GOLD")->getCString()) +
                             "0G" + messages.getMessageLabelValue("MESSAGE_DESU_MARU")->getCString();
    EXPECT_EQ(cost, "A power-up costs 0G.");
    // The draw result's buttons, beside no question, say what each does: draw again, play the
    // drawn map now, skip all.
    const std::pair<const char*, const char*> buttons[] = {
        {"MESSAGE_GACHARESULT_NO", "gain"}, {"MESSAGE_GACHARESULT_YES", "now"}, {"MESSAGE_GACHARESULT_ALL", "Skip"}};
    for (const auto& [label, says] : buttons) {
        const std::string shown = messages.getMessageLabelValue(label)->getCString();
        EXPECT_NE(shown.find(says), std::string::npos) << label << ": \"" << shown << "\"";
    }
    EXPECT_NE(std::string(CCLocalizedString("CCBSCENEGACHAFRIENDRESULT_318_0", "")).find("Skip"), std::string::npos);
    // Messages shown with a lone OK ask nothing; the gems one says where OK leads.
    for (const char* key : {"DIALOGITEMTEXT_54_0", "DIALOGITEMTEXT_72_0", "DIALOGITEMTEXT_74_0"}) {
        const std::string shown = CCLocalizedString(key, "");
        EXPECT_EQ(shown.find('?'), std::string::npos) << key << ": \"" << shown << "\"";
    }
    EXPECT_NE(std::string(CCLocalizedString("DIALOGITEMTEXT_54_0", "")).find("gem shop"), std::string::npos);
}

} // namespace
