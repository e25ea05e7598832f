// The battle and effect viewer and the scene file validation: the lists read from the installed
// effect and monster folders, the figures, the monster-number and check dialogs, and the
// validation walk to its closing message.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleCharacter.h"
#include "ccb/scene/debug/CCBSceneDebugBattle.h"
#include "ccb/scene/debug/CCBSceneDebugValidateCCB.h"
#include "ccb/scene/debug/DebugBattleFigures.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "map/BaseMapChara.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kMonsterFiles = 150;

// Monster 160000005, whose figure file (its own number) reads.
std::string slime()
{
    std::string row = testing_support::slimeJson(160000005);
    const std::string motion = "\"motion_id\": 1,";
    return row.replace(row.find(motion), motion.size(), "\"motion_id\": 160000005,");
}

class BattleViewerTest : public SceneTest {
protected:
    void SetUp() override
    {
        loadMaster(std::string(R"({"character": {"monster_data": {)") + slime() + R"(}, "skill_data": {
            "10100001": {"skill_name": "Blaze", "effect_id": 101000, "sound": "", "effect_position": 1}}}})");
        writeStrings(R"("CCBSCENEDEBUGBATTLE_849_0" = "no file %d";
"CCBSCENEDEBUGBATTLE_882_0" = "bad %d";
"CCBSCENEDEBUGVALIDATECCB_344_0" = "done";)");
        for (const char* name : {"CCBEffectBase.ccbi", "CCBEffect_hit.ccbi", "CCBEffect_skill_101000.ccbi",
                                 "CCBEffect_skill_202000.ccbi", "CCBEffect_skill_7.ab"}) {
            writeSceneFile(std::string("interface/effect/") + name, "CCNode", nullptr);
        }
        // Monster files that do not read as scenes; three names that are no monster id.
        for (int i = 1; i <= kMonsterFiles; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "interface/monster/CCB_MS_%09d.ccbi", 160000000 + i);
            res.write(name, "not a scene");
        }
        for (const char* name : {"CCB_MS_abc.ccbi", "CCB_MS_000000000.ccbi", "CCB_MS_12ab.ccbi"}) {
            res.write(std::string("interface/monster/") + name, "not a scene");
        }
        writeSceneFile("interface/monster/CCB_MS_160000005.ccbi", "CCNode", nullptr);
        clearRecordedMessageBoxes();
    }
    template <class T>
    T* open(const char* file, const std::function<void(SceneFileWriter&)>& setUp)
    {
        writeSceneFile(std::string("interface/scene/") + file, std::string(file, std::strlen(file) - 5), setUp);
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.tick();
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    CCBSceneDebugBattle* openViewer()
    {
        return open<CCBSceneDebugBattle>("CCBSceneDebugBattle.ccbi", [](SceneFileWriter& file) {
            SceneNode& root = file.root();
            for (const char* view : {"m_ccbScrollView", "m_ccbScrollView2"}) {
                root.add(SceneNode("CCBScenePartsListScrollView").member(kSceneTargetDocumentRoot, view));
            }
            for (const char* bar : {"m_ccbScrollBar", "m_ccbScrollBar2"}) {
                root.add(SceneNode("CCBScrollbarObj").member(kSceneTargetDocumentRoot, bar));
            }
            for (const char* node : {"_backGround1", "_backGround2", "_backGround3", "_backGround4", "m_fellowIcon"}) {
                root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, node));
            }
        });
    }
    static std::vector<std::string> boxes()
    {
        std::vector<std::string> out;
        for (const MessageBoxRecord& box : recordedMessageBoxes()) {
            out.push_back(box.text);
        }
        return out;
    }
    static std::string title(CCBScenePartsListScrollView* list, int i)
    {
        auto* button = dynamic_cast<CCControlButton*>(list->getContainer()->getChildByTag(i));
        auto* label = button ? dynamic_cast<CCLabelTTF*>(button->getTitleLabel()) : nullptr;
        return label ? label->getString() : "<none>";
    }
};

