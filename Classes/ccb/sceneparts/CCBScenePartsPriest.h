#pragma once
// The in-battle revival window: once the party is wiped out a priest offers to revive one
// fallen monster or the whole party for gems, offers to buy gems when they are too few, plays
// the revival and hands back to the battle scene (its host), which owns the revival request,
// the purchase and the age check and reports back through the operations below.

#include <string>

#include <picojson.h>

#include "battle/EffectMotionEndedDelegate.h"
#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsListShopGem.h"
#include "common/MyStoreHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
class CCString;
}
class BattleCharacter;
class CallPriestDelegate;
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsPopAgeConfirm;
class CCBScrollbarObj;
class CCSpriteBattleMessageWindow;
class DialogObj;
class PaymentManager;

enum PRIEST_POPUP_MESSAGE_TYPE {
    kPriestPopupNone = 0,
    kPriestPopupCoinShortage = 1,  // too few gems for the chosen revival
    kPriestPopupCoinLimit = 7,     // the purchase would pass the holding limit
};

// What the window asks the host to revive: one target or the whole party.
enum REBIRTH_TYPE { kRebirthOne = 0, kRebirthAll = 1 };

// What the window asks of the scene that holds it (its parent).
class CCBScenePartsPriestHost {
public:
    virtual ~CCBScenePartsPriestHost() = default;
    virtual void doPlayerInfoUpdate(REBIRTH_TYPE type) = 0;
    virtual void doPaymentCoin() = 0;
    virtual CCBScenePartsPopAgeConfirm* getPopAgeConfirm() const = 0;
};

