// The power-up scene's records: the selection, its cost and experience, the request body and
// the reply written into the save data and the result record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/CCBScenePowerUpStage.h"
#include "common/KvCommon.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "data/KvHttpResponseData.h"
#include "data/TutorialManager.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"

namespace ccb_test {
namespace {

std::string kindJson(int id, int type, int exp, int rarity)
{
    std::string row = testing_support::slimeJson(id);
    auto swap = [&row](const std::string& from, const std::string& to) { row.replace(row.find(from), from.size(), to); };
    swap("\"type\": 1,", "\"type\": " + std::to_string(type) + ",");
    swap("\"exp\": 100,", "\"exp\": " + std::to_string(exp) + ",");
    swap("\"rarity\": 2,", "\"rarity\": " + std::to_string(rarity) + ",");
    return row;
}

// Kinds: 100000001 type 1 (exp 100), 100000002 type 2 (exp 125), 100000004 type 1 of rarity 4,
// and the guide monsters. Owned: 1 the base at level 10; 2-6 of the base's type at level 2;
// 7 of the other type; 8 of rarity 4; 9 the base's kind at its maximum level.
class PowerUpSceneTest : public SceneTest {
protected:
    PowerUpSceneTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kindJson(100000001, 1, 100, 2) + ", " +
                   kindJson(100000002, 2, 125, 2) + ", " + kindJson(100000004, 1, 100, 4) + ", " +
                   kindJson(CCBScenePowerUp::kTutorialBaseKind, 1, 100, 2) + ", " +
                   kindJson(CCBScenePowerUp::kTutorialMaterialKind, 2, 40, 1) + "}, \"power_up_data\": {}}}");
        loadPlayer(100);
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
    }
    ~PowerUpSceneTest() override
    {
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
        CCBScenePowerUp::setSelectIndex(-1);
        TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(0);
    }

    void loadPlayer(int firstPowerUp)
    {
        std::string monsters = "\"0001\": {\"serialid\": 100000001, \"lv\": 10, \"exp\": 200, \"gettime\": 77,"
                               " \"skill_ids\": [101, 102, 103, 104], \"skill_state1\": 2, \"skill_state2\": 1,"
                               " \"skill_state3\": 0, \"skill_state4\": 2},"
                               "\"0007\": {\"serialid\": 100000002, \"lv\": 1},"
                               "\"0008\": {\"serialid\": 100000004, \"lv\": 1},"
                               "\"0009\": {\"serialid\": 100000001, \"lv\": 50}";
        for (int id = 2; id <= 6; ++id) {
            monsters += ",\"000" + std::to_string(id) + "\": {\"serialid\": 100000001, \"lv\": 2}";
        }
        loadSave("{\"player\": {\"coin\": 9000, \"first_powerup\": " + std::to_string(firstPowerUp) +
                 "}, \"monster\": {" + monsters + "}}");
    }
    static void select(int base, std::initializer_list<int> materials)
    {
        PowerUpCompositeData data;
        data.baseInventoryId = base;
        data.initialized = 1;  // a scene was made before
        int slot = 0;
        for (int id : materials) {
            data.materialInventoryIds[slot++] = id;
        }
        CCBScenePowerUp::setCompositeData(data);
    }

    // A scene whose mode is read from the save data as on entry.
    class Scene : public CCBScenePowerUp {
    public:
        CREATE_FUNC(Scene);
        void readMode() { readFirstPowerUpState(); }
        void setNext(const char* file) { m_nextSceneName = file; }
    };
    Scene* scene()
    {
        Scene* s = Scene::create();
        s->readMode();
        return s;
    }
    // Writes a reply through the scene, or hands it over as the request's completion.
    void reply(Scene* s, const std::string& body, bool completion = false)
    {
        auto* request = new engine::CCHttpRequest();
        auto* answer = new engine::CCHttpResponse(request);
        request->release();
        std::vector<char> bytes(body.begin(), body.end());
        answer->setResponseData(&bytes);
        answer->setSucceed(true);
        if (completion) {
            s->onHttpRequestCompleted(nullptr, answer);
        } else {
            KvHttpResponseData response(answer);
            s->saveLocalData(&response);
        }
        answer->release();
    }
    static PowerUpResultData result()
    {
        PowerUpResultData data;
        CCBScenePowerUp::getCompositeResultData(&data);
        return data;
    }
    savemonsterdata owned(int id)
    {
        savemonsterdata m;
        EXPECT_TRUE(save()->getMonsterDataFromInventoryId(id, &m)) << id;
        return m;
    }
    SavePlayerData player()
    {
        SavePlayerData p;
        save()->getPlayerData(&p);
        return p;
    }
};

