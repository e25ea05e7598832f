// The team editor: fresh entry and kept working copy, release all, the page arrows without
// wrap, the save on a footer exit after a change, an unchanged exit and the over-cost back;
// the picker's remove entry, its two ways of answering a tap, its sort controls, the
// tutorial lock and the back button's event rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scene/CCBSceneTeamSelect.h"
#include "ccb/sceneparts/CCBScenePartsTeamPanel.h"
#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/ThumbnailSprite.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

class TeamSceneTest : public SceneTest {
protected:
    TeamSceneTest()
    {
        writeSceneFile("interface/scene/CCBSceneTeam.ccbi", "CCBSceneTeam", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest", "SceneToStatus", "SceneSave"}) {
                file.addSequence(name, 0.2f);
            }
            file.addSequence("SceneIdle", 1.f);
            file.chain("SceneIn", "SceneIdle");
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            for (const char* name : {"_ccbNodePanel", "_ccbNodeArrowLeft", "_ccbNodeArrowRight", "_ccbTutorialArrowNode"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
            for (const char* name : {"_ccbButtonReset", "_ccbButtonBack"}) {
                file.root().add(SceneNode("CCControlButton")
                                    .member(kSceneTargetDocumentRoot, name)
                                    .set("preferedSize", SceneValue::size(80, 40)));
            }
        });
        writeSceneFile(CCBScenePartsTeamPanel::kFile, "CCBScenePartsTeamPanel", [](SceneFileWriter& file) {
            for (const char* name : {"_ccbNodeLeaderPos", "_ccbNodeMember1Pos", "_ccbNodeMember2Pos",
                                     "_ccbNodeMember3Pos", "_ccbNodeMember4Pos"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
        });
        writeSceneFile(CCBSceneTeam::kLeftArrowFile, "CCNode", nullptr);
        writeSceneFile(CCBSceneTeam::kRightArrowFile, "CCNode", nullptr);
        for (const char* next : {"CCBSceneWarrior.ccbi", "CCBSceneTeamSelect.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        loadMaster(R"({"character": {"character_data": {"CH1": {"cost": 10}, "CH2": {"cost": 15}}}})");
    }
    // Slot 0 holds 1, 2, 3; slot 1 holds 4 alone; the cost limit is given.
    void loadPlayer(int costLimit, int teamSlot = 0, int tutorial = 100)
    {
        loadSave(R"({"player": {"usrId": 1, "tutorial": )" + std::to_string(tutorial) + R"(, "teamSlot": )" +
                 std::to_string(teamSlot) +
                 R"(, "totalCost": )" + std::to_string(costLimit) +
                 R"(}, "character": {"0001": {"serialid": "CH1", "lv": 1}, "0002": {"serialid": "CH2", "lv": 1},)"
                 R"( "0003": {"serialid": "CH1", "lv": 1}, "0004": {"serialid": "CH2", "lv": 1}},)"
                 R"( "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1},)"
                 R"( "0001": {"leader": 4, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
    }
    CCBSceneTeam* open(bool fresh)
    {
        CCInteger* one = CCInteger::create(1);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTeam.ccbi", "SceneIn", fresh ? one : nullptr);
        host.tick();
        host.advance(1.4f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneTeam*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static SaveTeamData local(int slot)
    {
        SaveTeamData team;
        CCBSceneTeam::getLocalTeamData(slot, team);
        return team;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(TeamSceneTest, ReleaseAllKeepsTheLeaderAndTheArrowsStopAtBothEnds)
{
    loadPlayer(100);
    CCBSceneTeam* team = open(true);
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->getCarousel(), nullptr);
    EXPECT_FALSE(CCBSceneTeam::isChanged());
    EXPECT_FALSE(team->getLeftArrow()->isVisible()) << "page 0";
    EXPECT_TRUE(team->getRightArrow()->isVisible());
    team->scrollLayerScrolledToPageNumber(team->getCarousel(), 4);
    EXPECT_TRUE(team->getLeftArrow()->isVisible());
    EXPECT_FALSE(team->getRightArrow()->isVisible()) << "page 4";
    team->scrollLayerScrolledToPageNumber(team->getCarousel(), 0);

    team->pressedReset(nullptr, 0);
    settle();
    ASSERT_NE(team->getDialog(), nullptr);
    EXPECT_EQ(buttonNames(team->getDialog()), (std::vector<std::string>{"yes", "no"}));
    pressButton(team->getDialog(), "yes");
    settle();
    const SaveTeamData after = local(0);
    EXPECT_EQ(after.leader, 1);
    EXPECT_EQ(after.member1, -1);
    EXPECT_EQ(after.member2, -1);
    EXPECT_TRUE(CCBSceneTeam::isChanged());
    EXPECT_TRUE(team->isTouchEnabled()) << "back on once the dialog has closed";
    SaveTeamData saved;
    save()->getTeamDataFromSlotId(0, &saved);
    EXPECT_EQ(saved.member1, 2) << "the save data waits for the save";
}

TEST_F(TeamSceneTest, AFooterExitAfterAChangeSavesFirstThenOpensTheDestination)
{
    loadPlayer(100);
    CCBSceneTeam* team = open(true);
    ASSERT_NE(team, nullptr);
    CCBSceneTeam::m_selectCastType = 3;
    CCBSceneTeam::changeMember(4);
    team->scrollLayerScrolledToPageNumber(team->getCarousel(), 0);
    http->answer("box/changeparty", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    team->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    host.advance(0.3f);
    host.advance(0.3f);
    const FakeHttpSent* sent = http->lastSent("box/changeparty");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("0000":{"leader":1,"member1":2,"member2":3,"member3":4,"member4":-1})"),
              std::string::npos)
        << sent->body;
    EXPECT_NE(sent->body.find(R"("0002":{"leader":-1,"member1":-1)"), std::string::npos) << "empties stay -1";
    EXPECT_NE(sent->body.find(R"("select_party":"0000")"), std::string::npos) << sent->body;
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneQuest.ccbi");
    SaveTeamData saved;
    save()->getTeamDataFromSlotId(0, &saved);
    EXPECT_EQ(saved.member3, 4);
    EXPECT_EQ(runningScene()->getSceneParameter(), nullptr);
}

TEST_F(TeamSceneTest, APickerTripKeepsTheEditsAndAFreshEntryDropsThem)
{
    loadPlayer(100);
    CCBSceneTeam* team = open(true);
    ASSERT_NE(team, nullptr);
    CCBSceneTeam::m_selectCastType = 1;
    CCBSceneTeam::changeMember(-1);
    team->changeScene("CCBSceneTeamSelect.ccbi");
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneTeamSelect.ccbi");
    EXPECT_EQ(http->lastSent("box/changeparty"), nullptr) << "no save on the way to the picker";

    team = open(false);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(local(0).member1, -1) << "kept";
    team = open(true);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(local(0).member1, 2) << "reloaded";
    team->pressedBack(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneWarrior.ccbi");
    EXPECT_EQ(http->lastSent("box/changeparty"), nullptr) << "unchanged: no save";
}

TEST_F(TeamSceneTest, BackIsRefusedWhileATeamIsOverCost)
{
    loadPlayer(30);  // slot 0 costs 10 + 15 + 10 = 35
    CCBSceneTeam* team = open(true);
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->checkOverCost());
    team->pressedBack(nullptr, 0);
    settle();
    ASSERT_NE(team->getDialog(), nullptr);
    EXPECT_EQ(buttonNames(team->getDialog()), std::vector<std::string>{"ok"});
    pressButton(team->getDialog(), "ok");
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneTeam.ccbi");

    CCBSceneTeam::m_selectCastType = 2;
    CCBSceneTeam::changeMember(-1);
    EXPECT_FALSE(team->checkOverCost());
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sort images in the order the picker's scene file adds them.
const char* const kSortImages[] = {"_ccbSpriteSortFavorite", "_ccbSpriteSortGet", "_ccbSpriteSortHp",
                                   "_ccbSpriteSortAtk", "_ccbSpriteSortRarity"};

class TeamSelectTest : public TeamSceneTest {
protected:
    TeamSelectTest()
    {
        writeSceneFile("interface/scene/CCBSceneTeamSelect.ccbi", "CCBSceneTeamSelect", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneOut", "SceneToStatus"}) {
                file.addSequence(name, 0.2f);
            }
            file.addSequence("SceneIdle", 1.f);
            file.chain("SceneIn", "SceneIdle");
            file.root().add(SceneNode("CCBScenePartsTeamSelectList")
                                .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                .set("contentSize", SceneValue::size(320, 300)));
            for (const char* name : {"_ccbButtonBack", "_ccbSortButton"}) {
                file.root().add(SceneNode("CCControlButton")
                                    .member(kSceneTargetDocumentRoot, name)
                                    .set("preferedSize", SceneValue::size(80, 40)));
            }
            for (const char* name : kSortImages) {
                file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, name));
            }
            file.root().add(SceneNode("CCBScrollbarObj").member(kSceneTargetDocumentRoot, "m_ccbScrollBar"));
        });
        writeScene("CCBSceneStatus.ccbi");
    }
    // The picker for a position of slot 0, with the working copy freshly loaded.
    CCBSceneTeamSelect* pick(int castType)
    {
        open(true);
        CCBSceneTeam::m_nSlot = 0;
        CCBSceneTeam::m_selectCastType = castType;
        const SaveTeamData team = local(0);
        const int ids[] = {team.leader, team.member1, team.member2, team.member3, team.member4};
        CCBSceneTeam::m_selectMemberId = ids[castType];
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTeamSelect.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return dynamic_cast<CCBSceneTeamSelect*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    }
    static ThumbnailSprite* find(CCBSceneTeamSelect* picker, const std::function<bool(ThumbnailSprite*)>& match)
    {
        for (ThumbnailSprite* thumbnail : picker->getList()->getThumbnailList()) {
            if (match(thumbnail)) {
                return thumbnail;
            }
        }
        return nullptr;
    }
    static bool isRemove(ThumbnailSprite* t) { return t->getKind() == ThumbnailSprite::kKindRemove; }
    // The scene's own children of a type, in the scene file's order.
    template <typename T>
    static std::vector<T*> children(CCNode* scene)
    {
        std::vector<T*> out;
        for (int i = 0; i < static_cast<int>(scene->getChildren()->count()); ++i) {
            if (T* node = dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(i)))) {
                out.push_back(node);
            }
        }
        return out;
    }
    // Favourite, get, hp, atk, rarity: '1' for the visible ones.
    static std::string shownImages(CCNode* scene)
    {
        std::string out;
        for (CCSprite* image : children<CCSprite>(scene)) {
            out += image->isVisible() ? '1' : '0';
        }
        return out;
    }
};

TEST_F(TeamSelectTest, TheLeaderPositionHasNoRemoveEntryAndAMembersEmptiesIt)
{
    loadPlayer(100);
    CCBSceneTeamSelect* picker = pick(0);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(find(picker, isRemove), nullptr) << "leader position";

    picker = pick(2);
    ASSERT_NE(picker, nullptr);
    ThumbnailSprite* remove = find(picker, isRemove);
    ASSERT_NE(remove, nullptr);
    picker->thumbnailTapEvent(remove, nullptr);
    EXPECT_EQ(local(0).member2, -1);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneTeam.ccbi");
}

TEST_F(TeamSelectTest, AFreeCandidateGoesInByThePopUpAndOneInUseOpensItsStatusPage)
{
    loadPlayer(100);
    CCBSceneTeamSelect* picker = pick(3);
    ASSERT_NE(picker, nullptr);
    ThumbnailSprite* free = find(picker, [](ThumbnailSprite* t) { return t->getInventoryId() == 4 && !isRemove(t); });
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->getUnselected());
    picker->thumbnailTapEvent(free, nullptr);
    EXPECT_EQ(picker->getCandidate(), 4);
    EXPECT_FALSE(picker->getList()->isTouchEnabled()) << "until the pop-up closes";
    picker->pressedButtonTop(nullptr, 0);
    EXPECT_EQ(local(0).member3, 4);
    EXPECT_TRUE(CCBSceneTeam::isChanged());
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneTeam.ccbi");

