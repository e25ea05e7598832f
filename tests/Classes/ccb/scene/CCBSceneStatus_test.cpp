// The monster status page: its values, skills, resistance pages and arrows; the controls by
// where it was opened from; the favourite, nickname and sale actions; leaving with a new mark;
// the real-time channel's error report. The album page shows a kind at a level beside its
// maxima.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/CharacterManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/CCBSceneLibrary.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/CCBSceneWarriorSellSelect.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/sceneparts/CCBScenePartsResistance.h"
#include "common/KvCommon.h"
#include "data/GameWebSocket.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCEditBox.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kKind = 100000001;

// A kind: max level 50, curve 1, own kind skills 2002 (same family as 2001), 1001 and 1101
// released at 5, 10 and 20; resistance record 7.
std::string kindJson(int rarity, int type)
{
    std::string row = testing_support::slimeJson(kKind);
    auto replace = [&row](const std::string& from, const std::string& to) {
        row.replace(row.find(from), from.size(), to);
    };
    replace("\"rarity\": 2", "\"rarity\": " + std::to_string(rarity));
    replace("\"type\": 1,", "\"type\": " + std::to_string(type) + ",");
    replace("\"skill_1\": 101, \"skill_2\": 102, \"skill_3\": 0, \"skill_4\": 104",
            "\"skill_1\": 2002, \"skill_2\": 1001, \"skill_3\": 1101, \"skill_4\": 0");
    replace("\"skill_1_release_level\": 1, \"skill_2_release_level\": 10, \"skill_3_release_level\": 1",
            "\"skill_1_release_level\": 5, \"skill_2_release_level\": 10, \"skill_3_release_level\": 20");
    return row;
}

std::string skillRow(int id, int original, const std::string& name)
{
    return "\"" + std::to_string(id) + "\": {\"skill_name\": \"" + name + "\", \"skill_description\": \"about " +
           name + "\", \"original_id\": " + std::to_string(original) + ", \"use_mp\": " + std::to_string(id % 100) +
           ", \"bg_color\": 12, \"rank_up_id\": 0}";
}

// 32 levels: "listed" of them at level 2, the rest 1 (never listed).
std::string resistanceRow(int listed)
{
    std::string row = "\"7\": {";
    for (int i = 0; i < 32; ++i) {
        row += (i ? ", " : "") + std::string("\"value_resistance_") + std::to_string(i) +
               "\": " + (i < listed ? "2" : "1");
    }
    return row + "}";
}

std::string masterJson(int rarity, int type, int listedResistances)
{
    return "{\"character\": {\"monster_data\": {" + kindJson(rarity, type) +
           "}, \"power_up_data\": {}, \"skill_data\": {" + skillRow(2001, 20, "Fire") + "," +
           skillRow(2002, 20, "Fire+1") + "," + skillRow(3001, 30, "Ice") + "," + skillRow(1001, 10, "Bolt") + "," +
           skillRow(1101, 11, "Wind") + "}, \"attribute_resistance_data\": {" + resistanceRow(listedResistances) +
           "}}}";
}

// Box: 1 favourite, 2 in a team, 3 in a PvP party, 4 plain with a new mark and two own skills,
// 5 plain at the maximum level.
std::string boxJson(int coin, int level5Exp)
{
    std::string monsters;
    for (int id = 1; id <= 5; ++id) {
        char row[220];
        std::snprintf(row, sizeof row,
                      "%s\"%04d\": {\"serialid\": %d, \"lv\": %d, \"exp\": %d, \"skill1\": 2001, \"skill2\": 3001, "
                      "\"resistance_id\": 7, \"name\": \"Slime\"%s%s}",
                      id > 1 ? ", " : "", id, kKind, id == 5 ? 50 : 10, id == 5 ? level5Exp : 0,
                      id == 1 ? ", \"favorite\": 1" : "", id == 4 ? ", \"getnew\": 1" : "");
        monsters += row;
    }
    return "{\"player\": {\"usrId\": 10001, \"coin\": " + std::to_string(coin) +
           ", \"boxMax\": 40}, \"monster\": {" + monsters +
           "}, \"team\": {\"0001\": {\"leader\": 2, \"member1\": -1, \"member2\": -1, \"member3\": -1, "
           "\"member4\": -1}}}";
}

void addNodes(SceneNode& parent, const char* type, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        parent.add(SceneNode(type).member(kSceneTargetDocumentRoot, name));
    }
}

std::vector<std::string> numbered(const char* prefix, int count) { return status_pages::numbered(prefix, count); }