TEST_F(PowerUpSceneTest, FirstSceneEmptiesTheSlotsOnceAndTheRecordCountsThem)
{
    PowerUpCompositeData data;
    data.baseInventoryId = 1;
    data.materialInventoryIds[2] = 4;
    CCBScenePowerUp::setCompositeData(data);
    Scene::create();
    PowerUpCompositeData seen;
    CCBScenePowerUp::getCompositeData(&seen);
    EXPECT_EQ(seen.baseInventoryId, 1);
    EXPECT_EQ(seen.materialInventoryIds[2], -1);
    EXPECT_EQ(seen.initialized, 1);

    select(1, {2, -1, 3});
    Scene::create();  // initialized: the slots stay
    EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), 2);
    CCBScenePowerUp::initCompositeData();
    CCBScenePowerUp::getCompositeData(&seen);
    EXPECT_EQ(seen.baseInventoryId, -1);
    EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), 0);
}

TEST_F(PowerUpSceneTest, CostAndExperienceFollowTheMaterials)
{
    struct Case {
        std::initializer_list<int> materials;
        int exp;
        int cost;
        const char* why;
    };
    const Case cases[] = {
        {{}, 0, 0, "no material"},
        {{2, 3, 4, 5, 6}, 5 * 300, 10 * 500, "five of the base's type: ceil(100 x 2 x 1.5) each"},
        {{7}, 125, 1000, "another type: exp x level"},
        {{-1, 7, -1, 2}, 125 + 300, 2000, "empty slots between"},
    };
    for (const Case& c : cases) {
        select(1, c.materials);
        EXPECT_EQ(CCBScenePowerUp::calcGetExp(), c.exp) << c.why;
        EXPECT_EQ(CCBScenePowerUp::calcNeedCoin(), c.cost) << c.why;
    }
    EXPECT_EQ(CCBScenePowerUp::calcGetSkillExp(), 0);

    // The tutorial counts each filled slot as the guide material at level 1 on the guide base.
    loadPlayer(0);
    select(-1, {0});
    EXPECT_EQ(CCBScenePowerUp::calcGetExp(), 40);
}

TEST_F(PowerUpSceneTest, RareMaterialIsFoundOutsideTheTutorialOnly)
{
    select(1, {2, -1, 8});
    EXPECT_TRUE(scene()->checkMaterialRarity());
    select(1, {2, 7});
    EXPECT_FALSE(scene()->checkMaterialRarity());
    loadPlayer(0);
    select(1, {8});
    EXPECT_FALSE(scene()->checkMaterialRarity());
}

TEST_F(PowerUpSceneTest, RequestBodyByMode)
{
    select(1, {-1, 3, -1, 5});
    picojson::object body;
    scene()->createPostData(body);
    EXPECT_EQ(picojson::value(body).serialize(), "{\"material\":[3,5],\"player\":{},\"powerup\":1}");

    loadPlayer(0);
    select(-1, {0});
    body.clear();
    scene()->createPostData(body);
    EXPECT_EQ(picojson::value(body).serialize(), "{\"material\":[0],\"player\":{\"firstPowerup\":1},\"powerup\":-1}");
}

TEST_F(PowerUpSceneTest, SuccessKindScalesTheExperience)
{
    struct Case {
        const char* success;
        int exp;
        int level;
    };
    const Case cases[] = {{",\"success\":3", 250, 2}, {",\"success\":2", 188, 1}, {",\"success\":1", 125, 0}, {"", 125, 0}};
    for (const Case& c : cases) {
        loadPlayer(100);
        select(1, {7});
        reply(scene(), std::string("{\"gold\":100") + c.success + "}");
        EXPECT_EQ(result().getExp, c.exp) << c.success;
        EXPECT_EQ(result().successLevel, c.level) << c.success;
        EXPECT_EQ(result().materialNum, 1);
        EXPECT_EQ(result().needCoin, 1000);
    }
}

