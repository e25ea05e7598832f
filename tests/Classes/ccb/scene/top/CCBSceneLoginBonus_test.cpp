// The login bonus scene: the day-of-week items, the map-key guide, the rush card and rewards,
// the previews, the total and campaign rewards, leaving through the guide-flag request.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsLoginReaward.h"
#include "ccb/sceneparts/CCBScenePartsLoginReawardNext.h"
#include "ccb/sceneparts/CCBScenePartsStampPanel.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "data/KvSaveDataManager.h"
#include "data/TutorialManager.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

void write(const testing_support::TempDir& res, const SceneFileWriter& writer, const std::string& name)
{
    std::vector<unsigned char> bytes = writer.bytes();
    res.write(name, std::string(bytes.begin(), bytes.end()));
}

SceneNode part(const char* file, const char* member)
{
    return SceneNode("CCBFile").member(kSceneTargetDocumentRoot, member).set("ccbFile", SceneValue::ccbFile(file));
}

class LoginBonusSceneTest : public SceneTest {
protected:
    LoginBonusSceneTest()
    {
        writeScene("CCBSceneLoading.ccbi");
        writeParts();
        SceneFileWriter scene("CCBSceneLoginBonus");
        for (const char* timeline : {"SceneIn", "SceneDialogIn2", "SceneDialogIn", "ScenePanelOut", "ScenePanelIn",
                                     "SceneOut", "SceneTotalIdle", "SceneCampaignIdle"}) {
            scene.addSequence(timeline, 0.3f);
        }
        scene.root().add(SceneNode("CCBScenePartsTutorialHeader").member(kSceneTargetDocumentRoot, "_ccbHeader"));
        scene.root().add(SceneNode("CCBScenePartsTutorialFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        scene.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabel"));
        scene.root().add(SceneNode("CCBIconTap").member(kSceneTargetDocumentRoot, "_ccbIconTap"));
        scene.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbRewardLayer11"));
        scene.root().add(part("interface/sceneparts/CCBScenePartsStampPanel.ccb", "_ccbStampPanel"));
        scene.root().add(part("interface/sceneparts/CCBScenePartsLoginReaward.ccb", "_ccbTodayReward"));
        scene.root().add(part("interface/sceneparts/CCBScenePartsLoginReawardNext.ccb", "_ccbNextReward"));
        write(res, scene, "interface/scene/CCBSceneLoginBonus.ccbi");
        writeStrings("\"CCBSCENELOGINBONUS_1745_0\" = \"%s: %s\";\n"
                     "\"CCBSCENELOGINBONUS_1717_0\" = \"Mon\";\n"
                     "\"CCBSCENELOGINBONUS_1670_0\" = \"%d gems\";\n"
                     "\"CCBSCENELOGINBONUS_1799_0\" = \"%d x %s\";\n"
                     "\"CCBSCENELOGINBONUS_1808_0\" = \"%d FP\";\n"
                     "\"CCBSCENELOGINBONUS_1814_0\" = \"%d gems\";\n"
                     "\"CCBSCENELOGINBONUS_1865_0\" = \"Day %d: %s\";\n"
                     "\"CCBSCENELOGINBONUS_1870_0\" = \"And %s\";\n"
                     "\"CCBSCENELOGINBONUS_1873_0\" = \"Also %s\";\n"
                     "\"CCBSCENELOGINBONUS_1942_0\" = \"%d FP\";\n"
                     "\"CCBSCENELOGINBONUS_2067_0\" = \"%d x %s\";\n"
                     "\"CCBSCENELOGINBONUS_2082_0\" = \"%d gems\";\n"
                     "\"CCBSCENELOGINBONUS_2152_0\" = \"Tomorrow %s\";\n"
                     "\"CCBSCENELOGINBONUS_2181_0\" = \"%dG\";\n"
                     "\"CCBSCENELOGINBONUS_2255_0\" = \"One: %s on day %d\";\n"
                     "\"CCBSCENELOGINBONUS_2276_0\" = \"%d gems\";\n"
                     "\"CCBSCENELOGINBONUS_2288_0\" = \"%dG\";\n"
                     "\"CCBSCENELOGINBONUS_2345_0\" = \"More: %s on day %d\";\n"
                     "\"CCBSCENELOGINBONUS_2350_0\" = \"Then %s\";\n");
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>MS_FIRST_GET_MAP_KEY_1</key><string>Keys open maps.</string>"
                  "<key>MS_FIRST_GET_MAP_KEY_2</key><string>Find them daily.</string>"
                  "</dict></plist>");
        for (const char* name : {"icon_login_gold", "icon_login_friend", "icon_login_gem", "icon_login_key_3"}) {
            res.write(std::string("images/layout/") + name + ".png", testing_support::pngBytes(4, 4));
        }
        loadMonsters(testing_support::slimeJson(100000001));
        loadSave(R"({"player": {"usrId": 10001, "name": "Mia"}})");
        TutorialManager::sharedTutorialManager()->setFirstGetMapKeyStep(1);
        CCBSceneLoginBonus::m_loginBonusData = LoginBonusData();
        CCBSceneLoginBonus::m_LogicalDayOfWeek = 0;
        http->answer("firsttutorial/update_first_get_map_key_flg", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    ~LoginBonusSceneTest() override
    {
        TutorialManager::sharedTutorialManager()->setFirstGetMapKeyStep(1);
        CCBSceneLoginBonus::m_loginBonusData = LoginBonusData();
    }
    void writeParts()
    {
        SceneFileWriter stamp("CCBScenePartsLoginStamp");
        for (const char* timeline : {"None", "Now", "Already", "AlreadySmall"}) {
            stamp.addSequence(timeline, 0.2f);
        }
        stamp.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbIcon"));
        write(res, stamp, "interface/sceneparts/CCBScenePartsLoginStamp.ccbi");
        SceneFileWriter panel("CCBScenePartsStampPanel");
        panel.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbIterationNum"));
        SceneNode rush("CCNode");
        rush.member(kSceneTargetDocumentRoot, "_ccbRushRewards");
        for (int tag = 1; tag <= 8; ++tag) {
            rush.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)).add(
                SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsLoginStamp.ccb"))));
        }
        panel.root().add(rush);
        write(res, panel, "interface/sceneparts/CCBScenePartsStampPanel.ccbi");
        for (const char* cls : {"CCBScenePartsLoginReaward", "CCBScenePartsLoginReawardNext"}) {
            SceneFileWriter pop(cls);
            pop.addSequence("SceneIn", 0.2f);
            pop.addSequence("SceneOut", 0.2f);
            pop.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbIcon"));
            write(res, pop, std::string("interface/sceneparts/") + cls + ".ccbi");
        }
    }

