// The member comparison pop-up: the empty-slot layout, rise and fall marks, the yellow
// maximum-level text, the leader skill's family icon and its Thai line break, line wrapping,
// the leader-skill page for the party leader, the tutorial step and the self-enabling end of
// "ScenePopIn".

#include <gtest/gtest.h>

#include "Classes/ccb/PopTest.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"
#include "data/SavePartyData.h"

using namespace engine;

namespace ccb_test {
namespace {

enum Tag {
    kSrcColumn = 1000, kDstColumn, kDstFrame, kArrow, kSrcButton, kDstButton, kTitle, kAfterLvBoard, kBeforeLvBoard,
    kAfterSkillIcon, kAfterLeaderName, kAfterDescription, kStatusButton, kTokugiButton, kLeaderButton,
    kAfterStatusBoard, kAfterTokugiBoard, kAfterLeaderBoard, kTop, kBottom, kAfterTokugi1, kCaptionHp,
    kMarks = 2000  // + row * 2 (+ 1 for the fall mark)
};

const char* const kRows[] = {"Hp", "Mp", "Atk", "Def", "Spd", "Int", "Lv"};

struct Recorder : CCBScenePartsPopCompStatusDelegate {
    void completedPopStatusAnimationSequenceNamed(const char* name) override { calls.push_back(std::string("end ") + name); }
    void pressedButtonTop(CCObject*, CCControlEvent) override { calls.push_back("top"); }
    void pressedButtonBottom(CCObject*, CCControlEvent) override { calls.push_back("bottom"); }
    void pressedButtonMonsterSrc(CCObject*, CCControlEvent) override { calls.push_back("src"); }
    void pressedButtonMonsterDst(CCObject*, CCControlEvent) override { calls.push_back("dst"); }
    std::vector<std::string> calls;
};

// A slime kind with its own attack curve and leader skill.
std::string kindRow(int id, int maxAttack, int leaderSkill)
{
    std::string row = testing_support::slimeJson(id);
    auto swap = [&row](const std::string& from, const std::string& to) { row.replace(row.find(from), from.size(), to); };
    swap("\"max_attack\": 100", "\"max_attack\": " + std::to_string(maxAttack));
    swap("\"leader_skill\": 0", "\"leader_skill\": " + std::to_string(leaderSkill));
    return row;
}

std::vector<SceneNode> compNodes()
{
    std::vector<SceneNode> nodes;
    SceneNode src = tagged(SceneNode("CCNode"), kSrcColumn);
    SceneNode dst = tagged(SceneNode("CCNode"), kDstColumn);
    for (const char* row : {"Hp", "Mp", "Atk", "Def", "Spd", "Int"}) {
        src.add(popLabel(("_ccbLabelSrc" + std::string(row)).c_str()));
        dst.add(popLabel(("_ccbLabelDst" + std::string(row)).c_str()));
    }
    nodes.push_back(src);
    nodes.push_back(dst);
    for (int row = 0; row < 7; ++row) {
        nodes.push_back(tagged(popNode(("_ccbSprite" + std::string(kRows[row]) + "Up").c_str(), "CCSprite"), kMarks + row * 2));
        nodes.push_back(tagged(popNode(("_ccbSprite" + std::string(kRows[row]) + "Dw").c_str(), "CCSprite"), kMarks + row * 2 + 1));
    }
    nodes.push_back(tagged(popNode("_ccbSpriteDstFrame", "CCSprite"), kDstFrame));
    nodes.push_back(popNode("_ccbSpriteSrcFrame", "CCSprite"));
    nodes.push_back(tagged(popNode("_ccbArrowIcon", "CCSprite"), kArrow));
    nodes.push_back(tagged(popButton("_ccbButtonMonsterSrc", "pressedButtonMonsterSrc:", 40, 100), kSrcButton));
    nodes.push_back(tagged(popButton("_ccbButtonMonsterDst", "pressedButtonMonsterDst:", 120, 100), kDstButton));
    nodes.push_back(tagged(popButton("_ccbButtonTop", "pressedButtonTop:", 40), kTop));
    nodes.push_back(tagged(popButton("_ccbButtonBottom", "pressedButtonBottom:", 120), kBottom));
    nodes.push_back(tagged(popButton("_ccbStatusButton", "pressedStatus:", 200), kStatusButton));
    nodes.push_back(tagged(popButton("_ccbTokugiButton", "pressedTokugi:", 260), kTokugiButton));
    nodes.push_back(tagged(popButton("_ccbLeaderTokuseiButton", "pressedLeaderTokusei:", 300), kLeaderButton));
    nodes.push_back(tagged(popLabel("_ccbLableTitleText"), kTitle));
    nodes.push_back(tagged(popNode("_ccbAfterLvBoard"), kAfterLvBoard));
    nodes.push_back(tagged(popNode("_ccbBeforeLvBoard"), kBeforeLvBoard));
    nodes.push_back(popNode("_ccbNodeThumbnailSrcPos"));
    nodes.push_back(popNode("_ccbNodeThumbnailDstPos"));
    nodes.push_back(popNode("_ccbLabelDstMonsterTypeIcon", "CCSprite"));
    nodes.push_back(tagged(popNode("_ccbAfterSkillTypeIcon", "CCSprite").set("position", SceneValue::position(20, 0)),
                           kAfterSkillIcon));
    nodes.push_back(tagged(popLabel("_ccbAfterLabelLeaderSkillName"), kAfterLeaderName));
    nodes.push_back(tagged(popLabel("_ccbAfterLeaderSkillDiscription").set("position", SceneValue::position(7, 0)),
                           kAfterDescription));
    nodes.push_back(tagged(popLabel("_ccbAfterLabelTokugi1"), kAfterTokugi1));
    nodes.push_back(tagged(popNode("_ccbAfterStatusBoard"), kAfterStatusBoard));
    nodes.push_back(tagged(popNode("_ccbAfterTokugiBoard"), kAfterTokugiBoard));
    nodes.push_back(tagged(popNode("_ccbAfterLeaderTokuseiBoard"), kAfterLeaderBoard));
    nodes.push_back(popNode("_ccbBeforeStatusBoard"));
    nodes.push_back(tagged(popLabel("_text_HP01"), kCaptionHp));
    return nodes;
}

class PopCompStatusTest : public PopTest {
protected:
    PopCompStatusTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kindRow(100000001, 100, 5) + ", " +
                   kindRow(100000002, 150, 6) +
                   "}, \"leader_skill_data\": {"
                   "\"5\": {\"skill_name\": \"Guard\", \"skill_description\": \"abcdefghijklmnopqrst\","
                   " \"target_select_type\": 0},"
                   "\"6\": {\"skill_name\": \"Odd\", \"skill_description\": \"x\", \"target_select_type\": 10}},"
                   " \"skill_data\": {}}}");
        for (const char* picture : {"images/icon/status/family_all.png", "images/icon/status/family_1.png"}) {
            writePicture(picture);
        }
        writeMessageLabels("<key>MESSAGE_HP</key><string>HP</string>");
        CCBSceneParty::m_nSlot = 0;
        CCBSceneParty::setLocalPartyData(0, SavePartyData());
    }
    ~PopCompStatusTest() override { CCBSceneParty::setLocalPartyData(0, SavePartyData()); }

