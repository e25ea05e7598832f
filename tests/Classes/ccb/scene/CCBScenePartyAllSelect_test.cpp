// The whole-party picker: pre-picks in position order with the leader badge, renumbering,
// dimming at five, touches outside the list, the status trip and the new-mark check.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/CCBScenePartyAllSelect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "data/KvSaveDataManager.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"
#include "ccb/scene/CCBScenePartySelect.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"
#include "engine/core/CCEGLView.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"

namespace ccb_test {
namespace {

using namespace engine;

using Pick = CCBScenePartyAllSelect;

// Box monsters 1 to 8; 8 carries the new mark unless told otherwise.
std::string boxJson(bool newMark)
{
    std::string monsters;
    for (int id = 1; id <= 8; ++id) {
        char row[120];
        std::snprintf(row, sizeof row, "%s\"%04d\": {\"serialid\": 100000001, \"lv\": 1%s}", id > 1 ? ", " : "", id,
                      id == 8 && newMark ? ", \"getnew\": 1" : "");
        monsters += row;
    }
    return R"({"player": {"boxMax": 40}, "monster": {)" + monsters + "}}";
}

class PartyAllSelectTest : public SceneTest {
protected:
    PartyAllSelectTest()
    {
        loadMonsters(testing_support::slimeJson());
        loadSave(boxJson(true));
        res.write("images/layout/thmb_leader.png", testing_support::pngBytes(8, 8));
        for (int n = 2; n <= Pick::kSelectMax; ++n) {
            char file[48];
            std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", n);
            res.write(file, testing_support::pngBytes(8, 8));
        }
        SceneFileWriter file("CCBScenePartyAllSelect");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCBScenePartsListPartyAllSelect")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("position", SceneValue::position(0, 100))
                            .set("contentSize", SceneValue::size(320, 250)));
        for (const char* button : {"_ccbButtonOK", "_ccbButtonClear", "_ccbButtonChange"}) {
            file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
        }
        file.root().add(SceneNode("CCSpriteButtonBase")
                            .member(kSceneTargetDocumentRoot, "_ccbSpriteScrollLock")
                            .set("tag", SceneValue::integer(Pick::kScrollLockTag)));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBScenePartyAllSelect.ccbi", std::string(bytes.begin(), bytes.end()));
        writeScene("CCBSceneParty.ccbi");
        writeScene("CCBSceneStatus.ccbi");
        reset();
    }
    ~PartyAllSelectTest() override { reset(); }
    static void reset()
    {
        Pick::m_selectList.clear();
        Pick::m_selectInventoryIds.clear();
        Pick::m_changeMemberFlag = false;
        Pick::setPartyData(SavePartyData());
        StateManager::scroll_stateSaveFlag = false;
        for (int slot = 0; slot < CCBSceneParty::kSlotCount; ++slot) {
            CCBSceneParty::setLocalPartyData(slot, SavePartyData());
        }
        CCBSceneParty::m_nSlot = 0;
        CCBSceneParty::m_bChangePartyData = false;
    }
    Pick* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePartyAllSelect.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        Pick* scene = running && running->getChildrenCount()
                          ? dynamic_cast<Pick*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static CCSpriteMonsterIcon* icon(Pick* scene, int id)
    {
        return scene->getList()->getThumbnailByTag(scene->getList()->getTagByInventoryId(id));
    }
    static void tap(Pick* scene, int id, CCTouch* touch = nullptr)
    {
        CCSpriteMonsterIcon* cell = icon(scene, id);
        ASSERT_NE(cell, nullptr) << id;
        scene->eventTouchBegan(cell, touch);
        scene->eventTouchEnd(cell, touch);
    }
    static std::vector<int> picks()
    {
        std::vector<int> ids;
        for (CCSpriteMonsterIcon* pick : Pick::m_selectList) {
            ids.push_back(pick->getInventoryId());
        }
        return ids;
    }
    // "L" for the leader badge, the count for the others, "" without one.
    static std::string badge(Pick* scene, int id)
    {
        auto* sprite = dynamic_cast<CCSprite*>(icon(scene, id)->getChildByTag(Pick::kCountSpriteTag));
        if (!sprite || !sprite->getTexture()) {
            return "";
        }
        const std::string path = sprite->getTexture()->getPath();
        return path.find("thmb_leader") != std::string::npos ? "L" : path.substr(path.size() - 6, 2);
    }
};

TEST_F(PartyAllSelectTest, PrePicksFollowThePositionsAndTheLeaderBadgeMovesOnAnUnpick)
{
    SavePartyData party;
    party.leader = 5;
    party.member2 = 2;
    party.member4 = 7;
    Pick::setPartyData(party);
    Pick* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(picks(), (std::vector<int>{5, 2, 7}));
    EXPECT_EQ(badge(scene, 5), "L");
    EXPECT_EQ(badge(scene, 2), "02");
    EXPECT_EQ(badge(scene, 7), "03");
    EXPECT_TRUE(scene->getOKButton()->isEnabled());

    tap(scene, 5);
    EXPECT_EQ(picks(), (std::vector<int>{2, 7}));
    EXPECT_EQ(badge(scene, 2), "L");
    EXPECT_EQ(badge(scene, 7), "02");
    EXPECT_EQ(badge(scene, 5), "");

    // Five picks dim every other icon; a sixth is refused silently.
    for (int id : {1, 3, 4}) {
        tap(scene, id);
    }
    EXPECT_TRUE(icon(scene, 6)->isBlackLayerVisible());
    sounds.clear();
    tap(scene, 6);
    EXPECT_EQ(picks().size(), 5u);
    EXPECT_TRUE(sounds.empty());
    tap(scene, 4);
    EXPECT_FALSE(icon(scene, 6)->isBlackLayerVisible());

    // OK writes the picks into the party on screen, the first as leader.
    scene->pressedOK(nullptr, CCControlEventTouchUpInside);
    SavePartyData local;
    CCBSceneParty::getLocalPartyData(0, &local);
    EXPECT_EQ(local.leader, 2);
    EXPECT_EQ(local.member1, 7);
    EXPECT_EQ(local.member3, 3);
    EXPECT_EQ(local.member4, -1);
    EXPECT_TRUE(CCBSceneParty::m_bChangePartyData);
}

TEST_F(PartyAllSelectTest, ATouchOutsideTheVisibleListIsNoTapAndWithoutPicksOkIsOff)
{
    Pick* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->getOKButton()->isEnabled());
    CCTouch outside;
    outside.setTouchInfo(0, 10.f, 10.f);  // screen y: under the caption
    tap(scene, 1, &outside);
    EXPECT_TRUE(picks().empty());
    CCTouch inside;
    inside.setTouchInfo(0, 30.f, 250.f);
    tap(scene, 1, &inside);
    EXPECT_EQ(picks(), (std::vector<int>{1}));
}

