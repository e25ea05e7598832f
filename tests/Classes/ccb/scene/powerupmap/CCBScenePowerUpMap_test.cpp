// The magic-map power-up scene: its records, experience and rarity rules, the request body,
// the reply written into the save data and the result record, and the screen's dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/TestSoundBank.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMapStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvCommon.h"
#include "data/ExtraQuestData.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"
#include "engine/platform/CCFileUtils.h"

namespace ccb_test {
namespace {

std::string kindJson(int id, int type, int rarity)
{
    std::string row = testing_support::slimeJson(id);
    auto swap = [&row](const std::string& from, const std::string& to) { row.replace(row.find(from), from.size(), to); };
    swap("\"type\": 1,", "\"type\": " + std::to_string(type) + ",");
    swap("\"rarity\": 2,", "\"rarity\": " + std::to_string(rarity) + ",");
    return row;
}

// Monster kinds: 100000001 type 1 rarity 2, 100000002 type 2 rarity 1, 100000003 type 1
// rarity 1, 100000004 type 2 rarity 5. Map kinds 1 to 4 hold those monsters with "exp" 15;
// kind 5 holds 100000003 with "exp" 5000. Owned maps 11-14 are of kinds 1-4, 15 of kind 5;
// owned monster 1 is the base at level 10 (200 experience).
class PowerUpMapTest : public SceneTest {
protected:
    PowerUpMapTest()
    {
        std::string maps;
        for (int kind = 1; kind <= 5; ++kind) {
            maps += std::string(kind > 1 ? ", " : "") + "\"" + std::to_string(kind) +
                    "\": {\"name\": \"Map\", \"rarity\": " + std::to_string(kind + 2) +
                    ", \"quest_id\": 1, \"monster_id\": " + std::to_string(kind == 5 ? 100000003 : 100000000 + kind) +
                    ", \"exp\": " + (kind == 5 ? "5000" : "15") + "}";
        }
        loadMaster("{\"character\": {\"monster_data\": {" + kindJson(100000001, 1, 2) + ", " +
                   kindJson(100000002, 2, 1) + ", " + kindJson(100000003, 1, 1) + ", " + kindJson(100000004, 2, 5) +
                   "}}, \"scenario\": {\"extra_data\": {" + maps + "}}}");
        std::string owned;
        for (int id = 11; id <= 15; ++id) {
            owned += std::string(id > 11 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"serialid\": " +
                     std::to_string(id - 10) + ", \"count\": 1}";
        }
        loadSave("{\"player\": {\"coin\": 9000, \"boxMax\": 40}, \"monster\": {\"0001\": {\"serialid\": 100000001,"
                 " \"lv\": 10, \"exp\": 200, \"gettime\": 77, \"skill_ids\": [101, 102, 103, 104]}},"
                 " \"magicmap\": {" + owned + "}}");
        CCBScenePowerUpMap::setCompositeData(MapPowerUpCompositeData());
    }
    ~PowerUpMapTest() override { CCBScenePowerUpMap::setCompositeData(MapPowerUpCompositeData()); }

    static void select(int base, std::initializer_list<int> maps)
    {
        MapPowerUpCompositeData data;
        data.baseInventoryId = base;
        data.initialized = 1;
        int slot = 0;
        for (int id : maps) {
            data.materialInventoryIds[slot++] = id;
        }
        CCBScenePowerUpMap::setCompositeData(data);
    }
    void reply(CCBScenePowerUpMap* s, const std::string& body, bool completion = false)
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
    static MapPowerUpResultData result()
    {
        MapPowerUpResultData data;
        CCBScenePowerUpMap::getCompositeResultData(&data);
        return data;
    }
    bool ownsMap(int id)
    {
        ExtraQuestData map;
        return save()->getExtraQuestData(id, &map);
    }
    int coin()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.coin;
    }
};

TEST_F(PowerUpMapTest, ExperienceIsTruncatedAfterEachAddition)
{
    struct Case {
        std::initializer_list<int> maps;
        int exp;
        const char* why;
    };
    const Case cases[] = {
        {{11}, 22, "the base's type: 15 x 1.5 = 22.5 truncated"},
        {{11, 13}, 44, "(int)(0 + 22.5) = 22, then (int)(22 + 22.5) = 44"},
        {{12}, 15, "another type adds its exp"},
        {{-1, 12, 99, 11}, 37, "empty slots and a map not owned are skipped"},
        {{}, 0, "no map"},
    };
    for (const Case& c : cases) {
        select(1, c.maps);
        EXPECT_EQ(CCBScenePowerUpMap::calcGetExp(), c.exp) << c.why;
    }
    EXPECT_EQ(CCBScenePowerUpMap::calcNeedCoin(), 0);
    EXPECT_EQ(CCBScenePowerUpMap::calcGetSkillExp(), 0);
}

TEST_F(PowerUpMapTest, RarityCheckFollowsTheMapsMonstersAndFeedsMaxRare)
{
    struct Case {
        std::initializer_list<int> maps;
        bool rare;
        int maxRare;
    };
    // Map rarities (3 to 6) are not what counts: the monsters' are (2, 1, 1, 5).
    const Case cases[] = {{{12, 13}, false, 1}, {{11, 12}, false, 2}, {{12, -1, 14}, true, 5}, {{}, false, 1}};
    for (const Case& c : cases) {
        select(1, c.maps);
        auto* s = CCBScenePowerUpMap::create();
        EXPECT_EQ(s->checkMaterialRarity(), c.rare);
        s->calcCompositeBaseResultData();
        EXPECT_EQ(result().maxRare, c.maxRare);
    }
}

TEST_F(PowerUpMapTest, RequestBodyNamesTheBaseAndTheChosenMaps)
{
    select(1, {-1, 13, -1, 11});
    picojson::object body;
    CCBScenePowerUpMap::create()->createPostData(body);
    EXPECT_EQ(picojson::value(body).serialize(), "{\"material\":[13,11],\"player\":{},\"powerup\":1,\"type\":true}");
}

TEST_F(PowerUpMapTest, ReplyLevelsTheAfterRecordLocallyRemovesTheMapsAndKeepsTheGold)
{
    select(1, {11, 12});
    auto* s = CCBScenePowerUpMap::create();
    reply(s, R"({"result_code": 1, "success": 2, "gold": 5, "material": [11, 12],)"
             R"( "powerup": {"1": {"serialid": 100000001, "lv": 99, "exp": 1, "skill": [201, 202]}}})");
    const MapPowerUpResultData r = result();
    EXPECT_EQ(r.getExp, 56);  // (22 + 15) x 1.5 = 55.5, rounded
    EXPECT_EQ(r.beforeData.exp, 200);
    EXPECT_EQ(r.afterData.exp, 256);
    int level = 10;
    while (256 >= KvCommon::calcNextLvNeedTotalExp(level, 1.f)) {
        ++level;
    }
    EXPECT_EQ(r.afterData.lv, level);  // not the 99 the server sent
    EXPECT_EQ(std::vector<int>(r.afterData.skill, r.afterData.skill + 4), (std::vector<int>{201, 202, 103, 104}));
    EXPECT_EQ(r.needCoin, 0);
    EXPECT_EQ(r.materialNum, 2);
    EXPECT_EQ(r.successLevel, 1);
    EXPECT_EQ(r.compositeCopy[1], 11);
    savemonsterdata saved;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &saved));
    EXPECT_EQ(saved.lv, 99);
    EXPECT_EQ(saved.gettime, 77);
    EXPECT_FALSE(ownsMap(11));
    EXPECT_FALSE(ownsMap(12));
    EXPECT_TRUE(ownsMap(13));
    EXPECT_EQ(coin(), 9000);
}