    // Owned monsters 1 to 4: kind 1 at 10, kind 2 at 10, kind 1 at 20, kind 2 at its maximum.
    void ownFour(int tutorial = 100)
    {
        loadSave("{\"player\": {\"tutorial\": " + std::to_string(tutorial) +
                 "}, \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 10},"
                 " \"0002\": {\"serialid\": 100000002, \"lv\": 10}, \"0003\": {\"serialid\": 100000001, \"lv\": 20},"
                 " \"0004\": {\"serialid\": 100000002, \"lv\": 50}}}");
    }
    CCBScenePartsPopCompStatus* readComp()
    {
        auto* pop = readPop<CCBScenePartsPopCompStatus>("CCBScenePartsPopCompStatus", compNodes());
        if (pop) {
            pop->setDelegate(&recorder);
        }
        return pop;
    }
    std::vector<std::string> shownMarks(CCNode* pop)
    {
        std::vector<std::string> shown;
        for (int row = 0; row < 7; ++row) {
            for (int fall = 0; fall < 2; ++fall) {
                if (byTag(pop, kMarks + row * 2 + fall)->isVisible()) {
                    shown.push_back(std::string(kRows[row]) + (fall ? "Dw" : "Up"));
                }
            }
        }
        return shown;
    }
    static CCLabelBMFont* levelText(CCNode* pop, int board)
    {
        return dynamic_cast<CCLabelBMFont*>(byTag(pop, board)->getChildByTag(CCBScenePartsPopCompStatus::kLevelTextTag));
    }
    Recorder recorder;
};

