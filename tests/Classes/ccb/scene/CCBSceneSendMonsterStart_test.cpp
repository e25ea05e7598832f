// The expedition screens: the monster selection, the start with its preview, the reply
// handler (called directly: nothing sends the request) and the result's status, gauges and
// released skills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/CharacterManager.h"
#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"
#include "ccb/scene/CCBSceneExtraMapSellSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scene/CCBSceneSendMonsterResult.h"
#include "ccb/scene/CCBSceneSendMonsterStart.h"
#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"
#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"
#include "common/KvCommon.h"
#include "data/ExtraQuestData.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterSkillData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;
using Select = CCBSceneExtraMapMonsterSelect;
using Start = CCBSceneSendMonsterStart;
using Result = CCBSceneSendMonsterResult;

// The slime releases skills 101 at level 1, 102 at 10 and 104 at 30; map kind 7 gives 250.
std::string masterJson()
{
    return "{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
           "}, \"power_up_data\": {}, \"skill_data\": {\"101\": {\"skill_name\": \"Bite\"}, \"102\": {\"skill_name\": "
           "\"Claw\"}, \"104\": {\"skill_name\": \"Roar\"}}}, \"scenario\": {\"extra_data\": {\"7\": {\"name\": "
           "\"Cave Map\", \"rarity\": 2, \"quest_id\": 90090101, \"monster_id\": 100000001, \"exp\": 250}}}}";
}

// Monster 1 at level 1, monster 2 at its maximum level 50.
const char* const kSave = R"({"player": {"usrId": 10001, "boxMax": 40, "tutorial": 100},
    "monster": {"0001": {"serialid": 100000001, "lv": 1, "exp": 0},
                "0002": {"serialid": 100000001, "lv": 50, "exp": 0}},
    "magicmap": {"3": {"serialid": 7, "count": 3}}})";

