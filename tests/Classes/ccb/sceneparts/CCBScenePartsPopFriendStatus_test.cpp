// The friend pop-ups: the PvP record (counts clamped, English singulars and plurals, coloured
// digits, the win rate), the spaced or hidden user id, the nickname fallback, the no-skill
// text and the level colour left by an earlier fill, the pages, the helper's friend caption and
// tutorial, and the hint's close button.

#include <gtest/gtest.h>

#include "Classes/ccb/PopTest.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHint.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/menu/CCMenuItem.h"

using namespace engine;

namespace ccb_test {
namespace {

enum Tag {
    kBattles = 1000, kWins, kLosses, kRate, kTitle, kUserId, kName, kLv, kLvTitle, kTokugi0, kTokugiParent,
    kStatusNode, kHistoryNode, kBoardSkill, kBoardTokugi, kSkillButton, kTokugiButton, kHistoryButton,
    kCaption, kNoButton, kYesButton, kTokugiLabel, kHelpTokugiBoard, kHelpLeaderBoard
};

const char* const kStrings =
    "\"CCBSCENEPARTSPOPFRIENDSTATUS_644_0\" = \"%s's record\";\n"
    "\"CCBSCENEPARTSPOPFRIENDSTATUS_656_0\" = \"%d Battle(s)\";\n"
    "\"CCBSCENEPARTSPOPFRIENDSTATUS_665_0\" = \"%d Win(s)\";\n"
    "\"CCBSCENEPARTSPOPFRIENDSTATUS_702_0\" = \"%d Loss(es)\";\n"
    "\"CCBSCENEPARTSPOPFRIENDSTATUS_786_0_135\" = \"%d%%\";\n"
    "\"CCBSCENEPARTSPOPFRIENDSTATUS_408_0\" = \"MAX\";\n"
    "\"CCBSCENEPARTSPOPFRIENDSTATUS_490_0\" = \"No skills\";\n";

// A kind without skills, and one whose first skill is in the master data.
std::string kinds()
{
    std::string bare = testing_support::slimeJson(100000001, "Bare");
    for (const char* skill : {"\"skill_1\": 101", "\"skill_2\": 102", "\"skill_4\": 104"}) {
        std::string to = skill;
        to.replace(to.find(": ") + 2, std::string::npos, "0");
        bare.replace(bare.find(skill), std::strlen(skill), to);
    }
    return "{\"character\": {\"monster_data\": {" + bare + ", " + testing_support::slimeJson(100000002, "Skilled") +
           "}, \"skill_data\": {\"101\": {\"skill_name\": \"Fire\", \"bg_color\": 3}}}}";
}

CCDictionary* friendRecord(const char* name, int userId, int favorite)
{
    CCDictionary* record = CCDictionary::create();
    record->setObject(CCString::create(name), "name");
    record->setObject(CCInteger::create(userId), "userId");
    record->setObject(CCInteger::create(favorite), "favorite");
    return record;
}

SceneNode menuItem(const char* member, const char* selector)
{
    SceneNode item = SceneNode("CCMenuItemImage").member(kSceneTargetDocumentRoot, member);
    item.set("block", SceneValue::block(selector, kSceneTargetDocumentRoot));
    return SceneNode("CCMenu").add(item);
}

class PopFriendTest : public PopTest {
protected:
    PopFriendTest()
    {
        loadMaster(kinds());
        writeStrings(kStrings);
    }
    CCBScenePartsPopFriendStatus* readStatus()
    {
        SceneNode tokugiParent = tagged(SceneNode("CCNode"), kTokugiParent);
        tokugiParent.add(tagged(popLabel("_ccbLabelTokugi0").set("position", SceneValue::position(10, 50)), kTokugi0));
        return readPop<CCBScenePartsPopFriendStatus>(
            "CCBScenePartsPopFriendStatus",
            {tagged(popLabel("_ccbHistoryWinLoseNum"), kBattles), tagged(popLabel("_ccbHistoryWinNum"), kWins),
             tagged(popLabel("_ccbHistoryLoseNum"), kLosses), tagged(popLabel("_ccbHistoryWinLoseRate"), kRate),
             tagged(popLabel("_ccbHistoryTitle"), kTitle), tagged(popLabel("_ccbLabelUserId"), kUserId),
             tagged(popLabel("_ccbLabelName"), kName), tagged(popLabel("_ccbLabelLv"), kLv),
             tagged(popLabel("_ccbLabelLvTitle"), kLvTitle), tokugiParent, popLabel("_ccbLabelTokugi1"),
             popNode("_ccbLabelTokugiIcon1", "CCSprite"), popNode("_ccbNodeThumbnailPos"),
             tagged(popNode("_ccbNodeStatus"), kStatusNode), tagged(popNode("_ccbNodeHistory"), kHistoryNode),
             tagged(popNode("_ccbBoardSkill"), kBoardSkill), tagged(popNode("_ccbBoardTokugi"), kBoardTokugi),
             tagged(menuItem("_ccbSkillButton", "pressedSkill:"), kSkillButton),
             tagged(menuItem("_ccbTokugiButton", "pressedTokugi:"), kTokugiButton),
             tagged(menuItem("_ccbHistoryButton", "pressedHistory:"), kHistoryButton)});
    }
    // The first n character sprites of the label have the colour, the next one does not.
    static void expectLeadingColour(CCNode* node, unsigned int n, const ccColor3B& colour)
    {
        auto* label = dynamic_cast<CCLabelBMFont*>(node);
        ASSERT_NE(label, nullptr);
        for (unsigned int i = 0; i < n; ++i) {
            EXPECT_TRUE(label->getCharacterSprite(i)->getColor() == colour) << i;
        }
        EXPECT_FALSE(label->getCharacterSprite(n)->getColor() == colour);
    }
};

TEST_F(PopFriendTest, ThePvpRecordCountsClampsAndRates)
{
    struct Case {
        int wins;
        int losses;
        const char* battles;
        const char* winsText;
        const char* lossesText;
        const char* rate;
    };
    const Case cases[] = {
        {0, 0, "0 Battles", "0 Wins", "0 Losses", "0\xEF\xBC\x85"},
        {1, 0, "1 Battle", "1 Win", "0 Losses", "100%"},
        {2, 3, "5 Battles", "2 Wins", "3 Losses", "40%"},
        {2, 1, "3 Battles", "2 Wins", "1 Loss", "67%"},
        {1000000, 0, "999999 Battles", "999999 Wins", "0 Losses", "100%"},
    };
    CCBScenePartsPopFriendStatus* pop = readStatus();
    ASSERT_NE(pop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + "/" + std::to_string(c.losses));
        pop->setWinLoseHistory("Mika", c.wins, c.losses);
        EXPECT_EQ(textOf(byTag(pop, kTitle)), "Mika's record");
        EXPECT_EQ(textOf(byTag(pop, kBattles)), c.battles);
        EXPECT_EQ(textOf(byTag(pop, kWins)), c.winsText);
        EXPECT_EQ(textOf(byTag(pop, kLosses)), c.lossesText);
        EXPECT_EQ(textOf(byTag(pop, kRate)), c.rate);
        EXPECT_FLOAT_EQ(byTag(pop, kBattles)->getPositionX(), 40.f);
        EXPECT_FLOAT_EQ(byTag(pop, kWins)->getPositionX(), 52.f + byTag(pop, kBattles)->getContentSize().width);
    }
    expectLeadingColour(byTag(pop, kWins), 6, ccColor3B{255, 255, 0});
    pop->setWinLoseHistory("Mika", 3, 12);
    expectLeadingColour(byTag(pop, kLosses), 2, ccColor3B{55, 187, 255});
}

TEST_F(PopFriendTest, RecordTextsWithoutTheEnglishCountWordAreKept)
{
    CCBScenePartsPopFriendStatus* pop = readStatus();
    ASSERT_NE(pop, nullptr);
    writeStrings("\"CCBSCENEPARTSPOPFRIENDSTATUS_656_0\" = \"%d fights\";\n");
    pop->setWinLoseHistory("Mika", 1, 2);
    EXPECT_EQ(textOf(byTag(pop, kBattles)), "3 fights");

    DungeonClearInfo::setCurrentLanguage(2);
    res.write("builtin/data-en/Localized_vn", kStrings);
    setClearFlag(true);
    pop->setWinLoseHistory("Mika", 1, 0);
    EXPECT_EQ(textOf(byTag(pop, kBattles)), "1 Battle(s)");
}

TEST_F(PopFriendTest, ARefillLeavesNoNoSkillTextAndNoYellowLevel)
{
    CCBScenePartsPopFriendStatus* pop = readStatus();
    ASSERT_NE(pop, nullptr);
    MonsterParameter bare;
    bare.getMonsterParameterFromSerialId(100000001, 50);
    pop->setParameter(&bare, friendRecord("Mika", 1234567, 1));
    ASSERT_NE(pop->getNoSkillLabel(), nullptr);
    EXPECT_EQ(pop->getNoSkillLabel()->getParent(), byTag(pop, kTokugiParent));
    EXPECT_EQ(textOf(pop->getNoSkillLabel()), "No skills");
    EXPECT_EQ(textOf(byTag(pop, kLv)), "MAX");
    EXPECT_EQ(dynamic_cast<CCLabelBMFont*>(byTag(pop, kLvTitle))->getColor().b, 0);
    EXPECT_EQ(textOf(byTag(pop, kUserId)), "1 234 567");

    MonsterParameter skilled;
    skilled.getMonsterParameterFromSerialId(100000002, 10);
    pop->setParameter(&skilled, friendRecord("Mika", 1234567, 0));
    EXPECT_EQ(pop->getNoSkillLabel(), nullptr);
    EXPECT_EQ(byTag(pop, kTokugiParent)->getChildrenCount(), 1u);
    EXPECT_EQ(textOf(byTag(pop, kLv)), "10");
    EXPECT_TRUE(dynamic_cast<CCLabelBMFont*>(byTag(pop, kLv))->getColor() == (ccColor3B{255, 255, 255}));
    EXPECT_TRUE(dynamic_cast<CCLabelBMFont*>(byTag(pop, kLvTitle))->getColor() == (ccColor3B{255, 255, 255}));
    EXPECT_FALSE(byTag(pop, kBoardSkill)->isVisible());
}

TEST_F(PopFriendTest, PagesCycleSkillsLeaderSkillAndRecord)
{
    CCBScenePartsPopFriendStatus* pop = readStatus();
    ASSERT_NE(pop, nullptr);
    // Each state: status, history, skill board, tokugi board, skill, tokugi and history buttons.
    auto state = [&] {
        std::string s;
        for (int tag : {kStatusNode, kHistoryNode, kBoardSkill, kBoardTokugi}) {
            s += byTag(pop, tag)->isVisible() ? '1' : '0';
        }
        s += ' ';
        for (int tag : {kSkillButton, kTokugiButton, kHistoryButton}) {
            CCNode* menu = byTag(pop, tag);
            auto* item = dynamic_cast<CCNode*>(menu->getChildren()->objectAtIndex(0));
            s += item->isVisible() ? '1' : '0';
        }
        return s;
    };
    EXPECT_EQ(state(), "1011 100");
    pop->pressedHistory(nullptr);  // its button is hidden: nothing happens
    EXPECT_EQ(state(), "1011 100");
    pop->pressedSkill(nullptr);
    EXPECT_EQ(state(), "1010 001");
    pop->pressedHistory(nullptr);
    EXPECT_EQ(state(), "0110 010");
    pop->pressedTokugi(nullptr);
    EXPECT_EQ(state(), "1001 100");
    EXPECT_EQ(sounds, std::vector<std::string>(3, "se_00001"));
}

class PopFriendHelpTest : public PopFriendTest {
protected:
    CCBScenePartsPopFriendHelp* readHelp()
    {
        return readPop<CCBScenePartsPopFriendHelp>(
            "CCBScenePartsPopFriendHelp",
            {tagged(popLabel("_ccbLabelUserName2"), kCaption), tagged(popLabel("_ccbLabelUserId"), kUserId),
             tagged(popLabel("_ccbLabelName"), kName), tagged(popLabel("_ccbLabelLv"), kLv),
             tagged(popLabel("_ccbTokugiLabel"), kTokugiLabel), popNode("_ccbNodeThumbnailPos"),
             tagged(popButton("_ccbButtonYes", "pressedButtonTop:", 40), kYesButton),
             tagged(popButton("_ccbButtonNo", "pressedButtonBottom:", 120), kNoButton),
             tagged(popNode("_ccbNodeTokugiBoard"), kHelpTokugiBoard),
             tagged(popNode("_ccbNodeLeaderTokuseiBoard"), kHelpLeaderBoard),
             tagged(popButton("_ccbTokugiButton", "pressedTokugi:", 200), kTokugiButton),
             tagged(popButton("_ccbLeaderTokuseiButton", "pressedLeaderTokusei:", 260), kSkillButton)});
    }
};

TEST_F(PopFriendHelpTest, TheHelperShowsFriendshipIdAndName)
{
    loadSave("{\"friend\": {\"0001\": {\"usrId\": 4242}}}");
    CCBScenePartsPopFriendHelp* pop = readHelp();
    ASSERT_NE(pop, nullptr);
    struct Case {
        int userId;
        const char* nickName;
        const char* caption;
        const char* id;
        const char* name;
    };
    const Case cases[] = {
        {4242, "  Blue", "CCBSCENEPARTSPOPFRIENDHELP_335_0", "4 242", "Blue"},
        {999999999, " \t ", "CCBSCENEPARTSPOPFRIENDHELP_338_0", "??? ??? ???", "Skilled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        MonsterParameter helper;
        helper.getMonsterParameterFromSerialId(100000002, 10);
        helper.setNickName(c.nickName);
        pop->setParameter(&helper, friendRecord("Mika", c.userId, 0));
        EXPECT_EQ(textOf(byTag(pop, kCaption)), c.caption);
        EXPECT_EQ(textOf(byTag(pop, kUserId)), c.id);
        EXPECT_EQ(textOf(byTag(pop, kName)), c.name);
        EXPECT_EQ(textOf(byTag(pop, kTokugiLabel)), "CCBSCENEPARTSPOPFRIENDHELP_515_0");
        EXPECT_TRUE(byTag(pop, kHelpTokugiBoard)->isVisible());
        EXPECT_FALSE(byTag(pop, kHelpLeaderBoard)->isVisible());
    }
    pop->pressedLeaderTokusei(nullptr, CCControlEventTouchUpInside);
    EXPECT_TRUE(byTag(pop, kHelpLeaderBoard)->isVisible());
    EXPECT_TRUE(byTag(pop, kTokugiButton)->isVisible());
    EXPECT_FALSE(byTag(pop, kSkillButton)->isVisible());
}

TEST_F(PopFriendHelpTest, InTheTutorialOnlyYesIsUsableAndFramed)
{
    writeWidget("CCBTutorialNavigateCursor", [](SceneFileWriter& file) { file.root().add(popNode("_cursorFrame")); });
    for (int step : {20, 40, 50}) {
        SCOPED_TRACE(step);
        resetState();
        loadMaster(kinds());
        loadSave("{\"player\": {\"tutorial\": " + std::to_string(step) + "}}");
        CCBScenePartsPopFriendHelp* pop = readHelp();
        ASSERT_NE(pop, nullptr);
        const bool tutorial = step != 50;
        EXPECT_EQ(dynamic_cast<CCControlButton*>(byTag(pop, kNoButton))->isEnabled(), !tutorial);
        EXPECT_EQ(dynamic_cast<CCControlButton*>(byTag(pop, kTokugiButton))->isEnabled(), !tutorial);
        EXPECT_EQ(byTag(pop, kYesButton)->getChildByTag(CCBScenePartsPopFriendHelp::kCursorTag) != nullptr, tutorial);
        pop->removeFromParentAndCleanup(true);
    }
}

TEST_F(PopFriendTest, TheHintClosesItself)
{
    auto* hint = readPop<CCBScenePartsPopFriendHint>("CCBScenePartsPopFriendHint",
                                                     {tagged(popButton("close", "pressedClose:", 40), kYesButton)});
    ASSERT_NE(hint, nullptr);
    testing_support::press(byTag(hint, kYesButton));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(sounds, std::vector<std::string>({"se_00003"}));
}

} // namespace
} // namespace ccb_test
