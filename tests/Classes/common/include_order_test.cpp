// The library's rooms, bottom to top, and the includes that may reach up past them. A file may
// include its own room, the rooms of its tier and the tiers below (docs/architecture.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

struct Room {
    const char* prefix;  // below Classes/; the longest matching prefix gives a file its room
    int tier;
};

const Room kRooms[] = {
    {"ccb/CCBNodeFactory.h", 0},  // create() and loader macros over the engine
    {"common/", 1},
    {"platform/", 1},
    {"data/", 2},
    {"ccb/scenebase/", 3},
    {"ccb/dialog/", 3},
    {"sprite/", 4},
    {"ccb/obj/", 4},
    {"ccb/navi/", 4},
    {"ccb/cutin/", 4},
    {"ccb/effect/", 4},
    {"battle/", 5},
    {"map/", 6},
    {"ccb/sceneparts/", 7},
    {"ccb/scene/", 8},
    {"ccb/CCBCustomClass", 9},  // the loader registry names every class
    {"ccb/scene/SceneClassEntries.cpp", 9},  // the registry's part for scenes
    {"ccb/sceneparts/ScenePartClassEntries.cpp", 9},  // and for scene parts
};

// Includes allowed to reach up: space-separated patterns below Classes/, '*' matching any text.
struct Exception {
    const char* from;
    const char* to;
    const char* why;
};

