// The magic-map skip (slots, gold need, message line, "box/skip_map" and its reply, the
// first-skip guide) and the skip result (states, cards, waiting time).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scene/CCBSceneExtraMapSkipResult.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CriManager.h"
#include "data/ExtraQuestData.h"
#include "data/KvSaveDataManager.h"
#include "data/QuorvathAddCharacter.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "shell/audio/AudioKit.h"

namespace ccb_test {
namespace {

using namespace engine;
using Skip = CCBSceneExtraMapSkip;
using Result = CCBSceneExtraMapSkipResult;

const char* const kMapKinds =
    R"(, "scenario": {"extra_data": {"1": {"name": "Cave Map", "rarity": 2, "quest_id": 90090101,
        "monster_id": 100000001, "sale_price": 100}}})";

// Maps 1 to 6; monsters 1 to `monsters` (monster 1 with a nickname) in a box of `boxMax`.
std::string saveJson(int coin, int monsters, int boxMax, int firstSkip = 1)
{
    std::string maps;
    for (int id = 1; id <= 6; ++id) {
        maps += std::string(id > 1 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"serialid\": 1, \"count\": 1}";
    }
    std::string box;
    for (int id = 1; id <= monsters; ++id) {
        char row[96];
        std::snprintf(row, sizeof row, "%s\"%04d\": {\"serialid\": 100000001, \"lv\": 3%s}", id > 1 ? ", " : "", id,
                      id == 1 ? ", \"nick_name\": \"Kept\"" : "");
        box += row;
    }
    return "{\"player\": {\"usrId\": 10001, \"coin\": " + std::to_string(coin) + ", \"boxMax\": " +
           std::to_string(boxMax) + ", \"first_extra_map_skip\": " + std::to_string(firstSkip) +
           "}, \"monster\": {" + box + "}, \"magicmap\": {" + maps + "}}";
}

void writeSkipScene(const testing_support::TempDir& res)
{
    SceneFileWriter file("CCBSceneExtraMapSkip");
    for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneOutLoad"}) {
        file.addSequence(timeline, 0.2f);
    }
    file.chain("SceneIn", "SceneIdle");
    for (int slot = 1; slot <= 5; ++slot) {
        SceneNode node("CCNode");
        node.member(kSceneTargetDocumentRoot, "_ccbNodeMat" + std::to_string(slot));
        node.add(SceneNode("CCSprite").set("tag", SceneValue::integer(1)));
        node.add(SceneNode("CCSprite").set("tag", SceneValue::integer(10)));
        file.root().add(node);
    }
    SceneNode removes("CCNode");
    removes.member(kSceneTargetDocumentRoot, "_ccbRemoveButtons");
    for (int tag = 1; tag <= 5; ++tag) {
        removes.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(tag)));
    }
    file.root().add(removes);
    for (const char* label : {"_ccbLabelGold", "_ccbLabel", "_text_Decide"}) {
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
    }
    for (const char* button : {"_ccbButtonSkip", "_ccbButtonSelect"}) {
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
    }
    file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNaviWindow"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneExtraMapSkip.ccbi", std::string(bytes.begin(), bytes.end()));
}

class ExtraMapSkipTest : public SceneTest {
protected:
    ExtraMapSkipTest()
    {
        loadMonsters(testing_support::slimeJson() + "," + testing_support::slimeJson(100000002, "Imp"), kMapKinds);
        loadSave(saveJson(2500, 5, 40));
        resetStatics();
        writeSkipScene(res);
        for (const char* next : {"CCBSceneExtraMapSkipSelect.ccbi", "CCBSceneExtraMapSkipResult.ccbi",
                                 "CCBSceneMyPage.ccbi", "CCBSceneExtraMapList.ccbi"}) {
            writeScene(next);
        }
    }
    ~ExtraMapSkipTest() override { resetStatics(); }
    static void resetStatics()
    {
        Skip::m_SkipSelectList.clear();
        Skip::setSelectIndex(-1);
        Skip::m_compositeData.initialized = true;  // as after the process's first skip scene
        fill({-1, -1, -1, -1, -1});
        if (Skip::getCharacterData) {
            Skip::getCharacterData->removeAllObjects();
        }
        TutorialManager::sharedTutorialManager()->setFirstExtraMapSkipStep(-1);
    }
    static void fill(const std::vector<int>& slots)
    {
        std::copy(slots.begin(), slots.end(), Skip::m_compositeData.slotInventoryId);
    }
    // A selection of n maps (its tags do not matter to the skip).
    static void select(int n) { Skip::m_SkipSelectList.assign(static_cast<size_t>(n), 0); }
    static std::vector<int> slots()
    {
        const int* at = Skip::m_compositeData.slotInventoryId;
        return std::vector<int>(at, at + 5);
    }
    Skip* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Skip*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    Skip* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneExtraMapSkip.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        Skip* scene = current();
        EXPECT_NE(scene, nullptr);
        sounds.clear();
        return scene;
    }
    static std::string message(Skip* scene) { return scene->getMessageLabel()->getString(); }
    static std::string runningFile() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    int coin()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.coin;
    }
};

