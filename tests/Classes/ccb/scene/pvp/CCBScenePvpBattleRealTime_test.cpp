// The PvP battle scene from the sample pack: both teams built as combatants (icons, strategy
// buttons, level labels, gauges; the rivals' drawing order, columns, raised places and scale),
// the turn label, the tactics labels, the first command a second after entry, the start rules
// of a battle decided before it opened, the closed channel of a live battle, and the exit.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/PvpBattleSceneTest.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/KvSaveDataManager.h"
#include "engine/engine.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "support/ScreenReading.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

TEST_F(PvpBattleSceneTest, RivalsAreDrawnInTheirOrderInColumnsRaisedAndScaledBySize)
{
    struct Case {
        std::vector<int> sizes;
        std::vector<int> order;     // drawing order, first at the back
        std::vector<float> raised;  // per column
        float scale;
    };
    const Case cases[] = {
        {{3, 1, 1, 3}, {2002, 2001, 2003, 2000}, {0, 40, 40, 0}, 0.85f},
        {{1, 3, 2, 3, 1}, {2003, 2001, 2004, 2000, 2002}, {0, 25, 0, 25, 0}, 1.0f},
        {{1, 1, 1, 1}, {2002, 2001, 2003, 2000}, {0, 15, 15, 0}, 1.0f},
        {{3, 3, 3}, {2002, 2001, 2000}, {0, 0, 0}, 1.0f},
    };
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    for (const Case& c : cases) {
        setRivals(c.sizes);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(rivalOrder(), c.order) << c.sizes.size();
        const float column = win.width / static_cast<float>(c.sizes.size());
        for (size_t k = 0; k < c.sizes.size(); ++k) {
            BattleCharacter* r = at(2000 + static_cast<int>(k));
            ASSERT_NE(r, nullptr);
            EXPECT_FLOAT_EQ(r->getPositionX(), column * (0.5f + static_cast<float>(k)));
            EXPECT_FLOAT_EQ(r->getPositionY(), 0.67f * win.height + c.raised[k]) << k;
            EXPECT_FLOAT_EQ(r->getAnim()->getScale(), c.scale);
            // The HP gauge hangs 20 below and the name-window slot stands on the rival.
            ASSERT_NE(r->getHpGage(), nullptr);
            EXPECT_FLOAT_EQ(r->getHpGage()->getPositionY(), r->getPositionY() - 20.f);
            CCNode* names = scene->getChildByTag(Scene::kNameWindowRootTag);
            EXPECT_FLOAT_EQ(names->getChildByTag(7000 + static_cast<int>(k))->getPositionX(), r->getPositionX());
        }
        EXPECT_EQ(scene->getChildByTag(Scene::kPopupRootTag)->getChildrenCount(), 5u);
    }
}

