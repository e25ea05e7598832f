// The two monster menus: the newer menu's enable rules, targets and parameters, its kept
// scroll position and drag guard; the older menu's tutorial stops and its new-item badge.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/scene/CCBSceneMonster.h"
#include "ccb/scene/CCBSceneQuestStartCheck.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scene/CCBSceneWarrior.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

class MonsterHubTest : public SceneTest {
protected:
    MonsterHubTest()
    {
        CCBSceneMonster::m_bScrollSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
        writeSceneFile(CCBObjButtonMonster::kFile, "CCBObjButtonMonster", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 50));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("position", SceneValue::position(150, 25))
                                .set("preferedSize", SceneValue::size(300, 50)));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabel"));
            SceneNode icons("CCNode");
            icons.member(kSceneTargetDocumentRoot, "_ccbIcons");
            for (int i = 0; i < CCBSceneMonster::kButtonCount; ++i) {
                icons.add(SceneNode("CCSprite"));
            }
            file.root().add(icons);
        });
        writeSceneFile("interface/scene/CCBSceneMonster.ccbi", "CCBSceneMonster", [](SceneFileWriter& file) {
            sceneTimelines(file);
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            file.root().add(SceneNode("CCBScenePartsCommonListView")
                                .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                .set("contentSize", SceneValue::size(320, 300)));
        });
        writeSceneFile("interface/scene/CCBSceneWarrior.ccbi", "CCBSceneWarrior", [](SceneFileWriter& file) {
            sceneTimelines(file);
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            const char* const names[][2] = {{"_ccbButtonTeam", "_ccbLabelTeam"},
                                            {"_ccbButtonPowerUp", "_ccbLabelPowerUp"},
                                            {"_ccbButtonEvolution", "_ccbLabelEvolution"},
                                            {"_ccbButtonSell", "_ccbLabelSell"},
                                            {"_ccbButtonBox", "_ccbLabelBox"}};
            for (const auto& pair : names) {
                file.root().add(SceneNode("CCControlButton")
                                    .member(kSceneTargetDocumentRoot, pair[0])
                                    .set("preferedSize", SceneValue::size(100, 40)));
                file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, pair[1]));
            }
            for (const char* arrow : {"_ccbNodeTutorialArrow1", "_ccbNodeTutorialArrow2", "_ccbNodeTutorialArrow3",
                                      "_warriorItemBox"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, arrow));
            }
        });
        writeSceneFile(CCBSceneWarrior::kFingerFile, "CCNode", nullptr);
        res.write("images/layout/thmb_count_99.png", testing_support::pngBytes(20, 20));
        for (const char* next : {"CCBSceneMonsterList.ccbi", "CCBSceneParty.ccbi", "CCBSceneWarriorSell.ccbi",
                                 "CCBScenePowerUpBaseSelect.ccbi", "CCBScenePowerUpBaseSelectMap.ccbi",
                                 "CCBSceneStepUpBaseSelect.ccbi", "CCBSceneTransmigrationBaseSelect.ccbi",
                                 "CCBSceneTransmigrationSkillBaseSelect.ccbi", "CCBSceneMyPage.ccbi",
                                 "CCBSceneQuest.ccbi", "CCBSceneTeam.ccbi", "CCBSceneEvolutionBaseSelect.ccbi",
                                 "CCBSceneWarriorBox.ccbi"}) {
            writeScene(next);
        }
    }
    ~MonsterHubTest() override
    {
        CCBSceneMonster::m_bScrollSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    }
    static void sceneTimelines(SceneFileWriter& file)
    {
        for (const char* name : {"SceneIn", "SceneInQuest", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(name, 0.2f);
        }
        file.addSequence("SceneIdle", 1.f);
        file.chain("SceneIn", "SceneIdle");
    }
    template <typename T>
    T* open(const char* file, CCObject* parameter = nullptr)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", parameter);
        host.tick();
        host.advance(1.4f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))) : nullptr;
    }
    // The player at a tutorial step, with the opening quest in the given state and maps owned.
    void loadPlayer(int tutorial, int openingQuestState, int maps, const std::string& more = "")
    {
        std::string magicmap;
        for (int i = 1; i <= maps; ++i) {
            magicmap += (i > 1 ? ", " : "") + ("\"" + std::to_string(i) + "\": {\"serialid\": 90001}");
        }
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": " + std::to_string(tutorial) +
                 "}, \"quests\": {\"10010301\": {\"state\": " + std::to_string(openingQuestState) +
                 "}}, \"magicmap\": {" + magicmap + "}" + more + "}");
    }
    int tutorialStep()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.tutorial;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    int shownParameter() const
    {
        auto* value = dynamic_cast<CCInteger*>(runningScene()->getSceneParameter());
        return value ? value->getValue() : 0;
    }
    static std::vector<bool> enabledButtons(CCBSceneMonster* menu)
    {
        std::vector<bool> enabled;
        for (int tag = 0; tag < CCBSceneMonster::kButtonCount; ++tag) {
            CCBObjButtonMonster* button = menu->getMenuButton(tag);
            enabled.push_back(button && button->getButton()->isEnabled());
        }
        return enabled;
    }
};

