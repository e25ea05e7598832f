// The home page: the team on the page, a touched monster's status and the campaign pop-ups,
// the tip of the day, the back key and the finish dialog, the news and title buttons.

#include <gtest/gtest.h>

#include <picojson.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleCharacterAnim.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBSceneMyPage.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "data/MasterLoginBonusData.h"
#include "engine/core/CCDirector.h"
#include "ccb/sceneparts/CCBScenePartsAbandon.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"
#include "ccb/sceneparts/CCBScenePartsMypageInfoWindow.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "common/KvCommon.h"
#include "data/BadgeData.h"
#include "data/BannerManager.h"
#include "data/CampaignDataList.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePartyData.h"
#include "data/SavePlayerData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "map/MapLayer.h"
#include "support/ScreenReading.h"
#include "support/TestPaths.h"

using namespace engine;
namespace reading = testing_support::reading;

namespace ccb_test {
namespace {

class HomePageTest : public SceneTest {
protected:
    HomePageTest()
    {
        DungeonClearInfo::tipsDisp = false;
        CCBSceneInformation::m_isHttpError = false;
        CampaignDataList::clear();
        writePage();
        writeFile("interface/sceneparts/CCBScenePartsAbandon.ccbi", [](SceneFileWriter& file) {
            file.addSequence("ScenePopIn", 0.3f);
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_tipsText"));
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_tipsTitle"));
        }, "CCBScenePartsAbandon");
        writeFile("interface/obj/CCBAttention.ccbi", [](SceneFileWriter& file) { file.addSequence("Attention", 0.5f); });
        writeFile("interface/sceneparts/CCBScenePartsCpPopUp09.ccbi", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(99)));
        });
        writeFile("interface/scene/CCBSceneInformation.ccbi", nullptr, "TestScene");
        writeFile("interface/scene/CCBSceneTop.ccbi", nullptr, "TestScene");
    }
    ~HomePageTest() override
    {
        CampaignDataList::clear();
        DungeonClearInfo::tipsDisp = false;
    }
    void writeFile(const std::string& name, const std::function<void(SceneFileWriter&)>& setUp,
                   const std::string& root = "CCNode")
    {
        SceneFileWriter file(root);
        if (setUp) {
            setUp(file);
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write(name, std::string(bytes.begin(), bytes.end()));
    }
    void writePage()
    {
        writeFile("interface/scene/CCBSceneMyPage.ccbi", [](SceneFileWriter& file) {
            file.addSequence("SceneIn", 0.5f);
            file.addSequence("SceneIdle", 1.f);
            file.addSequence("SceneOut", 0.5f);
            file.addSequence("SceneOutQuest", 0.5f);
            file.chain("SceneIn", "SceneIdle");
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbTeamLayer").set("contentSize", SceneValue::size(320, 200)));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbCampaignPopNode"));
            file.root().add(SceneNode("CCBScenePartsMonsterStatus").member(kSceneTargetDocumentRoot, "_ccbStatusWindow"));
            file.root().add(SceneNode("CCBScenePartsMypageInfoWindow").member(kSceneTargetDocumentRoot, "_ccbInfoWindow"));
        }, "CCBSceneMyPage");
    }
    // Five owned slimes in team slot 0, tips 1 to `tips`, the player and the quest records.
    void loadPlayer(int stamina, int tips, const std::string& quests = "{}")
    {
        std::string hints;
        for (int i = 1; i <= tips; ++i) {
            hints += (i > 1 ? ", " : "") + ("\"" + std::to_string(i) + "\": {\"title\": \"Tip " + std::to_string(i) +
                                            "\", \"message\": \"Text " + std::to_string(i) + "\"}");
        }
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
                   "}, \"power_up_data\": {}}, \"scenario\": {\"retire_hint\": {" + hints + "}}}");
        std::string monsters;
        for (int id = 1; id <= 5; ++id) {
            monsters += (id > 1 ? ", " : "") + ("\"000" + std::to_string(id) + "\": {\"serialid\": 100000001, \"lv\": 3}");
        }
        loadSave("{\"player\": {\"stamina\": " + std::to_string(stamina) +
                 ", \"staminaMax\": 20, \"teamSlot\": 0, \"boxMax\": 5, \"friendMax\": 10, \"friendPt\": 70},"
                 " \"team\": {\"0000\": {\"leader\": 1, \"member1\": 2, \"member2\": 3, \"member3\": 4, \"member4\": 5}},"
                 " \"monster\": {" + monsters + "}, \"quests\": " + quests + "}");
    }
    CCBSceneMyPage* openPage()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* built = manager->createScene(manager->getSceneFilePath("CCBSceneMyPage.ccbi"), "SceneIn", nullptr);
        if (!built) {
            return nullptr;
        }
        if (CCDirector::sharedDirector()->getRunningScene()) {
            CCDirector::sharedDirector()->replaceScene(built);  // a second page in the same test
            host.tick();
        } else {
            host.runScene(built);
        }
        host.advance(0.6f);
        return dynamic_cast<CCBSceneMyPage*>(built->getChildren()->objectAtIndex(0));
    }
    static BattleCharacterAnim* figure(CCBSceneMyPage* page, int slot)
    {
        return dynamic_cast<BattleCharacterAnim*>(page->getTeamLayer()->getChildByTag(10 - slot));
    }
    static std::string shownScene()
    {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName();
    }
};

