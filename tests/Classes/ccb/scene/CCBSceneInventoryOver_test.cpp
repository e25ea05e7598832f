// The box-full scene: the dialog's three ways out with their parameters, the first press only,
// the footer's way out and the full-box line.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneInventoryOver.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/SavePlayerData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCValue.h"

namespace ccb_test {
namespace {

using namespace engine;

class InventoryOverTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter scene("CCBSceneInventoryOver");
        scene.addSequence("SceneIn", 0.2f);
        scene.addSequence("SceneOut", 0.2f);
        scene.autoplay("SceneIn");
        std::vector<unsigned char> bytes = scene.bytes();
        res.write("interface/scene/CCBSceneInventoryOver.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* next : {"CCBSceneWarriorSell.ccbi", "CCBScenePowerUpBaseSelect.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        res.write("builtin/data-en/Localized_en", "\"DIALOGITEMTEXT_113_0\" = \"%d / %d\";\n");
    }
    CCBSceneInventoryOver* open(int monsters, int boxMax)
    {
        loadSave(R"({"player": {"usrId": 10001, "boxMax": )" + std::to_string(boxMax) + "}}");
        for (int i = 0; i < monsters; ++i) {
            savemonsterdata monster;
            monster.serialid = 1;
            monster.lv = 1;
            int id = -1;
            save()->addMonsterData(&monster, &id);
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneInventoryOver.ccbi"), "SceneIn", nullptr));
        settle();
        CCScene* running = host.director()->getRunningScene();
        return dynamic_cast<CCBSceneInventoryOver*>(running->getChildren()->objectAtIndex(0));
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(InventoryOverTest, SellOpensTheSellSceneWithOneAndASecondPressDoesNothing)
{
    CCBSceneInventoryOver* scene = open(0, 0);  // nothing owned, no room: full
    ASSERT_NE(scene->getDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getDialog()),
              (std::vector<std::string>{"BoxOver_Expansion", "BoxOver_PowerUp", "BoxOver_Sell"}));
    EXPECT_NE(scene->getDialog()->getObjFromitemId("info_2"), nullptr) << "the box is full";
    scene->pressedDialogButtonName("BoxOver_Sell");
    scene->pressedDialogButtonName("BoxOver_PowerUp");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneWarriorSell.ccbi");
    auto* parameter = dynamic_cast<CCInteger*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->getValue(), 1);
}

TEST_F(InventoryOverTest, AFooterButtonClosesTheDialogAndLeavesByIt)
{
    CCBSceneInventoryOver* scene = open(1, 5);
    EXPECT_EQ(scene->getDialog()->getObjFromitemId("info_2"), nullptr) << "below capacity";
    DialogObj* dialog = scene->getDialog();
    dialog->retain();
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    host.advance(0.6f);
    EXPECT_FALSE(dialog->isOpen());
    dialog->release();
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(runningScene()->getSceneParameter(), nullptr);
}

} // namespace
} // namespace ccb_test