TEST_F(PvpBattleSceneTest, PartyMembersGetIconsButtonsLevelLabelsAndGaugesAndAnEmptySlotNone)
{
    setup->attackerTeam.members[0] = monster(kSmallMax, 5);  // at its real maximum
    setup->attackerTeam.members[1].init();
    setup->attackerTeam.members[1].serialid = 0;
    setup->attackerTeam.members[2] = monster(kKind, 5);
    setup->attackerTeam.members[3] = monster(kKind, 12);
    setup->attackerTeam.members[3].now_hp = 40;
    ASSERT_NE(open(), nullptr);

    EXPECT_EQ(at(1001), nullptr);
    for (int tag : {1000, 1002, 1003, 1004}) {
        BattleCharacter* c = at(tag);
        ASSERT_NE(c, nullptr) << tag;
        EXPECT_EQ(c->getZOrder(), 100);
        EXPECT_EQ(static_cast<CCNode*>(c->getIcon()), scene->member(Scene::kThumbnail)->getChildByTag(tag - 1000));
        ASSERT_NE(c->getStrategyButton(), nullptr);
        EXPECT_FALSE(c->getStrategyButton()->isVisible()) << "hidden at entry";
        EXPECT_FLOAT_EQ(c->getStrategyButton()->getPositionY(), c->getIcon()->getPositionY() - 60.f);
    }
    std::vector<std::string> texts;
    std::vector<float> xs;
    for (CCLabelBMFont* label : statusChildren<CCLabelBMFont>()) {
        texts.push_back(label->getString());
        xs.push_back(label->getPositionX());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Lv: 5", "Lv:  5", "Lv:12", "Lv:14"}));
    EXPECT_EQ(xs, (std::vector<float>{33, 153, 213, 273}));
    std::vector<float> gaugeXs;
    for (CCSpriteGage* gauge : statusChildren<CCSpriteGage>()) {
        gaugeXs.push_back(gauge->getPositionX());
    }
    EXPECT_EQ(gaugeXs, (std::vector<float>{34, 34, 154, 154, 214, 214, 274, 274}));
    EXPECT_EQ(at(1003)->getHpGage()->getPositionY(), scene->member(Scene::kStatus)->getContentSize().height - 14.f);
    EXPECT_TRUE(scene->member(Scene::kStatus)->isVisible());
    EXPECT_EQ(labelText(Scene::kTxtPlayerName), "Me");
    EXPECT_EQ(labelText(Scene::kTxtPlayerRank), "Lv:12");
    EXPECT_EQ(labelText(Scene::kTxtRivalName), "Rival");
    EXPECT_EQ(labelText(Scene::kTxtRivalRank), "Lv:34");
}

// The screen as a player sees it on a 480-point screen: the six command buttons stand clear of
// the party strip (each member's icon, taken at its 51-point touch square, its HP and MP gauges
// with their numbers and its level) and of the battle message above them; the buttons and texts
// along the top stand clear of each other; all lie on the screen.
TEST_F(PvpBattleSceneTest, TheCommandPanelTheStripAndTheTopTextsStandApartOnTheScreen)
{
    ASSERT_NE(open(), nullptr);
    window()->setMessage(std::string("Start the round with these commands?"), true);
    std::vector<DrawnPart> strip;
    stripPieces(scene->member(Scene::kStatus), "_status", strip);
    for (const DrawnPart& icon : partyIcons(scene->member(Scene::kThumbnail))) {
        strip.push_back(icon);
    }
    CCNode* message = window()->getChildrenCount() ? static_cast<CCNode*>(window()->getChildren()->objectAtIndex(0))
                                                    : nullptr;
    ASSERT_NE(message, nullptr);
    strip.push_back({"the battle message", drawnBox(message)});
    ASSERT_GT(strip.size(), 20u);
    for (int tag = 0; tag < 6; ++tag) {
        const CCRect button = drawnBox(scene->member(Scene::kCommand)->getChildByTag(tag));
        EXPECT_TRUE(onTheScreen(button)) << "command " << tag;
        for (const DrawnPart& p : strip) {
            EXPECT_TRUE(apart(button, p.rect)) << "command " << tag << rectAt(button) << " over " << p.name << rectAt(p.rect);
        }
    }
    for (const DrawnPart& p : strip) {
        EXPECT_TRUE(onTheScreen(p.rect)) << p.name << rectAt(p.rect);
    }
    std::vector<DrawnPart> top;
    for (Scene::Member m : {Scene::kSpeedButton, Scene::kMenuButton, Scene::kTxtPlayerName, Scene::kTxtPlayerRank,
                            Scene::kTxtRivalName, Scene::kTxtRivalRank, Scene::kTextTurnCount}) {
        top.push_back({Scene::kMemberNames[m], drawnBox(scene->member(m))});
    }
    expectApartOnTheScreen(top);
}

// The party's gold and experience counters and their captions stand on the player's half, clear
// of the names, levels and buttons along the top, of every rival's picture and HP gauge however
// many rivals stand raised and of whatever size, and of the battle message: in the real-time
// battle and in the manual one, whose file lays its screen out alike.
TEST_F(PvpBattleSceneTest, TheGainCountersStandCaptionedOnThePlayersSide)
{
    // The rivals wear the sample pack's battle figure, as the local server's monsters do.
    loadMonsters("\"100000001\": {\"name\": \"Ember\", \"max_level\": 50, \"motion_id\": 1, \"image_id\": 1},"
                 " \"100000002\": {\"name\": \"Frost\", \"max_level\": 5}");
    const std::vector<std::vector<int>> rivalSizes = {{1, 1, 1}, {1, 1, 1, 1}, {3, 1, 1, 3}, {1, 3, 2, 3, 1}, {3, 3, 3, 3, 3}};
    std::vector<std::pair<const char*, std::vector<int>>> cases;
    for (const char* file : {kSceneFile, "interface/scene/pvp/CCBScenePvpBattle.ccbi"}) {
        for (const std::vector<int>& sizes : rivalSizes) {
            cases.emplace_back(file, sizes);
        }
    }
    for (const auto& [file, sizes] : cases) {
        SCOPED_TRACE(std::string(file) + ", rivals of sizes " + ::testing::PrintToString(sizes));
        setRivals(sizes);
        ASSERT_NE(open(file), nullptr);
        window()->setMessage(std::string("Start the round with these commands?"), true);
        std::vector<DrawnPart> gains;
        for (Scene::Member m : {Scene::kGoldLayer, Scene::kExpLayer}) {
            CCNode* layer = scene->member(m);
            for (unsigned int i = 0; i < layer->getChildrenCount(); ++i) {
                auto* digit = dynamic_cast<CCLabelBMFont*>(layer->getChildren()->objectAtIndex(i));
                if (digit != nullptr) {
                    digit->setString("8");  // a count of all seven digits
                }
                if (digit != nullptr && digit->isVisible() && !std::string(digit->getString()).empty()) {
                    gains.push_back({std::string(Scene::kMemberNames[m]) + " digit", drawnBox(digit)});
                }
            }
        }
        std::vector<std::string> captions;
        std::function<void(CCNode*)> findCaptions = [&](CCNode* node) {
            auto* label = dynamic_cast<CCLabelTTF*>(node);
            const std::string text = label != nullptr ? label->getString() : "";
            if (text == "Gold" || text == "EXP") {
                captions.push_back(label->getString());
                gains.push_back({label->getString(), drawnBox(label)});
            }
            for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
                findCaptions(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)));
            }
        };
        findCaptions(scene);
        EXPECT_EQ(captions, (std::vector<std::string>{"Gold", "EXP"}));
        ASSERT_GE(gains.size(), 4u);
        std::vector<DrawnPart> top = gains;
        for (Scene::Member m : {Scene::kSpeedButton, Scene::kMenuButton, Scene::kTxtPlayerName, Scene::kTxtPlayerRank,
                                Scene::kTxtRivalName, Scene::kTxtRivalRank, Scene::kTextTurnCount}) {
            top.push_back({Scene::kMemberNames[m], drawnBox(scene->member(m))});
        }
        std::vector<DrawnPart> field;
        for (size_t k = 0; k < sizes.size(); ++k) {
            BattleCharacter* r = at(2000 + static_cast<int>(k));
            ASSERT_NE(r, nullptr);
            // The figure at its body's box: the pack's figures fill it on the screen.
            field.push_back({"rival " + std::to_string(k), drawnBox(r->getAnim())});
            field.push_back({"rival " + std::to_string(k) + "'s gauge", drawnBox(r->getHpGage())});
        }
        ASSERT_GT(window()->getChildrenCount(), 0u);
        field.push_back({"the battle message", drawnBox(static_cast<CCNode*>(window()->getChildren()->objectAtIndex(0)))});
        for (const DrawnPart& gain : gains) {
            for (const DrawnPart& p : field) {
                EXPECT_GT(p.rect.size.width, 0.f) << p.name;
                EXPECT_TRUE(apart(gain.rect, p.rect)) << gain.name << rectAt(gain.rect) << " over " << p.name << rectAt(p.rect);
            }
        }
        for (const DrawnPart& p : gains) {
            EXPECT_LE(p.rect.getMaxX(), 160.f) << p.name << rectAt(p.rect);
        }
        for (size_t i = 0; i < top.size(); ++i) {
            EXPECT_TRUE(onTheScreen(top[i].rect)) << top[i].name << rectAt(top[i].rect);
            for (size_t j = i + 1; j < top.size(); ++j) {
                // The two counters' digit lines stand at the caption's pitch, closer than a digit's line height.
                const bool digits = top[i].name.find(" digit") != std::string::npos &&
                                    top[j].name.find(" digit") != std::string::npos;
                EXPECT_TRUE(digits || apart(top[i].rect, top[j].rect))
                    << top[i].name << rectAt(top[i].rect) << " over " << top[j].name << rectAt(top[j].rect);
            }
        }
    }
}