TEST_F(BattleViewerTest, EntryNamesBecomeListsAndFigures)
{
    const struct {
        const char* name;
        int monster;
        int skill;
    } names[] = {{"CCB_MS_160000121.ccbi", 160000121, 0}, {"CCB_MS_abc.ccbi", 0, 0}, {"CCB_MS_12ab.ccbi", 0, 0},
                 {"CCB_MS_000000000.ccbi", 0, 0},      {"CCBEffect_skill_101000.ccbi", 0, 101000},
                 {"CCBEffect_skill_7.ab", 0, 0},     {"CCBEffect_skill_0000001.ccbi", 0, 1},
                 {"CCBEffect_hit.ccbi", 0, 0}};
    for (const auto& n : names) {
        EXPECT_EQ(debugtool::monsterIdOfFile(n.name), n.monster) << n.name;
        EXPECT_EQ(debugtool::skillNumberOfFile(n.name), n.skill) << n.name;
    }

    CCBSceneDebugBattle* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getMonsters().size(), static_cast<size_t>(kMonsterFiles)) << "names that are no number are left out";
    EXPECT_EQ(viewer->getMonsters().front(), 160000001);
    ASSERT_EQ(viewer->getEffects().size(), 4u) << "the base file is left out";
    EXPECT_EQ(title(viewer->getEffectList(), 0), "CCBEffect_hit.ccbi");
    EXPECT_EQ(title(viewer->getEffectList(), 1), "Blaze [101000]");
    EXPECT_EQ(title(viewer->getEffectList(), 2), "[202000]");
    EXPECT_EQ(title(viewer->getEffectList(), 3), "CCBEffect_skill_7.ab");
    EXPECT_EQ(title(viewer->getMonsterList(), 0), "160000001 ");
    EXPECT_EQ(title(viewer->getMonsterList(), 4), "160000005 Slime");
    EXPECT_FLOAT_EQ(viewer->getMonsterList()->getContentSize().height, kMonsterFiles * 50.f + 150.f);

    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    ASSERT_NE(viewer->getChildByTag(2000), nullptr);
    EXPECT_EQ(viewer->getChildByTag(2000)->getPosition(), CCPoint(win.width * 0.5f, win.height * 0.67f));
    auto* walker = dynamic_cast<BaseMapChara*>(viewer->getChildByTag(2006));
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->getNowPattern(), 2);
    EXPECT_EQ(walker->getPrevPattern(), 2);
    EXPECT_EQ(walker->getPosition(), CCPoint(win.width * 0.5f + 120, win.height * 0.67f + 10));

    viewer->pressedMonster(viewer->getMonsterList()->getContainer()->getChildByTag(4), CCControlEventTouchUpInside);
    auto* figure = dynamic_cast<BattleCharacter*>(viewer->getChildByTag(2000));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getParam().serialid, 160000005);
    int figures = 0;
    for (int tag = 2000; tag <= 2008; ++tag) {
        figures += viewer->getChildByTag(tag) != nullptr;
    }
    EXPECT_EQ(figures, 9) << "the earlier figures went";

    // The list starts at offset 10: its first rows stand above the 185-point view.
    CCNode* effects = viewer->getEffectList()->getContainer();
    viewer->pressedEffect(effects->getChildByTag(0), CCControlEventTouchUpInside);
    EXPECT_EQ(viewer->getChildByTag(1000), nullptr) << "a button above the visible list is ignored";
    viewer->pressedEffect(effects->getChildByTag(3), CCControlEventTouchUpInside);
    CCNode* shown = viewer->getChildByTag(1000);
    ASSERT_NE(shown, nullptr) << "a plain effect file stands at the figure";
    EXPECT_EQ(shown->getZOrder(), 1);
    viewer->pressedEffect(effects->getChildByTag(3), CCControlEventTouchUpInside);
    EXPECT_NE(viewer->getChildByTag(1000), shown) << "the effect on show is replaced";

    viewer->pressedBgPowerup(nullptr, CCControlEventTouchUpInside);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(viewer->getBackground(i), nullptr);
        EXPECT_EQ(viewer->getBackground(i)->isVisible(), i == 1) << i;
    }
}

