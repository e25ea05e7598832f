#pragma once
// The PvP battle scene from the sample pack over a stored free battle: five own members,
// three rivals, the strings the scene shows, and the scene once opened.

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleCharacter.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/KvSaveDataManager.h"
#include "engine/engine.h"
#include "engine/extensions/CCControl.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;
using Scene = CCBScenePvpBattleRealTime;

const char* const kSceneFile = "interface/scene/pvp/CCBScenePvpBattleRealTime.ccbi";
constexpr int kKind = 100000001;     // maximum level 50
constexpr int kSmallMax = 100000002;  // maximum level 5

savemonsterdata monster(int kind, int level, int size = 1)
{
    savemonsterdata m;
    m.init();
    m.serialid = kind;
    m.lv = level;
    m.max_hp = m.now_hp = 100;
    m.max_mp = m.now_mp = 30;
    m.size = size;
    m.name = "M" + std::to_string(level);
    return m;
}

// What a battle screen draws where, in screen points.
struct DrawnPart {
    std::string name;
    CCRect rect;
};
inline CCRect drawnBox(CCNode* n)
{
    return CCRectApplyAffineTransform(CCRect(0, 0, n->getContentSize().width, n->getContentSize().height),
                                      n->nodeToWorldTransform());
}
inline bool apart(const CCRect& a, const CCRect& b)
{
    return a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
           b.getMaxY() <= a.getMinY();
}
inline bool onTheScreen(const CCRect& r)
{
    return r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= 320 && r.getMaxY() <= 480;
}
inline std::string rectAt(const CCRect& r)
{
    return " at (" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ") " +
           std::to_string(r.size.width) + " x " + std::to_string(r.size.height);
}
// Every shown piece of the status strip (gauges, their numbers, levels) under the name "_status".
inline void stripPieces(CCNode* node, const std::string& name, std::vector<DrawnPart>& out)
{
    if (!node->isVisible()) {
        return;
    }
    if (node->getContentSize().width > 0 && node->getContentSize().height > 0) {
        out.push_back({name, drawnBox(node)});
    }
    for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
        stripPieces(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)), name + "/" + std::to_string(i), out);
    }
}
// The five party icons, each at its 51-point touch square.
inline std::vector<DrawnPart> partyIcons(CCNode* thumbnail)
{
    std::vector<DrawnPart> icons;
    for (int i = 0; i < 5; ++i) {
        CCNode* icon = thumbnail->getChildByTag(i);
        const CCPoint centre = icon->getParent()->convertToWorldSpace(icon->getPosition());
        icons.push_back({"icon " + std::to_string(i), CCRect(centre.x - 25.5f, centre.y - 25.5f, 51, 51)});
    }
    return icons;
}

// Each part lies on the screen and clear of the others.
inline void expectApartOnTheScreen(const std::vector<DrawnPart>& parts)
{
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(onTheScreen(parts[i].rect)) << parts[i].name << rectAt(parts[i].rect);
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_TRUE(apart(parts[i].rect, parts[j].rect)) << parts[i].name << " over " << parts[j].name;
        }
    }
}

// One step of a player who leaves every round to the AI: the panel's all-by-AI button while a
// command is asked, the confirmation's yes once it is shown.
inline void leaveRoundToAI(Scene* scene)
{
    auto press = [](CCNode* node) {
        if (auto* b = dynamic_cast<CCControlButton*>(node)) {
            b->sendActionsForControlEvents(CCControlEventTouchDown);
            b->sendActionsForControlEvents(CCControlEventTouchUpInside);
        }
    };
    if (scene->getInputState() == 1 && !scene->isInputConfirmShown()) {
        press(scene->member(Scene::kCommand)->getChildByTag(2));
    } else if (scene->isInputConfirmShown() && scene->member(Scene::kInputConfirmWindow)->isVisible()) {
        press(scene->member(Scene::kInputConfirmYes));
    }
}

