// The quest departure: its entry condition texts, the magic-map areas, the party pages and
// their arrows, the "dungeon/start" body in both of its forms, the story before the request,
// the closed-quest and stamina answers with the heal and the gem purchase, and the departure
// to the dungeon scene.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "ccb/scene/CCBSceneQuestMission.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsQuestPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CriManager.h"
#include "data/ReadWriteBytes.h"
#include "common/KvSettings.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/MissionManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/QuestStartInfo.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/core/CCDirector.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "map/PlayingDungeonManager.h"
#include "platform/android/AndroidPay.h"
#include "shell/PublisherSdk.h"
#include "shell/audio/AudioKit.h"
#include "sprite/CCSpriteButtonBase.h"
#include "support/TestFloorFile.h"
#include "support/TestLog.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kQuest = 10010101;
constexpr int kFriend = 20004;
constexpr int kStranger = 20011;

class QuestStartTest : public SceneTest {
protected:
    QuestStartTest()
    {
        writeStrings("\"CCBSCENEQUESTSTART_338_0\" = \"one\";\n\"CCBSCENEQUESTSTART_339_0\" = \"two\";\n"
                     "\"CCBSCENEQUESTSTART_353_0_135\" = \"nine\";\n"
                     "\"CCBSCENEQUESTSTART_363_0\" = \"Kinds%s only\";\n"
                     "\"CCBSCENEQUESTSTART_383_0\" = \"Rank %s or less\";\n"
                     "\"CCBSCENEQUESTSTART_388_0\" = \"Level %d cap\";\n"
                     "\"CCBSCENEQUESTSTART_334_0\" = \"Entry condition\";\n"
                     "\"DIALOGITEMTEXT_52_0\" = \"Heal for %.0f gems?\";\n");
        loadMaster(std::string(R"({"character": {"monster_data": {)") + testing_support::slimeJson() +
                   R"(}}, "scenario": {
              "area_data": {"1": {"name": "Meadow"}, "899": {"name": "Edge"}, "950": {"name": "Map"}, "1000": {"name": "Far"}},
              "quest_data": {
                "10010101": {"name": "Path", "id": 10010101, "area_id": 1, "stamina_cost": 3, "ex_category": -1, "rebirth_max_count": 1},
                "10010201": {"name": "Brook", "id": 10010201, "area_id": 1, "stamina_cost": 3, "ex_category": 0, "ex_value": 12}}},
              "user": {"coin_cost_data": {"1": {"cost_type": 1, "cost": 5}}}})");
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
        setSave(1, kQuest, 1);
        for (int& usable : CCBSceneQuestFriendsHelp::s_bSelectEnablePT) {
            usable = 1;
        }
        FriendHelpList::guestList = {helper(kFriend, 1, "Mika"), helper(kStranger, 0, "Toru")};
        writeDepartureScene();
        writePanel();
        for (int area : {1, 899, 1000}) {
            char path[64];
            std::snprintf(path, sizeof path, "interface/worldmap/CCBMapArea%03d.ccbi", area);
            write(path, SceneFileWriter("CCBQuestArea"));
        }
        for (const char* next : {"CCBSceneQuest.ccbi", "CCBSceneQuestFriendsHelp.ccbi", "CCBSceneQuestMission.ccbi",
                                 "CCBSceneQuestMap.ccbi"}) {
            writeScene(next);
        }
    }
    ~QuestStartTest() override
    {
        FriendHelpList::clear();
        FriendList::p_friendlist.clear();
        QuestFriendsHelpSubInfo::setBackScene("");
        CCScrollLayer::m_bApplicationResume = false;
        CriManager::resetState();
    }
    static GuestUserData helper(int userId, int friendType, const char* name)
    {
        GuestUserData h;
        h.userId = userId;
        h.friendType = friendType;
        h.name = name;
        h.rank = 12;
        h.point = 3;
        h.leader.serialid = 100000001;
        h.leader.inventoryId = 3;
        h.leader.lv = 15;
        h.leader.name = "Slime";
        h.leader.skill[0] = 101010001;
        return h;
    }
    void setSave(int area, int quest, int questState, int staminaMax = 30, int gems = 10)
    {
        char json[1024];
        std::snprintf(json, sizeof json,
                      R"({"player": {"usrId": 10001, "rank": 12, "stamina": 1, "staminaMax": %d, "stone": %d, "fstone": 0,
                      "teamSlot": 0, "tutorial": 100},
                      "monster": {"0001": {"serialid": 100000001, "lv": 5, "max_hp": 1}},
                      "team": {"0000": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}},
                      "quests": {"%d": {"state": %d}},
                      "questInfo": {"area": %d, "quest": %d, "selectFriend": %d, "extraInventryId": -1}})",
                      staminaMax, gems, quest, questState, area, quest, kFriend);
        loadSave(json);
    }
    void write(const std::string& path, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    void writeDepartureScene()
    {
        SceneFileWriter file("CCBSceneQuestStart");
        file.addSequence("SceneIn", 0.2f);
        file.addSequence("SceneIdle", 0.2f);
        file.addSequence("SceneOut", 0.2f);
        file.chain("SceneIn", "SceneIdle");
        auto member = [](const char* cls, const char* name) { return SceneNode(cls).member(kSceneTargetDocumentRoot, name); };
        SceneNode& root = file.root();
        root.add(member("CCBScenePartsFooter", "_ccbFooter"));
        root.add(member("CCBScenePartsCaption", "_ccbCaption"));
        for (const char* node : {"_ccbNodePanel", "_ccbWorldViewNode", "_ccbQuestStartNode", "_ccbQuestMissionNode",
                                 "_ccbPager", "_ccbMissionWindow"}) {
            root.add(member("CCNode", node));
        }
        for (const char* label : {"_ccbAreaName", "_ccbQuestName", "_ccbCondition1", "_ccbCondition2"}) {
            root.add(member("CCLabelBMFont", label).set("string", SceneValue::text("as in the file")));
        }
        for (const char* mark : {"_ccbSpritePageOn1", "_ccbSpritePageOn2", "_ccbSpritePageOn3", "_ccbSpritePageOn4",
                                 "_ccbSpritePageOn5"}) {
            root.add(member("CCSprite", mark));
        }
        root.add(member("CCLayerColor", "_ccbBgWhite").set("visible", SceneValue::check(false)));
        root.add(member("CCControlButton", "_ccbButtonQuestStart"));
        root.add(member("CCControlButton", "_ccbButtonQuestMission"));
        write("interface/scene/CCBSceneQuestStart.ccbi", file);
    }
    void writePanel()
    {
        SceneFileWriter file("CCBScenePartsQuestPartyPanel");
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbDisablePTWindow"));
        file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteLeft"));
        file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteRight"));
        write(CCBScenePartsQuestPartyPanel::kFile, file);
    }
    void writeStory(const std::vector<std::string>& pages)
    {
        std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (size_t i = 0; i < pages.size(); ++i) {
            plist += "<key>MS_STORY_QUEST1-1_START_" + std::to_string(i + 1) + "</key><string>" + pages[i] + "</string>";
        }
        res.write("data/StoryMessage.plist", plist + "</dict></plist>");
        write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", SceneFileWriter("CCBScenePartsSupportMessage"));
    }
    void show(CCScene* scene)
    {
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.tick();
    }
    CCBSceneQuestStart* open(bool idle = true)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneQuestStart.ccbi"), "SceneIn", nullptr);
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        show(scene);
        auto* start = dynamic_cast<CCBSceneQuestStart*>(scene->getChildren()->objectAtIndex(0));
        if (start && idle) {
            host.advance(0.6f);
        }
        return start;
    }
    // A departure the server refuses for too little stamina (the player can pay the heal).
    CCBSceneQuestStart* departShortOfStamina()
    {
        setSave(1, kQuest, 2, 30, 10);
        http->answerOnce("dungeon/start", FakeHttpAnswer::respond(R"({"result_code": 6})"));
        CCBSceneQuestStart* scene = open();
        if (scene) {
            scene->pressedQuestStart(nullptr, 0);
            host.advance(0.2f);
        }
        return scene;
    }
    picojson::object body(const DungeonStartForm& form)
    {
        picojson::object map;
        CCBSceneQuestStart::createPostData(map, form);
        return map;
    }
    // The texts of every bitmap-font label under the node.
    static std::vector<std::string> labels(CCNode* node)
    {
        std::vector<std::string> out;
        if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) {
            out.push_back(label->getString());
        }
        CCArray* children = node->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            std::vector<std::string> more = labels(dynamic_cast<CCNode*>(children->objectAtIndex(i)));
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }
    static std::string currentScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    static const picojson::object& object(const picojson::object& map, const char* key)
    {
        return map.at(key).get<picojson::object>();
    }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const auto& sent : http->sent()) {
            n += sent.url.find(path) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    DialogObj* topDialog(CCNode* scene)
    {
        std::vector<DialogObj*> open = openDialogs(scene);
        return open.empty() ? nullptr : open.back();
    }
    // A "dungeon/start" answer whose floor can be read (its floor file written).
    std::string readableDeparture()
    {
        res.write("local/" + testing_support::floorFileName(1, 3),
                  testing_support::floorFile(R"({"room": {"0": {"imageID": 1, "movable": 1, "state": 1}}})"));
        return R"({"result_code": 1, "session_key": "k1", "dungeon_save": {"floor":)"
               R"( {"area_id": 1, "quest_id": 10010101, "variation_id": 3}}})";
    }
    // The departure through the start button of a cleared quest: "dungeon/start" at once.
    CCBSceneQuestStart* departWith(const std::string& answer)
    {
        setSave(1, kQuest, 2);
        http->answerOnce("dungeon/start", FakeHttpAnswer::respond(answer));
        CCBSceneQuestStart* scene = open();
        if (scene) {
            scene->pressedQuestStart(nullptr, 0);
            host.advance(0.2f);
        }
        return scene;
    }
};

