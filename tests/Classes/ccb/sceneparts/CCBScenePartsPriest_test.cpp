// The priest's revival window against the battle scene as its host: the first confirmation,
// the speech pages, the choice by gems, the host's revival and the wait for the jingle, the
// return to the choice while allies are still down, giving up, the purchase dialogs, the
// holding limit, the back key and the purchase sounds.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsListShopGem.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "ccb/sceneparts/CCBScenePartsPriest.h"
#include "common/CriManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "map/MapLayer.h"
#include "shell/audio/AudioKit.h"
#include "sprite/CCSpriteBattleMessageWindow.h"

using namespace engine;
using shell::AudioKit;

namespace ccb_test {
namespace {

const char* const kSoundFolder = "Published-iOS/sound/Android/";
const int kJingleMs = 1000;

class PriestTest : public WidgetTest {
protected:
    PriestTest()
    {
        CriManager::resetState();
        AudioKit::setAssetsFolder(assets.path());
        assets.write(std::string(kSoundFolder) + "quorvath.acf", "acf");
        assets.write(std::string(kSoundFolder) + "preinstall.acb",
                     AudioKit::formatBank({{CCBScenePartsPriest::kJingle, 0, kJingleMs, false}}));
        assets.write(std::string(kSoundFolder) + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();

        loadMaster(R"({"user": {"coin_cost_data": {"6": {"id": 6, "cost_type": 1, "cost": 5},
                                                   "7": {"id": 7, "cost_type": 1, "cost": 10}}}})");
        setCoins(5);
        MapLayer::bTipsDisp = false;

        battle = CCBSceneBattle::create();
        priest = CCBScenePartsPriest::create();
        auto label = [] { return CCLabelBMFont::create(); };
        caption = CCBScenePartsCaption::create();
        view = CCBScenePartsListScrollView::create();
        view->setViewSize(CCSize(300, 100));
        view->setPosition(CCPoint(10, 0));
        view->setContainer(CCBScenePartsListShopGem::create());
        auto window = [](std::initializer_list<int> tags) {
            CCNode* node = CCNode::create();
            for (int tag : tags) {
                node->addChild(CCControlButton::create(), 0, tag);
            }
            return node;
        };
        confirmWin = window({1, 2});
        confirmWin->addChild(label(), 0, CCBScenePartsPriest::kConfirmTextTag);
        lastWin = window({1, 2});
        selectWin = window({0, 1, 2});
        const std::pair<const char*, CCNode*> members[] = {
            {"_confirmWin", confirmWin},     {"_confirmLastWin", lastWin},         {"_selectWin", selectWin},
            {"_confirmLastMsg", label()},    {"_priest", CCSprite::create()},      {"_back", CCLayerColor::create()},
            {"_coinNum", label()},           {"_DescriptionWin", CCNode::create()}, {"_messageWin", CCNode::create()},
            {"_tap", CCNode::create()},      {"_message", label()},                {"_buttonAll", CCControlButton::create()},
            {"_btnSingle", CCControlButton::create()}, {"_allLabel", label()},     {"_singleLabel", label()},
            {"_blackLayer", CCLayerColor::create()},    {"_ccbCaption", caption},
            {"_ccbScrollView", view},                   {"_ccbScrollBar", CCBScrollbarObj::create()},
        };
        for (const auto& [name, node] : members) {
            priest->addChild(node);
            EXPECT_TRUE(priest->onAssignCCBMemberVariable(priest, name, node)) << name;
        }
        ages = CCBScenePartsPopAgeConfirm::create();
        EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, "_priest", priest));
        EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, "_ccbPopAgeConfirm", ages));
        battle->addChild(ages);
        battle->addChild(priest);
        scene->addChild(battle);
        battle->unscheduleAllSelectors();  // the scene only hosts the window: no battle starts
        messages = CCSpriteBattleMessageWindow::create();
        scene->addChild(messages);
    }
    ~PriestTest() override
    {
        BattleManager::deleteBattleManager();
        CriManager::resetState();
        MapLayer::bTipsDisp = false;
    }
    void setCoins(int paid)
    {
        loadSave(R"({"player": {"usrId": 10001, "name": "Rin", "stone": )" + std::to_string(paid) +
                 R"(, "fstone": 0}})");
    }
    // Allies with these current HP (maximum 50).
    void setAllies(std::initializer_list<int> hp)
    {
        CCArray* party = CCArray::create();
        for (int now : hp) {
            BattleCharacter* member = BattleCharacter::create();
            savemonsterdata record;
            record.name = "Slime";
            record.max_hp = 50;
            record.now_hp = now;
            member->setParam(record);
            party->addObject(member);
        }
        BattleManager::sharedBattleManager()->setBattleInfo(party, CCArray::create(), nullptr, nullptr, nullptr, "");
    }
    BattleCharacter* ally(unsigned int i)
    {
        return dynamic_cast<BattleCharacter*>(BattleManager::sharedBattleManager()->getFriendList()->objectAtIndex(i));
    }
    void frames(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            host.tick(1, 1.f / 60.f);
            CriManager::sharedCriManager()->exec(1.f / 60.f);
        }
    }
    void touch() { priest->ccTouchEnded(nullptr, nullptr); }
    void press(void (CCBScenePartsPriest::*handler)(CCObject*, CCControlEvent), CCNode* window, int tag)
    {
        (priest->*handler)(window->getChildByTag(tag), 0);
    }
    // From show to the choice window.
    void toChoice()
    {
        priest->show(messages, battle);
        press(&CCBScenePartsPriest::pressedCommand, confirmWin, 1);
        ASSERT_EQ(priest->getState(), CCBScenePartsPriest::kStateSpeaking);
        EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_40_0");
        touch();
        EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_41_0");
        touch();
        ASSERT_TRUE(selectWin->isVisible());
        EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateNeutral);
    }
    const char* speech() { return priest->getMessage()->getString(); }
    const std::vector<std::string>& calls() { return battle->getCalls(); }

    testing_support::TempDir assets;
    CCBSceneBattle* battle = nullptr;
    CCBScenePartsPriest* priest = nullptr;
    CCBScenePartsPopAgeConfirm* ages = nullptr;
    CCSpriteBattleMessageWindow* messages = nullptr;
    CCBScenePartsCaption* caption = nullptr;
    CCBScenePartsListScrollView* view = nullptr;
    CCNode* confirmWin = nullptr;
    CCNode* lastWin = nullptr;
    CCNode* selectWin = nullptr;
};

