// The total record: the rows built from the totals, the panel's texts under the display
// flags, the options dialog that saves them, the reset confirmation and the no-record reply.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/PvpMenuTest.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogSwitchWidget.h"
#include "ccb/scene/pvp/CCBScenePvpRecord.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpRecord.h"
#include "data/KvSaveDataManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

namespace ccb_test {
namespace {

using namespace engine;
using Record = CCBScenePvpRecord;

class PvpRecordTest : public PvpMenuTest {
protected:
    PvpRecordTest()
    {
        loadPlayer(30);
        writeStrings(
            "\"CCBSCENEPARTSPVPRECORD_269_0\" = \"%d battles\";\n\"CCBSCENEPARTSPVPRECORD_281_0\" = \"%dW\";\n"
            "\"CCBSCENEPARTSPVPRECORD_322_0\" = \"%dL\";\n\"CCBSCENEPARTSPVPRECORD_366_0\" = \"Win %d%%\";\n"
            "\"CCBSCENEPARTSPVPRECORD_368_0\" = \"No battles\";\n\"CCBSCENEPVPRECORD_589_0_135\" = \"Total\";\n"
            "\"CCBSCENEPVPRECORD_612_0_135\" = \"Free\";\n\"CCBSCENEPVPRECORD_626_0_135\" = \"Live\";\n"
            "\"CCBSCENEPVPRECORD_498_00_135\" = \"League\";\n\"CCBSCENEPVPRECORD_811_0\" = \"No record\";\n");
        writeSceneFile(Record::kPanelFile, "CCBScenePartsPvpRecord", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbNodeOutFrame"));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbCenterNode"));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_btnPos"));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_resetBtn")
                                .set("preferedSize", SceneValue::size(100, 30)));
        });
        writeSceneFile("interface/scene/pvp/CCBScenePvpRecord.ccbi", "CCBScenePvpRecord", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                file.addSequence(name, 0.2f);
            }
            file.addSequence("SceneIdle", 0.2f);
            file.chain("SceneIn", "SceneIdle");
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            file.root().add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
            file.root().add(SceneNode("CCBScenePartsCommonListView")
                                .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                .set("contentSize", SceneValue::size(320, 292.8f)));
        });
        answerTotals("");
        http->answer("pvp/battle/resetTotalResult", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    void answerTotals(const std::string& results)
    {
        http->answer("pvp/battle/getTotalResult",
                     FakeHttpAnswer::respond(results.empty() ? R"({"result_code": 1})"
                                                             : R"({"result_code": 1, "pvp_total_results": [)" +
                                                                   results + "]}"));
    }
    Record* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Record::kFile, nullptr, nullptr);
        host.tick();
        host.advance(0.5f);
        return runningAs<Record>();
    }
    static void setFlags(bool win, bool lose, bool rate)
    {
        bool* flags = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().pvpRecordFilter;
        flags[0] = win;
        flags[1] = lose;
        flags[2] = rate;
    }
    // The texts of each row's labels, in row order.
    static std::vector<std::vector<std::string>> texts(Record* record)
    {
        std::vector<std::vector<std::string>> out;
        if (!record || !record->getPanel()) {
            return out;
        }
        for (CCNode* set : record->getPanel()->getRowNodes()) {
            std::vector<std::string> row;
            CCArray* children = set->getChildren();
            for (unsigned int i = 0; children && i < children->count(); ++i) {
                if (auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) {
                    row.push_back(label->getString());
                }
            }
            out.push_back(row);
        }
        return out;
    }
    using Rows = std::vector<std::vector<std::string>>;
};