// The status or album scene file: the labels, groups, buttons, boards, arrows and dots the
// tests read.
void writePageScene(const testing_support::TempDir& res, const char* rootClass, const char* file, bool status)
{
    SceneFileWriter scene(rootClass);
    for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut"}) {
        scene.addSequence(timeline, 0.2f);
    }
    scene.chain("SceneIn", "SceneIdle");
    SceneNode& root = scene.root();
    std::vector<std::string> labels = {"_ccbLabelCaptionCharacterName", "_ccbLabelLv", "_ccbLabelMaxLv",
                                       "_ccbLabelCaptionNo", "_ccbLabelHp", "_ccbLabelMp", "_ccbLabelAtk",
                                       "_ccbLabelDef", "_ccbLabelSpd", "_ccbLabelInt", "_ccbLabelNoneSkill",
                                       "_ccbLabelTokugiTitle", "_ccbLabelTokugi"};
    for (const char* prefix : {"_ccbLabelTokugi", "_ccbLabelTokugiLv"}) {
        for (const std::string& name : numbered(prefix, 4)) {
            labels.push_back(name);
        }
    }
    if (status) {
        for (const char* name : {"_ccbLabelExp", "_ccbLabelNextExp", "_ccbNextExpText", "_ccbLabelFavorite"}) {
            labels.push_back(name);
        }
        for (const char* prefix : {"_ccbLabelTokugiMp", "_ccbTokugiMp"}) {
            for (const std::string& name : numbered(prefix, 4)) {
                labels.push_back(name);
            }
        }
    } else {
        for (const char* name : {"_ccbLabelMaxLvHp", "_ccbLabelMaxLvMp", "_ccbLabelMaxLvAtk", "_ccbLabelMaxLvDef",
                                 "_ccbLabelMaxLvSpd", "_ccbLabelMaxLvInt"}) {
            labels.push_back(name);
        }
    }
    addNodes(root, "CCLabelTTF", labels);
    std::vector<std::string> nodes = {"_ccbNodePaging", "_ccbPanels", "_ccbNodePanel", "_commandF",
                                      "_ccbNodeCharacterPos"};
    if (status) {
        for (const char* name : {"_ccbFavorite", "_ccbSell", "_ccbChangeName", "_ccbTextGetNew"}) {
            nodes.push_back(name);
        }
    }
    addNodes(root, "CCNode", nodes);
    std::vector<std::string> sprites = {"_ccbIconRank", "_ccbTypeIcon", "_ccbTokugiIcon"};
    for (const char* prefix : {"_ccbSpritePageOn", "_ccbSpritePageOff"}) {
        for (const std::string& name : numbered(prefix, 7)) {
            sprites.push_back(name);
        }
    }
    for (const std::string& name : numbered("_ccbSpriteTokugiIcon", 4)) {
        sprites.push_back(name);
    }
    addNodes(root, "CCSprite", sprites);
    addNodes(root, "CCSprite", {"_ccbBoardDiscription", "_ccbBoardSkill", "_ccbBoardProperty"});
    if (status) {
        root.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbPowerUpIcon").set("visible",
                                                                                                SceneValue::check(false)));
        root.add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbSpriteGaugeExp"));
    }
    addNodes(root, "CCSpriteButtonBase", {"_ccbSpriteLeft", "_ccbSpriteRight"});
    std::vector<std::string> buttons = numbered("_ccbButtonTokugiIcon", 4);
    if (status) {
        for (const char* name : {"_ccbButtonFavorite", "_ccbButtonSell", "_ccbButtonChangeName", "_ccbCloseButton"}) {
            buttons.push_back(name);
        }
    }
    addNodes(root, "CCControlButton", buttons);
    std::vector<unsigned char> bytes = scene.bytes();
    res.write(std::string("interface/scene/") + file, std::string(bytes.begin(), bytes.end()));
}

void writeResistancePart(const testing_support::TempDir& res)
{
    SceneFileWriter file("CCBScenePartsResistance");
    SceneNode board("CCSprite");
    board.member(kSceneTargetDocumentRoot, "_ccbBoardResistance");
    for (int tag = 0; tag < CCBScenePartsResistance::kLabelCount; ++tag) {
        board.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(tag)));
    }
    file.root().add(board);
    file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelTitle"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write(CCBScenePartsResistance::kFile, std::string(bytes.begin(), bytes.end()));
}

void writeFadeChange(const testing_support::TempDir& res)
{
    SceneFileWriter file("CCBCommonFadeChange");
    file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbFadeTextFirst"));
    file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbFadeTextSecond"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/obj/CCBCommonFadeChange.ccbi", std::string(bytes.begin(), bytes.end()));
}