    static void parse(const std::string& json)
    {
        picojson::value v;
        ASSERT_TRUE(picojson::parse(v, json).empty()) << json;
        CCBSceneLoginBonus::parseLoginBonusData(v.get<picojson::object>());
    }
    CCBSceneLoginBonus* current() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<CCBSceneLoginBonus*>(scene->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    std::string shownScene() const
    {
        CCScene* scene = host.director()->getRunningScene();
        auto* layer = scene && scene->getChildrenCount()
                          ? dynamic_cast<CCBSceneLayer*>(scene->getChildren()->objectAtIndex(0))
                          : nullptr;
        return layer ? layer->getSceneName() : "";
    }
    CCBSceneLoginBonus* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoginBonus.ccbi", nullptr, nullptr);
        host.tick(2);
        CCBSceneLoginBonus* scene = current();
        if (scene) {
            host.advance(0.4f);  // the entry timeline ends
        }
        return scene;
    }
    // A tap; then the timelines it started end.
    void tap(CCBSceneLoginBonus* scene)
    {
        scene->ccTouchBegan(nullptr, nullptr);
        host.advance(0.4f);
    }
    static std::string label(CCBSceneLoginBonus* scene) { return scene->getLabel()->getString(); }
    static std::string picture(LoginRewardPop* pop)
    {
        CCSprite* icon = pop->getIcon();
        if (pop->getMonsterIcon()) {
            return "monster";
        }
        if (!icon || !icon->isVisible() || !icon->getTexture()) {
            return "";
        }
        const std::string path = icon->getTexture()->getPath();
        return path.substr(path.find("images/"));
    }
    // Each tap of a run: the display state after it and the label it leaves.
    struct Step {
        int state;
        std::string label;
    };
    void expectRun(CCBSceneLoginBonus* scene, const std::vector<Step>& steps)
    {
        for (size_t i = 0; i < steps.size(); ++i) {
            tap(scene);
            EXPECT_EQ(scene->getDisplayState(), steps[i].state) << "tap " << i + 1;
            EXPECT_EQ(label(scene), steps[i].label) << "tap " << i + 1;
        }
    }
    size_t guideRequests()
    {
        size_t n = 0;
        for (const FakeHttpSent& s : http->sent()) {
            n += s.url.find("firsttutorial/update_first_get_map_key_flg") != std::string::npos;
        }
        return n;
    }
};

