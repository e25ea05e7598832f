// The sample pack: each floor the local game server hands out (the quest's and the two tutorial
// quests') loads from the pack's floor files, and every picture and sheet those floors name is in
// the pack; the floors and texts are found in every language a player may choose; every scene
// file the sources name by its path, and the numbered ones the fixtures reach, is in the pack and
// builds the class the code binds without a warning; every picture the sources name by its path is
// in the pack.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "data/MessageManager.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "map/BaseTile.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "map/TreasureBox.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "support/GameDataTest.h"

namespace {

engine::CCTexture2D* picture(const std::string& name)
{
    return engine::CCTextureCache::sharedTextureCache()->addImage(("images/quest/map/" + name).c_str());
}

std::string roomPicture(int imageId)
{
    char name[32];
    std::snprintf(name, sizeof name, "mc%d.png", imageId);
    return name;
}

class SamplePackTest : public testing_support::GameDataTest {
protected:
    void SetUp() override
    {
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/"});
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
    }
    void TearDown() override
    {
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
};

TEST_F(SamplePackTest, TheServersFloorsLoadFromThePackWithThePicturesTheyName)
{
    picojson::value replies;
    ASSERT_EQ(picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() +
                                                                     "/server/fixtures/replies.json")),
              "");
    picojson::array floors;
    for (const char* fixture : {"dungeon", "tutorial_first", "tutorial_second"}) {
        const picojson::array& more = replies.get(fixture).get("floors").get<picojson::array>();
        floors.insert(floors.end(), more.begin(), more.end());
    }
    ASSERT_EQ(floors.size(), 4u);
    for (const picojson::value& floor : floors) {
        int variation = static_cast<int>(floor.get("floor").get("variation_id").get<double>());
        SCOPED_TRACE(variation);
        dungeon()->setDungeonSaveJson(floor.get<picojson::object>());
        ASSERT_TRUE(dungeon()->deserializeDungeonSaveData());
        EXPECT_EQ(dungeon()->getVariationId(), variation);
        ASSERT_FALSE(dungeon()->getMapRoomList().empty());
        for (const MAP_ROOM& room : dungeon()->getMapRoomList()) {
            engine::CCTexture2D* texture = picture(roomPicture(room.imageId));
            ASSERT_NE(texture, nullptr) << roomPicture(room.imageId);
            EXPECT_EQ(texture->getPixelsWide(), 320u);
            EXPECT_EQ(texture->getPixelsHigh(), 320u);
        }
        for (const MAP_ROOM_TILE& tile : dungeon()->getMapRoomTileList()) {
            BaseTile::Kind kind = BaseTile::kindOfImageId(tile.imageId);
            if (kind == BaseTile::kAnimated || kind == BaseTile::kEffect) {
                EXPECT_FALSE(BaseTile::loadSheetFrames(tile.imageId).empty()) << tile.imageId;
                EXPECT_NE(engine::CCTextureCache::sharedTextureCache()->addImage(
                              BaseTile::sheetPicture(tile.imageId).c_str()),
                          nullptr);
            } else {
                EXPECT_NE(picture(roomPicture(tile.imageId)), nullptr) << tile.imageId;
            }
        }
        // The item a box holds shows its icon when the box opens.
        for (const auto& [no, room] : floor.get("floor").get("room").get<picojson::object>()) {
            if (!room.get("treasure_box").is<picojson::object>()) {
                continue;
            }
            for (const auto& [tile, box] : room.get("treasure_box").get<picojson::object>()) {
                char icon[64];
                std::snprintf(icon, sizeof icon, "images/icon/item/get_%d.png",
                              static_cast<int>(box.get("itemID").get<double>()));
                EXPECT_NE(engine::CCTextureCache::sharedTextureCache()->addImage(icon), nullptr)
                    << "room " << no << ", tile " << tile;
            }
        }
        for (const MAP_TREASURE_BOX& box : dungeon()->getMapTreasureBoxList()) {
            ASSERT_EQ(TreasureBox::lookOfImageId(box.imageId), TreasureBox::kPicture);
            bool locked = box.enemyGroupId == -1;
            EXPECT_NE(picture(locked ? "chip_box_05.png" : "chip_box_01.png"), nullptr);
            EXPECT_NE(picture(locked ? "chip_box_06.png" : "chip_box_02.png"), nullptr);
        }
    }
}

