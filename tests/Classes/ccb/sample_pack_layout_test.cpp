// The sample pack's lists as a player meets them: every scene file of interface/scene opened in
// turn over the server's fixtures (requests unanswered), and each list it shows checked where it
// is drawn. A list lies within the 320 x 480 screen, and no control outside it (dialogs aside,
// which take every touch while open) covers its window, so each row is tapped where it is drawn.
// A list or control inside another list is drawn, and takes touches, only within that list's
// window (CCScrollView::showsPointAt), so only that part of it counts.
// Rows the code builds from a reply are checked with the reply the local server gives. Every
// label the pack's files show sits where its file puts it, not at its parent's corner, and a
// scene's labels lie on the screen.

#include <gtest/gtest.h>
#include <picojson.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <regex>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/ToolManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/CCBDialogConditionObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogItemUserInfoBarObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBQuestMapMonster.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessDetailMenu.h"
#include "ccb/scene/pvp/CCBScenePvpLeagueShowRanking.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeBattleMenu.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationMatSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillMatSelect.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsAssetsDownload.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsButtonMail.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListInvite.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpEndlessBattleCondition.h"
#include "ccb/sceneparts/CCBScenePartsPvpEndlessDetail.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyEditPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingShowPanel.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsStampOverview.h"
#include "ccb/sceneparts/CCBScenePartsStampScrollPart.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"
#include "ccb/sceneparts/TransmigrationBaseRowList.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvHttpResponseData.h"
#include "data/LoginBonusData.h"
#include "data/MessageManager.h"
#include "data/MasterLoginBonusData.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePvpTeamData.h"
#include "data/SaveQuestInfoData.h"
#include "data/TutorialManager.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/draw/CCClippingNode.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCEditBox.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/labels/LabelMetrics.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/textures/CCTexture2D.h"
#include "shell/driver/NamedPress.h"
#include "shell/driver/ScreenPicture.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/RollCounter.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/ThumbnailSprite.h"
#include "support/ScreenReading.h"
#include "support/ServerFixtures.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;
using namespace testing_support::reading;

bool inDialog(CCNode* node)
{
    return dialogOf(node) != nullptr;
}

// Overlaps the screens are built with, by scene file: a control over a list's window (its lookup
// name, "" for an unnamed one) or, with a null control, a list past the screen.
struct Left {
    const char* scene;
    const char* control;
};
const Left kLeft[] = {
    // The quest viewer's list is 500 points high in its code, under the screen's back button.
    {"CCBSceneDebugQuestSelect.ccbi", nullptr},
    {"CCBSceneDebugQuestSelect.ccbi", ""},
    // The dial's focus button lies over the focused row: a tap there chooses that row.
    {"CCBSceneTutorialQuest.ccbi", "_ccbForcusButton"},
};

bool left(const std::string& scene, const char* control)
{
    return std::any_of(std::begin(kLeft), std::end(kLeft), [&](const Left& l) {
        return scene == l.scene && (l.control && control ? std::string(l.control) == control : l.control == control);
    });
}

class SamplePackLayoutTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The pack's pictures are drawn for a window of twice the design size, as the game runs.
        host.director()->setContentScaleFactor(2.f);
        const std::string pack = testing_support::packDir();
        CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
        loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    }
    static std::vector<std::string> sceneFiles()
    {
        const std::string root = testing_support::packDir() + "/Published-iOS-EN/interface/scene/";
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".ccbi") {
                files.push_back(std::filesystem::relative(entry.path(), root).string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // Opens each scene file and hands its shown lists and controls to the check once its entry
    // has played.
    void eachScene(const std::function<void(const std::string&, CCScrollView*, const std::vector<CCNode*>&)>& check)
    {
        const std::vector<std::string> files = sceneFiles();
        ASSERT_GT(files.size(), 100u);
        for (const std::string& file : files) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(file.c_str(), nullptr, nullptr);
            host.advance(0.6f);
            const std::vector<CCNode*> controls = shell::pressableNodes();
            for (CCNode* list : shell::shownScrollViews()) {
                check(file, static_cast<CCScrollView*>(list), controls);
            }
        }
    }
    void TearDown() override { leagueSessions.reset(); }
    // The league ranking opened on the server fixture's reply, with the first entry of each list
    // named as given (unless empty); the league sessions it reads stay until the test ends.
    CCBScenePvpLeagueShowRanking* openLeagueRanking(const std::string& firstName = "")
    {
        leagueSessions = std::make_unique<LeagueSessions>();
        picojson::value replies;
        EXPECT_EQ(picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() +
                                                                         "/server/fixtures/replies.json")),
                  "");
        picojson::value reply = replies.get("api").get(CCBScenePvpLeagueShowRanking::kRankingPath);
        if (!firstName.empty()) {
            for (auto& [key, ranking] : reply.get<picojson::object>()) {
                for (const char* list : {"toprankinglist", "localrankinglist"}) {
                    if (ranking.is<picojson::object>() && ranking.contains(list) &&
                        !ranking.get(list).get<picojson::array>().empty()) {
                        ranking.get<picojson::object>()[list].get<picojson::array>()[0].get<picojson::object>()["name"] =
                            picojson::value(firstName);
                    }
                }
            }
        }
        http->answer(CCBScenePvpLeagueShowRanking::kRankingPath, FakeHttpAnswer::respond(reply.serialize()));
        CCBSceneManager::sharedCCBSceneManager()->openScene("pvp/CCBScenePvpLeagueShowRanking.ccbi", nullptr, nullptr);
        host.advance(1.4f);
        return dynamic_cast<CCBScenePvpLeagueShowRanking*>(
            static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0)));
    }
    // The league's and the PvP set-up's sessions, with a ranking event running.
    struct LeagueSessions {
        LeagueSessions()
        {
            PvpRankLeagueInfoManager::createInstance()->setEventStatus(1);
            PvpSetupManager::createInstance();
        }
        ~LeagueSessions()
        {
            PvpRankLeagueInfoManager::deleteInstance();
            PvpSetupManager::deleteInstance();
        }
    };
    std::unique_ptr<LeagueSessions> leagueSessions;
};

TEST_F(SamplePackLayoutTest, EveryListLiesOnTheScreenWithNoOtherControlOverItsWindow)
{
    eachScene([&](const std::string& file, CCScrollView* list, const std::vector<CCNode*>& controls) {
        const CCRect window = clippedByHolders(list, list->getViewRect());
        EXPECT_TRUE(within(window, kScreen) || left(file, nullptr)) << file << ": " << list->getLookupName() << " at " << rectText(window);
        for (CCNode* control : controls) {
            if (inside(control, list) || inDialog(control) || left(file, control->getLookupName().c_str())) {
                continue;
            }
            const CCRect covered = onScreen(control);
            EXPECT_FALSE(overlap(covered, window))
                << file << ": " << control->getLookupName() << " at " << rectText(covered) << " covers "
                << list->getLookupName() << " at " << rectText(window);
        }
    });
}

// The medal exchange's rows, built from the server fixture's reward list: the list clips, and each
// row's exchange button, scrolled into the window, takes a finger on its centre; a tap on the
// first row where it is drawn chooses it.
TEST_F(SamplePackLayoutTest, TheMedalExchangesRowsTakeATapWhereTheyAreDrawn)
{
    picojson::value replies;
    ASSERT_EQ(picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() +
                                                                     "/server/fixtures/replies.json")),
              "");
    picojson::object reply = replies.get("medal_exchange").get<picojson::object>();
    reply["result_code"] = picojson::value(1.0);
    http->answer("medal/item_list", FakeHttpAnswer::respond(picojson::value(reply).serialize()));
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneShopMedalExchange.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    const std::vector<CCNode*> lists = shell::shownScrollViews();
    ASSERT_EQ(lists.size(), 1u);
    auto* list = static_cast<CCScrollView*>(lists[0]);
    EXPECT_TRUE(list->isClippingToBounds());
    const auto taps = tapsOnEachListControl(list);
    EXPECT_EQ(taps.size(), reply["list"].get<picojson::array>().size());
    for (const auto& [control, taker] : taps) {
        EXPECT_EQ(taker, control) << control->getLookupName() << " at " << rectText(onScreen(control)) << " in "
                                  << rectText(list->getViewRect());
    }
    ASSERT_FALSE(taps.empty());
    scrollIntoWindow(list, taps.front().first);
    host.tap(centreOf(taps.front().first));
    host.advance(0.6f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneShopMedalExchangeConfirm.ccbi");
}

// The league ranking from the server fixture's reply: the ranking stands its rows the leader
// icon's height plus 8 apart, so each row's plate stands clear of the next, and centres each on
// the panel's plate, which is a little narrower than a friend row's.
TEST_F(SamplePackLayoutTest, TheLeagueRankingsRowsStandClearOfEachOther)
{
    CCBScenePvpLeagueShowRanking* scene = openLeagueRanking();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPanel(), nullptr);
    const std::vector<CCBScenePartsButtonFriend*>& rows = scene->getPanel()->getRows();
    ASSERT_GE(rows.size(), 2u);
    ASSERT_NE(scene->getPanel()->getBackground(), nullptr);
    const CCRect plate = onScreen(scene->getPanel()->getBackground());
    ASSERT_GT(plate.size.width, 0.f);
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i]->m_ccbButton, nullptr);
        const CCRect row = onScreen(rows[i]->m_ccbButton);
        EXPECT_NEAR(row.getMidX(), plate.getMidX(), 0.5f)
            << "row " << i << " at " << rectText(row) << " on the plate at " << rectText(plate);
        EXPECT_TRUE(row.getMaxX() - plate.getMaxX() <= 2.f && plate.getMinX() - row.getMinX() <= 2.f)
            << "row " << i << " at " << rectText(row) << " past the plate at " << rectText(plate);
    }
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_NE(rows[i - 1]->m_ccbButton, nullptr);
        ASSERT_NE(rows[i]->m_ccbButton, nullptr);
        const CCRect above = onScreen(rows[i - 1]->m_ccbButton), below = onScreen(rows[i]->m_ccbButton);
        ASSERT_GT(above.size.height, 0.f);
        EXPECT_FALSE(overlap(above, below)) << "row " << i - 1 << " at " << rectText(above) << " over row " << i << " at "
                                            << rectText(below);
    }
}

// Whether the node sits where a file or the code put it: a position of its own, or the origin of
// a sizeless holder that is placed itself (a sizeless root is placed where its user puts it). A
// label at its sized parent's origin has been left at that parent's corner.
bool placed(CCNode* node)
{
    for (CCNode* n = node; n->getParent(); n = n->getParent()) {
        if (!n->getPosition().equals(CCPointZero)) {
            return true;
        }
        const CCSize& size = n->getParent()->CCNode::getContentSize();
        if (size.width > 0 || size.height > 0) {
            return false;
        }
    }
    return true;
}

// Labels the code places as the scene runs, by scene file and the label or a holder of it: the
// debug menu's second page and the message-change panel wait off the screen until they slide in,
// and the map's option close button sits on the option panel it closes.
struct PlacedByCode {
    const char* scene;
    const char* holder;
};
const PlacedByCode kPlacedByCode[] = {
    {"interface/scene/CCBSceneDebug.ccbi", "_ccbTutorialNode"},
    {"interface/scene/CCBSceneEtcInterruption.ccbi", "_ccbChangeMessageNode"},
    {"interface/scene/CCBSceneQuestMap.ccbi", "_ccbCloseButton"},
    // The league result's lines go to the slots of its rows as the result shows.
    {"interface/scene/pvp/CCBScenePvpRankLeagueBattleResult.ccbi", "_ChainRoot"},
    {"interface/scene/pvp/CCBScenePvpRankLeagueBattleResult.ccbi", "_CampaignRoot"},
    {"interface/scene/pvp/CCBScenePvpRankLeagueBattleResult.ccbi", "_GetLeaguePointPos"},
    {"interface/sceneparts/pvp/CCBScenePartsPvpRankLeagueBattleResult.ccbi", "_ChainRoot"},
    {"interface/sceneparts/pvp/CCBScenePartsPvpRankLeagueBattleResult.ccbi", "_CampaignRoot"},
    {"interface/sceneparts/pvp/CCBScenePartsPvpRankLeagueBattleResult.ccbi", "_GetLeaguePointPos"},
};

bool placedByCode(const std::string& scene, CCNode* label)
{
    return std::any_of(std::begin(kPlacedByCode), std::end(kPlacedByCode), [&](const PlacedByCode& p) {
        for (CCNode* n = label; n; n = n->getParent()) {
            if (scene == p.scene && n->getLookupName() == p.holder) {
                return true;
            }
        }
        return false;
    });
}

// Every label the pack's files show, read as each file lays it out, is placed; a scene file's
// labels (with the parts it embeds) lie on the screen.
TEST_F(SamplePackLayoutTest, EveryShownLabelOfThePackIsPlacedAndASceneShowsItOnTheScreen)
{
    const std::string root = testing_support::packDir() + "/Published-iOS-EN/";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "interface")) {
        if (entry.path().extension() == ".ccbi") {
            files.push_back(std::filesystem::relative(entry.path(), root).string());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        CCNode* node = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str());
        if (!node) {
            ADD_FAILURE() << file << " unreadable";
            continue;
        }
        const bool scene = file.rfind("interface/scene/", 0) == 0;
        std::vector<CCNode*> labels;
        shownLabels(node, labels);
        for (CCNode* label : labels) {
            const std::string name = label->getLookupName();
            if (placedByCode(file, label)) {
                continue;
            }
            const CCRect world = onScreen(label);
            const CCPoint low = node->convertToNodeSpace(world.origin);
            const CCPoint high = node->convertToNodeSpace(CCPoint(world.getMaxX(), world.getMaxY()));
            const CCRect drawnInRoot(low.x, low.y, high.x - low.x, high.y - low.y);
            const std::string what = file + ": " + (name.empty() ? "a label in " + label->getParent()->getLookupName() : name);
            EXPECT_TRUE(placed(label)) << what << " at its parent's corner, " << rectText(drawnInRoot);
            if (scene) {
                EXPECT_TRUE(within(drawnInRoot, kScreen)) << what << " at " << rectText(drawnInRoot) << " past the screen";
            }
        }
    }
}

// A condition-match rival row with every line filled reads cleanly: each label inside the row and
// none over another.
// Where the label lies in the row, in the row's points.
CCRect inRow(CCNode* row, CCNode* label)
{
    CCAffineTransform t;  // the identity
    for (CCNode* n = label; n && n != row; n = n->getParent()) {
        t = CCAffineTransformConcat(t, n->nodeToParentTransform());
    }
    return CCRectApplyAffineTransform(
        CCRect(0, 0, label->CCNode::getContentSize().width, label->CCNode::getContentSize().height), t);
}

// A league rival row's ranking line, which takes turns with its average level, shows its place
// and its record apart on the row: ranked rivals of one and two digits and unranked ones, with
// records of one and two digits (in the small font of the line's font key).
TEST_F(SamplePackLayoutTest, ALeagueRivalRowsRankingLineStandsApartOnTheRow)
{
    const struct {
        int place, wins, losses;
    } cases[] = {{9, 5, 2}, {12, 6, 3}, {0, 0, 0}, {0, 7, 2}, {12, 10, 3}, {99, 45, 54}, {0, 12, 30}};
    for (const auto& c : cases) {
        CCBScenePartsButtonPvpRival* row = CCBScenePartsButtonPvpRival::readFile();
        ASSERT_NE(row, nullptr);
        row->setRivalInfo("Rival", 3, 1500, 40);
        row->setAverageMonLevel(20);
        row->setRankingLabel(c.place, c.wins, c.losses);
        CCNode* line = nullptr;
        for (CCObject* o : row->_txt_Comment->getParent()->getChildren()->data()) {
            if (auto* layer = dynamic_cast<CCLayerColor*>(o)) {
                line = layer;
            }
        }
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->getChildrenCount(), 2u) << "the place and the record";
        CCNode* place = static_cast<CCNode*>(line->getChildren()->objectAtIndex(0));
        CCNode* record = static_cast<CCNode*>(line->getChildren()->objectAtIndex(1));
        const CCSize& size = row->CCNode::getContentSize();
        const CCRect a = inRow(row, place), b = inRow(row, record);
        EXPECT_TRUE(within(a, CCRect(0, 0, size.width, size.height)) && within(b, CCRect(0, 0, size.width, size.height)))
            << rectText(a) << " and " << rectText(b) << " in a row of " << size.width;
        EXPECT_FALSE(overlap(a, b)) << "\"" << labelText(place) << "\" at " << rectText(a) << " under \"" << labelText(record)
                                    << "\" at " << rectText(b);
    }
}

TEST_F(SamplePackLayoutTest, AConditionRivalRowShowsItsRulesOnTheirOwnLine)
{
    CCBScenePartsButtonPvpRival* row = CCBScenePartsButtonPvpRival::readFile();
    ASSERT_NE(row, nullptr);
    row->setRivalInfo("Rival", 3, 1500, 40);
    row->setUserRank(99);
    row->setAverageMonLevel(99);
    row->setBattleSec(120);
    row->setLevelRule(2, 100);
    row->setDuplicateMons(true);
    row->setHpTwice(true);
    std::vector<CCNode*> labels;
    shownLabels(row, labels);
    const CCSize& size = row->CCNode::getContentSize();
    std::vector<std::pair<std::string, CCRect>> drawn;
    for (CCNode* label : labels) {
        if (label->getLookupName().empty()) {
            continue;  // the row button's own title
        }
        const CCRect r = inRow(row, label);
        EXPECT_TRUE(within(r, CCRect(0, 0, size.width, size.height))) << label->getLookupName() << " at " << rectText(r);
        drawn.emplace_back(label->getLookupName(), r);
    }
    EXPECT_EQ(drawn.size(), 7u) << "level, name, information line and four rules";
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_FALSE(overlap(drawn[i].second, drawn[j].second))
                << drawn[i].first << " at " << rectText(drawn[i].second) << " over " << drawn[j].first << " at "
                << rectText(drawn[j].second);
        }
    }
}

// What a player reads on the pack's screens: no stand-in text, every control titled or pictured,
// and no control drawn over another one of the same layer.
class SamplePackReadingTest : public SamplePackLayoutTest {
protected:
    // A header's two lines stand apart and its gauges draw their bars below them, inside it.
    void headersLinesAndGaugesStandApart(CCNode* header);
    // The running screen's shared header draws along the top strip with its numbers shown there,
    // no reading fault involves it, and none of the screen's own controls or texts lies under it.
    void headerAlongTheTop(const std::string& file);

    // Opens each scene file of interface/scene and hands its shown controls to the check once its
    // entry has played.
    void eachScene(const std::function<void(const std::string&, const std::vector<CCNode*>&)>& check)
    {
        const std::vector<std::string> files = sceneFiles();
        ASSERT_GT(files.size(), 100u);
        for (const std::string& file : files) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(file.c_str(), nullptr, nullptr);
            host.advance(0.6f);
            std::vector<CCNode*> controls;
            shownControls(CCDirector::sharedDirector()->getRunningScene(), controls);
            check(file, controls);
        }
    }
    // Every shown control and menu item, enabled or not (a disabled one is drawn all the same).
    static void shownControls(CCNode* node, std::vector<CCNode*>& out)
    {
        if (!node->isVisible()) {
            return;
        }
        if (dynamic_cast<CCControl*>(node) || dynamic_cast<CCMenuItem*>(node)) {
            const CCRect drawn = onScreen(node);
            if (drawn.size.width > 0 && drawn.size.height > 0) {
                out.push_back(node);
            }
        }
        if (CCArray* children = node->getChildren()) {
            for (CCObject* child : children->data()) {
                shownControls(static_cast<CCNode*>(child), out);
            }
        }
    }
};

// The words the pack's files stood in for titles with before the screens had theirs.
const char* const kPlaceholders[] = {"row", "mail", "read", "detail", "accept", "deny", "reset"};

// Every shown text of every file of the pack, as the file lays it out, is one a player may read.
TEST_F(SamplePackReadingTest, NoShownTextOfThePackIsAStandIn)
{
    const std::string root = testing_support::packDir() + "/Published-iOS-EN/";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "interface")) {
        if (entry.path().extension() != ".ccbi") {
            continue;
        }
        const std::string file = std::filesystem::relative(entry.path(), root).string();
        CCNode* node = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str());
        ASSERT_NE(node, nullptr) << file;
        std::vector<CCNode*> labels;
        shownLabels(node, labels);
        for (CCNode* label : labels) {
            const std::string shown = labelText(label);
            EXPECT_TRUE(std::none_of(std::begin(kPlaceholders), std::end(kPlaceholders),
                                     [&](const char* p) { return shown == p; }))
                << file << ": \"" << shown << "\" on " << pathOf(label);
        }
    }
}