TEST_F(QuestStartTest, EntryConditionsNameTheirDigitsRanksAndLevelCap)
{
    const struct {
        int category;
        int value;
        bool shown;
        const char* text;
    } cases[] = {
        {0, 12, true, "Kinds・one・two only"},
        {0, 9, true, "Kinds・nine only"},
        {2, 8, true, "Rank ＳＳ or less"},
        {2, 9, true, "Rank  or less"},  // outside the rank table: no letter
        {2, 0, true, "Rank  or less"},
        {3, 30, true, "Level 30 cap"},
        {4, 1, false, ""},
    };
    for (const auto& c : cases) {
        std::string line;
        EXPECT_EQ(CCBSceneQuestStart::conditionText(c.category, c.value, line), c.shown) << c.category;
        EXPECT_EQ(line, c.text) << c.category << " " << c.value;
    }
    // The scene shows them for a quest with an entry condition.
    setSave(1, 10010201, 1);
    CCBSceneQuestStart* scene = open(false);
    ASSERT_NE(scene, nullptr);
    const std::vector<std::string> shown = labels(scene);
    for (const char* line : {"Entry condition", "Kinds・one・two only", "Meadow", "Brook"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
    }
}

TEST_F(QuestStartTest, MagicMapAreasShowTheMapPictureAndOthersTheirAreaMap)
{
    const struct {
        int area;
        bool magicMap;
    } cases[] = {{899, false}, {900, true}, {950, true}, {999, true}, {1000, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCBSceneQuestStart::isMagicMapArea(c.area), c.magicMap) << c.area;
    }
    for (int area : {899, 950, 1000}) {
        setSave(area, kQuest, 1);
        CCBSceneQuestStart* scene = open(false);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getAreaMap() != nullptr, area != 950) << area;
    }
}

