// The party lesson: the tutorial party editing with its working copy, its step-30 slot and its
// step-31 confirmation, and the tutorial member selection with its two requests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"
#include "ccb/scene/tutorial/CCBSceneTutorialPartySelect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPartySelectList.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

using Party = CCBSceneTutorialParty;
using Select = CCBSceneTutorialPartySelect;

constexpr int kLessonMonster = 160000165;
const char* const kOk = R"({"result_code": 1, "servertime": 1800000000})";
const char* const kRefused = R"({"result_code": 30, "servertime": 1800000000})";

SceneNode member(const char* type, const std::string& name)
{
    return SceneNode(type).member(kSceneTargetDocumentRoot, name);
}

// Monster 1 is the lesson's kind, 2 and 3 slimes; every slot is led by 2, the slot of
// "teamSlot" holds the given members besides.
std::string saveAt(int step, int teamSlot = 0, const std::string& shownMembers = "\"member1\": -1")
{
    std::string team;
    for (int slot = 0; slot < Party::kSlotCount; ++slot) {
        team += std::string(slot ? ", " : "") + "\"000" + std::to_string(slot) + "\": {\"leader\": 2" +
                (slot == teamSlot ? ", " + shownMembers : std::string()) + "}";
    }
    return "{\"player\": {\"teamSlot\": " + std::to_string(teamSlot) + ", \"tutorial\": " + std::to_string(step) +
           ", \"boxMax\": 40}, \"monster\": {\"0001\": {\"serialid\": 160000165, \"lv\": 1}, "
           "\"0002\": {\"serialid\": 100000001, \"lv\": 1}, \"0003\": {\"serialid\": 100000001, \"lv\": 1}}, "
           "\"team\": {" + team + "}}";
}