TEST_F(HomePageTest, EntryPlacesTheTeamAndFillsTheCountWindow)
{
    loadPlayer(20, 3);
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    const CCPoint places[] = {CCPoint(160, 0), CCPoint(60, 0), CCPoint(260, 0), CCPoint(320.f / 3, 100),
                              CCPoint(640.f / 3, 100)};
    for (int k = 0; k < 5; ++k) {
        BattleCharacterAnim* one = figure(page, k);
        ASSERT_NE(one, nullptr) << k;
        EXPECT_FLOAT_EQ(one->getPositionX(), places[k].x) << k;
        EXPECT_FLOAT_EQ(one->getPositionY(), places[k].y) << k;
        EXPECT_EQ(one->getZOrder(), 10 - k);
        ASSERT_NE(one->getChildByTag(10), nullptr) << "the attention marker";
        EXPECT_FALSE(one->getChildByTag(10)->isVisible());
    }
    CCBScenePartsMypageInfoWindow* counts = page->getInfoWindow();
    EXPECT_FALSE(counts->isVisible());
    EXPECT_FALSE(page->getStatusWindow()->isVisible());
    EXPECT_EQ(page->getOverlayMode(), CCBSceneMyPage::kOverlayNone);
}

// The footer's ticker tells of stamina to recover; the banners show once the quest that opens
// them is cleared.
TEST_F(HomePageTest, TheTickerFollowsStaminaAndTheBannersWaitForTheirQuest)
{
    res.write("data-en/QuorvathMessage.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>MS_F_MYPAGE_1</key><string>Full</string><key>MS_F_MYPAGE_2</key><string>Recovering</string>"
              "</dict></plist>");
    writeFile("interface/sceneparts/CCBScenePartsFooter.ccbi", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNodeMarqueeNode"));
    }, "CCBScenePartsFooter");
    writeFile("interface/sceneparts/CCBScenePartsRotationBanner.ccbi", [](SceneFileWriter& file) {
        file.addSequence("RotationStopIn", 0.3f);
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbBanner"));
    }, "CCBScenePartsRotationBanner");
    writeFile("interface/scene/CCBSceneMyPage.ccbi", [](SceneFileWriter& file) {
        file.addSequence("SceneIn", 0.5f);
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbFooter")
                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsFooter.ccb")));
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbRotationBanner")
                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsRotationBanner.ccb")));
    }, "CCBSceneMyPage");
    const struct {
        int stamina;
        const char* quests;
        const char* ticker;
        bool banner;
    } cases[] = {
        {20, R"({"10010301": {"state": 2}})", "Full", true},
        {19, R"({"10010301": {"state": 2}})", "Recovering", true},
        {20, R"({"10010301": {"state": 1}})", "Full", false},
        {5, R"({"10010201": {"state": 2}})", "Recovering", false},
    };
    for (const auto& c : cases) {
        loadPlayer(c.stamina, 0, c.quests);
        CCBSceneMyPage* page = openPage();
        ASSERT_NE(page, nullptr) << c.quests;
        CCNode* ticker = nullptr;
        CCArray* children = page->getFooter()->getChildren();
        for (unsigned int i = 0; children && i < children->count() && !ticker; ++i) {
            auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
            if (node->getChildrenCount() == 1 && dynamic_cast<CCLabelBMFont*>(node->getChildren()->objectAtIndex(0))) {
                ticker = node;
            }
        }
        ASSERT_NE(ticker, nullptr) << c.stamina;
        EXPECT_EQ(std::string(static_cast<CCLabelBMFont*>(ticker->getChildren()->objectAtIndex(0))->getString()), c.ticker)
            << c.stamina;
        ASSERT_NE(page->getRotationBanner(), nullptr);
        EXPECT_EQ(page->getRotationBanner()->isVisible(), c.banner) << c.quests;
    }
}

