// The free battle settings and the free match condition: the level rule in the PvP state, the
// condition pickers over the search parameters and what OK and back leave behind.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/CCBDialogConditionObj.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogSwitchWidget.h"
#include "ccb/scene/pvp/CCBScenePvpFreeMatchCondition.h"
#include "ccb/scene/pvp/CCBScenePvpFreeSetting.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"

namespace ccb_test {
namespace {

using namespace engine;
using Setting = CCBScenePvpFreeSetting;
using Condition = CCBScenePvpFreeMatchCondition;
using PopUp = CCBScenePartsPopPvpFreeMatchCondition;

const char* const kSettingFile = "pvp/CCBScenePvpFreeSetting.ccbi";
const char* const kConditionFile = "pvp/CCBScenePvpFreeMatchCondition.ccbi";
const char* const kNoLimit = "CCBSCENEPARTSPOPPVPFREEMATCHCONDITION_851_0";  // the key's text
const char* const kPopUpFile = "interface/sceneparts/pvp/CCBScenePartsPopPvpFreeMatchCondition.ccbi";

class PvpFreeSettingsTest : public SceneTest {
protected:
    PvpFreeSettingsTest()
    {
        writeSceneFile(std::string("interface/scene/") + kSettingFile, "CCBScenePvpFreeSetting",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.addSequence("SceneIdle", 1.f);
                           file.chain("SceneIn", "SceneIdle");
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                       });
        writeSceneFile(kPopUpFile, "CCBScenePartsPopPvpFreeMatchCondition", [](SceneFileWriter& file) {
            for (const char* name : {"ScenePopIn", "ScenePopPreOut", "ScenePopOut"}) {
                file.addSequence(name, 0.2f);
            }
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "m_ccbButtonOk")
                                .set("preferedSize", SceneValue::size(100, 30)));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_LeaderRankCenter"));
            for (const char* button : {"_ccbSpriteRankLeft", "_ccbSpriteRankRight", "_ccbSpriteLeaderLvLeft",
                                       "_ccbSpriteLeaderLvRight", "_ccbSpritePlayerLvLeft", "_ccbSpritePlayerLvRight"}) {
                file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, button));
            }
            for (const char* label : {"_ccbLabelUserLv", "_ccbLabelLeaderLv"}) {
                file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
            }
        });
        writeSceneFile(std::string("interface/scene/") + kConditionFile, "CCBScenePvpFreeMatchCondition",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.addSequence("SceneIdle", 1.f);
                           file.chain("SceneIn", "SceneIdle");
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(SceneNode("CCBFile")
                                               .member(kSceneTargetDocumentRoot, "_ccbPopCondition")
                                               .set("ccbFile", SceneValue::ccbFile(
                                                   "interface/sceneparts/pvp/CCBScenePartsPopPvpFreeMatchCondition.ccb")));
                       });
        for (const char* next : {Setting::kConfirm, Setting::kRivalList, Setting::kSearch, Condition::kBack}) {
            writeScene(next);
        }
        loadSave(R"({"player": {"usrId": 1, "tutorial": 100}})");
        pvp = PvpSetupManager::createInstance();
    }
    ~PvpFreeSettingsTest() override { PvpSetupManager::deleteInstance(); }
    template <class Scene>
    Scene* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Scene*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    int shownParameter() const
    {
        CCScene* running = host.director()->getRunningScene();
        auto* layer = running && running->getChildrenCount()
                          ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        auto* value = layer ? dynamic_cast<CCInteger*>(layer->getSceneParameter()) : nullptr;
        return value ? value->getValue() : -1;
    }
    static CCBScenePartsFooter* footerOf(CCNode* scene)
    {
        for (CCObject* child : *scene->getChildren()) {
            if (auto* footer = dynamic_cast<CCBScenePartsFooter*>(child)) {
                return footer;
            }
        }
        return nullptr;
    }
    static void tapToggle(Setting* scene, int index) { scene->getToggle(index)->getBox()->pressedSwitch(nullptr, 0); }
    static void flick(PopUp* popUp, int tag)
    {
        CCSpriteButtonBase* button = CCSpriteButtonBase::create();
        button->setTag(tag);
        popUp->eventTouchEnd(button, nullptr);
    }
    std::vector<int> condition() const
    {
        return std::vector<int>(pvp->freeMatchCondition, pvp->freeMatchCondition + 7);
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpFreeSettingsTest, EveryEntryResetsTheRuleAndOkAtOnceKeepsIt)
{
    pvp->setTimerCounter(90);
    pvp->setLevelSyncVal(60);
    pvp->setLevelSyncFlag(2);
    Setting* scene = open<Setting>(kSettingFile);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getDialog(), nullptr);
    EXPECT_TRUE(scene->getToggle(0)->getCheck());
    EXPECT_EQ(scene->getLevelLabel()->getCcbTextVal(), "");
    scene->pressedDialogButtonName("level_ok");
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(Setting::kSearch)));
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), Setting::kConfirm) << "a footer press while leaving is ignored";
    EXPECT_EQ(shownParameter(), Setting::kConfirmParameter);
    EXPECT_EQ(pvp->getLevelSyncFlag(), 0);
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 10.f);
    EXPECT_FLOAT_EQ(pvp->getTimerCounter(), 30.f);
}