// The pack's one edition serves every language a player may choose: with the search paths the
// boot sets for the language, the tutorial quest's first floor loads (below "local/<the
// language's edition folder>"), and the message and name tables give their texts.
TEST_F(SamplePackTest, EveryLanguageReadsTheFloorsAndTextsOfTheOneEdition)
{
    picojson::value replies;
    ASSERT_EQ(picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() +
                                                                     "/server/fixtures/replies.json")),
              "");
    const picojson::value& floor = replies.get("tutorial_first").get("floors").get<picojson::array>().at(0);
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string root = files->getResourceRoot();
    files->setResourceRoot(testing_support::packDir() + "/");
    MessageManager messages;
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        DungeonClearInfo::setCurrentLanguage(language);
        files->setSearchPaths(CCBSceneBoot::resourcePaths(CCBSceneBoot::languageFolder(language)));
        dungeon()->reset();
        dungeon()->setDungeonSaveJson(floor.get<picojson::object>());
        EXPECT_TRUE(dungeon()->deserializeDungeonSaveData());
        EXPECT_EQ(dungeon()->getVariationId(), 999901010);
        engine::CCString* text = messages.getDungeonValue("MS_DUNGEON_CLEAR");
        EXPECT_TRUE(text && std::string(text->getCString()) == "You reached the end. Leave the dungeon?");
        setClearFlag(true);
        EXPECT_STREQ(CCLocalizedString("CCBSCENETUTORIALNAMEINPUT_769_0", ""), "Invite code refused");
    }
    files->setResourceRoot(root);
}

// Scene-file names in the sources that name no file of this pack: targets that no scene class of
// this system builds from (the developer menu's test views and end story, the monster hub's box
// target, the old tutorial steps' puzzle), a scene kept out of the loader table, and story and
// helper targets whose class is left to the file by their screens' description.
const std::set<std::string> kNotInThePack = {
    "CCBSceneTestView.ccbi",          "CCBSceneTestView2.ccbi",       "CCBSceneQuestEndAreaStory.ccbi",
    "CCBSceneWarriorBox.ccbi",        "CCBScenePuzzle.ccbi",          "CCBSceneEvolution.ccbi",
    "CCBSceneQuestFriendHelp.ccbi",   "CCBSceneQuestStartAreaStory.ccbi", "CCBSceneQuestTutorialStory.ccbi",
    "CCBEffectBase.ccbi",             "CCBEffect_condition_1001.ccbi", "CCBEffect_condition_2001.ccbi",
    "CCBEffect_condition_2007.ccbi",
};

// Every whole file name ending in SUFFIX written as a literal in the code (not in comments) of
// Classes/, engine/ and shell/, with the first source file naming it.
std::map<std::string, std::string> codeLiterals(const std::string& suffix)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> names;
    for (const char* dir : {"Classes", "engine", "shell"}) {
        for (const auto& entry : fs::recursive_directory_iterator(testing_support::sourceDir() + "/" + dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") {
                continue;
            }
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                // The code before a comment: a "//" outside a literal.
                bool quoted = false;
                for (size_t i = 0; i + 1 < line.size(); ++i) {
                    if (line[i] == '\\') {
                        ++i;
                    } else if (line[i] == '"') {
                        quoted = !quoted;
                    } else if (!quoted && line[i] == '/' && line[i + 1] == '/') {
                        line.erase(i);
                        break;
                    }
                }
                // Each literal of letters, digits, '_' and '/' ending in the suffix.
                for (size_t open = line.find('"'); open != std::string::npos;) {
                    const size_t close = line.find('"', open + 1);
                    if (close == std::string::npos) {
                        break;
                    }
                    const std::string text = line.substr(open + 1, close - open - 1);
                    const bool plain = text.find_first_not_of(
                                           "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_/.") ==
                                       std::string::npos;
                    if (plain && text.size() > suffix.size() &&
                        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
                        names.emplace(text, entry.path().lexically_relative(testing_support::sourceDir()).string());
                    }
                    open = line.find('"', close + 1);
                }
            }
        }
    }
    return names;
}

// Finds a scene file as the game does: the edition's folder and its sub-folders, scene names
// below "interface/scene/".
class ScenePackTest : public SamplePackTest {
protected:
    void SetUp() override
    {
        SamplePackTest::SetUp();
        const std::string edition = testing_support::packDir() + "/Published-iOS-EN/";
        std::vector<std::string> paths = {edition, testing_support::packDir() + "/"};
        for (const char* sub : {"interface/dialog", "interface/effect", "interface/monster", "interface/obj",
                                "interface/scene", "interface/sceneparts", "interface/worldmap"}) {
            paths.push_back(edition + sub + "/");
        }
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
        engine::Log::setCapture(true);
    }
    void TearDown() override
    {
        engine::Log::clear();
        CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->unregisterCustomClassLoader();
        SamplePackTest::TearDown();
    }
};

