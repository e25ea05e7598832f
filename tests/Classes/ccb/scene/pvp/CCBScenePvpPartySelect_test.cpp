// The PvP member picker: the party's own members open their status, a free box monster comes
// in through the comparison pop-up whose top button swaps it in, a tap begun on the footer
// band is dropped, and back leaves the party as it was.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scene/pvp/CCBScenePvpPartySelect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCTouch.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

class PvpMemberPickerTest : public SceneTest {
protected:
    PvpMemberPickerTest()
    {
        loadMonsters(testing_support::slimeJson());
        std::string monsters;
        for (int id = 1; id <= 6; ++id) {
            char row[96];
            std::snprintf(row, sizeof row, "%s\"%04d\": {\"serialid\": 100000001, \"lv\": %d}", id > 1 ? ", " : "", id,
                          id);
            monsters += row;
        }
        loadSave(R"({"player": {"boxMax": 40, "tutorial": 1000}, "monster": {)" + monsters + "}}");
        writeSceneFile("interface/sceneparts/pvp/TestCompPop.ccbi", "CCBScenePartsPopCompStatus", [](SceneFileWriter& f) {
            for (const char* timeline : {"ScenePopIn", "ScenePopIdle", "ScenePopOut"}) {
                f.addSequence(timeline, 0.2f);
            }
        });
        writeSceneFile("interface/scene/pvp/CCBScenePvpPartySelect.ccbi", "CCBScenePvpPartySelect", [](SceneFileWriter& f) {
            for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneToStatus"}) {
                f.addSequence(timeline, 0.2f);
            }
            f.chain("SceneIn", "SceneIdle");
            f.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            f.root().add(SceneNode("CCBScenePartsPartySelectList")
                             .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                             .set("position", SceneValue::position(0, 100))
                             .set("contentSize", SceneValue::size(320, 250)));
            f.root().add(SceneNode("CCBFile")
                             .member(kSceneTargetDocumentRoot, "_ccbScenePartsPopStatus")
                             .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/pvp/TestCompPop.ccb")));
        });
        writeScene("pvp/CCBScenePvpPartyEdit.ccbi");
        writeScene("CCBSceneStatus.ccbi");
        PvpSetupManager::createInstance()->setMonsterDataToTeamArray_(2, 0, 1, 0, 0);
        // Party 2 on screen: 1 (tactic 3, mask 4) and 2; member 2 is free and being filled.
        SavePvpTeamData party;
        party.members[0].inventoryId = 1;
        party.members[1].inventoryId = 2;
        party.setStrategy(0, 3);
        party.unusedSkill[0] = 4;
        party.setStrategy(2, 2);
        party.unusedSkill[2] = 1;
        CCBScenePvpPartyEdit::setLocalPartyData(2, party);
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 2;
        CCBScenePvpPartyEdit::m_selectCastType = 2;
        CCBScenePvpPartyEdit::m_selectMemberId = -1;
        CCBScenePvpPartyEdit::m_bChangePartyData = false;
    }
    ~PvpMemberPickerTest() override
    {
        PvpSetupManager::deleteInstance();
        CCBScenePvpPartyEdit::setLocalPartyData(2, SavePvpTeamData());
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 0;
        CCBScenePvpPartyEdit::m_selectCastType = CCBScenePvpPartyEdit::m_selectMemberId = -1;
        CCBScenePvpPartyEdit::m_bChangePartyData = false;
    }
    CCBScenePvpPartySelect* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpPartySelect::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        auto* picker = dynamic_cast<CCBScenePvpPartySelect*>(runningLayer());
        EXPECT_NE(picker, nullptr);
        return picker;
    }
    CCBSceneLayer* runningLayer() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    std::string runningFile() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    int statusInventoryId() const
    {
        CCBSceneLayer* layer = runningLayer();
        auto* parameter = layer ? dynamic_cast<CCDictionary*>(layer->getSceneParameter()) : nullptr;
        auto* id = parameter ? dynamic_cast<CCInteger*>(parameter->objectForKey("inventoryId")) : nullptr;
        return id ? id->getValue() : -1;
    }
    static CCSpriteMonsterIcon* iconOf(CCBScenePvpPartySelect* picker, int inventoryId)
    {
        CCBScenePartsPartySelectList* list = picker->getList();
        return list ? list->getThumbnailByTag(list->getTagByInventoryId(inventoryId)) : nullptr;
    }
    // A tap whose touch is at the height y (GL points) of the screen.
    static void tap(CCBScenePvpPartySelect* picker, CCSpriteMonsterIcon* icon, float y = 200.f)
    {
        CCTouch touch;
        touch.setTouchInfo(1, 160.f, 480.f - y);
        picker->eventTouchBegan(icon, &touch);
        picker->eventTouchEnd(icon, &touch);
    }
    static std::vector<int> ids(int slot)
    {
        SavePvpTeamData party;
        CCBScenePvpPartyEdit::getLocalPartyData(slot, party);
        std::vector<int> out;
        for (const savemonsterdata& m : party.members) {
            out.push_back(m.inventoryId);
        }
        return out;
    }
};

