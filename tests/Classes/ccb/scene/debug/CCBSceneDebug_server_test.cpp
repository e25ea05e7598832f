// The small developer tools over the sample pack against the local game server in its test
// mode: the stamina tool's request, its done dialog and its way back; the quest selection's list,
// its helper choice, its "dungeon/start" and the dungeon scene; the server's refusal of the test
// paths outside that mode; the monster level and add-monster tools with "update/add_data" and
// the added monster in the server's later "load".

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scene/debug/CCBSceneDebug.h"
#include "ccb/scene/debug/CCBSceneDebugQuestSelect.h"
#include "engine/base/CCLog.h"
#include "ccb/scene/debug/CCBSceneDebugRecoverStamina.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/scene/debug/CCBSceneDebugMonsterLv.h"
#include "ccb/scene/debug/CCBSceneDebugPlusMonster.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"
#include "common/KvCommon.h"
#include "data/FriendHelpList.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCArray.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"
#include "data/KvSaveDataManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"

namespace ccb_test {
namespace {

using namespace engine;

class DebugToolsServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
    }
    std::vector<std::string> moreServerArgs() const override { return {"--test-mode"}; }

    template <class T>
    T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        return running<T>();
    }
    CCBSceneDebugRecoverStamina* openStaminaTool()
    {
        auto* tool = open<CCBSceneDebugRecoverStamina>("CCBSceneDebugRecoverStamina.ccbi");
        if (tool) {
            host.advance(0.8f);
        }
        return tool;
    }
    std::string log() { return server.command(R"({"cmd":"log"})"); }
};

class DebugToolsPlainServerTest : public DebugToolsServerTest {
protected:
    std::vector<std::string> moreServerArgs() const override { return {}; }
};

TEST_F(DebugToolsServerTest, TheStaminaToolSetsZeroOrFullAndGoesBackToTheHub)
{
    const int kStaminaMax = 24;  // the save fixture's maximum
    const struct {
        const char* button;
        int stamina;
        const char* body;
    } cases[] = {{"stamina_full", 999, "\"new_stamina\":999"}, {"stamina_zero", 0, "\"new_stamina\":0"}};
    for (const auto& c : cases) {
        auto* tool = openStaminaTool();
        ASSERT_NE(tool, nullptr) << c.button;
        ASSERT_NE(tool->getDialog(), nullptr) << "the choice dialog opens once the scene idles";
        EXPECT_EQ(buttonNames(tool->getDialog()), (std::vector<std::string>{"stamina_zero", "stamina_full"}));
        KvCommon::setStaminaHealClock(1000);  // an old heal time, which the answer replaces
        pressButton(tool->getDialog(), c.button);
        ASSERT_TRUE(waitFor([&] { return tool->isDoneDialogOpen() || tool->isConnectionErrorDialogOpen(); }))
            << c.button;
        ASSERT_TRUE(tool->isDoneDialogOpen()) << c.button;
        EXPECT_EQ(save()->getStamina(), std::min(c.stamina, kStaminaMax)) << "the reply's stamina reaches the player";
        // Set now, the stamina counts its recovery from now.
        EXPECT_NEAR(static_cast<double>(KvCommon::getStaminaHealClock()), static_cast<double>(KvCommon::getServerClock()), 1)
            << c.button;
        const std::string sent = log();
        const size_t at = sent.rfind(c.body);
        ASSERT_NE(at, std::string::npos) << sent;
        EXPECT_TRUE(std::string(",}").find(sent[at + std::strlen(c.body)]) != std::string::npos)
            << "sent as that number, not the player's maximum: " << sent;
        settle();
        pressButton(tool->getDialog(), "button_end_ok");
        EXPECT_TRUE(tool->isLeaving());
        ASSERT_TRUE(waitFor([&] { return running<CCBSceneDebugRecoverStamina>() == nullptr; }));
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneEtc.ccbi");
    }
}

TEST_F(DebugToolsServerTest, AFailedStaminaRequestShowsNoDoneDialogAndItsErrorButtonStillLeaves)
{
    server.command(R"({"cmd":"fail","path":"update/debug_stamina_heal"})");
    const int before = save()->getStamina();
    auto* tool = openStaminaTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->getDialog(), nullptr);
    pressButton(tool->getDialog(), "stamina_full");
    ASSERT_TRUE(waitFor([&] { return tool->isConnectionErrorDialogOpen() || tool->isDoneDialogOpen(); }));
    EXPECT_FALSE(tool->isDoneDialogOpen());
    EXPECT_EQ(save()->getStamina(), before) << "the stamina stays";
    tool->pressedDialogButtonName("http_errdig_ok");
    EXPECT_TRUE(tool->isLeaving());
}