template <class Base>
class PageTest : public Base {
protected:
    PageTest()
    {
        this->loadMaster(masterJson(2, 1, 3));
        this->loadSave(boxJson(1000, 0));
        writePageScene(this->res, "CCBSceneStatus", "CCBSceneStatus.ccbi", true);
        writePageScene(this->res, "CCBSceneLibrary", "CCBSceneLibrary.ccbi", false);
        writeResistancePart(this->res);
        writeFadeChange(this->res);
        for (const char* back : {"CCBSceneWarriorSell.ccbi", "CCBSceneMonsterList.ccbi", "CCBSceneStepUp.ccbi",
                                 "CCBSceneQuestResult.ccbi", "CCBSceneMyPage.ccbi", "CCBSceneEtcReference.ccbi"}) {
            this->writeScene(back);
        }
        PvpSetupManager::s_UsingInventoryIds[0][0] = 3;
        CCBSceneWarriorSellSelect::selledMonsterSpriteTag = -1;
    }
    ~PageTest() override
    {
        PvpSetupManager::s_UsingInventoryIds[0][0] = -1;
        PvpSetupManager::deleteInstance();
        CCBSceneWarriorSellSelect::selledMonsterSpriteTag = -1;
        CCBSceneWarriorSellSelect::clearSelectIds();
        CCBScenePowerUp::initCompositeData();
    }

    template <class Scene>
    Scene* openPage(const char* file, CCDictionary* parameter)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", parameter);
        this->host.tick();
        this->host.advance(0.5f);
        CCScene* running = this->host.director()->getRunningScene();
        Scene* scene = running && running->getChildrenCount()
                           ? dynamic_cast<Scene*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                           : nullptr;
        EXPECT_NE(scene, nullptr) << file;
        return scene;
    }
    CCBSceneStatus* open(CCDictionary* parameter)
    {
        return openPage<CCBSceneStatus>("CCBSceneStatus.ccbi", parameter);
    }
    CCBSceneStatus* openBoxMonster(int inventoryId, const char* back = "CCBSceneMonsterList.ccbi")
    {
        return open(CCBSceneStatus::createParameterFromInventoryId(inventoryId, back, "SceneIdle", false));
    }
    CCBSceneStatus* openForSale(int inventoryId)
    {
        return open(CCBSceneStatus::createParameterForSell(inventoryId, 7, "CCBSceneWarriorSell.ccbi", "SceneIdle",
                                                           false));
    }
    static std::string label(const status_pages::Nodes& nodes, const std::string& name)
    {
        return nodes.getText(name);
    }
    static bool enabled(const status_pages::Nodes& nodes, const char* name)
    {
        auto* button = nodes.as<CCControlButton>(name);
        return button && button->isEnabled();
    }
    int coin()
    {
        SavePlayerData player;
        this->save()->getPlayerData(&player);
        return player.coin;
    }
};

using StatusPageTest = PageTest<SceneTest>;

TEST_F(StatusPageTest, MaximumLevelTextsAndTheExperienceGauge)
{
    const int atLevel50 = KvCommon::calcNowLvNeedTotalExp(50, 1.f);
    const struct {
        int exp;
        bool gauge;
        float width;
    } cases[] = {{atLevel50 + 30, true, 205.f}, {atLevel50, false, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        loadSave(boxJson(1000, c.exp));
        CCBSceneStatus* scene = openBoxMonster(5);
        const status_pages::Nodes& nodes = scene->getNodes();
        EXPECT_EQ(label(nodes, "_ccbLabelLv"), "CCBSCENESTATUS_1617_0");
        EXPECT_EQ(label(nodes, "_ccbNextExpText"), "CCBSCENESTATUS_1733_0");
        EXPECT_FALSE(nodes.isShown("_ccbLabelNextExp"));
        auto* gauge = nodes.as<CCScale9Sprite>("_ccbSpriteGaugeExp");
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->isVisible(), c.gauge);
        if (c.gauge) {
            EXPECT_FLOAT_EQ(gauge->getPreferredSize().width, c.width);
        }
    }
    // Below the maximum the level and the experience still missing show.
    CCBSceneStatus* scene = openBoxMonster(4);
    EXPECT_EQ(label(scene->getNodes(), "_ccbLabelLv"), "10");
    EXPECT_EQ(label(scene->getNodes(), "_ccbLabelNextExp"),
              std::to_string(KvCommon::calcNextLvNeedExp(10, 1.f) + KvCommon::calcNowLvNeedTotalExp(10, 1.f)));
}