TEST_F(PvpBattleSceneTest, TheFirstCommandIsAskedOneSecondAfterEntryAndASecondEntryBuildsNothing)
{
    ASSERT_NE(open(), nullptr);
    for (int m = 0; m < Scene::kMemberCount; ++m) {
        if (m != Scene::kCombinationPopup) {
            EXPECT_NE(scene->member(static_cast<Scene::Member>(m)), nullptr) << Scene::kMemberNames[m];
        }
    }
    EXPECT_EQ(labelText(Scene::kTextTurnCount), "10 left");
    EXPECT_EQ(scene->getInputState(), 0);
    EXPECT_EQ(PvpBattleRealTimeManager::sharedInstance()->getParent(), scene);
    host.advance(0.9f);
    EXPECT_EQ(scene->getInputState(), 0);
    for (int i = 0; i < 60 && scene->getInputState() != 1; ++i) {
        host.advance(0.1f);
    }
    EXPECT_EQ(scene->getInputState(), 1);
    EXPECT_EQ(scene->getActingTag(), 1000);
    EXPECT_FALSE(scene->member(Scene::kCommandPanelMask)->isVisible());

    const unsigned int children = scene->getChildrenCount();
    scene->onEnter();
    EXPECT_EQ(scene->getChildrenCount(), children);
    scene->onExit();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(PvpBattleRealTimeManager::sharedInstance()->getParent(), nullptr);
}

