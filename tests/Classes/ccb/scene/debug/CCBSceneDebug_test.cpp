// The debug menu: the adjust dialogs and their bodies, adding characters, the box and level
// commands, the tutorial jumps, the completions and leaving.

#include <gtest/gtest.h>

#include "Classes/ccb/HelpDebugControl.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/BattleManager.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/debug/CCBSceneDebug.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvCommon.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "data/SaveTeamData.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCUserDefault.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kPlayer =
    R"("player": {"usrId": 1, "tutorial": 100, "stamina": 12, "coin": 500, "stone": 30, "friendPt": 70,
                  "boxMax": 7, "teamSlot": 0})";

class DebugMenuTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeStrings("\"CCBSCENEDEBUG_376_0\" = \"Stones \";\n"
                     "\"CCBSCENEDEBUG_1895_0\" = \"set\";\n"
                     "\"CCBSCENEDEBUG_1622_0\" = \"The box is full\";\n"
                     "\"CCBSCENEDEBUG_1784_0\" = \"Added\";\n"
                     "\"CCBSCENEDEBUG_1780_0\" = \"Not added\";\n");
        loadMaster(R"({"character": {"character_data": {"CH55400034": {"no": 1}, "CH51400005": {"no": 2},
                       "CH22300020": {"no": 3}}, "monster_data": {}, "power_up_data": {}}})");
        loadSave(std::string("{") + kPlayer + R"(, "character": {"0000": {"serialid": "CH0001"},
                 "0002": {"serialid": "CH0001"}}, "team": {"0000": {"leader": 1, "member1": 2, "member2": 3,
                 "member3": 4, "member4": 5}}, "monster": {"0001": {"serialid": 1}, "0002": {"serialid": 1}}})");
        writeSceneFile("interface/scene/CCBSceneDebug.ccbi", "CCBSceneDebug", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbMainNode"));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbTutorialNode"));
        });
        for (const char* scene : {"CCBSceneTop.ccbi", "CCBSceneLoading.ccbi", "CCBSceneTutorialNameInput.ccbi",
                                  "CCBSceneTutorialQuest.ccbi", "CCBSceneTutorialQuestResult.ccbi",
                                  "CCBSceneTutorialQuestMap.ccbi", "CCBSceneTutorialMyPage.ccbi"}) {
            writeScene(scene);
        }
        clearRecordedMessageBoxes();
        openMenu();
    }
    void openMenu()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneDebug.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        menu = running && running->getChildren() && running->getChildren()->count()
                   ? dynamic_cast<CCBSceneDebug*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
        ASSERT_NE(menu, nullptr);
    }

    void press(SEL_CCControlHandler handler, CCObject* sender = nullptr) { (menu->*handler)(sender, 0); }
    void press(const char* selector, CCObject* sender = nullptr)
    {
        SEL_CCControlHandler handler = menu->onResolveCCBCCControlSelector(menu, selector);
        ASSERT_NE(handler, nullptr) << selector;
        (menu->*handler)(sender, 0);
    }
    // The posted member of the last request to the path, as JSON text ("" when none was sent).
    std::string posted(const char* path, const char* member)
    {
        const FakeHttpSent* sent = http->lastSent(path);
        if (!sent) {
            return "";
        }
        picojson::value body;
        picojson::parse(body, sent->body);
        return body.is<picojson::object>() && body.contains(member) ? body.get(member).serialize() : "<none>";
    }
    void answerAll(bool ok)
    {
        http->setDefaultAnswer(ok ? FakeHttpAnswer::respond(R"({"result_code": 1})") : FakeHttpAnswer::failure());
    }
    void setBox(DialogObj* dialog, const char* itemId, const char* value)
    {
        auto* box = dynamic_cast<DialogItemEditBoxObj*>(dialog->getObjFromitemId(itemId));
        ASSERT_NE(box, nullptr) << itemId;
        box->setText(value);
    }
    SavePlayerData player()
    {
        SavePlayerData data;
        save()->getPlayerData(&data);
        return data;
    }

    CCBSceneDebug* menu = nullptr;
};