// Controls with no face of their own, by scene file and control (its lookup name, "" for an
// unnamed one), and why.
const Left kFaceless[] = {
    // Material and base slots show the chosen monsters' icons once a reply has filled them
    // (requests stay unanswered here).
    {"CCBScenePowerUp.ccbi", ""},
    {"CCBScenePowerUpMap.ccbi", ""},
    {"CCBSceneExtraMapSkip.ccbi", ""},
    // A tap anywhere on the reveal goes on.
    {"CCBSceneGetWarriorDirection.ccbi", "m_ccbNextButton"},
    {"CCBSceneTutorialGetWarriorDirection.ccbi", "m_ccbNextButton"},
    // The dial's focus button lies over the focused row, which shows through it.
    {"CCBSceneTutorialQuest.ccbi", "_ccbForcusButton"},
    // Left for a later pass: the rule toggles, built by the code, draw no box of their own.
    {"pvp/CCBScenePvpFreeSetting.ccbi", ""},
};

bool listed(const Left* begin, const Left* end, const std::string& scene, CCNode* control)
{
    return std::any_of(begin, end, [&](const Left& l) { return scene == l.scene && control->getLookupName() == l.control; });
}

// Every control a player presses shows what it does: a title, or a picture or text over it.
TEST_F(SamplePackReadingTest, EveryControlShowsATitleOrAPicture)
{
    eachScene([&](const std::string& file, const std::vector<CCNode*>& controls) {
        std::vector<CCRect> drawn;
        drawnRects(CCDirector::sharedDirector()->getRunningScene(), drawn);
        for (CCNode* control : controls) {
            const CCRect box = onScreen(control);
            if (dynamic_cast<CCEditBox*>(control) || box.size.width <= 0 || box.size.height <= 0 ||
                listed(std::begin(kFaceless), std::end(kFaceless), file, control)) {
                continue;  // an input field draws its own box; a row scrolled out of its window shows nothing
            }
            const bool faced = std::any_of(drawn.begin(), drawn.end(), [&](const CCRect& r) {
                return r.size.width > 0 && box.containsPoint(CCPoint(r.getMidX(), r.getMidY()));
            });
            EXPECT_TRUE(faced) << file << ": " << pathOf(control) << " at " << rectText(box) << " shows nothing";
        }
    });
}

// Controls over each other that the screens are built with, by scene file and the lookup names of
// both or of their nearest named holders ("" for none; a null pair for every control of the
// scene), and why.
struct Stacked {
    const char* scene;
    const char* lower;
    const char* upper;
};
const Stacked kStacked[] = {
    // Developer screens, laid out by their code for a developer's use.
    {"CCBSceneDebugBattle.ccbi", nullptr, nullptr},
    {"CCBSceneDebugEnemySelect.ccbi", nullptr, nullptr},
    {"CCBSceneDebugMonsterLv.ccbi", nullptr, nullptr},
    {"CCBSceneDebugPlusMonster.ccbi", nullptr, nullptr},
    // Each material slot's remove button sits on its corner.
    {"CCBScenePowerUp.ccbi", "", "_ccbRemoveButtons"},
    {"CCBScenePowerUpMap.ccbi", "", "_ccbRemoveButtons"},
};

// The control's lookup name, or its nearest named holder's ("" when none is named).
std::string nearestName(CCNode* node)
{
    for (CCNode* n = node; n; n = n->getParent()) {
        if (!n->getLookupName().empty()) {
            return n->getLookupName();
        }
    }
    return "";
}

template <size_t N>
bool stacked(const Stacked (&table)[N], const std::string& scene, CCNode* a, CCNode* b)
{
    return std::any_of(std::begin(table), std::end(table), [&](const Stacked& s) {
        if (scene != s.scene) {
            return false;
        }
        if (!s.lower) {
            return true;
        }
        const std::string first = nearestName(a);
        const std::string second = nearestName(b);
        return (first == s.lower && second == s.upper) || (second == s.lower && first == s.upper);
    });
}

// The gap a player sees between two controls side by side, in points: less reads as one control
// run into the other.
const float kControlGap = 2.f;

// Controls side by side with no gap by design, by the nearest named holder of both, and why.
const char* const kAbutting[] = {
    // The footer's tabs: one bar of frameless titles, each tab its cell.
    "_ccbFooter",
};

// No control lies over another or against it, unless one of them is on a dialog over the scene.
TEST_F(SamplePackReadingTest, NoControlLiesOverAnother)
{
    eachScene([&](const std::string& file, const std::vector<CCNode*>& controls) {
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                CCNode* a = controls[i];
                CCNode* b = controls[j];
                if (inside(a, b) || inside(b, a) || inDialog(a) != inDialog(b)) {
                    continue;
                }
                const CCRect drawnA = onTheScreen(onScreen(a));
                const CCRect drawnB = onTheScreen(onScreen(b));
                EXPECT_TRUE(stacked(kStacked, file, a, b) || !overlap(drawnA, drawnB))
                    << file << ": " << pathOf(a) << " at " << rectText(drawnA) << " and " << pathOf(b) << " at "
                    << rectText(drawnB);
                const CCRect around(drawnB.origin.x - kControlGap, drawnB.origin.y - kControlGap,
                                    drawnB.size.width + 2 * kControlGap, drawnB.size.height + 2 * kControlGap);
                const bool abutting = std::any_of(std::begin(kAbutting), std::end(kAbutting), [&](const char* holder) {
                    return heldBy(a, holder) && heldBy(b, holder);
                });
                EXPECT_TRUE(abutting || overlap(drawnA, drawnB) || drawnA.size.width <= 0 || drawnB.size.width <= 0 ||
                            !overlap(drawnA, around))
                    << file << ": " << pathOf(a) << " at " << rectText(drawnA) << " against " << pathOf(b) << " at "
                    << rectText(drawnB);
            }
        }
    });
}

// Texts over each other that the screens are built with, by scene file and the lookup names of
// both or of their nearest named holders, and why.
const Stacked kTextOnText[] = {
    // Developer screens, laid out by their code for a developer's use.
    {"CCBSceneDebug.ccbi", nullptr, nullptr},
    {"CCBSceneDebugBattle.ccbi", nullptr, nullptr},
    {"CCBSceneDebugEnemySelect.ccbi", nullptr, nullptr},
};

// No shown text is drawn over another, unless one of them is on a dialog over the scene.
TEST_F(SamplePackReadingTest, NoTextLiesOverAnother)
{
    eachScene([&](const std::string& file, const std::vector<CCNode*>&) {
        for (const ReadingFault& f : textsOverEachOther(CCDirector::sharedDirector()->getRunningScene())) {
            EXPECT_TRUE(stacked(kTextOnText, file, f.node, f.other)) << file << ": " << f.line;
        }
    });
}

struct Allowed {
    const char* scene;   // "*" for every scene
    const char* holder;  // the label or a holder of it, by lookup name
};

bool allowed(const Allowed* begin, const Allowed* end, const std::string& scene, CCNode* label)
{
    return std::any_of(begin, end, [&](const Allowed& a) {
        return (scene == a.scene || std::string(a.scene) == "*") && heldBy(label, a.holder);
    });
}

// Texts that pass their box by design, by scene file and the label or its holder, and why.
const Allowed kOverflowing[] = {
    // The footer's news line runs across the screen and scrolls through its clip.
    {"*", "_ccbNodeMarqueeNode"},
    // A developer screen, its rows laid out by its code for a developer's use.
    {"CCBSceneDebugEnemySelect.ccbi", "m_ccbScrollView"},
};

// Every shown text fits the box it is drawn in, at its font's size as the pictures lay it out:
// a label of fixed dimensions holds all its lines, a button's title lies on the button, and a
// text lies on the screen and inside the clipping node that shows it.
TEST_F(SamplePackReadingTest, EveryShownTextFitsItsBox)
{
    eachScene([&](const std::string& file, const std::vector<CCNode*>&) {
        for (const ReadingFault& f : textsPastTheirBox(CCDirector::sharedDirector()->getRunningScene())) {
            EXPECT_TRUE(allowed(std::begin(kOverflowing), std::end(kOverflowing), file, f.node)) << file << ": " << f.line;
        }
    });
}

// The shown nodes in the order the pictures draw them: a node's children of negative z, the
// node, then its other children, each by z and then by arrival. A label's characters are its text.
void inDrawingOrder(CCNode* node, std::vector<CCNode*>& out)
{
    if (!node->isVisible()) {
        return;
    }
    std::vector<CCNode*> children;
    if (node->getChildren() && !dynamic_cast<CCLabelBMFont*>(node)) {
        for (CCObject* child : node->getChildren()->data()) {
            children.push_back(static_cast<CCNode*>(child));
        }
    }
    std::stable_sort(children.begin(), children.end(), [](CCNode* a, CCNode* b) {
        return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                                : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    auto firstAbove = std::find_if(children.begin(), children.end(), [](CCNode* c) { return c->getZOrder() >= 0; });
    for (auto c = children.begin(); c != firstAbove; ++c) {
        inDrawingOrder(*c, out);
    }
    out.push_back(node);
    for (auto c = firstAbove; c != children.end(); ++c) {
        inDrawingOrder(*c, out);
    }
}

// Whether the node draws a picture a text can lie on: a sprite, a nine-slice or a button's frame
// (a picture its file named but that was not found shows as a box of its size).
bool plate(CCNode* node)
{
    if (dynamic_cast<CCLabelTTF*>(node) || dynamic_cast<CCLabelBMFont*>(node)) {
        return false;
    }
    if (auto* nine = dynamic_cast<CCScale9Sprite*>(node)) {
        return (nine->getSpriteFrame() && nine->getSpriteFrame()->getTexture()) ||
               CCBAnimationManager::pictureOf(node, "spriteFrame");
    }
    if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
        return sprite->getTexture() || CCBAnimationManager::pictureOf(node, "displayFrame");
    }
    return dynamic_cast<CCControlButton*>(node) != nullptr;
}

// Texts that pass the edge of the picture under them by design, by scene file and the label or
// its holder, and why.
const Allowed kOffThePlate[] = {
    // The footer's news line scrolls across whatever lies under it.
    {"*", "_ccbNodeMarqueeNode"},
    // Developer screens, their rows laid out by their code for a developer's use.
    {"CCBSceneDebugEnemySelect.ccbi", "m_ccbScrollView"},
    {"CCBSceneViewAreaEnemy.ccbi", "_ccbScrollView"},
};

// The running scene's shown texts that pass the picture they are drawn on (the last one drawn
// before them under their middle), as "text on path at rect passes path at rect".
std::vector<std::string> textsOffThePictureUnder(const std::string& file)
{
    std::vector<std::string> faults;
    std::vector<CCNode*> drawn;
    inDrawingOrder(CCDirector::sharedDirector()->getRunningScene(), drawn);
    for (size_t i = 0; i < drawn.size(); ++i) {
        CCNode* label = drawn[i];
        if (!(dynamic_cast<CCLabelTTF*>(label) || dynamic_cast<CCLabelBMFont*>(label)) ||
            labelText(label).find_first_not_of(" \n") == std::string::npos ||
            allowed(std::begin(kOffThePlate), std::end(kOffThePlate), file, label)) {
            continue;
        }
        const CCRect box = onTheScreen(onScreen(label));
        if (box.size.width <= 0 || box.size.height <= 0) {
            continue;
        }
        const CCPoint middle(box.getMidX(), box.getMidY());
        for (size_t j = i; j-- > 0;) {
            const CCRect under = onScreen(drawn[j]);
            if (plate(drawn[j]) && under.containsPoint(middle)) {
                if (!within(box, under)) {
                    faults.push_back("\"" + labelText(label) + "\" on " + pathOf(label) + " at " + rectText(box) + " passes " +
                                     pathOf(drawn[j]) + " at " + rectText(under));
                }
                break;
            }
        }
    }
    return faults;
}

// Every shown text lies on the picture it is drawn on: a title on its plate, a row's text on its
// row, a dialog's text in its frame.
TEST_F(SamplePackReadingTest, EveryShownTextLiesOnThePictureUnderIt)
{
    eachScene([&](const std::string& file, const std::vector<CCNode*>&) {
        for (const std::string& fault : textsOffThePictureUnder(file)) {
            ADD_FAILURE() << file << ": " << fault;
        }
    });
}

// The dialogs that hold a player's row, with the pack's rows: a friend's with the friend count,
// a request's, and a rival's card. Each row, line and button lies inside the frame, and none over
// another; the player's message stands clear of the leader's icon.
TEST_F(SamplePackReadingTest, ADialogsRowsLieInsideItsFrameAndClearOfEachOther)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    MonsterParameter* leader = new MonsterParameter();
    leader->setLevel(30);
    leader->setSerialID(100000001);
    const DialogBtnSeting buttons[] = {{"Yes", "yes"}, {"No", "no"}};
    const std::vector<std::function<void(DialogObj*)>> rows = {
        [&](DialogObj* d) {
            d->addItemUserInfoBarWithFriendCount(45, 1, 10, "Rin", "Thanks for the help!", leader, nullptr, "row", 3, 20);
        },
        [&](DialogObj* d) { d->addItemUserInfoBar(45, 1, 1700000000LL, "Rin", leader, nullptr, "row"); },
        [&](DialogObj* d) {
            d->addItemPVPUserInfoBar("Rin", 45, 30, 1, 0, 0, leader, nullptr, "row", "Good luck", 3, 40, false, true);
        },
    };
    for (size_t k = 0; k < rows.size(); ++k) {
        DialogObj* dialog = DialogObj::dialogWithFrameNode(scene, 1);
        dialog->setPosition(CCPoint(160, 240));
        scene->addChild(dialog);
        dialog->addItemTitleString("Friend points", "title");
        rows[k](dialog);
        dialog->addItemString("You both get 10 friend points.", "info");
        dialog->addItemButtonGroupSetings(buttons, 2, "buttons");
        dialog->open();
        host.advance(0.6f);
        const CCRect frame = onScreen(dialog->getFrameObj());
        std::vector<std::pair<std::string, CCRect>> items;
        for (DialogItemBaseObj* item : dialog->getContents()) {
            const CCRect drawn = drawnBounds(item);
            const std::string what = "dialog " + std::to_string(k) + ": " + item->getItemId();
            EXPECT_GT(drawn.size.width, 0.f) << what << " draws nothing";
            EXPECT_TRUE(within(drawn, frame)) << what << " at " << rectText(drawn) << " outside the frame at " << rectText(frame);
            for (const auto& [other, at] : items) {
                EXPECT_FALSE(overlap(drawn, at)) << what << " at " << rectText(drawn) << " over " << other << " at " << rectText(at);
            }
            items.emplace_back(item->getItemId(), drawn);
        }
        auto* bar = dynamic_cast<DialogItemUserInfoBarObj*>(dialog->getObjFromitemId("row"));
        CCLabelTTF* message = bar ? bar->getFriendRow()->_ccbMessage : nullptr;
        if (message && *message->getString() && bar->getThumbnail()) {
            const CCRect ink = inkOnScreen(message), icon = drawnBounds(bar->getThumbnail());
            EXPECT_FALSE(overlap(ink, icon)) << "dialog " << k << ": \"" << message->getString() << "\" at "
                                             << rectText(ink) << " over the leader's icon at " << rectText(icon);
        }
        dialog->removeFromParent();
    }
    host.advance(0.1f);
    leader->release();
}

// A friend row's rank or level and name stand apart, whichever the list writes: the helper
// lists' "Lv:12", the tutorial's "Rank 12", with a name of ten characters.
TEST_F(SamplePackReadingTest, AFriendRowsRankAndNameStandApart)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    for (const char* rank : {"Lv:12", "Rank 12"}) {
        CCBScenePartsButtonFriend* row = CCBScenePartsButtonFriend::readFile();
        ASSERT_NE(row, nullptr);
        row->setPosition(CCPoint(160, 240));
        scene->addChild(row);
        ASSERT_NE(row->m_ccbUserRank, nullptr);
        ASSERT_NE(row->m_ccbUserName, nullptr);
        row->m_ccbUserRank->setString(rank);
        row->m_ccbUserName->setString("Fluffy Sky");
        const CCRect a = inkOnScreen(row->m_ccbUserRank), b = inkOnScreen(row->m_ccbUserName);
        EXPECT_FALSE(overlap(a, b)) << rank << " at " << rectText(a) << " under the name at " << rectText(b);
        row->removeFromParent();
    }
}

// A league ranking row shows a name of ten characters, the longest a player may choose, clear of
// the PvP rank picture the row is given at (59, 14), and the row's place and results on the line
// under it, clear of its other texts.
TEST_F(SamplePackReadingTest, ALeagueRankingRowShowsALongNameAndItsPlaceClearOfItsRankPicture)
{
    CCBScenePvpLeagueShowRanking* scene = openLeagueRanking("Fluffy Sky");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPanel(), nullptr);
    const std::vector<CCBScenePartsButtonFriend*>& rows = scene->getPanel()->getRows();
    ASSERT_FALSE(rows.empty());
    CCBScenePartsButtonFriend* row = rows.front();
    ASSERT_NE(row->m_ccbUserName, nullptr);
    ASSERT_EQ(std::string(row->m_ccbUserName->getString()), "Fluffy Sky");
    CCSprite* rank = nullptr;
    for (CCObject* child : row->getChildren()->data()) {
        auto* sprite = dynamic_cast<CCSprite*>(child);
        rank = sprite && sprite->getPosition().equals(CCPoint(59.f, 14.f)) ? sprite : rank;
    }
    ASSERT_NE(rank, nullptr);
    const CCRect name = inkOnScreen(row->m_ccbUserName), picture = drawnBounds(rank);
    EXPECT_FALSE(overlap(name, picture)) << "the name at " << rectText(name) << " under the rank picture at "
                                         << rectText(picture);
    ASSERT_NE(row->m_ccbUserRank, nullptr);
    ASSERT_NE(row->m_ccbThumbnail, nullptr);
    const CCRect level = inkOnScreen(row->m_ccbUserRank), leader = drawnBounds(row->m_ccbThumbnail);
    EXPECT_FALSE(overlap(level, leader)) << "\"" << row->m_ccbUserRank->getString() << "\" at " << rectText(level)
                                         << " over the leader's icon at " << rectText(leader);
    std::vector<std::string> texts;
    for (CCNode* label : shownTexts(row)) {
        texts.push_back(labelText(label));
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Rank 1"), texts.end()) << "the row's place is not shown";
    for (const ReadingFault& f : unreadable(CCDirector::sharedDirector()->getRunningScene())) {
        EXPECT_FALSE(inside(f.node, row)) << f.rule << ": " << f.line;
    }
}

// Every node of the kind under the node, shown or not.
template <class Kind>
void nodesOf(CCNode* node, std::vector<Kind*>& out)
{
    if (auto* found = dynamic_cast<Kind*>(node)) {
        out.push_back(found);
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            nodesOf(static_cast<CCNode*>(child), out);
        }
    }
}