TEST_F(QuestStartTest, PagesFollowTheUsableFlagsAndOnlyTheShownPagesArrowsMove)
{
    CCBSceneQuestFriendsHelp::s_bSelectEnablePT[1] = 0;
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getScrollLayer(), nullptr) << "the pages replace the single panel once idle";
    EXPECT_TRUE(scene->getStartButton()->isEnabled());

    // Another page's arrow does nothing.
    auto* otherArrow = dynamic_cast<CCSpriteButtonBase*>(scene->getPanel(2)->_ccbSpriteRight);
    scene->eventTouchEnd(otherArrow, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneQuestStart::m_nSlot, 0);

    // The shown page's right arrow moves to party 2, which may not depart.
    scene->eventTouchEnd(scene->getPanel(0)->_ccbSpriteRight, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneQuestStart::m_nSlot, 1);
    EXPECT_FALSE(scene->getStartButton()->isEnabled());
    EXPECT_TRUE(scene->getPanel(1)->_ccbDisablePTWindow->isVisible());
    EXPECT_FALSE(scene->getPanel(0)->_ccbDisablePTWindow->isVisible());

    // While the pages move start does nothing; a resume in the middle gives the arrows back.
    scene->eventTouchEnd(scene->getPanel(1)->_ccbSpriteRight, nullptr);
    EXPECT_FALSE(scene->getPanel(1)->_ccbSpriteRight->isVisible());
    http->hold(true);
    scene->pressedQuestStart(nullptr, 0);
    EXPECT_EQ(scene->getStoryMessage(), nullptr);
    EXPECT_EQ(sentTo("dungeon/start"), 0u);
    CCScrollLayer::m_bApplicationResume = false;
    scene->onApplicationResume();
    EXPECT_TRUE(CCScrollLayer::m_bApplicationResume);
    EXPECT_TRUE(scene->getPanel(1)->_ccbSpriteRight->isVisible());
}

TEST_F(QuestStartTest, TheBodyNamesThePartyTheHelperAndTheQuest)
{
    DungeonStartForm fifth;
    fifth.slot = 4;
    picojson::object map = body(fifth);
    EXPECT_EQ(map.at("select_party").get<std::string>(), "0004");
    EXPECT_EQ(map.at("friendFlag").get<int64_t>(), 1);
    EXPECT_EQ(map.at("mapkeyid").get<int64_t>(), -1);
    EXPECT_EQ(map.at("tutorial").get<int64_t>(), 100);
    const picojson::object& dungeon = object(map, "dungeon");
    EXPECT_EQ(dungeon.at("area_id").get<int64_t>(), 1);
    EXPECT_EQ(dungeon.at("quest_id").get<int64_t>(), kQuest);
    EXPECT_EQ(dungeon.at("stamina_cost").get<int64_t>(), 3);
    const picojson::object& help = object(map, "help");
    EXPECT_EQ(help.at("usrId").get<int64_t>(), kFriend);
    EXPECT_EQ(help.at("friendFlag").get<int64_t>(), 1);
    const picojson::object& leader = object(help, "leader");
    for (const char* key : {"key_id", "serialid", "lv", "friend_lv", "friend_active", "exp", "step", "hpPlus", "mpPlus",
                            "atkPlus", "defPlus", "spdPlus", "intPlus", "favorite", "type"}) {
        EXPECT_TRUE(leader.count(key) && leader.at(key).is<double>()) << key;
    }
    for (const char* key : {"friend_nm", "name", "nick_name"}) {
        EXPECT_TRUE(leader.count(key) && leader.at(key).is<std::string>()) << key;
    }
    EXPECT_EQ(leader.at("friend_nm").get<std::string>(), "Mika");
    EXPECT_EQ(leader.at("skill_ids").get<picojson::array>().size(), 4u);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(info.team, 4);
    EXPECT_EQ(player.teamSlot, 4);

    // The members are recomputed from master data before sending.
    DungeonStartForm first;
    body(first);
    savemonsterdata member;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &member, false));
    EXPECT_GT(member.max_hp, 1);
}