TEST_F(PvpRecordTest, TheRowsAndTheirTextsFollowTheTotals)
{
    const struct {
        const char* what;
        std::string results;
        Rows rows;
    } cases[] = {
        {"no totals", "",
         {{"Total", "0 battles", "0W", "0L", "No battles"},
          {"Free", "0 battles", "0W", "0L", "No battles"},
          {"Live", "0 battles", "0W", "0L", "No battles"}}},
        {"uncounted kinds",
         R"({"battle_kind": 500, "wincount": 3, "losecount": 1}, {"battle_kind": 700, "wincount": 3},
            {"battle_kind": 800, "wincount": 3}, {"battle_kind": 905, "wincount": 3})",
         {{"Total", "0 battles", "0W", "0L", "No battles"},
          {"Free", "0 battles", "0W", "0L", "No battles"},
          {"Live", "0 battles", "0W", "0L", "No battles"}}},
        {"clamped counts", R"({"battle_kind": 100, "wincount": 1234567, "losecount": 0})",
         {{"Total", "999999 battles", "999999W", "0L", "Win 100%"},
          {"Free", "0 battles", "0W", "0L", "No battles"},
          {"Live", "999999 battles", "999999W", "0L", "Win 100%"}}},
        {"rates",
         R"({"battle_kind": 200, "wincount": 2, "losecount": 1}, {"battle_kind": 1001, "wincount": 1, "losecount": 2})",
         {{"Total", "6 battles", "3W", "3L", "Win 50%"},
          {"Free", "3 battles", "2W", "1L", "Win 67%"},
          {"Live", "3 battles", "1W", "2L", "Win 33%"}}},
    };
    for (const auto& c : cases) {
        answerTotals(c.results);
        Record* record = open();
        ASSERT_NE(record, nullptr) << c.what;
        EXPECT_EQ(texts(record), c.rows) << c.what;
        EXPECT_EQ(record->getRows().size(), c.rows.size()) << c.what;
    }
}

TEST_F(PvpRecordTest, EachLeagueEntryHasItsRowBetweenTheTotalAndTheFreeRows)
{
    answerTotals(R"({"battle_kind": 600, "wincount": 5, "losecount": 1}, {"battle_kind": 601, "wincount": 1,
                     "losecount": 1}, {"battle_kind": 400, "wincount": 1})");
    Record* record = open();
    ASSERT_NE(record, nullptr);
    const std::vector<Record::BattleRecordLabelStruct>& rows = record->getRows();
    ASSERT_EQ(rows.size(), 5u);
    std::vector<int> kinds;
    for (const auto& row : rows) {
        kinds.push_back(row.battleKind);
    }
    EXPECT_EQ(kinds, (std::vector<int>{0, 2, 2, 10, 30}));
    EXPECT_EQ(rows[0].winCount, 7);
    EXPECT_EQ(rows[0].loseCount, 2);
    std::vector<std::pair<int, int>> league = {{rows[1].winCount, rows[1].loseCount},
                                               {rows[2].winCount, rows[2].loseCount}};
    std::sort(league.begin(), league.end());
    EXPECT_EQ(league, (std::vector<std::pair<int, int>>{{1, 1}, {5, 1}})) << "in no defined order";
    EXPECT_EQ(rows[3].winCount, 1);
}

TEST_F(PvpRecordTest, WinsAreColouredYellowAndLossesLightBlueByTheirDigits)
{
    answerTotals(R"({"battle_kind": 200, "wincount": 12, "losecount": 3})");
    Record* record = open();
    ASSERT_NE(record, nullptr);
    CCArray* labels = record->getPanel()->getRowNodes()[0]->getChildren();
    auto* wins = dynamic_cast<CCLabelBMFont*>(labels->objectAtIndex(2));
    auto* losses = dynamic_cast<CCLabelBMFont*>(labels->objectAtIndex(3));
    auto* rate = dynamic_cast<CCLabelBMFont*>(labels->objectAtIndex(4));
    ASSERT_TRUE(wins && losses && rate);
    const auto colourAt = [](CCLabelBMFont* label, unsigned int i) { return label->getCharacterSprite(i)->getColor(); };
    EXPECT_EQ(colourAt(wins, 1), (ccColor3B{255, 255, 0}));
    EXPECT_EQ(colourAt(wins, 2), (ccColor3B{255, 255, 255}));
    EXPECT_EQ(colourAt(losses, 0), (ccColor3B{55, 187, 255}));
    EXPECT_EQ(colourAt(losses, 1), (ccColor3B{255, 255, 255}));
    EXPECT_EQ(colourAt(rate, 3), (ccColor3B{255, 255, 255}));
    EXPECT_EQ(colourAt(rate, 4), (ccColor3B{255, 255, 0}));
}