// The menu rows' titles stand clear of their icons: the other menu's sixteen rows, the friends
// hub's four large buttons (which also keep their icons and counts on themselves and themselves
// off the list's scroll bar) and a mailbox row previewing a long first line.
TEST_F(SamplePackReadingTest, AMenuRowsTitleStandsClearOfItsIcon)
{
    const auto clear = [](CCNode* title, CCNode* icon, const std::string& what) {
        ASSERT_NE(title, nullptr) << what;
        ASSERT_NE(icon, nullptr) << what;
        const CCRect ink = inkOnScreen(title), picture = onScreen(icon);
        EXPECT_FALSE(overlap(ink, picture)) << what << ": \"" << labelText(title) << "\" at " << rectText(ink)
                                            << " under its icon at " << rectText(picture);
    };

    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtc.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    std::vector<CCBScenePartsButtonEtc*> rows;
    nodesOf(CCDirector::sharedDirector()->getRunningScene(), rows);
    ASSERT_EQ(rows.size(), 16u);
    for (CCBScenePartsButtonEtc* row : rows) {
        std::vector<CCSprite*> icons;
        nodesOf(row->getIcons(), icons);
        ASSERT_FALSE(icons.empty()) << "other menu row " << row->getTag();
        clear(row->getNameLabel(), icons.back(), "other menu row " + std::to_string(row->getTag()));
    }

    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* hub = CCDirector::sharedDirector()->getRunningScene();
    std::vector<CCBObjButtonXL*> buttons;
    nodesOf(hub, buttons);
    ASSERT_EQ(buttons.size(), 4u);
    std::vector<CCBScrollbarObj*> bars;
    nodesOf(hub, bars);
    ASSERT_EQ(bars.size(), 1u);
    std::vector<CCLayerColor*> track;
    nodesOf(bars[0], track);
    ASSERT_FALSE(track.empty());
    const CCRect bar = onScreen(track.front());
    for (CCBObjButtonXL* button : buttons) {
        const std::string what = "friends hub button " + std::to_string(button->getTag());
        clear(button->getLabel(), button->getIcon(), what);
        const CCRect face = onScreen(button->getButton());
        EXPECT_TRUE(within(onScreen(button->getIcon()), face))
            << what << ": its icon at " << rectText(onScreen(button->getIcon())) << " past its row at " << rectText(face);
        EXPECT_TRUE(within(face, kScreen) && !overlap(face, bar))
            << what << " at " << rectText(face) << " past the screen or on the scroll bar at " << rectText(bar);
        ASSERT_NE(button->getBadge(), nullptr) << what;
        std::vector<CCNode*> count;
        shownLabels(button->getBadge(), count);
        for (CCNode* number : count) {
            EXPECT_TRUE(within(inkOnScreen(number), face)) << what << ": its count at " << rectText(inkOnScreen(number));
        }
    }

    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriendsMailbox.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCBScenePartsButtonMail* mail = CCBScenePartsButtonMail::readFile();
    ASSERT_NE(mail, nullptr);
    mail->setPosition(CCPoint(160, 240));
    CCDirector::sharedDirector()->getRunningScene()->addChild(mail);
    ASSERT_NE(mail->_ccbMessage, nullptr);
    ASSERT_NE(mail->_ccbThumbnail, nullptr);
    mail->_ccbMessage->setString("Friend points...");
    // The sender's icon as the list puts it: in the list's style, 14 points right of its holder.
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithOfficialFile();
    ASSERT_NE(icon, nullptr);
    icon->setStyle(8);
    icon->setPositionX(icon->getPositionX() + 14);
    mail->_ccbThumbnail->addChild(icon);
    clear(mail->_ccbMessage, icon, "mail row");
    mail->removeFromParent();
}

// A league state of three ranks with their point borders, for the league panels.
PvpRankLeagueInfoManager* leagueOfThreeRanks()
{
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
    league->rankupBorderList = {0, 100, 300, 600};
    league->maxPvpRank = 3;
    return league;
}

// Each of the labels lies on the plate, none over another.
void expectApartOn(const std::vector<CCNode*>& labels, const CCRect& plate)
{
    for (size_t i = 0; i < labels.size(); ++i) {
        const CCRect a = inkOnScreen(labels[i]);
        EXPECT_TRUE(within(a, plate) && within(a, kScreen))
            << "\"" << labelText(labels[i]) << "\" at " << rectText(a) << " off the panel at " << rectText(plate);
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const CCRect b = inkOnScreen(labels[j]);
            EXPECT_FALSE(overlap(a, b)) << "\"" << labelText(labels[i]) << "\" at " << rectText(a) << " under \""
                                        << labelText(labels[j]) << "\" at " << rectText(b);
        }
    }
}

// The league info panel's lines lie on its plate and stand apart, whichever caption the league
// gives: the points still needed, the top league with its rank, or a rank-up battle to win; with
// both attendance campaigns and the battle button.
TEST_F(SamplePackReadingTest, TheLeagueInfoPanelsLinesLieOnItsPlateAndStandApart)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    PvpRankLeagueInfoManager* league = leagueOfThreeRanks();
    league->ticketCount = 3;
    league->maxTicketCount = 5;
    league->attendCount = 2;
    league->campaignData[0].name = "Attend 5 days";
    league->campaignData[0].count = 5;
    league->campaignData[1].name = "Win 10 times";
    league->campaignData[1].count = 10;
    const struct {
        int rank, points;
    } cases[] = {{2, 250}, {3, 600}, {2, 300}};
    for (const auto& c : cases) {
        auto* panel = dynamic_cast<CCBScenePartsPvpRankLeagueInfoPanel*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpRankLeagueInfoPanel::kFile));
        ASSERT_NE(panel, nullptr);
        panel->setPosition(CCPoint(160, -100));
        scene->addChild(panel);
        league->pvpRank = c.rank;
        league->leaguePoint = c.points;
        panel->initialize(league);
        panel->setDialogButtonDelegate(nullptr, "decide_button_tag");
        std::vector<CCNode*> labels;
        shownLabels(panel, labels);
        EXPECT_GE(labels.size(), 7u) << "points, caption, tickets, two campaigns, the button and the pack's captions";
        expectApartOn(labels, onScreen(panel));
        // The battle button's icon lies on the button.
        CCBDialogBtnObj* button = panel->getPanelButton();
        ASSERT_NE(button, nullptr);
        for (CCObject* o : button->getChildren()->data()) {
            if (auto* icon = dynamic_cast<CCScale9Sprite*>(o)) {
                EXPECT_TRUE(within(onScreen(icon), onScreen(button->getButtonObj())))
                    << "the icon at " << rectText(onScreen(icon)) << " off the button at " << rectText(onScreen(button->getButtonObj()));
            }
        }
        panel->removeFromParent();
    }
    PvpRankLeagueInfoManager::deleteInstance();
}

// The league battle result panel's numbers have their captions, and its lines lie on it and stand
// apart: points lost with some still needed for the next league, the top league reached, and no
// change.
TEST_F(SamplePackReadingTest, TheLeagueResultPanelsNumbersHaveCaptionsAndItsLinesStandApart)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    PvpRankLeagueInfoManager* league = leagueOfThreeRanks();
    const struct {
        int rank, before, after;
    } cases[] = {{2, 249, 237}, {3, 590, 600}, {2, 250, 250}};
    for (const auto& c : cases) {
        auto* panel = dynamic_cast<CCBScenePartsPvpRankLeagueBattleResult*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/sceneparts/pvp/CCBScenePartsPvpRankLeagueBattleResult.ccbi"));
        ASSERT_NE(panel, nullptr);
        panel->setPosition(CCPoint(10, 120));  // a layer: placed by its lower left corner
        scene->addChild(panel);
        league->pvpRank = c.rank;
        league->oldLeaguePoint = c.before;
        league->newLeaguePoint = c.after;
        panel->initialize(league, c.after > c.before);
        host.advance(3.f);  // the points counted to their end
        std::vector<CCNode*> labels;
        shownLabels(panel, labels);
        labels.erase(std::remove_if(labels.begin(), labels.end(), [](CCNode* l) { return labelText(l).empty(); }),
                     labels.end());
        // A shown number has its caption beside it.
        const auto shown = [&](const char* name) {
            return std::find_if(labels.begin(), labels.end(), [&](CCNode* l) { return l->getLookupName() == name; }) !=
                   labels.end();
        };
        for (const auto& [number, caption] : {std::pair<const char*, const char*>{"_NextLeaguePoint", "_NextLeagueLabel"},
                                              {"_GetLeaguePoint", "_GetLeagueLabel"}}) {
            EXPECT_TRUE(!shown(number) || shown(caption)) << number << " shown without " << caption << ", "
                                                          << c.before << " to " << c.after;
        }
        expectApartOn(labels, onScreen(panel));
        panel->removeFromParent();
    }
    PvpRankLeagueInfoManager::deleteInstance();
}

// The friend invite panel with the local server's reply: its lines lie in its frame once it has
// opened and stand apart, each reward's count under its own thumbnail; the list holds the whole
// panel (its top on the list's first page), and the panel, the list's content, leaves the screen's
// touches to the list, the footer and the caption.
TEST_F(SamplePackReadingTest, TheInvitePanelsLinesLieInItsFrameApartEachCountUnderItsReward)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    picojson::value replies;
    picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/replies.json"));
    const std::string body = replies.get("invite").serialize();
    auto* request = new CCHttpRequest();
    CCHttpResponse response(request);
    std::vector<char> bytes(body.begin(), body.end());
    response.setResponseData(&bytes);
    KvHttpResponseData reply(&response);
    auto* list = CCBScenePartsListInvite::create();
    list->setContentSize(CCSize(320, 290));
    CCDirector::sharedDirector()->getRunningScene()->addChild(list);
    list->makeContent(reply);
    request->release();
    host.advance(1.f);
    DialogObj* panel = list->getPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getFrameObj(), nullptr);
    EXPECT_FALSE(panel->isBlockingTouches());
    EXPECT_LE(panel->getPositionY() + panel->getContentSize().height / 2, list->getContentSize().height)
        << "the panel's top above the list";

    std::vector<CCNode*> labels;
    shownLabels(panel, labels);
    labels.erase(std::remove_if(labels.begin(), labels.end(),
                                [](CCNode* l) { return labelText(l).find_first_not_of(' ') == std::string::npos; }),
                 labels.end());
    EXPECT_GE(labels.size(), 7u) << "the code, the counts, the rewards' two lines and the pack's texts";
    expectApartOn(labels, onScreen(panel->getFrameObj()));
    for (const char* face : {"Facebook", "Share"}) {  // the share buttons, untitled by the code
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](CCNode* l) { return labelText(l) == face; })) << face;
    }
    auto* row = dynamic_cast<DialogIconImgGroupObj*>(panel->getObjFromitemId("thumbnail"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getNodes().size(), 2u);
    for (CCNode* thumbnail : row->getNodes()) {
        const CCRect picture = onScreen(thumbnail);
        const bool counted = std::any_of(labels.begin(), labels.end(), [&](CCNode* l) {
            const CCRect count = onScreen(l);
            return count.getMaxY() <= picture.getMinY() && count.getMinX() <= picture.getMidX() &&
                   picture.getMidX() <= count.getMaxX() && labelText(l).find("friend") != std::string::npos;
        });
        EXPECT_TRUE(counted) << "no count under the thumbnail at " << rectText(picture);
    }
}

// A quest dial row away from the focus shows its name on its small face, and in focus on its
// large one: the longest area name of the fixtures, "Green Forest", and one of fifteen characters.
TEST_F(SamplePackReadingTest, ADialRowsNameLiesOnItsFaceInAndOutOfFocus)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    for (const char* name : {"Green Forest", "Crystal Caverns"}) {
        auto* row = dynamic_cast<CCBScenePartsQuestMenu*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsQuestMenu::kFile));
        ASSERT_NE(row, nullptr);
        row->setPosition(CCPoint(160, 240));
        scene->addChild(row);
        row->setBaseTexture("button_dial_1", "button_dial_1");
        row->setMenuText(name);
        for (bool focused : {true, false}) {
            row->setSelect(focused);
            std::vector<CCNode*> drawn;
            inDrawingOrder(row, drawn);
            CCNode* face = nullptr;
            int shown = 0;
            for (CCNode* node : drawn) {
                if (plate(node)) {
                    face = node;
                } else if (face && (dynamic_cast<CCLabelBMFont*>(node)) && labelText(node) == std::string(name)) {
                    EXPECT_TRUE(within(onScreen(node), onScreen(face)))
                        << name << (focused ? " in focus" : " away from it") << " at " << rectText(onScreen(node))
                        << " passes its face at " << rectText(onScreen(face));
                    ++shown;
                }
            }
            EXPECT_EQ(shown, 1) << name << (focused ? " in focus" : " away from it") << " not shown on a face";
        }
        row->removeFromParent();
    }
}

// Every character of every shown text is drawn from a face that has its glyph.
TEST_F(SamplePackReadingTest, EveryShownCharacterHasAGlyph)
{
    eachScene([&](const std::string& file, const std::vector<CCNode*>&) {
        for (CCNode* label : shownTexts(CCDirector::sharedDirector()->getRunningScene())) {
            const std::vector<std::string> missing = shell::ScreenPicture::charactersWithoutGlyph(labelText(label));
            std::string shown;
            for (const std::string& c : missing) {
                shown += " \"" + c + "\"";
            }
            EXPECT_TRUE(missing.empty()) << file << ": \"" << labelText(label) << "\" on " << pathOf(label)
                                         << " has no glyph for" << shown;
        }
    });
}

// A shown footer holds the footer file's tabs: a bare footer node draws nothing and takes no
// press, though its scene listens for the tabs.
bool shownNodeNamed(CCNode* node, const std::string& name)
{
    if (!node->isVisible()) {
        return false;
    }
    if (node->getLookupName() == name) {
        return true;
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            if (shownNodeNamed(static_cast<CCNode*>(child), name)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SamplePackReadingTest, EveryShownFooterHasItsTabs)
{
    eachScene([&](const std::string& file, const std::vector<CCNode*>& controls) {
        if (!shownNodeNamed(CCDirector::sharedDirector()->getRunningScene(), "_ccbFooter")) {
            return;
        }
        const bool tabs = std::any_of(controls.begin(), controls.end(), [](CCNode* control) {
            return pathOf(control).rfind("_ccbFooter/", 0) == 0;
        });
        EXPECT_TRUE(tabs) << file << ": a footer without its tabs";
    });
}

// The evolution screen shows the kind's picture over the whole screen, behind its lines.
TEST_F(SamplePackReadingTest, TheEvolutionScreensPictureCoversTheScreen)
{
    CCBSceneEvolution::m_evomat = 0;
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEvolution.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCBSceneEvolution::m_evomat = -1;
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    ASSERT_TRUE(scene && scene->getChildrenCount() > 0);
    auto* evolution = dynamic_cast<CCBSceneEvolution*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)));
    ASSERT_NE(evolution, nullptr);
    auto* backdrop = dynamic_cast<CCSprite*>(evolution->getChildByTag(100));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(onScreen(backdrop), CCRect(0, 0, 320, 480));
}

// A counting number's digits, one label each 8 points apart, are as wide as that pitch in the
// pack's font, so "40" reads as one number and not as "4 0".
TEST_F(SamplePackReadingTest, ACountingNumbersDigitsFillTheirPitch)
{
    CCLayer* layer = CCLayer::create();
    RollCounter counter;
    counter.initRollCounter(layer, 40, 100, 50);
    ASSERT_EQ(counter.shownText(), "40");
    std::vector<CCRect> digits;
    for (CCNode* label : counter.getLabels()) {
        if (label->getContentSize().width > 0) {
            digits.push_back(label->boundingBox());
        }
    }
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_FLOAT_EQ(digits[0].size.width, RollCounter::kDigitStep);
    EXPECT_FLOAT_EQ(digits[1].getMinX(), digits[0].getMaxX()) << "the digits meet";
}

// The node a scene opens its dialogs on draws after the footer and the header, so a dialog's
// dimming lies over them as over the rest of the screen.
TEST_F(SamplePackReadingTest, ADialogHolderDrawsOverTheFooterAndTheHeader)
{
    int holders = 0;
    eachScene([&](const std::string& file, const std::vector<CCNode*>&) {
        CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
        CCNode* holder = namedNode(scene, "m_ccbDialogNode");
        if (!holder) {
            return;
        }
        ++holders;
        std::vector<CCNode*> order;
        inDrawingOrder(scene, order);
        const auto at = std::find(order.begin(), order.end(), holder);
        ASSERT_NE(at, order.end()) << file;
        for (const char* bar : {"_ccbFooter", "_ccbHeader"}) {
            CCNode* chrome = namedNode(scene, bar);
            const bool after = chrome && std::any_of(at, order.end(), [&](CCNode* n) {
                for (CCNode* up = n; up; up = up->getParent()) {
                    if (up == chrome) {
                        return true;
                    }
                }
                return false;
            });
            EXPECT_FALSE(after) << file << ": " << bar << " drawn over the dialogs' dimming";
        }
    });
    EXPECT_GE(holders, 5);
}

// Windows the code shows over a screen by itself (not through the dialog system), by file and the
// window's lookup name ("" for the file's root): each lies on a frame that holds its texts and
// controls, so they do not sit on the screen beneath.
struct Framed {
    const char* file;
    const char* window;
};
const Framed kFramed[] = {
    // The map's escape and stair confirmations.
    {"interface/scene/CCBSceneQuestMap.ccbi", "_confirmWindow"},
    {"interface/scene/CCBSceneQuestMap.ccbi", "_confirmWindowMap"},
    {"interface/scene/CCBSceneQuestMap.ccbi", "_ccbClearConfirmWindow"},
    {"interface/scene/CCBSceneTutorialQuestMap.ccbi", "_confirmWindow"},
    {"interface/scene/CCBSceneTutorialQuestMap.ccbi", "_confirmWindowMap"},
    {"interface/scene/CCBSceneTutorialQuestMap.ccbi", "_ccbClearConfirmWindow"},
    // The support mail's choices.
    {"interface/sceneparts/CCBScenePartsPopSupport.ccbi", ""},
    // The campaign stickers under the quest selection's caption and on the list buttons.
    {"interface/sceneparts/CCBScenePartsCpPopUp01.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp02.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp03.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp04.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp05.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp06.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp07.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp08.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp09.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp10.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp11.ccbi", ""},
    {"interface/sceneparts/CCBScenePartsCpPopUp12.ccbi", ""},
    // The map's command windows.
    {"interface/sceneparts/CCBScenePartsCommandMenu.ccbi", "_ccbMessageWindow"},
    {"interface/sceneparts/CCBScenePartsCommandMenu.ccbi", "_ccbTargetWindow"},
    {"interface/sceneparts/CCBScenePartsCommandMenu.ccbi", "_ccbItemWindow"},
    {"interface/sceneparts/CCBScenePartsCommandMenu.ccbi", "_ccbSkillWindow"},
    {"interface/sceneparts/CCBScenePartsCommandMenu.ccbi", "_ccbTacticsWindow"},
};

// A window's frame on the screen: the largest picture among its children (none when it has none).
CCRect frameOf(CCNode* window)
{
    CCRect frame;
    for (CCObject* child : window->getChildren() ? window->getChildren()->data() : std::vector<CCObject*>()) {
        auto* nine = dynamic_cast<CCScale9Sprite*>(child);
        auto* sprite = dynamic_cast<CCSprite*>(child);
        const bool drawn = (nine && nine->getSpriteFrame() && nine->getSpriteFrame()->getTexture()) ||
                           (sprite && sprite->getTexture());
        const CCRect r = drawn ? onScreen(static_cast<CCNode*>(child)) : CCRect();
        if (r.size.width * r.size.height > frame.size.width * frame.size.height) {
            frame = r;
        }
    }
    return frame;
}

TEST_F(SamplePackReadingTest, AWindowTheCodeShowsOverAScreenLiesOnItsFrame)
{
    for (const Framed& f : kFramed) {
        CCNode* root = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(f.file);
        ASSERT_NE(root, nullptr) << f.file;
        CCNode* window = *f.window ? namedNode(root, f.window) : root;
        ASSERT_NE(window, nullptr) << f.file << ": " << f.window;
        window->setVisible(true);
        const CCRect frame = frameOf(window);
        ASSERT_GT(frame.size.width, 0) << f.file << ": " << f.window << " has no frame";
        std::vector<CCNode*> shown;
        shownLabels(window, shown);
        shownControls(window, shown);
        for (CCNode* node : shown) {
            EXPECT_TRUE(within(onScreen(node), frame))
                << f.file << ": " << pathOf(node) << " at " << rectText(onScreen(node)) << " outside the frame at "
                << rectText(frame);
        }
    }
}