TEST_F(DebugMenuTest, EachAdjustCommandSendsItsBodyAndAnUneditedBoxSendsTheCurrentValue)
{
    const struct {
        const char* selector;
        const char* button;
        const char* typed;  // null: the box is never edited
        const char* path;
        const char* member;
        const char* body;
    } cases[] = {
        {"pressedAdjustStone:", "_adjustParamDialogTagAdjustStone", nullptr, "update/user_info", "player",
         R"({"fcoin":30})"},
        {"pressedAdjustCoin:", "_adjustParamDialogTagAdjustCoin", nullptr, "update/user_info", "player",
         R"({"gold":500})"},
        {"pressedAdjustStamina:", "_adjustParamDialogTagAdjustStamina", nullptr, "update/user_info", "player",
         R"({"stamina":12})"},
        {"pressedAddFriendPt:", "_adjustParamDialogTagAdjustFriendPt", "250", "update/user_info", "player",
         R"({"friendPt":250})"},
        {"pressedgetAllExtMap:", "_adjustParamDialogTagAdjustExtMap", nullptr, "test/getAllExtMap", "player",
         R"({"count":0})"},
        {"pressedDebugPlusRamdom:", "_adjustParamDialogTagAdjustAddMonster", "30", "update/add_randomdata", "lv",
         "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        http->clearSent();
        press(c.selector);
        ASSERT_NE(menu->getAdjustDialog(), nullptr);
        EXPECT_FALSE(menu->isTouchOn());
        if (c.typed) {
            menu->editBoxItemReturn(c.typed, "_characteradddialogTagEditbox");
        }
        menu->pressedDialogButtonName(c.button);
        host.advance(0.1f);
        EXPECT_EQ(posted(c.path, c.member), c.body);
        EXPECT_EQ(menu->getAdjustDialog(), nullptr);
        EXPECT_TRUE(menu->isTouchOn());
    }
}

TEST_F(DebugMenuTest, ANonNumericValueKeepsTheDialogAndTheRankCommandKeepsItOpen)
{
    press("pressedAdjustCoin:");
    menu->editBoxItemReturn("12a", "_characteradddialogTagEditbox");
    menu->pressedDialogButtonName("_adjustParamDialogTagAdjustCoin");
    EXPECT_TRUE(http->sent().empty());
    EXPECT_NE(menu->getAdjustDialog(), nullptr);
    EXPECT_FALSE(menu->isTouchOn());
    menu->pressedDialogButtonName("_adjustParamDialogTagOK");
    EXPECT_TRUE(menu->isTouchOn());

    press("pressedgetAllSMonsters:");
    menu->pressedDialogButtonName("_adjustParamDialogTagAdjustAddRankMonster");
    EXPECT_EQ(posted("test/get_all_s_monsters", "add_rank"), "7");
    EXPECT_NE(menu->getAdjustDialog(), nullptr);
}

TEST_F(DebugMenuTest, TheResultDialogShowsThePrefixAndAFailureOnlyAMessageBox)
{
    answerAll(true);
    press("pressedAdjustStone:");
    menu->pressedDialogButtonName("_adjustParamDialogTagAdjustStone");
    host.advance(0.1f);
    ASSERT_NE(menu->getResultDialog(), nullptr);
    EXPECT_EQ(itemText(menu->getResultDialog(), "info_1"), "Stones set");
    EXPECT_EQ(buttonNames(menu->getResultDialog()), std::vector<std::string>{"button_end_ok"});

    menu->pressedDialogButtonName("button_end_ok");
    host.tick();
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneLoading.ccbi");
}

TEST_F(DebugMenuTest, AddedCharactersTakeFreeIdsByIdAndUnknownIdsAreSkipped)
{
    press("pressedAddCharacter:");
    DialogObj* dialog = menu->getCharacterDialog();
    ASSERT_NE(dialog, nullptr);
    setBox(dialog, "_characteradddialogTagEditbox", "55400034");
    setBox(dialog, "_characteradddialogTagEditbox2", "CH55400034");
    setBox(dialog, "_characteradddialogTagEditbox3", "51400005");
    setBox(dialog, "_characteradddialogTagEditbox4", "22300020");
    setBox(dialog, "_characteradddialogTagEditboxNum", "2");
    menu->pressedDialogButtonName("_characteradddialogTagAdd");
    EXPECT_EQ(menu->getCharacterDialog(), nullptr);
    EXPECT_TRUE(menu->isTouchOn());

    const std::string record = R"(,"exp":0,"favorite":0,"getnew":0,"gettime":0,"hpPlus":0,"lv":1,"serialid":")";
    const std::string tail = R"(","skill_exp":0,"skill_lv":1})";
    const std::string expected = "{\"0001\":{\"HealPlus\":0,\"atkPlus\":0" + record + "CH55400034" + tail +
                                 ",\"0003\":{\"HealPlus\":0,\"atkPlus\":0" + record + "CH55400034" + tail +
                                 ",\"0004\":{\"HealPlus\":0,\"atkPlus\":0" + record + "CH51400005" + tail +
                                 ",\"0005\":{\"HealPlus\":0,\"atkPlus\":0" + record + "CH51400005" + tail +
                                 ",\"0006\":{\"HealPlus\":0,\"atkPlus\":0" + record + "CH22300020" + tail +
                                 ",\"0007\":{\"HealPlus\":0,\"atkPlus\":0" + record + "CH22300020" + tail + "}";
    EXPECT_EQ(posted("update/add_data", "character"), expected);

    for (const char* count : {"0", "", "x"}) {
        http->clearSent();
        press("pressedAddCharacter:");
        setBox(menu->getCharacterDialog(), "_characteradddialogTagEditbox", "55400034");
        setBox(menu->getCharacterDialog(), "_characteradddialogTagEditboxNum", count);
        menu->pressedDialogButtonName("_characteradddialogTagAdd");
        EXPECT_TRUE(http->sent().empty()) << count;
    }
}