TEST_F(PvpBattleSceneTest, AStrategyButtonOpensTheTacticsBarWhoseChoiceSetsTheTacticOrOnlyCloses)
{
    setup->attackerTeam.members[1].nick_name = "Nicky";
    setup->attackerTeam.setStrategy(1, 3);
    struct Case {
        int tag;
        int tactic;
        const char* sound;
    };
    for (const Case& c : {Case{2, 2, "se_00001"}, Case{5, 3, "se_00003"}}) {
        ASSERT_NE(open(), nullptr);
        auto* bar = dynamic_cast<CCBScenePartsPvpBattleTacticsChange*>(scene->member(Scene::kTacticsChangeWindow));
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isVisible());
        BattleCharacter* member = at(1001);
        member->getStrategyButton()->sendActionsForControlEvents(CCControlEventTouchUpInside);
        ASSERT_TRUE(bar->isVisible());
        bool named = false;
        for (unsigned int i = 0; i < bar->getChildrenCount(); ++i) {
            auto* label = dynamic_cast<CCLabelBMFont*>(bar->getChildren()->objectAtIndex(i));
            named = named || (label && std::string(label->getString()) == "Nicky");
        }
        EXPECT_TRUE(named);
        auto* current = dynamic_cast<CCControlButton*>(bar->getButtons()->getChildByTag(3));
        EXPECT_FALSE(current->isEnabled()) << "the member's tactic is marked";
        EXPECT_FALSE(at(1000)->getStrategyButton()->isEnabled());

        sounds.clear();
        auto* button = dynamic_cast<CCControlButton*>(bar->getButtons()->getChildByTag(c.tag));
        button->setEnabled(true);
        button->sendActionsForControlEvents(CCControlEventTouchDown);
        button->sendActionsForControlEvents(CCControlEventTouchUpInside);
        EXPECT_EQ(member->getPersonalAI(), c.tactic) << c.tag;
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        EXPECT_FALSE(bar->isVisible());
        EXPECT_TRUE(scene->member(Scene::kPvpTargetWindow)->isVisible());
        EXPECT_TRUE(at(1000)->getStrategyButton()->isEnabled());
    }
}