const Exception kExceptions[] = {
    {"common/GameApplication.cpp", "*",
     "the application delegate registers the loaders, opens the first scene and forwards pause and resume"},
    {"common/CCLocalizedString.cpp common/CriManager.cpp common/KvCommon_clock.cpp common/KvCommon_files.cpp "
     "common/KvCommon_formula.cpp common/KvCommon_text.cpp common/KvMacro.cpp common/QuorvathCommon.cpp "
     "common/ResourceManager.cpp common/TipsData.cpp",
     "data/*", "the shared helpers' bodies read the save and master data (formulas, texts, clock, files)"},
    {"common/GuestUserData.h", "data/savemonsterdata.h", "a helper's record holds its leader monster"},
    {"common/SystemErrorDialog.*", "ccb/dialog/*", "the system error box is a dialog"},
    {"platform/android/Achievement.cpp", "data/*", "achievements are named from the master data"},
    {"data/KvSaveDataManager_raid.cpp data/ResumeSideFiles.*", "battle/* map/*",
     "the raid and dungeon side files save and restore a running battle's combatants and dungeon"},
    {"data/MissionManager.cpp", "battle/ToolManager.h", "an item mission is named from the battle's item table"},
    {"ccb/scenebase/CCBSceneLayer.cpp ccb/scenebase/CCBSceneLayer_dialogs.cpp ccb/scenebase/CCBSceneLayer_reply.cpp",
     "ccb/sceneparts/CCBScenePartsCaption.h ccb/sceneparts/CCBScenePartsFooter.h "
     "ccb/sceneparts/CCBScenePartsHeader.h ccb/sceneparts/CCBScenePartsPopSupport.h",
     "the scene base binds the shared caption, header and footer and shows the support pop-up"},
    {"ccb/scenebase/CCBSceneLayer_dialogs.cpp ccb/scenebase/SceneServices.cpp",
     "battle/BattleManager.h battle/pvp/PvpSetupManager.h map/PlayingDungeonManager.h",
     "the shared dialogs reset the battle slot; the services reach the PvP session and the running dungeon"},
    {"ccb/dialog/DialogObj.cpp ccb/dialog/DialogItemUserInfoBarObj.*",
     "sprite/CCSpriteMonsterIcon.h sprite/ThumbnailSprite.h battle/pvpbattledata.h "
     "ccb/sceneparts/CCBScenePartsButtonFriend.h",
     "dialogs show monster icons; the user bar shows a PvP opponent's button"},
    {"sprite/CCSpriteItemIcon.cpp", "battle/ToolManager.h", "the item icon is named from the battle's item table"},
    {"ccb/obj/CCBPartyMonster.cpp ccb/obj/CCBQuestMapMonster.cpp", "battle/CharacterManager.h",
     "the party and floor monsters take their figure files from the battle's character manager"},
    {"ccb/obj/CCBObjButtonMonster.cpp", "ccb/sceneparts/CCBScenePartsMessageText.h",
     "the monster button makes its message part"},
    {"battle/*", "map/DungeonMapRecords.h map/EventManager.h map/PlayingDungeonManager.h",
     "a quest battle reads and ends the running dungeon"},
    {"map/*", "ccb/scene/CCBSceneBattle.h ccb/scene/CCBSceneQuestMap.h",
     "the floor layer is the dungeon scene's child and calls its menus and the battle scene"},
    // A part built for one screen reads and calls that screen back.
    {"ccb/sceneparts/CCBScenePartsRotationBanner.cpp", "ccb/scene/CCBSceneInformation.h",
     "a news banner opens its page through CCBSceneInformation::m_openInfoId"},
    {"ccb/sceneparts/CCBScenePartsIconListView.cpp ccb/sceneparts/CCBScenePartsPartyPanel.cpp "
     "ccb/sceneparts/CCBScenePartsPartySelectList.cpp ccb/sceneparts/CCBScenePartsPopCompStatus.cpp",
     "ccb/scene/CCBSceneParty.h",
     "the party screen's lists and panels read its slot and parties and call back the screen given to init"},
    {"ccb/sceneparts/CCBScenePartsQuestPartyPanel.cpp", "ccb/scene/CCBSceneQuestStart.h",
     "the departure's party panel calls back the screen given to init"},
    {"ccb/sceneparts/CCBScenePartsQuestPanel.cpp", "ccb/scene/CCBSceneQuestStartCheck.h",
     "the departure check's panel calls back the screen given to init"},
    {"ccb/sceneparts/CCBScenePartsTeamPanel.cpp ccb/sceneparts/CCBScenePartsTeamSelectList.cpp "
     "ccb/sceneparts/CCBScenePartsThumbnailListView.cpp",
     "ccb/scene/CCBSceneTeam.h",
     "the team screen's lists and panels read its slot, teams and chosen member and call back the screen"},
    {"ccb/sceneparts/CCBScenePartsListViewAreaEnemy.cpp", "ccb/scene/CCBSceneViewAreaEnemy.h",
     "the enemy list shows CCBSceneViewAreaEnemy::m_viewAreaEnemy"},
    {"ccb/sceneparts/CCBScenePartsListEtc.cpp", "ccb/scene/etc/CCBSceneEtc.h",
     "the other menu's list takes its entry names and invite switch from CCBSceneEtc"},
    {"ccb/sceneparts/CCBScenePartsListEtcAdvice.cpp", "ccb/scene/etc/CCBSceneEtcAdvice.h",
     "the help list shows CCBSceneEtcAdvice::m_advices"},
    {"ccb/sceneparts/CCBScenePartsListFriendsMailbox.cpp", "ccb/scene/friend/CCBSceneFriendsMailbox.h",
     "the mailbox list shows CCBSceneFriendsMailbox::m_MailList"},
    {"ccb/sceneparts/CCBScenePartsListGachaPercent.cpp", "ccb/scene/gacha/CCBSceneGacha.h",
     "the draw odds read CCBSceneGacha::selectedGachaLayout"},
    {"ccb/sceneparts/CCBScenePartsIconListView.cpp ccb/sceneparts/CCBScenePartsPowerUpMatSelectList.cpp "
     "ccb/sceneparts/CCBScenePartsThumbnailListView.cpp",
     "ccb/scene/powerup/CCBScenePowerUp.h", "the power-up lists read its composite record"},
    {"ccb/sceneparts/CCBScenePartsPvpRankingShowPanel.cpp", "ccb/scene/pvp/CCBScenePvpLeagueShowRanking.h",
     "the ranking panel calls back the screen given to init"},
    {"ccb/sceneparts/CCBScenePartsIconListView.cpp ccb/sceneparts/CCBScenePartsPartySelectList.cpp "
     "ccb/sceneparts/CCBScenePartsPvpPartyEditPanel.cpp",
     "ccb/scene/pvp/CCBScenePvpPartyEdit.h", "the PvP party editor's lists read its slot and parties"},
    {"ccb/sceneparts/CCBScenePartsPvpRankLeagueBattleResult.cpp", "ccb/scene/pvp/CCBScenePvpRankLeagueBattleResult.h",
     "the rank league result part calls back its owner screen"},
    {"ccb/sceneparts/CCBScenePartsPvpRecord.h", "ccb/scene/pvp/CCBScenePvpRecord.h",
     "the record page's rows are the screen's CCBScenePvpRecord::BattleRecordLabelStruct"},
    {"ccb/sceneparts/CCBScenePartsStepUp.cpp ccb/sceneparts/CCBScenePartsStepUpMatSelectList.cpp",
     "ccb/scene/stepup/CCBSceneStepUp.h",
     "the step-up panels read its composite record and bonus formula"},
    {"ccb/sceneparts/CCBScenePartsListSupportHistoryList.cpp", "ccb/scene/top/CCBSceneSupportHistory.h",
     "the support history list shows CCBSceneSupportHistory::getSupportUserList"},
    {"ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.cpp", "ccb/scene/transmigration/CCBSceneTransmigration.h",
     "the rebirth material list reads the rebirth's composite record and chosen material"},
    {"ccb/sceneparts/CCBScenePartsListTransmigrationSkillBaseList.cpp ccb/sceneparts/CCBScenePartsTransmigrationSkill.cpp "
     "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.cpp ccb/sceneparts/TransmigrationBaseRowList.cpp "
     "ccb/sceneparts/TransmigrationSelectGrids.cpp",
     "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h "
     "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h",
     "the skill rebirth lists read its composite record, material rules, campaign values and base status"},
    {"ccb/sceneparts/CCBScenePartsSupportMessage.cpp", "ccb/scene/tutorial/CCBSceneTutorialNameInput.h",
     "the navigator's tutorial text names the player (CCBSceneTutorialNameInput::m_userName)"},
    {"ccb/sceneparts/CCBScenePartsPartyPanel.cpp ccb/sceneparts/CCBScenePartsTutorialPartyPanel.cpp "
     "ccb/sceneparts/CCBScenePartsTutorialPartySelectList.cpp",
     "ccb/scene/tutorial/CCBSceneTutorialParty.h",
     "the tutorial party's lists and panels read its slot and party and call back the screen"},
};