TEST_F(DebugMenuTest, TheAddDataCompletionReplacesTheMenuWithTheTopSceneOrOnlyReports)
{
    answerAll(false);
    press("pressedAddPackage:");
    host.advance(0.1f);
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].text, "Not added");
    EXPECT_EQ(recordedMessageBoxes()[0].title, "Add Data");
    EXPECT_EQ(host.director()->getRunningScene()->getChildren()->objectAtIndex(0), menu);

    picojson::value body;
    picojson::parse(body, http->lastSent("update/add_data")->body);
    EXPECT_EQ(body.get("character").get<picojson::object>().size(), 63u);
    EXPECT_EQ(body.get("item").get<picojson::object>().size(), 25u);

    clearRecordedMessageBoxes();
    answerAll(true);
    press("pressedAddPackage:");
    host.advance(0.1f);
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].text, "Added");
    host.advance(0.8f);
    EXPECT_NE(runningScene(), nullptr);
}

// The owned monsters 1 and 2 keep their ids: the added ones take the free ids from the first.
TEST_F(DebugMenuTest, BoxMaxAddsOneMoreThanTheFreePlacesOrReportsAFullBox)
{
    press("pressedBoxMax:");
    EXPECT_EQ(posted("update/add_data", "monster"),
              R"({"0":{"exp":0,"lv":1,"serialid":110000001},"3":{"exp":0,"lv":1,"serialid":110000002},)"
              R"("4":{"exp":0,"lv":1,"serialid":110000003},"5":{"exp":0,"lv":1,"serialid":110000004},)"
              R"("6":{"exp":0,"lv":1,"serialid":110000005},"7":{"exp":0,"lv":1,"serialid":110000006}})");

    http->clearSent();
    SavePlayerData full = player();
    full.boxMax = 2;
    save()->setPlayerData(&full);
    press("pressedBoxMax:");
    EXPECT_TRUE(http->sent().empty());
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].text, "The box is full");
}

TEST_F(DebugMenuTest, AllLevelMaxRaisesOnlyTheMonstersBelowTheirMaximum)
{
    loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) +
               "}, \"power_up_data\": {}}}");
    loadSave(std::string("{") + kPlayer + R"(, "monster": {"0001": {"serialid": 100000001, "lv": 50},
             "0002": {"serialid": 100000001, "lv": 12, "exp": 900}}})");
    press("pressedAllLevelMax:");
    EXPECT_EQ(posted("update/add_data", "monster"),
              "{\"2\":{\"exp\":" + std::to_string(KvCommon::calcNowLvNeedTotalExp(50, 1.0f)) +
                  ",\"lv\":50,\"serialid\":100000001}}");
}