// Each tool the local server's floors carry or hide shows in the quest map's item list as a
// player reads it: its picture, and its name on its button under the picture, inside the item
// window and whole in the list's window.
TEST_F(SamplePackReadingTest, TheQuestMapsItemListShowsEachToolOfTheFloorsWithItsPictureAndName)
{
    struct EmptyBag {
        ~EmptyBag() { ToolManager::sharedToolManager()->resetTools(); }
    } emptyBag;
    const std::vector<int> tools = testing_support::toolsTheFloorsGive();
    ASSERT_FALSE(tools.empty());
    // The map's file on a running scene, whose end cleans up what the item list holds.
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* map = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/scene/CCBSceneQuestMap.ccbi");
    ASSERT_NE(map, nullptr);
    CCDirector::sharedDirector()->getRunningScene()->addChild(map);
    std::vector<CCBScenePartsCommandMenu*> menus;
    nodesOf(map, menus);
    ASSERT_EQ(menus.size(), 1u);
    CCBScenePartsCommandMenu* menu = menus[0];
    CCNode* window = namedNode(menu, "_ccbItemWindow");
    ASSERT_NE(window, nullptr);
    for (int tool : tools) {
        ToolManager::sharedToolManager()->resetTools();
        ToolManager::sharedToolManager()->addTool(tool);
        menu->openItemWindow();
        CCArray* icons = menu->getItemScrollView()->getThumbnailList();
        ASSERT_TRUE(icons && icons->count() == 1) << "tool " << tool << " has no picture in the pack";
        auto* icon = static_cast<CCNode*>(icons->objectAtIndex(0));
        const std::vector<CCNode*> names = shownTexts(icon);
        ASSERT_EQ(names.size(), 1u) << "tool " << tool << " shows no name";
        EXPECT_TRUE(within(inkOnScreen(names[0]), frameOf(window)))
            << "tool " << tool << ": \"" << labelText(names[0]) << "\" at " << rectText(inkOnScreen(names[0]))
            << " outside the item window at " << rectText(frameOf(window));
        // The list's window shows the name whole, under its picture.
        const CCRect list = onScreen(menu->getItemScrollView());
        EXPECT_TRUE(within(inkOnScreen(names[0]), list))
            << "tool " << tool << ": \"" << labelText(names[0]) << "\" at " << rectText(inkOnScreen(names[0]))
            << " cut by the list's window at " << rectText(list);
        // On its button, centred, under the picture drawn in the button's middle.
        const CCRect button = onScreen(icon);
        const CCSize texture = static_cast<CCSprite*>(icon)->getTexture()->getContentSize();
        const CCRect name = inkOnScreen(names[0]);
        EXPECT_TRUE(within(name, button) && name.getMaxY() <= button.getMidY() - texture.height / 2.f + 0.5f &&
                    std::abs(name.getMidX() - button.getMidX()) < 1.f)
            << "tool " << tool << ": its name at " << rectText(name) << ", its button at " << rectText(button)
            << ", its picture " << texture.width << " x " << texture.height << " in the middle";
        menu->closeItemWindow();
    }
}

// The older monster menu's new-item badge reads on its Box button for counts of one and two digits
// and above 99 (which shows the picture of 99): a picture at least 14 points high, inside the
// button and clear of its title.
TEST_F(SamplePackReadingTest, TheOlderMonsterMenusNewItemBadgeReadsOnTheBoxButton)
{
    picojson::value box;
    picojson::parse(box, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    for (const int count : {3, 12, 120}) {
        picojson::object items;
        for (int i = 0; i < count; ++i) {
            picojson::object item;
            item["serialid"] = picojson::value("IT0001");
            item["favorite"] = picojson::value(0.0);
            item["getnew"] = picojson::value(1.0);
            item["gettime"] = picojson::value(1767225000.0);
            char key[16];
            std::snprintf(key, sizeof key, "%04d", i);
            items[key] = picojson::value(item);
        }
        box.get<picojson::object>()["item"] = picojson::value(items);
        box.get<picojson::object>()["character"] = picojson::value(picojson::object());
        loadSave(box.serialize());
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneWarrior.ccbi", nullptr, nullptr);
        host.advance(0.6f);
        CCNode* root = CCDirector::sharedDirector()->getRunningScene();
        CCNode* holder = namedNode(root, "_warriorItemBox");
        CCNode* button = namedNode(root, "_ccbButtonBox");
        CCNode* title = namedNode(root, "_ccbLabelBox");
        ASSERT_TRUE(holder && button && title);
        std::vector<CCSprite*> badges;
        nodesOf(holder, badges);
        ASSERT_EQ(badges.size(), 1u) << count << " new items show no badge";
        ASSERT_NE(badges[0]->getTexture(), nullptr) << count;
        const CCRect badge = onScreen(badges[0]);
        EXPECT_GE(badge.size.height, 14.f) << count << ": badge at " << rectText(badge);
        EXPECT_TRUE(within(badge, onScreen(button)))
            << count << ": badge at " << rectText(badge) << " off the button at " << rectText(onScreen(button));
        EXPECT_FALSE(overlap(badge, inkOnScreen(title)))
            << count << ": badge at " << rectText(badge) << " over the title at " << rectText(inkOnScreen(title));
    }
}

// The tutorial's highlight frames, which show once the party first moves on the map and at each
// command of the first battle, draw a picture of their whole size round the place they mark.
TEST_F(SamplePackReadingTest, TheTutorialsHighlightFramesDrawTheirPicture)
{
    for (const char* file : {"interface/scene/CCBSceneTutorialQuestMap.ccbi", "interface/scene/CCBSceneTutorialBattle.ccbi"}) {
        CCNode* scene = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(scene, nullptr) << file;
        auto* frame = dynamic_cast<CCScale9Sprite*>(namedNode(scene, "_pickUp"));
        ASSERT_NE(frame, nullptr) << file << ": the highlight frame is no picture";
        ASSERT_TRUE(frame->getSpriteFrame() && frame->getSpriteFrame()->getTexture())
            << file << ": its picture is not in the pack";
        frame->setVisible(true);
        const CCRect drawn = drawnBounds(frame);
        EXPECT_EQ(drawn.size.width, frame->getContentSize().width) << file << ": " << rectText(drawn);
        EXPECT_EQ(drawn.size.height, frame->getContentSize().height) << file << ": " << rectText(drawn);
        EXPECT_GT(drawn.size.width, 0.f) << file;
    }
}

// The holders a scene keeps its navigator's speech ("_ccbLabel") in, with the window's picture.
const char* const kNavigatorWindows[] = {"_ccbNaviWindow", "_ccbMessageWindow", "_ccbMessageWindowNodes"};

void navigatorWindowsOf(CCNode* node, std::vector<CCNode*>& out)
{
    if (std::any_of(std::begin(kNavigatorWindows), std::end(kNavigatorWindows),
                    [&](const char* name) { return node->getLookupName() == name; }) &&
        namedNode(node, "_ccbLabel")) {
        out.push_back(node);
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            navigatorWindowsOf(static_cast<CCNode*>(child), out);
        }
    }
}

// Every navigator window of the pack's scenes, shown with a line of speech as its scene shows it,
// has its window picture under the speech, whether or not a road reaches it.
TEST_F(SamplePackReadingTest, EveryNavigatorWindowShowsItsSpeechOnItsPicture)
{
    std::vector<std::string> seen;
    for (const std::string& file : sceneFiles()) {
        CCNode* root = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(("interface/scene/" + file).c_str());
        ASSERT_NE(root, nullptr) << file;
        std::vector<CCNode*> windows;
        navigatorWindowsOf(root, windows);
        for (CCNode* window : windows) {
            for (CCNode* n = window; n; n = n->getParent()) {
                n->setVisible(true);
            }
            auto* speech = dynamic_cast<CCLabelProtocol*>(namedNode(window, "_ccbLabel"));
            ASSERT_NE(speech, nullptr) << file;
            speech->setString("Tap to read on.");
            seen.push_back(file);
        }
        for (const ReadingFault& f : dialogsPastTheScreen(root)) {
            if (std::find(windows.begin(), windows.end(), f.node) != windows.end()) {
                ADD_FAILURE() << file << ": " << f.line;
            }
        }
    }
    for (const char* file : {"CCBSceneTutorialGacha.ccbi", "CCBSceneTutorialGachaRareResult.ccbi",
                             "CCBSceneLoginBonus.ccbi", "CCBSceneSupportHistory.ccbi", "CCBSceneTutorialMyPage.ccbi"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), file), seen.end()) << file << " holds a navigator window";
    }
}

// Wherever the pack shows the guide's window with its name plate, the plate names the guide, as
// the message table names it on the map's navigator window.
TEST_F(SamplePackReadingTest, EveryGuidesNamePlateNamesTheGuide)
{
    const std::string guide = CCLocalizedString("POPUPMESSAGELAYER_128_0", "");
    ASSERT_FALSE(guide.empty());
    std::vector<std::string> files{"interface/sceneparts/CCBScenePartsSupportMessage.ccbi"};
    for (const std::string& file : sceneFiles()) {
        files.push_back("interface/scene/" + file);
    }
    int plates = 0;
    for (const std::string& file : files) {
        CCNode* root = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str());
        ASSERT_NE(root, nullptr) << file;
        if (CCNode* plate = namedNode(root, "_ccbNaviName")) {
            ++plates;
            EXPECT_EQ(labelText(plate), guide) << file;
        }
    }
    EXPECT_GE(plates, 4) << "the balloon, the intro, the tutorial's home page and the helpers' history";
}

// Every page the navigator's window shows (each message it is given, page by page) stands under
// the guide's name plate above it, a few points apart: a page of four lines runs into the name.
TEST_F(SamplePackReadingTest, EveryNavigatorPageStandsClearOfTheGuidesName)
{
    CCScene* scene = CCScene::create();
    auto* window = dynamic_cast<CCBScenePartsSupportMessage*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
    ASSERT_NE(window, nullptr);
    window->setPosition(CCPoint(160, 100));
    scene->addChild(window);
    host.runScene(scene);
    CCNode* plate = namedNode(window, "_ccbNaviName");
    CCNode* speech = namedNode(window, "_message");
    ASSERT_TRUE(plate && speech);
    const float kLineGap = 4.f;
    int pages = 0;
    for (int id = 0; id <= 100; ++id) {
        window->showMessage(id);
        for (int page = 0; page < 50; ++page) {
            if (plate->isVisible() && !labelText(speech).empty()) {
                ++pages;
                const CCRect name = inkOnScreen(plate), lines = inkOnScreen(speech);
                EXPECT_GE(name.getMinY() - lines.getMaxY(), kLineGap)
                    << "message " << id << ", page " << page + 1 << " at " << rectText(inkOnScreen(speech))
                    << " under the name at " << rectText(inkOnScreen(plate)) << ": \"" << labelText(speech) << "\"";
            }
            if (!window->nextMessage()) {
                break;
            }
        }
    }
    EXPECT_GT(pages, 50);
}

// Every page of the tutorial home page's navigator (its message table's pages, a name of ten
// characters where one is asked for) stands under the guide's name and inside its window.
TEST_F(SamplePackReadingTest, TheTutorialHomePagesNavigatorPagesStandUnderTheGuidesName)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialMyPage.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    CCNode* plate = namedNode(scene, "_ccbNaviName");
    CCNode* window = namedNode(scene, "_windowBase");
    auto* speech = dynamic_cast<CCLabelBMFont*>(namedNode(scene, "_ccbLabel"));
    ASSERT_TRUE(plate && window && speech);
    MessageManager messages;
    int pages = 0;
    for (const char* format : {"MS_MYPAGE1_%02d", "MS_MYPAGE2_%02d", "MS_MYPAGE4_%02d", "MS_MYPAGE5_%02d"}) {
        for (int page = 1;; ++page) {
            char key[32];
            std::snprintf(key, sizeof key, format, page);
            CCString* text = messages.getTutorialValue(key);
            if (!text || !*text->getCString()) {
                break;
            }
            ++pages;
            speech->setString(DataTextFormat::format(text->getCString(), {std::string("Abcdefghij")}).c_str());
            const CCRect name = inkOnScreen(plate), lines = inkOnScreen(speech);
            EXPECT_GE(name.getMinY() - lines.getMaxY(), 4.f)
                << key << " at " << rectText(lines) << " under the name at " << rectText(name) << ": \""
                << labelText(speech) << "\"";
            EXPECT_TRUE(within(lines, onScreen(window))) << key << " at " << rectText(lines) << " past the window";
        }
    }
    EXPECT_GE(pages, 15);
}

// The map skip's first-visit guide stands at the scene's navigator place, raised 40 points, from
// its lower left corner: its balloon lies on the screen with its speech.
TEST_F(SamplePackReadingTest, TheMapSkipsGuideBalloonLiesOnTheScreen)
{
    save()->setFirstTutorialState(FIRST_TUTORIAL_EXTRA_MAP_SKIP, 0);
    TutorialManager::sharedTutorialManager()->setFirstExtraMapSkipStep(0);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneExtraMapSkip.ccbi", "SceneIn", nullptr);
    host.advance(1.2f);
    TutorialManager::sharedTutorialManager()->setFirstExtraMapSkipStep(-1);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    CCNode* balloon = nullptr;
    for (CCObject* child : static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0))->getChildren()->data()) {
        if (dynamic_cast<CCBScenePartsSupportMessage*>(child) && static_cast<CCNode*>(child)->isVisible()) {
            balloon = static_cast<CCNode*>(child);
        }
    }
    ASSERT_NE(balloon, nullptr) << "the guide shows";
    for (const ReadingFault& f : dialogsPastTheScreen(scene)) {
        ADD_FAILURE() << f.line;
    }
}

// The scenes whose caption shows its guide as they enter, before any reply comes.
const char* const kGuidedOnEntry[] = {
    "CCBSceneEtcInterruption.ccbi", "CCBSceneEtcReference.ccbi", "CCBSceneExtraMapList.ccbi",
    "CCBSceneExtraMapSell.ccbi", "CCBSceneExtraMapSkipSelect.ccbi", "CCBSceneFriendsList.ccbi",
    "CCBSceneFriendsMailbox.ccbi", "CCBSceneFriendsSearch.ccbi", "CCBSceneFriendsSendMail.ccbi",
    "CCBSceneGacha.ccbi", "CCBSceneMonsterList.ccbi", "CCBSceneParty.ccbi", "CCBScenePartyAllSelect.ccbi",
    "CCBScenePartySelect.ccbi", "CCBScenePowerUpBaseSelect.ccbi", "CCBScenePowerUpBaseSelectMap.ccbi",
    "CCBSceneQuestFriendsHelp.ccbi", "CCBSceneShopExpansionBox.ccbi", "CCBSceneShopExpansionMap.ccbi",
    "CCBSceneShopGem.ccbi", "CCBSceneShopMedalExchange.ccbi", "CCBSceneShopStaminaHeal.ccbi",
    "CCBSceneStepUpBaseSelect.ccbi", "CCBSceneStepUpMatSelect.ccbi", "CCBSceneTransmigrationBaseSelect.ccbi",
    "CCBSceneTransmigrationMatSelect.ccbi", "CCBSceneTransmigrationSkillBaseSelect.ccbi",
    "CCBSceneTransmigrationSkillMatSelect.ccbi", "CCBSceneTutorialParty.ccbi", "CCBSceneWarriorSell.ccbi",
    "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi", "pvp/CCBScenePvpBattlePlayerConfirm.ccbi",
    "pvp/CCBScenePvpFreeMatchCondition.ccbi", "pvp/CCBScenePvpFriendsSearch.ccbi", "pvp/CCBScenePvpGachaMenu.ccbi",
    "pvp/CCBScenePvpPartyAllSelect.ccbi", "pvp/CCBScenePvpPartySelect.ccbi",
};

// Guides shown off their plate by design, by scene file, and why.
const Allowed kGuidesOffTheirPlate[] = {
    // The monthly card's entry shows the guide and gives it no text; no scene opens it.
    {"CCBSceneShopMonthlyCard.ccbi", "_ccbGuide"},
};

// A caption's guide shows its one line on its plate, just under the caption's board, and
// nothing else of its screen lies on the plate: on every scene that shows it as it enters, and
// with every text of the top-guide table.
TEST_F(SamplePackReadingTest, ACaptionsGuideShowsItsLineOnItsPlateClearOfTheScreen)
{
    std::vector<std::string> guided;
    eachScene([&](const std::string& file, const std::vector<CCNode*>&) {
        CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
        CCNode* caption = namedNode(scene, "_ccbCaption");
        CCNode* guide = caption ? namedNode(caption, "_ccbGuide") : nullptr;
        if (guide && guide->isVisible() && caption->isVisible()) {
            guided.push_back(file);
        }
        for (const ReadingFault& f : guidesOffTheirPlate(scene)) {
            EXPECT_TRUE(allowed(std::begin(kGuidesOffTheirPlate), std::end(kGuidesOffTheirPlate), file, f.node))
                << file << ": " << f.line;
        }
    });
    for (const char* file : kGuidedOnEntry) {
        EXPECT_TRUE(std::find(guided.begin(), guided.end(), file) != guided.end()) << file << " shows no guide";
    }

    auto* caption = dynamic_cast<CCBScenePartsCaption*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/CCBScenePartsCaption.ccbi"));
    ASSERT_NE(caption, nullptr);
    CCNode* guide = namedNode(caption, "_ccbGuide");
    ASSERT_TRUE(guide && namedNode(guide, "_ccbGuideText")) << "the caption has no guide with its line";
    EXPECT_FALSE(guide->isVisible()) << "a screen that asks for no guide shows its plate";
    caption->setCaptionBoard(1);
    caption->setGuideVisible(true);
    const CCRect board = onScreen(caption->getCcbBoard());
    const CCRect plate = drawnBounds(guide);
    EXPECT_TRUE(plate.getMaxY() <= board.getMinY() && plate.getMaxY() > board.getMinY() - 4 &&
                within(plate, onScreen(caption)))
        << "the plate at " << rectText(plate) << " stands apart from the board at " << rectText(board);
    const std::string table = testing_support::readTextFile(testing_support::packDir() +
                                                            "/Published-iOS-EN/data-en/TopGuide.plist");
    const std::regex key("<key>([A-Z_]+)</key>");
    int keys = 0;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), key); it != std::sregex_iterator(); ++it, ++keys) {
        const std::string name = (*it)[1];
        caption->setGuideText(name.c_str());
        EXPECT_EQ(labelText(namedNode(guide, "_ccbGuideText")), MessageManager().getTopGuideValue(name.c_str())->getCString());
        for (const ReadingFault& f : guidesOffTheirPlate(caption)) {
            ADD_FAILURE() << name << ": " << f.line;
        }
    }
    EXPECT_GT(keys, 0) << "no top-guide table";
}

// Every page of the download slideshow shows its monster, in both of the scene's tables (the
// first run's and the one a player past the tutorial meets): the monster panel that page makes,
// with that monster's figure file, draws a picture of it, between the headings and its name.
TEST_F(SamplePackReadingTest, EverySlideshowPageShowsItsMonster)
{
    picojson::value box;
    picojson::parse(box, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    for (const double step : {0.0, 100.0}) {
        box.get<picojson::object>()["player"].get<picojson::object>()["tutorial"] = picojson::value(step);
        loadSave(box.serialize());
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneAssetsDownload.ccbi", nullptr, nullptr);
        host.advance(0.6f);
        CCNode* root = CCDirector::sharedDirector()->getRunningScene();
        auto* scene = dynamic_cast<CCBSceneAssetsDownload*>(static_cast<CCNode*>(root->getChildren()->objectAtIndex(0)));
        ASSERT_NE(scene, nullptr);
        CCNode* place = namedNode(root, "_ccbNodeCharacterPos");
        CCNode* name = namedNode(root, "_ccbLabelName");
        CCNode* heading = namedNode(root, "_text_Attention");
        ASSERT_TRUE(place && name && heading);
        for (int i = 0; i < CCBSceneAssetsDownload::kCharacters; ++i) {
            const int monster = scene->getCharacter(i).monsterId;
            auto* panel = dynamic_cast<CCBScenePartsAssetsDownload*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsAssetsDownload::kFile));
            ASSERT_NE(panel, nullptr);
            panel->init(0, monster);
            panel->setPosition(place->getPosition());
            scene->addChild(panel);
            std::vector<CCRect> drawn;
            drawnRects(panel, drawn);
            const auto picture = std::find_if(drawn.begin(), drawn.end(),
                                              [](const CCRect& r) { return r.size.width >= 48 && r.size.height >= 48; });
            if (picture == drawn.end()) {
                ADD_FAILURE() << "tutorial step " << step << ", page of monster " << monster << " shows no monster";
            } else {
                EXPECT_TRUE(within(*picture, kScreen) && picture->getMinY() > inkOnScreen(name).getMaxY() &&
                            picture->getMaxY() < inkOnScreen(heading).getMinY())
                    << "monster " << monster << " at " << rectText(*picture) << " between \"" << labelText(name)
                    << "\" and the headings";
            }
            panel->removeFromParentAndCleanup(true);
        }
    }
}

// The shown text just before the label on its line (its ink no more than 2 points into the
// label's) and the gap between their inks, in points; null when none.
CCNode* textBefore(const std::vector<CCNode*>& texts, CCNode* label, float& gap)
{
    const CCRect ink = inkOnScreen(label);
    CCNode* before = nullptr;
    gap = 1e9f;
    for (CCNode* other : texts) {
        const CCRect o = inkOnScreen(other);
        const float g = ink.getMinX() - o.getMaxX();
        if (other != label && o.getMinY() < ink.getMaxY() && ink.getMinY() < o.getMaxY() && g >= -2.f && g < gap) {
            gap = g;
            before = other;
        }
    }
    return before;
}