TEST_F(QuestStartTest, TheHelpersTypeDecidesBothFormsFriendFlags)
{
    const struct {
        int selectFriend;
        bool inFriendList;
        bool missionForm;
        int topFlag;
        int helpFlag;
        bool names;
    } cases[] = {
        {kFriend, false, false, 1, 1, true},
        {kStranger, false, false, 0, 0, true},
        {99999, false, false, 0, 0, true},  // no list holds it: an empty record
        {kStranger, true, true, 1, 1, false},
        {99999, false, true, 0, 0, false},
    };
    for (const auto& c : cases) {
        FriendList::p_friendlist.clear();
        if (c.inFriendList) {
            FriendList::p_friendlist.push_back(helper(c.selectFriend, 0, "Toru"));
        }
        SaveQuestInfoData info;
        save()->getQuestInfoData(&info);
        info.selectFriend = c.selectFriend;
        save()->setQuestInfoData(&info);
        DungeonStartForm form;
        form.searchFriendList = c.missionForm;
        form.friendFlagsFromType = c.missionForm;
        form.leaderNames = !c.missionForm;
        picojson::object map = body(form);
        const picojson::object& help = object(map, "help");
        const picojson::object& leader = object(help, "leader");
        EXPECT_EQ(map.at("friendFlag").get<int64_t>(), c.topFlag) << c.selectFriend;
        EXPECT_EQ(help.at("friendFlag").get<int64_t>(), c.helpFlag) << c.selectFriend;
        EXPECT_EQ(leader.count("name") == 1, c.names);
        EXPECT_EQ(leader.count("nick_name") == 1, c.names);
        if (c.selectFriend == 99999) {
            EXPECT_EQ(leader.at("serialid").get<int64_t>(), 0);
            EXPECT_EQ(leader.at("friend_nm").get<std::string>(), "");
        }
        save()->getQuestInfoData(&info);
        EXPECT_EQ(info.selectFriendType, c.topFlag);
    }
}

TEST_F(QuestStartTest, TheStoryAdvancesPerTouchAndSendsOnce)
{
    writeStory({"First page", "Second page"});
    http->hold(true);
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestStart(nullptr, 0);
    ASSERT_NE(scene->getStoryMessage(), nullptr);
    EXPECT_TRUE(scene->isStoryRunning());
    EXPECT_EQ(sentTo("dungeon/start"), 0u);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(sentTo("dungeon/start"), 0u) << "the second page";
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(sentTo("dungeon/start"), 1u);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(sentTo("dungeon/start"), 1u);
    EXPECT_TRUE(scene->getConnectStatus()->getFlag());
}

TEST_F(QuestStartTest, AClearedQuestSendsAtOnceAndANewlyOpenedOneBecomesSeen)
{
    writeStory({"Only page"});
    http->hold(true);
    setSave(1, kQuest, 2);
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestStart(nullptr, 0);
    EXPECT_EQ(sentTo("dungeon/start"), 1u);

    setSave(1, kQuest, 9);
    http->clearSent();
    scene = open();
    scene->pressedQuestStart(nullptr, 0);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(sentTo("dungeon/start"), 1u);
    SaveQuestData quest;
    ASSERT_TRUE(save()->getQuestData(kQuest, &quest));
    EXPECT_EQ(quest.state, 1);
}

TEST_F(QuestStartTest, ALevelCorrectionAsksFirst)
{
    http->hold(true);
    setSave(1, kQuest, 2);
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->getPanel(0)->setIsCorrectedLevel(true);
    scene->getPanel(0)->setCorrectedSupporterLevelMax(30);
    scene->pressedQuestStart(nullptr, 0);
    settle();
    DialogObj* dialog = topDialog(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"correct_level_alert_ng", "correct_level_alert_ok"}));
    EXPECT_EQ(sentTo("dungeon/start"), 0u);
    scene->pressedDialogButtonName("correct_level_alert_ok");
    EXPECT_EQ(sentTo("dungeon/start"), 1u);
}

TEST_F(QuestStartTest, ClosedQuestLeadsBackToTheQuestSelection)
{
    CCBSceneQuestStart* scene = departWith(R"({"result_code": 9})");
    ASSERT_NE(scene, nullptr);
    DialogObj* dialog = topDialog(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"close_quest_alert_ok"}));
    scene->pressedDialogButtonName("close_quest_alert_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
}