TEST_F(PowerUpMapTest, ExperienceExactlyAtTheNextTotalLevelsUpAndTheMaximumLevelStops)
{
    const int exact = KvCommon::calcNextLvNeedTotalExp(10, 1.f) - 200;
    select(1, {});
    auto* s = CCBScenePowerUpMap::create();
    s->calcCompositeBaseResultData();
    MapPowerUpResultData r = result();
    r.getExp = exact;
    CCBScenePowerUpMap::setCompositeResultData(r);
    s->calcCompositeResultData(1);
    EXPECT_EQ(result().afterData.lv, 11);

    select(1, {15, 15, 15, 15, 15});  // 5 x 7500 experience: far past the cap of 50
    s->calcCompositeBaseResultData();
    s->calcCompositeResultData(3);
    EXPECT_EQ(result().afterData.lv, 50);
    EXPECT_EQ(result().successLevel, 2);
}

TEST_F(PowerUpMapTest, CompletionHandsTheMapKindsToTheStageAndOpensItWithTheSuccessKind)
{
    writeScene("Before.ccbi");
    writeScene("CCBScenePowerUpMapStage.ccbi");
    runScene("Before.ccbi");
    select(1, {13, -1, 99, 11});
    auto* s = CCBScenePowerUpMap::create();
    reply(s, R"({"result_code": 1, "success": 3, "material": [13, 11]})", true);
    const int* kinds = CCBScenePowerUpMapStage::s_materialMapId;
    EXPECT_EQ(std::vector<int>(kinds, kinds + 5), (std::vector<int>{3, -1, -1, 1, -1}));
    MapPowerUpCompositeData left;
    CCBScenePowerUpMap::getCompositeData(&left);
    EXPECT_EQ(left.baseInventoryId, 1);
    EXPECT_EQ(CCBScenePowerUpMap::getCompositeMaterialNum(), 0);
    host.advance(0.1f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBScenePowerUpMapStage.ccbi");
    auto* success = dynamic_cast<engine::CCInteger*>(runningScene()->getSceneParameter());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->getValue(), 3);
}