TEST_F(BattleViewerTest, TheCheckReadsTheHundredAndOneEntriesFromItsStartAndReportsThoseThatDoNotLoad)
{
    CCBSceneDebugBattle* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    const struct {
        const char* entered;
        size_t reported;
        int first;
    } cases[] = {{"1", 100, 160000001}, {"140", 11, 160000140}, {"200", 0, 0}, {"", 99, 160000001}};
    for (const auto& c : cases) {
        clearRecordedMessageBoxes();
        viewer->pressedCheckCCB(nullptr, CCControlEventTouchUpInside);
        ASSERT_NE(viewer->getDialog(), nullptr) << c.entered;
        viewer->editBoxItemEditingDidEnd(c.entered, "edit_box");
        viewer->pressedDialogButtonName("ccb_check");
        EXPECT_EQ(viewer->getDialog(), nullptr);
        EXPECT_EQ(boxes().size(), c.reported) << "from " << c.entered;
        if (c.reported) {
            EXPECT_EQ(boxes().front(), "bad " + std::to_string(c.first));
        }
    }
}

TEST_F(BattleViewerTest, TheNumberDialogOpensOnceAndReportsAMonsterWithoutAFile)
{
    CCBSceneDebugBattle* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->pressedMonsterId(nullptr, CCControlEventTouchUpInside);
    DialogObj* dialog = viewer->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{"OK"});
    viewer->pressedMonsterId(nullptr, CCControlEventTouchUpInside);
    viewer->pressedCheckCCB(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(viewer->getDialog(), dialog) << "a second press while it is open does nothing";
    EXPECT_EQ(openDialogs(viewer).size(), 1u);

    viewer->editBoxItemEditingDidEnd("77", "edit_box");
    viewer->editBoxItemEditingDidEnd("7x", "edit_box");
    EXPECT_EQ(viewer->getNumber(), 77) << "a text that is not a number keeps the number";
    viewer->pressedDialogButtonName("OK");
    EXPECT_EQ(viewer->getDialog(), nullptr);
    EXPECT_EQ(boxes(), std::vector<std::string>{"no file 77"});

    viewer->pressedMonsterId(nullptr, CCControlEventTouchUpInside);
    viewer->editBoxItemEditingDidEnd("160000005", "edit_box");
    viewer->pressedDialogButtonName("OK");
    auto* figure = dynamic_cast<BattleCharacter*>(viewer->getChildByTag(2000));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getParam().serialid, 160000005) << "a number whose file reads shows that monster";
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(BattleViewerTest, TheValidationWalksOneEntryAFrameAndEndsWithItsMessage)
{
    auto* validation = open<CCBSceneDebugValidateCCB>("CCBSceneDebugValidateCCB.ccbi", nullptr);
    ASSERT_NE(validation, nullptr);
    EXPECT_EQ(validation->getMonstersLeft(), static_cast<size_t>(kMonsterFiles));
    host.tick();
    EXPECT_LE(validation->getMonstersLeft(), static_cast<size_t>(kMonsterFiles - 1));
    for (int i = 0; i < kMonsterFiles + 10 && validation->getPhase() != CCBSceneDebugValidateCCB::kDone; ++i) {
        host.tick();
    }
    EXPECT_EQ(validation->getPhase(), CCBSceneDebugValidateCCB::kDone);
    EXPECT_EQ(validation->getEffectsLeft(), 0u);
    EXPECT_TRUE(boxes().empty());
    host.tick();
    host.tick();
    EXPECT_EQ(boxes(), std::vector<std::string>{"done"}) << "shown once";
}

} // namespace
} // namespace ccb_test
