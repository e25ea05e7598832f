// The monster album: sort toggles or the sort dialog by the arrangement option, a seen monster
// opening its library page by a tap (not by the end of a drag), and the list offset kept
// across the trip.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/etc/CCBSceneEtcReference.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListEtcReference.h"
#include "data/KvSaveDataManager.h"
#include "data/StateManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class EtcAlbumTest : public SceneTest {
protected:
    EtcAlbumTest()
    {
        StateManager::resetaScrollState();
        CCBSceneEtcReference::m_bPopFlag = false;
        writeSceneFile("interface/scene/CCBSceneEtcReference.ccbi", "CCBSceneEtcReference", [](SceneFileWriter& f) {
            for (const char* timeline : {"SceneIn", "SceneOut", "SceneOutQuest", "SceneToStatus"}) {
                f.addSequence(timeline, 0.2f);
            }
            f.addSequence("SceneIdle", 1.f);
            f.chain("SceneIn", "SceneIdle");
            f.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            f.root().add(SceneNode("CCBScenePartsListEtcReference")
                             .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                             .set("position", SceneValue::position(0, 110))
                             .set("contentSize", SceneValue::size(320, 305)));
        });
        for (const char* next : {"CCBSceneEtc.ccbi", "CCBSceneLibrary.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        loadKinds(30);
    }
    ~EtcAlbumTest() override
    {
        StateManager::resetaScrollState();
        CCBSceneEtcReference::m_bPopFlag = false;
    }
    // That many seen monster kinds with their pictures.
    void loadKinds(int count)
    {
        std::string rows;
        std::string library;
        for (int i = 1; i <= count; ++i) {
            const int id = 100000000 + i;
            std::string row = testing_support::slimeJson(id);
            row.replace(row.find("\"no\": 7"), 7, "\"no\": " + std::to_string(i));
            rows += (i > 1 ? ", " : "") + row;
            library += std::string(i > 1 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"state\": 2}";
            char picture[64];
            std::snprintf(picture, sizeof picture, "images/icon/monster/MS_%09d_M.png", id);
            res.write(picture, testing_support::pngBytes(4, 4));
        }
        loadMonsters(rows);
        loadSave("{\"monsterLibrary\": {" + library + "}}");
    }
    static SaveOptionData& option() { return KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData(); }
    CCBSceneEtcReference* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcReference::kFile, "SceneIn", nullptr);
        host.tick(2);
        host.advance(1.5f);
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<CCBSceneEtcReference*>(scene->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // The icon highest on the screen whose centre the list's window shows, in the first visible row.
    static CCSpriteMonsterIcon* topIcon(CCBScenePartsListEtcReference* list)
    {
        CCSpriteMonsterIcon* top = nullptr;
        CCArray* icons = list->getThumbnailList();
        for (unsigned int i = 0; icons && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
            if (icon && list->getViewRect().containsPoint(centreOf(icon)) &&
                (!top || icon->getPositionY() > top->getPositionY())) {
                top = icon;
            }
        }
        return top;
    }
    static float contentHeight(CCBScenePartsListEtcReference* list)
    {
        return list->getContainer()->getContentSize().height;
    }
};

TEST_F(EtcAlbumTest, WithoutTheArrangementEachSortPressAdvancesTheTargetAndOpensNoDialog)
{
    option().listArrangement = 0;
    option().sortTargetEtcRef = 8;
    CCBSceneEtcReference* album = open();
    ASSERT_NE(album, nullptr);
    for (const int expected : {9, 0, 1}) {
        album->pressedSort(nullptr, 0);
        EXPECT_EQ(option().sortTargetEtcRef, expected);
        EXPECT_FALSE(album->isSortDialogOpen());
    }
    EXPECT_TRUE(album->getFooter()->isMenuItemEnabled());
}

TEST_F(EtcAlbumTest, WithTheArrangementTheSortDialogPicksTheTargetAndGivesTheControlsBack)
{
    option().listArrangement = 1;
    option().sortTargetEtcRef = 0;
    CCBSceneEtcReference* album = open();
    ASSERT_NE(album, nullptr);
    album->pressedSort(nullptr, 0);
    ASSERT_TRUE(album->isSortDialogOpen());
    EXPECT_FALSE(album->getFooter()->isMenuItemEnabled());
    EXPECT_FALSE(album->getList()->isTouchEnabled());
    EXPECT_EQ(buttonNames(album->getSortDialog()).size(), 10u);
    settle();
    pressButton(album->getSortDialog(), "dialog_sort_hp");
    settle();
    EXPECT_EQ(option().sortTargetEtcRef, 4);
    EXPECT_FALSE(album->isSortDialogOpen());
    EXPECT_TRUE(album->getFooter()->isMenuItemEnabled());
    EXPECT_TRUE(album->getList()->isTouchEnabled());

    // The back key closes an open dialog before it leaves.
    album->pressedSort(nullptr, 0);
    settle();
    album->keyBackClicked();
    settle();
    EXPECT_FALSE(album->isSortDialogOpen());
    EXPECT_FALSE(album->isLeaving());
    album->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
}

// Through the touch dispatcher: the end of a drag opens nothing, a tap opens the library page
// with a parameter that leads back.
TEST_F(EtcAlbumTest, ATapOpensTheLibraryPageButTheEndOfADragDoesNot)
{
    CCBSceneEtcReference* album = open();
    ASSERT_NE(album, nullptr);
    CCSpriteMonsterIcon* icon = topIcon(album->getList());
    ASSERT_NE(icon, nullptr);
    fingerOn(icon, 30.f);
    EXPECT_FALSE(album->isLeaving());
    EXPECT_FALSE(CCBSceneEtcReference::m_bPopFlag);
    host.advance(1.f);

    icon = topIcon(album->getList());
    const int monster = icon->getMonsterID();
    fingerOn(icon, 0.f);
    ASSERT_TRUE(album->isLeaving());
    EXPECT_TRUE(CCBSceneEtcReference::m_bPopFlag);
    CCDictionary* parameter = album->getStatusParameter();
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(dynamic_cast<CCInteger*>(parameter->objectForKey("serialId"))->getValue(), monster);
    EXPECT_EQ(parameter->valueForKey("backScene")->getCString(), std::string(CCBSceneEtcReference::kFile));
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneLibrary.ccbi");
}

TEST_F(EtcAlbumTest, BackFromTheLibraryRestoresTheOffsetForTheNewContentHeight)
{
    CCBSceneEtcReference* album = open();
    ASSERT_NE(album, nullptr);
    const float oldHeight = contentHeight(album->getList());
    const CCPoint scrolled(0.f, album->getList()->getContentOffset().y + 100.f);
    album->getList()->setContentOffset(scrolled);
    album->eventTouchEnd(topIcon(album->getList()), nullptr);
    EXPECT_EQ(CCBSceneEtcReference::m_ContentOffset, scrolled);
    host.advance(0.5f);
    ASSERT_EQ(shownScene(), "CCBSceneLibrary.ccbi");

    loadKinds(40);  // two more rows
    album = open();
    ASSERT_NE(album, nullptr);
    const float newHeight = contentHeight(album->getList());
    ASSERT_GT(newHeight, oldHeight);
    EXPECT_EQ(album->getList()->getContentOffset(), CCPoint(0.f, scrolled.y + oldHeight - newHeight));

    // The state is spent: a footer trip comes back to the top.
    album->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    host.advance(0.5f);
    ASSERT_EQ(shownScene(), "CCBSceneQuest.ccbi");
    album = open();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->getList()->getContentOffset().y, -(newHeight - album->getList()->getViewSize().height));
}

} // namespace
} // namespace ccb_test