// The screen from a scene file; members under tags of their own (500 on).
class PowerUpMapScreenTest : public PowerUpMapTest {
protected:
    enum Tag { kButton = 500, kRemove, kTextExp, kMat1 };

    PowerUpMapScreenTest()
    {
        using engine::SceneNode;
        using engine::SceneValue;
        engine::SceneFileWriter file("CCBScenePowerUpMap");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneSave", "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
        auto member = [](const char* cls, const char* name, int tag) {
            return SceneNode(cls).member(engine::kSceneTargetDocumentRoot, name).set("tag", SceneValue::integer(tag));
        };
        engine::SceneNode& root = file.root();
        root.add(member("CCControlButton", "_ccbButtonPowerUp", kButton));
        root.add(member("CCLabelTTF", "_ccbTextExp", kTextExp));
        SceneNode removes = member("CCNode", "_ccbRemoveButtons", kRemove);
        for (int slot = 0; slot < 5; ++slot) {
            removes.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(slot + 1)));
            const std::string name = "_ccbNodeMat" + std::to_string(slot + 1);
            root.add(member("CCNode", name.c_str(), kMat1 + slot)
                         .add(SceneNode("CCLabelTTF").set("tag", SceneValue::integer(1)))
                         .add(SceneNode("CCNode").set("tag", SceneValue::integer(10))));
        }
        root.add(removes);
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBScenePowerUpMap.ccbi", std::string(bytes.begin(), bytes.end()));
        res.write("images/icon/mm/mm_100000001.png", testing_support::pngBytes(8, 8));
        res.write("images/icon/mm/mm_000000.png", testing_support::pngBytes(8, 8));
    }
    CCBScenePowerUpMap* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBScenePowerUpMap.ccbi"), "SceneIn", nullptr));
        settle();
        host.advance(0.5f);
        m_scene = dynamic_cast<CCBScenePowerUpMap*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
        return m_scene;
    }
    engine::CCNode* node(int tag) const { return m_scene->getChildByTag(tag); }
    bool removeEnabled(int slot) const
    {
        return dynamic_cast<engine::CCControl*>(node(kRemove)->getChildByTag(slot + 1))->isEnabled();
    }
    std::string picture(int slot) const
    {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(node(kMat1 + slot)->getChildByTag(0));
        return icon && icon->getTexture() ? icon->getTexture()->getPath() : "";
    }

    CCBScenePowerUpMap* m_scene = nullptr;
};