TEST_F(ExtraMapSkipTest, TheMessageLineFollowsItsRulesInOrder)
{
    const struct {
        int coin;
        int monsters;
        const char* text;
        bool skip;
        bool red;
    } cases[] = {{2500, 5, "CCBSCENEEXTRAMAPSKIP_724_0", true, false},
                 {2499, 5, "CCBSCENEEXTRAMAPSKIP_718_0", false, true},
                 {0, 36, "CCBSCENEEXTRAMAPSKIP_713_0", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        loadSave(saveJson(c.coin, c.monsters, 40));
        fill({1, 2, 3, 4, 5});
        select(5);
        Skip* scene = open();
        EXPECT_EQ(std::string(scene->getGoldLabel()->getString()), "2500G");
        EXPECT_EQ(message(scene), c.text);
        EXPECT_EQ(scene->getSkipButton()->isEnabled(), c.skip);
        EXPECT_EQ(scene->getGoldLabel()->getColor().g == 0, c.red);
        scene->pressedBack(nullptr, 0);
        host.advance(0.5f);
    }
}

TEST_F(ExtraMapSkipTest, AnEmptySelectionClearsEverySlot)
{
    fill({1, 2, -1, 4, -1});
    Skip* scene = open();
    EXPECT_EQ(slots(), std::vector<int>(5, -1));
    EXPECT_EQ(message(scene), "CCBSCENEEXTRAMAPSKIP_705_0");
    EXPECT_FALSE(scene->getSkipButton()->isEnabled());
    EXPECT_FALSE(scene->getSlotNode(0)->getChildByTag(10) == nullptr);
    EXPECT_TRUE(scene->getSlotNode(0)->getChildByTag(10)->isVisible());
}

TEST_F(ExtraMapSkipTest, ARemoveLowersTheNeedAtOnceWhileTheMessageCountsTheSelection)
{
    loadSave(saveJson(5000, 36, 40));
    fill({1, 2, 3, 4, 5});
    select(5);
    Skip* scene = open();
    ASSERT_NE(scene->getSlotNode(0)->getChildByTag(0), nullptr) << "the map's icon";
    CCControlButton* remove = CCControlButton::create();
    remove->setTag(1);
    scene->pressedRemove(remove, 0);
    EXPECT_EQ(slots(), (std::vector<int>{-1, 2, 3, 4, 5}));
    EXPECT_EQ(std::string(scene->getGoldLabel()->getString()), "2000G");
    EXPECT_EQ(Skip::m_SkipSelectList.size(), 5u);
    EXPECT_EQ(message(scene), "CCBSCENEEXTRAMAPSKIP_713_0") << "five selected still overflow the box";
}

TEST_F(ExtraMapSkipTest, AfterOneSlotPressEveryOpeningOfTheSelectionIsASingleSlotChoice)
{
    Skip* scene = open();
    CCControlButton* slot = CCControlButton::create();
    slot->setTag(22);
    scene->pressedIcon(slot, 0);
    EXPECT_EQ(Skip::getSelectIndex(), 2);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneExtraMapSkipSelect.ccbi");
    scene = open();
    scene->pressedSelect(nullptr, 0);
    EXPECT_EQ(Skip::getSelectIndex(), 2) << "the select button keeps the index";
}

TEST_F(ExtraMapSkipTest, TheReplyWritesTheMonstersRemovesTheMapsAndSetsTheGold)
{
    const struct {
        const char* gold;
        int coin;
    } cases[] = {{R"(, "gold": 1500)", 1500}, {"", 2500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coin);
        loadSave(saveJson(2500, 5, 40));
        resetStatics();
        fill({2, -1, 5, -1, -1});
        select(2);
        http->clearSent();
        http->answer("box/skip_map", FakeHttpAnswer::respond(
                                         std::string(R"({"result_code": 1, "skip_map": [2, 5], "monsterdata": [
            {"inventoryId": 31, "serialid": 100000002, "lv": 4, "exp": 90, "getnew": 1, "favorite": 1,
             "skill": [11, 12, 13, 14, 15, 16], "hpPlus": 1, "mpPlus": 2, "atkPlus": 3, "defPlus": 4,
             "spdPlus": 5, "intPlus": 6},
            {"inventoryId": 1, "serialid": 100000001, "lv": 7, "exp": 300, "getnew": 0, "favorite": 0,
             "skill": [21]}])") + c.gold + "}"));
        Skip* scene = open();
        scene->pressedSkip(nullptr, 0);
        host.advance(0.5f);
        const FakeHttpSent* sent = http->lastSent("box/skip_map");
        ASSERT_NE(sent, nullptr);
        EXPECT_NE(sent->body.find(R"("skip_map":[2,5])"), std::string::npos) << sent->body;
        EXPECT_EQ(runningFile(), "CCBSceneExtraMapSkipResult.ccbi");

        savemonsterdata added;
        ASSERT_TRUE(save()->getMonsterDataFromInventoryId(31, &added, false));
        EXPECT_EQ(added.serialid, 100000002);
        EXPECT_EQ(added.lv, 4);
        EXPECT_EQ(added.exp, 90);
        EXPECT_TRUE(added.getnew);
        EXPECT_TRUE(added.favorite);
        EXPECT_EQ(std::vector<int>(added.skill, added.skill + 4), (std::vector<int>{11, 12, 13, 14}));
        EXPECT_EQ(added.intPlus, 6);
        savemonsterdata kept;
        ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &kept, false));
        EXPECT_EQ(kept.lv, 7);
        EXPECT_EQ(kept.nick_name, "Kept") << "an existing record keeps what the reply does not name";
        EXPECT_EQ(std::vector<int>(kept.skill, kept.skill + 4), (std::vector<int>{21, -1, -1, -1}));
        ExtraQuestData map;
        EXPECT_FALSE(save()->getExtraQuestData(2, &map));
        EXPECT_FALSE(save()->getExtraQuestData(5, &map));
        EXPECT_TRUE(save()->getExtraQuestData(3, &map));
        EXPECT_EQ(coin(), c.coin);
        EXPECT_EQ(slots(), std::vector<int>(5, -1));

        ASSERT_NE(Skip::getCharacterData, nullptr);
        ASSERT_EQ(Skip::getCharacterData->count(), 2u);
        auto* first = static_cast<QuorvathAddCharacter*>(Skip::getCharacterData->objectAtIndex(0));
        EXPECT_EQ(first->getSerialId(), "100000002");
        EXPECT_EQ(first->getLevel(), 4);
        EXPECT_TRUE(first->getGetNew());
        EXPECT_EQ(first->getInventryID(), 31);
    }
}