// Shows each value in its label under the root, then checks that each follows a caption on its
// line (a text that is no bare number) from minGap to maxGap points before it.
void expectCaptionsBefore(CCNode* root, const std::vector<std::pair<const char*, const char*>>& values, float minGap,
                          float maxGap)
{
    for (const auto& [name, shown] : values) {
        CCNode* node = namedNode(root, name);
        auto* label = dynamic_cast<CCLabelProtocol*>(node);
        ASSERT_NE(label, nullptr) << name;
        label->setString(shown);
        node->setVisible(true);
    }
    const std::vector<CCNode*> texts = shownTexts(root);
    for (const auto& entry : values) {
        CCNode* label = namedNode(root, entry.first);
        float gap = 0.f;
        CCNode* before = textBefore(texts, label, gap);
        EXPECT_TRUE(before && !bareNumber(labelText(before)) && gap >= minGap && gap <= maxGap)
            << entry.first << " \"" << labelText(label) << "\" follows "
            << (before ? "\"" + labelText(before) + "\"" : "nothing") << " " << gap << " points before it";
    }
}

// The tutorial header's numbers each follow their caption on their line (its maximum stamina
// the current one, after a slash): a name or another number before one leaves it unexplained.
TEST_F(SamplePackReadingTest, TheTutorialHeadersNumbersFollowTheirCaptions)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialMyPage.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* header = namedNode(CCDirector::sharedDirector()->getRunningScene(), "_ccbHeader");
    ASSERT_NE(header, nullptr);
    // Values as a player past the first draw has them (the header's class-wide state is another
    // test's business).
    expectCaptionsBefore(header,
                         {{"_ccbLabelLevel", "12"}, {"_ccbLabelStaminaCrt", "18"}, {"_ccbLabelStaminaMax", "24"},
                          {"_ccbLabelGold", "15200"}, {"_ccbLabelCoin", "7"}},
                         -2.f, 12.f);
}

// The power-up's base monster's values each stand a few points after their caption, as a
// player reads "Exp 580", not "Exp580".
TEST_F(SamplePackReadingTest, ThePowerUpsValuesStandApartFromTheirCaptions)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUp.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    expectCaptionsBefore(CCDirector::sharedDirector()->getRunningScene(),
                         {{"_ccbLabelHp", "597"}, {"_ccbLabelMp", "149"}, {"_ccbLabelAtk", "199"}, {"_ccbLabelDef", "149"},
                          {"_ccbLabelSpd", "124"}, {"_ccbLabelInt", "50"}, {"_ccbLabelExp", "580"}},
                         3.f, 1e9f);
}

// Each header's two lines (the tutorial's and the main screens') stand apart: the name, rank and
// stamina above the heal time's caption and digits, a few points between the faces of the
// characters; and its gauges draw their bars below the second line, inside the header.
TEST_F(SamplePackReadingTest, TheHeadersLinesAndGaugesStandApart)
{
    for (const char* file : {"interface/sceneparts/CCBScenePartsTutorialHeader.ccbi", "interface/sceneparts/CCBScenePartsHeader.ccbi"}) {
        SCOPED_TRACE(file);
        headersLinesAndGaugesStandApart(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
    }
}

// The home page shows the header along the screen's top: its rank, stamina, gold and gems read
// there beside their captions, clear of the page's own texts, and no button of the page lies
// under it, so a tap on the strip is the header's.
TEST_F(SamplePackReadingTest, TheHomePageShowsTheHeaderAlongTheTopClearOfItsButtons)
{
    headerAlongTheTop("CCBSceneMyPage.ccbi");
}

void SamplePackReadingTest::headerAlongTheTop(const std::string& file)
{
    SCOPED_TRACE(file);
    CCBSceneManager::sharedCCBSceneManager()->openScene(file.c_str(), nullptr, nullptr);
    host.advance(0.6f);
    CCNode* root = CCDirector::sharedDirector()->getRunningScene();
    auto* header = dynamic_cast<CCBScenePartsHeader*>(namedNode(root, "_ccbHeader"));
    ASSERT_NE(header, nullptr) << file << " has no header";
    const CCRect strip(0, 440, 320, 40);
    const CCRect drawn = drawnBounds(header);
    EXPECT_GT(drawn.size.width, 0.f) << "the header draws nothing";
    EXPECT_TRUE(within(drawn, strip)) << rectText(drawn);
    const std::vector<CCNode*> own = shownTexts(header);
    for (const char* value : {"_ccbLabelLevel", "_ccbLabelStaminaCrt", "_ccbLabelStaminaMax", "_ccbLabelGold", "_ccbLabelCoin"}) {
        CCNode* label = namedNode(header, value);
        ASSERT_NE(label, nullptr) << value;
        EXPECT_NE(std::find(own.begin(), own.end(), label), own.end()) << value << " shows nothing";
        EXPECT_TRUE(within(inkOnScreen(label), strip)) << value << " at " << rectText(inkOnScreen(label));
    }
    // Its plate fills the strip, drawn first, and every text of the header lies on it.
    auto* plate = dynamic_cast<CCSprite*>(namedNode(header, "_ccbFrame"));
    ASSERT_NE(plate, nullptr) << "the header has no plate";
    ASSERT_TRUE(plate->isVisible() && plate->getTexture()) << "the header's plate draws no picture";
    const CCRect plateDrawn = onScreen(plate);
    EXPECT_TRUE(within(plateDrawn, strip) && within(strip, plateDrawn)) << "the plate at " << rectText(plateDrawn);
    for (CCObject* child : header->getChildren()->data()) {
        auto* other = static_cast<CCNode*>(child);
        EXPECT_TRUE(other == plate || plate->getZOrder() < other->getZOrder() ||
                    (plate->getZOrder() == other->getZOrder() &&
                     header->getChildren()->indexOfObject(plate) < header->getChildren()->indexOfObject(other)))
            << pathOf(other) << " is drawn under the plate";
    }
    for (CCNode* text : own) {
        EXPECT_TRUE(within(inkOnScreen(text), plateDrawn))
            << "\"" << labelText(text) << "\" at " << rectText(inkOnScreen(text)) << " off the plate";
    }
    std::vector<ReadingFault> faults = unreadable(root);
    for (auto* rule : {&numbersWithoutCaption, &partlyUnderAPicture}) {
        const std::vector<ReadingFault> more = (*rule)(root);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    for (const ReadingFault& f : faults) {
        EXPECT_FALSE(inside(f.node, header) || (f.other && inside(f.other, header))) << f.rule << ": " << f.line;
    }
    std::vector<CCNode*> controls;
    shownControls(root, controls);
    for (CCNode* control : controls) {
        if (!inside(control, header) && !inDialog(control)) {
            EXPECT_FALSE(overlap(onTheScreen(onScreen(control)), strip))
                << pathOf(control) << " at " << rectText(onScreen(control)) << " under the header";
        }
    }
    for (CCNode* text : shownTexts(root)) {
        if (!inside(text, header) && !inDialog(text)) {
            EXPECT_FALSE(overlap(inkOnScreen(text), strip))
                << pathOf(text) << " \"" << labelText(text) << "\" at " << rectText(inkOnScreen(text)) << " under the header";
        }
    }
}

// The main screens that show the shared header as the home page does, by scene file.
const char* const kHeadedScreens[] = {
    // The footer's tabs and the hubs they open.
    "CCBSceneQuest.ccbi", "CCBSceneMonster.ccbi", "CCBSceneShop.ccbi", "CCBSceneFriends.ccbi",
    "pvp/CCBScenePvpTrialMenu.ccbi", "CCBSceneEtc.ccbi",
    // Quests.
    "CCBSceneQuestExtra.ccbi", "CCBSceneQuestFriendsHelp.ccbi", "CCBSceneQuestFriendSelect.ccbi",
    "CCBSceneExtraMapSkip.ccbi", "CCBSceneExtraMapSkipResult.ccbi", "CCBSceneQuestResult.ccbi",
    "CCBSceneSendMonsterResult.ccbi",
    // Monsters.
    "CCBSceneStatus.ccbi", "CCBScenePowerUp.ccbi", "CCBScenePowerUpResult.ccbi", "CCBSceneStepUp.ccbi",
    "CCBSceneStepUpConfirm.ccbi", "CCBSceneStepUpResult.ccbi", "CCBSceneTransmigration.ccbi",
    "CCBSceneTransmigrationBaseSelect.ccbi", "CCBSceneTransmigrationSkill.ccbi",
    "CCBSceneTransmigrationSkillBaseSelect.ccbi",
    // Draws.
    "CCBSceneGachaBox.ccbi", "CCBSceneGachaBoxResult.ccbi", "CCBSceneGachaFriendResult.ccbi",
    "CCBSceneGachaRareResult.ccbi",
    // Battles between players.
    "pvp/CCBScenePvpOnlineFriendsList.ccbi", "pvp/CCBScenePvpFreeSetting.ccbi", "pvp/CCBScenePvpFriendsList.ccbi",
    "pvp/CCBScenePvpFriendsSearch.ccbi", "pvp/CCBScenePvpHistorySelect.ccbi", "pvp/CCBScenePvpHistoryConfirm.ccbi",
    "pvp/CCBScenePvpGachaResult.ccbi",
    // Friends and the other menu.
    "CCBSceneFriendsList.ccbi", "CCBSceneFriendsSearch.ccbi", "CCBSceneCodeInput.ccbi", "CCBSceneEtcSupport.ccbi",
    "CCBSceneEtcGemConfirm.ccbi", "CCBSceneEtcAdvice.ccbi", "CCBSceneEtcChangePhone.ccbi",
    "CCBSceneEtcAnnounce.ccbi", "CCBSceneEtcCheckLoginBonus.ccbi", "CCBSceneEtcReference.ccbi",
};

// Screens that bind a header of their own kind instead, and why.
const char* const kOwnHeader[] = {
    // The news page and the help page size their page from a frame-only header that draws nothing.
    "CCBSceneInformation.ccbi", "CCBSceneEtcFaq.ccbi",
    // The login bonus shows the tutorial header, gems shown, with its Skip button in the strip.
    "CCBSceneLoginBonus.ccbi",
};

// The main screens show the header along the top as the home page does, clear of their caption
// and every other control and text, so a tap on the strip is the header's. Every other scene that
// draws the shared header is one of them; the screens with a header of their own draw no shared
// one.
TEST_F(SamplePackReadingTest, TheMainScreensShowTheHeaderAlongTheTopClearOfTheirControls)
{
    for (const char* file : kHeadedScreens) {
        headerAlongTheTop(file);
    }
    eachScene([&](const std::string& file, const std::vector<CCNode*>&) {
        auto* header = dynamic_cast<CCBScenePartsHeader*>(namedNode(CCDirector::sharedDirector()->getRunningScene(), "_ccbHeader"));
        const bool draws = header && header->isVisible() && drawnBounds(header).size.width > 0;
        const bool listed = file == "CCBSceneMyPage.ccbi" ||
                            std::find(std::begin(kHeadedScreens), std::end(kHeadedScreens), file) != std::end(kHeadedScreens);
        const bool own = std::find(std::begin(kOwnHeader), std::end(kOwnHeader), file) != std::end(kOwnHeader);
        EXPECT_TRUE(!draws || listed) << file << " draws the header unchecked";
        EXPECT_FALSE(own && draws) << file << " draws the shared header";
    });
}

// Every control the caption can show, whichever sections a screen turns on, lies under the top
// strip the header takes, and the mailbox's pair stands apart.
TEST_F(SamplePackReadingTest, TheCaptionsControlsLieUnderTheHeadersStrip)
{
    CCNode* caption = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/CCBScenePartsCaption.ccbi");
    ASSERT_NE(caption, nullptr);
    caption->setPosition(CCPoint(0, 400));
    for (CCObject* child : caption->getChildren()->data()) {
        static_cast<CCNode*>(child)->setVisible(true);
    }
    std::vector<CCNode*> controls;
    shownControls(caption, controls);
    EXPECT_GE(controls.size(), 6u) << "back, sort, delete, receive, skills, pick all";
    for (CCNode* control : controls) {
        const CCRect r = onScreen(control);
        EXPECT_LE(r.getMaxY(), 440.f) << pathOf(control) << " at " << rectText(r);
    }
    // The mailbox shows its two buttons one over the other.
    CCNode* remove = namedNode(caption, "_ccbAllDeleteButton");
    CCNode* receive = namedNode(caption, "_ccbAllReceiveButton");
    ASSERT_TRUE(remove && receive);
    EXPECT_FALSE(overlap(onScreen(remove), onScreen(receive))) << rectText(onScreen(remove)) << " over " << rectText(onScreen(receive));
}

// A touch on the home page's header, on either half, opens its balloon on the screen: the rank,
// the experience and the experience still needed, each after its caption, inside the balloon's
// frame.
TEST_F(SamplePackReadingTest, TheHeadersBalloonOpensOnTheScreenOnEitherHalf)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* root = CCDirector::sharedDirector()->getRunningScene();
    auto* header = dynamic_cast<CCBScenePartsHeader*>(namedNode(root, "_ccbHeader"));
    ASSERT_NE(header, nullptr);
    CCNode* balloon = namedNode(header, "_ccbStatusInfoLeft");
    CCNode* frame = namedNode(header, "_ccbLeftOutFrame");
    ASSERT_NE(balloon, nullptr);
    ASSERT_NE(frame, nullptr);
    for (const float x : {20.f, 175.f, 176.f, 300.f}) {
        SCOPED_TRACE(x);
        header->touchLayerBegin(CCPoint(x, 460));
        ASSERT_TRUE(balloon->isVisible());
        const CCRect plate = onScreen(frame);
        EXPECT_TRUE(within(plate, kScreen)) << rectText(plate);
        for (const char* value : {"_ccbLeftLabelLevel", "_ccbLeftLabelNowExp", "_ccbLeftLabelNextExp"}) {
            CCNode* label = namedNode(header, value);
            ASSERT_NE(label, nullptr) << value;
            EXPECT_FALSE(labelText(label).empty()) << value;
            EXPECT_TRUE(within(inkOnScreen(label), plate)) << value << " at " << rectText(inkOnScreen(label));
        }
        for (const ReadingFault& f : numbersWithoutCaption(root)) {
            EXPECT_FALSE(inside(f.node, balloon)) << f.line;
        }
        for (const ReadingFault& f : textsOverEachOther(root)) {
            EXPECT_FALSE(inside(f.node, balloon) && f.other && inside(f.other, balloon)) << f.line;
        }
        header->touchLayerEnd(CCPoint(x, 460));
        EXPECT_FALSE(balloon->isVisible());
    }
}

void SamplePackReadingTest::headersLinesAndGaugesStandApart(CCNode* header)
{
    ASSERT_NE(header, nullptr);
    header->setPosition(CCPoint(0, 440));
    const std::pair<const char*, const char*> shown[] = {
        {"_ccbLabelUsrName", "Sage"}, {"_ccbLabelLevel", "5"},      {"_ccbLabelStaminaCrt", "20"},
        {"_ccbLabelStaminaMax", "22"}, {"_ccbSpriteHealTime", "Next"}, {"_ccbLabelHealTimeMin", "8"},
        {"_ccbLabelHealTimeSec", "15"}, {"_ccbLabelGold", "15200"},  {"_ccbLabelCoin", "100"}};
    for (const auto& [name, text] : shown) {
        auto* label = dynamic_cast<CCLabelBMFont*>(namedNode(header, name));
        ASSERT_NE(label, nullptr) << name;
        label->setString(text);
    }
    // A character's face: its line's box less what the pictures leave of the line around it.
    const auto face = [](CCNode* label) {
        const CCRect box = onScreen(label);
        const float margin = box.size.height * 0.1f;
        return CCRect(box.origin.x, box.origin.y + margin, box.size.width, box.size.height - 2 * margin);
    };
    for (const char* upper : {"_ccbLabelUsrName", "_ccbLabelLevel", "_ccbLabelStaminaCrt"}) {
        for (const char* lower : {"_ccbSpriteHealTime", "_ccbLabelHealTimeMin", "_ccbLabelHealTimeSec", "_ccbLabelGold"}) {
            const CCRect a = face(namedNode(header, upper)), b = face(namedNode(header, lower));
            EXPECT_GE(a.getMinY() - b.getMaxY(), 3.f) << upper << " " << rectText(a) << " over " << lower << " " << rectText(b);
        }
    }
    const CCRect bar(0, 440, 320, 40);
    for (const char* name : {"_ccbSpriteExpGauge", "_ccbSpriteStaminaGauge"}) {
        auto* gauge = dynamic_cast<CCBGaugeBarObj*>(namedNode(header, name));
        ASSERT_NE(gauge, nullptr) << name;
        gauge->setActionPercent(50);
        const CCRect drawn = drawnBounds(gauge);
        EXPECT_GT(drawn.size.width, 0.f) << name << " draws no bar";
        EXPECT_TRUE(within(drawn, bar)) << name << " " << rectText(drawn);
        for (CCNode* text : shownTexts(header)) {
            EXPECT_FALSE(overlap(drawn, face(text))) << name << " under \"" << labelText(text) << "\"";
        }
    }
}

// The experience gauges of the quest results (the tutorial's and the normal one), their rank's
// and each member's, draw their bars over a plate their full width, the bar the share still
// missing at the plate's right end.
TEST_F(SamplePackReadingTest, TheQuestResultsGaugesDrawTheShareMissingOverTheirPlate)
{
    const std::pair<const char*, const char*> gauges[] = {
        {"interface/scene/CCBSceneTutorialQuestResult.ccbi", "m_ccbSpriteGaugeGetExp"},
        {"interface/scene/CCBSceneQuestResult.ccbi", "m_ccbSpriteGaugeGetExp"},
        {"interface/sceneparts/CCBScenePartsButtonMember.ccbi", "_ccbGauge"}};
    for (const auto& [file, name] : gauges) {
        CCNode* root = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(root, nullptr) << file;
        auto* gauge = dynamic_cast<CCBGaugeBarObj*>(namedNode(root, name));
        ASSERT_NE(gauge, nullptr) << file << " " << name;
        gauge->setActionPercent(100);
        const CCRect full = drawnBounds(gauge);
        gauge->setActionPercent(25);
        const CCRect quarter = drawnBounds(gauge);
        EXPECT_GT(full.size.width, 100.f) << file << " " << name << " draws no bar";
        EXPECT_NEAR(quarter.size.width, full.size.width / 4, 1.f) << file;
        EXPECT_NEAR(quarter.getMaxX(), full.getMaxX(), 0.5f) << file << ": the missing share at the right end";
        bool plate = false;
        for (CCObject* child : gauge->getParent()->getChildren()->data()) {
            auto* under = static_cast<CCNode*>(child);
            plate = plate || (under != gauge && dynamic_cast<CCScale9Sprite*>(under) &&
                              under->getZOrder() <= gauge->getZOrder() && within(full, drawnBounds(under)) &&
                              within(drawnBounds(under), full));
        }
        EXPECT_TRUE(plate) << file << ": no plate under " << name;
    }
}

// The screens a new player waits on or reads on the way in, before any reply fills them: each
// shows a text or a picture once it has come in, not a black screen.
const char* const kWayIn[] = {"CCBSceneAgreement.ccbi", "CCBSceneAttention.ccbi", "CCBSceneTopLogin.ccbi",
                              "CCBSceneBoot.ccbi", "CCBSceneAssetsDownload.ccbi", "CCBSceneLoading.ccbi"};

TEST_F(SamplePackReadingTest, EveryScreenOnTheWayInShowsSomething)
{
    for (const char* file : kWayIn) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.advance(0.6f);
        std::vector<CCRect> drawn;
        drawnRects(CCDirector::sharedDirector()->getRunningScene(), drawn);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const CCRect& r) {
            const CCRect seen = onTheScreen(r);
            return seen.size.width > 0 && seen.size.height > 0;
        })) << file << " shows nothing";
    }
}