TEST_F(PowerUpMapScreenTest, SlotsShowTheMapPictureOrTheFallback)
{
    select(1, {11, -1, 12});
    ASSERT_NE(open(), nullptr);
    EXPECT_NE(picture(0).find("images/icon/mm/mm_100000001.png"), std::string::npos) << picture(0);
    EXPECT_NE(picture(2).find("images/icon/mm/mm_000000.png"), std::string::npos) << picture(2);
    EXPECT_FALSE(node(kMat1)->getChildByTag(1)->isVisible());
    EXPECT_FALSE(node(kMat1)->getChildByTag(10)->isVisible());
    EXPECT_TRUE(node(kMat1 + 1)->getChildByTag(10)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::CCLabelTTF*>(node(kTextExp))->getString(), std::string("37"));
    EXPECT_TRUE(dynamic_cast<engine::CCControlButton*>(node(kButton))->isEnabled());
}

TEST_F(PowerUpMapScreenTest, ConfirmationsBlueButtonCancelsAndReEnablesTheFilledSlotsRemoves)
{
    select(1, {11, -1, 13});
    ASSERT_NE(open(), nullptr);
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    settle();
    DialogObj* confirm = m_scene->getConfirmDialog();
    ASSERT_TRUE(confirm && confirm->isOpen());
    EXPECT_FALSE(m_scene->getWarningDialog()->isOpen());
    EXPECT_EQ(buttonNames(confirm), (std::vector<std::string>{"confirm_ok", "confirm_no"}));
    EXPECT_FALSE(removeEnabled(0));

    pressButton(confirm, "confirm_ok");
    settle();
    EXPECT_FALSE(confirm->isOpen());
    EXPECT_EQ((std::vector<bool>{removeEnabled(0), removeEnabled(1), removeEnabled(2)}),
              (std::vector<bool>{true, false, true}));
    host.advance(1.f);
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(PowerUpMapScreenTest, ConfirmationsStrongButtonSendsTheRequestAndOpensTheStaging)
{
    writeScene("CCBScenePowerUpMapStage.ccbi");
    http->answer("box/mappowerup", engine::FakeHttpAnswer::respond(R"({"result_code": 1, "material": [11]})"));
    select(1, {11, -1, 13});
    ASSERT_NE(open(), nullptr);
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    settle();
    pressButton(m_scene->getConfirmDialog(), "confirm_no");
    for (int i = 0; i < 10; ++i) {
        host.advance(0.1f);
        http.deliver();
    }
    const engine::FakeHttpSent* sent = http->lastSent("box/mappowerup");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("material":[11,13],"player":{},"powerup":1,"resource":0,"type":true)"), std::string::npos)
        << sent->body;
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBScenePowerUpMapStage.ccbi");
    EXPECT_FALSE(ownsMap(11));
}

TEST_F(PowerUpMapScreenTest, RareMapOpensTheWarningInsteadAndTheBackKeyCancelsEither)
{
    select(1, {14});
    ASSERT_NE(open(), nullptr);
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    settle();
    EXPECT_TRUE(m_scene->getWarningDialog()->isOpen());
    EXPECT_FALSE(m_scene->getConfirmDialog()->isOpen());
    EXPECT_EQ(buttonNames(m_scene->getWarningDialog()), (std::vector<std::string>{"no", "yes"}));
    m_scene->keyBackClicked();
    settle();
    EXPECT_FALSE(m_scene->getWarningDialog()->isOpen());
    EXPECT_TRUE(removeEnabled(0));

    // The back key answers an open confirmation as its cancel button.
    select(1, {11});
    m_scene->refresh();
    m_scene->pressedPowerUp(nullptr, engine::CCControlEventTouchUpInside);
    settle();
    EXPECT_TRUE(m_scene->getConfirmDialog()->isOpen());
    m_scene->keyBackClicked();
    settle();
    EXPECT_FALSE(m_scene->getConfirmDialog()->isOpen());
    EXPECT_TRUE(removeEnabled(0));
    host.advance(1.f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBScenePowerUpMap.ccbi");
    EXPECT_TRUE(http->sent().empty());
}

// ---- The staging ----

// The stage from a scene file: cards 01-11 tagged 601-611; effects told apart by their size.
class PowerUpMapStageTest : public PowerUpMapTest {
protected:
    enum Tag { kGauge = 500, kLevel, kLevelNode, kMonster, kCard1 = 601 };

    PowerUpMapStageTest()
    {
        using engine::SceneNode;
        using engine::SceneValue;
        engine::SceneFileWriter file("CCBScenePowerUpMapStage");
        for (const char* timeline : {"magic1", "magic2", "magic3", "magic4", "magic5"}) {
            file.addSequence(timeline, 30.f);
        }
        file.addSequence("SceneIdle", 60.f);
        file.addSequence("SceneOut", 0.2f);
        auto member = [](const char* cls, const std::string& name, int tag) {
            return SceneNode(cls).member(engine::kSceneTargetDocumentRoot, name).set("tag", SceneValue::integer(tag));
        };
        engine::SceneNode& root = file.root();
        root.add(member("CCSprite", "_ccbExpGauge", kGauge));
        root.add(member("CCLabelBMFont", "_ccbLevel", kLevel));
        root.add(member("CCNode", "_ccbLevelNode", kLevelNode));
        root.add(member("CCNode", "_ccbMonsterNode", kMonster));
        for (int card = 1; card <= 11; ++card) {
            char name[32];
            std::snprintf(name, sizeof name, "_ccbMapSprite%02d", card);
            root.add(member("CCSprite", name, kCard1 + card - 1));
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBScenePowerUpMapStage.ccbi", std::string(bytes.begin(), bytes.end()));
        const std::pair<const char*, float> effects[] = {{"interface/scene/CCBPowerUpSuccess.ccbi", 1.f},
                                                         {"interface/scene/CCBPowerUpBSuccess.ccbi", 2.f},
                                                         {"interface/scene/CCBPowerUpSSuccess.ccbi", 3.f},
                                                         {"interface/scene/CCBPowerupLvup.ccbi", 4.f}};
        for (const auto& effect : effects) {
            writeSceneFile(effect.first, "CCNode", [&effect](engine::SceneFileWriter& f) {
                f.root().set("contentSize", SceneValue::size(effect.second, effect.second));
            });
        }
        for (const char* card : {"map_A", "map_SS", "map_D"}) {
            res.write(std::string("images/layout/") + card + ".png", testing_support::pngBytes(8, 8));
        }
        writeScene("CCBScenePowerUpResultMap.ccbi");
    }
    ~PowerUpMapStageTest() override
    {
        CCBScenePowerUpMap::setCompositeResultData(MapPowerUpResultData());
        const int none[5] = {-1, -1, -1, -1, -1};
        CCBScenePowerUpMapStage::setMaterialMapId(none);
    }
    // A result record of the base from level 10 (200 experience) to the level and experience.
    static void resultTo(int level, int exp, int materials)
    {
        MapPowerUpResultData data;
        data.beforeData.serialid = 100000001;
        data.beforeData.lv = 10;
        data.beforeData.exp = 200;
        data.afterData = data.beforeData;
        data.afterData.lv = level;
        data.afterData.exp = exp;
        data.materialNum = materials;
        CCBScenePowerUpMap::setCompositeResultData(data);
    }
    CCBScenePowerUpMapStage* open(int success)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpMapStage.ccbi", nullptr,
                                                            engine::CCInteger::create(success));
        host.tick();
        engine::CCScene* running = host.director()->getRunningScene();
        m_stage = running && running->getChildrenCount() > 0
                      ? dynamic_cast<CCBScenePowerUpMapStage*>(
                            static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0)))
                      : nullptr;
        return m_stage;
    }
    engine::CCNode* node(int tag) const { return m_stage->getChildByTag(tag); }
    float gauge() const { return node(kGauge)->getScaleX(); }
    std::string level() const { return dynamic_cast<engine::CCLabelBMFont*>(node(kLevel))->getString(); }
    std::string card(int number) const
    {
        auto* sprite = dynamic_cast<engine::CCSprite*>(node(kCard1 + number - 1));
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
    // The size of the effect tagged 1 (0 without one).
    float effect() const
    {
        engine::CCArray* children = m_stage->getChildren();
        float size = 0.f;
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* child = dynamic_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (child && child->getTag() == 1) {
                size = child->getContentSize().width;
            }
        }
        return size;
    }
    static float within(int level, int exp)
    {
        return static_cast<float>(exp - KvCommon::calcNowLvNeedTotalExp(level, 1.f)) /
               static_cast<float>(KvCommon::calcNextLvNeedExp(level, 1.f));
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    CCBScenePowerUpMapStage* m_stage = nullptr;
    TestSoundBank sound{{{"me_0004", 0, 1000, false}, {"me_0003", 0, 1000, false}}};
};