// '*' matches any run of characters, '/' included.
bool globMatch(const char* p, const char* s)
{
    if (*p == '\0') {
        return *s == '\0';
    }
    if (*p == '*') {
        return globMatch(p + 1, s) || (*s != '\0' && globMatch(p, s + 1));
    }
    return *p == *s && globMatch(p + 1, s + 1);
}

bool anyMatch(const std::string& patterns, const std::string& path)
{
    std::istringstream words(patterns);
    std::string p;
    while (words >> p) {
        if (globMatch(p.c_str(), path.c_str())) {
            return true;
        }
    }
    return false;
}

const Room* roomOf(const std::string& path)
{
    const Room* best = nullptr;
    for (const Room& r : kRooms) {
        const std::string prefix = r.prefix;
        if (path.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > std::string(best->prefix).size())) {
            best = &r;
        }
    }
    return best;
}

struct Include {
    std::string from;  // both below Classes/
    std::string to;
};

// The header a line's quoted include names, or "".
std::string quotedInclude(const std::string& line)
{
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return "";
    }
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return "";
    }
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') {
        return "";
    }
    const size_t end = line.find('"', at + 1);
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

// Every quoted include of a file below classesDir that names another file there.
std::vector<Include> libraryIncludes(const std::string& classesDir)
{
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(classesDir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        const std::string from = fs::relative(entry.path(), classesDir).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        while (std::getline(in, text)) {
            const std::string to = quotedInclude(text);
            if (!to.empty() && fs::exists(fs::path(classesDir) / to)) {
                out.push_back({from, to});
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    });
    return out;
}

const Exception* exceptionFor(const Include& inc)
{
    for (const Exception& e : kExceptions) {
        if (anyMatch(e.from, inc.from) && anyMatch(e.to, inc.to)) {
            return &e;
        }
    }
    return nullptr;
}

// The includes that reach up past their room and no exception allows, as "from -> to" lines.
std::vector<std::string> upwardIncludes(const std::vector<Include>& includes)
{
    std::vector<std::string> out;
    for (const Include& inc : includes) {
        const Room* from = roomOf(inc.from);
        const Room* to = roomOf(inc.to);
        if (from && to && to->tier > from->tier && !exceptionFor(inc)) {
            out.push_back(inc.from + " -> " + inc.to + " (" + from->prefix + " is below " + to->prefix + ")");
        }
    }
    return out;
}

std::string classesDir() { return testing_support::sourceDir() + "/Classes"; }

std::string lines(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& l : v) {
        s += "  " + l + "\n";
    }
    return s;
}