TEST_F(PartyAllSelectTest, WithTheScrollLockADragPicksEachIconItCrossesOnce)
{
    Pick* scene = open();
    ASSERT_NE(scene, nullptr);
    CCNode* lock = scene->getList()->getParent()->getChildByTag(Pick::kScrollLockTag);
    ASSERT_NE(lock, nullptr);
    scene->eventTouchBegan(lock, nullptr);
    scene->eventTouchEnd(lock, nullptr);
    ASSERT_TRUE(scene->isDragSelectMode());

    // Over an icon: its box raised by the list's offset and 118 points.
    auto over = [scene](int id) {
        CCRect box = icon(scene, id)->boundingBox();
        auto* touch = new CCTouch();
        touch->autorelease();
        const float y = box.getMidY() + scene->getList()->getContentOffset().y + 118.f;
        touch->setTouchInfo(0, box.getMidX(), CCDirector::sharedDirector()->getWinSize().height - y);  // screen y
        CCSet* touches = new CCSet();
        touches->autorelease();
        touches->addObject(touch);
        return touches;
    };
    scene->eventTouchBegan(icon(scene, 1), nullptr);
    scene->ccTouchesBegan(over(1), nullptr);
    for (int id : {1, 1, 2, 3}) {
        scene->ccTouchesMoved(over(id), nullptr);
    }
    EXPECT_EQ(picks(), (std::vector<int>{1, 2, 3}));
    // The tap that ends the drag on its first icon does not undo it.
    scene->eventTouchEnd(icon(scene, 1), nullptr);
    scene->ccTouchesEnded(over(3), nullptr);
    EXPECT_EQ(picks(), (std::vector<int>{1, 2, 3}));
}