TEST_F(LoginBonusSceneTest, ATypicalRunGoesThroughEveryStateAndBackToLoading)
{
    TutorialManager::sharedTutorialManager()->setFirstGetMapKeyStep(0);
    CCBSceneLoginBonus::m_LogicalDayOfWeek = 1;
    parse(R"({"rush_count": 3, "total_count": 20,
              "day_of_week": [{"type": 3, "id": 0, "count": 5, "name": "Gem"}],
              "logical_day_of_week": 1,
              "rush": {"day": 3, "gold": 500},
              "next_rush": {"gold": 700},
              "total": [{"day": 20, "friendPt": 30, "friend_point_msg": "Thirty\\npoints"}],
              "next_total": {"day": 30, "coin": 5},
              "campaign": [{"coin": 2, "text": "Event gift"}]})");
    CCBSceneLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->retain();
    EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateGuide) << "after the day-of-week item";
    EXPECT_EQ(label(scene), "Mon: 5 gems");
    EXPECT_EQ(picture(scene->getTodayReward()), "images/layout/icon_login_gem.png");
    tap(scene);
    EXPECT_EQ(label(scene), "Keys open maps.");
    tap(scene);
    EXPECT_EQ(label(scene), "Find them daily.");
    EXPECT_FALSE(scene->getIconTap()->isVisible()) << "no guide text follows";
    tap(scene);  // the card comes in; today is stamped
    EXPECT_TRUE(scene->getStampPanel()->isVisible());
    EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateCard);
    tap(scene);  // the card goes out, the rush dialog comes in
    EXPECT_EQ(label(scene), "Day 3: 500G");
    EXPECT_EQ(picture(scene->getTodayReward()), "images/layout/icon_login_gold.png");
    EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateNextRush);
    expectRun(scene, {{CCBSceneLoginBonus::kStateTotalStart, "Tomorrow 700G"},
                      {CCBSceneLoginBonus::kStateNextTotal, "Thirty\npoints"},
                      {CCBSceneLoginBonus::kStateCampaignStart, "One: 5 gems on day 30"},
                      {CCBSceneLoginBonus::kStateCampaign, "Event gift"}});
    EXPECT_EQ(picture(scene->getTodayReward()), "images/layout/icon_login_gem.png");
    EXPECT_EQ(guideRequests(), 0u);
    tap(scene);  // leaving: the guide flag first
    EXPECT_EQ(guideRequests(), 1u);
    host.advance(0.6f);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstGetMapKeyStep(), 1);
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    EXPECT_EQ(player.first_get_map_key, 1);
    host.advance(0.4f);
    EXPECT_EQ(shownScene(), "CCBSceneLoading.ccbi");
    scene->release();
    const LoginBonusData left = CCBSceneLoginBonus::getLoginBonusData();
    EXPECT_FALSE(left.rush || left.total || left.nextRush || left.nextTotal || left.campaign || left.dayOfWeek);
    EXPECT_EQ(left.rushCount, 3);
    EXPECT_EQ(left.totalCount, 20);
}

