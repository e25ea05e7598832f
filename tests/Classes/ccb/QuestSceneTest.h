#pragma once
// The quest selection scene's files (the scene with its dial, caption and ticket nodes, world
// maps 1, 3 and 4, the area maps, the scenes it leaves for) and a small world: areas 1 and 2
// and the warp hole 16 in world 1, areas 17 and 18 behind it in world 3, the chain areas 401
// and 402 in world 4, the ticket area 801 and the ticket's goods record.

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/QuestMenuTest.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/scene/CCBSceneQuestExtra.h"
#include "common/KvCommon.h"
#include "data/CampaignDataList.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/QuestTicketDataList.h"
#include "data/SaveAreaData.h"
#include "data/SaveQuestData.h"
#include "data/SaveQuestInfoData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"

namespace ccb_test {

using engine::kSceneTargetDocumentRoot;
using engine::SceneFileWriter;
using engine::SceneNode;
using engine::SceneValue;

class QuestSceneTest : public QuestMenuTest {
protected:
    static constexpr const char* kMaster = R"({"scenario": {
      "area_data": {
        "1": {"name": "Meadow", "world_id": 1, "location_id": "LO100001"},
        "2": {"name": "Hills", "world_id": 1, "location_id": "LO100002"},
        "16": {"name": "Warp Hole", "world_id": 1, "location_id": "LO100016"},
        "17": {"name": "Way Back", "world_id": 3, "location_id": "LO100017"},
        "18": {"name": "Far Shore", "world_id": 3, "location_id": "LO100018"},
        "401": {"name": "Second Land", "world_id": 4, "location_id": "LO100401"},
        "402": {"name": "Second Hills", "world_id": 4, "location_id": "LO100402"},
        "801": {"name": "Ticket Cave", "world_id": 1, "location_id": "LO100801", "open_condition": 2}},
      "quest_data": {
        "10010101": {"name": "Path", "id": 10010101, "area_id": 1, "location_id": "LO1000101", "stamina_cost": 3, "open_quest_id": 10010201},
        "10010201": {"name": "Brook", "id": 10010201, "area_id": 1, "location_id": "LO1000102", "stamina_cost": 3, "open_quest_id": 10010301},
        "10010301": {"name": "Shrine", "id": 10010301, "area_id": 1, "location_id": "LO1000103", "stamina_cost": 30, "open_quest_id": 10020101},
        "10020101": {"name": "Slope", "id": 10020101, "area_id": 2, "location_id": "LO1000201", "stamina_cost": 3, "open_quest_id": -1},
        "10160101": {"name": "Warp", "id": 10160101, "area_id": 16, "location_id": "LO1001601", "stamina_cost": 1, "open_quest_id": -1},
        "30180101": {"name": "Shore", "id": 30180101, "area_id": 18, "location_id": "LO1001801", "stamina_cost": 1, "open_quest_id": -1},
        "44010101": {"name": "Gate", "id": 44010101, "area_id": 401, "location_id": "LO1040101", "stamina_cost": 1, "open_quest_id": 44010201},
        "44010201": {"name": "Keep", "id": 44010201, "area_id": 401, "location_id": "LO1040102", "stamina_cost": 1, "open_quest_id": -1},
        "44020101": {"name": "Ridge", "id": 44020101, "area_id": 402, "location_id": "LO1040201", "stamina_cost": 1, "open_quest_id": -1},
        "18010101": {"name": "Cave", "id": 18010101, "area_id": 801, "location_id": "LO1080101", "stamina_cost": 1, "open_quest_id": -1}}},
      "user": {"goods_data": {"801": {"serialid": 801, "name": "Cave Ticket", "icon": "", "open_title": "Open the cave",
        "conf_text": "Use one ticket?", "zero_text": "No tickets left", "open_text": "The cave is open"}}}})";

    QuestSceneTest()
    {
        resetShared();
        writeRowFile();
        write("interface/sceneparts/CCBScenePartsQuestMenuDial.ccbi", SceneFileWriter("CCBScenePartsQuestMenuDial"));
        writeQuestScene();
        for (int world : {1, 3, 4}) {
            writeWorld(world);
        }
        for (int area : {1, 2, 16, 18, 401, 801}) {
            writeArea(area);
        }
        for (const char* leave : {"CCBSceneQuestFriendsHelp", "CCBSceneMyPage", "CCBSceneShopExpansionBox",
                                  "CCBScenePowerUpBaseSelect", "CCBSceneWarriorSell", "CCBSceneTutorialMonster"}) {
            writeScene(std::string(leave) + ".ccbi");
        }
        SceneFileWriter extra("CCBSceneQuestExtra");
        extra.addSequence("SceneIn", 0.1f);
        extra.addSequence("SceneOut", 0.1f);
        extra.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbDialCursor"));
        extra.root().add(SceneNode("CCBScenePartsListScrollView")
                             .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                             .set("contentSize", SceneValue::size(320, 220))
                             .set("container", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsQuestMenuDial.ccbi")));
        write("interface/scene/CCBSceneQuestExtra.ccbi", extra);
        loadMaster(kMaster);
        KvCommon::setServerClock(1800000000);
        CCBSceneLayer::setDateChanged(false);
    }
    ~QuestSceneTest() override { resetShared(); }

    static void resetShared()
    {
        CCBSceneQuest::s_questSelection.reset();
        StateManager::StateAreaQuestInfos.clear();
        StateManager::showNewInfo = false;
        QuestFriendsHelpSubInfo::setBackScene("");
        CampaignDataList::clear();
        GuerrillaTicketQuestList::clear();
        QuestTicketDataList::clear();
    }
    void write(const std::string& path, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    // `entrySeconds`: the length of the scene's entry timeline ("SceneIn").
    void writeQuestScene(float entrySeconds = 0.1f)
    {
        SceneFileWriter file("CCBSceneQuest");
        file.addSequence("SceneIn", entrySeconds);
        for (const char* timeline : {"SceneOut", "SceneOutFade", "SceneOutWorldChange", "SceneReleaseInWorld",
                                     "SceneReleaseInArea", "SceneReleaseInQuest", "SceneDialMenuOn", "SceneDialMenuOff"}) {
            file.addSequence(timeline, 0.1f);
        }
        SceneNode& root = file.root();
        root.add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        SceneFileWriter caption("CCBScenePartsCaption");
        caption.addSequence("SceneIn", 0.1f);
        caption.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbCaptionText"));
        write("interface/sceneparts/TestCaption.ccbi", caption);
        root.add(SceneNode("CCBFile")
                     .member(kSceneTargetDocumentRoot, "_ccbCaption")
                     .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestCaption.ccb")));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbWorldViewNode"));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbDialCursor"));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbCursorNode").set("position", SceneValue::position(100, 200)));
        root.add(SceneNode("CCBScenePartsListScrollView")
                     .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                     .set("contentSize", SceneValue::size(320, 220))
                     .set("container", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsQuestMenuDial.ccbi")));
        root.add(SceneNode("CCBQuestMenuArrow").member(kSceneTargetDocumentRoot, "_ccbDialArrowUp"));
        root.add(SceneNode("CCBQuestMenuArrow").member(kSceneTargetDocumentRoot, "_ccbDialArrowDown"));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbMissionWindow").set("visible", SceneValue::check(false)));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbQuestTicketNode").set("position", SceneValue::position(285, 40))
                     .add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbTicketNumWIndow")));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbWarpFade"));
        write("interface/scene/CCBSceneQuest.ccbi", file);
    }
    // Area points tagged with the area ids 40 points apart, a cloud over each (area + 100),
    // the warp hole, and a route through the areas' locations.
    void writeWorld(int world)
    {
        SceneFileWriter file("CCBQuestWorld");
        file.addSequence("Default Timeline", 0.1f);
        const std::vector<int> areas = world == 1 ? std::vector<int>{1, 2, 16, 801}
                                       : world == 3 ? std::vector<int>{17, 18}
                                                    : std::vector<int>{401, 402};
        float x = 40;
        for (int area : areas) {
            file.addSequence(("SelectArea" + std::string(area < 10 ? "0" : "") + std::to_string(area)).c_str(), 0.1f);
            file.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(area)).set("position", SceneValue::position(x, 100)));
            file.root().add(SceneNode("CCSprite").set("tag", SceneValue::integer(area + 100)));
            file.root().add(SceneNode("CCBQuestPointDataObj")
                                .set("position", SceneValue::position(x, 100))
                                .extra("locationId", SceneValue::string("LO" + std::to_string(100000 + area)))
                                .extra("isRoute", SceneValue::check(true)));
            x += 40;
        }
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbWarpHole"));
        char name[64];
        std::snprintf(name, sizeof name, "interface/worldmap/CCBMapWorld%02d.ccbi", world);
        write(name, file);
    }
    void writeArea(int area)
    {
        SceneFileWriter file("CCBQuestArea");
        file.addSequence("Default Timeline", 0.1f);
        for (int n = 1; n <= 3; ++n) {
            file.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(n)).set("position", SceneValue::position(50.f * n, 80)));
        }
        char name[64];
        std::snprintf(name, sizeof name, "interface/worldmap/CCBMapArea%03d.ccbi", area);
        write(name, file);
    }

    // A save with the player (stamina 20 of 20, box of 50) and those quests, areas and quest info.
    void loadProgress(const std::string& quests, const std::string& areas, const std::string& questInfo = "")
    {
        loadSave("{\"player\": {\"stamina\": 20, \"staminaMax\": 20, \"boxMax\": 50, \"teamSlot\": 0}, \"quests\": {" +
                 quests + "}, \"areas\": {" + areas + "}" + (questInfo.empty() ? "" : ", \"questInfo\": " + questInfo) +
                 "}");
    }
    CCBSceneQuest* openQuest() { return openScene<CCBSceneQuest>(CCBSceneQuest::kFile); }
    // Builds the scene and makes it the running one.
    template <class T>
    T* openScene(const char* file)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        engine::CCScene* built = manager->createScene(manager->getSceneFilePath(file), "SceneIn", nullptr);
        if (!built) {
            return nullptr;
        }
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(built);
            host.tick();
        } else {
            host.runScene(built);
        }
        return running<T>();
    }
    template <class T>
    T* running() const
    {
        engine::CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    // Ticks a frame at a time until the scene is in that state; the states seen on the way, each
    // once where it lasted several frames.
    std::vector<int> runUntil(CCBSceneQuest* quest, int state, int frames = 600)
    {
        std::vector<int> seen{quest->getState()};
        for (int i = 0; i < frames && quest->getState() != state; ++i) {
            host.tick();
            if (quest->getState() != seen.back()) {
                seen.push_back(quest->getState());
            }
        }
        return seen;
    }
    int questState(int id)
    {
        SaveQuestData q;
        return save()->getQuestData(id, &q) ? q.state : -1;
    }
    int areaState(int id)
    {
        SaveAreaData a;
        return save()->getAreaData(id, &a) ? a.state : -1;
    }
    SaveQuestInfoData questInfo()
    {
        SaveQuestInfoData info;
        save()->initQuestInfoData(&info);
        save()->getQuestInfoData(&info);
        return info;
    }
    // A remembered selection of world 1, area 1 at that quest, so that entry opens its area view.
    void rememberQuest(int questId, int questIndex)
    {
        auto* record = new StateAreaAndQuest();
        record->questId = questId;
        record->questIndex = questIndex;
        StateManager::AddStateAreaQuestInfos(record);
    }
};

} // namespace ccb_test