void writeFile(const testing_support::TempDir& res, const std::string& path, const std::string& rootClass,
               const std::function<void(SceneFileWriter&)>& setUp)
{
    SceneFileWriter file(rootClass);
    if (setUp) {
        setUp(file);
    }
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

// The scene files of both scenes, the party panel, the pop-up, the cursor and the navigator's lines.
void writeLessonFiles(const testing_support::TempDir& res)
{
    writeFile(res, CCBScenePartsPartyPanel::kFile, "CCBScenePartsPartyPanel", [](SceneFileWriter& f) {
        SceneNode thumbnails = member("CCNode", "_ccbThumbnails");
        for (int position = 0; position < 5; ++position) {
            thumbnails.add(SceneNode("CCSprite").set("tag", SceneValue::integer(position)));
        }
        f.root().add(thumbnails);
        f.root().add(member("CCSpriteButtonBase", "_ccbSpriteLeft"));
        f.root().add(member("CCSpriteButtonBase", "_ccbSpriteRight"));
    });
    writeFile(res, "interface/scene/CCBSceneTutorialParty.ccbi", "CCBSceneTutorialParty", [](SceneFileWriter& f) {
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus", "SceneSave"}) {
            f.addSequence(timeline, 0.2f);
        }
        f.chain("SceneIn", "SceneIdle");
        f.autoplay("SceneIn");
        SceneNode& root = f.root();
        root.add(member("CCBScenePartsTutorialFooter", "_ccbFooter"));
        root.add(member("CCBScenePartsCaption", "_ccbCaption"));
        root.add(member("CCNode", "_ccbNodePanel"));
        root.add(member("CCLayerColor", "_ccbLayerBlack"));
        for (int mark = 1; mark <= 5; ++mark) {
            root.add(member("CCSprite", "_ccbSpritePageOn" + std::to_string(mark)));
        }
        root.add(member("CCBScenePartsSupportMessage", "m_supportMessage"));
        SceneNode confirm("CCNode");
        confirm.add(member("CCControlButton", "_buttonConfirmChange").set("contentSize", SceneValue::size(120, 40)));
        root.add(confirm);
        root.add(member("CCLabelBMFont", "_ccbConfirmChangeMessage"));
    });
    writeFile(res, "interface/sceneparts/TestTutorialCompPop.ccbi", "CCBScenePartsPopCompStatus", [](SceneFileWriter& f) {
        for (const char* timeline : {"ScenePopIn", "ScenePopIdle", "ScenePopOut", "SceneIn"}) {
            f.addSequence(timeline, 0.2f);
        }
        f.root().add(member("CCControlButton", "_ccbButtonTop"));
        f.root().add(member("CCControlButton", "_ccbButtonBottom"));
    });
    writeFile(res, "interface/scene/CCBSceneTutorialPartySelect.ccbi", "CCBSceneTutorialPartySelect", [](SceneFileWriter& f) {
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneToStatus"}) {
            f.addSequence(timeline, 0.2f);
        }
        f.chain("SceneIn", "SceneIdle");
        f.autoplay("SceneIn");
        f.root().add(member("CCBScenePartsTutorialFooter", "_ccbFooter"));
        f.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
        f.root().add(member("CCBScenePartsTutorialPartySelectList", "_ccbScrollView")
                         .set("position", SceneValue::position(0, 100))
                         .set("contentSize", SceneValue::size(320, 250)));
        f.root().add(member("CCBFile", "_ccbScenePartsPopStatus")
                         .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestTutorialCompPop.ccb")));
        f.root().add(member("CCLabelBMFont", "_ccbLabel"));
        f.root().add(member("CCNode", "_ccbNaviWindow"));
    });
    writeFile(res, CCBTutorialNavigateCursor::kFile, "CCBTutorialNavigateCursor", nullptr);
    std::string pages;
    for (const char* key : {"MS_MYPAGE2_03", "MS_MYPAGE2_04", "MS_PARTY1_01", "MS_PARTY1_02", "MS_PARTY1_03",
                            "MS_PARTY1_04"}) {
        pages += std::string("<key>") + key + "</key><string>" + key + "</string>";
    }
    res.write("data-en/TutorialMessage.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + pages + "</dict></plist>");
}

class TutorialPartyTest : public SceneTest {
protected:
    TutorialPartyTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) + ", " +
                   testing_support::slimeJson(kLessonMonster) + "}, \"power_up_data\": {}}}");
        writeLessonFiles(res);
        for (const char* file : {"CCBSceneTutorialMyPage.ccbi", "CCBSceneMonster.ccbi", "CCBSceneStatus.ccbi",
                                 "CCBSceneMyPage.ccbi"}) {
            writeScene(file);
        }
    }
    ~TutorialPartyTest() override
    {
        for (SavePartyData& party : Party::m_localPartyData) {
            party = SavePartyData();
        }
        Party::m_nSlot = Party::m_nFirstSlot = 0;
        Party::m_bChangePartyData = false;
        Party::m_selectCastType = Party::m_selectMemberId = -1;
    }
    CCBSceneLayer* runningLayer() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    std::string runningFile() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class Scene> Scene* open(const char* file, CCObject* parameter)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", parameter);
        host.tick();
        host.advance(0.5f);
        auto* scene = dynamic_cast<Scene*>(runningLayer());
        EXPECT_NE(scene, nullptr) << file;
        return scene;
    }
    Party* openParty(bool fresh)
    {
        return open<Party>("CCBSceneTutorialParty.ccbi", fresh ? CCInteger::create(1) : nullptr);
    }
    static CCBScenePartsPartyPanel* pagePanel(Party* scene, int slot)
    {
        CCScrollLayer* pages = scene->getPages();
        auto* page = pages ? static_cast<CCNode*>(pages->getPages()->objectAtIndex(slot)) : nullptr;
        return page ? static_cast<CCBScenePartsPartyPanel*>(page->getChildByTag(Party::kPagePanelTag)) : nullptr;
    }
    static CCNode* thumbnail(Party* scene, int position)
    {
        CCBScenePartsPartyPanel* panel = pagePanel(scene, Party::m_nSlot);
        return panel ? panel->getThumbnails()->getChildByTag(position) : nullptr;
    }
    static bool hasCursor(CCNode* node)
    {
        for (int i = 0; node && node->getChildren() && i < static_cast<int>(node->getChildrenCount()); ++i) {
            if (dynamic_cast<CCBTutorialNavigateCursor*>(node->getChildren()->objectAtIndex(i))) {
                return true;
            }
        }
        return false;
    }
    SavePartyData savedSlot(int slot)
    {
        SavePartyData party;
        save()->getPartyDataMemberFromSlotId(slot, &party);
        return party;
    }
    int storedStep()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.tutorial;
    }
    size_t sentCount(const char* path) const
    {
        size_t count = 0;
        for (const FakeHttpSent& sent : const_cast<TutorialPartyTest*>(this)->http->sent()) {
            count += FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return count;
    }
    picojson::object lastBody(const char* path)
    {
        const FakeHttpSent* sent = http->lastSent(path);
        picojson::value body;
        if (sent) {
            picojson::parse(body, sent->body);
        }
        return body.is<picojson::object>() ? body.get<picojson::object>() : picojson::object();
    }
};