// The numbered scene files the local server's fixtures reach: the area map of each quest's area,
// the world map of each of those areas' worlds, the draw machines of the rare draw's stage 1 and
// the tutorial draw's stage, and each monster's motion.
std::map<std::string, std::string> numberedSceneFiles()
{
    picojson::value master, replies;
    picojson::parse(master, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
    picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/replies.json"));
    std::map<std::string, std::string> names;
    char name[64];
    const picojson::value& scenario = master.get("scenario");
    for (const auto& [id, quest] : scenario.get("quest_data").get<picojson::object>()) {
        const int area = static_cast<int>(quest.get("area_id").get<double>());
        std::snprintf(name, sizeof name, "interface/worldmap/CCBMapArea%03d.ccbi", area);
        names.emplace(name, "the area of quest " + id);
        const picojson::value& record = scenario.get("area_data").get(std::to_string(area));
        if (record.is<picojson::object>()) {
            std::snprintf(name, sizeof name, "interface/worldmap/CCBMapWorld%02d.ccbi",
                          static_cast<int>(record.get("world_id").get<double>()));
            names.emplace(name, "the world of area " + std::to_string(area));
        }
    }
    for (int stage : {1, static_cast<int>(replies.get("tutorial_gacha").get("stage").get<double>())}) {
        std::snprintf(name, sizeof name, "interface/scene/CCBRareGacha0%d.ccbi", stage);
        names.emplace(name, "draw stage " + std::to_string(stage));
    }
    for (const auto& [id, monster] : master.get("character").get("monster_data").get<picojson::object>()) {
        std::snprintf(name, sizeof name, "interface/monster/CCB_MS_%09d.ccbi",
                      static_cast<int>(monster.get("motion_id").get<double>()));
        names.emplace(name, "the motion of monster " + id);
    }
    return names;
}

TEST_F(ScenePackTest, EverySceneFileTheSourcesAndFixturesNameIsInThePackAndBuildsItsClassWithoutAWarning)
{
    std::set<std::string> registered;
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        registered.insert(entry.name);
    }
    std::map<std::string, std::string> names = codeLiterals(".ccbi");
    ASSERT_GT(names.size(), 300u);
    for (const auto& [name, why] : numberedSceneFiles()) {
        names.emplace(name, why);
    }
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    for (const auto& [name, source] : names) {
        const std::string stem = std::filesystem::path(name).stem().string();
        if (kNotInThePack.count(std::filesystem::path(name).filename().string())) {
            continue;
        }
        SCOPED_TRACE(name + " (named in " + source + ")");
        const std::string path = files->fullPathForFilename(name.c_str());
        if (!files->isFileExist(path)) {
            ADD_FAILURE() << "not in the pack";
            continue;
        }
        engine::Log::clear();
        engine::CCNode* root = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(name.c_str());
        ASSERT_NE(root, nullptr);
        for (const engine::LogEntry& line : engine::Log::entries()) {
            EXPECT_LT(line.level, engine::LogLevel::Warn) << line.tag << ": " << line.text;
        }
        // A file named after a registered class builds that class at its root.
        if (registered.count(stem)) {
            const std::string edition = "/Published-iOS-EN/";
            const std::string inPack = path.substr(path.find(edition) + edition.size());
            const std::string description = testing_support::readTextFile(
                testing_support::sourceDir() + "/resources/scenes" + edition +
                inPack.substr(0, inPack.size() - std::strlen(".ccbi")) + ".json");
            picojson::value doc;
            ASSERT_EQ(picojson::parse(doc, description), "");
            EXPECT_EQ(doc.get("root").get("class").to_str(), stem);
        }
        engine::CCAutoreleasePool::drainDefault();
    }
}

} // namespace

// The sources whose picture names only say which textures to drop from the cache (their
// phase-out lists); the pack need not hold those.
const std::set<std::string> kPhaseOutLists = {
    "Classes/ccb/scene/CCBSceneQuestResult.cpp",
    "Classes/ccb/scene/tutorial/CCBSceneTutorialMyPage.cpp",
};

// A picture the code names and the pack lacks draws nothing: an empty button, a plate or a
// floor tile missing on screen.
TEST_F(ScenePackTest, EveryPictureTheCodeNamesByItsPathIsInThePack)
{
    const std::map<std::string, std::string> names = codeLiterals(".png");
    ASSERT_GT(names.size(), 150u);
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    for (const auto& [name, source] : names) {
        // Whole paths only: other names are a sheet's frames or the parts of a path the code joins.
        if (name.rfind("images/", 0) != 0 || kPhaseOutLists.count(source)) {
            continue;
        }
        EXPECT_TRUE(files->isFileExist(files->fullPathForFilename(name.c_str())))
            << name << " (named in " << source << ") is not in the pack";
    }
}

// A skill button of every skill colour the master fixture gives, large and small, usable and
// blank, has its picture in the pack.
TEST_F(ScenePackTest, EverySkillColourOfTheMasterDataHasItsButtonPictures)
{
    picojson::value master;
    ASSERT_EQ(picojson::parse(master, testing_support::readTextFile(testing_support::sourceDir() +
                                                                    "/server/fixtures/master.json")),
              "");
    std::set<int> colours;
    for (const auto& [id, skill] : master.get("character").get("skill_data").get<picojson::object>()) {
        colours.insert(static_cast<int>(skill.get("bg_color").get<double>()));
    }
    ASSERT_FALSE(colours.empty());
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    for (int colour : colours) {
        for (bool small : {false, true}) {
            for (bool blank : {false, true}) {
                const std::string name = CCSpriteButtonSkill::picture(colour, small, blank);
                EXPECT_TRUE(files->isFileExist(files->fullPathForFilename(name.c_str()))) << name;
            }
        }
    }
}