TEST_F(PowerUpSceneTest, ReplyWritesTheBaseRemovesTheMaterialsAndSetsTheGold)
{
    select(1, {2, 7});
    Scene* s = scene();
    reply(s, "{\"gold\":4321,\"material\":[2,7],\"powerup\":{\"1\":{\"serialid\":100000001,\"lv\":12,\"exp\":900,"
             "\"favorite\":1,\"skill\":[101,102,103,104],\"hpPlus\":3,\"intPlus\":6,"
             "\"skill_state\":{\"levelup\":[102,103],\"learn\":[101,103]}}}}");
    const savemonsterdata base = owned(1);
    EXPECT_EQ(base.lv, 12);
    EXPECT_EQ(base.exp, 900);
    EXPECT_TRUE(base.favorite);
    EXPECT_EQ(base.hpPlus, 3);
    EXPECT_EQ(base.intPlus, 6);
    EXPECT_EQ(base.gettime, 77);
    EXPECT_EQ(base.skill_state[0], 2u);  // learnt
    EXPECT_EQ(base.skill_state[1], 1u);  // levelled
    EXPECT_EQ(base.skill_state[2], 1u);  // in both lists
    EXPECT_EQ(base.skill_state[3], 0u);
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(2, &gone));
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(7, &gone));
    EXPECT_EQ(player().coin, 4321);
    EXPECT_EQ(result().beforeData.lv, 10);
    EXPECT_EQ(result().afterData.exp, 900);
    EXPECT_EQ(result().materialData[1].serialid, 100000002);

    // Without "gold" the player's gold stays.
    select(1, {3});
    reply(s, "{}");
    EXPECT_EQ(player().coin, 4321);
}

TEST_F(PowerUpSceneTest, MemberKeysMissingOrTooManyReadSafely)
{
    select(1, {2});
    // Only "levelup": the saved skill states stay, and so do the values the member leaves out.
    // Six skills: four are taken.
    reply(scene(), "{\"powerup\":{\"1\":{\"lv\":10,\"skill\":[201,202,203,204,205,206],"
                   "\"skill_state\":{\"levelup\":[201]}}}}");
    const savemonsterdata base = owned(1);
    EXPECT_EQ(base.exp, 200);
    EXPECT_EQ(base.serialid, 100000001);
    EXPECT_EQ(base.skill[0], 201);
    EXPECT_EQ(base.skill[3], 204);
    EXPECT_EQ(base.skill_state[0], 2u);
    EXPECT_EQ(base.skill_state[1], 1u);
    EXPECT_EQ(base.skill_state[3], 2u);
}

TEST_F(PowerUpSceneTest, LevelRisesWhileTheExperienceIsAboveTheNextTotal)
{
    const int third = KvCommon::calcNextLvNeedTotalExp(3, 1.0f);
    struct Case {
        int exp;
        int level;
        const char* why;
    };
    const Case cases[] = {
        {third, 3, "equal to level 3's total stays at 3"},
        {third + 1, 4, "one more reaches 4"},
        {KvCommon::calcNextLvNeedTotalExp(80, 1.0f), 50, "never past the cap"},
    };
    for (const Case& c : cases) {
        loadPlayer(100);
        select(1, {2});
        reply(scene(), "{\"powerup\":{\"1\":{\"serialid\":100000001,\"lv\":1,\"exp\":" + std::to_string(c.exp) + "}}}");
        EXPECT_EQ(result().afterData.lv, c.level) << c.why;
    }
}

TEST_F(PowerUpSceneTest, TheBoxKeepsAndTheResultShowsTheLevelTheReplyGives)
{
    loadPlayer(100);
    select(1, {2});
    const int exp = KvCommon::calcNowLvNeedTotalExp(18, 1.0f) + 1;
    reply(scene(), "{\"powerup\":{\"1\":{\"serialid\":100000001,\"lv\":18,\"exp\":" + std::to_string(exp) + "}}}");
    EXPECT_EQ(owned(1).lv, 18);
    EXPECT_EQ(result().beforeData.lv, 10);
    EXPECT_EQ(result().afterData.lv, 18);
}

TEST_F(PowerUpSceneTest, TutorialReplyRemovesNothingAndStillSetsTheGold)
{
    loadPlayer(0);
    select(-1, {2});
    reply(scene(), "{\"gold\":50,\"material\":[2],\"powerup\":{\"1\":{\"serialid\":100000001,\"lv\":2,\"exp\":20}}}");
    savemonsterdata kept;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(2, &kept));
    EXPECT_EQ(player().coin, 50);
    const savemonsterdata written = owned(1);
    EXPECT_EQ(written.lv, 2);
    EXPECT_EQ(written.skill_state[0], 0u);  // from a cleared record, not the saved 2
    EXPECT_EQ(result().materialNum, 1);
    EXPECT_EQ(result().needCoin, 0);
}