TEST_F(StatusPageTest, OwnSkillsShowTheirCostAndKindSkillsStillToLearnAreLocked)
{
    CCBSceneStatus* scene = openBoxMonster(4);
    const status_pages::Nodes& nodes = scene->getNodes();
    const struct {
        int slot;
        const char* name;
        bool mp;
        const char* level;  // "" when no level text shows
    } cases[] = {{1, "Fire", true, ""}, {2, "Ice", true, ""}, {3, "Bolt", false, "Lv:10"}, {4, "Wind", false, "Lv:20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string n = std::to_string(c.slot);
        EXPECT_EQ(label(nodes, "_ccbLabelTokugi" + n), c.name);
        EXPECT_EQ(nodes.isShown("_ccbTokugiMp" + n), c.mp);
        EXPECT_EQ(nodes.isShown("_ccbLabelTokugiLv" + n), *c.level != 0);
        if (*c.level) {
            EXPECT_EQ(label(nodes, "_ccbLabelTokugiLv" + n), c.level) << "the kind's release level";
            EXPECT_TRUE(nodes.isShown("_ccbLabelTokugiIcon" + n) || !nodes.get("_ccbLabelTokugiIcon" + n));
        }
    }
    EXPECT_EQ(label(nodes, "_ccbTokugiMp1"), "1") << "skill 2001 costs 1";
    EXPECT_EQ(CCBSceneStatus::m_displaySkillIds[2], 1001) << "the same-family kind skill 2002 is skipped";

    sounds.clear();
    scene->pressedSkillButton(3);
    EXPECT_TRUE(scene->getNodes().isShown("_commandF"));
    EXPECT_EQ(label(nodes, "_ccbLabelTokugi"), "about Wind");
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"}));
}

TEST_F(StatusPageTest, ResistancePagesHoldEightLinesAndTheArrowsFollowThePage)
{
    const struct {
        int listed;
        int pages;
        std::vector<std::string> titles;
    } cases[] = {{0, 3, {}},
                 {8, 4, {"CCBSCENESTATUS_4151_0"}},
                 {9, 5, {"CCBSCENESTATUS_4190_0", "CCBSCENESTATUS_4190_0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        loadMaster(masterJson(2, 1, c.listed));
        CCBSceneStatus* scene = openBoxMonster(4);
        ASSERT_NE(scene->getPanel(), nullptr);
        EXPECT_EQ(scene->getPageCount(), c.pages);
        EXPECT_EQ(scene->getCurrentPage(), 1);
        std::vector<std::string> titles;
        size_t lines = 0;
        for (int p = 3; p < c.pages; ++p) {
            auto* layer = static_cast<CCNode*>(scene->getPanel()->getPages()->objectAtIndex(p));
            auto* part = dynamic_cast<CCBScenePartsResistance*>(static_cast<CCNode*>(layer->getChildren()->objectAtIndex(0)));
            ASSERT_NE(part, nullptr);
            titles.push_back(part->getTitleLabel()->getString());
            for (int tag = 0; tag < CCBScenePartsResistance::kLabelCount; ++tag) {
                lines += part->getBoard()->getChildByTag(tag)->isVisible();
            }
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(lines, static_cast<size_t>(c.listed)) << "a level of 1 is never listed";
        const status_pages::Nodes& nodes = scene->getNodes();
        EXPECT_TRUE(nodes.isShown("_ccbSpriteLeft"));
        EXPECT_TRUE(nodes.isShown("_ccbSpriteRight"));
        EXPECT_EQ(nodes.isShown("_ccbSpritePageOff" + std::to_string(c.pages)), true);
        EXPECT_FALSE(nodes.isShown("_ccbSpritePageOff" + std::to_string(c.pages + 1)));
        scene->scrollLayerScrolledToPageNumber(scene->getPanel(), c.pages - 1);
        EXPECT_FALSE(nodes.isShown("_ccbSpriteRight")) << "the last page has no right arrow";
        EXPECT_TRUE(nodes.isShown("_ccbSpritePageOn" + std::to_string(c.pages)));
        scene->scrollLayerScrolledToPageNumber(scene->getPanel(), 0);
        EXPECT_FALSE(nodes.isShown("_ccbSpriteLeft"));
    }
}

TEST_F(StatusPageTest, TheStepIconAndTheRankLetterFollowTheRecord)
{
    const struct {
        int step;
        int rarity;
        bool powerUpIcon;
        bool rankIcon;
    } cases[] = {{0, 2, false, true}, {2, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        loadMaster(masterJson(c.rarity, 1, 0));
        savemonsterdata record;
        ASSERT_TRUE(save()->getMonsterDataFromInventoryId(4, &record, false));
        record.step = c.step;
        save()->setMonsterDataFromInventoryId(4, &record);
        CCBSceneStatus* scene = openBoxMonster(4);
        EXPECT_EQ(scene->getNodes().isShown("_ccbPowerUpIcon"), c.powerUpIcon) << "step 0 leaves the scene file's";
        EXPECT_EQ(scene->getNodes().isShown("_ccbIconRank"), c.rankIcon) << "rarity 0 hides the rank";
    }
}

TEST_F(StatusPageTest, TheControlsFollowWhereThePageWasOpenedFrom)
{
    const struct {
        int inventoryId;
        bool sellable;
    } sales[] = {{1, false}, {2, false}, {3, false}, {4, true}};
    for (const auto& c : sales) {
        CCBSceneStatus* scene = openForSale(c.inventoryId);
        EXPECT_TRUE(scene->getNodes().isShown("_ccbSell"));
        EXPECT_FALSE(scene->getNodes().isShown("_ccbFavorite"));
        EXPECT_EQ(enabled(scene->getNodes(), "_ccbButtonSell"), c.sellable)
            << "favourites, team and PvP members are not for sale: " << c.inventoryId;
    }

    CCBSceneStatus* nobody =
        open(CCBSceneStatus::createParameterFromFriendId(424242, "CCBSceneMonsterList.ccbi", "SceneIdle"));
    for (const char* group : {"_ccbFavorite", "_ccbSell", "_ccbChangeName"}) {
        EXPECT_FALSE(nobody->getNodes().isShown(group)) << "an unknown friend: no actions";
    }

    CCBSceneStatus* stepUp = openBoxMonster(4, "CCBSceneStepUp.ccbi");
    EXPECT_TRUE(stepUp->getNodes().isShown("_ccbFavorite"));
    EXPECT_FALSE(stepUp->getNodes().isShown("_ccbButtonFavorite")) << "the buttons stay hidden in their groups";
    EXPECT_FALSE(stepUp->getNodes().isShown("_ccbButtonChangeName"));

    CCDictionary* fresh = CCBSceneStatus::createParameterFromInventoryId(4, "CCBSceneQuestResult.ccbi", "SceneIn", true);
    fresh->setObject(CCInteger::create(1), "getNew");
    fresh->setObject(CCBool::create(true), "sceneClose");
    CCBSceneStatus* scene = open(fresh);
    const status_pages::Nodes& nodes = scene->getNodes();
    EXPECT_TRUE(nodes.isShown("_ccbTextGetNew"));
    for (const char* group : {"_ccbFavorite", "_ccbSell", "_ccbChangeName"}) {
        EXPECT_FALSE(nodes.isShown(group)) << group;
    }
    EXPECT_TRUE(nodes.as<CCControlButton>("_ccbCloseButton")->isTouchEnabled());
    scene->pressedClose(nullptr, 0);
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty()) << "the new text shows: no new-mark request";
}

TEST_F(StatusPageTest, LeavingWithANewMarkReportsItSeenFirst)
{
    http->answer("box/favorite", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneStatus* scene = openBoxMonster(4);
    scene->pressedBack(nullptr, 0);
    scene->pressedBack(nullptr, 0);  // leaving has begun: ignored
    host.advance(0.6f);
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_NE(http->sent()[0].body.find(R"("monster":{"0004":{"favorite":0,"getnew":0}})"), std::string::npos)
        << http->sent()[0].body;
    savemonsterdata record;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(4, &record, false));
    EXPECT_FALSE(record.getnew);
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneMonsterList.ccbi") << "back to the scene it names";
}

TEST_F(StatusPageTest, TheFigureRunsSlowOnlyWhileItsPageShows)
{
    writeSceneFile(CharacterManager::sharedCharacterManager()->getAnimCCBFileName(kKind), "CCNode", nullptr);
    writeScene("CCBSceneTransmigrationTree.ccbi");
    CCScheduler* scheduler = host.director()->getScheduler();
    for (bool library : {false, true}) {
        SCOPED_TRACE(library ? "library" : "status");
        if (library) {
            CCBSceneLibrary* page = openPage<CCBSceneLibrary>(
                "CCBSceneLibrary.ccbi",
                CCBSceneStatus::createParameterFromSerialId(kKind, "CCBSceneMonsterList.ccbi", "SceneIdle"));
            ASSERT_NE(page, nullptr);
            EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 0.8f);
            page->pressedTransmigrationTree(nullptr);
            host.advance(0.2f);
            EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 1.f) << "the pushed tree runs at full speed";
            host.director()->popScene();
            host.advance(0.2f);
            EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 0.8f) << "the figure slows again when the tree pops";
            page->pressedBack(nullptr, 0);
        } else {
            CCBSceneStatus* page = openBoxMonster(5);
            ASSERT_NE(page, nullptr);
            EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 0.8f);
            page->pressedBack(nullptr, 0);
        }
        host.advance(1.f);
        EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneMonsterList.ccbi");
        EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 1.f) << "the next screen runs at full speed";
    }
}