TEST_F(TutorialPartyTest, TheParameterOneReloadsTheWorkingCopyAndNoneKeepsIt)
{
    loadSave(saveAt(30, 1));
    Party::m_localPartyData[1].member3 = 3;
    Party::m_bChangePartyData = true;
    Party::m_nSlot = 4;
    ASSERT_NE(openParty(true), nullptr);
    EXPECT_EQ(Party::m_nSlot, 1);
    EXPECT_EQ(Party::m_nFirstSlot, 1);
    EXPECT_FALSE(Party::m_bChangePartyData);
    EXPECT_EQ(Party::m_localPartyData[1].leader, 2);
    EXPECT_EQ(Party::m_localPartyData[1].member3, -1);

    Party::m_localPartyData[1].member2 = 3;
    Party::m_bChangePartyData = true;
    ASSERT_NE(openParty(false), nullptr);
    EXPECT_TRUE(Party::m_bChangePartyData);
    EXPECT_EQ(Party::m_localPartyData[1].member2, 3);
    EXPECT_EQ(Party::m_nSlot, 1);
}

TEST_F(TutorialPartyTest, AtStepThirtyOnlyTheFirstEmptyMemberOpensTheSelectionWithoutASave)
{
    loadSave(saveAt(30));
    Party* scene = openParty(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPages(), nullptr) << "the pages are built when SceneIdle ends";
    EXPECT_EQ(scene->getPages()->getTotalScreens(), 5u);
    EXPECT_TRUE(hasCursor(pagePanel(scene, 0)));
    EXPECT_FALSE(hasCursor(pagePanel(scene, 1))) << "only the shown slot is marked";
    // The pages do not wrap: the left arrow on the first page stays there.
    CCNode* left = CCNode::create();
    left->setTag(CCBScenePartsPartyPanel::kTagLeftArrow);
    scene->eventTouchEnd(left, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(scene->getPages()->getCurrentScreen(), 0u);
    EXPECT_EQ(Party::m_nSlot, 0);

    for (int position : {0, 2}) {
        scene->eventTouchEnd(thumbnail(scene, position), nullptr);
        host.advance(0.5f);
        EXPECT_EQ(runningFile(), "CCBSceneTutorialParty.ccbi") << position;
    }
    // Even with a change pending the way to the member selection saves nothing.
    Party::m_bChangePartyData = true;
    scene->eventTouchEnd(thumbnail(scene, 1), nullptr);
    EXPECT_EQ(Party::m_selectCastType, 1);
    EXPECT_EQ(Party::m_selectMemberId, -1);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneTutorialPartySelect.ccbi");
    EXPECT_EQ(sentCount("box/changeparty"), 0u);
}

TEST_F(TutorialPartyTest, LeavingSavesAllFiveSlotsOnlyWhenSomethingChanged)
{
    struct Case {
        bool changed;
        int page;
        bool saves;
    } cases[] = {{false, 0, false}, {true, 0, true}, {false, 3, true}};
    for (const Case& c : cases) {
        loadSave(saveAt(100));
        http->clearSent();
        http->answer("box/changeparty", FakeHttpAnswer::respond(kOk));
        Party* scene = openParty(true);
        ASSERT_NE(scene, nullptr);
        if (c.changed) {
            Party::m_localPartyData[2].member1 = 3;
            Party::m_bChangePartyData = true;
        }
        scene->getPages()->selectPage(c.page);
        scene->scrollLayerScrolledToPageNumber(scene->getPages(), static_cast<unsigned int>(c.page));
        scene->pressedBack(nullptr);
        host.advance(0.3f);
        if (c.saves) {
            EXPECT_EQ(runningFile(), "CCBSceneTutorialParty.ccbi") << "the save comes first";
        }
        host.advance(0.6f);
        EXPECT_EQ(runningFile(), "CCBSceneMonster.ccbi");
        ASSERT_EQ(sentCount("box/changeparty"), c.saves ? 1u : 0u) << c.changed << c.page;
        if (c.saves) {
            picojson::object body = lastBody("box/changeparty");
            const picojson::object& parties = body["changeparty"].get<picojson::object>();
            EXPECT_EQ(parties.size(), 5u);
            EXPECT_EQ(parties.at("0002").get<picojson::object>().at("member1").get<double>(), c.changed ? 3 : -1);
            EXPECT_EQ(body["select_party"].get<std::string>(), "000" + std::to_string(c.page));
            EXPECT_EQ(body.count("tutorial"), 0u);
            SavePlayerData player;
            save()->getPlayerData(&player);
            EXPECT_EQ(player.teamSlot, c.page);
            EXPECT_EQ(savedSlot(2).member1, c.changed ? 3 : -1);
        }
    }
}

TEST_F(TutorialPartyTest, AFailedSaveKeepsTheCopyAndTheErrorButtonSendsItAgain)
{
    loadSave(saveAt(100));
    http->answerOnce("box/changeparty", FakeHttpAnswer::respond(kRefused));
    http->answer("box/changeparty", FakeHttpAnswer::respond(kOk));
    Party* scene = openParty(true);
    ASSERT_NE(scene, nullptr);
    Party::m_localPartyData[0].member1 = 3;
    Party::m_bChangePartyData = true;
    scene->pressedBack(nullptr);
    host.advance(0.9f);
    ASSERT_EQ(sentCount("box/changeparty"), 1u);
    EXPECT_EQ(runningFile(), "CCBSceneTutorialParty.ccbi");
    EXPECT_TRUE(Party::m_bChangePartyData);
    EXPECT_EQ(Party::m_localPartyData[0].member1, 3);
    EXPECT_EQ(savedSlot(0).member1, -1) << "nothing is stored before the answer succeeds";

    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.9f);
    EXPECT_EQ(sentCount("box/changeparty"), 2u);
    EXPECT_EQ(savedSlot(0).member1, 3);
    EXPECT_EQ(runningFile(), "CCBSceneMonster.ccbi");
}

