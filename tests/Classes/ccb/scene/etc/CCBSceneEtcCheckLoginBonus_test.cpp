// The other menu's login-bonus check: the stamp card by screen height, the reward dialog of a
// tapped stamp (reached counts, rewards in order, pictures, rules) and leaving.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/scene/etc/CCBSceneEtcCheckLoginBonus.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsEtcCheckLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "data/MasterLoginBonusData.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class EtcLoginCheckTest : public SceneTest {
protected:
    EtcLoginCheckTest()
    {
        for (const char* picture : {"icon_login_300gem", "icon_login_100gem", "icon_login_gold", "icon_login_friend",
                                    "icon_login_key_3"}) {
            res.write(std::string("images/layout/") + picture + ".png", testing_support::pngBytes(4, 4));
        }
        writeSceneFile("interface/sceneparts/TestOverview.ccbi", "CCBScenePartsStampOverview", [](SceneFileWriter& f) {
            f.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbCloseButton"));
        });
        writeSceneFile("interface/sceneparts/TestCheckCard.ccbi", "CCBScenePartsEtcCheckLoginBonus",
                       [](SceneFileWriter& f) {
                           f.root().set("contentSize", SceneValue::size(320, 340));
                           f.root().add(SceneNode("CCBFile")
                                            .member(kSceneTargetDocumentRoot, "_ccbStampOverview")
                                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestOverview.ccb")));
                       });
        writeSceneFile("interface/scene/CCBSceneEtcCheckLoginBonus.ccbi", "CCBSceneEtcCheckLoginBonus",
                       [](SceneFileWriter& f) {
                           for (const char* timeline : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               f.addSequence(timeline, 0.2f);
                           }
                           SceneNode& root = f.root();
                           root.add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           root.add(SceneNode("CCBFile")
                                        .member(kSceneTargetDocumentRoot, "_ccbStampOverview")
                                        .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestOverview.ccb")));
                           root.add(SceneNode("CCBScenePartsListScrollView")
                                        .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                        .set("position", SceneValue::position(0, 70))
                                        .set("contentSize", SceneValue::size(320, 300))
                                        .set("container", SceneValue::ccbFile("interface/sceneparts/TestCheckCard.ccbi")));
                           root.add(SceneNode("CCBScrollbarObj").member(kSceneTargetDocumentRoot, "_ccbScrollBar"));
                       });
        for (const char* next : {"CCBSceneEtc.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        loadMonsters(testing_support::slimeJson(100000001));
        CCBSceneLoginBonus::m_loginBonusData = LoginBonusData();
        CCBSceneLoginBonus::m_loginBonusData.rushCount = 9;
        CCBSceneLoginBonus::m_loginBonusData.totalCount = 40;
    }
    ~EtcLoginCheckTest() override
    {
        CCBSceneLoginBonus::m_loginBonusData = LoginBonusData();
        CCEGLView::sharedOpenGLView()->setFrameSize(320, 480);
    }
    CCBSceneEtcCheckLoginBonus* open(float frameHeight = 480.f)
    {
        CCEGLView::sharedOpenGLView()->setFrameSize(320, frameHeight);
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcCheckLoginBonus::kFile, "SceneIn", nullptr);
        host.tick(2);
        host.advance(0.3f);
        return current();
    }
    CCBSceneEtcCheckLoginBonus* current() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<CCBSceneEtcCheckLoginBonus*>(scene->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    // A stamp of the card (kind 0) or of the total card (kind 1) with that reward record.
    static CCBScenePartsLoginStamp* stamp(int kind, const MasterLoginBonusData& row)
    {
        CCBScenePartsLoginStamp* s = CCBScenePartsLoginStamp::create();
        s->setData(row);
        s->setKind(kind);
        return s;
    }
    static MasterLoginBonusData day(int number)
    {
        MasterLoginBonusData row;
        row.day = number;
        return row;
    }
    // The day labels and reward names, in order.
    static std::vector<std::string> labels(DialogObj* dialog)
    {
        std::vector<std::string> out;
        CCArray* children = dialog->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i));
            if (label && label->getZOrder() == 99) {
                out.emplace_back(label->getString());
            }
        }
        return out;
    }
    // The reward pictures as "file@scale".
    static std::vector<std::string> pictures(DialogObj* dialog)
    {
        std::vector<std::string> out;
        auto* icons = dynamic_cast<DialogIconImgGroupObj*>(dialog->getObjFromitemId("icons"));
        for (size_t i = 0; icons && i < icons->getNodes().size(); ++i) {
            auto* sprite = dynamic_cast<CCSprite*>(icons->getNodes()[i]);
            if (!sprite || !sprite->getTexture()) {
                out.emplace_back("monster icon");
                continue;
            }
            const std::string path = sprite->getTexture()->getPath();
            out.push_back(path.substr(path.rfind('/') + 1) + "@" + std::to_string(sprite->getScale()).substr(0, 4));
        }
        return out;
    }
    static bool shown(CCNode* node)
    {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(EtcLoginCheckTest, TheReachedCountWrapsEveryEightConsecutiveLoginsAndNotOnTheTotalCard)
{
    const struct {
        int kind;
        int day;
        const char* title;
        const char* info;
    } cases[] = {{0, 1, "CCBSCENEETCCHECKLOGINBONUS_299_0", "CCBSCENEETCCHECKLOGINBONUS_576_0"},
                 {0, 2, "CCBSCENEETCCHECKLOGINBONUS_299_0", "CCBSCENEETCCHECKLOGINBONUS_578_0"},
                 {1, 40, "CCBSCENEETCCHECKLOGINBONUS_302_0", "CCBSCENEETCCHECKLOGINBONUS_576_0"},
                 {1, 41, "CCBSCENEETCCHECKLOGINBONUS_302_0", "CCBSCENEETCCHECKLOGINBONUS_578_0"}};
    CCBSceneEtcCheckLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        MasterLoginBonusData row = day(c.day);
        row.gold = 100;
        scene->showRewardDetail(stamp(c.kind, row));
        DialogObj* dialog = scene->getRewardDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(itemText(dialog, "title"), c.title) << c.kind << " day " << c.day;
        EXPECT_EQ(itemText(dialog, "info_get"), c.info) << c.kind << " day " << c.day;
        settle();
        pressButton(dialog, "_button_login_bonus_ok");
        settle();
        EXPECT_FALSE(dialog->isOpen());
    }
}

TEST_F(EtcLoginCheckTest, RewardsComeInOrderWithTheirPicturesAndAnEmptyRecordShowsOnlyTheDay)
{
    auto row = [](int gold, int friends, int coin, int monster, int key) {
        MasterLoginBonusData r = day(5);
        r.gold = gold;
        r.friend_point = friends;
        r.coin = coin;
        r.monster1_id = monster;
        r.map_key_id = key;
        r.map_key_count = key > 0 ? 2 : 0;
        return r;
    };
    const struct {
        const char* what;
        int kind;
        MasterLoginBonusData row;
        std::vector<std::string> pictures;
        std::vector<std::string> labels;
    } cases[] = {
        {"exactly 300 gems", 0, row(500, 0, 300, 0, 0), {"icon_login_300gem.png@0.75"},
         {"CCBSCENEETCCHECKLOGINBONUS_323_0", "CCBSCENEETCCHECKLOGINBONUS_341_0"}},
        {"other gems", 0, row(0, 0, 299, 0, 0), {"icon_login_100gem.png@0.75"},
         {"CCBSCENEETCCHECKLOGINBONUS_323_0", "CCBSCENEETCCHECKLOGINBONUS_341_0"}},
        {"a key alone", 0, row(0, 0, 0, 0, 3), {"icon_login_key_3.png@0.75"},
         {"CCBSCENEETCCHECKLOGINBONUS_323_0", "CCBSCENEETCCHECKLOGINBONUS_380_0"}},
        {"friend points then a key", 1, row(0, 10, 0, 0, 3),
         {"icon_login_friend.png@0.75", "icon_login_key_3.png@1.00"},
         {"CCBSCENEETCCHECKLOGINBONUS_323_0", "CCBSCENEETCCHECKLOGINBONUS_351_0", "CCBSCENEETCCHECKLOGINBONUS_323_0",
          "CCBSCENEETCCHECKLOGINBONUS_451_0"}},
        {"gold then the monster", 1, row(500, 0, 0, 100000001, 0), {"icon_login_gold.png@0.75", "monster icon"},
         {"CCBSCENEETCCHECKLOGINBONUS_323_0", "CCBSCENEETCCHECKLOGINBONUS_346_0", "CCBSCENEETCCHECKLOGINBONUS_323_0",
          "CCBSCENEETCCHECKLOGINBONUS_656_0"}},
        {"nothing", 1, row(0, 0, 0, 0, 0), {}, {"CCBSCENEETCCHECKLOGINBONUS_323_0"}},
    };
    CCBSceneEtcCheckLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        scene->showRewardDetail(stamp(c.kind, c.row));
        DialogObj* dialog = scene->getRewardDialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(pictures(dialog), c.pictures) << c.what;
        EXPECT_EQ(labels(dialog), c.labels) << c.what;
        const bool two = c.pictures.size() == 2;
        EXPECT_NE(dialog->getObjFromitemId("line"), nullptr) << c.what;
        EXPECT_NE(dialog->getObjFromitemId("line2"), nullptr) << c.what;
        EXPECT_EQ(dialog->getObjFromitemId("line3") != nullptr, two) << c.what;
        EXPECT_EQ(dialog->getObjFromitemId("display_monster") != nullptr, c.row.monster1_id != 0) << c.what;
        EXPECT_FALSE(itemText(dialog, "info_get").empty()) << c.what;
        settle();
        pressButton(dialog, "_button_login_bonus_ok");
        settle();
    }
}