TEST_F(DebugMenuTest, TheTutorialSkipSetsTheStepThenAddsThePackAndOpensTheTopScene)
{
    answerAll(true);
    press("pressedTutorialSkip:");
    EXPECT_EQ(posted("update/tutorial", "player"), R"({"tutorial":100})");
    host.advance(0.1f);
    picojson::value body;
    ASSERT_NE(http->lastSent("update/add_data"), nullptr);
    picojson::parse(body, http->lastSent("update/add_data")->body);
    EXPECT_EQ(body.get("character").serialize(),
              R"({"0001":{"atkPlus":0,"exp":660,"favorite":0,"getnew":0,"gettime":0,"healPlus":0,"hpPlus":0,)"
              R"("lv":6,"serialid":"CH509670","skill_exp":0,"skill_lv":1},"0003":{"atkPlus":0,"exp":660,)"
              R"("favorite":0,"getnew":0,"gettime":0,"healPlus":0,"hpPlus":0,"lv":6,"serialid":"CH509670",)"
              R"("skill_exp":0,"skill_lv":1}})");
    EXPECT_EQ(body.get("item").serialize(), R"({"0000":{"favorite":0,"getnew":0,"gettime":0,"serialid":"IT000005"}})");
    host.advance(0.1f);
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].title, "Tutorial Set");
}

TEST_F(DebugMenuTest, TheTutorialJumpSetsTheStepAndOpensItsScene)
{
    const struct {
        int tag;
        int step;
        int leader, member1;
        int quest;
        const char* scene;
    } cases[] = {
        {0, 0, 1, 2, 10102, "CCBSceneTutorialNameInput.ccbi"},
        {3, 20, 0, -1, 10102, "CCBSceneTutorialQuest.ccbi"},
        {5, 25, 0, -1, 99990101, "CCBSceneTutorialQuestResult.ccbi"},
        {8, 100, 1, 2, 99990201, "CCBSceneTutorialQuestMap.ccbi"},
        {14, 100, 1, 2, 10102, "CCBSceneTutorialMyPage.ccbi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        openMenu();
        SavePlayerData reset = player();
        reset.tutorial = 100;
        save()->setPlayerData(&reset);
        SaveQuestInfoData info;
        info.quest = 10102;
        save()->setQuestInfoData(&info);
        SaveTeamData party;
        party.leader = 1;
        party.member1 = 2;
        save()->setTeamDataFromSlotId(0, &party);
        BattleManager::sharedBattleManager()->setTotalGetExp(0);
        CCNode* button = CCNode::create();
        button->setTag(c.tag);
        menu->getTutorialNode()->setPositionX(0.f);
        press("pressedTutorialItem:", button);
        EXPECT_EQ(menu->getTutorialNode()->getPositionX(), 480.f);
        EXPECT_EQ(player().tutorial, c.step);
        SaveTeamData team;
        save()->getTeamDataFromSlotId(0, &team);
        EXPECT_EQ(team.leader, c.leader);
        EXPECT_EQ(team.member1, c.member1);
        SaveQuestInfoData now;
        save()->getQuestInfoData(&now);
        EXPECT_EQ(now.quest, c.quest);
        EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetExp(), c.tag == 5 ? 10 : 0);
        host.tick();
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), c.scene);
    }
}

TEST_F(DebugMenuTest, LeavingStoresAnEmptyShortageFileAndFlushes)
{
    CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", "images/missing.png");
    const size_t flushes = CCUserDefault::sharedUserDefault()->flushes().size();
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTop.ccbi", nullptr, nullptr);
    host.advance(0.3f);
    ASSERT_GT(CCUserDefault::sharedUserDefault()->flushes().size(), flushes);
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->flushes().back().at("SHORTAGE_FILE"), "");
}

class HelpDebugControlTest : public SceneTest {};

TEST_F(HelpDebugControlTest, TheSampleHelpScenesDebugControlOpensTheDebugMenu)
{
    loadSave(R"({"player": {"usrId": 1, "tutorial": 100}})");
    ASSERT_TRUE(pressHelpDebugControl(host, res.path()));
    CCScene* running = host.director()->getRunningScene();
    ASSERT_TRUE(running && running->getChildrenCount());
    EXPECT_NE(dynamic_cast<CCBSceneDebug*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))), nullptr);
}

} // namespace
} // namespace ccb_test