TEST_F(PowerUpMapStageTest, CardsFollowTheMapCountAndTheirRarity)
{
    EXPECT_EQ(CCBScenePowerUpMapStage::cardsFor(1), (std::vector<int>{2}));
    EXPECT_EQ(CCBScenePowerUpMapStage::cardsFor(3), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(CCBScenePowerUpMapStage::cardsFor(4), (std::vector<int>{2, 4, 7, 10}));
    EXPECT_EQ(CCBScenePowerUpMapStage::cardsFor(7), (std::vector<int>{2, 3, 6, 8, 11}));

    // Map kinds 1 to 5 have rarities 3 to 7, in slot order on cards 02, 03, 06, 08 and 11.
    const int kinds[5] = {1, 2, 3, 4, 5};
    CCBScenePowerUpMapStage::setMaterialMapId(kinds);
    resultTo(10, 200, 5);
    ASSERT_NE(open(1), nullptr);
    const std::vector<std::string> shown = {card(2), card(3), card(6), card(8), card(11)};
    const std::vector<const char*> expected = {"map_A", "map_A", "map_A", "map_SS", "map_SS"};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NE(shown[i].find(std::string("images/layout/") + expected[i] + ".png"), std::string::npos) << i;
    }
    EXPECT_EQ(card(4), "");

    const int three[5] = {-1, 4, 99, -1, -1};  // 99 is no kind: rarity 0
    CCBScenePowerUpMapStage::setMaterialMapId(three);
    resultTo(10, 200, 3);
    ASSERT_NE(open(1), nullptr);
    EXPECT_NE(card(2).find("map_SS"), std::string::npos);
    EXPECT_NE(card(5).find("map_D"), std::string::npos);
    EXPECT_EQ(card(9), "");
}