TEST_F(QuestStartTest, TheConnectionErrorsOkSendsTheDepartureAgainWhicheverRequestFailed)
{
    for (const char* failed : {"dungeon/start", "update/stamina_heal"}) {
        const bool heal = std::strcmp(failed, "update/stamina_heal") == 0;
        http->clearSent();
        setSave(1, kQuest, 2);
        http->answerOnce("dungeon/start", heal ? FakeHttpAnswer::respond(R"({"result_code": 6})") : FakeHttpAnswer::failure());
        http->answerOnce("update/stamina_heal", FakeHttpAnswer::failure());
        CCBSceneQuestStart* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->pressedQuestStart(nullptr, 0);
        host.advance(0.2f);
        if (heal) {
            scene->pressedDialogButtonName("buttonStaminaHealConfirm");
            host.advance(0.2f);
        }
        ASSERT_TRUE(scene->isConnectionErrorDialogOpen()) << failed;
        const size_t starts = sentTo("dungeon/start");
        http->hold(true);
        scene->pressedDialogButtonName("http_errdig_ok");
        EXPECT_EQ(sentTo("dungeon/start"), starts + 1) << failed;
        http->hold(false);
        http->releaseAll();
        host.advance(0.2f);
    }
}

TEST_F(QuestStartTest, TooLittleStaminaLeadsToTheHealOrTheGemShop)
{
    const struct {
        int staminaMax;
        int gems;
        const char* next;
    } cases[] = {
        {5, 10, "buttonStaminaHealNoneed"},
        {30, 4, "buttonStaminaHealGoGemShop"},
        {30, 10, nullptr},  // the heal request goes out
    };
    for (const auto& c : cases) {
        http->clearSent();
        setSave(1, kQuest, 2, c.staminaMax, c.gems);
        http->answerOnce("dungeon/start", FakeHttpAnswer::respond(R"({"result_code": 6})"));
        http->answerOnce("update/stamina_heal",
                         FakeHttpAnswer::respond(R"({"result_code": 1, "player": {"coin": 5, "fcoin": 0}})"));
        CCBSceneQuestStart* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->pressedQuestStart(nullptr, 0);
        host.advance(0.2f);
        DialogObj* confirm = topDialog(scene);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(itemText(confirm, "info_1"), "Heal for 5 gems?");
        scene->pressedDialogButtonName("buttonStaminaHealConfirm");
        host.advance(0.2f);
        if (c.next) {
            EXPECT_EQ(sentTo("update/stamina_heal"), 0u) << c.next;
            EXPECT_EQ(buttonNames(topDialog(scene)), (std::vector<std::string>{c.next}));
            continue;
        }
        ASSERT_EQ(sentTo("update/stamina_heal"), 1u);
        const std::string heal = http->lastSent("update/stamina_heal")->body;
        for (const char* part : {R"("coin":5)", R"("item_id":6666)", R"("app_id":100023)", R"("item_quantity":1)"}) {
            EXPECT_NE(heal.find(part), std::string::npos) << part << " in " << heal;
        }
        SavePlayerData player;
        save()->getPlayerData(&player);
        EXPECT_EQ(player.stone, 5);
        EXPECT_EQ(buttonNames(topDialog(scene)), (std::vector<std::string>{"buttonStaminaHealSuccess"}));
        scene->pressedDialogButtonName("buttonStaminaHealSuccess");
        EXPECT_EQ(sentTo("dungeon/start"), 2u) << "the departure is sent again";
    }
}

TEST_F(QuestStartTest, CancellingTheStaminaHealReturnsToTheQuestSelection)
{
    CCBSceneQuestStart* scene = departShortOfStamina();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(buttonNames(topDialog(scene)),
              (std::vector<std::string>{"buttonStaminaHealCancel", "buttonStaminaHealConfirm"}));
    scene->pressedDialogButtonName("buttonStaminaHealCancel");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(sentTo("update/stamina_heal"), 0u);
    EXPECT_EQ(sentTo("dungeon/start"), 1u) << "no resend after a cancel";
}

TEST_F(QuestStartTest, TheGemPurchaseResultDecidesTheNextStep)
{
    const struct {
        int result;
        bool balance;
        bool errorDialog;
    } cases[] = {{AndroidPay::kResultPaid, true, false}, {AndroidPay::kResultFailed, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        http->clearSent();
        http->answerOnce("alliance/zep_balance/get_zep_balance_android",
                         FakeHttpAnswer::respond(
                             R"({"result_code": 1, "balance": {"point": 40, "total_free": 15}, "first_payment": true})"));
        setSave(1, kQuest, 2, 30, 0);
        CCBSceneQuestStart* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->pressedDialogButtonName("buttonStaminaHealGoGemShop");
        EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagQuestStart), scene);
        EXPECT_EQ(AndroidPay::sharedinstance()->getSceneTag(), AndroidPay::kTagQuestStart);
        scene->callbackFunc(c.result);
        EXPECT_EQ(sentTo("get_zep_balance_android"), 0u) << "handled on the next frame";
        host.advance(0.3f);
        EXPECT_EQ(sentTo("get_zep_balance_android"), c.balance ? 1u : 0u) << c.result;
        if (!c.balance) {
            DialogObj* dialog = topDialog(scene);
            EXPECT_EQ(dialog && buttonNames(dialog) == std::vector<std::string>{"buttonGemPurchaseError"}, c.errorDialog);
        } else {
            SavePlayerData player;
            save()->getPlayerData(&player);
            EXPECT_EQ(player.fstone, 15);
            EXPECT_EQ(player.stone, 25);
            host.advance(0.5f);
            EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
        }
    }
}