// A power-up with its five material slots filled: each slot's level under it stands clear of the
// texts and the button of the row below (the experience the materials give, the add-all button).
TEST_F(SamplePackReadingTest, APowerUpsFiveMaterialLevelsStandClearOfTheRowBelow)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUp.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    CCNode* addAll = namedNode(scene, "_ccbAddAllButton");
    ASSERT_NE(addAll, nullptr);
    std::vector<CCNode*> levels;
    for (int slot = 1; slot <= 5; ++slot) {
        CCNode* holder = namedNode(scene, "_ccbNodeMat" + std::to_string(slot));
        ASSERT_NE(holder, nullptr) << slot;
        std::vector<CCLabelTTF*> labels;
        nodesOf(holder, labels);
        ASSERT_FALSE(labels.empty()) << slot;
        labels.front()->setString("Lv:99");
        labels.front()->setVisible(true);
        levels.push_back(labels.front());
    }
    for (const ReadingFault& f : textsOverEachOther(scene)) {
        ADD_FAILURE() << f.line;
    }
    for (CCNode* level : levels) {
        EXPECT_FALSE(overlap(inkOnScreen(level), onScreen(addAll)))
            << pathOf(level) << " at " << rectText(inkOnScreen(level)) << " on the add-all button at "
            << rectText(onScreen(addAll));
    }
}

// The two rebirth confirmations' tabs (skills, leader skill) are buttons with a plate under their
// title, and each tab reads the same on both.
TEST_F(SamplePackReadingTest, TheRebirthConfirmationsTabsShowAPlateAndOneTitle)
{
    std::map<std::string, std::string> titles;
    for (const char* file : {"interface/scene/CCBSceneTransmigration.ccbi", "interface/scene/CCBSceneTransmigrationSkill.ccbi"}) {
        CCNode* root = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(root, nullptr) << file;
        for (const char* tab : {"_ccbTokugiButton", "_ccbLeaderTokuseiButton"}) {
            CCNode* node = namedNode(root, tab);
            ASSERT_NE(node, nullptr) << file << " " << tab;
            std::string title;
            if (auto* button = dynamic_cast<CCControlButton*>(node)) {
                title = button->getTitleForState(CCControlStateNormal)->getCString();
            } else if (auto* item = dynamic_cast<CCMenuItemImage*>(node)) {
                auto* plate = dynamic_cast<CCSprite*>(item->getNormalImage());
                EXPECT_TRUE(plate && plate->getTexture()) << file << ": " << tab << " has no plate under its title";
                std::vector<CCLabelTTF*> labels;
                nodesOf(item, labels);
                ASSERT_FALSE(labels.empty()) << file << " " << tab;
                title = labels.front()->getString();
            }
            const auto [known, added] = titles.emplace(tab, title);
            EXPECT_EQ(known->second, title) << file << ": " << tab;
        }
    }
}

// The news and help pages lie under the caption: the page the code lays over the screen (its
// rectangle from the top of the screen) starts below the caption's back button.
TEST_F(SamplePackReadingTest, TheWebPagesLieUnderTheCaption)
{
    for (const char* file : {"CCBSceneEtcFaq.ccbi", "CCBSceneInformation.ccbi"}) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.advance(0.6f);
        CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
        auto* caption = dynamic_cast<CCBScenePartsCaption*>(namedNode(scene, "_ccbCaption"));
        ASSERT_NE(caption, nullptr) << file;
        CCNode* back = namedNode(caption, "_ccbBackButton");
        ASSERT_NE(back, nullptr) << file;
        const CCRect page = CCBSceneInformation::pageRect(caption, dynamic_cast<CCBScenePartsHeader*>(namedNode(scene, "_ccbHeader")));
        EXPECT_GE(page.origin.y, kScreen.size.height - onScreen(back).getMinY())
            << file << ": the page from " << page.origin.y << " points below the top covers the back button at "
            << rectText(onScreen(back));
        // The page stops short of the footer's news line, the line's characters all shown.
        CCNode* news = namedNode(namedNode(scene, "_ccbFooter"), "_ccbNodeMarqueeNode");
        ASSERT_TRUE(news && news->getChildrenCount() > 0) << file;
        const CCRect line = inkOnScreen(static_cast<CCNode*>(news->getChildren()->objectAtIndex(0)));
        EXPECT_LE(page.getMaxY(), kScreen.size.height - line.getMaxY())
            << file << ": the page down to " << page.getMaxY() << " points below the top covers the news line at "
            << rectText(line);
    }
}

// The caption's party button opens the whole-party picker: its title says so rather than
// repeating the screen's title beside it.
TEST_F(SamplePackReadingTest, TheCaptionsPartyButtonSaysWhatItOpens)
{
    for (const char* file : {"CCBSceneParty.ccbi", "pvp/CCBScenePvpPartyEdit.ccbi"}) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.advance(0.6f);
        CCNode* caption = namedNode(CCDirector::sharedDirector()->getRunningScene(), "_ccbCaption");
        ASSERT_NE(caption, nullptr) << file;
        CCNode* section = namedNode(caption, "_ccbPartySection");
        auto* button = dynamic_cast<CCControlButton*>(namedNode(caption, "_ccbPartyButton"));
        auto* text = dynamic_cast<CCLabelBMFont*>(namedNode(caption, "_ccbCaptionText"));
        ASSERT_TRUE(section && button && text) << file;
        EXPECT_TRUE(section->isVisible()) << file;
        const std::string title = button->getTitleForState(CCControlStateNormal)->getCString();
        EXPECT_NE(title, text->getString()) << file << ": the party button repeats the title";
    }
}

// The caption's sort label names every sort key of every list with a text of the message table.
TEST_F(SamplePackReadingTest, TheCaptionsSortLabelNamesEverySortKey)
{
    auto* caption = dynamic_cast<CCBScenePartsCaption*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/CCBScenePartsCaption.ccbi"));
    ASSERT_NE(caption, nullptr);
    auto* label = dynamic_cast<CCLabelBMFont*>(namedNode(caption, "_ccbSortText"));
    ASSERT_NE(label, nullptr);
    for (int kind = 0; kind <= 6; ++kind) {
        for (int key = 0; key <= 13; ++key) {
            label->setString("");
            caption->setToggleImage(kind, key);
            const std::string text = label->getString();
            EXPECT_EQ(text.find("CCBSCENE"), std::string::npos) << "kind " << kind << " key " << key << ": " << text;
        }
    }
}

// The title screens' prompt to tap is a picture, so the screen says where a player goes on.
TEST_F(SamplePackReadingTest, TheTitlesTapPromptIsAPicture)
{
    for (const char* file : {"interface/scene/CCBSceneTop.ccbi", "interface/scene/CCBSceneTopLogin.ccbi"}) {
        CCNode* title = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(title, nullptr) << file;
        auto* prompt = dynamic_cast<CCSprite*>(namedNode(title, "_ccbTouchStart"));
        ASSERT_NE(prompt, nullptr) << file;
        EXPECT_NE(prompt->getTexture(), nullptr) << file << ": the prompt to tap shows nothing";
    }
}

// A mailbox row keeps its plate whether its mail is read or not (the row's press area, the
// unread mail's button, is hidden once it is read), and says how the mail opens: the unread
// mail's caption, the read mail's own button.
TEST_F(SamplePackReadingTest, AMailRowKeepsItsPlateAndSaysHowItOpensReadOrNot)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriendsMailbox.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    for (const bool unread : {true, false}) {
        const std::string what = unread ? "an unread mail's row" : "a read mail's row";
        CCBScenePartsButtonMail* mail = CCBScenePartsButtonMail::readFile();
        ASSERT_NE(mail, nullptr);
        mail->setPosition(CCPoint(160, 240));
        CCDirector::sharedDirector()->getRunningScene()->addChild(mail);
        ASSERT_NE(mail->_ccbTextReception, nullptr);
        mail->initFromButtonType(1, unread);
        std::vector<CCRect> drawn;
        drawnRects(mail, drawn);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                [](const CCRect& r) { return r.size.width >= 280 && r.size.height >= 56; }))
            << what << " has no plate";
        std::vector<CCNode*> texts = shownTexts(mail);
        const std::string opens = unread ? labelText(mail->_ccbTextReception) : "Read";
        EXPECT_FALSE(opens.empty()) << what << ": its button has no caption";
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](CCNode* t) { return !opens.empty() && labelText(t) == opens; }))
            << what << " does not show \"" << opens << "\"";
        mail->removeFromParent();
    }
}

// Every monster of the server's master data stands in a battle as a figure with a picture: the
// figure's file draws it, the code only places it.
TEST_F(SamplePackReadingTest, EveryMonsterOfTheMasterDataHasAFigureWithAPicture)
{
    picojson::value master;
    picojson::parse(master, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
    const picojson::object& monsters =
        master.get("character").get("monster_data").get<picojson::object>();
    ASSERT_FALSE(monsters.empty());
    for (const auto& [kind, row] : monsters) {
        (void)row;
        BattleCharacterAnim* figure = BattleCharacterAnim::create();
        figure->initialize(std::stoi(kind), false);
        std::vector<CCRect> drawn;
        drawnRects(figure, drawn);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const CCRect& r) { return r.size.width >= 24; }))
            << "monster " << kind << ": " << figure->getFileName() << " draws no picture";
    }
}
// On the dungeon map the party's followers stand 22 points apart: every monster's walking figure
// (waiting or walking, each way) and the fallen member's coffin are no wider, so the party's
// figures stand side by side, not on each other; its battle figure keeps its size.
TEST_F(SamplePackReadingTest, AMonstersFigureOnTheMapIsNoWiderThanTheGapItsFollowersKeep)
{
    const float gap = 22.f;
    picojson::value master;
    picojson::parse(master, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
    using Play = void (CCBPartyMonster::*)();
    const Play plays[] = {&CCBPartyMonster::runAnimationWaitDown, &CCBPartyMonster::runAnimationWaitUp,
                          &CCBPartyMonster::runAnimationWaitLeft, &CCBPartyMonster::runAnimationWaitRight,
                          &CCBPartyMonster::runAnimationMoveDown, &CCBPartyMonster::runAnimationMoveUp,
                          &CCBPartyMonster::runAnimationMoveLeft, &CCBPartyMonster::runAnimationMoveRight};
    for (const auto& [kind, row] : master.get("character").get("monster_data").get<picojson::object>()) {
        const int motion = static_cast<int>(row.get("motion_id").get<double>());
        CCBQuestMapMonster* walker = CCBQuestMapMonster::create(motion);
        for (const Play play : plays) {
            (walker->*play)();
            const CCRect drawn = drawnBounds(walker);
            EXPECT_TRUE(drawn.size.width >= 16.f && drawn.size.width <= gap)
                << "monster " << kind << " walking (" << walker->getRunningAnimation() << ") " << rectText(drawn);
        }
        BattleCharacterAnim* fighter = BattleCharacterAnim::create();
        fighter->initialize(std::stoi(kind), false);
        EXPECT_GE(drawnBounds(fighter).size.width, 40.f) << "monster " << kind << " in battle";
    }
    CCBQuestMapMonster* fallen = CCBQuestMapMonster::createCoffin();
    ASSERT_NE(fallen->getBody(), nullptr);
    const CCRect coffin = onScreen(fallen->getBody());
    EXPECT_TRUE(coffin.size.width > 0 && coffin.size.width <= gap) << rectText(coffin);
}

// The login bonus opens on its stamp card: the card hides itself as it enters and the scene's in
// timeline shows it.
TEST_F(SamplePackReadingTest, TheLoginBonusOpensOnItsStampCard)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoginBonus.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* card = namedNode(CCDirector::sharedDirector()->getRunningScene(), "_ccbStampPanel");
    ASSERT_NE(card, nullptr);
    bool shown = true;
    for (CCNode* n = card; n; n = n->getParent()) {
        shown = shown && n->isVisible();
    }
    std::vector<CCRect> drawn;
    drawnRects(card, drawn);
    EXPECT_TRUE(shown && drawn.size() >= 8) << "the card and its eight stamps";

    // One title at a time: the streak's over the card, then the total's and the campaign's over
    // their rewards.
    CCBSceneLayer* scene = nullptr;
    for (CCObject* child : CCDirector::sharedDirector()->getRunningScene()->getChildren()->data()) {
        scene = scene ? scene : dynamic_cast<CCBSceneLayer*>(child);
    }
    const struct {
        const char* timeline;
        const char* title;
    } sections[] = {{nullptr, "Login streak"}, {"SceneTotalIdle", "Total logins"}, {"SceneCampaignIdle", "Campaign bonus"}};
    for (const auto& section : sections) {
        if (section.timeline) {
            ASSERT_NE(scene, nullptr);
            scene->runTimeline(section.timeline);
            host.advance(0.6f);
        }
        std::vector<std::string> titles;
        for (CCNode* label : shownTexts(CCDirector::sharedDirector()->getRunningScene())) {
            const std::string shownText = labelText(label);
            if (shownText == "Login streak" || shownText == "Total logins" || shownText == "Campaign bonus") {
                titles.push_back(shownText);
            }
        }
        EXPECT_EQ(titles, std::vector<std::string>{section.title}) << (section.timeline ? section.timeline : "entry");
    }
}

// Each stamp of the login cards is captioned with its day, under its picture and clear of the
// other stamps and captions: the login bonus's rush card, the overview's rush card (over the
// server's eight-day master, whose rows the card takes in key order) and a page of its total
// card (whose captions the code writes, "Day 10" the widest).
TEST_F(SamplePackReadingTest, EveryLoginStampIsCaptionedWithItsDay)
{
    const auto captioned = [](CCNode* card, int days, const std::string& what) {
        CCNode* cells = card ? namedNode(card, what == "total page" ? "_ccbRewards" : "_ccbRushRewards") : nullptr;
        ASSERT_NE(cells, nullptr) << what;
        std::vector<CCRect> drawn;
        for (int day = 1; day <= days; ++day) {
            CCNode* cell = cells->getChildByTag(day);
            ASSERT_NE(cell, nullptr) << what << ", day " << day;
            std::vector<CCNode*> labels;
            shownLabels(cell, labels);
            ASSERT_EQ(labels.size(), 1u) << what << ", day " << day;
            EXPECT_EQ(labelText(labels[0]), "Day " + std::to_string(day)) << what;
            std::vector<CCBScenePartsLoginStamp*> stamps;
            nodesOf(cell, stamps);
            ASSERT_EQ(stamps.size(), 1u) << what << ", day " << day;
            // A card that hands its stamps their days' records hands each its own day's.
            EXPECT_TRUE(stamps[0]->getData().day == 0 || stamps[0]->getData().day == day)
                << what << ": the stamp captioned day " << day << " holds day " << stamps[0]->getData().day;
            const CCRect picture = drawnBounds(stamps[0]), caption = inkOnScreen(labels[0]);
            ASSERT_GT(picture.size.width, 0.f) << what << ", day " << day;
            EXPECT_LE(caption.getMaxY(), picture.getMinY()) << what << ", day " << day << ": " << rectText(caption)
                                                             << " not under its stamp at " << rectText(picture);
            drawn.push_back(picture);
            drawn.push_back(caption);
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                EXPECT_FALSE(overlap(drawn[i], drawn[j])) << what << ": " << rectText(drawn[i]) << " over "
                                                          << rectText(drawn[j]);
            }
        }
    };
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoginBonus.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    captioned(namedNode(CCDirector::sharedDirector()->getRunningScene(), "_ccbStampPanel"), 8, "login bonus");

    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    auto* overview = dynamic_cast<CCBScenePartsStampOverview*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsStampOverview.ccbi"));
    ASSERT_NE(overview, nullptr);
    scene->addChild(overview, 10);
    LoginBonusData data;
    data.rushCount = 3;
    overview->init(data);
    overview->setVisible(true);
    host.advance(0.1f);
    captioned(overview, 8, "overview");
    overview->removeFromParent();

    auto* page = dynamic_cast<CCBScenePartsStampScrollPart*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsStampOverview::kPageFile));
    ASSERT_NE(page, nullptr);
    page->setPosition(CCPoint(45, 200));
    scene->addChild(page, 10);
    std::vector<MasterLoginBonusData> rows(CCBScenePartsStampScrollPart::kDaysPerPage);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].day = static_cast<int>(i) + 1;
        rows[i].gold = 100;
    }
    page->init(rows, 0, 3);
    host.advance(0.1f);
    captioned(page, CCBScenePartsStampScrollPart::kDaysPerPage, "total page");
    page->removeFromParent();
}

// A login stamp shows its reward and, once taken (today's after its stamping), a mark over the
// picture's corner that leaves the reward in view.
TEST_F(SamplePackReadingTest, ALoginStampShowsItsMarkOnceTaken)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    const struct {
        const char* timeline;
        bool marked;
    } cases[] = {{"None", false}, {"Now", true}, {"Already", true}, {"AlreadySmall", true}, {"None", false}};
    auto* stamp = dynamic_cast<CCBScenePartsLoginStamp*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsLoginStamp.ccbi"));
    ASSERT_NE(stamp, nullptr);
    stamp->setPosition(CCPoint(160, 240));
    CCDirector::sharedDirector()->getRunningScene()->addChild(stamp, 10);
    stamp->setIconImage("images/layout/icon_login_gold_s.png");
    for (const auto& c : cases) {
        stamp->play(c.timeline);
        host.advance(0.4f);
        std::vector<CCRect> drawn;
        drawnRects(stamp, drawn);
        ASSERT_FALSE(drawn.empty()) << c.timeline;
        EXPECT_EQ(drawn.size(), c.marked ? 2u : 1u) << c.timeline;
        if (drawn.size() == 2) {
            const CCRect reward = drawn[0], mark = drawn[1];
            EXPECT_TRUE(overlap(reward, mark) && mark.size.width < reward.size.width)
                << c.timeline << ": the mark at " << rectText(mark) << " on the reward at " << rectText(reward);
        }
    }
    stamp->removeFromParent();
}

// The step-up result's step badges stand in a row 10 points right of the name: from step 0 the
// new step alone, from a later step the old step, the arrow and the new step.
TEST_F(SamplePackReadingTest, TheStepUpResultsBadgesStandInARowBesideTheName)
{
    for (int from : {0, 1}) {
        StepUpResultData result;
        ASSERT_TRUE(save()->getMonsterDataFromInventoryId(2, &result.monsters[StepUpResultData::kBefore]));
        result.monsters[StepUpResultData::kBefore].step = from;
        result.monsters[StepUpResultData::kAfter] = result.monsters[StepUpResultData::kBefore];
        result.monsters[StepUpResultData::kAfter].step = from + 1;
        CCBSceneStepUp::setCompositeResultData(result);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneStepUpResult.ccbi", nullptr, nullptr);
        host.advance(0.6f);
        CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
        CCNode* name = namedNode(scene, "_ccbMonsterName");
        CCNode* badges = namedNode(scene, "_ccbStepLvNode");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(badges, nullptr);
        const CCRect line = inkOnScreen(name);
        std::vector<CCRect> row;
        for (int tag : from == 0 ? std::vector<int>{2} : std::vector<int>{0, 1, 2}) {
            CCNode* badge = badges->getChildByTag(tag);
            ASSERT_TRUE(badge && badge->isVisible()) << "from step " << from << ", badge " << tag;
            row.push_back(drawnBounds(badge));
            ASSERT_GT(row.back().size.width, 0.f) << "from step " << from << ", badge " << tag;
            EXPECT_TRUE(row.back().getMinY() < line.getMaxY() && row.back().getMaxY() > line.getMinY())
                << "from step " << from << ": badge " << tag << " at " << rectText(row.back()) << " off the name's line "
                << rectText(line);
        }
        EXPECT_NEAR(row.front().getMinX(), line.getMaxX() + 10.f, 1.f)
            << "from step " << from << ": the badges at " << rectText(row.front()) << ", the name at " << rectText(line);
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_LT(row[i - 1].getMaxX(), row[i].getMinX()) << "from step " << from << ": " << rectText(row[i - 1])
                                                               << " and " << rectText(row[i]);
        }
    }
}

// Every picture the local server's replies name is one the pack holds, so the screen that shows
// it draws it: the PvP rewards' items, the invite rewards', the banners.
TEST_F(SamplePackReadingTest, EveryPictureTheServersRepliesNameIsInThePack)
{
    const std::string replies =
        testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/replies.json");
    const std::regex picture("\"(images/[^\"]+\\.png)\"");
    size_t named = 0;
    for (auto it = std::sregex_iterator(replies.begin(), replies.end(), picture); it != std::sregex_iterator(); ++it) {
        const std::string file = (*it)[1];
        ++named;
        EXPECT_TRUE(std::filesystem::exists(testing_support::packDir() + "/Published-iOS-EN/" + file) ||
                    std::filesystem::exists(testing_support::packDir() + "/" + file))
            << file << " is not in the pack";
    }
    EXPECT_GT(named, 0u);
}