TEST_F(StatusPageTest, AFavouriteToggleClearsThePowerUpMaterialSlot)
{
    http->answer("box/favorite", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    PowerUpCompositeData composite;
    composite.materialInventoryIds[2] = 4;
    CCBScenePowerUp::setCompositeData(composite);
    CCBSceneStatus* scene = openBoxMonster(4);
    scene->pressedButtonFavorite(nullptr, 0);
    host.advance(0.5f);
    EXPECT_NE(http->lastSent("box/favorite")->body.find(R"("0004":{"favorite":1,"getnew":0})"), std::string::npos);
    ASSERT_NE(scene->getFavoriteDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getFavoriteDialog(), "title"), "CCBSCENESTATUS_3104_0");
    CCBScenePowerUp::getCompositeData(&composite);
    EXPECT_EQ(composite.materialInventoryIds[2], -1);
    savemonsterdata record;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(4, &record, false));
    EXPECT_TRUE(record.favorite);
    EXPECT_FALSE(record.getnew);
    EXPECT_EQ(label(scene->getNodes(), "_ccbLabelFavorite"), "CCBSCENESTATUS_43_0");
}

TEST_F(StatusPageTest, TheNicknameBoxTakesNineCharactersAndRefusesAnEqualsSign)
{
    CCBSceneStatus* scene = openBoxMonster(4);
    scene->pressedButtonChangeName(nullptr, 0);
    settle();
    ASSERT_NE(scene->getNameDialog(), nullptr);
    auto* item = dynamic_cast<DialogItemEditBoxObj*>(scene->getNameDialog()->getObjFromitemId("edit_box"));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->getText(), "Slime") << "the record's name to start with";
    auto okEnabled = [&] {
        CCBDialogBtnObj* ok = scene->getNameDialog()->getChildContentsByName("OK");
        return ok && ok->getButtonObj() && ok->getButtonObj()->isEnabled();
    };
    item->getEditBox()->typeText("");
    EXPECT_FALSE(okEnabled()) << "an empty box disables OK";
    item->getEditBox()->typeText("abcdefghij");
    EXPECT_EQ(scene->getEditedName(), "abcdefghi") << "a tenth character cannot be typed";
    EXPECT_TRUE(okEnabled());

    item->getEditBox()->typeText("a=b");
    pressButton(scene->getNameDialog(), "OK");
    settle();
    EXPECT_TRUE(http->sent().empty()) << "a name with \"=\" sends nothing";
    EXPECT_TRUE(scene->isConnectionErrorDialogOpen()) << "the word-filter dialog";
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneMyPage.ccbi") << "no refused change before: my page";
}