TEST_F(TutorialPartyTest, TheStepThirtyOneVisitLeadsFromTheNavigatorToTheConfirmationAndHome)
{
    loadSave(saveAt(31));
    http->answer("box/changeparty", FakeHttpAnswer::respond(kOk));
    // As the member selection leaves it: monster 1 is member1 of the shown slot.
    for (int slot = 0; slot < Party::kSlotCount; ++slot) {
        save()->getPartyDataMemberFromSlotId(slot, &Party::m_localPartyData[slot]);
    }
    Party::m_localPartyData[0].member1 = 1;
    Party::m_bChangePartyData = true;
    Party* scene = openParty(false);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(savedSlot(0).member1, 1) << "the entry writes the shown slot";
    CCControlButton* confirm = scene->getConfirmButton();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->getParent()->isVisible());

    for (int line = 2; line <= 4; ++line) {
        host.tap(CCPoint(160, 240));
        host.advance(0.1f);
        EXPECT_FALSE(confirm->isEnabled()) << "line " << line;
    }
    host.tap(CCPoint(160, 240));
    host.advance(0.1f);
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_TRUE(confirm->getParent()->isVisible());
    EXPECT_NE(confirm->getChildByTag(Party::kCursorTag), nullptr);

    scene->pressedConfirmChange(confirm, CCControlEventTouchUpInside);
    settle();
    DialogObj* dialog = scene->getConfirmDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"confirm_no", "confirm_yes"}));
    EXPECT_EQ(confirm->getChildByTag(Party::kCursorTag), nullptr);
    pressButton(dialog, "confirm_no");
    EXPECT_TRUE(dialog->isOpen()) << "confirm_no is disabled";
    pressButton(dialog, "confirm_yes");
    host.advance(1.f);
    ASSERT_EQ(sentCount("box/changeparty"), 1u);
    EXPECT_EQ(runningFile(), "CCBSceneTutorialMyPage.ccbi");
    EXPECT_EQ(savedSlot(0).member1, 1);
}

TEST_F(TutorialPartyTest, AFooterPressStoresTheChangeAtOnceWithoutARequest)
{
    loadSave(saveAt(100));
    Party* scene = openParty(true);
    ASSERT_NE(scene, nullptr);
    Party::m_localPartyData[3].member1 = 3;
    Party::m_bChangePartyData = true;
    scene->getTutorialFooter()->setMenuItemEnabled(true);
    scene->getTutorialFooter()->pressedMypage(nullptr);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(sentCount("box/changeparty"), 0u);
    EXPECT_EQ(savedSlot(3).member1, 3);
}