TEST_F(PvpFreeSettingsTest, TheLevelCapPicksTheLevelAndTheOtherTogglesHideIt)
{
    Setting* scene = open<Setting>(kSettingFile);
    ASSERT_NE(scene, nullptr);
    CCBDialogConditionObj* picker = scene->getLevelLabel();
    ASSERT_NE(picker, nullptr);
    picker->pressedRight(nullptr, 0);
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 10.f) << "no level before the cap is chosen";

    tapToggle(scene, 2);
    EXPECT_EQ(pvp->getLevelSyncFlag(), 2);
    EXPECT_TRUE(scene->getToggle(2)->getCheck());
    EXPECT_FALSE(scene->getToggle(0)->getCheck());
    for (int i = 0; i < 3; ++i) {
        picker->pressedRight(nullptr, 0);
    }
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 40.f);
    EXPECT_EQ(picker->getCcbTextVal(), "Lv40");

    tapToggle(scene, 0);
    EXPECT_EQ(picker->getCcbTextVal(), "");
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 40.f);
    EXPECT_EQ(pvp->getLevelSyncFlag(), 0);
    picker->pressedRight(nullptr, 0);
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 40.f);

    tapToggle(scene, 1);
    EXPECT_EQ(pvp->getLevelSyncFlag(), 1);
    EXPECT_EQ(picker->getCcbTextVal(), "");
}

TEST_F(PvpFreeSettingsTest, BackReturnsToTheSearchForKindThreeAndToTheRivalsOtherwise)
{
    struct Case {
        int kind;
        const char* marquee;
        const char* target;
    };
    for (const Case& c : {Case{3, "MS_F_PVP_FREE_BATTLE_ID_SELECT", Setting::kSearch},
                          Case{2, "MS_F_PVP_FREE_BATTLE_RIVAL_SELECT", Setting::kRivalList}}) {
        SCOPED_TRACE(c.kind);
        pvp->battleKind = c.kind;
        sounds.clear();
        Setting* scene = open<Setting>(kSettingFile);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(footerOf(scene), nullptr);
        EXPECT_EQ(footerOf(scene)->getMarqueeKey(), c.marquee);
        scene->keyBackClicked();
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), c.target);
        EXPECT_EQ(shownParameter(), -1);
    }
}