class ExpeditionTest : public SceneTest {
protected:
    ExpeditionTest()
    {
        loadMaster(masterJson());
        loadSave(kSave);
        Select::g_mapId = 7;
        writeSceneFile("interface/scene/CCBSceneExtraMapMonsterSelect.ccbi", "CCBSceneExtraMapMonsterSelect",
                       [](SceneFileWriter& file) {
                           for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutExtraMap"}) {
                               file.addSequence(timeline, 0.2f);
                           }
                           file.chain("SceneIn", "SceneIdle");
                           file.root().add(SceneNode("CCBScenePartsMonsterList")
                                               .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 250)));
                       });
        writeSceneFile("interface/sceneparts/TestMonsterStatus.ccbi", "CCBScenePartsMonsterStatus",
                       [](SceneFileWriter& file) {
                           for (const char* gauge : {"_ccbSpriteGaugeExp", "_ccbSpriteGaugeExpUp"}) {
                               file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, gauge));
                           }
                       });
        writeSceneFile("interface/scene/CCBSceneSendMonsterStart.ccbi", "CCBSceneSendMonsterStart",
                       [](SceneFileWriter& file) {
                           for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneSave"}) {
                               file.addSequence(timeline, 0.2f);
                           }
                           file.chain("SceneIn", "SceneIdle");
                           for (const char* label : {"_ccbQuestName", "_ccbExpText"}) {
                               file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
                           }
                           file.root().add(
                               SceneNode("CCBFile")
                                   .member(kSceneTargetDocumentRoot, "_ccbStatusWindow")
                                   .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestMonsterStatus.ccb")));
                       });
        writeSceneFile("interface/scene/CCBSceneSendMonsterResult.ccbi", "CCBSceneSendMonsterResult",
                       [](SceneFileWriter& file) {
                           for (const char* timeline : {"SceneIn", "SceneIdle", "SceneShowSkill", "SceneOut"}) {
                               file.addSequence(timeline, 0.2f);
                           }
                           file.chain("SceneIn", "SceneIdle");
                           for (const char* status : {"_ccbNodeSrcStatus", "_ccbNodeDstStatus"}) {
                               SceneNode node("CCNode");
                               node.member(kSceneTargetDocumentRoot, status);
                               for (int i = 0; i < 6; ++i) {
                                   node.add(SceneNode("CCLabelTTF"));
                               }
                               file.root().add(node);
                           }
                           for (const char* label : {"_ccbLabelNextExp", "_ccbConfirmMessage", "_skillNoticeMessage"}) {
                               file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
                           }
                           for (const char* gauge : {"_ccbSpriteGaugeExp", "_ccbSpriteGaugeExpUp"}) {
                               file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, gauge));
                           }
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNodeMonster"));
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbUIQuestComplete"));
                           file.root().add(
                               SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbFullScreenButton"));
                       });
        writeScene("CCBSceneExtraMapList.ccbi");
    }
    ~ExpeditionTest() override { Start::m_compositeResultData = SendMonsterResultData(); }

    template <class T>
    T* running() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    template <class T>
    T* open(const char* file, CCObject* parameter = nullptr)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", parameter);
        host.tick();
        host.advance(0.5f);
        T* scene = running<T>();
        EXPECT_NE(scene, nullptr) << file;
        sounds.clear();
        return scene;
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // The expedition reply handed to the start scene's completion.
    static void reply(Start* scene, const std::string& body)
    {
        auto* request = new CCHttpRequest();
        CCHttpResponse response(request);
        std::vector<char> bytes(body.begin(), body.end());
        response.setResponseData(&bytes);
        response.setSucceed(true);
        response.setResponseCode(200);
        scene->onHttpRequestCompleted(nullptr, &response);
        request->release();
    }
    // A result of the slime from one level and experience to another.
    Result* openResult(int levelBefore, int expBefore, int levelAfter, int expAfter)
    {
        SendMonsterResultData& result = Start::m_compositeResultData;
        result.inventoryId = 1;
        result.confirmedMapId = 7;
        result.before.serialid = result.after.serialid = 100000001;
        result.before.lv = levelBefore;
        result.before.exp = expBefore;
        result.after.lv = levelAfter;
        result.after.exp = expAfter;
        return open<Result>("CCBSceneSendMonsterResult.ccbi");
    }
    static std::string levelShown(CCNode* status)
    {
        return static_cast<CCLabelTTF*>(status->getChildren()->objectAtIndex(0))->getString();
    }
};