TEST_F(DebugToolsPlainServerTest, OutsideTheTestModeTheServerRefusesTheTestPaths)
{
    auto* tool = openStaminaTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->getDialog(), nullptr);
    pressButton(tool->getDialog(), "stamina_full");
    ASSERT_TRUE(waitFor([&] { return tool->isConnectionErrorDialogOpen() || tool->isDoneDialogOpen(); }));
    EXPECT_FALSE(tool->isDoneDialogOpen());
    EXPECT_NE(log().find("test mode is off"), std::string::npos);
}

class DebugQuestSelectTest : public DebugToolsServerTest {
protected:
    void SetUp() override
    {
        DebugToolsServerTest::SetUp();
        CCBSceneButtonList::m_GuestList.clear();
        FriendHelpList::guestList.clear();
    }
    void TearDown() override
    {
        CCBSceneButtonList::m_GuestList.clear();
        FriendHelpList::guestList.clear();
        DebugToolsServerTest::TearDown();
    }
    void selectFriend(int id)
    {
        SaveQuestInfoData info;
        save()->getQuestInfoData(&info);
        info.selectFriend = id;
        save()->setQuestInfoData(&info);
    }
    bool hasFriendRecord(int id)
    {
        SaveFriendData stored;
        return save()->getFriendData(std::to_string(id), &stored, false);
    }
    static constexpr int kQuest = 10010101;
};

TEST_F(DebugQuestSelectTest, EveryMasterQuestIsAButtonNamedWithItsId)
{
    auto* tool = open<CCBSceneDebugQuestSelect>("CCBSceneDebugQuestSelect.ccbi");
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->getList(), nullptr);
    CCNode* container = tool->getList()->getContainer();
    EXPECT_EQ(container->getChildrenCount(), 12u);
    EXPECT_EQ(tool->getList()->getContentSize().height, 12 * 40.f + 140.f);
    auto* first = dynamic_cast<CCControlButton*>(container->getChildByTag(kQuest));
    ASSERT_NE(first, nullptr);
    auto* title = dynamic_cast<CCLabelTTF*>(first->getTitleLabel());
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->getString(), "Meadow Path 10010101");
    EXPECT_EQ(first->getPosition(), CCPoint(10.f, 12 * 40.f + 140.f - 40.f)) << "the first in key order on top";
}

TEST_F(DebugQuestSelectTest, WithNoHelpersTheFallbackHelperIsStoredAndTheRunOpensTheDungeon)
{
    selectFriend(0);
    auto* tool = open<CCBSceneDebugQuestSelect>("CCBSceneDebugQuestSelect.ccbi");
    ASSERT_NE(tool, nullptr);
    ASSERT_FALSE(hasFriendRecord(CCBSceneDebugQuestSelect::kFallbackHelperId));
    tool->pressedQuest(tool->getList()->getContainer()->getChildByTag(kQuest), CCControlEventTouchUpInside);
    EXPECT_TRUE(hasFriendRecord(CCBSceneDebugQuestSelect::kFallbackHelperId)) << "stored before the request";
    EXPECT_EQ(picojson::value(CCBSceneDebugQuestSelect::createPostData()).serialize(),
              R"({"dungeon":{"area_id":1,"quest_id":10010101,"stamina_cost":3},"help":{"friendFlag":1,)"
              R"("leader":{"atkPlus":0,"defPlus":0,"exp":0,"favorite":0,"hpPlus":0,"key_id":0,"lv":1,"mpPlus":0,)"
              R"("serialid":210009999,"skill_ids":[0,0,0,0],"spdPlus":0},"usrId":999999999},)"
              R"("select_party":"0000","tutorial":100})");
    tool->pressedQuest(tool->getList()->getContainer()->getChildByTag(kQuest), CCControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneQuestMap>() || tool->isConnectionErrorDialogOpen(); }));
    ASSERT_NE(running<CCBSceneQuestMap>(), nullptr) << log();
    const std::string sent = log();
    EXPECT_EQ(sent.find("dungeon/start"), sent.rfind("dungeon/start")) << "a press during the request sends nothing";
}

TEST_F(DebugQuestSelectTest, AChosenFriendIsKeptAndNoHelperIsPicked)
{
    selectFriend(20002);
    auto* tool = open<CCBSceneDebugQuestSelect>("CCBSceneDebugQuestSelect.ccbi");
    ASSERT_NE(tool, nullptr);
    tool->startQuest(kQuest);
    EXPECT_FALSE(hasFriendRecord(CCBSceneDebugQuestSelect::kFallbackHelperId));
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    EXPECT_EQ(info.selectFriend, 20002);
    EXPECT_EQ(info.area, 1);
    EXPECT_EQ(info.quest, kQuest);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneQuestMap>() || tool->isConnectionErrorDialogOpen(); }));
    EXPECT_NE(log().find("\"usrId\":20002"), std::string::npos);
}