TEST_F(TutorialPartyTest, TheResetDialogOpensOnlyWithTouchAndItsYesEmptiesTheMembers)
{
    loadSave(saveAt(100, 0, "\"member1\": 1, \"member2\": 3"));
    Party* scene = openParty(true);
    ASSERT_NE(scene, nullptr);
    scene->pressedReset(nullptr);
    settle();
    EXPECT_FALSE(scene->getResetDialog()->isOpen()) << "the scene's touch is off after its entry";
    scene->setTouchEnabled(true);
    scene->pressedReset(nullptr);
    settle();
    ASSERT_TRUE(scene->getResetDialog()->isOpen());
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_EQ(buttonNames(scene->getResetDialog()), (std::vector<std::string>{"no", "yes"}));
    pressButton(scene->getResetDialog(), "yes");
    settle();
    EXPECT_FALSE(scene->getResetDialog()->isOpen());
    EXPECT_EQ(Party::m_localPartyData[0].leader, 2);
    EXPECT_EQ(Party::m_localPartyData[0].member1, -1);
    EXPECT_EQ(Party::m_localPartyData[0].member2, -1);
    EXPECT_TRUE(Party::m_bChangePartyData);
    EXPECT_EQ(savedSlot(0).member1, 1) << "the save waits for the confirmation";
}

TEST_F(TutorialPartyTest, TheWorkingCopyChangesByStepAndResetKeepsTheLeader)
{
    loadSave(saveAt(30, 0, "\"member1\": 3"));
    for (int slot = 0; slot < Party::kSlotCount; ++slot) {
        save()->getPartyDataMemberFromSlotId(slot, &Party::m_localPartyData[slot]);
    }
    Party::m_selectCastType = 3;
    Party::changeMember(1);
    EXPECT_EQ(Party::m_localPartyData[0].member1, 1) << "at step 30 member1 takes it";
    EXPECT_EQ(Party::m_localPartyData[0].member3, -1);
    EXPECT_EQ(savedSlot(0).member1, 1);

    loadSave(saveAt(100));
    Party::m_bChangePartyData = false;
    Party::changeMember(Party::m_localPartyData[0].member3);
    EXPECT_FALSE(Party::m_bChangePartyData) << "the same id again is no change";
    Party::changeMember(3);
    EXPECT_EQ(Party::m_localPartyData[0].member3, 3);
    EXPECT_TRUE(Party::m_bChangePartyData);

    Party::m_bChangePartyData = false;
    Party::resetMember(0);
    EXPECT_EQ(Party::m_localPartyData[0].leader, 2);
    EXPECT_EQ(Party::m_localPartyData[0].member1, -1);
    EXPECT_EQ(Party::m_localPartyData[0].member3, -1);
    EXPECT_TRUE(Party::m_bChangePartyData);
    EXPECT_TRUE(Party::checkMemberByInventoryId(3)) << "the saved parties, not the emptied copy";
}

TEST_F(TutorialPartyTest, ThePanelPartShowsLevelsAtTheMaximumAndEmptyPlaces)
{
    loadSave(R"({"player": {"tutorial": 30}, "monster": {"0001": {"serialid": 100000001, "lv": 9},
                 "0002": {"serialid": 100000001, "lv": 50}, "0003": {"serialid": 100000001, "lv": 12}}})");
    writeStrings("\"CCBSCENEPARTSTUTORIALPARTYPANEL_24_0\" = \"Party %d\";\n"
                 "\"CCBSCENEPARTSTUTORIALPARTYPANEL_259_0\" = \"MAX\";\n"
                 "\"CCBSCENEPARTSTUTORIALPARTYPANEL_283_0\" = \"Lv:MAX\";\n");
    writeSceneFile("interface/sceneparts/TestTutorialPartyPanel.ccbi", "CCBScenePartsTutorialPartyPanel",
                   [](SceneFileWriter& f) {
                       SceneNode thumbnails = member("CCNode", "_ccbThumbnails").set("position", SceneValue::position(10, 20));
                       SceneNode levels = member("CCNode", "_ccbLevels");
                       for (int position = 0; position < 5; ++position) {
                           thumbnails.add(SceneNode("CCSprite")
                                              .set("position", SceneValue::position(50.f * position, 0))
                                              .set("contentSize", SceneValue::size(44, 44)));
                           levels.add(SceneNode("CCLabelBMFont"));
                           f.root().add(member("CCSprite", "_ccbMemberText" + std::to_string(position + 1)));
                       }
                       f.root().add(thumbnails);
                       f.root().add(levels);
                       f.root().add(member("CCNode", "_ccbStatusFrame").set("position", SceneValue::position(0, 100)));
                       f.root().add(member("CCLabelBMFont", "_ccbLabelPartyNumber"));
                       f.root().add(member("CCSpriteButtonBase", "_ccbSpriteLeft"));
                   });
    auto* panel = dynamic_cast<CCBScenePartsTutorialPartyPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/TestTutorialPartyPanel.ccbi"));
    ASSERT_NE(panel, nullptr);
    SavePartyData party;
    party.leader = 1;
    party.member1 = 2;
    party.member3 = 3;
    panel->init(party, 2, nullptr);
    EXPECT_EQ(std::string(panel->getPartyNumber()->getString()), "Party 3");
    struct Place {
        int position;
        bool filled;
        const char* level;   // the level label beside the thumbnail
        const char* status;  // the label in the status frame
    } places[] = {{0, true, "Lv:9", "Lv:  9"}, {1, true, "MAX", "Lv:MAX"}, {2, false, "", ""},
                  {3, true, "Lv:12", "Lv:12"}, {4, false, "", ""}};
    for (const Place& p : places) {
        auto* level = static_cast<CCLabelBMFont*>(panel->getLevels()->getChildren()->objectAtIndex(p.position));
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(panel->getThumbnails()->getChildByTag(p.position));
        ASSERT_NE(icon, nullptr) << p.position;
        EXPECT_FLOAT_EQ(icon->getPositionX(), 50.f * p.position);
        EXPECT_EQ(level->isVisible(), p.filled) << p.position;
        EXPECT_EQ(panel->getMemberText(p.position)->isVisible(), !p.filled) << p.position;
        auto* status = dynamic_cast<CCLabelBMFont*>(panel->getStatusFrame()->getChildByTag(100 * (p.position + 1) + 2));
        EXPECT_EQ(status != nullptr, p.filled) << p.position;
        if (p.filled) {
            EXPECT_EQ(std::string(level->getString()), p.level);
            EXPECT_EQ(std::string(status->getString()), p.status);
            EXPECT_FLOAT_EQ(status->getPositionY(), -7.f);
        }
    }
    EXPECT_FALSE(panel->getLeftArrow()->isVisible());

    panel->addNavigationCursol(2);
    CCBTutorialNavigateCursor* cursor = nullptr;
    for (int i = 0; i < static_cast<int>(panel->getChildrenCount()); ++i) {
        cursor = cursor ? cursor : dynamic_cast<CCBTutorialNavigateCursor*>(panel->getChildren()->objectAtIndex(i));
    }
    ASSERT_NE(cursor, nullptr);
    EXPECT_FLOAT_EQ(cursor->getPositionX(), 100.f + 10.f - 0.78f);
    EXPECT_FLOAT_EQ(cursor->getPositionY(), 20.f + 100.f + 0.84f);
}