TEST_F(PriestTest, RevivingOneOfTwoReturnsToTheChoiceAndTheLastEndsAfterTheJingle)
{
    setAllies({0, 0});
    http->answer("dungeon/retry", engine::FakeHttpAnswer::respond(
                                      R"({"result_code": 1, "player": {"coin": 0, "fcoin": 0}})"));
    toChoice();
    press(&CCBScenePartsPriest::pressedSelect, selectWin, 1);
    EXPECT_EQ(calls().back(), "priestSelectTargetEvent") << "exactly the cost is enough";
    priest->targetSelected(ally(0));
    EXPECT_EQ(calls().back(), "doPlayerInfoUpdate 0");
    host.tick(2);  // the revival's answer
    EXPECT_EQ(ally(0)->getParam().now_hp, 50);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_44_0");
    ASSERT_NE(priest->getChildByTag(CCBScenePartsPriest::kEffectTagBase), nullptr);

    press(&CCBScenePartsPriest::pressedSelect, selectWin, 0);
    EXPECT_EQ(calls().size(), 2u) << "choices are ignored while the revival is requested";

    frames(0.9f);  // the effect ends; the jingle still plays
    EXPECT_EQ(priest->getChildByTag(CCBScenePartsPriest::kEffectTagBase), nullptr);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_44_0");
    frames(0.3f);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_46_0");
    frames(1.6f);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_49_0");
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateChoosingAgain);
    EXPECT_TRUE(selectWin->isVisible());
    EXPECT_EQ(priest->getRebirthTarget(), nullptr);

    press(&CCBScenePartsPriest::pressedSelect, selectWin, 1);
    priest->targetSelected(ally(1));
    frames(1.2f);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_46_0");
    frames(1.6f);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_48_0");
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateFinished);
    EXPECT_STREQ(messages->getShownText().c_str(), "CCBSCENEPARTSPRIEST_52_0");
    touch();
    EXPECT_EQ(calls().back(), "priestCompleteEvent");
}

TEST_F(PriestTest, GivingUpEndsInTheCancelAndLaterTouchesOnlySetTheTipsFlag)
{
    setAllies({0});
    priest->show(messages, battle);
    press(&CCBScenePartsPriest::pressedCommand, confirmWin, 2);
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateLastChance);
    EXPECT_TRUE(lastWin->isVisible());
    press(&CCBScenePartsPriest::pressedLastCommand, lastWin, 1);
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateGivenUp);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_50_0");

    touch();
    EXPECT_EQ(calls(), std::vector<std::string>{"priestCancelEvent"});
    EXPECT_TRUE(MapLayer::bTipsDisp);

    // Without a battle message window the give-up waits: later touches only set the flag.
    priest->show(nullptr, battle);
    press(&CCBScenePartsPriest::pressedCommand, confirmWin, 2);
    press(&CCBScenePartsPriest::pressedLastCommand, lastWin, 1);
    touch();
    for (int i = 0; i < 2; ++i) {
        MapLayer::bTipsDisp = false;
        sounds.clear();
        touch();
        EXPECT_TRUE(MapLayer::bTipsDisp);
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
        EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateGivenUp);
    }
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(PriestTest, TooFewGemsOpenTheShortageDialogAndTheBackKeyRefuses)
{
    setAllies({0, 0});
    setCoins(4);
    toChoice();
    sounds.clear();
    press(&CCBScenePartsPriest::pressedSelect, selectWin, 1);
    EXPECT_EQ(priest->getPopupType(), kPriestPopupCoinShortage);
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_54_0");
    ASSERT_NE(priest->getPopupWindow(), nullptr);
    settle();
    EXPECT_EQ(buttonNames(priest->getPopupWindow()), (std::vector<std::string>{"coinCanceled", "moveToCoin"}));
    EXPECT_TRUE(priest->isPopupWindowVisible());
    press(&CCBScenePartsPriest::pressedSelect, selectWin, 0);
    EXPECT_EQ(calls(), std::vector<std::string>{}) << "ignored under a dialog";

    priest->closePopupWindowFromBackKey();  // as "coinCanceled", all allies down
    settle();
    EXPECT_EQ(priest->getPopupType(), kPriestPopupNone);
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateCoinsRefused);
    EXPECT_TRUE(lastWin->isVisible());
    press(&CCBScenePartsPriest::pressedLastCommand, lastWin, 2);
    EXPECT_EQ(priest->getPopupType(), kPriestPopupCoinShortage) << "going back offers the purchase again";

    priest->pressedDialogButtonName("moveToCoin");
    EXPECT_EQ(calls().back(), "doPaymentCoin");
    EXPECT_TRUE(ages->isVisible());
    priest->paymentCoinCompleted(false);
    EXPECT_TRUE(selectWin->isVisible());
}