TEST_F(PartyAllSelectTest, AStatusTripKeepsThePicksInOrderAndLeavingChecksTheNewMarksOnlyWhenOneRemains)
{
    SavePartyData party;
    party.leader = 3;
    party.member1 = 1;
    Pick::setPartyData(party);
    Pick* scene = open();
    ASSERT_NE(scene, nullptr);
    tap(scene, 6);
    scene->eventLongTimeTouch(icon(scene, 2));
    host.advance(0.5f);
    EXPECT_TRUE(StateManager::scroll_stateSaveFlag);
    EXPECT_TRUE(Pick::m_changeMemberFlag);

    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(picks(), (std::vector<int>{3, 1, 6})) << "restored, not the starting party";
    EXPECT_FALSE(Pick::m_changeMemberFlag);

    http->answer("box/check_monster", FakeHttpAnswer::respond(R"({"result_code": 1, "servertime": 1800000000})"));
    scene->pressedBack(nullptr, CCControlEventTouchUpInside);
    host.advance(0.5f);
    EXPECT_NE(http->lastSent("box/check_monster"), nullptr);
    EXPECT_TRUE(Pick::m_selectList.empty());

    http->clearSent();
    loadSave(boxJson(false));
    scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedBack(nullptr, CCControlEventTouchUpInside);
    host.advance(0.5f);
    EXPECT_EQ(http->lastSent("box/check_monster"), nullptr);
}

// The single-slot picker from the sample pack over the server's save: a member of the party on
// screen opens its status page, another monster the comparison pop-up; the party editor and both
// pickers bind their lists and panels.
// Through the touch dispatcher the list hears the finger as well as the icon, whose own touch end
// comes first: a tap picks, a drag that moved the list does not.
TEST_F(PartyAllSelectTest, AFingerOnTheListPicksOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        reset();
        Pick* scene = open();
        ASSERT_NE(scene, nullptr);
        CCSpriteMonsterIcon* cell = icon(scene, 1);
        ASSERT_NE(cell, nullptr);
        fingerOn(cell, drag);
        host.advance(0.5f);
        EXPECT_EQ(picks(), drag > 0.f ? std::vector<int>{} : std::vector<int>{1}) << drag;
    }
}