TEST(DebugMonsterLvLevels, TheTypedLevelIsHeldBetweenOneAndTheMaximum)
{
    const struct {
        const char* typed;
        int level;
    } cases[] = {{"0", 1}, {"-3", 1}, {"", 1}, {"7", 7}, {"20", 20}, {"21", 20}, {"999999999", 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCBSceneDebugMonsterLv::clampLevel(c.typed, 20), c.level) << "typed " << c.typed;
    }
}

// Keeps the parsed answer of one request.
class ReplyCatcher : public CCNode {
public:
    void onReply(CCNode*, void* response)
    {
        KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
        root = reply.getRoot();
        done = true;
    }
    picojson::value root;
    bool done = false;
};

class DebugIconToolsTest : public DebugToolsServerTest {
protected:
    template <class T>
    T* openTool(const char* file)
    {
        auto* tool = open<T>(file);
        if (tool) {
            host.advance(0.8f);  // "SceneIdle" enables touches
        }
        return tool;
    }
    static CCSpriteMonsterIcon* iconOf(CCBScenePartsMonsterList* list, int inventoryId)
    {
        CCArray* icons = list ? list->getThumbnailList() : nullptr;
        for (unsigned i = 0; icons && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
            if (icon && icon->getInventoryId() == inventoryId) {
                return icon;
            }
        }
        return nullptr;
    }
    void typeLevel(DialogObj* dialog, const char* level)
    {
        auto* box = dynamic_cast<DialogItemEditBoxObj*>(dialog->getObjFromitemId("change_level"));
        ASSERT_NE(box, nullptr);
        box->setText(level);
    }
    template <class T>
    bool waitResult(T* tool)
    {
        auto shown = [&] { return tool->getResultDialog() && tool->getResultDialog()->isOpen(); };
        return waitFor([&] { return shown() || tool->isConnectionErrorDialogOpen(); }) && shown();
    }
    size_t sentCount(const std::string& path)
    {
        const std::string sent = log();
        size_t count = 0;
        for (size_t at = sent.find("\"" + path + "\""); at != std::string::npos; at = sent.find("\"" + path + "\"", at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(DebugIconToolsTest, TheLevelToolSendsEachChangeFromExperienceZeroAndSkipsTheCurrentLevel)
{
    auto* tool = openTool<CCBSceneDebugMonsterLv>("CCBSceneDebugMonsterLv.ccbi");
    ASSERT_NE(tool, nullptr);
    CCSpriteMonsterIcon* icon = iconOf(tool->getList(), 1);
    ASSERT_NE(icon, nullptr);
    const int level = icon->getLevel();

    tool->eventTouchEnd(icon, nullptr);
    ASSERT_NE(tool->getToolDialog(), nullptr);
    auto* box = dynamic_cast<DialogItemEditBoxObj*>(tool->getToolDialog()->getObjFromitemId("change_level"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->getText()), std::to_string(level)) << "the box holds the icon's level";
    tool->pressedDialogButtonName("button_change_ok");
    EXPECT_EQ(sentCount("update/add_data"), 0u) << "the current level sends nothing";

    for (int target : {level + 2, level - 3}) {
        settle();
        tool->eventTouchEnd(icon, nullptr);
        typeLevel(tool->getToolDialog(), std::to_string(target).c_str());
        savemonsterdata before;
        save()->getMonsterDataFromInventoryId(1, &before);
        MonsterParameter parameter;
        parameter.getMonsterParameterFromSaveData(before);
        const int current = before.lv;
        tool->pressedDialogButtonName("button_change_ok");
        ASSERT_TRUE(waitResult(tool)) << target;
        int expected = -parameter.getExp();
        for (int lv = current; lv < target; ++lv) {
            expected += KvCommon::calcNextLvNeedExp(lv, parameter.getGrowType());
        }
        for (int lv = target; lv < current; ++lv) {
            expected -= KvCommon::calcNextLvNeedExp(lv, parameter.getGrowType());
        }
        EXPECT_EQ(tool->getExperienceChange(), expected) << "from " << current << " to " << target;
        savemonsterdata after;
        save()->getMonsterDataFromInventoryId(1, &after);
        EXPECT_EQ(after.lv, target);
        EXPECT_EQ(after.exp, std::max(0, before.exp + expected)) << "never below 0";
        EXPECT_NE(log().find("\"lv\":" + std::to_string(target)), std::string::npos);
        tool->pressedDialogButtonName("button_end_ok");
    }
}

TEST_F(DebugIconToolsTest, TheAddedMonsterTakesTheRepliedIdAndReachesTheNextLoad)
{
    const int serialId = 100000003;
    res.write("images/icon/monster/MS_100000003_M.png", testing_support::pngBytes(8, 8));
    auto* tool = openTool<CCBSceneDebugPlusMonster>("CCBSceneDebugPlusMonster.ccbi");
    ASSERT_NE(tool, nullptr);
    CCArray* kinds = tool->getList()->getThumbnailList();
    ASSERT_NE(kinds, nullptr);
    CCSpriteMonsterIcon* kind = nullptr;
    for (unsigned int i = 0; i < kinds->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(kinds->objectAtIndex(i));
        if (icon && icon->getMonsterID() == serialId) {
            kind = icon;
        }
    }
    ASSERT_NE(kind, nullptr);
    const int freeId = save()->getEmptyMonsterInventoryId();
    tool->eventTouchEnd(kind, nullptr);
    ASSERT_NE(tool->getToolDialog(), nullptr);
    tool->pressedDialogButtonName("button_confirm_ok");
    ASSERT_TRUE(waitResult(tool));
    EXPECT_EQ(tool->getNewInventoryId(), freeId);
    savemonsterdata added;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(freeId, &added));
    EXPECT_EQ(added.serialid, serialId);
    EXPECT_EQ(added.lv, 1);
    EXPECT_TRUE(added.getnew);
    EXPECT_GT(added.gettime, 0) << "the reply's time";

    ReplyCatcher* catcher = new ReplyCatcher;
    picojson::object body;
    body["cmd"] = picojson::value(picojson::array{picojson::value("savedata")});
    KvHttpClient::sharedKvHttpClient()->request("load", &body, catcher, callfuncND_selector(ReplyCatcher::onReply));
    ASSERT_TRUE(waitFor([&] { return catcher->done; }));
    char key[8];
    std::snprintf(key, sizeof key, "%04d", freeId);
    const picojson::value& monster = catcher->root.get("savedata").get("monster").get(key);
    ASSERT_TRUE(monster.is<picojson::object>()) << catcher->root.serialize();
    EXPECT_EQ(monster.get("serialid").get<double>(), serialId);
    catcher->release();

    // An answer that names another id: the monster is stored under the replied "key_id".
    server.command(R"({"cmd":"result","path":"update/add_data","code":1,)"
                   R"("fields":{"monster":{"1":{"key_id":77,"gettime":1767000000}}}})");
    tool->pressedDialogButtonName("button_end_ok");
    settle();
    tool->eventTouchEnd(kind, nullptr);
    tool->pressedDialogButtonName("button_confirm_ok");
    ASSERT_TRUE(waitResult(tool));
    EXPECT_EQ(tool->getNewInventoryId(), 77);
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(77, &added));
    EXPECT_EQ(added.serialid, serialId);
    EXPECT_EQ(added.gettime, 1767000000);
}

// The debug menu against the server's test mode: a test command's result dialog, then added
// characters that the next "load" carries.
class DebugMenuServerTest : public DebugToolsServerTest {
protected:
    CCBSceneDebug* openMenu()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneDebug.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<CCBSceneDebug*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
};

TEST_F(DebugMenuServerTest, AllMaxShowsItsResultAndAddedCharactersReachTheNextLoad)
{
    CCBSceneDebug* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    clearRecordedMessageBoxes();
    menu->pressedgetAllMax(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return menu->getResultDialog() != nullptr || !recordedMessageBoxes().empty(); }));
    ASSERT_NE(menu->getResultDialog(), nullptr);
    EXPECT_EQ(itemText(menu->getResultDialog(), "info_1"), "Everything is at its maximum.");