TEST_F(EtcLoginCheckTest, ATapWhileTheDialogIsOpenDoesNothingAndOkGivesTheFooterBack)
{
    CCBSceneEtcCheckLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->showRewardDetail(stamp(0, day(1)));
    DialogObj* first = scene->getRewardDialog();
    ASSERT_NE(first, nullptr);
    const unsigned int firstId = first->m_uID;  // a new dialog may take the freed one's address
    EXPECT_FALSE(scene->getFooter()->isMenuItemEnabled());
    EXPECT_FALSE(scene->getScrollView()->isTouchEnabled()) << "480 points: the card's scroll view is off";
    scene->showRewardDetail(stamp(0, day(2)));
    EXPECT_EQ(scene->getRewardDialog(), first);
    scene->closeStampOverview();
    EXPECT_FALSE(scene->getFooter()->isMenuItemEnabled()) << "the card does not close under the dialog";
    settle();
    pressButton(first, "_button_login_bonus_ok");
    settle();
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(scene->getFooter()->isMenuItemEnabled());
    EXPECT_TRUE(scene->getScrollView()->isTouchEnabled());
    scene->showRewardDetail(stamp(0, day(2)));
    ASSERT_NE(scene->getRewardDialog(), nullptr);
    EXPECT_NE(scene->getRewardDialog()->m_uID, firstId);
}