TEST_F(PartyAllSelectTest, TheSamplePacksPartyScreensBindTheirPartsAndTheSinglePickerRoutesTaps)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));

    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneParty.ccbi", "SceneIn", CCInteger::create(1));
    host.tick();
    host.advance(1.2f);
    CCScene* running = host.director()->getRunningScene();
    auto* party = dynamic_cast<CCBSceneParty*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(party, nullptr);
    ASSERT_NE(party->getCarousel(), nullptr);
    EXPECT_EQ(party->getCarousel()->getTotalScreens(), 7u);

    // Slot 0 holds 1, 2, 3, 4 and 6; the tapped position 1 holds 2.
    CCBSceneParty::m_nSlot = 0;
    CCBSceneParty::m_selectCastType = 1;
    CCBSceneParty::m_selectMemberId = 2;
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePartySelect.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(1.2f);
    running = host.director()->getRunningScene();
    auto* single = dynamic_cast<CCBScenePartySelect*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(single->getList(), nullptr);
    CCBScenePartsPartySelectList* list = single->getList();
    CCSpriteMonsterIcon* member = list->getThumbnailByTag(list->getTagByInventoryId(3));
    ASSERT_NE(member, nullptr);
    single->eventTouchBegan(member, nullptr);
    single->eventTouchEnd(member, nullptr);
    host.advance(0.5f);
    running = host.director()->getRunningScene();
    auto* layer = dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSceneName(), "CCBSceneStatus.ccbi");

    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePartyAllSelect.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(1.2f);
    running = host.director()->getRunningScene();
    auto* whole = dynamic_cast<Pick*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(whole->getList(), nullptr);
    EXPECT_NE(whole->getList()->getTagByInventoryId(1), -1);
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The single picker's comparison pop-up: party slot 0 holds 1 and 2, the place of 2 is being
// changed; 5 is a free box monster.
class PartySelectPopTest : public PartyAllSelectTest {
protected:
    PartySelectPopTest()
    {
        SceneFileWriter pop("CCBScenePartsPopCompStatus");
        for (const char* timeline : {"ScenePopIn", "ScenePopIdle", "ScenePopOut"}) {
            pop.addSequence(timeline, 0.2f);
        }
        std::vector<unsigned char> popBytes = pop.bytes();
        res.write("interface/sceneparts/TestCompPop.ccbi", std::string(popBytes.begin(), popBytes.end()));
        SceneFileWriter file("CCBScenePartySelect");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutWithPop", "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCBScenePartsPartySelectList")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("position", SceneValue::position(0, 100))
                            .set("contentSize", SceneValue::size(320, 250)));
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbScenePartsPopStatus")
                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestCompPop.ccb")));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBScenePartySelect.ccbi", std::string(bytes.begin(), bytes.end()));
        loadSave(boxJson(false));
        SavePartyData party;
        party.leader = 1;
        party.member1 = 2;
        CCBSceneParty::setLocalPartyData(0, party);
        CCBSceneParty::m_nSlot = 0;
        CCBSceneParty::m_selectCastType = 1;
        CCBSceneParty::m_selectMemberId = 2;
    }
    ~PartySelectPopTest() override
    {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }
    CCBScenePartySelect* openSingle()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePartySelect.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount()
                          ? dynamic_cast<CCBScenePartySelect*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    // The pop-up comes in over a tap on the free monster 5.
    static void popIn(CCBScenePartySelect* scene, testing_support::TestHost& host)
    {
        CCBScenePartsPartySelectList* list = scene->getList();
        CCSpriteMonsterIcon* icon = list->getThumbnailByTag(list->getTagByInventoryId(5));
        ASSERT_NE(icon, nullptr);
        scene->eventTouchBegan(icon, nullptr);
        scene->eventTouchEnd(icon, nullptr);
        host.advance(0.5f);
    }
    std::string runningFile() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // The inventory id the status page was opened with, -1 without one.
    int statusInventoryId() const
    {
        CCScene* running = host.director()->getRunningScene();
        auto* layer = running && running->getChildrenCount()
                          ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        auto* parameter = layer ? dynamic_cast<CCDictionary*>(layer->getSceneParameter()) : nullptr;
        auto* id = parameter ? dynamic_cast<CCInteger*>(parameter->objectForKey("inventoryId")) : nullptr;
        return id ? id->getValue() : -1;
    }
};