// The sample pack's home page over the local server's master, save and campaigns: every part is
// bound, the five team members are animated, each pop-up gets its count and the tip panel opens.
TEST_F(HomePageTest, TheSamplePacksPageBindsItsPartsOverTheServersData)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    picojson::value replies;
    ASSERT_EQ(picojson::parse(replies, readTextFile(sourceDir() + "/server/fixtures/replies.json")), "");
    KvCommon::setServerClock(KvCommon::getUnixTime());
    CampaignDataList::parseCampaignData(replies.get("home").get("campaigndata").get<picojson::array>());
    DungeonClearInfo::tipsDisp = true;

    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->getFooter(), nullptr);
    EXPECT_NE(page->getInfoWindow(), nullptr);
    EXPECT_NE(page->getStatusWindow(), nullptr);
    EXPECT_NE(page->getStampOverview(), nullptr);
    ASSERT_NE(page->getRotationBanner(), nullptr);
    EXPECT_TRUE(page->getRotationBanner()->isVisible()) << "the save has the banner quest cleared";
    for (int k = 0; k < 5; ++k) {
        BattleCharacterAnim* one = figure(page, k);
        ASSERT_NE(one, nullptr) << k;
        EXPECT_NE(one->getBody(), nullptr) << k;
        EXPECT_NE(one->getChildByTag(10), nullptr) << "the attention marker " << k;
    }
    CCNode* pops = page->getCampaignContainer();
    ASSERT_NE(pops, nullptr);
    ASSERT_EQ(pops->getChildrenCount(), 3u);
    // Side by side, each pop-up's plate stands clear of the next and holds its title and count line.
    const auto plateOf = [](CCNode* pop) {
        for (unsigned int c = 0; c < pop->getChildrenCount(); ++c) {
            if (auto* plate = dynamic_cast<CCScale9Sprite*>(static_cast<CCNode*>(pop->getChildren()->objectAtIndex(c)))) {
                return reading::onScreen(plate);
            }
        }
        return CCRect();
    };
    std::vector<CCRect> plates;
    for (int i = 0; i < 3; ++i) {
        CCNode* pop = pops->getChildByTag(i);
        CCNode* holder = CCBSceneLayer::getChildByTagWithLoop(pop, 99);
        ASSERT_NE(holder, nullptr) << i;
        EXPECT_EQ(holder->getChildrenCount(), 1u) << "the count line " << i;
        const CCRect frame = plateOf(pop);
        ASSERT_GT(frame.size.width, 0.f) << "pop-up " << i << " has no plate";
        for (const CCRect& other : plates) {
            EXPECT_FALSE(reading::overlap(frame, other))
                << "pop-up " << i << " at " << reading::rectText(frame) << " over " << reading::rectText(other);
        }
        plates.push_back(frame);
        for (CCNode* text : reading::shownTexts(pop)) {
            EXPECT_TRUE(reading::within(reading::inkOnScreen(text), frame))
                << "\"" << reading::labelText(text) << "\" at " << reading::rectText(reading::inkOnScreen(text))
                << " past its pop-up at " << reading::rectText(frame);
        }
    }
    // So does every other campaign's pop-up in its place.
    for (int n = 1; n <= 12; ++n) {
        char file[64];
        std::snprintf(file, sizeof file, "interface/sceneparts/CCBScenePartsCpPopUp%02d.ccbi", n);
        CCNode* pop = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(pop, nullptr) << file;
        pops->getChildByTag(0)->getParent()->addChild(pop);
        pop->setPosition(pops->getChildByTag(1)->getPosition());
        const CCRect frame = plateOf(pop);
        EXPECT_FALSE(reading::overlap(frame, plates[0])) << file << " at " << reading::rectText(frame);
        EXPECT_FALSE(reading::overlap(frame, plates[2])) << file << " at " << reading::rectText(frame);
        for (CCNode* text : reading::shownTexts(pop)) {
            EXPECT_TRUE(reading::within(reading::inkOnScreen(text), frame))
                << file << ": \"" << reading::labelText(text) << "\" at " << reading::rectText(reading::inkOnScreen(text));
        }
        pop->removeFromParentAndCleanup(true);
    }
    ASSERT_NE(page->getTipPart(), nullptr);
    EXPECT_EQ(page->getOverlayMode(), CCBSceneMyPage::kOverlayTips);
    ASSERT_NE(page->getTipPart()->getTipsTitle(), nullptr);
    EXPECT_EQ(std::string(page->getTipPart()->getTipsTitle()->getString()), "Tip");

    page->closeTipsDialog();
    page->eventBannerTouchEnded("openStampOverview");
    CCBScenePartsStampOverview* stamps = page->getStampOverview();
    EXPECT_TRUE(stamps->isVisible());
    ASSERT_NE(stamps->getRushStamps(), nullptr);
    EXPECT_EQ(stamps->getRushStamps()->count(), 8u) << "the card's eight days";
    EXPECT_EQ(stamps->getPageCount(), 1);
}