TEST_F(StatusPageTest, BackDuringTheSaleConfirmationAnswersNo)
{
    CCBSceneStatus* scene = openForSale(4);
    scene->pressedButtonSell(nullptr, 0);
    settle();
    ASSERT_NE(scene->getSellDialog(), nullptr);
    sounds.clear();
    scene->keyBackClicked();
    settle();
    EXPECT_FALSE(scene->getSellDialog()->isOpen());
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003"}));
    EXPECT_TRUE(http->sent().empty());
    EXPECT_TRUE(enabled(scene->getNodes(), "_ccbButtonSell"));
}

TEST_F(StatusPageTest, CancellingEitherSaleDialogFreesTheSkillButtons)
{
    for (int rarity : {2, 5}) {  // the plain confirmation, then the rare-sale warning
        SCOPED_TRACE(rarity);
        loadMaster(masterJson(rarity, 1, 0));
        CCBSceneStatus* scene = openForSale(4);
        scene->pressedButtonSell(nullptr, 0);
        settle();
        DialogObj* dialog = rarity > 3 ? scene->getWarningDialog() : scene->getSellDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isOpen());
        pressButton(dialog, rarity > 3 ? "warning_no" : "no");
        settle();
        EXPECT_FALSE(dialog->isOpen());
        scene->pressedSkillButton(3);
        EXPECT_TRUE(scene->getNodes().isShown("_commandF")) << "the skill buttons act again";
    }
}