TEST_F(QuestStartTest, APurchaseResultForAReplacedSceneIsDropped)
{
    testing_support::ScopedLogCapture log;
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("buttonStaminaHealGoGemShop");
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.director()->replaceScene(manager->createScene(manager->getSceneFilePath("CCBSceneQuest.ccbi"), nullptr, nullptr));
    host.advance(0.2f);
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagQuestStart), nullptr);
    AndroidPay::sharedinstance()->onPayFinish(10);  // what the SDK's payment result calls
    host.advance(0.2f);
    EXPECT_EQ(sentTo("get_zep_balance_android"), 0u);
    EXPECT_TRUE(log.contains("reached no scene"));
}

TEST_F(QuestStartTest, TheHealRequestKeepsTheTokenAndUserIdOutOfTheLogs)
{
    testing_support::ScopedLogCapture log;
    shell::PublisherSdk::state().loginToken = "secret-token-123";
    CCBSceneQuestStart* scene = departShortOfStamina();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("buttonStaminaHealConfirm");
    host.advance(0.2f);
    ASSERT_EQ(sentTo("update/stamina_heal"), 1u);
    EXPECT_NE(http->lastSent("update/stamina_heal")->body.find("secret-token-123"), std::string::npos);
    EXPECT_FALSE(log.contains("secret-token-123"));
    EXPECT_FALSE(log.contains("\"uid\""));
}

TEST_F(QuestStartTest, SuccessResetsTheMissionWaitsForTheMusicAndFadesToTheDungeon)
{
    CCBSceneQuestStart* scene = departWith(readableDeparture());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(FriendHelpList::guestList[0].point, 0) << "a friend helper's point";
    EXPECT_EQ(FriendHelpList::guestList[1].point, 3) << "the other helper keeps its point";
    MissionManager::m_firstQuestId = 0;
    ASSERT_EQ(save()->getMissionDataFromLocalStrage(), ReadWriteBytes::kRead);
    EXPECT_EQ(MissionManager::m_firstQuestId, kQuest) << "the mission record begins with the quest";
    EXPECT_EQ(PlayingDungeonManager::sharedPlayingDungeonManager()->getSessionKey(), "k1");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00018"), sounds.end());
    bool faded = false;
    for (int i = 0; i < 100 && currentScene() != "CCBSceneQuestMap.ccbi"; ++i) {
        host.tick(1, 0.05f);
        if (auto* fade = dynamic_cast<CCTransitionFade*>(host.director()->getRunningScene())) {
            faded = fade->getDuration() == 0.f;
        }
    }
    EXPECT_TRUE(faded || currentScene() == "CCBSceneQuestMap.ccbi");
    EXPECT_EQ(currentScene(), "CCBSceneQuestMap.ccbi");
}

TEST_F(QuestStartTest, AnAnswerWithoutAReadableDungeonIsAFailureAndNoDeparture)
{
    CCBSceneQuestStart* scene = departWith(
        R"({"result_code": 1, "session_key": "k1", "dungeon_save": {"area_id": 1, "quest_id": 10010101}})");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isConnectionErrorDialogOpen());
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "se_00018"), sounds.end()) << "no departure";
    EXPECT_EQ(PlayingDungeonManager::sharedPlayingDungeonManager()->getSessionKey(), "") << "no running quest";
    EXPECT_TRUE(PlayingDungeonManager::sharedPlayingDungeonManager()->getMapRoomList().empty());
    host.advance(3.0f);
    EXPECT_EQ(currentScene(), "CCBSceneQuestStart.ccbi");
}

TEST_F(QuestStartTest, TheDepartureWaitsForTheMusicToEnd)
{
    testing_support::TempDir assets;
    CriManager::resetState();
    shell::AudioKit::setAssetsFolder(assets.path());
    const std::string folder = "Published-iOS/sound/Android/";
    assets.write(folder + "quorvath.acf", "acf");
    assets.write(folder + "preinstall.acb", shell::AudioKit::formatBank({{"bg_0023", 0, 600000, true}}));
    assets.write(folder + "preinstall.awb", "awb");
    CriManager* sound = CriManager::sharedCriManager();
    sound->initializeADX();
    sound->playADXBGM("bg_0023", true, 0.f);
    for (int i = 0; i < 20 && !sound->playingBGM(); ++i) {
        sound->exec(0.02f);
    }
    ASSERT_TRUE(sound->playingBGM());
    departWith(readableDeparture());
    host.advance(3.f);  // the sound kit is not ticked here: the music plays on
    EXPECT_EQ(currentScene(), "CCBSceneQuestStart.ccbi");
    sound->forceStopADXBGM();
    for (int i = 0; i < 100 && currentScene() != "CCBSceneQuestMap.ccbi"; ++i) {
        host.tick(1, 0.05f);
    }
    EXPECT_EQ(currentScene(), "CCBSceneQuestMap.ccbi");
}