TEST_F(ExpeditionTest, AnUnselectableMonsterGivesNothingAndATapOpensTheStartWithTheListsMap)
{
    Select* scene = open<Select>("CCBSceneExtraMapMonsterSelect.ccbi");
    CCBScenePartsMonsterList* grid = scene->getGrid();
    CCSpriteMonsterIcon* maxLevel = grid->getThumbnailByTag(grid->getTagByInventoryId(2));
    ASSERT_NE(maxLevel, nullptr);
    ASSERT_TRUE(maxLevel->getUnselected());
    scene->eventTouchEnd(maxLevel, nullptr);
    host.advance(0.5f);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(current(), "CCBSceneExtraMapMonsterSelect.ccbi");

    scene->eventTouchEnd(grid->getThumbnailByTag(grid->getTagByInventoryId(1)), nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    auto* parameter = scene->getNextParameter();
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(static_cast<CCInteger*>(parameter->objectForKey("inventoryId"))->getValue(), 1);
    EXPECT_EQ(static_cast<CCInteger*>(parameter->objectForKey("mapId"))->getValue(), 7);
    host.advance(0.5f);
    EXPECT_EQ(current(), "CCBSceneSendMonsterStart.ccbi");
}

TEST_F(ExpeditionTest, TheStartPreviewsTheMapsExperienceAndEndsOnSceneSave)
{
    Start* scene = open<Start>("CCBSceneSendMonsterStart.ccbi", Start::createParameterFromInventoryId(1, 7));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Start::m_compositeData.inventoryId, 1);
    EXPECT_EQ(Start::m_compositeData.mapId, 7);
    CCBScenePartsMonsterStatus* panel = scene->getStatusWindow();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getGaugeExpUp(), nullptr);
    const float span = static_cast<float>(KvCommon::calcNextLvNeedExp(1, 1.f));
    const float grown = std::min(250.f / span, 1.f) * CCBScenePartsMonsterStatus::kGaugeWidth;
    EXPECT_NEAR(panel->getGaugeExpUp()->getContentSize().width, grown, 1.f);
    picojson::object body = scene->createPostData();
    EXPECT_EQ(picojson::value(body).serialize(), R"({"inventoryid":1,"mapid":7})");

    scene->pressedSendMonsterStart(nullptr, 0);
    scene->pressedBack(nullptr);  // the first leave wins
    host.advance(0.3f);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_EQ(current(), "CCBSceneSendMonsterStart.ccbi");
    host.advance(0.3f);
    EXPECT_EQ(current(), "CCBSceneSendMonsterStart.ccbi") << "the road ends on \"SceneSave\"";
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(ExpeditionTest, TheReplyHandlerFillsTheResultAndOpensTheResultScene)
{
    Start* scene = open<Start>("CCBSceneSendMonsterStart.ccbi", Start::createParameterFromInventoryId(1, 7));
    reply(scene, R"({"result_code": 1, "monster": {"inventoryid": 1, "serialid": 100000001, "lv": 12, "exp": 2000,
                     "skills": [1, 2, 3, 4, 5, 6]}, "map": {"mapid": 7, "count": 2}})");
    savemonsterdata monster;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &monster, false));
    EXPECT_EQ(monster.lv, 12);
    EXPECT_EQ(std::vector<int>(monster.skill, monster.skill + 4), (std::vector<int>{1, 2, 3, 4}))
        << "six skill ids store four";
    const SendMonsterResultData result = Start::getCompositeResultData();
    EXPECT_EQ(result.before.lv, 1);
    EXPECT_EQ(result.after.lv, 12);
    EXPECT_EQ(result.getExp, 2000);
    EXPECT_EQ(result.confirmedMapId, 7);
    ExtraQuestData map;
    ASSERT_TRUE(save()->getExtraQuestData(7, &map));
    EXPECT_EQ(map.count, 2);
    EXPECT_EQ(map.serialid, 7);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00018"), sounds.end());
    host.advance(1.5f);
    EXPECT_EQ(current(), "CCBSceneSendMonsterResult.ccbi");
}

TEST_F(ExpeditionTest, TheLevelUpListsTheSkillsReleasedFromTheLevelBeforeToBelowTheLevelAfter)
{
    const struct {
        int before;
        int after;
        std::vector<std::string> skills;
    } cases[] = {{10, 30, {"Claw"}}, {1, 30, {"Claw", "Bite"}}, {31, 32, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Result* scene = openResult(c.before, KvCommon::calcNowLvNeedTotalExp(c.before, 1.f), c.after,
                                   KvCommon::calcNowLvNeedTotalExp(c.after, 1.f));
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(scene->isLevelUp());
        std::vector<std::string> names;
        for (const MasterSkillData& skill : scene->getReleasedSkills()) {
            names.push_back(skill.skill_name);
        }
        EXPECT_EQ(names, c.skills);
        host.advance(0.5f);  // the level-up effect's delay
        const size_t taps = std::max<size_t>(c.skills.size(), 1);
        for (size_t tap = 0; tap < taps; ++tap) {  // one tap per released skill, or one for the notice
            scene->pressedNext(nullptr, 0);
            host.advance(0.3f);
        }
        EXPECT_EQ(std::string(scene->getSkillNotice()->getString()),
                  c.skills.empty() ? "CCBSCENESENDMONSTERRESULT_646_0" : "");
        EXPECT_EQ(std::string(scene->getConfirmMessage()->getString()), "CCBSCENESENDMONSTERRESULT_341_0");
    }
}

TEST_F(ExpeditionTest, TwoReleasedSkillsNeedTwoTaps)
{
    Result* scene = openResult(1, 0, 30, KvCommon::calcNowLvNeedTotalExp(30, 1.f));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getCompletePanel(), nullptr);
    scene->getCompletePanel()->setVisible(false);
    host.advance(0.5f);
    scene->pressedNext(nullptr, 0);
    host.advance(0.3f);
    EXPECT_FALSE(scene->getCompletePanel()->isVisible()) << "the first skill shown";
    EXPECT_TRUE(scene->getFullScreenButton()->isVisible());
    scene->pressedNext(nullptr, 0);
    host.advance(0.3f);
    EXPECT_TRUE(scene->getCompletePanel()->isVisible()) << "the second ends the view";
}