TEST_F(MonsterHubTest, TheMonsterFunctionsRebirthTutorialAndMapsDecideTheEnabledButtons)
{
    struct Case {
        int questState;
        int transmigrationStep;
        int maps;
        std::vector<bool> enabled;  // box, sale, skill rebirth, rebirth, maps, step-up, power-up, party
    };
    const Case cases[] = {
        {1, -1, 0, {true, true, true, false, false, false, false, true}},
        {1, 3, 1, {true, true, false, false, true, false, false, true}},
        {2, 3, 0, {true, true, false, true, false, true, true, true}},
        {2, -1, 2, {true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        loadPlayer(100, c.questState, c.maps);
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(c.transmigrationStep);
        EXPECT_EQ(CCBSceneMonster::getOpenedMonsterFunction(), c.questState == 2);
        CCBSceneMonster* menu = open<CCBSceneMonster>("CCBSceneMonster.ccbi");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(enabledButtons(menu), c.enabled) << c.questState << " " << c.transmigrationStep << " " << c.maps;
    }
}

TEST_F(MonsterHubTest, EachButtonOpensItsTargetWithItsParameter)
{
    struct Case {
        int tag;
        const char* scene;
        int parameter;
    };
    const Case cases[] = {{0, "CCBSceneMonsterList.ccbi", 0}, {1, "CCBSceneWarriorSell.ccbi", 1},
                          {4, "CCBScenePowerUpBaseSelectMap.ccbi", 2}, {6, "CCBScenePowerUpBaseSelect.ccbi", 2},
                          {7, "CCBSceneParty.ccbi", 1}};
    for (const Case& c : cases) {
        loadPlayer(100, 2, 1);
        CCBSceneMonster* menu = open<CCBSceneMonster>("CCBSceneMonster.ccbi");
        ASSERT_NE(menu, nullptr);
        sounds.clear();
        menu->pressedButton(menu->getMenuButton(c.tag));
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), c.scene);
        EXPECT_EQ(shownParameter(), c.parameter) << c.scene;
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    }
}

TEST_F(MonsterHubTest, TheScrollPositionReturnsAfterAMenuTripButNotAfterAFooterJump)
{
    loadPlayer(100, 2, 0);
    CCBSceneMonster* menu = open<CCBSceneMonster>("CCBSceneMonster.ccbi");
    ASSERT_NE(menu, nullptr);
    const CCPoint top = menu->getListView()->getContentOffset();
    CCBScenePartsCommonListView* list = menu->getListView();
    EXPECT_FLOAT_EQ(top.y, -(list->getContentSize().height - list->getViewSize().height)) << "opens at the top";
    const CCPoint scrolled(0.f, -40.f);
    menu->getListView()->setContentOffset(scrolled);
    menu->pressedButton(menu->getMenuButton(0));
    host.advance(0.3f);
    ASSERT_EQ(shownScene(), "CCBSceneMonsterList.ccbi");

    menu = open<CCBSceneMonster>("CCBSceneMonster.ccbi");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getListView()->getContentOffset(), scrolled) << "back from the box list";
    menu->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    host.advance(0.3f);
    ASSERT_EQ(shownScene(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(runningScene()->getSceneParameter(), nullptr);

    menu = open<CCBSceneMonster>("CCBSceneMonster.ccbi");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getListView()->getContentOffset(), top) << "after a footer jump";
}