// The pack's real-time and manual battle screens as a 480-point window lays them out, their
// pictures at two pixels a point: each member's icon, raised as its turn raises it, stands clear
// of the strip's gauges, digits and level lines and of the command row, all on the screen.
TEST_F(PvpBattleSceneTest, ThePacksStatusStripsStandClearOfTheIconsAndTheCommandRow)
{
    host.director()->setContentScaleFactor(2.f);
    for (const char* file : {kSceneFile, "interface/scene/pvp/CCBScenePvpBattle.ccbi"}) {
        ASSERT_NE(open(file), nullptr) << file;
        std::vector<CCNode*> icons;
        for (int tag = 1000; tag < 1005; ++tag) {
            ASSERT_NE(at(tag), nullptr) << file << " " << tag;
            icons.push_back(at(tag)->getIcon());
        }
        EXPECT_EQ(testing_support::reading::partyStripFaults(scene->member(Scene::kStatus), icons, scene->member(Scene::kCommand),
                                            CCSpriteQuestIcon::kSelectedRise),
                  std::vector<std::string>())
            << file;
    }
}

TEST_F(PvpBattleSceneTest, TheArenasPictureShowsWholeBehindTheBattle)
{
    ASSERT_NE(open(), nullptr);
    auto* background = dynamic_cast<CCSprite*>(scene->member(Scene::kBackGround));
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->getTexture(), nullptr);
    EXPECT_GT(background->getContentSize().width, 0.f);
    EXPECT_EQ(background->getContentSize(), background->getTexture()->getContentSize());
}

TEST_F(PvpBattleSceneTest, ShortWindowsPullTheLowerPanelsDownAndTheTimerSitsBelowTheTop)
{
    const struct {
        float design;
        float status, message, thumbnail, background, maskY, maskHeight;
    } cases[] = {{480, 2, 160, -32, 335, 40, 502}, {512, 2, 160, -32, 335, 0, 502}, {568, 24, 207, 0, 300, 0, 480}};
    for (const auto& c : cases) {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, c.design, kResolutionShowAll);
        ASSERT_NE(open(), nullptr);
        EXPECT_FLOAT_EQ(scene->member(Scene::kStatus)->getPositionY(), c.status) << c.design;
        EXPECT_FLOAT_EQ(scene->member(Scene::kMessageWindow)->getPositionY(), c.message) << c.design;
        EXPECT_FLOAT_EQ(scene->member(Scene::kThumbnail)->getPositionY(), c.thumbnail) << c.design;
        EXPECT_FLOAT_EQ(scene->member(Scene::kBackGround)->getPositionY(), c.background) << c.design;
        EXPECT_FLOAT_EQ(scene->member(Scene::kMaskBack)->getPositionY(), c.maskY) << c.design;
        EXPECT_FLOAT_EQ(scene->member(Scene::kMaskBack)->getContentSize().height, c.maskHeight) << c.design;
        CCNode* timerGroup = scene->member(Scene::kGageBase)->getParent()->getParent();
        EXPECT_FLOAT_EQ(timerGroup->getPositionY(), c.design - 24.f);
        EXPECT_FALSE(timerGroup->isVisible());
        EXPECT_EQ(timerGroup->getZOrder(), 90000);
    }
}

TEST_F(PvpBattleSceneTest, TheOptionsTacticPickItsLabelAndTheEndlessTurnLabelIsItsOwn)
{
    struct Case {
        int tactic;
        int shown;
        Scene::Member label;
    };
    for (const Case& c : {Case{0, 0, Scene::kVehemorally}, Case{2, 2, Scene::kGuardocare},
                          Case{3, 3, Scene::kNomagohold}, Case{5, 1, Scene::kSteadoteam}}) {
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleTactic = c.tactic;
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(scene->getGlobalTactic(), c.shown);
        for (Scene::Member m : {Scene::kVehemorally, Scene::kSteadoteam, Scene::kNomagohold, Scene::kGuardocare}) {
            EXPECT_EQ(scene->member(m)->isVisible(), m == c.label) << c.tactic;
        }
    }
    setup->battleKind = 9;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(labelText(Scene::kTextTurnCount), "Survival");
}

