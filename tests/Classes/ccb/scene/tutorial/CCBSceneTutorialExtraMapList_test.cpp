// The tutorial magic-map menu and map list: the footer off until the entry ends, the two
// buttons, the cursor on the maps held once, the quest record a touched map prepares, and the
// map whose quest is missing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/ShopFamilyTest.h"
#include "Classes/ccb/TutorialFooterParts.h"
#include "ccb/scene/tutorial/CCBSceneTutorialExtraMap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialExtraMapList.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsListExtraMap.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCLog.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class TutorialExtraMapTest : public ShopFamilyTest {
protected:
    TutorialExtraMapTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
                   R"(}}, "scenario": {"extra_data": {"7": {"name": "Cave Map", "rarity": 4, "quest_id": 90090101,)"
                   R"( "monster_id": 100000001}, "8": {"name": "Lost Map", "rarity": 3, "quest_id": 90099999,)"
                   R"( "monster_id": 100000001}}, "quest_data": {"90090101": {"name": "Cave", "area_id": 909}}}})");
        auto member = [](const char* cls, const char* name) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
        };
        SceneFileWriter menu("CCBSceneTutorialExtraMap");
        SceneFileWriter list("CCBSceneTutorialExtraMapList");
        for (SceneFileWriter* file : {&menu, &list}) {
            for (const char* name : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest"}) {
                file->addSequence(name, 0.2f);
            }
            file->chain("SceneIn", "SceneIdle");
            file->autoplay("SceneIn");
            file->root().add(member("CCBScenePartsTutorialFooter", "_ccbFooter"));
            file->root().add(member("CCBScenePartsCaption", "_ccbCaption"));
        }
        for (const char* button : {"_ccbGachaButton", "_ccbQuestButton"}) {
            menu.root().add(SceneNode("CCBFile")
                                .member(kSceneTargetDocumentRoot, button)
                                .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsButtonBigStrong.ccb")));
        }
        menu.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbFukubikiCount")
                            .set("ccbFile", SceneValue::ccbFile("interface/obj/CCBObjIconBadge.ccb")));
        writeFile("interface/scene/CCBSceneTutorialExtraMap.ccbi", menu);
        list.root().add(member("CCNode", "_scrollView").set("contentSize", SceneValue::size(320, 300)));
        list.root().add(member("CCLabelTTF", "_ccbLabelHaveCnt"));
        writeFile("interface/scene/CCBSceneTutorialExtraMapList.ccbi", list);
        SceneFileWriter cursor("CCBTutorialNavigateCursor");
        cursor.root().add(member("CCNode", "_cursorFrame"));
        cursor.root().add(member("CCSprite", "_cursorArrow"));
        writeFile("interface/obj/CCBTutorialNavigateCursor.ccbi", cursor);
        writeMenuButtonFiles();
        for (const char* next : {"CCBSceneTutorialGacha.ccbi", "CCBSceneTutorialQuest.ccbi",
                                 "CCBSceneTutorialQuestFriendsHelp.ccbi"}) {
            writeScene(next);
        }
    }
    // Maps as (kind, count), inventory ids from 1.
    void loadMaps(const std::vector<std::pair<int, int>>& maps)
    {
        std::string owned;
        for (size_t i = 0; i < maps.size(); ++i) {
            owned += (i ? ", \"" : "\"") + std::to_string(i + 1) + R"(": {"serialid": )" +
                     std::to_string(maps[i].first) + R"(, "count": )" + std::to_string(maps[i].second) + "}";
        }
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "boxMax": 20, "boxMapMax": 15, "first_gacha_state": 30},)"
                 R"( "magicmap": {)" + owned + R"(}, "questInfo": {"area": 1, "quest": 10010101, "team": 2,)"
                 R"( "selectFriend": 5, "extraInventryId": -1}})");
    }
    // Opens the scene with a footer that has its six buttons; ticks that long.
    template <class Scene>
    Scene* open(const char* file, float settle = 0.5f)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath(file), "SceneIn", nullptr);
        if (!scene) {
            ADD_FAILURE() << "no scene";
            return nullptr;
        }
        auto* layer = dynamic_cast<Scene*>(scene->getChildren()->objectAtIndex(0));
        bindTutorialFooterParts(layer->getTutorialFooter());
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.advance(settle);
        return layer;
    }
    static std::vector<CCSpriteMonsterIcon*> icons(CCBSceneTutorialExtraMapList* scene)
    {
        std::vector<CCSpriteMonsterIcon*> out;
        if (CCArray* all = scene->getMapList()->getThumbnailList()) {
            for (CCObject* object : *all) {
                if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(object)) {
                    out.push_back(icon);
                }
            }
        }
        return out;
    }
    static CCSpriteMonsterIcon* iconOf(CCBSceneTutorialExtraMapList* scene, int inventoryId)
    {
        for (CCSpriteMonsterIcon* icon : icons(scene)) {
            if (icon->getInventoryId() == inventoryId) {
                return icon;
            }
        }
        ADD_FAILURE() << "no icon " << inventoryId;
        return nullptr;
    }
    static SaveQuestInfoData questInfo()
    {
        SaveQuestInfoData info;
        KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info);
        return info;
    }
};