class PvpBattleSceneTest : public SceneTest {
protected:
    PvpBattleSceneTest()
    {
        const std::string pack = testing_support::packDir();
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), pack + "/Published-iOS-EN/", pack + "/"});
        writeStrings("\"CCBSCENEPVPBATTLEMANUAL_104_0\" = \"%d left\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_5454_0_135\" = \"Survival\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_933_0\" = \"Rival gave up\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_940_0\" = \"You gave up\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_982_0\" = \"Connection\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_982_1\" = \"Lost\";\n"
                     "\"BATTLEMESSAGE_09\" = \"Beat %s\";\n"
                     "\"BATTLEMESSAGE_10\" = \"Win %d\";\n"
                     "\"BATTLEMESSAGE_11\" = \"First win\";\n");
        loadMonsters("\"100000001\": {\"name\": \"Ember\", \"max_level\": 50},"
                     " \"100000002\": {\"name\": \"Frost\", \"max_level\": 5}");
        loadSave(R"({"player": {"usrId": 10001}})");
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData() = SaveOptionData();
        PvpRetryManager::setBattleStatusDefault();
        setup = PvpSetupManager::createInstance();
        setup->battleKind = 2;
        setup->setBattleStyle(1);
        setup->setIsAttackerSide(true);
        setup->setFinalRound(10);
        setup->setSeed(5);
        setup->attackerUserInfo.name = "Me";
        setup->attackerUserInfo.rank = 12;
        setup->defenderUserInfo.name = "Rival";
        setup->defenderUserInfo.rank = 34;
        for (int i = 0; i < 5; ++i) {
            setup->attackerTeam.members[i] = monster(kKind, 10 + i);
        }
        setRivals({1, 1, 1});
    }
    ~PvpBattleSceneTest() override
    {
        CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        BattleManager::deleteBattleManager();
        BattleManager::s_IsPvpBattle = false;
        PvpSetupManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
        PvpCSLogManager::deleteInstance();
        PvpRetryManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRetryManager::setBattleStatusDefault();
        PvpRetryManager::s_NeedLoadOptionFlag = false;
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }

    // Rivals of those sizes in the first slots; the others empty.
    void setRivals(const std::vector<int>& sizes)
    {
        for (int i = 0; i < 5; ++i) {
            setup->defenderTeam.members[i] =
                i < static_cast<int>(sizes.size()) ? monster(kKind, 20 + i, sizes[i]) : savemonsterdata();
            if (i >= static_cast<int>(sizes.size())) {
                setup->defenderTeam.members[i].init();
                setup->defenderTeam.members[i].serialid = 0;
            }
        }
    }

    // The real-time scene, or the scene of another file built on it.
    Scene* open(const char* file = kSceneFile)
    {
        CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(file, nullptr, CCInteger::create(1234));
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        scene = running && running->getChildrenCount() > 0
                    ? dynamic_cast<Scene*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                    : nullptr;
        return scene;
    }
    BattleCharacter* at(int tag) const { return dynamic_cast<BattleCharacter*>(scene->getChildByTag(tag)); }
    // The rival tags in drawing order.
    std::vector<int> rivalOrder() const
    {
        std::vector<int> tags;
        for (unsigned int i = 0; i < scene->getChildrenCount(); ++i) {
            auto* c = dynamic_cast<BattleCharacter*>(scene->getChildren()->objectAtIndex(i));
            if (c && !c->getIsFriend()) {
                tags.push_back(c->getTag());
            }
        }
        return tags;
    }
    template <class T>
    std::vector<T*> statusChildren() const
    {
        std::vector<T*> found;
        CCNode* status = scene->member(Scene::kStatus);
        for (unsigned int i = 0; i < status->getChildrenCount(); ++i) {
            if (auto* child = dynamic_cast<T*>(status->getChildren()->objectAtIndex(i))) {
                found.push_back(child);
            }
        }
        return found;
    }
    std::string labelText(Scene::Member m) const
    {
        auto* label = dynamic_cast<CCLabelProtocol*>(scene->member(m));
        return label ? label->getString() : "";
    }
    CCSpriteBattleMessageWindow* window() const
    {
        return dynamic_cast<CCSpriteBattleMessageWindow*>(scene->member(Scene::kMessageWindow));
    }

    PvpSetupManager* setup = nullptr;
    Scene* scene = nullptr;
};

} // namespace
} // namespace ccb_test