// The rebirth base selections' row lists hold their row container (the rebirth's opens on it),
// and the switch between the row list and the grid shows its title.
TEST_F(SamplePackReadingTest, TheRebirthBaseSelectionsShowTheirRowListAndTheirViewSwitch)
{
    for (const char* file : {"CCBSceneTransmigrationBaseSelect.ccbi", "CCBSceneTransmigrationSkillBaseSelect.ccbi"}) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.advance(0.6f);
        CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
        auto* list = dynamic_cast<CCScrollView*>(namedNode(scene, "_ccbScrollViewList"));
        ASSERT_NE(list, nullptr) << file;
        EXPECT_NE(dynamic_cast<TransmigrationBaseRowList*>(list->getContainer()), nullptr)
            << file << ": the row list has no row container";
        CCNode* change = namedNode(scene, "_ccbChangeButton");
        ASSERT_NE(change, nullptr) << file;
        const CCRect box = onScreen(change);
        std::vector<CCNode*> labels;
        shownLabels(change, labels);
        ASSERT_EQ(labels.size(), 1u) << file << ": the view switch at " << rectText(box) << " has no title";
        EXPECT_EQ(labelText(labels[0]), "Switch view") << file;
        EXPECT_TRUE(within(inkOnScreen(labels[0]), box))
            << file << ": the title at " << rectText(inkOnScreen(labels[0])) << " off its switch at " << rectText(box);
    }
}

// The login bonus's navigator window comes in with the scene's dialog timelines and stays away
// over the stamp card, which has no speech of its own: no empty window under the card.
TEST_F(SamplePackReadingTest, TheLoginBonusShowsItsNavigatorWindowOnlyWithItsDialogs)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoginBonus.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    CCNode* root = CCDirector::sharedDirector()->getRunningScene();
    CCNode* window = namedNode(root, "_ccbMessageWindow");
    ASSERT_NE(window, nullptr);
    CCBSceneLayer* scene = nullptr;
    for (CCObject* child : root->getChildren()->data()) {
        scene = scene ? scene : dynamic_cast<CCBSceneLayer*>(child);
    }
    ASSERT_NE(scene, nullptr);
    const auto shown = [window] {
        bool all = true;
        for (CCNode* n = window; n; n = n->getParent()) {
            all = all && n->isVisible();
        }
        return all;
    };
    EXPECT_FALSE(shown()) << "over the card at entry";
    const std::pair<const char*, bool> timelines[] = {{"SceneDialogIn2", true}, {"SceneIn", false},
                                                      {"ScenePanelIn", false}, {"SceneDialogIn", true},
                                                      {"SceneTotalIdle", true}, {"SceneCampaignIdle", true}};
    for (const auto& [timeline, speaks] : timelines) {
        scene->runTimeline(timeline);
        host.advance(0.1f);
        EXPECT_EQ(shown(), speaks) << timeline;
    }
}

// The real-time battle's connection error passes a fixed text as its key; the English table gives it
// an English line, so the dialog says more than its title.
// A battle's end says how it ended: the win and loss effects stand hidden until their staging
// shows them, and then a word on the screen.
TEST_F(SamplePackReadingTest, TheBattleEndEffectsSayHowTheBattleEnded)
{
    const std::pair<const char*, const char*> effects[] = {
        {"interface/sceneparts/pvp/CCBScenePartsPvpEffectWin.ccbi", "You win!"},
        {"interface/sceneparts/pvp/CCBScenePartsPvpEffectLose.ccbi", "You lose"}};
    for (const auto& [file, word] : effects) {
        CCNode* effect = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(effect, nullptr) << file;
        EXPECT_FALSE(effect->isVisible()) << file << " shows before its staging";
        effect->setVisible(true);
        std::vector<std::string> shown;
        for (CCNode* label : shownTexts(effect)) {
            shown.push_back(labelText(label));
            EXPECT_TRUE(within(inkOnScreen(label), kScreen)) << file << ": \"" << labelText(label) << "\" off the screen";
        }
        EXPECT_EQ(shown, std::vector<std::string>{word}) << file;
    }
}

// A dialog's check and toggle boxes look otherwise on than off: the mark is drawn only while on.
TEST_F(SamplePackReadingTest, ASwitchShowsItsMarkOnlyWhileOn)
{
    for (const char* file : {DIALOG_CHECK_BOX_FILE, DIALOG_TOGGLE_BOX_FILE}) {
        auto* box = dynamic_cast<DialogSwitchWidget*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
        ASSERT_NE(box, nullptr) << file;
        std::vector<CCRect> on, off;
        box->setCheck(true);
        drawnRects(box, on);
        box->setCheck(false);
        drawnRects(box, off);
        EXPECT_GT(on.size(), off.size()) << file << ": on and off draw alike";
    }
}

// A condition row's arrow shows the arrow picture while it can step and the blank arrow once it
// is turned off.
TEST_F(SamplePackReadingTest, AConditionArrowShowsTheBlankArrowOnlyWhileTurnedOff)
{
    auto* widget =
        dynamic_cast<CCBDialogConditionObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(DIALOG_CONDITION_FILE));
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->getLeftArrow(), nullptr);
    ASSERT_NE(widget->getRightArrow(), nullptr);
    const auto shownPicture = [](CCControlButton* arrow) {
        CCScale9Sprite* background = arrow->getBackgroundSpriteForState(arrow->getState());
        if (!background || !background->isVisible() || !background->getSpriteFrame() ||
            !background->getSpriteFrame()->getTexture()) {
            return std::string("nothing");
        }
        return std::filesystem::path(background->getSpriteFrame()->getTexture()->getPath()).filename().string();
    };
    for (const bool leftOn : {false, true}) {
        widget->setArrowsActive(leftOn, !leftOn);
        CCControlButton* on = leftOn ? widget->getLeftArrow() : widget->getRightArrow();
        CCControlButton* off = leftOn ? widget->getRightArrow() : widget->getLeftArrow();
        EXPECT_EQ(shownPicture(on), "button_flick.png") << (leftOn ? "left" : "right") << " arrow on";
        EXPECT_EQ(shownPicture(off), "button_flick_blank.png") << (leftOn ? "right" : "left") << " arrow off";
    }
}

// The five PvP parties look alike but for their number: the editor's panel and the party choice's
// show the number of the party on screen, and the arrows to the next and the previous one, each
// clear of the others and of the average level beside them.
TEST_F(SamplePackReadingTest, ThePvpPartyPanelsShowTheirPartysNumberBetweenTheirArrows)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    SavePvpTeamData party;
    party.members[0].inventoryId = 1;
    party.members[0].serialid = 100000002;
    party.members[0].lv = 99;
    for (int slot = 0; slot < 5; ++slot) {
        auto* edit = dynamic_cast<CCBScenePartsPvpPartyEditPanel*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpPartyEditPanel::kFile));
        auto* choice = dynamic_cast<CCBScenePartsPvpPartySelectPanel*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpPartySelectPanel::kFile));
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(choice, nullptr);
        edit->init(&party, slot, nullptr);
        choice->init(&party, slot, nullptr);
        choice->setAverageLevelText();
        for (CCNode* panel : {static_cast<CCNode*>(edit), static_cast<CCNode*>(choice)}) {
            panel->setPosition(CCPoint(0, 100));
            panel->setVisible(false);
            CCDirector::sharedDirector()->getRunningScene()->addChild(panel);
        }
        for (CCNode* panel : {static_cast<CCNode*>(edit), static_cast<CCNode*>(choice)}) {
            const std::string name = std::string(panel == edit ? "the editor's" : "the party choice's") +
                                     " panel of party " + std::to_string(slot + 1);
            panel->setVisible(true);
            host.advance(0.1f);
            CCNode* numbers = namedNode(panel, "_ccbIconPartyNumber");
            ASSERT_NE(numbers, nullptr) << name;
            std::vector<std::pair<std::string, CCRect>> parts;
            for (CCObject* child : numbers->getChildren()->data()) {
                auto* number = static_cast<CCNode*>(child);
                if (number->isVisible()) {
                    EXPECT_EQ(number->getTag(), slot) << name << " shows another party's number";
                    parts.emplace_back("its number", drawnBounds(number));
                }
            }
            ASSERT_EQ(parts.size(), 1u) << name << " shows " << parts.size() << " party numbers";
            for (const char* arrow : {"_ccbSpriteLeft", "_ccbSpriteRight"}) {
                CCNode* node = namedNode(panel, arrow);
                ASSERT_NE(node, nullptr) << name;
                node->setVisible(true);
                parts.emplace_back(arrow, drawnBounds(node));
            }
            parts.emplace_back("its average level", inkOnScreen(namedNode(panel, "_ccbLabelPartyAvgLevel")));
            for (size_t i = 0; i < parts.size(); ++i) {
                EXPECT_GT(parts[i].second.size.width, 0.f) << name << ": " << parts[i].first << " draws nothing";
                EXPECT_TRUE(within(parts[i].second, kScreen)) << name << ": " << parts[i].first << " past the screen";
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
                        << name << ": " << parts[i].first << " at " << rectText(parts[i].second) << " over "
                        << parts[j].first << " at " << rectText(parts[j].second);
                }
            }
            panel->removeFromParent();
        }
    }
}

// The party choice's panel with the fixture's "Calm Sea" leader: the leader skill line stands
// clear of the members' HP and MP gauges (bars and digits) by a few points.
TEST_F(SamplePackReadingTest, ThePartyChoicesLeaderLineStandsClearOfTheGauges)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    auto* panel = dynamic_cast<CCBScenePartsPvpPartySelectPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpPartySelectPanel::kFile));
    ASSERT_NE(panel, nullptr);
    SavePvpTeamData party;
    for (int i = 0; i < 2; ++i) {
        party.members[i].inventoryId = i + 1;
        party.members[i].serialid = 100000002;
        party.members[i].lv = 15;
        party.members[i].max_hp = 455;
        party.members[i].max_mp = 297;
    }
    panel->init(&party, 4, nullptr);
    panel->setPosition(CCPoint(0, 100));
    CCDirector::sharedDirector()->getRunningScene()->addChild(panel);
    host.advance(0.1f);
    std::vector<CCRect> gauges;
    for (CCObject* child : panel->getStatusFrame()->getChildren()->data()) {
        if (auto* gauge = dynamic_cast<CCSpriteGage*>(child)) {
            // The bar (the gauge's own box) and its digits.
            const CCRect bar = onScreen(gauge), digits = drawnBounds(gauge);
            const float left = std::min(bar.getMinX(), digits.getMinX()), bottom = std::min(bar.getMinY(), digits.getMinY());
            const float right = std::max(bar.getMaxX(), digits.getMaxX()), top = std::max(bar.getMaxY(), digits.getMaxY());
            gauges.emplace_back(left - 3, bottom - 3, right - left + 6, top - bottom + 6);
        }
    }
    ASSERT_EQ(gauges.size(), 4u);
    std::vector<CCNode*> pieces;
    shownLabels(panel->getLeaderSkill(), pieces);
    ASSERT_FALSE(pieces.empty());
    for (CCNode* piece : pieces) {
        const CCRect ink = inkOnScreen(piece);
        for (const CCRect& gauge : gauges) {
            EXPECT_FALSE(overlap(ink, gauge)) << "\"" << labelText(piece) << "\" at " << rectText(ink)
                                              << " within 3 points of a gauge at " << rectText(gauge);
        }
    }
    panel->removeFromParent();
}

// The endless run's starting block picker stands on a plate of its own: its longest range line,
// its level line, both arrows and OK lie inside the plate, clear of its edge.
TEST_F(SamplePackReadingTest, TheEndlessStartPickerStandsOnItsPlate)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    auto* pop = dynamic_cast<CCBScenePartsPopPvpEndlessBattleCondition*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
        "interface/sceneparts/pvp/CCBScenePartsPopPvpEndlessBattleCondition.ccbi"));
    ASSERT_NE(pop, nullptr);
    pop->setPosition(CCPoint(160, 260));
    CCDirector::sharedDirector()->getRunningScene()->addChild(pop);
    pop->getCountLabel()->setString(DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPOPPVPENDLESSBATTLECONDITION_379_0_135", ""),
                                                           {int64_t{97}, int64_t{99}, int64_t{3}})
                                        .c_str());
    pop->getLevelLabel()->setString("Level 15");
    pop->leftButtonEnable(true);
    pop->rightButtonEnable(false);
    host.advance(0.4f);
    CCRect plate;
    std::vector<CCNode*> parts;
    for (CCObject* child : pop->getChildren()->data()) {
        CCNode* node = static_cast<CCNode*>(child);
        if (dynamic_cast<CCScale9Sprite*>(node) && node->isVisible()) {
            plate = onScreen(node);
        } else if (node->isVisible()) {
            parts.push_back(node);
        }
    }
    ASSERT_GT(plate.size.width, 0.f) << "no plate under the picker";
    const CCRect inner(plate.origin.x + 4, plate.origin.y + 4, plate.size.width - 8, plate.size.height - 8);
    for (CCNode* part : parts) {
        const CCRect drawn = dynamic_cast<CCLabelBMFont*>(part) ? inkOnScreen(part) : drawnBounds(part);
        EXPECT_GT(drawn.size.width, 0.f) << pathOf(part) << " draws nothing";
        EXPECT_TRUE(within(drawn, inner)) << pathOf(part) << " at " << rectText(drawn) << " on or past the plate at " << rectText(plate);
    }
    pop->removeFromParent();
}

// The endless detail shows its reward panel in the list's window, under the start row: every
// line of it on the panel's plate, the row and its entry fee clear of the plate.
TEST_F(SamplePackReadingTest, TheEndlessDetailShowsItsRewardsOnTheirPlateUnderTheStartRow)
{
    PvpSetupManager::createInstance();
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
    endless->eventList.clear();
    pvpendlessbattledata::endlesseventdata event;
    event.campaignId = 7;
    event.useGold = 300;
    event.highestWinChain = 4;
    event.info.name = "Tower";
    event.info.maxBattleCount = 10;
    pvprewarddata::pvprewarddatastruct gold;
    gold.kind = 1;
    gold.num = 500;
    event.rewards[3] = {gold};
    event.rewards[6] = {gold, gold};
    endless->eventList.push_back(event);
    endless->selectedCampaignId = 7;
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpEndlessDetailMenu::kFile, nullptr, nullptr);
    host.advance(0.6f);
    auto* detail = dynamic_cast<CCBScenePvpEndlessDetailMenu*>(
        static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0)));
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getRewardPanel(), nullptr);
    ASSERT_NE(detail->getStartButton(), nullptr);
    CCNode* frame = namedNode(detail->getRewardPanel(), "_ccbNodeOutFrame");
    ASSERT_NE(frame, nullptr);
    const CCRect plate = drawnBounds(frame);
    const CCRect window = onScreen(detail->getListView());
    ASSERT_GT(plate.size.height, 0.f) << "the reward panel draws no plate";
    EXPECT_TRUE(within(plate, window)) << "the plate at " << rectText(plate) << " is not in the list's window at "
                                       << rectText(window);
    const std::vector<CCNode*> lines = shownTexts(detail->getRewardPanel());
    EXPECT_GE(lines.size(), 5u) << "the best streak, two titles and three rewards";
    for (CCNode* line : lines) {
        EXPECT_TRUE(within(inkOnScreen(line), plate)) << "\"" << labelText(line) << "\" at "
                                                      << rectText(inkOnScreen(line)) << " off the plate at "
                                                      << rectText(plate);
    }
    std::vector<CCRect> row;
    drawnRects(detail->getStartButton(), row);
    for (CCNode* text : shownTexts(detail->getStartButton())) {
        row.push_back(inkOnScreen(text));
    }
    for (const CCRect& r : row) {
        EXPECT_FALSE(overlap(r, plate)) << "the start row's " << rectText(r) << " over the plate at " << rectText(plate);
    }
}

// The live battles' dialog buttons (the host's rules, its battle code, the rival found) show their
// titles inside their plates, clear of the plates' borders.
TEST_F(SamplePackReadingTest, TheLiveBattleDialogButtonsTitlesStandInsideTheirPlates)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    const std::pair<const char*, const char*> buttons[] = {
        {"interface/dialog/CCBDialogBtnStrongObj.ccbi", "CCBSCENEPVPREALTIMEMATCHINGHOST_1836_00_135"},
        {"interface/dialog/CCBDialogBtnBlueObj.ccbi", "CCBSCENEPVPREALTIMEMATCHINGHOST_1587_0_135"},
        {"interface/dialog/CCBDialogBtnBlueObj.ccbi", "CCBSCENEPVPREALTIMEBATTLEMENU_1086_0"},
        {"interface/dialog/CCBDialogBtnStrongObj.ccbi", "CCBSCENEPVPREALTIMEBATTLEMENU_1303_0"},
        {"interface/dialog/CCBDialogBtnBlueObj.ccbi", "CCBSCENEPVPREALTIMEBATTLEMENU_1001_0"},
        {"interface/dialog/CCBDialogBtnStrongObj.ccbi", "CCBSCENEPVPREALTIMEBATTLEMENU_1002_0"},
    };
    for (const auto& [file, key] : buttons) {
        CCBDialogBtnObj* button = CCBDialogBtnObj::readObjFile(file);
        ASSERT_NE(button, nullptr) << file;
        button->setString(CCLocalizedString(key, ""));
        button->setPosition(CCPoint(160, 240));
        CCDirector::sharedDirector()->getRunningScene()->addChild(button);
        host.advance(0.1f);
        CCRect plate;  // the button's shown nine-slice
        std::vector<CCNode*> stack{button};
        while (!stack.empty()) {
            CCNode* node = stack.back();
            stack.pop_back();
            if (dynamic_cast<CCScale9Sprite*>(node) && node->isVisible()) {
                plate = onScreen(node);
            }
            for (CCObject* child : node->getChildren() ? node->getChildren()->data() : std::vector<CCObject*>()) {
                stack.push_back(static_cast<CCNode*>(child));
            }
        }
        ASSERT_GT(plate.size.width, 0.f) << file;
        const std::vector<CCNode*> shown = shownTexts(button);
        ASSERT_EQ(shown.size(), 1u) << key;
        const CCRect inner(plate.origin.x + 3, plate.origin.y + 3, plate.size.width - 6, plate.size.height - 6);
        EXPECT_TRUE(within(inkOnScreen(shown[0]), inner))
            << "\"" << labelText(shown[0]) << "\" at " << rectText(inkOnScreen(shown[0])) << " on the border of its plate at "
            << rectText(plate);
        button->removeFromParent();
    }
}

// The battle-code rules dialog's time picker says the time limit as the live battle's other rule
// pickers do ("Time limit: 30 s"), between its arrows, and keeps its words as the arrows step it.
TEST_F(SamplePackReadingTest, TheBattleCodeTimePickerSaysTheTimeLimitAsTheOtherPickersDo)
{
    leagueSessions = std::make_unique<LeagueSessions>();
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpRealTimeBattleMenu::kFile, nullptr, nullptr);
    host.advance(1.4f);
    ASSERT_TRUE(CCBScenePvpRealTimeBattleMenu::openCodeDialogFromHost(true));
    host.advance(1.f);
    auto* menu = dynamic_cast<CCBScenePvpRealTimeBattleMenu*>(
        static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0)));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getOptionDialog(), nullptr);
    CCBDialogConditionObj* picker = nullptr;
    std::vector<CCNode*> stack{menu->getOptionDialog()};
    while (!stack.empty() && !picker) {
        CCNode* node = stack.back();
        stack.pop_back();
        auto* item = dynamic_cast<DialogItemCondition*>(node);
        picker = item && item->getMyType() == kDialogConditionTimer ? item->getConditionObj() : nullptr;
        for (CCObject* child : node->getChildren() ? node->getChildren()->data() : std::vector<CCObject*>()) {
            stack.push_back(static_cast<CCNode*>(child));
        }
    }
    ASSERT_NE(picker, nullptr) << "the rules dialog shows its time picker";
    const auto others = [](int seconds) {
        return DataTextFormat::format(CCLocalizedString("CCBSCENEPVPREALTIMEMATCHINGHOST_1720_00_135", ""),
                                      {int64_t{seconds}, CCLocalizedString("CCBSCENEPVPREALTIMEMATCHINGHOST_1720_02_135", "")});
    };
    EXPECT_EQ(picker->getCcbTextVal(), others(30));
    const std::vector<CCNode*> shown = shownTexts(picker);
    ASSERT_EQ(shown.size(), 1u);
    const CCRect left = onScreen(picker->getLeftArrow()), right = onScreen(picker->getRightArrow());
    const CCRect ink = inkOnScreen(shown[0]);
    EXPECT_TRUE(ink.getMinX() >= left.getMaxX() && ink.getMaxX() <= right.getMinX())
        << "\"" << labelText(shown[0]) << "\" at " << rectText(ink) << " between arrows at " << rectText(left) << " and "
        << rectText(right);
    picker->pressedRight(nullptr, 0);
    EXPECT_EQ(picker->getCcbTextVal(), others(60));
}