    menu->pressedAddCharacter(nullptr, 0);
    auto* box = dynamic_cast<DialogItemEditBoxObj*>(
        menu->getCharacterDialog()->getObjFromitemId("_characteradddialogTagEditbox"));
    ASSERT_NE(box, nullptr);
    box->setText("0002");
    const std::vector<std::string> ids = CCBSceneDebug::freeCharacterIds(1);
    menu->pressedDialogButtonName("_characteradddialogTagAdd");
    ASSERT_TRUE(waitFor([&] { return !recordedMessageBoxes().empty(); }));
    EXPECT_EQ(recordedMessageBoxes()[0].title, "Add Data");
    EXPECT_EQ(recordedMessageBoxes()[0].text, "The data is added.");

    ReplyCatcher* catcher = new ReplyCatcher;
    picojson::object body;
    body["cmd"] = picojson::value(picojson::array{picojson::value("savedata")});
    KvHttpClient::sharedKvHttpClient()->request("load", &body, catcher, callfuncND_selector(ReplyCatcher::onReply));
    ASSERT_TRUE(waitFor([&] { return catcher->done; }));
    const picojson::value& added = catcher->root.get("savedata").get("character").get(ids[0]);
    ASSERT_TRUE(added.is<picojson::object>()) << catcher->root.serialize();
    EXPECT_EQ(added.get("serialid").get<std::string>(), "CH0002");
    catcher->release();
}

} // namespace
} // namespace ccb_test
