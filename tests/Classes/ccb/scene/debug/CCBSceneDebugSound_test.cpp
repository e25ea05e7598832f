// The sound test: the stored rates and their CSV files, the clamped steps, the lists and their
// select buttons.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/debug/CCBSceneDebugSound.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCTableViewCell.h"

namespace ccb_test {
namespace {

using namespace engine;

class DebugSoundTest : public SceneTest {
protected:
    void SetUp() override
    {
        KvCommon::setServerClock(1700000000);
        SceneFileWriter file("CCBSceneDebugSound");
        file.addSequence("SceneIn", 0.2f);
        file.addSequence("SceneIdle", 0.2f);
        file.addSequence("SceneOut", 0.2f);
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbDebugBase"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneDebugSound.ccbi", std::string(bytes.begin(), bytes.end()));
        writeScene("CCBSceneEtc.ccbi");
    }
    CCBSceneDebugSound* openTool(int bgmVolume, const std::string& rates)
    {
        // An earlier tool saves its rates as it leaves: it leaves before the new rates are set.
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtc.ccbi", nullptr, nullptr);
        host.tick();
        SaveOptionData& option = save()->getSaveOptionData();
        option.bgmVolume = bgmVolume;
        option.seVolume = 100;
        option.soundOption = rates;
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneDebugSound.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.6f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneDebugSound*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    std::string csv(const std::string& name) { return testing_support::readTextFile(host.writable().file(name)); }
    static std::string lineOf(const std::string& text, const std::string& cue)
    {
        const size_t at = text.find("\n" + cue + ",");
        return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }
    void press(CCBSceneDebugSound* tool, const char* name)
    {
        ASSERT_NE(tool->getButton(name), nullptr) << name;
        tool->pressedDialogButton(tool->getButton(name));
    }
    static std::string text(CCEditBox* box) { return box ? box->getText() : "<none>"; }
};

TEST_F(DebugSoundTest, NewCuesStartAtFortyAndTheFilesCarryTheirVolumes)
{
    CCBSceneDebugSound* tool = openTool(0, R"({"BGM":{"bg_0002":{"rate":"55.000000"}},"SE":{}})");
    ASSERT_NE(tool, nullptr);
    const std::string before = csv("1700000000_sound_volume_before.csv");
    ASSERT_EQ(before.rfind("name,rate,volume\n", 0), 0u) << before;
    EXPECT_EQ(lineOf(before, "bg_0001"), "bg_0001,40.000000,0");
    EXPECT_EQ(lineOf(before, "bg_0002"), "bg_0002,55.000000,0");
    EXPECT_EQ(lineOf(before, "me_0015"), "me_0015,40.000000,0");
    EXPECT_EQ(lineOf(before, "se_00001"), "se_00001,40.000000,0.400000");
    size_t lines = 0;
    for (char c : before) {
        lines += c == '\n';
    }
    EXPECT_EQ(lines, 1u + 41u + 137u);
    EXPECT_EQ(text(tool->getRateBox(true)), "40");
    EXPECT_NE(save()->getSaveOptionData().soundOption.find(R"("bg_0001":{"rate":"40.0000"})"), std::string::npos);

    press(tool, "sePlus1Button");
    EXPECT_EQ(tool->rateOf(false, "se_00001"), "41.000000");
    press(tool, "exitButton");
    host.advance(0.5f);
    EXPECT_EQ(lineOf(csv("1700000000_sound_volume_after.csv"), "se_00001"), "se_00001,41.000000,0.410000");
}

TEST_F(DebugSoundTest, TheRateIsClampedToZeroAndAHundred)
{
    const struct {
        int stored;
        int step;
        int rate;
    } cases[] = {{95, 10, 100}, {5, -10, 0}, {40, -1, 39}, {100, 1, 100}, {0, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.step));
        CCBSceneDebugSound* tool =
            openTool(100, R"({"BGM":{"bg_0001":{"rate":")" + std::to_string(c.stored) + R"(.000000"}},"SE":{}})");
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(text(tool->getRateBox(true)), std::to_string(c.stored));
        tool->changeBgmVolume(c.step, true);
        EXPECT_EQ(text(tool->getRateBox(true)), std::to_string(c.rate));
        EXPECT_EQ(text(tool->getChangeBox(true)), std::to_string(c.rate - 40));
        EXPECT_EQ(std::atof(tool->rateOf(true, "bg_0001").c_str()), c.stored == c.rate ? c.stored : c.rate);
    }
}

TEST_F(DebugSoundTest, OpeningOneListDisablesTheOtherSelectButtonUntilARowIsChosen)
{
    CCBSceneDebugSound* tool = openTool(100, R"({"BGM":{},"SE":{"se_00003":{"rate":"70.000000"}}})");
    ASSERT_NE(tool, nullptr);
    CCTableView* list = tool->getList(false);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(tool->numberOfCellsInTableView(list), 137u);
    EXPECT_EQ(tool->numberOfCellsInTableView(tool->getList(true)), 41u);

    press(tool, "seSelectButton");
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(tool->getButton("bgmSelectButton")->isDisenable());
    EXPECT_TRUE(tool->getButton("exitButton")->isDisenable());
    EXPECT_FALSE(tool->getButton("seSelectButton")->isDisenable());

    // The last row index shows the first entry: row 134 is the third, "se_00003".
    CCTableViewCell* cell = tool->tableCellAtIndex(list, 134);
    tool->tableCellTouched(list, cell);
    EXPECT_EQ(tool->getCurrentRow(false), 2);
    EXPECT_STREQ(tool->getButton("seSelectButton")->getString(), "SE_CANCEL");
    EXPECT_EQ(text(tool->getRateBox(false)), "70");
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(tool->getButton("bgmSelectButton")->isDisenable());
}

} // namespace
} // namespace ccb_test