TEST_F(ExpeditionTest, AMonsterAtItsMaximumLevelShowsMaxAndFullGauges)
{
    const int start = KvCommon::calcNowLvNeedTotalExp(50, 1.f);
    Result* scene = openResult(50, start, 50, start);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(levelShown(scene->getSourceStatus()), "MAX");
    EXPECT_EQ(levelShown(scene->getDestinationStatus()), "MAX");
    EXPECT_EQ(std::string(scene->getNextExpLabel()->getString()), "0");
    EXPECT_FLOAT_EQ(scene->getGaugeAfter()->getContentSize().width, Result::kGaugeWidth);
    EXPECT_FLOAT_EQ(scene->getGaugeBefore()->getContentSize().width, Result::kGaugeWidth);
    EXPECT_TRUE(scene->getGaugeAfter()->isVisible());
}

TEST_F(ExpeditionTest, TheFigureRunsSlowOnlyWhileTheResultShows)
{
    writeSceneFile(CharacterManager::sharedCharacterManager()->getAnimCCBFileName(100000001), "CCNode", nullptr);
    CCScheduler* scheduler = host.director()->getScheduler();
    Result* scene = openResult(10, 0, 10, 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 0.8f);
    scene->pressedOk(nullptr, 0);
    host.advance(1.f);
    EXPECT_EQ(current(), "CCBSceneExtraMapList.ccbi");
    EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 1.f) << "the next screen runs at full speed";
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sample pack's magic-map and expedition screens over the server's fixtures bind their
// grids, slots and panels.
TEST_F(ExpeditionTest, TheSamplePacksScreensBindTheirParts)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    ExtraQuestData map;
    map.serialid = 3;
    save()->setExtraQuestData(21, &map);

    auto* sell = open<CCBSceneExtraMapSellSelect>("CCBSceneExtraMapSell.ccbi");
    ASSERT_NE(sell, nullptr);
    ASSERT_NE(sell->getGrid(), nullptr);
    EXPECT_EQ(sell->getGrid()->getIconCount(), save()->getExtraQuestDataNum());
    auto* skip = open<CCBSceneExtraMapSkip>("CCBSceneExtraMapSkip.ccbi");
    ASSERT_NE(skip, nullptr);
    EXPECT_NE(skip->getSlotNode(4), nullptr);
    EXPECT_NE(skip->getSkipButton(), nullptr);
    auto* select = open<Select>("CCBSceneExtraMapMonsterSelect.ccbi");
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->getGrid(), nullptr);
    EXPECT_EQ(select->getGrid()->getIconCount(), save()->getMonsterDataNum());
    Start* start = open<Start>("CCBSceneSendMonsterStart.ccbi", Start::createParameterFromInventoryId(1, 3));
    ASSERT_NE(start, nullptr);
    EXPECT_NE(start->getStatusWindow(), nullptr);
    Result* result = openResult(1, 0, 2, KvCommon::calcNowLvNeedTotalExp(2, 1.f));
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result->getGaugeAfter(), nullptr);
    EXPECT_NE(result->getFullScreenButton(), nullptr);
}

} // namespace
} // namespace ccb_test