TEST_F(PowerUpSceneTest, CompletionFillsTheStageEmptiesTheSlotsAndOpensTheStaging)
{
    writeScene("Before.ccbi");
    writeScene("CCBScenePowerUpStage.ccbi");
    runScene("Before.ccbi");
    struct Case {
        int firstPowerUp;
        std::initializer_list<int> materials;
        std::vector<int> stage;
    };
    const Case cases[] = {
        {100, {7, -1, 2, 99}, {100000001, 100000002, -1, 100000001, -1, -1, 3}},
        {0, {0}, {CCBScenePowerUp::kTutorialBaseKind, CCBScenePowerUp::kTutorialMaterialKind, -1, -1, -1, -1, 3}},
    };
    for (const Case& c : cases) {
        loadPlayer(c.firstPowerUp);
        select(1, c.materials);
        Scene* s = scene();
        s->setNext("interface/scene/CCBScenePowerUpStage.ccbi");
        reply(s, "{\"result_code\":1,\"success\":3,\"gold\":10,\"material\":[7,2]}", true);
        const int* words = CCBScenePowerUpStage::s_CompositeData;
        EXPECT_EQ(std::vector<int>(words, words + 7), c.stage);
        PowerUpCompositeData left;
        CCBScenePowerUp::getCompositeData(&left);
        EXPECT_EQ(left.baseInventoryId, 1);
        EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), 0);
        host.advance(0.1f);
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBScenePowerUpStage.ccbi");
        EXPECT_EQ(player().coin, 10);
    }
    // The tutorial reply removed nothing.
    savemonsterdata m;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(7, &m));
}

// The screen from a scene file: each member under a tag of its own (500 on) for the checks.
class PowerUpScreenTest : public PowerUpSceneTest {
protected:
    enum Tag { kBase = 500, kGauge, kGaugeUp, kLv, kLvMax, kNextExp, kTextExp, kGoldLine, kButton, kRemove, kSlot3, kLvCaption, kAddAll, kBottom, kArrow, kMat1 };

    PowerUpScreenTest()
    {
        using engine::SceneNode;
        using engine::SceneValue;
        engine::SceneFileWriter file("CCBScenePowerUp");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneSave", "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
        auto member = [](const char* cls, const char* name, int tag) {
            return SceneNode(cls).member(engine::kSceneTargetDocumentRoot, name).set("tag", SceneValue::integer(tag));
        };
        engine::SceneNode& root = file.root();
        root.add(member("CCNode", "_ccbBaseIcon", kBase));
        root.add(member("CCScale9Sprite", "_ccbSpriteGaugeExp", kGauge));
        root.add(member("CCScale9Sprite", "_ccbSpriteGaugeExpUp", kGaugeUp));
        root.add(member("CCLabelTTF", "_ccbLabelLv", kLv));
        root.add(member("CCLabelTTF", "_ccbLabelLvMax", kLvMax));
        root.add(member("CCLabelTTF", "_ccbLabelNextExp", kNextExp));
        root.add(member("CCLabelTTF", "_ccbTextExp", kTextExp));
        root.add(member("CCControlButton", "_ccbButtonPowerUp", kButton));
        root.add(SceneNode("CCNode").set("tag", SceneValue::integer(kGoldLine))
                     .add(SceneNode("CCLabelBMFont").member(engine::kSceneTargetDocumentRoot, "_ccbLabelNeedGold")));
        SceneNode removes = member("CCNode", "_ccbRemoveButtons", kRemove);
        for (int slot = 0; slot < 5; ++slot) {
            removes.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(slot + 1)));
            const std::string name = "_ccbNodeMat" + std::to_string(slot + 1);
            root.add(member("CCNode", name.c_str(), kMat1 + slot)
                         .add(SceneNode("CCLabelTTF").set("tag", SceneValue::integer(1)))
                         .add(SceneNode("CCNode").set("tag", SceneValue::integer(10))));
        }
        root.add(removes);
        root.add(member("CCControlButton", "_ccbSlotButton3", kSlot3));
        root.add(member("CCLabelTTF", "_text_Lv", kLvCaption));
        root.add(member("CCControlButton", "_ccbAddAllButton", kAddAll));
        root.add(member("CCNode", "_ccbBottomWindow", kBottom));
        root.add(member("CCNode", "_ccbTutorialArrowNode1", kArrow));
        res.write("data-en/MessageLabel.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>MESSAGE_LEVEL_COLON</key><string>Lv:</string><key>MESSAGE_LEVEL_MAX</key><string>MAX</string>"
                  "</dict></plist>");
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBScenePowerUp.ccbi", std::string(bytes.begin(), bytes.end()));
    }
    CCBScenePowerUp* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBScenePowerUp.ccbi"), "SceneIn", nullptr));
        settle();
        host.advance(0.5f);
        m_scene = dynamic_cast<CCBScenePowerUp*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
        return m_scene;
    }
    template <class T = engine::CCNode> T* node(int tag) const
    {
        return dynamic_cast<T*>(m_scene->getChildByTag(tag));
    }
    std::string text(int tag) const { return node<engine::CCLabelTTF>(tag)->getString(); }
    engine::CCLabelBMFont* gold() const
    {
        return dynamic_cast<engine::CCLabelBMFont*>(node(kGoldLine)->getChildren()->objectAtIndex(0));
    }
    float gaugeWidth(int tag) const { return node<engine::CCScale9Sprite>(tag)->getPreferredSize().width; }

    void pressSlot3()
    {
        engine::CCNode* button = node(kSlot3);
        button->setTag(22);
        m_scene->pressedIcon(button, engine::CCControlEventTouchUpInside);
        button->setTag(kSlot3);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    CCBScenePowerUp* m_scene = nullptr;
};