TEST_F(PvpMemberPickerTest, APartyMemberIsGreyedAndATapOpensItsStatus)
{
    CCBScenePvpPartySelect* picker = open();
    ASSERT_NE(picker, nullptr);
    CCSpriteMonsterIcon* member = iconOf(picker, 2);
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->getUnselected());
    EXPECT_FALSE(iconOf(picker, 5)->getUnselected());
    EXPECT_FLOAT_EQ(picker->getList()->getViewSize().height, 280.f);
    tap(picker, member);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneStatus.ccbi");
    EXPECT_EQ(statusInventoryId(), 2);
}

// Through the touch dispatcher the list hears the finger as well as the icon, whose own touch end
// comes first: a tap opens the status, a drag that moved the list does not; a finger held still
// on an icon opens it too.
TEST_F(PvpMemberPickerTest, AFingerOnTheListOpensTheStatusOnATapOrAHoldButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        CCBScenePvpPartySelect* picker = open();
        ASSERT_NE(picker, nullptr);
        fingerOn(iconOf(picker, 2), drag);
        host.advance(0.5f);
        EXPECT_EQ(runningFile(), drag > 0.f ? CCBScenePvpPartySelect::kFile : "CCBSceneStatus.ccbi") << drag;
    }
    CCBScenePvpPartySelect* picker = open();
    ASSERT_NE(picker, nullptr);
    fingerHeld(iconOf(picker, 5), [this] { host.advance(0.7f); });
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneStatus.ccbi");
    EXPECT_EQ(statusInventoryId(), 5);
}

TEST_F(PvpMemberPickerTest, TheTopButtonFillsTheFreeSlotWithAPlainMember)
{
    CCBScenePvpPartySelect* picker = open();
    ASSERT_NE(picker, nullptr);
    tap(picker, iconOf(picker, 5));
    host.advance(0.5f);
    EXPECT_TRUE(picker->getPop()->isEnabled());
    EXPECT_EQ(picker->getSelectedMonster(), 5);
    EXPECT_FALSE(picker->getList()->isTouchEnabled());
    picker->pressedButtonTop(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), CCBScenePvpPartyEdit::kFile);
    EXPECT_EQ(runningLayer()->getSceneParameter(), nullptr) << "back to the editor without a parameter";
    EXPECT_EQ(ids(2), (std::vector<int>{1, 2, 5, -1, -1}));
    SavePvpTeamData party;
    CCBScenePvpPartyEdit::getLocalPartyData(2, party);
    EXPECT_EQ(party.strategy(2), 0);
    EXPECT_EQ(party.unusedSkill[2], 0);
    EXPECT_EQ(party.strategy(0), 3) << "the others keep theirs";
    EXPECT_TRUE(CCBScenePvpPartyEdit::m_bChangePartyData);
}

TEST_F(PvpMemberPickerTest, OnlyTheTapBegunOnTheFooterBandIsDropped)
{
    CCBScenePvpPartySelect* picker = open();
    ASSERT_NE(picker, nullptr);
    tap(picker, iconOf(picker, 5), 10.f);
    host.advance(0.5f);
    EXPECT_FALSE(picker->getPop()->isEnabled()) << "begun on the footer band";
    tap(picker, iconOf(picker, 5));
    host.advance(0.5f);
    EXPECT_TRUE(picker->getPop()->isEnabled()) << "the next tap counts";
}

TEST_F(PvpMemberPickerTest, BackLeavesThePartyUnchanged)
{
    CCBScenePvpPartySelect* picker = open();
    ASSERT_NE(picker, nullptr);
    tap(picker, iconOf(picker, 5));
    host.advance(0.5f);
    picker->keyBackClicked();  // the pop-up's bottom button
    host.advance(0.5f);
    EXPECT_FALSE(picker->getPop()->isEnabled());
    picker->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), CCBScenePvpPartyEdit::kFile);
    EXPECT_EQ(ids(2), (std::vector<int>{1, 2, -1, -1, -1}));
    EXPECT_FALSE(CCBScenePvpPartyEdit::m_bChangePartyData);
}

} // namespace
} // namespace ccb_test