    picker = pick(3);
    ASSERT_NE(picker, nullptr);
    ThumbnailSprite* used = find(picker, [](ThumbnailSprite* t) { return t->getInventoryId() == 2 && !isRemove(t); });
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->getUsing());
    picker->thumbnailTapEvent(used, nullptr);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneStatus.ccbi");
    EXPECT_EQ(local(0).member3, -1) << "unchanged";
}

TEST_F(TeamSelectTest, TheSortButtonLocksBackAndTheListWhileItsDialogIsOpen)
{
    loadPlayer(100);
    save()->getSaveOptionData().sortTarget = 7;
    save()->getSaveOptionData().listArrangement = 1;
    CCBSceneTeamSelect* picker = pick(3);
    ASSERT_NE(picker, nullptr);
    const std::vector<CCControlButton*> buttons = children<CCControlButton>(picker);
    ASSERT_EQ(buttons.size(), 2u);
    CCControlButton* back = buttons[0];
    EXPECT_EQ(shownImages(picker), "00100") << "the saved target's image";

    picker->pressedSort(nullptr, CCControlEventTouchUpInside);
    ASSERT_NE(picker->getSortDialog(), nullptr);
    EXPECT_EQ(sounds.back(), "se_00001");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(picker->getList()->isTouchEnabled());
    picker->pressedDialogButtonName("dialog_sort_atk");
    EXPECT_EQ(save()->getSaveOptionData().sortTarget, 9);
    EXPECT_EQ(shownImages(picker), "00010");
    picker->pressedDialogButtonName("dialog_sort_close");
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(picker->getList()->isTouchEnabled());

    save()->getSaveOptionData().listArrangement = 0;
    picker = pick(3);
    ASSERT_NE(picker, nullptr);
    sounds.clear();
    picker->pressedSort(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(picker->getSortDialog(), nullptr) << "without the dialog option";
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_TRUE(children<CCControlButton>(picker)[0]->isEnabled());
}

TEST_F(TeamSelectTest, TheScrollBarFollowsTheList)
{
    loadPlayer(100);
    CCBSceneTeamSelect* picker = pick(3);
    ASSERT_NE(picker, nullptr);
    std::vector<CCBScrollbarObj*> bars = children<CCBScrollbarObj>(picker);
    ASSERT_EQ(bars.size(), 1u);
    CCBScrollbarObj* bar = bars[0];
    // A window lower than the thumbnails, so that the list scrolls.
    CCBScenePartsThumbnailListView* list = picker->getList();
    list->setViewSize(CCSize(320, 40));
    bar->init(list);
    list->setContentOffset(list->maxContainerOffset());
    const float start = bar->getKnob()->getPositionY();
    list->setContentOffset(list->minContainerOffset());
    EXPECT_NE(bar->getKnob()->getPositionY(), start);
}

TEST_F(TeamSelectTest, TutorialStep23LocksSortAndBackAndBackTakesOnlyTouchUpInside)
{
    loadPlayer(100, 0, 23);
    CCBSceneTeamSelect* picker = pick(3);
    ASSERT_NE(picker, nullptr);
    for (CCControlButton* button : children<CCControlButton>(picker)) {
        EXPECT_FALSE(button->isEnabled());
    }
    for (CCSprite* image : children<CCSprite>(picker)) {
        EXPECT_EQ(image->getColor().r, 128);
    }

    loadPlayer(100);
    picker = pick(3);
    ASSERT_NE(picker, nullptr);
    picker->pressedBack(nullptr, CCControlEventTouchDown);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneTeamSelect.ccbi");
    picker->pressedBack(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(sounds.back(), "se_00003");
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneTeam.ccbi");
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class TeamSelectPackTest : public SceneTest {};

TEST_F(TeamSelectPackTest, ThePackPickerBindsItsListSortControlsAndPopUp)
{
    const std::string pack = testing_support::packDir();
    CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
    loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
    loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    save()->getSaveOptionData().listArrangement = 1;
    SaveTeamData team;
    team.leader = 1;
    CCBSceneTeam::setLocalTeamData(0, team);
    CCBSceneTeam::m_nSlot = 0;
    CCBSceneTeam::m_selectCastType = 1;
    CCBSceneTeam::m_selectMemberId = -1;
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* built = manager->createScene(manager->getSceneFilePath("CCBSceneTeamSelect.ccbi"), "SceneIn", nullptr);
    ASSERT_NE(built, nullptr);
    host.runScene(built);
    host.advance(1.2f);
    auto* picker = dynamic_cast<CCBSceneTeamSelect*>(static_cast<CCNode*>(built->getChildren()->objectAtIndex(0)));
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getList(), nullptr);
    ASSERT_NE(picker->getPopUp(), nullptr);

    picker->pressedSort(nullptr, CCControlEventTouchUpInside);
    ASSERT_NE(picker->getSortDialog(), nullptr);
    picker->pressedDialogButtonName("dialog_sort_close");
    settle();
    EXPECT_TRUE(picker->getList()->isTouchEnabled());

    ThumbnailSprite* free = nullptr;
    for (ThumbnailSprite* thumbnail : picker->getList()->getThumbnailList()) {
        if (thumbnail->getKind() != ThumbnailSprite::kKindRemove && !thumbnail->getUsing() &&
            !thumbnail->getUnselected()) {
            free = thumbnail;
            break;
        }
    }
    ASSERT_NE(free, nullptr);
    picker->thumbnailTapEvent(free, nullptr);
    host.advance(0.5f);
    EXPECT_TRUE(picker->getPopUp()->isEnabled()) << "after the pop-up's opening";
    picker->pressedButtonBottom(nullptr, CCControlEventTouchUpInside);
    host.advance(0.5f);
    EXPECT_TRUE(picker->getList()->isTouchEnabled()) << "after the pop-up's closing";
}

} // namespace
} // namespace ccb_test