TEST_F(PowerUpScreenTest, PreviewFollowsTheMaterials)
{
    select(1, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(node<engine::CCControlButton>(kButton)->isEnabled());
    EXPECT_EQ(std::string(gold()->getString()), "0G");
    EXPECT_EQ(text(kTextExp), "0");
    EXPECT_FALSE(node(kGaugeUp)->isVisible());
    EXPECT_TRUE(node(kLv)->isVisible());
    EXPECT_FALSE(node(kLvMax)->isVisible());
    EXPECT_EQ(text(kLv), "10");
    // Level 10 with 200: 22 of the level's 57 points, 81 of 212 wide.
    const int total9 = KvCommon::calcNowLvNeedTotalExp(10, 1.f);
    const int need = KvCommon::calcNextLvNeedExp(10, 1.f);
    EXPECT_EQ(gaugeWidth(kGauge), static_cast<int>(static_cast<float>(200 - total9) / need * 212.f));
    EXPECT_FALSE(node(kMat1)->getChildByTag(1)->isVisible());
    EXPECT_TRUE(node(kMat1)->getChildByTag(10)->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::CCControl*>(node(kRemove)->getChildByTag(1))->isEnabled());

    select(1, {2, 3, 4, 5, 6});
    m_scene->refresh();
    EXPECT_TRUE(node<engine::CCControlButton>(kButton)->isEnabled());
    EXPECT_EQ(std::string(gold()->getString()), "5000G");
    EXPECT_EQ(text(kTextExp), "1500");
    EXPECT_TRUE(node(kGaugeUp)->isVisible());
    EXPECT_EQ(gaugeWidth(kGaugeUp), 212.f);
    EXPECT_EQ(gold()->getColor(), (engine::ccColor3B{255, 255, 0}));
    auto* level = node(kMat1 + 4)->getChildByTag(1);
    EXPECT_TRUE(level->isVisible());
    EXPECT_EQ(std::string(dynamic_cast<engine::CCLabelTTF*>(level)->getString()), "Lv:2");
    EXPECT_NE(node(kMat1 + 4)->getChildByTag(0), nullptr);
    EXPECT_TRUE(dynamic_cast<engine::CCControl*>(node(kRemove)->getChildByTag(5))->isEnabled());

    // Remove button 3 empties slot 2 (index 2) only.
    m_scene->pressedRemove(node(kRemove)->getChildByTag(3), engine::CCControlEventTouchUpInside);
    PowerUpCompositeData left;
    CCBScenePowerUp::getCompositeData(&left);
    EXPECT_EQ(std::vector<int>(left.materialInventoryIds, left.materialInventoryIds + 5),
              (std::vector<int>{2, 3, -1, 5, 6}));
    EXPECT_TRUE(node(kMat1 + 2)->getChildByTag(10)->isVisible());
    EXPECT_EQ(text(kTextExp), "1200");
}

TEST_F(PowerUpScreenTest, MaximumLevelBaseAndShortGold)
{
    select(9, {2, 3});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(node(kLv)->isVisible());
    EXPECT_TRUE(node(kLvMax)->isVisible());
    EXPECT_EQ(node<engine::CCLabelTTF>(kLvMax)->getColor(), (engine::ccColor3B{255, 255, 0}));
    EXPECT_EQ(text(kLvMax), "MAX");
    EXPECT_EQ(text(kLvCaption), "Lv:");
    EXPECT_FALSE(node(kNextExp)->isVisible());
    EXPECT_EQ(text(kNextExp), "");
    EXPECT_EQ(gaugeWidth(kGauge), 212.f);
    EXPECT_FALSE(node(kGaugeUp)->isVisible());
    // 50 x 100 x 2 = 10000 against 9000: red and blinking.
    EXPECT_EQ(std::string(gold()->getString()), "10000G");
    EXPECT_EQ(gold()->getColor(), (engine::ccColor3B{255, 0, 0}));
    EXPECT_EQ(gold()->numberOfRunningActions(), 1u);
    host.advance(0.25f);
    host.advance(1.f);
    EXPECT_LT(gold()->getOpacity(), 255);
}

TEST_F(PowerUpScreenTest, DialogsHoldThePowerUpAndTheBackKeyAnswersThem)
{
    CCBScenePowerUp::setSelectIndex(-1);
    select(9, {2, 3});  // 10000 gold against 9000
    ASSERT_NE(open(), nullptr);
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    settle();
    ASSERT_NE(m_scene->getAttentionDialog(), nullptr);
    EXPECT_TRUE(m_scene->getAttentionDialog()->isOpen());
    EXPECT_FALSE(m_scene->getWarningDialog()->isOpen());
    m_scene->keyBackClicked();
    settle();
    EXPECT_FALSE(m_scene->getAttentionDialog()->isOpen());
    host.advance(1.f);
    EXPECT_TRUE(http->sent().empty());
    EXPECT_EQ(currentScene(), "CCBScenePowerUp.ccbi");

    select(1, {8});  // rarity 4
    m_scene->refresh();
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    settle();
    EXPECT_TRUE(m_scene->getWarningDialog()->isOpen());
    EXPECT_EQ(buttonNames(m_scene->getWarningDialog()), (std::vector<std::string>{"no", "yes"}));
    pressSlot3();
    EXPECT_EQ(CCBScenePowerUp::getSelectIndex(), -1);
    m_scene->keyBackClicked();
    settle();
    EXPECT_FALSE(m_scene->getWarningDialog()->isOpen());
    EXPECT_EQ(currentScene(), "CCBScenePowerUp.ccbi");
    pressSlot3();
    EXPECT_EQ(CCBScenePowerUp::getSelectIndex(), 2);
}

TEST_F(PowerUpScreenTest, PowerUpRequestAndStaging)
{
    writeScene("CCBScenePowerUpStage.ccbi");
    http->answer("box/powerup", engine::FakeHttpAnswer::respond(
                                    R"({"result_code": 1, "success": 2, "gold": 8000, "material": [7],)"
                                    R"( "powerup": {"1": {"serialid": 100000001, "lv": 10, "exp": 230}}})"));
    select(1, {-1, 7});
    ASSERT_NE(open(), nullptr);
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    for (int i = 0; i < 10; ++i) {
        host.advance(0.1f);
        http.deliver();
    }
    const engine::FakeHttpSent* sent = http->lastSent("box/powerup");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("material":[7],"player":{},"powerup":1,)"), std::string::npos) << sent->body;
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpStage.ccbi");
    EXPECT_EQ(player().coin, 8000);
    EXPECT_EQ(result().getExp, 188);
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(7, &gone));
    EXPECT_EQ(CCBScenePowerUpStage::s_CompositeData[2], 100000002);
}