// ---- The member selection ----

class TutorialPartySelectTest : public TutorialPartyTest {
protected:
    // The shown slot holds leader 2 and the slime 3 as member2; the copy is loaded from the save.
    Select* openSelect(int step, int teamSlot = 0)
    {
        loadSave(saveAt(step, teamSlot, "\"member2\": 3"));
        for (int slot = 0; slot < Party::kSlotCount; ++slot) {
            save()->getPartyDataMemberFromSlotId(slot, &Party::m_localPartyData[slot]);
        }
        Party::m_nSlot = Party::m_nFirstSlot = teamSlot;
        return open<Select>("CCBSceneTutorialPartySelect.ccbi", nullptr);
    }
    static CCSpriteMonsterIcon* iconOf(Select* scene, int inventoryId)
    {
        CCBScenePartsTutorialPartySelectList* list = scene->getList();
        return list ? list->getThumbnailByTag(list->getTagByInventoryId(inventoryId)) : nullptr;
    }
    bool popInRan(Select* scene)
    {
        host.advance(0.3f);
        return scene->getPop()->isEnabled();
    }
};

TEST_F(TutorialPartySelectTest, OnlyTheFreeLessonMonsterOpensThePopUpWithItsBottomButtonDisabled)
{
    struct Case {
        int step;
        int id;
        bool pops;
    } cases[] = {{30, 2, false}, {30, 3, false}, {100, 1, false}, {30, 1, true}};
    for (const Case& c : cases) {
        Select* scene = openSelect(c.step);
        ASSERT_NE(scene, nullptr);
        CCSpriteMonsterIcon* lesson = iconOf(scene, 1);
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(lesson->getChildByTag(CCBScenePartsTutorialPartySelectList::kCursorTag) != nullptr, c.step == 30);
        EXPECT_TRUE(iconOf(scene, 3)->getUsing());
        scene->eventTouchEnd(iconOf(scene, c.id), nullptr);
        EXPECT_EQ(scene->getSelectedId(), c.id);
        EXPECT_EQ(popInRan(scene), c.pops) << c.step << " " << c.id;
        EXPECT_EQ(scene->getList()->isTouchEnabled(), !c.pops);
        if (c.pops) {
            EXPECT_FALSE(scene->getPop()->getButtonBottom()->isEnabled());
            EXPECT_EQ(lesson->getChildByTag(CCBScenePartsTutorialPartySelectList::kCursorTag), nullptr);
        }
    }
    // A lesson-kind monster already in the shown party does not open it either.
    Select* scene = openSelect(30);
    ASSERT_NE(scene, nullptr);
    iconOf(scene, 1)->setPartyUsing(true);
    scene->eventTouchEnd(iconOf(scene, 1), nullptr);
    EXPECT_FALSE(popInRan(scene));
}