TEST_F(StatusPageTest, ASalePastTheCapSendsTheCapAndHandsTheTagBack)
{
    loadSave(boxJson(CCBSceneStatus::kGoldCap - 1, 0));
    http->answer("box/sell", FakeHttpAnswer::respond(R"({"result_code": 1, "gold": 9999999, "character": ["0004"]})"));
    CCBSceneStatus* scene = openForSale(4);
    EXPECT_EQ(scene->getSellValue(), 500);
    scene->pressedButtonSell(nullptr, 0);
    settle();
    ASSERT_NE(scene->getSellDialog(), nullptr);
    EXPECT_NE(scene->getSellDialog()->getObjFromitemId("info_2"), nullptr) << "the cap line";
    pressButton(scene->getSellDialog(), "yes");
    host.advance(0.5f);
    const FakeHttpSent* sent = http->lastSent("box/sell");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("sell":{"character":["0004"]})"), std::string::npos) << sent->body;
    EXPECT_NE(sent->body.find(R"("player":{"money":9999999})"), std::string::npos) << sent->body;
    ASSERT_NE(scene->getFinishDialog(), nullptr);
    EXPECT_NE(scene->getFinishDialog()->getObjFromitemId("info_2"), nullptr);
    EXPECT_EQ(CCBSceneWarriorSellSelect::selledMonsterSpriteTag, 7);
    EXPECT_EQ(coin(), CCBSceneStatus::kGoldCap);
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(4, &gone, false));
    pressButton(scene->getFinishDialog(), "ok");
    host.advance(0.6f);
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneWarriorSell.ccbi");
}

TEST_F(StatusPageTest, TheChannelsErrorReportClosesItUnlessTheCodeIs501)
{
    PvpSetupManager::createInstance()->setMonserDerrorCode(0);
    CCBSceneStatus* scene = openBoxMonster(4);
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), scene);
    const struct {
        const char* message;
        int recorded;
    } cases[] = {{R"({"uri": "error", "resultcode": 501})", 0},
                 {R"({"uri": "error"})", 0},
                 {R"({"uri": "other", "resultcode": 12})", 0},
                 {R"({"uri": "error", "resultcode": 12})", 12}};
    for (const auto& c : cases) {
        GameWebSocket::Data data;
        data.bytes = c.message;
        data.len = std::strlen(c.message);
        scene->onMessage(data);
        EXPECT_EQ(PvpSetupManager::getInstance()->getMonserDerrorCode(), c.recorded) << c.message;
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    host.advance(0.3f);
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr) << "exit lets the channel go";
}

TEST_F(StatusPageTest, TheAlbumPageShowsTheKindAtItsLevelBesideItsMaxima)
{
    CCBSceneLibrary* page = openPage<CCBSceneLibrary>(
        "CCBSceneLibrary.ccbi", CCBSceneStatus::createParameterFromSerialId(kKind, "CCBSceneEtcReference.ccbi",
                                                                            "SceneIdle"));
    ASSERT_NE(page, nullptr);
    const status_pages::Nodes& nodes = page->getNodes();
    EXPECT_EQ(label(nodes, "_ccbLabelLv"), "1");
    EXPECT_EQ(label(nodes, "_ccbLabelHp"), std::to_string(KvCommon::calcStatusParameter(1, 50, 10, 200, 100, 0)));
    EXPECT_EQ(label(nodes, "_ccbLabelMaxLvHp"), "200");
    EXPECT_EQ(label(nodes, "_ccbLabelMaxLvInt"), "99");
    EXPECT_EQ(label(nodes, "_ccbLabelTokugi2"), "Bolt");
    EXPECT_EQ(label(nodes, "_ccbLabelTokugiLv2"), "Lv:10");
    EXPECT_FALSE(nodes.isShown("_ccbLabelNoneSkill"));
    sounds.clear();
    page->pressedSkillButton(1);
    EXPECT_TRUE(nodes.isShown("_commandF"));
    EXPECT_EQ(label(nodes, "_ccbLabelTokugi"), "about Bolt");
    EXPECT_TRUE(sounds.empty()) << "a skill button plays nothing here";

    loadMaster(masterJson(2, 8, 0));
    page = openPage<CCBSceneLibrary>("CCBSceneLibrary.ccbi",
                                     CCBSceneStatus::createParameterFromSerialId(kKind, "CCBSceneEtcReference.ccbi",
                                                                                 "SceneIdle"));
    EXPECT_TRUE(page->getNodes().isShown("_ccbLabelNoneSkill")) << "type 8 shows no skills";
    EXPECT_FALSE(page->getNodes().isShown("_ccbButtonTokugiIcon1"));

    savemonsterdata record;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(4, &record, false));
    record.nick_name = "Bob";
    save()->setMonsterDataFromInventoryId(4, &record);
    page = openPage<CCBSceneLibrary>(
        "CCBSceneLibrary.ccbi", CCBSceneStatus::createParameterFromInventoryId(4, "CCBSceneMonsterList.ccbi",
                                                                               "SceneIdle", false));
    EXPECT_EQ(label(page->getNodes(), "_ccbLabelCaptionCharacterName"), "Slime") << "never the nickname";

    page = openPage<CCBSceneLibrary>("CCBSceneLibrary.ccbi", CCBSceneStatus::createParameterFromSerialId(
                                                                 999, "CCBSceneEtcReference.ccbi", "SceneIdle"));
    EXPECT_EQ(label(page->getNodes(), "_ccbLabelHp"), "") << "a kind without a record shows empty texts";
    EXPECT_EQ(label(page->getNodes(), "_ccbLabelLv"), "");
    EXPECT_TRUE(page->getNodes().isShown("_ccbLabelNoneSkill"));
}