// The picture files the node's sprites show.
void homeSpritePictures(CCNode* node, std::vector<std::string>& out)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(node); sprite && sprite->getTexture()) {
        out.push_back(sprite->getTexture()->getPath());
    }
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        homeSpritePictures(static_cast<CCNode*>(children->objectAtIndex(i)), out);
    }
}

// The sample pack's team as a player sees it: members of one kind look alike, and each kind
// has a picture of its own.
TEST_F(HomePageTest, TheSamplePacksTeamShowsEachKindInAPictureOfItsOwn)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    SavePartyData party;
    save->getPartyDataFromSlotId(player.teamSlot, &party);
    const int members[5] = {party.leader, party.member1, party.member2, party.member3, party.member4};
    std::map<int, std::string> looks;  // a kind's picture, as its file holds it
    std::vector<int> kinds;
    for (int k = 0; k < 5; ++k) {
        savemonsterdata monster;
        ASSERT_TRUE(save->getMonsterDataFromInventoryId(members[k], &monster)) << k;
        BattleCharacterAnim* one = figure(page, k);
        ASSERT_NE(one, nullptr) << k;
        ASSERT_NE(one->getBody(), nullptr) << k << " " << one->getFileName();
        std::vector<std::string> pictures;
        homeSpritePictures(one->getBody(), pictures);
        ASSERT_EQ(pictures.size(), 1u) << k << " " << one->getFileName();
        const std::string look = readTextFile(pictures[0]);
        ASSERT_FALSE(look.empty()) << pictures[0];
        for (int other = 0; other < k; ++other) {
            if (kinds[other] == monster.serialid) {
                EXPECT_EQ(look, looks[kinds[other]]) << "members " << other << " and " << k << " are of one kind";
            } else {
                EXPECT_NE(look, looks[kinds[other]])
                    << "members " << other << " and " << k << " (kinds " << kinds[other] << ", " << monster.serialid
                    << ") look alike: " << pictures[0];
            }
        }
        kinds.push_back(monster.serialid);
        looks.emplace(monster.serialid, look);
    }
    EXPECT_GE(looks.size(), 3u) << "the fixture's team holds several kinds";
}

