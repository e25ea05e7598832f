// Widgets that the loader makes without node initialisation: fresh from a scene file each
// holds nothing of its set-up, which comes only from its own operations.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBGachaObj.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/obj/CCBMapIconObj.h"
#include "ccb/obj/CCBPvpGetCardIconObj.h"
#include "data/MasterExtraQuestData.h"
#include "data/QuorvathAddCharacter.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

using FreshWidgetTest = WidgetTest;

TEST_F(FreshWidgetTest, NodesMadeWithoutInitialisationAreSetUpOnlyByTheirOwnOperations)
{
    MasterExtraQuestData map;
    map.rarity = 3;
    map.monster_id = 100000001;
    QuorvathAddCharacter* slime = QuorvathAddCharacter::create();
    slime->setSerialId("100000001");
    CCNode* holder = CCNode::create();
    scene->addChild(holder);

    struct Case {
        const char* cls;
        std::vector<std::pair<const char*, const char*>> members;  // class, name
        std::function<bool(CCNode*)> untouched;
        std::function<void(CCNode*)> setUp;
        std::function<bool(CCNode*)> setUpDone;
    };
    const Case cases[] = {
        {"CCBGetCardIconObj",
         {{"CCSprite", "_ccbCardIcon"}, {"CCNode", "_ccbNew"}},
         [](CCNode* n) {
             auto* c = static_cast<CCBGetCardIconObj*>(n);
             return !c->getCharacter() && !c->isOpened() && c->getIndex() == 0 && !c->getCardIcon()->getTexture();
         },
         [&](CCNode* n) { static_cast<CCBGetCardIconObj*>(n)->initWithCharacterData(slime, holder, 2, 3, true); },
         [&](CCNode* n) {
             auto* c = static_cast<CCBGetCardIconObj*>(n);
             return c->getCharacter() == slime && c->getIndex() == 2 && c->getParent() == holder;
         }},
        {"CCBMapIconObj",
         {{"CCSprite", "_ccbMapFrame"}, {"CCSprite", "_ccbMapIcon"}},
         [](CCNode* n) {
             auto* c = static_cast<CCBMapIconObj*>(n);
             return c->getMonsterId() == 0 && c->getSerialId() == 0 && !c->getNewMark() && !c->getMapFrame()->getTexture();
         },
         [&](CCNode* n) { static_cast<CCBMapIconObj*>(n)->initMapData(map, holder, 3001, 1, false); },
         [&](CCNode* n) {
             auto* c = static_cast<CCBMapIconObj*>(n);
             return c->getMonsterId() == 100000001 && c->getSerialId() == 3001 && c->getParent() == holder;
         }},
        {"CCBPvpGetCardIconObj",
         {{"CCSprite", "_ccbMapFrame"}, {"CCSprite", "_ccbMapIcon"}},
         [](CCNode* n) {
             auto* c = static_cast<CCBPvpGetCardIconObj*>(n);
             return c->getRewardType() == CCBPvpGetCardIconObj::kRewardMap && c->getPrizeOrder() == 0 &&
                    c->getMonsterId() == 0;
         },
         [&](CCNode* n) { static_cast<CCBPvpGetCardIconObj*>(n)->initItemData(2, holder, 4, 0); },
         [&](CCNode* n) {
             auto* c = static_cast<CCBPvpGetCardIconObj*>(n);
             return c->getRewardType() == 2 && c->getPrizeOrder() == 4;
         }},
        {"CCBGachaObj",
         {{"CCNode", "_ccbSoulNode"}},
         [](CCNode* n) {
             auto* g = static_cast<CCBGachaObj*>(n);
             return g->getStageNo() == 0 && g->getJumpSouls().empty() && !g->getArrow() && !g->getDelegate();
         },
         [](CCNode* n) {
             auto* g = static_cast<CCBGachaObj*>(n);
             g->setStageNo(2);
             g->makeJumpSoul();
         },
         [](CCNode* n) {
             auto* g = static_cast<CCBGachaObj*>(n);
             return g->getStageNo() == 2 && !g->getJumpSouls().empty();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        const std::string file = writeWidget(c.cls, [&c](SceneFileWriter& writer) {
            for (const auto& member : c.members) {
                writer.root().add(SceneNode(member.first).member(kSceneTargetDocumentRoot, member.second));
            }
        });
        CCNode* node = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str());
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(c.untouched(node)) << "fresh from the file";
        c.setUp(node);
        EXPECT_TRUE(c.setUpDone(node));
    }
}

} // namespace
} // namespace ccb_test