TEST_F(PvpRecordTest, TheOptionsDialogSavesTheThreeFlagsAndTheSceneReopensWithThem)
{
    setFlags(false, false, false);
    Record* record = open();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(texts(record)[0], (std::vector<std::string>{"Total", "0 battles"})) << "title and count only";

    record->pressedDisplaySetting(nullptr);
    settle();
    DialogObj* options = record->getOptionsDialog();
    ASSERT_NE(options, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(record->getCheckBox(i), nullptr) << i;
        EXPECT_FALSE(record->getCheckBox(i)->getCheck()) << i;
    }
    for (int i : {0, 2}) {
        record->getCheckBox(i)->pressedSwitchWidget(record->getCheckBox(i)->getBox());
    }
    pressButton(options, "DIALOG_BUTTON_BACK_TO_LIST");
    SaveOptionData stored;
    KvSaveDataManager::sharedSaveDataManager()->getOptionDataFromLocalStrage(&stored);
    EXPECT_EQ(std::vector<bool>(stored.pvpRecordFilter, stored.pvpRecordFilter + 3),
              (std::vector<bool>{true, false, true}));
    host.advance(0.5f);
    record = runningAs<Record>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getOptionsDialog(), nullptr) << "a fresh scene";
    EXPECT_EQ(texts(record)[0], (std::vector<std::string>{"Total", "0 battles", "0W", "No battles"}));
}

TEST_F(PvpRecordTest, YesResetsAndReopensNoRestoresEveryLockedControl)
{
    Record* record = open();
    ASSERT_NE(record, nullptr);
    CCControlButton* reset = record->getPanel()->getResetButton();
    ASSERT_NE(reset, nullptr);
    record->getPanel()->pressedReset(reset, 0);
    settle();
    EXPECT_TRUE(record->isResetInProgress());
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_TRUE(record->getListView()->isScrollLock());
    record->pressedBack(nullptr);
    EXPECT_FALSE(record->isLeaving()) << "back waits for the answer";
    pressButton(record->getConfirmDialog(), "no");
    EXPECT_FALSE(record->isResetInProgress());
    EXPECT_TRUE(reset->isEnabled());
    EXPECT_FALSE(record->getListView()->isScrollLock());
    EXPECT_EQ(record->getConfirmDialog(), nullptr);
    EXPECT_EQ(http->lastSent("pvp/battle/resetTotalResult"), nullptr);

    record->getPanel()->pressedReset(reset, 0);
    settle();
    pressButton(record->getConfirmDialog(), "yes");
    ASSERT_NE(http->lastSent("pvp/battle/resetTotalResult"), nullptr);
    http->clearSent();
    host.advance(0.6f);
    EXPECT_NE(runningAs<Record>(), record) << "reopened";
    EXPECT_NE(http->lastSent("pvp/battle/getTotalResult"), nullptr);
}

TEST_F(PvpRecordTest, Code35ShowsTheNoRecordDialogAndBackClosesItLikeNo)
{
    http->answer("pvp/battle/getTotalResult", FakeHttpAnswer::respond(R"({"result_code": 35})"));
    Record* record = open();
    ASSERT_NE(record, nullptr);
    std::vector<DialogObj*> dialogs = openDialogs(record);
    ASSERT_EQ(dialogs.size(), 1u) << "no friend-search error";
    EXPECT_EQ(dialogs[0], record->getConfirmDialog());
    EXPECT_EQ(itemText(dialogs[0], "title"), "No record");
    EXPECT_EQ(buttonNames(dialogs[0]), std::vector<std::string>{"ok"});

    record->keyBackClicked();
    EXPECT_EQ(record->getConfirmDialog(), nullptr);
    EXPECT_FALSE(record->isLeaving());
    EXPECT_TRUE(record->isTouchEnabled());
    record->pressedBack(nullptr);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

TEST_F(PvpRecordTest, TheNoRecordDialogsOkReturnsToTheTopMenu)
{
    http->answer("pvp/battle/getTotalResult", FakeHttpAnswer::respond(R"({"result_code": 35})"));
    Record* record = open();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->getConfirmDialog(), nullptr);
    pressButton(record->getConfirmDialog(), "ok");
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

} // namespace
} // namespace ccb_test