TEST_F(PriestTest, RefusingGemsWithAnAllyStandingFadesOutToTheEnd)
{
    setAllies({0, 10});
    setCoins(9);
    toChoice();
    press(&CCBScenePartsPriest::pressedSelect, selectWin, 0);
    EXPECT_EQ(priest->getPopupType(), kPriestPopupCoinShortage) << "the whole party costs 10";
    priest->pressedDialogButtonName("coinCanceled");
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_48_0");
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateFinished);
}

TEST_F(PriestTest, TheHoldingLimitAndThePurchaseSounds)
{
    setAllies({0});
    auto row = [](int volume, int free) {
        CCBScenePartsListButton* button = CCBScenePartsListButton::create();
        CCDictionary* info = CCDictionary::create();
        info->setObject(CCInteger::create(volume), "volume");
        info->setObject(CCInteger::create(free), "fvolume");
        button->setUserInfo(info);
        button->retain();
        return button;
    };
    struct Case {
        int coins;
        int volume;
        int free;
        bool limit;
        const char* cue;  // null: no purchase sound
    } cases[] = {
        {9999879, 100, 20, false, "se_00128"}, {9999880, 100, 20, true, nullptr},
        {0, 600, 0, false, "se_00129"},        {0, 1000, 500, false, "se_00130"},
        {0, 50, 0, false, nullptr},            {0, 100, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        setCoins(c.coins);
        CCBScenePartsListButton* button = row(c.volume, c.free);
        const size_t before = calls().size();
        sounds.clear();
        priest->setAgeGroup(2);
        priest->pressedListButton(button);
        EXPECT_EQ(priest->getPopupType(), c.limit ? kPriestPopupCoinLimit : kPriestPopupNone) << c.coins;
        EXPECT_EQ(calls().size(), before + (c.limit ? 0 : 1)) << c.coins;
        std::vector<std::string> expected{"se_00002"};
        if (c.cue) {
            expected.push_back(c.cue);
        }
        EXPECT_EQ(sounds, expected) << c.volume + c.free;
        EXPECT_EQ(priest->getItemVolume(), c.volume);
        EXPECT_EQ(dynamic_cast<CCInteger*>(button->getUserInfo()->objectForKey("age_group"))->getValue(), 2);
        if (c.limit) {
            settle();
            priest->closePopupWindowFromBackKey();
            EXPECT_EQ(priest->getPopupType(), kPriestPopupCoinLimit) << "the back key leaves the limit dialog";
            priest->pressedDialogButtonName("OK");
            settle();
            EXPECT_TRUE(selectWin->isVisible());
        }
        button->release();
    }
}

TEST_F(PriestTest, TheGemListOpensForTheScreenAndTheCaptionsBackClosesIt)
{
    setAllies({0});
    toChoice();
    EXPECT_FALSE(caption->isVisible()) << "hidden on entry";
    priest->viewPaymentList();
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(selectWin->isVisible());
    EXPECT_EQ(view->getViewSize().height, 360) << "the tests' 480-point screen";
    EXPECT_EQ(view->getViewSize().width, 300);
    EXPECT_EQ(view->getPosition().y, 60);
    EXPECT_EQ(view->getPosition().x, 10);

    ages->setVisible(true);
    priest->pressedBack(nullptr);
    EXPECT_FALSE(ages->isVisible());
    EXPECT_STREQ(speech(), "CCBSCENEPARTSPRIEST_42_0");
    EXPECT_TRUE(selectWin->isVisible());
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(caption->isVisible());
}

TEST_F(PriestTest, TheBackKeyAnswersNoOnTheShownWindow)
{
    setAllies({0});
    priest->show(messages, battle);
    priest->commandCancel();
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateLastChance);
    EXPECT_TRUE(lastWin->isVisible());
    priest->commandCancel();
    EXPECT_EQ(priest->getState(), CCBScenePartsPriest::kStateNeutral);
    EXPECT_TRUE(confirmWin->isVisible());
    EXPECT_TRUE(calls().empty());
}

} // namespace
} // namespace ccb_test