TEST_F(QuestStartTest, BackReturnsToTheHelperSelectionMarkedAsComingFromHere)
{
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedBack(nullptr);
    host.advance(0.5f);
    EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneQuestStart.ccbi");
    EXPECT_EQ(currentScene(), "CCBSceneQuestFriendsHelp.ccbi");
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sample pack's departure against the local game server, over the server's own save,
// master data and helper list.
class QuestStartServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        using testing_support::readTextFile;
        using testing_support::sourceDir;
        useServerFixtures();
        // The first floor of the server's run.
        res.write("local/" + testing_support::floorFileName(5, 7),
                  testing_support::floorFile(R"({"battle_bg_image": "bg_01", "floor_bgm": "f1",
                    "wideRoomCountMAX": 2, "longRoomCountMAX": 1,
                    "room": {"0": {"imageID": 1, "eventID": 90920001, "movable": 1, "state": 1},
                             "1": {"imageID": 2, "eventID": 95000001, "movable": 2, "state": 0}}})"));
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
        picojson::value replies;
        picojson::parse(replies, readTextFile(sourceDir() + "/server/fixtures/replies.json"));
        CCBSceneQuestFriendsHelp::applyListReply(replies.get("helpers").get<picojson::object>());
        SaveQuestInfoData info;
        save()->initQuestInfoData(&info);
        info.area = 1;
        info.quest = 10010101;  // cleared: no story
        info.selectFriend = kFriend;
        save()->setQuestInfoData(&info);
        SavePlayerData player;
        save()->getPlayerData(&player);
        player.staminaMax = 30;
        player.stone = 5;
        player.fstone = 2;
        save()->setPlayerData(&player);
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        FriendHelpList::clear();
    }
    CCBSceneQuestStart* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneQuestStart.ccbi"), "SceneIn", nullptr);
        if (!scene) {
            return nullptr;
        }
        host.runScene(scene);
        host.advance(0.8f);
        return dynamic_cast<CCBSceneQuestStart*>(scene->getChildren()->objectAtIndex(0));
    }
    static bool onQuestMap() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneQuestMap.ccbi"; }
    std::string log() { return server.command(R"({"cmd": "log"})"); }
};

TEST_F(QuestStartServerTest, TheDepartureIsAcceptedAndItsAnswerOpensTheDungeon)
{
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getScrollLayer(), nullptr);
    scene->pressedQuestStart(nullptr, 0);
    ASSERT_TRUE(waitFor([] { return onQuestMap(); }));
    const std::string checked = log();
    EXPECT_NE(checked.find(R"("api":"dungeon/start")"), std::string::npos) << checked;
    EXPECT_NE(checked.find(R"("select_party":"0000")"), std::string::npos) << checked;
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    EXPECT_FALSE(dungeon->getSessionKey().empty());
    EXPECT_EQ(dungeon->getAreaId(), 5) << "the answer fills the running dungeon";
}

TEST_F(QuestStartServerTest, TheMissionSceneDepartsWithTheSlotTheDepartureRecorded)
{
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestMission(nullptr, 0);
    ASSERT_TRUE(waitFor([] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneQuestMission.ccbi";
    }));
    host.advance(0.8f);
    CCScene* running = host.director()->getRunningScene();
    auto* mission = dynamic_cast<CCBSceneQuestMission*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->getCorrectedLevel(), -1);
    ASSERT_NE(mission->getStartButton(), nullptr);
    EXPECT_TRUE(mission->getStartButton()->isEnabled());
    mission->pressedQuestStart(nullptr, 0);
    ASSERT_TRUE(waitFor([] { return onQuestMap(); }));
    const std::string checked = log();
    EXPECT_NE(checked.find(R"("api":"dungeon/start")"), std::string::npos) << checked;
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