TEST_F(TutorialPartySelectTest, TheTopButtonStoresTheShownSlotThenReportsStepThirtyOne)
{
    for (int teamSlot : {0, 2}) {
        http->clearSent();
        http->answer("box/changeparty", FakeHttpAnswer::respond(kOk));
        http->answer("update/tutorial", FakeHttpAnswer::respond(kOk));
        Select* scene = openSelect(30, teamSlot);
        ASSERT_NE(scene, nullptr);
        scene->eventTouchEnd(iconOf(scene, 1), nullptr);
        host.advance(0.3f);
        scene->pressedButtonTop(nullptr, CCControlEventTouchUpInside);
        host.tick();
        EXPECT_EQ(Party::m_localPartyData[teamSlot].member1, 1);
        EXPECT_TRUE(Party::m_bChangePartyData);

        picojson::object body = lastBody("box/changeparty");
        const std::string key = "000" + std::to_string(teamSlot);
        ASSERT_TRUE(body["changeparty"].is<picojson::object>());
        const picojson::object& parties = body["changeparty"].get<picojson::object>();
        ASSERT_EQ(parties.size(), 1u);
        const picojson::object& party = parties.at(key).get<picojson::object>();
        EXPECT_EQ(party.at("leader").get<double>(), 2);
        EXPECT_EQ(party.at("member1").get<double>(), 1);
        EXPECT_EQ(party.at("member2").get<double>(), 3);
        EXPECT_EQ(body["select_party"].get<std::string>(), key);

        host.advance(0.1f);
        ASSERT_EQ(sentCount("update/tutorial"), 1u);
        picojson::object step = lastBody("update/tutorial");
        ASSERT_TRUE(step["player"].is<picojson::object>());
        EXPECT_EQ(step["player"].get<picojson::object>().at("tutorial").get<double>(), 31);
        EXPECT_EQ(storedStep(), 31);
        host.advance(0.5f);
        EXPECT_EQ(runningFile(), "CCBSceneTutorialParty.ccbi");
        EXPECT_EQ(runningLayer()->getSceneParameter(), nullptr);
    }
}

TEST_F(TutorialPartySelectTest, EachFailedRequestIsSentAgainByTheErrorButton)
{
    http->answerOnce("box/changeparty", FakeHttpAnswer::respond(kRefused));
    http->answer("box/changeparty", FakeHttpAnswer::respond(kOk));
    http->answerOnce("update/tutorial", FakeHttpAnswer::respond(kRefused));
    http->answer("update/tutorial", FakeHttpAnswer::respond(kOk));
    Select* scene = openSelect(30);
    ASSERT_NE(scene, nullptr);
    scene->eventTouchEnd(iconOf(scene, 1), nullptr);
    host.advance(0.3f);
    scene->pressedButtonTop(nullptr, CCControlEventTouchUpInside);
    host.advance(0.1f);
    EXPECT_EQ(sentCount("box/changeparty"), 1u);
    EXPECT_EQ(sentCount("update/tutorial"), 0u);
    EXPECT_EQ(Party::m_localPartyData[0].member1, 1) << "the copy stays changed";

    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.1f);
    EXPECT_EQ(sentCount("box/changeparty"), 2u);
    EXPECT_EQ(sentCount("update/tutorial"), 1u);
    EXPECT_EQ(storedStep(), 30);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->getConnectStatus()->getFlag());

    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.1f);
    EXPECT_EQ(sentCount("box/changeparty"), 2u);
    EXPECT_EQ(sentCount("update/tutorial"), 2u);
    EXPECT_EQ(storedStep(), 31);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneTutorialParty.ccbi");
}

TEST_F(TutorialPartySelectTest, AStepReportIsSentOnceAndElsewhereOnlyAppliesTheServerData)
{
    http->hold(true);
    Select* scene = openSelect(100);
    ASSERT_NE(scene, nullptr);
    scene->backScene();
    scene->backScene();
    EXPECT_EQ(sentCount("update/tutorial"), 1u);
    http->release(0, FakeHttpAnswer::respond(kOk));
    http->hold(false);
    host.advance(0.5f);
    EXPECT_EQ(storedStep(), 100);
    EXPECT_EQ(runningFile(), "CCBSceneTutorialPartySelect.ccbi");
    EXPECT_TRUE(scene->isTouchEnabled());
    scene->backScene();
    EXPECT_EQ(sentCount("update/tutorial"), 2u) << "the guard is down again";
}