// The sample pack's page as a player sees it: the banner shown over the whole of the area a tap
// on it takes, and the new-mail count on its badge's plate.
TEST_F(HomePageTest, TheSamplePacksBannerFillsItsTapAreaAndTheMailCountStandsOnItsPlate)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    // The pack's pictures are drawn for a window of twice the design size, as the game runs.
    host.director()->setContentScaleFactor(2.f);
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    picojson::value replies;
    ASSERT_EQ(picojson::parse(replies, readTextFile(sourceDir() + "/server/fixtures/replies.json")), "");
    BannerManager::sharedBannerManager()->init(replies.get("home").get("bannerdata").get<picojson::array>());
    BadgeData::setNewMailCount(5);

    CCBSceneMyPage* page = openPage();
    BadgeData::setNewMailCount(0);
    BannerManager::sharedBannerManager()->init(picojson::array());
    ASSERT_NE(page, nullptr);
    CCBScenePartsRotationBanner* banner = page->getRotationBanner();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->getBanner(), nullptr);
    ASSERT_NE(banner->getBanner()->getTexture(), nullptr) << "a banner is shown";
    ASSERT_NE(banner->getTouchLayer(), nullptr);
    EXPECT_EQ(reading::rectText(reading::onScreen(banner->getBanner())),
              reading::rectText(reading::onScreen(banner->getTouchLayer())));

    auto* badge = dynamic_cast<CCBObjIconBadge*>(testing_support::reading::namedNode(page, "_ccbIconBadgeMail"));
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->getFrame(), nullptr);
    ASSERT_NE(badge->getNumber(), nullptr);
    EXPECT_EQ(std::string(badge->getNumber()->getString()), "5");
    ASSERT_TRUE(badge->getFrame()->isVisible());
    ASSERT_NE(badge->getFrame()->getSpriteFrame(), nullptr) << "the plate has a picture";
    EXPECT_NE(badge->getFrame()->getSpriteFrame()->getTexture(), nullptr) << "the plate has a picture";
    EXPECT_TRUE(reading::within(reading::inkOnScreen(badge->getNumber()), reading::onScreen(badge->getFrame())));
}

TEST_F(HomePageTest, ATouchedMonsterShowsItsStatusForThreeSecondsWhileTheCampaignsWait)
{
    loadPlayer(20, 3);
    KvCommon::setServerClock(KvCommon::getUnixTime());
    picojson::array campaigns;
    for (int i = 0; i < 7; ++i) {
        picojson::object c;
        c["type"] = picojson::value(int64_t{0});
        c["commence_date"] = picojson::value(int64_t{0});
        c["complete_date"] = picojson::value(int64_t{4000000000});
        c["visible"] = picojson::value(true);
        campaigns.push_back(picojson::value(c));
    }
    CampaignDataList::parseCampaignData(campaigns);
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    CCNode* pops = page->getCampaignContainer();
    ASSERT_NE(pops, nullptr);
    EXPECT_EQ(pops->getPosition(), CCPoint(120, -100));
    ASSERT_EQ(pops->getChildrenCount(), 7u);
    EXPECT_EQ(pops->getChildByTag(6)->getPosition(), CCPoint(-192, -66)) << "a fourth place in the second row";
    EXPECT_EQ(pops->getChildByTag(2)->getPosition(), CCPoint(-128, -2));
    CCNode* firstPop = pops->getChildByTag(0);
    firstPop->retain();  // kept, so a rebuilt pop-up cannot take its address

    page->characterTouchEnded(figure(page, 1));
    EXPECT_EQ(sounds.back(), "se_00004");
    EXPECT_TRUE(figure(page, 1)->getChildByTag(10)->isVisible());
    EXPECT_TRUE(page->getStatusWindow()->isVisible());
    EXPECT_FALSE(pops->isVisible());
    host.advance(2.f);
    page->characterTouchEnded(figure(page, 2));
    host.advance(2.5f);
    EXPECT_TRUE(page->getStatusWindow()->isVisible()) << "the second touch restarted the wait";
    EXPECT_EQ(pops->getChildByTag(0), firstPop) << "not rebuilt while a status shows";
    host.advance(0.6f);
    EXPECT_FALSE(page->getStatusWindow()->isVisible());
    EXPECT_TRUE(pops->isVisible());
    host.advance(5.f);
    EXPECT_NE(pops->getChildByTag(0), firstPop) << "rebuilt every 5 s again";
    firstPop->release();
}