TEST_F(PvpFreeSettingsTest, ThePickersOfferNoLimitThenTheSortedLevelsAndWrapBothWays)
{
    pvp->searchMaxLevelList = {50, 10, 30};
    pvp->searchLeaderMaxLevelList = {40};
    pvp->searchLeaderRankList = {5, 2, 3};
    Condition* scene = open<Condition>(kConditionFile);
    ASSERT_NE(scene, nullptr);
    PopUp* popUp = scene->getPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->getPlayerLevelList(), (std::vector<int>{0, 10, 30, 50}));
    EXPECT_STREQ(popUp->getUserLvLabel()->getString(), kNoLimit);
    for (const char* shown : {"Lv10", "Lv30", "Lv50", kNoLimit}) {
        flick(popUp, PopUp::kPlayerLvRight);
        EXPECT_STREQ(popUp->getUserLvLabel()->getString(), shown);
    }
    flick(popUp, PopUp::kPlayerLvLeft);
    EXPECT_STREQ(popUp->getUserLvLabel()->getString(), "Lv50") << "left on the first entry wraps to the last";
    EXPECT_EQ(popUp->getMaxPlayerLv(), 50);

    flick(popUp, PopUp::kRankLeft);
    EXPECT_EQ(popUp->getLeaderRank(), 5);
    ASSERT_NE(popUp->getRankNode()->getChildByTag(PopUp::kRankIconTag), nullptr);
    EXPECT_EQ(popUp->getRankNode()->getChildrenCount(), 1u);
    flick(popUp, PopUp::kLeaderLvRight);
    EXPECT_EQ(popUp->getMaxLeaderLv(), 40);
}

TEST_F(PvpFreeSettingsTest, OkWritesTheConditionAndOpensTheRivalList)
{
    pvp->searchMaxLevelList = {50, 10, 30};
    pvp->searchLeaderMaxLevelList = {40};
    pvp->searchLeaderRankList = {5, 2, 3};
    for (int& value : pvp->freeMatchCondition) {
        value = 9;
    }
    Condition* scene = open<Condition>(kConditionFile);
    ASSERT_NE(scene, nullptr);
    host.advance(0.1f);
    ASSERT_TRUE(scene->getPopUp()->getOkButton()->isEnabled()) << "enabled again every frame";
    scene->getPopUp()->pressedOk(nullptr, 0);
    EXPECT_FALSE(scene->getPopUp()->getOkButton()->isEnabled());
    host.advance(1.f);
    EXPECT_EQ(shownScene(), Condition::kRivalList);
    EXPECT_EQ(condition(), (std::vector<int>{0, 0, 9, 0, 0, 0, 2})) << "untouched: no limits, the smallest rank";

    // Without search parameters the leader rank is 1.
    pvp->searchMaxLevelList.clear();
    pvp->searchLeaderMaxLevelList.clear();
    pvp->searchLeaderRankList.clear();
    scene = open<Condition>(kConditionFile);
    flick(scene->getPopUp(), PopUp::kPlayerLvRight);
    EXPECT_EQ(scene->getPopUp()->getMaxPlayerLv(), 0);
    host.advance(0.1f);
    scene->getPopUp()->pressedOk(nullptr, 0);
    host.advance(1.f);
    EXPECT_EQ(condition(), (std::vector<int>{0, 0, 9, 0, 0, 0, 1}));
}

TEST_F(PvpFreeSettingsTest, BackAfterOkButBeforeThePopUpIsOutWritesNothing)
{
    pvp->searchLeaderRankList = {3};
    for (int& value : pvp->freeMatchCondition) {
        value = 9;
    }
    Condition* scene = open<Condition>(kConditionFile);
    ASSERT_NE(scene, nullptr);
    host.advance(0.1f);
    scene->getPopUp()->pressedOk(nullptr, 0);
    host.advance(0.25f);  // past "ScenePopPreOut", within "ScenePopOut"
    sounds.clear();
    scene->keyBackClicked();
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    host.advance(1.f);
    EXPECT_EQ(shownScene(), Condition::kBack);
    EXPECT_EQ(condition(), (std::vector<int>(7, 9)));
}

} // namespace
} // namespace ccb_test