TEST_F(TutorialExtraMapTest, TheMenuFooterAnswersOnlyAfterTheEntryAndTheButtonsLeadOn)
{
    loadMaps({});
    CCBSceneTutorialExtraMap* menu = open<CCBSceneTutorialExtraMap>("CCBSceneTutorialExtraMap.ccbi", 0.1f);
    ASSERT_NE(menu, nullptr);
    CCBScenePartsTutorialFooter* footer = menu->getTutorialFooter();
    CCMenuItem* home = footer->getButton(CCBScenePartsTutorialFooter::kMypage);
    EXPECT_FALSE(home->isVisible());
    EXPECT_FALSE(home->isEnabled());
    EXPECT_EQ(menu->getGachaButton()->getUserTag(), 0);
    EXPECT_EQ(menu->getQuestButton()->getUserTag(), 1);
    // Until "SceneIn" ends the footer's menu takes no press.
    EXPECT_FALSE(footer->isMenuItemEnabled());
    EXPECT_FALSE(footer->getButton(CCBScenePartsTutorialFooter::kQuest)->isEnabled());
    host.advance(0.2f);
    EXPECT_TRUE(footer->isMenuItemEnabled());

    const struct {
        int button;
        const char* next;
    } cases[] = {{0, "CCBSceneTutorialGacha.ccbi"}, {1, "CCBSceneTutorialExtraMapList.ccbi"}};
    for (const auto& c : cases) {
        menu = open<CCBSceneTutorialExtraMap>("CCBSceneTutorialExtraMap.ccbi");
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->getTutorialFooter()->isMenuItemEnabled());
        CCBScenePartsButtonBig* button = c.button == 0 ? menu->getGachaButton() : menu->getQuestButton();
        menu->pressedListButton(button);
        menu->pressedListButton(menu->getQuestButton());
        EXPECT_FALSE(menu->getTutorialFooter()->isMenuItemEnabled());
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.next);
    }
}

TEST_F(TutorialExtraMapTest, NoMapsGiveAnEmptyListWithoutACursor)
{
    loadMaps({});
    auto* list = open<CCBSceneTutorialExtraMapList>("CCBSceneTutorialExtraMapList.ccbi");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getMapList(), nullptr);
    EXPECT_EQ(list->getMapList()->getListKind(), 900);
    EXPECT_TRUE(icons(list).empty());
    EXPECT_STREQ(list->getHaveCountLabel()->getString(), "0/15");
}

TEST_F(TutorialExtraMapTest, TheCursorMarksMapsHeldOnceAndAnyMapLeadsToTheHelperSelection)
{
    loadMaps({{7, 1}, {7, 2}, {7, 0}});
    auto* list = open<CCBSceneTutorialExtraMapList>("CCBSceneTutorialExtraMapList.ccbi");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(icons(list).size(), 3u);
    const int tag = CCBSceneTutorialExtraMapList::kCursorTag;
    EXPECT_NE(iconOf(list, 1)->getChildByTag(tag), nullptr);
    EXPECT_EQ(iconOf(list, 2)->getChildByTag(tag), nullptr);
    EXPECT_EQ(iconOf(list, 3)->getChildByTag(tag), nullptr);
    EXPECT_STREQ(list->getHaveCountLabel()->getString(), "3/15");

    list->eventTouchEnd(iconOf(list, 2), nullptr);
    EXPECT_EQ(iconOf(list, 1)->getChildByTag(tag), nullptr) << "the cursors go once a map is chosen";
    const SaveQuestInfoData info = questInfo();
    EXPECT_EQ(info.area, 909);
    EXPECT_EQ(info.quest, 90090101);
    EXPECT_EQ(info.selectFriend, 0);
    EXPECT_EQ(info.extraInventryId, 2);
    EXPECT_EQ(info.team, 2);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialQuestFriendsHelp.ccbi");
}

TEST_F(TutorialExtraMapTest, AMapWhoseQuestIsMissingStopsAtTheMessageBox)
{
    loadMaps({{8, 1}});
    auto* list = open<CCBSceneTutorialExtraMapList>("CCBSceneTutorialExtraMapList.ccbi");
    ASSERT_NE(list, nullptr);
    const size_t boxes = recordedMessageBoxes().size();
    list->eventTouchEnd(iconOf(list, 1), nullptr);
    ASSERT_EQ(recordedMessageBoxes().size(), boxes + 1);
    EXPECT_EQ(recordedMessageBoxes().back().title, "MasterData Error");
    EXPECT_EQ(questInfo().quest, 10010101);
    EXPECT_EQ(questInfo().extraInventryId, -1);
    EXPECT_NE(iconOf(list, 1)->getChildByTag(CCBSceneTutorialExtraMapList::kCursorTag), nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialExtraMapList.ccbi");
}

// The sample pack's menu and list bind their buttons, grid and count.
TEST_F(TutorialExtraMapTest, TheSamplePacksMenuAndListBindTheirParts)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaps({{7, 1}});
    CCBSceneTutorialExtraMap* menu = open<CCBSceneTutorialExtraMap>("CCBSceneTutorialExtraMap.ccbi");
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->getGachaButton(), nullptr);
    EXPECT_NE(menu->getQuestButton(), nullptr);
    EXPECT_NE(menu->getFukubikiCount(), nullptr);
    auto* list = open<CCBSceneTutorialExtraMapList>("CCBSceneTutorialExtraMapList.ccbi");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getMapList(), nullptr);
    EXPECT_EQ(icons(list).size(), 1u);
    ASSERT_NE(list->getHaveCountLabel(), nullptr);
    EXPECT_STREQ(list->getHaveCountLabel()->getString(), "1/15");
}

} // namespace
} // namespace ccb_test