// 480 points: the card in the scroll view; 512: the scene's card alone; taller: the scene's card
// with the locked scroll view over it. The dialog shows on each.
TEST_F(EtcLoginCheckTest, TheCardLiesWhereTheScreenHeightPutsItAndTheDialogShowsOnEach)
{
    const struct {
        float frame;
        bool sceneCard;
        bool scrollView;
        bool bar;
    } cases[] = {{480.f, false, true, true}, {512.f, true, false, false}, {568.f, true, true, false}};
    for (const auto& c : cases) {
        CCBSceneEtcCheckLoginBonus* scene = open(c.frame);
        ASSERT_NE(scene, nullptr) << c.frame;
        CCBScenePartsListScrollView* view = scene->getScrollView();
        EXPECT_EQ(scene->getStampOverview()->isVisible(), c.sceneCard) << c.frame;
        EXPECT_EQ(view->isVisible(), c.scrollView) << c.frame;
        EXPECT_EQ(view->isScrollLock(), c.frame > 512.f) << c.frame;
        EXPECT_EQ(view->getViewSize().height, c.frame == 480.f ? 280.f : 300.f) << c.frame;
        EXPECT_EQ(view->getPositionY(), c.frame > 512.f ? 30.f : 70.f) << c.frame;
        EXPECT_EQ(scene->getScrollContainer()->getStampOverview()->isVisible(), c.frame == 480.f) << c.frame;
        EXPECT_EQ(scene->getStampOverview()->getDelegate() == scene, c.sceneCard) << c.frame;
        scene->showRewardDetail(stamp(0, day(1)));
        ASSERT_NE(scene->getRewardDialog(), nullptr) << c.frame;
        EXPECT_TRUE(shown(scene->getRewardDialog())) << c.frame;
        scene->pressedBack(nullptr);
        host.advance(0.5f);
    }
}

TEST_F(EtcLoginCheckTest, BackLeavesOnceForTheHubAndTheFooterForItsPage)
{
    CCBSceneEtcCheckLoginBonus* scene = open();
    ASSERT_NE(scene, nullptr);
    sounds.clear();
    scene->keyBackClicked();
    scene->pressedBack(nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "se_00003");
    EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "SceneOut");
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneEtc.ccbi");

    scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "SceneOutQuest");
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuest.ccbi");
}

} // namespace
} // namespace ccb_test