TEST_F(PowerUpScreenTest, FooterLeaveTowardsTheQuestsEmptiesTheSlotsAndKeepsTheBase)
{
    writeScene("CCBSceneQuest.ccbi");
    select(1, {2, 3});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(node<engine::CCControlButton>(kAddAll)->isEnabled());
    EXPECT_TRUE(node(kBottom)->isVisible());
    m_scene->pressedFooterMenu(reinterpret_cast<engine::CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    EXPECT_FALSE(node(kArrow)->isVisible());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
    PowerUpCompositeData left;
    CCBScenePowerUp::getCompositeData(&left);
    EXPECT_EQ(left.baseInventoryId, 1);
    EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), 0);
}

TEST_F(PowerUpScreenTest, TutorialEntryHidesTheBottomWindowAndTheAddAllButton)
{
    loadPlayer(0);
    select(-1, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(node<engine::CCControlButton>(kAddAll)->isEnabled());
    EXPECT_FALSE(node(kBottom)->isVisible());
}

TEST_F(PowerUpScreenTest, StatusTripByLongTouchKeepsTheSelection)
{
    writeScene("CCBSceneStatus.ccbi");
    select(1, {2, 3});
    ASSERT_NE(open(), nullptr);
    auto* base = dynamic_cast<CCSpriteMonsterIcon*>(node(kBase)->getChildByTag(0));
    ASSERT_NE(base, nullptr);
    m_scene->eventLongTimeTouch(base);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneStatus.ccbi");
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUp.ccbi", "SceneIdle", nullptr);
    host.tick();
    host.advance(0.5f);
    m_scene = dynamic_cast<CCBScenePowerUp*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(m_scene, nullptr);
    PowerUpCompositeData kept;
    CCBScenePowerUp::getCompositeData(&kept);
    EXPECT_EQ(kept.baseInventoryId, 1);
    EXPECT_EQ(std::vector<int>(kept.materialInventoryIds, kept.materialInventoryIds + 2), (std::vector<int>{2, 3}));
    EXPECT_TRUE(m_scene->isTouchEnabled());
}

// The tutorial with its guide material chosen: message 31 holds the power-up button until its
// last page, then the request goes to the tutorial path with the guide body.
TEST_F(PowerUpScreenTest, TutorialExplainsTheButtonAndSendsTheGuideBody)
{
    res.write("data-en/TutorialMessage.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>MS_FIRST_POWERUP_10</key><string>press</string></dict></plist>");
    engine::SceneFileWriter part("CCBScenePartsSupportMessage");
    part.root().add(engine::SceneNode("CCLabelBMFont").member(engine::kSceneTargetDocumentRoot, "_message"));
    std::vector<unsigned char> bytes = part.bytes();
    res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(bytes.begin(), bytes.end()));
    writeScene("CCBScenePowerUpStage.ccbi");
    http->answer("box/tutorialPowerup", engine::FakeHttpAnswer::respond(R"({"result_code": 1, "gold": 50})"));
    loadPlayer(0);
    TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(40);
    select(-1, {0});
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(m_scene->getSupportMessage(), nullptr);
    EXPECT_TRUE(m_scene->getSupportMessage()->isVisible());
    EXPECT_EQ(m_scene->getSupportMessage()->getNowMessage(), 31);
    EXPECT_FALSE(node<engine::CCControlButton>(kButton)->isEnabled());
    EXPECT_EQ(std::string(gold()->getString()), "0G");
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    host.advance(1.f);
    EXPECT_TRUE(http->sent().empty()) << "held while the message shows";

    EXPECT_TRUE(m_scene->ccTouchBegan(nullptr, nullptr));
    host.advance(0.6f);
    EXPECT_FALSE(m_scene->getSupportMessage()->isVisible());
    EXPECT_TRUE(node<engine::CCControlButton>(kButton)->isEnabled());
    EXPECT_TRUE(node(kBottom)->isVisible());
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    for (int i = 0; i < 10; ++i) {
        host.advance(0.1f);
        http.deliver();
    }
    const engine::FakeHttpSent* sent = http->lastSent("box/tutorialPowerup");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("material":[0],"player":{"firstPowerup":1},"powerup":-1)"), std::string::npos)
        << sent->body;
    EXPECT_EQ(CCBScenePowerUpStage::s_CompositeData[0], CCBScenePowerUp::kTutorialBaseKind);
    EXPECT_EQ(CCBScenePowerUpStage::s_CompositeData[1], CCBScenePowerUp::kTutorialMaterialKind);
    EXPECT_EQ(player().coin, 50);
}

} // namespace
} // namespace ccb_test