TEST_F(PowerUpMapStageTest, SuccessFileFollowsTheSceneParameter)
{
    const std::pair<int, float> cases[] = {{2, 2.f}, {3, 3.f}, {1, 1.f}, {7, 1.f}};
    for (const auto& c : cases) {
        resultTo(10, 200, 1);
        ASSERT_NE(open(c.first), nullptr);
        EXPECT_EQ(m_stage->successKind(), c.first);
        m_stage->successEffect();
        EXPECT_EQ(effect(), c.second) << c.first;
        TestSoundBank::advance(host, 0.3f);  // past the music's fade
        EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0004") << c.first;
        EXPECT_EQ(m_stage->getPhase(), 1);
        EXPECT_FALSE(m_stage->isTapEnabled());
    }
}

TEST_F(PowerUpMapStageTest, NoLevelGainedFillsOnceThenATapLeavesWithTheSameParameter)
{
    resultTo(10, 230, 1);
    ASSERT_NE(open(3), nullptr);
    EXPECT_FLOAT_EQ(gauge(), within(10, 200));
    EXPECT_EQ(level(), "10");
    m_stage->successEffect();
    m_stage->gaugeUpdateStart();
    host.advance(0.5f);
    EXPECT_LT(gauge(), within(10, 230));
    host.advance(0.6f);
    EXPECT_FLOAT_EQ(gauge(), within(10, 230));
    EXPECT_FALSE(node(kLevelNode)->isVisible());
    EXPECT_TRUE(m_stage->ccTouchBegan(nullptr, nullptr));
    host.advance(0.3f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpResultMap.ccbi");
    auto* success = dynamic_cast<engine::CCInteger*>(runningScene()->getSceneParameter());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->getValue(), 3);
}