class CCBScenePartsPriest : public engine::CCLayer,
                            public CCBSceneHandler,
                            public EffectMotionEndedDelegate,
                            public CCBScenePartsListShopGemDelegate,
                            public DialogObjDelegate,
                            public MyStoreHandler,
                            public engine::CCScrollViewDelegate {
public:
    enum State {
        kStateNeutral = 0,
        kStateSpeaking = 1,
        kStateChoosingAgain = 2,
        kStateCoinsRefused = 4,
        kStateLastChance = 5,
        kStateGivenUp = 6,
        kStateFinished = 7,
        kStateRevivalRequested = 8,
    };
    enum { kCostOne = 6, kCostAll = 7, kConfirmTextTag = 1000, kEffectTagBase = 50000, kDialogTag = 1000 };
    static const int kCoinLimit = 10000000;
    static constexpr float kMessageSeconds = 1.5f;
    static constexpr float kJingleCheckSeconds = 0.1f;
    static const char* const kJingle;

    CCBScenePartsPriest() = default;
    ~CCBScenePartsPriest() override;
    CREATE_FUNC(CCBScenePartsPriest);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    // ---- Mix-ins ----
    void callbackFunc(int) override {}
    void pressedListButton(CCBScenePartsListButton* button) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void skillEffectEnded() override;
    void toolEffectEnded() override {}
    void pressedDialogButtonName(const std::string& name) override;

    // ---- Called by the host ----
    void show(CCSpriteBattleMessageWindow* window, CallPriestDelegate* delegate);
    void setConfirmWindowMessage(const char* text);
    void targetSelected(BattleCharacter* target);
    void backTarget();
    BattleCharacter* getRebirthTarget() const { return m_target; }
    void monsterRebirthFullOnlyData();
    void doRebirthEffect();
    void rebirthDelayEnded();
    void removeDelegate();
    void viewPaymentList();
    void setAgeGroup(int ageGroup) { m_ageGroup = ageGroup; }
    int getAgeGroup() const { return m_ageGroup; }
    void setBackEnabled(bool enabled);
    void setBackVisible(bool visible);
    void paymentCoinCompleted(bool closed);
    int getItemVolume() const;
    int getItemVolumeFree() const;
    double getItemPrice() const;
    const char* getItemName() const;
    const char* getItemProductID() const;
    engine::CCString* createHash();
    engine::CCString* getItemVolumeHash() const;
    engine::CCString* getPaymentHash() const { return getItemVolumeHash(); }
    void createPaymentStartPostData(picojson::object& map);
    void createPaymentFinishPostData(picojson::object& map, const char* receipt);
    void showCaption();
    void commandCancel();
    bool isPopupWindowVisible() const;
    void closePopupWindowFromBackKey();
    void pressedBack(engine::CCObject* sender);

    // ---- Scene-file selectors ----
    void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedLastCommand(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSelect(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);

    int getState() const { return m_state; }
    int getPopupType() const { return m_popupType; }
    DialogObj* getPopupWindow() const { return m_dialog; }
    engine::CCLabelBMFont* getMessage() const { return m_message; }
    engine::CCLabelBMFont* getCoinNum() const { return m_coinNum; }

private:
    // The gems the player holds (paid and free).
    static int coins();
    static int coinCost(int id);
    void setSpeech(const std::string& text);
    void setSpeechKey(const char* key);
    void showCoins();
    void playSE(const char* cue);
    // Runs the timeline, then the completion (at once when the layout has no such timeline).
    void runTimeline(const char* name, engine::SEL_CallFunc completion);
    void fadeInEnded();
    void fadeOutToEnd();
    void fadeOutToGiveUp();
    void fadeOutToEndEnded();
    void fadeOutToGiveUpEnded();
    void queueGiveUpMessage();
    bool anyAllyStanding() const;
    bool anyAllyDown() const;
    void hideGemList();
    void showPopupWindow(PRIEST_POPUP_MESSAGE_TYPE type);
    void closePopup();
    void addEffect(const engine::CCPoint& at, int index, bool reports);
    void waitForJingle(float dt);
    void askRebirth(REBIRTH_TYPE type);
    void askPaymentCoin();
    void setAgePopupVisible(bool visible);
    bool isAgePopupVisible() const;
    static void setShown(engine::CCNode* node, bool shown);

    BoundMembers boundMembers();

    engine::CCNode* m_confirmWin = nullptr;
    engine::CCNode* m_confirmLastWin = nullptr;
    engine::CCNode* m_selectWin = nullptr;
    engine::CCLabelBMFont* m_confirmLastMsg = nullptr;
    engine::CCSprite* m_priest = nullptr;
    engine::CCLayerColor* m_back = nullptr;
    CCSpriteBattleMessageWindow* m_messageWindow = nullptr;
    CallPriestDelegate* m_delegate = nullptr;
    engine::CCObject* m_delegateObject = nullptr;
    int m_state = kStateNeutral;
    int m_page = 0;
    BattleCharacter* m_target = nullptr;
    engine::CCLabelBMFont* m_coinNum = nullptr;
    engine::CCNode* m_descriptionWin = nullptr;
    engine::CCNode* m_messageWin = nullptr;
    engine::CCNode* m_tap = nullptr;
    engine::CCLabelBMFont* m_message = nullptr;
    engine::CCControlButton* m_buttonAll = nullptr;
    engine::CCControlButton* m_btnSingle = nullptr;
    engine::CCLabelBMFont* m_allLabel = nullptr;
    engine::CCLabelBMFont* m_singleLabel = nullptr;
    CCBScrollbarObj* m_scrollBar = nullptr;
    CCBScenePartsListScrollView* m_scrollView = nullptr;
    CCBScenePartsListShopGem* m_gemList = nullptr;  // the scroll view's container, not held
    CCBScenePartsCaption* m_caption = nullptr;
    engine::CCLayerColor* m_blackLayer = nullptr;
    bool m_listBuilt = false;
    DialogObj* m_dialog = nullptr;
    PaymentManager* m_payment = nullptr;
    int m_ageGroup = 0;
    PRIEST_POPUP_MESSAGE_TYPE m_popupType = kPriestPopupNone;
    bool m_touchRegistered = false;
};

CCB_DECLARE_LOADER(CCBScenePartsPriestLoader, CCBScenePartsPriest, engine::CCLayerLoader);