TEST_F(LoginBonusSceneTest, DayOfWeekItemsOnlyEndWithTheCardAndNoReward)
{
    parse(R"({"rush_count": 2, "day_of_week": [{"type": 1, "count": 100, "message": "Gold day!"},
                                                {"type": 8, "id": 3, "count": 1, "name": "Red key"}]})");
    CCBSceneLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(label(scene), "Gold day!") << "the server's message as plain text";
    tap(scene);
    EXPECT_EQ(picture(scene->getTodayReward()), "images/layout/icon_login_key_3.png");
    EXPECT_FALSE(scene->getIconTap()->isVisible()) << "the guide is done: nothing more to tap for";
    tap(scene);
    EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateCard);
    EXPECT_TRUE(scene->getStampPanel()->isVisible());
    tap(scene);
    EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateNoPreview) << "no rush element, no preview";
    tap(scene);
    EXPECT_EQ(label(scene), "");
    EXPECT_EQ(shownScene(), "CCBSceneLoginBonus.ccbi");
}

TEST_F(LoginBonusSceneTest, AnItemOfTypeFiveGoesStraightToTheRush)
{
    parse(R"({"rush_count": 2, "day_of_week": [{"type": 5, "count": 1}], "rush": {"day": 2, "gold": 40}})");
    CCBSceneLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    host.advance(0.4f);  // "ScenePanelOut" ends without the card having been shown
    EXPECT_FALSE(scene->getStampPanel()->isVisible());
    EXPECT_EQ(label(scene), "Day 2: 40G");
}

TEST_F(LoginBonusSceneTest, ACompletedCardTurnsToTheNextBeforeTheRush)
{
    parse(R"({"rush_count": 8, "rush": {"day": 8, "coin": 3}})");
    CCBSceneLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    tap(scene);
    EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateNewCard);
    EXPECT_EQ(std::string(scene->getStampPanel()->getIterationNum()->getString()), "2");
    host.advance(0.4f);  // "ScenePanelIn" ends
    tap(scene);
    EXPECT_EQ(label(scene), "Day 8: 3 gems");
}

TEST_F(LoginBonusSceneTest, RushRewardsKeysAloneAndTheFourthWithoutMessage)
{
    const struct {
        const char* rush;
        std::vector<std::string> labels;
    } cases[] = {
        // The friend points never show: the next tap only moves on.
        {R"({"day": 1, "friendPt": 10, "map_key": [{"map_key_id": 3, "map_key_count": 2, "map_key_name": "Red"}]})",
         {"Day 1: 2 x Red", "Day 1: 2 x Red"}},
        {R"({"day": 1, "friendPt": 10, "coin": 2, "gold": 5, "monster1_id": 100000001})",
         {"Day 1: 10 FP", "And a 2 gems", "Also a 5G", ""}},
    };
    for (const auto& c : cases) {
        // The previous scene clears the record when it goes.
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
        host.tick(3);
        parse(std::string(R"({"rush_count": 1, "rush": )") + c.rush + "}");
        CCBSceneLoginBonus* scene = open();
        ASSERT_NE(scene, nullptr);
        tap(scene);
        std::vector<std::string> labels{label(scene)};
        while (scene->getDisplayState() == CCBSceneLoginBonus::kStateRush) {
            tap(scene);
            labels.push_back(label(scene));
        }
        EXPECT_EQ(labels, c.labels) << c.rush;
        EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateNoPreview);
    }
}

TEST_F(LoginBonusSceneTest, ANextTotalWithGemsGoldAndAMonsterTakesTwoSteps)
{
    parse(R"({"rush_count": 1, "rush": {"day": 1, "gold": 5},
              "next_total": {"day": 40, "coin": 10, "gold": 300, "monster1_id": 100000001}})");
    CCBSceneLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    tap(scene);
    EXPECT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateNextTotal);
    tap(scene);
    EXPECT_EQ(label(scene), "More: 10 gems on day 40");
    EXPECT_EQ(picture(scene->getNextReward()), "images/layout/icon_login_gem.png");
    tap(scene);
    EXPECT_EQ(label(scene), "Then 300G");
    EXPECT_EQ(picture(scene->getNextReward()), "images/layout/icon_login_gold.png");
    EXPECT_FALSE(scene->getIconTap()->isVisible());
    tap(scene);
    host.advance(0.4f);
    EXPECT_EQ(shownScene(), "CCBSceneLoading.ccbi") << "the monster is never shown";
}