TEST(IncludeOrder, NoLibraryIncludeReachesUpPastTheExceptions)
{
    const auto found = upwardIncludes(libraryIncludes(classesDir()));
    EXPECT_TRUE(found.empty()) << "includes that reach up the rooms' order:\n" << lines(found);
}

TEST(IncludeOrder, EveryFileHasARoomAndEveryExceptionIsInUse)
{
    std::vector<std::string> roomless;
    for (const auto& entry : fs::recursive_directory_iterator(classesDir())) {
        const std::string path = fs::relative(entry.path(), classesDir()).generic_string();
        if (entry.is_regular_file() && !roomOf(path)) {
            roomless.push_back(path);
        }
    }
    EXPECT_TRUE(roomless.empty()) << "files in no room:\n" << lines(roomless);

    const auto includes = libraryIncludes(classesDir());
    // Each pattern of an exception's source list must name an upward include of its own.
    std::vector<std::string> stale;
    for (const Exception& e : kExceptions) {
        std::istringstream words(e.from);
        std::string p;
        while (words >> p) {
            const bool inUse = std::any_of(includes.begin(), includes.end(), [&](const Include& inc) {
                const Room* from = roomOf(inc.from);
                const Room* to = roomOf(inc.to);
                return globMatch(p.c_str(), inc.from.c_str()) && exceptionFor(inc) == &e && from && to &&
                       to->tier > from->tier;
            });
            if (!inUse) {
                stale.push_back(p + " -> " + e.to);
            }
        }
    }
    EXPECT_TRUE(stale.empty()) << "exceptions no include needs any more (remove them):\n" << lines(stale);
}

TEST(IncludeOrder, AnUpwardIncludeIsReportedAndDownwardOnesAreNot)
{
    testing_support::TempDir tree;
    tree.write("Classes/data/Record.h", "#pragma once\n#include \"common/Helper.h\"\n");
    tree.write("Classes/common/Helper.h", "#pragma once\n#include \"platform/android/Glue.h\"\n");
    tree.write("Classes/platform/android/Glue.h", "#pragma once\n#include \"common/Helper.h\"\n");
    tree.write("Classes/ccb/scene/CCBSceneX.h", "#include \"ccb/sceneparts/CCBScenePartsY.h\"\n");
    tree.write("Classes/ccb/sceneparts/CCBScenePartsY.h", "#include \"engine/core/CCNode.h\"\n");
    tree.write("Classes/map/MapLayerZ.cpp", "#include \"ccb/scenebase/CCBSceneManager.h\"\n");
    tree.write("Classes/ccb/scenebase/CCBSceneManager.h", "#pragma once\n");
    EXPECT_TRUE(upwardIncludes(libraryIncludes(tree.path() + "Classes")).empty());

    // One include up: the data layer reaching for a screen, and a part for another screen.
    tree.write("Classes/data/Record.cpp", "#include \"data/Record.h\"\n  #  include \"ccb/scene/CCBSceneX.h\"\n");
    tree.write("Classes/ccb/sceneparts/CCBScenePartsY.cpp", "#include \"ccb/scene/CCBSceneX.h\"\n");
    const auto found = upwardIncludes(libraryIncludes(tree.path() + "Classes"));
    ASSERT_EQ(found.size(), 2u) << lines(found);
    EXPECT_EQ(found[0], "ccb/sceneparts/CCBScenePartsY.cpp -> ccb/scene/CCBSceneX.h (ccb/sceneparts/ is below ccb/scene/)");
    EXPECT_EQ(found[1], "data/Record.cpp -> ccb/scene/CCBSceneX.h (data/ is below ccb/scene/)");
}

} // namespace