TEST_F(PopCompStatusTest, AnEmptySlotShowsOnlyTheCandidateCentred)
{
    ownFour();
    CCBScenePartsPopCompStatus* pop = readComp();
    ASSERT_NE(pop, nullptr);
    pop->setParameter(2, -1);
    EXPECT_FALSE(byTag(pop, kSrcColumn)->isVisible());
    EXPECT_TRUE(byTag(pop, kDstColumn)->isVisible());
    EXPECT_FLOAT_EQ(byTag(pop, kDstColumn)->getPositionX(), 41.f);
    EXPECT_FLOAT_EQ(byTag(pop, kDstFrame)->getPositionX(), 165.f);
    EXPECT_FLOAT_EQ(byTag(pop, kAfterStatusBoard)->getPositionX(), -15.f);
    EXPECT_FALSE(byTag(pop, kArrow)->isVisible());
    EXPECT_FALSE(byTag(pop, kSrcButton)->isVisible());
    EXPECT_EQ(textOf(byTag(pop, kTitle)), "CCBSCENEPARTSPOPCOMPSTATUS_647_0");
    EXPECT_TRUE(shownMarks(pop).empty());
    EXPECT_EQ(textOf(levelText(pop, kAfterLvBoard)), "Lv:10");
    EXPECT_EQ(textOf(byTag(pop, kCaptionHp)), "HP");
}

TEST_F(PopCompStatusTest, MarksShowWhereTheCandidateRisesOrFallsButNeverForTheLevel)
{
    struct Case {
        int candidate;
        int current;
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        {1, 1, {}},
        {2, 1, {"AtkUp"}},
        {1, 2, {"AtkDw"}},
        {3, 1, {"HpUp", "MpUp", "AtkUp", "DefUp", "IntUp"}},
    };
    ownFour();
    CCBScenePartsPopCompStatus* pop = readComp();
    ASSERT_NE(pop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.candidate) + " for " + std::to_string(c.current));
        pop->setParameter(c.candidate, c.current);
        EXPECT_EQ(shownMarks(pop), c.marks);
    }
}

TEST_F(PopCompStatusTest, ACandidateAtItsMaximumShowsTheYellowText)
{
    ownFour();
    CCBScenePartsPopCompStatus* pop = readComp();
    ASSERT_NE(pop, nullptr);
    pop->setParameter(4, 1);
    CCLabelBMFont* after = levelText(pop, kAfterLvBoard);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(textOf(after), "CCBSCENEPARTSPOPCOMPSTATUS_667_0");
    EXPECT_EQ(after->getColor().b, 0);
    EXPECT_EQ(textOf(levelText(pop, kBeforeLvBoard)), "Lv:10");
    EXPECT_EQ(byTag(pop, kAfterLvBoard)->getChildrenCount(), 1u);
}

TEST_F(PopCompStatusTest, TheLeaderSkillFamilyIconAndTheThaiLineBreak)
{
    ownFour();
    CCBScenePartsPopCompStatus* pop = readComp();
    ASSERT_NE(pop, nullptr);
    pop->setParameter(1, -1);  // leader skill 5: every family
    auto* icon = dynamic_cast<CCSprite*>(byTag(pop, kAfterSkillIcon));
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(texturePath(icon).find("family_all.png") != std::string::npos, true) << texturePath(icon);
    EXPECT_FLOAT_EQ(byTag(pop, kAfterLeaderName)->getPositionX(), 30.5f);
    EXPECT_EQ(textOf(byTag(pop, kAfterDescription)), "abcdefghijklm \nnopqrst");
    // No skill of the kind is in the master data.
    EXPECT_EQ(textOf(byTag(pop, kAfterTokugi1)), "CCBSCENEPARTSPOPCOMPSTATUS_1045_0");

    pop->setParameter(2, -1);  // leader skill 6: type 10
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(textOf(byTag(pop, kAfterLeaderName)), "Odd");

    const std::string of = "\xE0\xB8\x82\xE0\xB8\xAD\xE0\xB8\x87";
    DungeonClearInfo::setCurrentLanguage(1);
    resetState();
    loadMaster("{\"character\": {\"monster_data\": {" + kindRow(100000001, 100, 5) +
               "}, \"leader_skill_data\": {\"5\": {\"skill_name\": \"G\", \"skill_description\": \"ab" + of + "cd" + of +
               "\", \"target_select_type\": 1}}}}");
    ownFour();
    pop->setParameter(1, -1);
    EXPECT_EQ(textOf(byTag(pop, kAfterDescription)), "ab\n" + of + "cd" + of);
}