TEST_F(PartySelectPopTest, TheComparisonComesInOverTheListAndCancelOrTheBackKeyTakesItAway)
{
    CCBScenePartySelect* scene = openSingle();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPop(), nullptr);
    EXPECT_FALSE(scene->getPop()->isEnabled());
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "cancel");
        popIn(scene, host);
        EXPECT_EQ(scene->getCandidate(), 5);
        EXPECT_TRUE(scene->getPop()->isEnabled());
        EXPECT_FALSE(scene->getList()->isTouchEnabled()) << "the list waits under the pop-up";
        if (backKey) {
            scene->keyBackClicked();
        } else {
            scene->pressedButtonBottom(nullptr, 0);
        }
        host.advance(0.5f);
        EXPECT_FALSE(scene->getPop()->isEnabled());
        EXPECT_TRUE(scene->getList()->isTouchEnabled());
        EXPECT_EQ(runningFile(), "CCBScenePartySelect.ccbi");
    }
    SavePartyData local;
    CCBSceneParty::getLocalPartyData(0, &local);
    EXPECT_EQ(local.member1, 2) << "nothing changed";
    EXPECT_FALSE(CCBSceneParty::m_bChangePartyData);
}

TEST_F(PartySelectPopTest, ChangePutsTheCandidateInThePlaceAndLeavesForTheParty)
{
    CCBScenePartySelect* scene = openSingle();
    ASSERT_NE(scene, nullptr);
    popIn(scene, host);
    scene->pressedButtonTop(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneParty.ccbi");
    SavePartyData local;
    CCBSceneParty::getLocalPartyData(0, &local);
    EXPECT_EQ(local.leader, 1);
    EXPECT_EQ(local.member1, 5);
    EXPECT_TRUE(CCBSceneParty::m_bChangePartyData);
}

TEST_F(PartySelectPopTest, AFingerOnTheListOpensTheComparisonOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        CCBScenePartySelect* scene = openSingle();
        ASSERT_NE(scene, nullptr);
        CCBScenePartsPartySelectList* list = scene->getList();
        CCSpriteMonsterIcon* icon = list->getThumbnailByTag(list->getTagByInventoryId(5));
        ASSERT_NE(icon, nullptr);
        fingerOn(icon, drag);
        host.advance(0.5f);
        ASSERT_NE(scene->getPop(), nullptr);
        EXPECT_EQ(scene->getPop()->isEnabled(), drag == 0.f) << drag;
    }
}

TEST_F(PartySelectPopTest, TheListHeightFollowsTheScreenAndTheWholePartyListGrowsOnce)
{
    const struct {
        float design;
        float viewHeight;
        float growth;  // the whole-party list's raise for the screen height
    } cases[] = {{480.f, 280.f, 110.f}, {512.f, 310.f, 100.f}, {568.f, 363.f, 50.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, c.design, kResolutionShowAll);
        CCBScenePartySelect* single = openSingle();
        ASSERT_NE(single, nullptr);
        EXPECT_FLOAT_EQ(single->getList()->getViewSize().height, c.viewHeight);
        const float plain = single->getList()->getContainer()->getContentSize().height;
        Pick* whole = open();
        ASSERT_NE(whole, nullptr);
        EXPECT_FLOAT_EQ(whole->getList()->getViewSize().height, c.viewHeight);
        EXPECT_FLOAT_EQ(whole->getList()->getContainer()->getContentSize().height, plain + c.growth);
    }
}

TEST_F(PartySelectPopTest, ThePopUpsStatusButtonsOpenTheCurrentMemberOrTheCandidate)
{
    const struct {
        bool candidate;
        int inventoryId;
    } cases[] = {{false, 2}, {true, 5}};
    for (const auto& c : cases) {
        CCBScenePartySelect* scene = openSingle();
        ASSERT_NE(scene, nullptr);
        popIn(scene, host);
        if (c.candidate) {
            scene->pressedButtonMonsterDst(nullptr, 0);
        } else {
            scene->pressedButtonMonsterSrc(nullptr, 0);
        }
        host.advance(0.5f);
        EXPECT_EQ(runningFile(), "CCBSceneStatus.ccbi");
        EXPECT_EQ(statusInventoryId(), c.inventoryId);
    }
}

} // namespace
} // namespace ccb_test