// The shop menus' rows (their icon a nine-slice at (-148, 0) of the row) hold the icon inside the
// row's button, clear of its edge.
TEST_F(SamplePackReadingTest, AShopRowHoldsItsIcon)
{
    CCNode* row = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsButtonBigStrong.ccbi");
    ASSERT_NE(row, nullptr);
    CCScale9Sprite* icon = CCScale9Sprite::create("images/menu/icon_menu_06.png");
    ASSERT_NE(icon, nullptr);
    icon->setPosition(CCPoint(-148.f, 0.f));
    row->addChild(icon);
    row->setPosition(CCPoint(195.f, 100.f));
    CCControlButton* button = nullptr;
    for (CCObject* child : row->getChildren()->data()) {
        button = button ? button : dynamic_cast<CCControlButton*>(child);
    }
    ASSERT_NE(button, nullptr);
    const CCRect inner = onScreen(icon), outer = onScreen(button);
    EXPECT_TRUE(within(inner, CCRect(outer.origin.x + 2, outer.origin.y + 2, outer.size.width - 4, outer.size.height - 4)))
        << rectText(inner) << " on the edge of " << rectText(outer);
    EXPECT_TRUE(within(outer, kScreen)) << rectText(outer);
}

// A header's count-up numbers read 0 until their first count, which stamina and gold above 0
// alone start: a player out of stamina sees "0/24", not "/24".
TEST_F(SamplePackReadingTest, AHeadersCountsReadZeroBeforeTheirFirstCount)
{
    for (const char* file :
         {"interface/sceneparts/CCBScenePartsTutorialHeader.ccbi", "interface/sceneparts/CCBScenePartsHeader.ccbi"}) {
        CCNode* header = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(header, nullptr) << file;
        for (const char* name : {"_ccbLabelStaminaCrt", "_ccbLabelGold"}) {
            auto* count = dynamic_cast<CCLabelBMFont*>(namedNode(header, name));
            ASSERT_NE(count, nullptr) << file << " " << name;
            EXPECT_STREQ(count->getString(), "0") << file << " " << name;
        }
    }
}

// The quest results' counters write thousands with a comma in a font whose separators are
// narrow: "1,290" reads as one number, not as "1 , 290".
TEST_F(SamplePackReadingTest, TheQuestResultsCountersReadTheirThousandsAsOneNumber)
{
    for (const char* file : {"interface/scene/CCBSceneQuestResult.ccbi", "interface/scene/CCBSceneTutorialQuestResult.ccbi"}) {
        CCNode* result = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(result, nullptr) << file;
        for (const char* name : {"m_ccbLabelGetCoin", "m_ccbLabelGetExp", "m_ccbLabelNextExp"}) {
            auto* count = dynamic_cast<CCBCountNumObj*>(namedNode(result, name));
            ASSERT_NE(count, nullptr) << file << " " << name;
            count->setFormatType(CCBCountNumObj::kFormatComma);
            count->setActionNumber(1290);
            ASSERT_STREQ(count->getString(), "1,290") << file << " " << name;
            const float digit = count->getCharacterSprite(0)->getContentSize().width;
            const float comma = count->getCharacterSprite(1)->getContentSize().width;
            EXPECT_LE(comma, digit / 2) << file << " " << name << ": the comma " << comma << " wide, a digit " << digit;
        }
    }
}

// The sample bitmap fonts' separators are narrow beside their digits.
TEST_F(SamplePackReadingTest, TheSampleFontsSeparatorsAreNarrowerThanTheirDigits)
{
    for (const char* font : {"font/BF_UIMenu_SS.fnt", "font/BF_UIMenu_S.fnt", "font/BF_UIMenu_M.fnt", "font/BF_UIMenu_L.fnt"}) {
        const FontMetrics metrics = LabelMetrics::bitmapFont(font);
        for (const char* separator : {",", ".", ":"}) {
            EXPECT_LE(metrics.advanceOf(separator), metrics.advanceOf("0") / 2) << font << " \"" << separator << "\"";
        }
    }
}

TEST_F(SamplePackReadingTest, TheRealTimeBattlesConnectionErrorReadsInEnglish)
{
    const std::string shown = CCLocalizedString("\xe9\x80\x9a\xe4\xbf\xa1\xe3\x82\xa8\xe3\x83\xa9\xe3\x83\xbc", "");
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << shown;
}

// Screens as the roads fill them: a magic-map quest's departure, a step-up's result, the rebirth,
// skill-rebirth and step-up screens with a pair chosen on each of their pages and their confirmation, the
// step-up's base confirmation, and a power-up with its materials.
// Names, numbers, skills and rule lines each read on their own, on the screen.
TEST_F(SamplePackReadingTest, FilledScreensReadOnEveryPage)
{
    const auto read = [](const std::string& file) {
        picojson::value v;
        picojson::parse(v, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/" + file));
        return v;
    };
    // The rebirth fixtures: a Tide Sprite at its maximum level (20) and its two Flame Pups; and a
    // second Flame Pup (30) as the step-up material of the box's 0002.
    const picojson::object extra = read("replies.json").get("rebirth_box").get<picojson::object>();
    picojson::value master = read("master.json");
    picojson::object& records =
        master.get<picojson::object>()["character"].get<picojson::object>()["transmigration_data"].get<picojson::object>();
    for (const auto& [id, record] : extra.at("transmigration_data").get<picojson::object>()) {
        records[id] = record;
    }
    loadMaster(master.serialize());
    picojson::value box = read("savedata.json");
    picojson::object& monsters = box.get<picojson::object>()["monster"].get<picojson::object>();
    for (const auto& [id, monster] : extra.at("monster").get<picojson::object>()) {
        monsters[id] = monster;
    }
    picojson::value pup = monsters["0002"];
    pup.get<picojson::object>()["lv"] = picojson::value(3.0);
    monsters["0030"] = pup;
    picojson::value young = monsters["0020"];  // the Tide Sprite below its highest level
    young.get<picojson::object>()["lv"] = picojson::value(10.0);
    monsters["0023"] = young;
    picojson::object& player = box.get<picojson::object>()["player"].get<picojson::object>();
    player["first_transmigration"] = picojson::value(100.0);
    player["first_stepup"] = picojson::value(1.0);
    loadSave(box.serialize());
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    const auto open = [this](const char* file, float settle) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.advance(settle);
        return static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
    };
    // The scene's own page switch over its confirmation (the panel in the dialog has tabs of its own).
    const auto leaderTab = [](CCNode* scene) -> CCNode* {
        for (CCObject* child : scene->getChildren()->data()) {
            if (dynamic_cast<CCMenu*>(child)) {
                return namedNode(static_cast<CCNode*>(child), "_ccbLeaderTokuseiButton");
            }
        }
        return nullptr;
    };
    const auto expectReadable = [](const std::string& page) {
        const std::string file = CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName();
        for (const ReadingFault& f : unreadable(CCDirector::sharedDirector()->getRunningScene())) {
            if (!allowed(std::begin(kOverflowing), std::end(kOverflowing), file, f.node)) {
                ADD_FAILURE() << page << ": " << f.line;
            }
        }
        for (const std::string& fault : textsOffThePictureUnder(file)) {
            ADD_FAILURE() << page << ": " << fault;
        }
        for (const ReadingFault& f : guidesOffTheirPlate(CCDirector::sharedDirector()->getRunningScene())) {
            ADD_FAILURE() << page << ": " << f.line;
        }
    };
    // Decides the skills (past the warning when choices are left), then the confirmation reads
    // and the scene's page switch stands over it.
    const auto checkConfirmation = [&](auto* scene, auto warning, const std::string& name) {
        scene->pressedDecideSkill(nullptr, 0);
        host.advance(0.6f);
        if ((scene->*warning)()) {
            scene->pressedDialogButtonName("pressedSkillWarningYes");
            host.advance(0.8f);
        }
        ASSERT_NE(scene->getConfirmDialog(), nullptr) << name;
        expectReadable(name + "'s confirmation");
        host.advance(0.3f);  // the page switch comes 0.2 s after the dialog
        CCNode* tab = leaderTab(scene);
        ASSERT_NE(tab, nullptr) << name;
        EXPECT_TRUE(tab->isVisible() && tab->getParent()->isVisible()) << name << "'s page switch hidden";
        EXPECT_GT(tab->getParent()->getZOrder(), scene->getConfirmDialog()->getZOrder())
            << name << "'s page switch under its dialog";
    };

    // A magic-map quest's departure, with its rule line, and a step-up's result, with its message.
    SaveQuestInfoData quest;
    save()->initQuestInfoData(&quest);
    quest.area = 909;
    quest.quest = 90090101;
    save()->setQuestInfoData(&quest);
    open("CCBSceneQuestStart.ccbi", 0.6f);
    expectReadable("a magic-map quest's departure");
    save()->initQuestInfoData(&quest);
    save()->setQuestInfoData(&quest);
    StepUpResultData result;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(2, &result.monsters[StepUpResultData::kBefore]));
    result.monsters[StepUpResultData::kAfter] = result.monsters[StepUpResultData::kBefore];
    result.monsters[StepUpResultData::kAfter].step = 1;
    result.monsters[StepUpResultData::kMaterial] = result.monsters[StepUpResultData::kBefore];
    CCBSceneStepUp::setCompositeResultData(result);
    open("CCBSceneStepUpResult.ccbi", 0.6f);
    expectReadable("a step-up's result");

    CCBSceneTransmigration::m_inventoryId = 20;
    TransmigrationCompositeData chosen;
    chosen.baseInventoryId = 20;
    chosen.materialInventoryIds[0] = 21;
    chosen.materialInventoryIds[1] = 22;
    CCBSceneTransmigration::setCompositeData(chosen);
    // A rebirth ready to go: its status view, its skill view (whose line's count agrees with its
    // word) and its confirmation.
    const auto checkRebirth = [&](auto* scene, auto warning, const std::string& name) {
        ASSERT_NE(scene, nullptr) << name;
        ASSERT_EQ(scene->isTransmigrationEnable(), 0) << name;
        expectReadable(name + "'s status view");
        // The caption's switch between the status and skill panels, tapped where it is drawn.
        CCNode* toggle = namedNode(scene, "_ccbTransmigrationMainButton");
        ASSERT_NE(toggle, nullptr) << name << ": the caption has no status/skills switch";
        for (const char* next : {"Status", "Skills"}) {
            ASSERT_TRUE(toggle->isVisible() && toggle->getParent()->isVisible()) << name << "'s switch hidden";
            host.tap(centreOf(toggle));
            host.advance(0.3f);
            EXPECT_EQ(labelText(namedNode(scene, "_ccbTransmigrationMainText")), next) << name;
            expectReadable(name + "'s status view, switched to " + (next[1] == 't' ? "skills" : "status"));
        }
        scene->pressedDecide(nullptr, 0);
        host.advance(0.8f);
        ASSERT_EQ(scene->getDisplayMode(), 1) << name;
        expectReadable(name + "'s skill view");
        // The base's skills and the materials' (or the paged list's) start at one left edge.
        std::map<int, float> rowStarts;  // by the row's bottom edge
        std::function<void(CCNode*)> skillCells = [&](CCNode* node) {
            if (!node->isVisible()) {
                return;
            }
            if (dynamic_cast<CCSpriteButtonSkillTrans*>(node)) {
                const CCRect cell = onScreen(node);
                const auto row = rowStarts.emplace(static_cast<int>(cell.getMinY()), cell.getMinX()).first;
                row->second = std::min(row->second, cell.getMinX());
                return;
            }
            if (CCArray* children = node->getChildren()) {
                for (CCObject* child : children->data()) {
                    skillCells(static_cast<CCNode*>(child));
                }
            }
        };
        skillCells(scene);
        ASSERT_EQ(rowStarts.size(), 2u) << name << ": the base's and the materials' skill rows";
        EXPECT_NEAR(rowStarts.begin()->second, rowStarts.rbegin()->second, 1.f)
            << name << ": the skill rows' first cells stand apart";
        CCNode* kept = namedNode(scene, "_ccbSkillListIcons");
        ASSERT_NE(kept, nullptr) << name;
        for (CCObject* child : kept->getChildren()->data()) {
            auto* picture = dynamic_cast<CCSprite*>(child);
            EXPECT_FALSE(picture && picture->isVisible() && picture->getContentSize().width <= 0.f)
                << name << ": a kept skill's picture has no size";
        }
        std::string instruction;  // its pieces in order
        for (CCNode* piece : shownTexts(CCDirector::sharedDirector()->getRunningScene())) {
            instruction += heldBy(piece, "_ccbUseGoldSkill") ? labelText(piece) : "";
        }
        EXPECT_EQ(instruction, "You can keep 1 skill.") << name;
        checkConfirmation(scene, warning, name);
    };
    checkRebirth(dynamic_cast<CCBSceneTransmigration*>(open("CCBSceneTransmigration.ccbi", 0.6f)),
                 &CCBSceneTransmigration::getWarningDialog, "the rebirth");
    // The status view's other states: a base below its highest level (its status line), and the
    // materials picked for it from a party (each slot's "In a party" mark: the free Flame Pups are
    // favourites, which the pick takes last).
    const struct {
        int base;
        bool favourites;
        const char* what;
        const char* shows;
    } others[] = {{23, false, "below its highest level", "Raise it to MAX level first."},
                  {20, true, "with materials from a party", "In a party"}};
    for (const auto& other : others) {
        for (int free : {21, 22}) {
            savemonsterdata pup;
            ASSERT_TRUE(save()->getMonsterDataFromInventoryId(free, &pup));
            pup.favorite = other.favourites ? 1 : 0;
            save()->setMonsterDataFromInventoryId(free, &pup);
        }
        CCBSceneTransmigration::m_inventoryId = other.base;
        TransmigrationCompositeData pick;
        pick.baseInventoryId = other.base;
        CCBSceneTransmigration::setCompositeData(pick);
        ASSERT_NE(dynamic_cast<CCBSceneTransmigration*>(open("CCBSceneTransmigration.ccbi", 0.6f)), nullptr);
        const std::string page = std::string("the rebirth's status view ") + other.what;
        std::vector<CCNode*> texts = shownTexts(CCDirector::sharedDirector()->getRunningScene());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](CCNode* l) {
            return labelText(l).find(other.shows) != std::string::npos;
        })) << page << ": \"" << other.shows << "\" not shown";
        expectReadable(page);
    }

    // A material's confirmation in each rebirth: a Flame Pup offered for a slot that holds the other
    // one, with its skill, then without one (a base below its highest level takes a material
    // without the base's skills). Its lines read in the dialog, and name the skill or say it has none.
    const auto checkMaterialConfirmation = [&](auto* scenes, const char* file, int offered, const std::string& name) {
        for (int skill : {101010001, 0}) {
            savemonsterdata pup;
            ASSERT_TRUE(save()->getMonsterDataFromInventoryId(offered, &pup));
            pup.skill[0] = skill;
            save()->setMonsterDataFromInventoryId(offered, &pup);
            auto* scene = dynamic_cast<decltype(scenes)>(open(file, 1.2f));  // touches on after "SceneIdle"
            ASSERT_NE(scene, nullptr) << name;
            CCSpriteMonsterIcon* icon = scene->getGrid()->getThumbnailByTag(scene->getGrid()->getTagByInventoryId(offered));
            ASSERT_NE(icon, nullptr) << name;
            ASSERT_TRUE(scene->getGrid()->isTouchEnabled()) << name << ": the grid takes no touch";
            scene->eventTouchEnd(icon, nullptr);
            host.advance(0.6f);
            ASSERT_NE(scene->getConfirmDialog(), nullptr) << name << ": no confirmation";
            const std::string page = name + "'s material confirmation " + (skill ? "with a skill" : "without a skill");
            expectReadable(page);
            std::string shown;
            for (CCNode* piece : shownTexts(scene->getConfirmDialog())) {
                shown += labelText(piece) + "|";
            }
            const std::string says = skill ? "MP" : "No skill";
            EXPECT_NE(shown.find(says), std::string::npos) << page << " shows " << shown;
            scene->pressedDialogButtonName("pressedConfirmSkillNo");
            host.advance(0.6f);
            pup.skill[0] = 101010001;
            save()->setMonsterDataFromInventoryId(offered, &pup);
        }
    };
    TransmigrationCompositeData belowItsHighest;
    belowItsHighest.baseInventoryId = 23;
    belowItsHighest.materialInventoryIds[0] = 21;
    CCBSceneTransmigration::m_inventoryId = 23;
    CCBSceneTransmigration::setCompositeData(belowItsHighest);
    CCBSceneTransmigration::setSelectedMaterialSlot(0, 21);
    checkMaterialConfirmation(static_cast<CCBSceneTransmigrationMatSelect*>(nullptr), "CCBSceneTransmigrationMatSelect.ccbi",
                              22, "the rebirth");
    CCBSceneTransmigration::setSelectedMaterialSlot(-1, -1);
    CCBSceneTransmigration::initCompositeData();

    // A skill rebirth of a level-20 Rock Golem with one of the Flame Pups.
    savemonsterdata golemRecord;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(21, &golemRecord));
    golemRecord.serialid = 100000003;
    golemRecord.lv = 20;
    save()->setMonsterDataFromInventoryId(40, &golemRecord);
    CCBSceneTransmigrationSkill::initCompositeData();
    TransmigrationSkillCompositeData skillPick;
    CCBSceneTransmigrationSkill::getCompositeData(&skillPick);
    skillPick.materialInventoryIds[0] = 22;
    CCBSceneTransmigrationSkill::setCompositeData(&skillPick);
    CCBSceneTransmigrationSkill::m_inventoryId = 40;
    checkRebirth(dynamic_cast<CCBSceneTransmigrationSkill*>(open("CCBSceneTransmigrationSkill.ccbi", 0.6f)),
                 &CCBSceneTransmigrationSkill::getWarningDialog, "the skill rebirth");
    CCBSceneTransmigrationSkill::setSelectedMaterialSlot(0, 22);
    checkMaterialConfirmation(static_cast<CCBSceneTransmigrationSkillMatSelect*>(nullptr),
                              "CCBSceneTransmigrationSkillMatSelect.ccbi", 21, "the skill rebirth");
    CCBSceneTransmigrationSkill::setSelectedMaterialSlot(-1, -1);
    CCBSceneTransmigrationSkill::m_inventoryId = -1;
    CCBSceneTransmigrationSkill::initCompositeData();

    // A power-up of the box's 0002 with two of the rebirth's Flame Pups: its numbers, the
    // experience they give and the cost, each with its caption.
    PowerUpCompositeData feed;
    feed.baseInventoryId = 2;
    feed.materialInventoryIds[0] = 21;
    feed.materialInventoryIds[1] = 22;
    feed.initialized = 1;
    CCBScenePowerUp::setCompositeData(&feed);
    open("CCBScenePowerUp.ccbi", 1.2f);
    expectReadable("a power-up with two materials");
    PowerUpCompositeData none;
    CCBScenePowerUp::setCompositeData(&none);

    StepUpCompositeData pair;
    pair.baseInventoryId = 2;
    pair.materialInventoryId = 30;
    CCBSceneStepUp::setCompositeData(pair);
    open("CCBSceneStepUpConfirm.ccbi", 1.2f);
    expectReadable("the step-up's base confirmation");
    auto* stepUp = dynamic_cast<CCBSceneStepUp*>(open("CCBSceneStepUp.ccbi", 1.5f));  // touches on after "SceneIdle"
    ASSERT_NE(stepUp, nullptr);
    expectReadable("the step-up's status page");
    stepUp->pressedPowerUp(nullptr, 0);
    host.advance(0.8f);
    ASSERT_EQ(stepUp->getPage(), 1);
    expectReadable("the step-up's skill page");
    checkConfirmation(stepUp, &CCBSceneStepUp::getSkillWarningDialog, "the step-up");
}

} // namespace
} // namespace ccb_test