TEST_F(PopCompStatusTest, LongTextsBreakOnceAfterTheCountAndOneMoreCharacter)
{
    const std::string thai = "\xE0\xB8\x81";  // one three-byte character
    struct Case {
        std::string text;
        std::string wrapped;
    };
    const Case cases[] = {
        {"", ""},
        {"abcdefghijkl", "abcdefghijkl"},
        {"abcdefghijklm", "abcdefghijklm \n"},
        {"abcdefghijklmnopqrst", "abcdefghijklm \nnopqrst"},
        {thai + "bcdefghijklmn", thai + "bcdefghijklm \nn"},
        {"abcdefghijkl\xE0", "abcdefghijkl\xE0 \n"},  // a cut sequence ends the text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCBScenePartsPopCompStatus::getNewLineText(c.text, 12), c.wrapped) << c.text;
    }
}

TEST_F(PopCompStatusTest, TheLeaderSkillPageButtonShowsOnlyForThePartyLeader)
{
    ownFour();
    for (int leader : {3, 1}) {
        SCOPED_TRACE(leader);
        SavePartyData party;
        party.leader = leader;
        CCBSceneParty::setLocalPartyData(0, party);
        CCBScenePartsPopCompStatus* pop = readComp();
        ASSERT_NE(pop, nullptr);
        pop->setParameter(2, 1);
        pop->pressedTokugi(nullptr, CCControlEventTouchUpInside);
        EXPECT_EQ(byTag(pop, kLeaderButton)->isVisible(), leader == 1);
        EXPECT_EQ(byTag(pop, kStatusButton)->isVisible(), leader != 1);
        EXPECT_TRUE(byTag(pop, kAfterTokugiBoard)->isVisible());
        EXPECT_FALSE(byTag(pop, kAfterStatusBoard)->isVisible());
        pop->pressedStatus(nullptr, CCControlEventTouchUpInside);
        EXPECT_TRUE(byTag(pop, kTokugiButton)->isVisible());
        EXPECT_TRUE(byTag(pop, kAfterStatusBoard)->isVisible());
        pop->removeFromParentAndCleanup(true);
    }
    EXPECT_EQ(sounds, std::vector<std::string>(4, "se_00001"));
}

TEST_F(PopCompStatusTest, AtTheTutorialStepTheBottomButtonIsDisabledAndTheCursorFramesTheTop)
{
    ownFour(30);
    writeWidget("CCBTutorialNavigateCursor", [](SceneFileWriter& file) {
        file.root().add(popNode("_cursorFrame"));
    });
    CCBScenePartsPopCompStatus* pop = readComp();
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(dynamic_cast<CCControlButton*>(byTag(pop, kBottom))->isEnabled());
    EXPECT_EQ(byTag(pop, kTop)->getChildrenCount() > 0, true);
}

TEST_F(PopCompStatusTest, TheEndOfPopInEnablesThePopUp)
{
    ownFour();
    CCBScenePartsPopCompStatus* pop = readComp();
    ASSERT_NE(pop, nullptr);
    pop->setEnabled(false);
    testing_support::press(byTag(pop, kTop));
    runTimeline(pop, "ScenePopIn");
    EXPECT_TRUE(pop->isEnabled());
    testing_support::press(byTag(pop, kTop));
    EXPECT_EQ(recorder.calls, std::vector<std::string>({"end ScenePopIn", "top"}));
}

} // namespace
} // namespace ccb_test