TEST_F(PowerUpMapStageTest, TwoLevelsShowEachLevelForTwoSecondsAndTheEffectAtTheLast)
{
    const int exp = KvCommon::calcNowLvNeedTotalExp(12, 1.f) + 5;
    resultTo(12, exp, 2);
    ASSERT_NE(open(1), nullptr);
    m_stage->successEffect();
    m_stage->gaugeUpdateStart();
    host.advance(1.05f);
    EXPECT_FLOAT_EQ(gauge(), 1.f);
    EXPECT_EQ(level(), "11");
    EXPECT_TRUE(node(kLevelNode)->isVisible());
    EXPECT_NE(effect(), 4.f);
    host.advance(1.9f);
    EXPECT_TRUE(node(kLevelNode)->isVisible()) << "shown for 2 s";
    host.advance(0.2f);
    EXPECT_FALSE(node(kLevelNode)->isVisible());
    EXPECT_LT(gauge(), 0.5f) << "the next fill starts from 0";
    host.advance(1.f);
    EXPECT_EQ(level(), "12");
    EXPECT_EQ(effect(), 4.f);
    EXPECT_FALSE(m_stage->isTapEnabled());
    host.advance(2.2f);
    host.advance(1.1f);
    EXPECT_FLOAT_EQ(gauge(), within(12, exp));
    EXPECT_TRUE(m_stage->isTapEnabled());
}

TEST_F(PowerUpMapStageTest, TheSuccessAndTheFinalLevelPlayTheirJingles)
{
    resultTo(12, KvCommon::calcNowLvNeedTotalExp(12, 1.f), 1);
    ASSERT_NE(open(1), nullptr);
    m_stage->successEffect();
    TestSoundBank::advance(host, 0.3f);  // past the music's fade
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0004");
    m_stage->gaugeUpdateStart();
    host.advance(0.2f);
    ASSERT_TRUE(m_stage->ccTouchBegan(nullptr, nullptr));  // straight to the final level
    TestSoundBank::advance(host, 0.3f);
    EXPECT_EQ(level(), "12");
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0003");
}

TEST_F(PowerUpMapStageTest, ATapDuringTheFillsJumpsToTheFinalLevel)
{
    resultTo(13, KvCommon::calcNowLvNeedTotalExp(13, 1.f), 1);
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(m_stage->ccTouchBegan(nullptr, nullptr));  // skips the magic timeline
    EXPECT_EQ(m_stage->getPhase(), 1);
    m_stage->gaugeUpdateStart();
    host.advance(0.4f);
    EXPECT_TRUE(m_stage->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(level(), "13");
    EXPECT_EQ(m_stage->getLevelUpCount(), 3);
    EXPECT_EQ(effect(), 4.f);
    EXPECT_EQ(m_stage->getPhase(), 2);
    EXPECT_FALSE(m_stage->ccTouchBegan(nullptr, nullptr)) << "taps wait for the level label";
    host.advance(2.1f);
    EXPECT_TRUE(m_stage->ccTouchBegan(nullptr, nullptr));
    host.advance(0.3f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpResultMap.ccbi");
}

// The sample pack's staging: its magic timeline calls the success effect and the gauge.
TEST_F(PowerUpMapStageTest, TheSamplePacksStagingRunsItsTimelinesToTheResult)
{
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    const int kinds[5] = {1, -1, -1, -1, -1};
    CCBScenePowerUpMapStage::setMaterialMapId(kinds);
    resultTo(10, 230, 1);
    ASSERT_NE(open(2), nullptr);
    host.advance(2.1f);
    EXPECT_EQ(m_stage->getPhase(), 1) << "the success effect ran";
    for (int i = 0; i < 40 && !m_stage->isTapEnabled(); ++i) {
        host.advance(0.1f);
    }
    ASSERT_TRUE(m_stage->ccTouchBegan(nullptr, nullptr));
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpResultMap.ccbi");
}

} // namespace
} // namespace ccb_test