TEST_F(ExtraMapSkipTest, AFailedSkipChangesNothingAndEndsOnTheHomePage)
{
    fill({2, 5, -1, -1, -1});
    select(2);
    http->answerOnce("box/skip_map", FakeHttpAnswer::respond(R"({"result_code": 0})"));
    Skip* scene = open();
    scene->pressedSkip(nullptr, 0);
    host.advance(0.5f);
    ASSERT_FALSE(openDialogs(scene).empty());
    EXPECT_EQ(save()->getExtraQuestDataNum(), 6);
    EXPECT_EQ(coin(), 2500);
    pressButton(openDialogs(scene).back(), "http_errdig_ok");
    host.advance(0.6f);
    EXPECT_EQ(runningFile(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(slots(), (std::vector<int>{2, 5, -1, -1, -1})) << "the slots keep their maps";
}

TEST_F(ExtraMapSkipTest, TheFirstVisitGuidesAndOnlyASuccessfulReportSetsTheFlag)
{
    SceneFileWriter part("CCBScenePartsSupportMessage");
    part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
    std::vector<unsigned char> bytes = part.bytes();
    res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(bytes.begin(), bytes.end()));
    for (int code : {0, 1}) {
        SCOPED_TRACE(code);
        loadSave(saveJson(2500, 5, 40, 0));
        TutorialManager::sharedTutorialManager()->setFirstExtraMapSkipStep(0);
        http->clearSent();
        http->answerOnce("firsttutorial/update_first_extra_map_skip_flg",
                         FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(code) + "}"));
        Skip* scene = open();
        ASSERT_NE(scene->getSupportMessage(), nullptr);
        EXPECT_TRUE(scene->getSupportMessage()->isVisible());
        for (int page = 0; page < 5 && http->sent().empty(); ++page) {
            EXPECT_FALSE(scene->ccTouchBegan(nullptr, nullptr)) << "the touch is never claimed";
        }
        const FakeHttpSent* sent = http->lastSent("firsttutorial/update_first_extra_map_skip_flg");
        ASSERT_NE(sent, nullptr);
        EXPECT_NE(sent->body.find(R"("extra_map_skip":1)"), std::string::npos) << sent->body;
        host.advance(0.2f);
        EXPECT_EQ(save()->getFirstTutorialState(FIRST_TUTORIAL_EXTRA_MAP_SKIP), code);
        EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstExtraMapSkipStep(), code ? -1 : 0);
        EXPECT_EQ(scene->isTouchEnabled(), code == 1);
        if (!openDialogs(scene).empty()) {
            pressButton(openDialogs(scene).back(), "http_errdig_ok");
        }
        host.advance(0.6f);
    }
}