// ---- Against the local game server ----

class TutorialPartyServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        writeLessonFiles(res);
        writeScene("CCBSceneTutorialMyPage.ccbi");
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        setClearFlag(true);
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) + ", " +
                   testing_support::slimeJson(kLessonMonster) + "}, \"power_up_data\": {}}}");
        // The server's new account at step 30: its starter (0000) and the first quest's monster (0001).
        ASSERT_EQ(server.command(R"({"cmd":"tutorialstep","usrId":"100000002","step":30})"), "ok tutorialstep");
        std::string team;
        for (int slot = 0; slot < Party::kSlotCount; ++slot) {
            team += std::string(slot ? ", " : "") + "\"000" + std::to_string(slot) + "\": {\"leader\": 0" +
                    (slot == 0 ? ", \"member1\": -1" : "") + "}";
        }
        loadSave("{\"player\": {\"usrId\": 100000002, \"teamSlot\": 0, \"tutorial\": 30, \"boxMax\": 40}, "
                 "\"monster\": {\"0000\": {\"serialid\": 100000001, \"lv\": 8}, "
                 "\"0001\": {\"serialid\": 160000165, \"lv\": 1}}, \"team\": {" + team + "}}");
        KvCommon::m_userKeyData = {"100000002", "00000000-0000-4000-8000-0000000000ab"};
        for (int slot = 0; slot < Party::kSlotCount; ++slot) {
            save()->getPartyDataMemberFromSlotId(slot, &Party::m_localPartyData[slot]);
        }
        Party::m_nSlot = Party::m_nFirstSlot = 0;
        Party::m_bChangePartyData = false;
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        for (SavePartyData& party : Party::m_localPartyData) {
            party = SavePartyData();
        }
        Party::m_nSlot = Party::m_nFirstSlot = 0;
        Party::m_bChangePartyData = false;
    }
    template <class Scene> Scene* running()
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<Scene*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    bool reached(const char* file)
    {
        return waitFor([file] { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == file; });
    }
};

TEST_F(TutorialPartyServerTest, TheServerKeepsTheChosenMemberThenAllFiveSlotsOfTheConfirmation)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialPartySelect.ccbi", "SceneIn", nullptr);
    ASSERT_TRUE(reached("CCBSceneTutorialPartySelect.ccbi"));
    host.advance(0.5f);
    auto* select = running<Select>();
    ASSERT_NE(select, nullptr);
    CCBScenePartsTutorialPartySelectList* list = select->getList();
    select->eventTouchEnd(list->getThumbnailByTag(list->getTagByInventoryId(1)), nullptr);
    host.advance(0.3f);
    select->pressedButtonTop(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(reached("CCBSceneTutorialParty.ccbi"));
    EXPECT_NE(server.command(R"({"cmd": "tutorialsteps"})").find("\"100000002\":31"), std::string::npos);
    const std::string chosen = server.command(R"({"cmd": "tutorialparties"})");
    EXPECT_NE(chosen.find(R"("0000":{"leader":0,"member1":1,"member2":-1)"), std::string::npos) << chosen;
    EXPECT_NE(chosen.find(R"("teamSlot":0)"), std::string::npos) << chosen;

    host.advance(0.5f);
    auto* party = running<Party>();
    ASSERT_NE(party, nullptr);
    ASSERT_NE(party->getPages(), nullptr);
    for (int line = 1; line <= 4; ++line) {
        host.tap(CCPoint(160, 240));
        host.tick();
    }
    ASSERT_TRUE(party->getConfirmButton()->isEnabled());
    party->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
    settle();
    ASSERT_NE(party->getConfirmDialog(), nullptr);
    pressButton(party->getConfirmDialog(), "confirm_yes");
    ASSERT_TRUE(reached("CCBSceneTutorialMyPage.ccbi"));
    const std::string stored = server.command(R"({"cmd": "tutorialparties"})");
    EXPECT_NE(stored.find(R"("0004":{"leader":0)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("0000":{"leader":0,"member1":1)"), std::string::npos) << stored;
    SavePartyData first;
    save()->getPartyDataMemberFromSlotId(0, &first);
    EXPECT_EQ(first.member1, 1);
}

} // namespace
} // namespace ccb_test