TEST_F(PvpBattleSceneTest, AResumedBattleTakesItsSavedRoundAndTheOptionsItsFileKept)
{
    SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    option.battleFlag1 = false;  // message auto-advance
    option.battleFlag2 = true;   // double speed
    option.battleFlag3 = false;  // all-target confirmation
    option.bgmVolume = 40;
    PvpRetryManager* retry = PvpRetryManager::createInstance();
    ASSERT_TRUE(retry->writeStartBattleDataPvp(setup, nullptr, nullptr, nullptr));
    option = SaveOptionData();
    ASSERT_EQ(retry->readBattleDataPvp(), 0);
    setup = PvpSetupManager::getInstance();
    ASSERT_TRUE(PvpRetryManager::s_NeedLoadOptionFlag);
    PvpRetryManager::getInstance()->savedRound = 4;
    PvpRetryManager::s_IsStartBattleType = PvpRetryManager::kOnTheWay;

    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(scene->getRoundCount(), 4);
    EXPECT_EQ(labelText(Scene::kTextTurnCount), "7 left");
    EXPECT_FALSE(PvpRetryManager::s_NeedLoadOptionFlag);
    EXPECT_EQ(option.bgmVolume, 40);
    EXPECT_TRUE(scene->isSpeedDouble());
    EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 2.0f);
    EXPECT_FALSE(scene->isConfirmAllTargets());
    EXPECT_TRUE(window()->m_bForceAuto);
}

TEST_F(PvpBattleSceneTest, ARetiredSideEndsTheBattleAtOnceWithoutTheFirstCommandOrFrameUpdate)
{
    struct Case {
        bool rivalRetired;
        int result;
        const char* message;
    };
    for (const Case& c : {Case{true, 1, "Rival gave up"}, Case{false, 2, "You gave up"}}) {
        setup->setIsRivalRetire(c.rivalRetired);
        setup->setIsRetire(!c.rivalRetired);
        setup->setBattleResult(0);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(setup->getBattleResult(), c.result);
        EXPECT_EQ(scene->getFinishCount(), 1);
        EXPECT_FALSE(scene->isFrameUpdateStarted());
        host.advance(0.05f);
        EXPECT_EQ(window()->getShownText(), c.message);
        host.advance(1.5f);
        EXPECT_NE(scene->getInputState(), 1) << "no command is asked";
    }
}

TEST_F(PvpBattleSceneTest, AResumedEndlessStageAlreadyWonStagesTheWinWithoutAFinishRequest)
{
    struct Case {
        int kind;
        int runCounter;
        const char* message;
    };
    for (const Case& c : {Case{9, 1, "First win"}, Case{9, 3, "Win 3"}, Case{6, 0, "Beat Frost"}}) {
        setup->battleKind = c.kind;
        PvpRetryManager::createInstance()->oldEnemyLeaderKindId = kSmallMax;
        PvpEndlessBattleInfoManager::createInstance()->runCounter = c.runCounter;
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(scene->getFinishCount(), 0);
        EXPECT_EQ(scene->getInputState(), 12);
        EXPECT_TRUE(scene->member(Scene::kEffectWin)->isVisible());
        EXPECT_TRUE(scene->member(Scene::kEffectKami)->isVisible());
        EXPECT_EQ(at(2000)->getHpGage()->getCurrentPoint(), 0) << "the rivals' gauges emptied";
        host.advance(0.05f);
        EXPECT_EQ(window()->getShownText(), c.message) << c.kind;
        for (int i = 0; i < 40 && !scene->isEffectsDone(); ++i) {
            host.advance(0.1f);
        }
        EXPECT_TRUE(scene->isEffectsDone());
        EXPECT_TRUE(http->sent().empty());
        PvpRetryManager::deleteInstance();
    }
}

TEST_F(PvpBattleSceneTest, ALiveBattleWithAClosedChannelOpensThe501DialogAndNoFrameUpdate)
{
    setup->battleKind = 1;
    GameWebSocket::sharedManager()->setOpen(false);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(scene->isRealTime());
    EXPECT_FALSE(scene->isFrameUpdateStarted());
    EXPECT_TRUE(scene->isConnectionErrorDialogOpen());

    GameWebSocket::sharedManager()->setOpen(true);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(scene->isFrameUpdateStarted());
    EXPECT_FALSE(scene->isConnectionErrorDialogOpen());
}

} // namespace
} // namespace ccb_test