TEST_F(MonsterHubTest, APressThatEndsADragOrComesWhileTheListIsLockedDoesNothing)
{
    loadPlayer(100, 2, 0);
    CCBSceneMonster* menu = open<CCBSceneMonster>("CCBSceneMonster.ccbi");
    ASSERT_NE(menu, nullptr);
    menu->getListView()->setTouchMoved(true);
    menu->pressedButton(menu->getMenuButton(7));
    menu->getListView()->setTouchMoved(false);
    menu->getListView()->setTouchLockFlag(true);
    menu->pressedButton(menu->getMenuButton(7));
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneMonster.ccbi");
    EXPECT_FALSE(CCBSceneMonster::m_bScrollSaveFlag);
    EXPECT_TRUE(sounds.empty());

    menu->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
}

TEST_F(MonsterHubTest, TheOlderMenuAtStep25TakesOnlyPowerUpAndSetsStep26)
{
    loadPlayer(25, 2, 0);
    CCBSceneWarrior* menu = open<CCBSceneWarrior>("CCBSceneWarrior.ccbi");
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(menu->getButton(i)->isEnabled(), i == 1) << i;
        const ccColor3B colour = menu->getLabel(i)->getColor();
        EXPECT_EQ(colour.r, i == 1 ? 255 : 166) << i;
    }
    ASSERT_EQ(menu->getTutorialArrow(2)->getChildrenCount(), 1u) << "the finger on power-up";
    EXPECT_EQ(menu->getTutorialArrow(1)->getChildrenCount(), 0u);
    menu->pressedPowerUp(nullptr, 0);
    EXPECT_FALSE(menu->getTutorialArrow(2)->isVisible());
    EXPECT_EQ(tutorialStep(), 26);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBScenePowerUpBaseSelect.ccbi");
    EXPECT_EQ(shownParameter(), 2);

    loadPlayer(30, 2, 0);
    menu = open<CCBSceneWarrior>("CCBSceneWarrior.ccbi");
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(menu->getButton(i)->isEnabled()) << i;
        EXPECT_EQ(menu->getTutorialArrow(i % 3 + 1)->getChildrenCount(), 0u);
    }
    menu->pressedTeam(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneTeam.ccbi");
    EXPECT_EQ(shownParameter(), 1);
    EXPECT_EQ(tutorialStep(), 30) << "no stop at this step";
}

TEST_F(MonsterHubTest, TheNewItemBadgeIsCappedAt99)
{
    std::string characters;
    for (int i = 1; i <= 120; ++i) {
        characters += (i > 1 ? ", " : "") + ("\"" + std::to_string(i) + "\": {\"serialid\": 1, \"getnew\": 1}");
    }
    loadPlayer(100, 2, 0, ", \"character\": {" + characters + "}");
    CCBSceneWarrior* menu = open<CCBSceneWarrior>("CCBSceneWarrior.ccbi");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getItemBox()->getChildrenCount(), 1u);
    auto* badge = dynamic_cast<CCSprite*>(menu->getItemBox()->getChildren()->objectAtIndex(0));
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->getTexture(), nullptr);
    EXPECT_NE(badge->getTexture()->getPath().find("thmb_count_99.png"), std::string::npos);
    EXPECT_EQ(badge->getPosition(), CCPoint(-111.8f, 14.5f));
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sample pack's hubs, team editor and area check bind what their scenes need.
TEST_F(MonsterHubTest, TheSamplePacksMonsterScenesBindTheirParts)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
    loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    CCBSceneMonster* menu = open<CCBSceneMonster>("CCBSceneMonster.ccbi");
    ASSERT_NE(menu, nullptr);
    for (int tag = 0; tag < CCBSceneMonster::kButtonCount; ++tag) {
        EXPECT_NE(menu->getMenuButton(tag), nullptr) << tag;
    }
    CCBSceneWarrior* older = open<CCBSceneWarrior>("CCBSceneWarrior.ccbi");
    ASSERT_NE(older, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(older->getButton(i), nullptr) << i;
    }
    CCBSceneTeam* team = open<CCBSceneTeam>("CCBSceneTeam.ccbi", CCInteger::create(1));
    ASSERT_NE(team, nullptr);
    EXPECT_NE(team->getCarousel(), nullptr);
    CCBSceneQuestStartCheck* check = open<CCBSceneQuestStartCheck>("CCBSceneQuestStartCheck.ccbi");
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->getScrollLayer(), nullptr);
}

} // namespace
} // namespace ccb_test