TEST_F(QuestStartServerTest, TooLittleStaminaIsHealedAndTheDepartureSentAgain)
{
    EXPECT_EQ(server.command(R"({"cmd": "result", "path": "dungeon/start", "code": 6})"), "ok result");
    CCBSceneQuestStart* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestStart(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return !openDialogs(scene).empty(); }));
    scene->pressedDialogButtonName("buttonStaminaHealConfirm");
    ASSERT_TRUE(waitFor([&] {
        std::vector<DialogObj*> open = openDialogs(scene);
        return !open.empty() && buttonNames(open.back()) == std::vector<std::string>{"buttonStaminaHealSuccess"};
    }));
    scene->pressedDialogButtonName("buttonStaminaHealSuccess");
    ASSERT_TRUE(waitFor([] { return onQuestMap(); }));
    const std::string checked = log();
    const size_t heal = checked.find(R"("api":"update/stamina_heal")");
    ASSERT_NE(heal, std::string::npos) << checked;
    EXPECT_NE(checked.find(R"("api":"dungeon/start")", heal), std::string::npos) << "sent again after the heal";
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The mission scene opened by the departure, with the slot and level limit it was handed.
class QuestMissionTest : public QuestStartTest {
protected:
    QuestMissionTest()
    {
        writeStrings("\"CCBSCENEQUESTMISSION_925_0\" = \"Helper level %d\";\n");
        SceneFileWriter file("CCBSceneQuestMission");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        auto member = [](const char* cls, const char* name) { return SceneNode(cls).member(kSceneTargetDocumentRoot, name); };
        file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
        file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
        for (const char* node : {"_ccbWorldViewNode", "_ccbQuestStartNode", "_ccbBgWhite"}) {
            file.root().add(member("CCNode", node));
        }
        file.root().add(member("CCControlButton", "_ccbButtonQuestStart"));
        write("interface/scene/CCBSceneQuestMission.ccbi", file);
        QuestStartInfo::setSlot(2);
        FriendList::p_friendlist = {helper(kStranger, 0, "Toru")};
    }
    CCBSceneQuestMission* openMission(int level)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene =
            manager->createScene(manager->getSceneFilePath("CCBSceneQuestMission.ccbi"), "SceneIn", CCInteger::create(level));
        if (!scene) {
            return nullptr;
        }
        show(scene);
        host.advance(0.6f);
        return dynamic_cast<CCBSceneQuestMission*>(scene->getChildren()->objectAtIndex(0));
    }
};

TEST_F(QuestMissionTest, StartDepartsAtOnceOrAsksForTheLevelLimitFirst)
{
    setSave(1, kQuest, 2);
    http->hold(true);
    CCBSceneQuestMission* scene = openMission(30);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->getStartButton()->isEnabled());
    scene->pressedQuestStart(nullptr, 0);
    settle();
    DialogObj* dialog = topDialog(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(itemText(dialog, "info_2"), "Helper level 30");
    EXPECT_EQ(sentTo("dungeon/start"), 0u);

    scene = openMission(-1);
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestStart(nullptr, 0);
    EXPECT_TRUE(openDialogs(scene).empty());
    ASSERT_EQ(sentTo("dungeon/start"), 1u);
}

TEST_F(QuestMissionTest, TheBodyUsesTheRecordedSlotAndTheFriendListsHelper)
{
    setSave(1, kQuest, 2);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.selectFriend = kStranger;  // a friend by the friend list, not by the helper list
    save()->setQuestInfoData(&info);
    http->hold(true);
    CCBSceneQuestMission* scene = openMission(-1);
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestStart(nullptr, 0);
    const FakeHttpSent* sent = http->lastSent("dungeon/start");
    ASSERT_NE(sent, nullptr);
    for (const char* part : {R"("select_party":"0002")", R"("friendFlag":1,"help")", R"("nick_name")", R"("name")"}) {
        const bool present = sent->body.find(part) != std::string::npos;
        EXPECT_EQ(present, std::strcmp(part, R"("nick_name")") != 0 && std::strcmp(part, R"("name")") != 0)
            << part << " in " << sent->body;
    }
    EXPECT_NE(sent->body.find(R"("friendFlag":1,"leader")"), std::string::npos) << sent->body;
}

TEST_F(QuestMissionTest, AFailedDepartureGivesBackTouchButNotTheStartButton)
{
    setSave(1, kQuest, 2);
    http->answerOnce("dungeon/start", FakeHttpAnswer::respond(R"({"result_code": 6})"));
    CCBSceneQuestMission* scene = openMission(-1);
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestStart(nullptr, 0);
    host.advance(0.3f);
    EXPECT_TRUE(scene->isTouchOn());
    EXPECT_FALSE(scene->getStartButton()->isEnabled());
    EXPECT_TRUE(scene->getConnectStatus()->getError());
    EXPECT_TRUE(openDialogs(scene).empty()) << "code 6 has no handling of its own here";
}

TEST_F(QuestMissionTest, LeavingForTheQuestsPlaysItsOwnTimelineAndBackReturnsToTheDeparture)
{
    const struct {
        const char* via;
        const char* next;
    } cases[] = {{"footer", "CCBSceneQuest.ccbi"}, {"back", "CCBSceneQuestStart.ccbi"}};
    for (const auto& c : cases) {
        CCBSceneQuestMission* scene = openMission(-1);
        ASSERT_NE(scene, nullptr);
        if (std::strcmp(c.via, "footer") == 0) {
            scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(c.next)));
        } else {
            scene->pressedBack(nullptr);
        }
        const char* running = scene->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(running, std::strcmp(c.via, "footer") == 0 ? "SceneOutQuest" : "SceneOut");
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.next);
    }
}

} // namespace
} // namespace ccb_test