// Campaign elements one after the other: a key element shows its key, a monster enlarges the
// first reward layer and empties it, and the tap after the last element leaves.
TEST_F(LoginBonusSceneTest, CampaignRewardsGoElementByElementThenLeave)
{
    parse(R"({"rush_count": 1, "next_total": {"day": 30, "coin": 5},
              "campaign": [{"map_key": [{"map_key_id": 3, "map_key_count": 2, "map_key_name": "Red"}],
                            "text": "Keys\\nfor you"},
                           {"gold": 40, "monster1_id": 100000001, "text": "A friend"}]})");
    CCBSceneLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    CCNode* firstLayer = nullptr;
    for (unsigned i = 0; i < scene->getChildrenCount(); ++i) {
        CCNode* child = static_cast<CCNode*>(scene->getChildren()->objectAtIndex(i));
        if (typeid(*child) == typeid(CCNode)) {
            firstLayer = child;
        }
    }
    ASSERT_NE(firstLayer, nullptr);
    firstLayer->addChild(CCNode::create());
    tap(scene);
    ASSERT_EQ(scene->getDisplayState(), CCBSceneLoginBonus::kStateNextTotal);
    expectRun(scene, {{CCBSceneLoginBonus::kStateCampaignStart, "One: 5 gems on day 30"},
                      {CCBSceneLoginBonus::kStateCampaign, "Keys\nfor you"}});
    EXPECT_EQ(picture(scene->getTodayReward()), "images/layout/icon_login_key_3.png");
    EXPECT_FLOAT_EQ(firstLayer->getScale(), 1.f);
    expectRun(scene, {{CCBSceneLoginBonus::kStateCampaign, "A friend"}});
    EXPECT_EQ(picture(scene->getTodayReward()), "images/layout/icon_login_gold.png");
    EXPECT_TRUE(scene->getIconTap()->isVisible());
    expectRun(scene, {{CCBSceneLoginBonus::kStateCampaign, "A friend"}});
    EXPECT_FLOAT_EQ(firstLayer->getScale(), 1.3f);
    EXPECT_EQ(firstLayer->getChildrenCount(), 0u);
    EXPECT_FALSE(scene->getIconTap()->isVisible()) << "the last campaign reward";
    tap(scene);
    host.advance(0.4f);
    EXPECT_EQ(shownScene(), "CCBSceneLoading.ccbi");
}

TEST_F(LoginBonusSceneTest, SkipSendsTheGuideFlagOnceAndItsRetryLeaves)
{
    TutorialManager::sharedTutorialManager()->setFirstGetMapKeyStep(0);
    http->answerOnce("firsttutorial/update_first_get_map_key_flg", FakeHttpAnswer::failure());
    parse(R"({"rush_count": 1, "rush": {"day": 1, "gold": 5}})");
    CCBSceneLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->retain();
    scene->tappedButtonSkip(nullptr);
    scene->tappedButtonSkip(nullptr);
    tap(scene);  // touch is off while the flag is on its way
    EXPECT_EQ(guideRequests(), 1u) << "the guide texts were never shown";
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(shownScene(), "CCBSceneLoginBonus.ccbi");
    pressButton(dialogs.back(), "http_errdig_ok");
    EXPECT_EQ(guideRequests(), 2u);
    host.advance(0.6f);
    host.advance(0.4f);
    EXPECT_EQ(shownScene(), "CCBSceneLoading.ccbi");
    EXPECT_EQ(guideRequests(), 2u);
    scene->release();
}

} // namespace
} // namespace ccb_test