// ---- The result ----

void writeResultScene(const testing_support::TempDir& res, float getMonstersLength)
{
    SceneFileWriter file("CCBSceneExtraMapSkipResult");
    file.addSequence("SceneIn", 0.1f);
    file.addSequence("SceneGetMonsters", getMonstersLength);
    file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbGetWarriorNode"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneExtraMapSkipResult.ccbi", std::string(bytes.begin(), bytes.end()));
    SceneFileWriter card("CCBGetCardIconObj");
    card.addSequence("CardOpen", 0.4f);
    card.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbCardIcon"));
    bytes = card.bytes();
    res.write("interface/obj/CCBGetCardIconObj.ccbi", std::string(bytes.begin(), bytes.end()));
}

class SkipResultTest : public ExtraMapSkipTest {
protected:
    ~SkipResultTest() override { CriManager::resetState(); }
    Result* openResult(int monsters, float getMonstersLength = 1.f)
    {
        writeResultScene(res, getMonstersLength);
        if (!Skip::getCharacterData) {
            Skip::getCharacterData = new CCArray();
        }
        Skip::getCharacterData->removeAllObjects();
        for (int i = 0; i < monsters; ++i) {
            QuorvathAddCharacter* monster = QuorvathAddCharacter::create();
            monster->setSerialId("100000001");
            monster->setInventryID(40 + i);
            Skip::getCharacterData->addObject(monster);
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneExtraMapSkipResult.ccbi", "SceneIn", nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount()
                          ? dynamic_cast<Result*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    // Ticks in steps of 0.05 s until the state is reached; false after the time given.
    bool reach(Result* scene, int state, float seconds)
    {
        for (float t = 0.f; t < seconds; t += 0.05f) {
            if (scene->getState() == state) {
                return true;
            }
            host.tick(1, 0.05f);
        }
        return scene->getState() == state;
    }
    int seCount(const std::string& cue) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), cue)); }
};

TEST_F(SkipResultTest, WithoutAMonsterNextWorksAtOnceWhileTheTimelinePlays)
{
    Result* scene = openResult(0, 5.f);
    ASSERT_TRUE(reach(scene, Result::kIdleState, 0.5f));
    scene->pressedNext(nullptr, 0);
    host.tick();
    EXPECT_EQ(runningFile(), "CCBSceneExtraMapList.ccbi");
}

TEST_F(SkipResultTest, FourCardsWaitPointThreeSixSecondsAndOpenOneAtATime)
{
    Result* scene = openResult(4, 0.5f);
    for (int i = 0; i < 100 && scene->getCards()->count() == 0; ++i) {
        host.tick(1, 0.01f);
    }
    ASSERT_EQ(scene->getCards()->count(), 4u) << "made at the end of the timeline";
    EXPECT_NEAR(scene->getWaitTime(), 0.36f, 0.011f);
    scene->pressedNext(nullptr, 0);
    host.tick();
    EXPECT_EQ(current(), nullptr) << "no next before state 9";
    ASSERT_TRUE(reach(scene, 5, 3.f));
    EXPECT_EQ(seCount("se_00016"), 1);
    auto* first = static_cast<CCBGetCardIconObj*>(scene->getCards()->objectAtIndex(0));
    auto* second = static_cast<CCBGetCardIconObj*>(scene->getCards()->objectAtIndex(1));
    EXPECT_FALSE(second->isOpened());
    host.advance(0.2f);
    EXPECT_FALSE(second->isOpened()) << "the next card waits for the previous one";
    ASSERT_TRUE(reach(scene, Result::kIdleState, 3.f));
    EXPECT_TRUE(first->isOpened());
    EXPECT_EQ(seCount("se_00016"), 4);
    scene->pressedNext(nullptr, 0);
    host.tick();
    EXPECT_EQ(runningFile(), "CCBSceneExtraMapList.ccbi");
}

TEST_F(SkipResultTest, WhileMusicPlaysNothingMoves)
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
    Result* scene = openResult(0);
    host.advance(1.f);  // the sound kit is not ticked here: the music plays on
    EXPECT_EQ(scene->getState(), 1);
    sound->forceStopADXBGM();
    EXPECT_TRUE(reach(scene, Result::kIdleState, 0.5f));
}

} // namespace
} // namespace ccb_test