// The sample pack's status and album pages over the server's data: every member they read is bound.
TEST_F(StatusPageTest, TheSamplePacksPagesBindTheirMembers)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    CCBSceneStatus* scene = openBoxMonster(1);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPanel(), nullptr);
    EXPECT_GE(scene->getPageCount(), 3);
    EXPECT_EQ(label(scene->getNodes(), "_ccbLabelCaptionCharacterName"), "Flame Pup");
    EXPECT_TRUE(scene->getNodes().isShown("_ccbFavorite"));
    for (const char* member : {"_ccbButtonFavorite", "_ccbButtonChangeName", "_ccbButtonSell", "_ccbCloseButton",
                               "_ccbSpriteGaugeExp", "_ccbLabelTokugiMp4", "_ccbSpritePageOn7"}) {
        EXPECT_NE(scene->getNodes().get(member), nullptr) << member;
    }
    CCBSceneLibrary* page = openPage<CCBSceneLibrary>(
        "CCBSceneLibrary.ccbi", CCBSceneStatus::createParameterFromSerialId(100000001, "CCBSceneEtcReference.ccbi",
                                                                            "SceneIdle"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getPanel(), nullptr);
    EXPECT_NE(page->getNodes().get("_ccbLabelMaxLvInt"), nullptr);
    EXPECT_EQ(label(page->getNodes(), "_ccbLabelCaptionCharacterName"), "Flame Pup");
}

// Against the local game server, which checks each body against its fixture box.
class StatusEndToEndTest : public PageTest<SceneServerTest> {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    }
};

TEST_F(StatusEndToEndTest, ANicknameRefusedWith42OpensTheDialogAgainAndIsThenAccepted)
{
    CCBSceneStatus* scene = openBoxMonster(2);
    ASSERT_EQ(server.command(R"({"cmd":"result","path":"box/nick_name_change","code":42,"fields":{"checked":"Pip"}})"), "ok result");
    scene->pressedButtonChangeName(nullptr, 0);
    settle();
    auto type = [&](const char* name) {
        auto* item = dynamic_cast<DialogItemEditBoxObj*>(scene->getNameDialog()->getObjFromitemId("edit_box"));
        ASSERT_NE(item, nullptr);
        item->getEditBox()->typeText(name);
        pressButton(scene->getNameDialog(), "OK");
    };
    type("Pipper");
    ASSERT_TRUE(waitFor([&] { return scene->isConnectionErrorDialogOpen(); }));
    scene->pressedDialogButtonName("http_errdig_ok");
    settle();
    ASSERT_TRUE(scene->getNameDialog()->isOpen()) << "the nickname dialog again";
    EXPECT_EQ(scene->getEditedName(), "Pip") << "with the checked name";
    type("Pipa");
    ASSERT_TRUE(waitFor([&] { return scene->getNameResultDialog() != nullptr || scene->isConnectionErrorDialogOpen(); }));
    ASSERT_NE(scene->getNameResultDialog(), nullptr);
    savemonsterdata record;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(2, &record, false));
    EXPECT_EQ(record.nick_name, "Pipa");
    EXPECT_EQ(label(scene->getNodes(), "_ccbLabelCaptionCharacterName"), "Pipa");
}

TEST_F(StatusEndToEndTest, AFavouriteIsToggled)
{
    CCBSceneStatus* scene = openBoxMonster(1);
    scene->pressedButtonFavorite(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return scene->getFavoriteDialog() != nullptr || scene->isConnectionErrorDialogOpen(); }));
    ASSERT_NE(scene->getFavoriteDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getFavoriteDialog(), "title"), "CCBSCENESTATUS_3149_0") << "released";
    savemonsterdata record;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &record, false));
    EXPECT_FALSE(record.favorite);
}

} // namespace
} // namespace ccb_test