TEST_F(HomePageTest, TheTipAtTheLastIndexShowsTheLastTipAndTheBackKeyWaitsForIt)
{
    loadPlayer(20, 3);
    save()->getSaveOptionData().retireHintIndex = 2;
    DungeonClearInfo::tipsDisp = true;
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getTipPart(), nullptr);
    EXPECT_EQ(page->getOverlayMode(), CCBSceneMyPage::kOverlayTips);
    EXPECT_EQ(std::string(page->getTipPart()->getTipsTitle()->getString()), "Tip 3");
    EXPECT_EQ(save()->getSaveOptionData().retireHintIndex, 0) << "the one after is tip 1";

    page->keyBackClicked();
    EXPECT_EQ(page->getFinishDialog(), nullptr) << "the back key does nothing with the tip open";
    page->pressedButtonTop(nullptr, 0);
    EXPECT_EQ(page->getTipPart(), nullptr);
    EXPECT_FALSE(DungeonClearInfo::tipsDisp);
    EXPECT_EQ(page->getOverlayMode(), CCBSceneMyPage::kOverlayNone);

    page->keyBackClicked();
    ASSERT_NE(page->getFinishDialog(), nullptr);
    EXPECT_TRUE(page->getFinishDialog()->isOpen());
    EXPECT_EQ(buttonNames(page->getFinishDialog()), (std::vector<std::string>{"buttonFinishConfirmNo", "buttonFinishConfirmYes"}));
    settle();
    page->keyBackClicked();
    EXPECT_FALSE(page->getFinishDialog()->isOpen());
    EXPECT_EQ(sounds.back(), "se_00003");
}

TEST_F(HomePageTest, WithNoTipsTheTipNumberIsZero)
{
    loadPlayer(20, 0);
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getRandomIndexForTips(), 0);
    loadPlayer(20, 4);
    for (int i = 0; i < 20; ++i) {
        const int tip = page->getRandomIndexForTips();
        EXPECT_GE(tip, 1);
        EXPECT_LE(tip, 4);
    }
}

TEST_F(HomePageTest, AFailedNewsRequestStillOpensTheNewsPage)
{
    loadPlayer(20, 3);
    http->answer("load/information", FakeHttpAnswer::failure());
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->pressedInfo(nullptr, 0);
    page->pressedInfo(nullptr, 0);
    host.advance(0.2f);
    EXPECT_TRUE(CCBSceneInformation::m_isHttpError);
    host.advance(0.6f);
    EXPECT_EQ(shownScene(), "CCBSceneInformation.ccbi");
    EXPECT_EQ(CCBSceneInformation::m_returnSceneFile, "CCBSceneMyPage.ccbi");
    size_t sent = 0;
    for (const FakeHttpSent& s : http->sent()) {
        sent += s.url.find("load/information") != std::string::npos;
    }
    EXPECT_EQ(sent, 1u) << "one request while one is in flight";
}

TEST_F(HomePageTest, TheTitleButtonAsksForTheTopMessageThenOpensTheTitle)
{
    loadPlayer(10, 3);
    http->answer("load/topmessage", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->characterTouchEnded(figure(page, 0));
    page->pressedTop(nullptr, 0);
    EXPECT_EQ(http->lastSent("load/topmessage"), nullptr) << "refused while a status shows";
    host.advance(3.1f);
    page->pressedTop(nullptr, 0);
    ASSERT_NE(http->lastSent("load/topmessage"), nullptr);
    host.advance(0.2f);
    host.advance(0.6f);
    EXPECT_EQ(shownScene(), "CCBSceneTop.ccbi");
}

TEST_F(HomePageTest, TheRewardDialogTellsTheDayTheRewardsAndWhetherTheyWereReceived)
{
    loadPlayer(20, 3);
    CCBSceneLoginBonus::m_loginBonusData = LoginBonusData();
    CCBSceneLoginBonus::m_loginBonusData.rushCount = 10;
    CCBSceneLoginBonus::m_loginBonusData.totalCount = 40;
    CCBSceneMyPage* page = openPage();
    ASSERT_NE(page, nullptr);
    auto labelsOf = [](DialogObj* dialog) {
        std::vector<std::pair<std::string, CCPoint>> out;
        CCArray* children = dialog->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i));
            if (label && label->getZOrder() == 99) {
                out.emplace_back(label->getString(), label->getPosition());
            }
        }
        return out;
    };

    CCBScenePartsLoginStamp* rush = CCBScenePartsLoginStamp::create();
    MasterLoginBonusData day3;
    day3.day = 3;
    day3.gold = 500;
    rush->setData(day3);
    rush->setKind(0);
    page->showRewardDetail(rush);
    ASSERT_NE(page->getRewardDialog(), nullptr);
    EXPECT_EQ(itemText(page->getRewardDialog(), "info_get"), "CCBSCENEMYPAGE_1334_0") << "10 mod 8 = 2 < 3: not yet";
    EXPECT_EQ(itemText(page->getRewardDialog(), "title"), "CCBSCENEMYPAGE_1076_0");
    EXPECT_EQ(labelsOf(page->getRewardDialog()).size(), 2u) << "one reward: a day label and a name";
    DialogObj* first = page->getRewardDialog();
    first->retain();  // kept, so the next dialog cannot take its address
    page->showRewardDetail(rush);
    EXPECT_EQ(page->getRewardDialog(), first) << "a second touch while it is open does nothing";
    settle();
    pressButton(first, "_button_login_bonus_ok");
    settle();
    EXPECT_FALSE(first->isOpen());

    CCBScenePartsLoginStamp* total = CCBScenePartsLoginStamp::create();
    MasterLoginBonusData day30;
    day30.day = 30;
    day30.coin = 300;
    day30.monster1_id = 100000001;
    total->setData(day30);
    total->setKind(1);
    page->showRewardDetail(total);
    DialogObj* dialog = page->getRewardDialog();
    first->release();
    ASSERT_NE(dialog, first);
    EXPECT_EQ(itemText(dialog, "info_get"), "CCBSCENEMYPAGE_1332_0");
    EXPECT_NE(dialog->getObjFromitemId("display_monster"), nullptr) << "the monster picture";
    EXPECT_NE(dialog->getObjFromitemId("line3"), nullptr);
    const auto labels = labelsOf(dialog);
    ASSERT_EQ(labels.size(), 4u);
    const bool tall = CCDirector::sharedDirector()->getWinSize().height == 480.f;
    EXPECT_EQ(labels[0].second, CCPoint(-120, tall ? 37 : 38));
    EXPECT_EQ(labels[1].second, CCPoint(-70, tall ? 37 : 38));
    EXPECT_EQ(labels[3].second, CCPoint(-70, tall ? 16 : 13));
    EXPECT_EQ(labels[1].first, "CCBSCENEMYPAGE_1118_0") << "the gems first";
    EXPECT_EQ(labels[3].first, "CCBSCENEMYPAGE_1389_0") << "the monster second";
}

} // namespace
} // namespace ccb_test
