#pragma once
// The replay of a recorded PvP battle from the battle history: both parties from the session,
// the replay manager in the battle slot playing the recorded rounds, and only the speed
// button, the battle menu with its option window and escape, and the end effects for the
// player. After the end a touch leaves for the PvP top menu.

#include <string>

#include "battle/BattleSequenceDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"

class BattleCharacter;
class CCBScenePartsOptionNode;

class CCBScenePvpBattleRealTimeReplay : public CCBSceneLayer,
                                        public BattleSequenceDelegate,
                                        public CommonScrollDelegate {
public:
    static const int kPartyTagBase = 1000;
    static const int kRivalTagBase = 2000;
    static const int kNameWindowRootTag = 6999;
    static const int kPopupRootTag = 5999;
    static const int kMemberSlots = 5;
    static const float cBattleSpeed[4];

    enum Member {
        kThumbnail, kCommand, kSelectedCommand, kStatus, kMessageWindow, kSky, kBackGround, kMaskBack,
        kMenuButton, kMenuWindow, kConfirmWindow, kMenuRival, kMenuRound, kConfirmNo, kConfirmYes, kLine1,
        kCommandPanelMask, kScrollView, kScrollBar, kOptionNode, kIconTap, kTxtSpeed, kCombinationPopup,
        kTextTurnCount, kTxtPlayerName, kTxtPlayerRank, kTxtRivalName, kTxtRivalRank, kEffectWin, kEffectLose,
        kEffectKami, kSpeedButton,
        kMemberCount
    };
    static const char* const kMemberNames[kMemberCount];

    CCBScenePvpBattleRealTimeReplay() = default;
    ~CCBScenePvpBattleRealTimeReplay() override;
    CREATE_FUNC(CCBScenePvpBattleRealTimeReplay);

    virtual void pressedSkip(engine::CCObject*, engine::CCControlEvent) {}
    virtual void pressedSpeed(engine::CCObject* sender, engine::CCControlEvent event);
    void battleNextActionEvent(BattleCharacter* character) override;
    void battleWinEvent(bool fellow) override;
    void battleFellowEndEvent() override;
    void battleEndEnable() override { m_battleEndTouch = true; }
    void battleLoseEvent() override;
    void battleRoundOverEvent() override;
    void battleDrawEvent() override {}
    void setTurnCountLabel(int turn) override;
    void battleEscapeEvent() override {}
    void battleEscapeFailedEvent() override {}
    void battleEscapeFailedEndEvent() override {}
    void openBattleErrorDialog(const char*) override {}
    void showInputConfirmWindow() override {}
    void openPvpConnErrorDialog(int, int, const char*, const char*) override {}
    virtual void battleWinEventComplete(bool fellow);
    virtual void battleLoseEventComplete();
    virtual void battleDrawEventComplete() { battleLoseEventComplete(); }
    void scrollEnded(int) override { m_inputLock = true; }
    virtual void createFriendsInfo();
    void pressedDialogButtonName(const std::string& name) override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void pressedMenu(engine::CCObject*, engine::CCControlEvent);
    void pressedMenuClose(engine::CCObject*, engine::CCControlEvent);
    void pressedMenuEscape(engine::CCObject*, engine::CCControlEvent);
    void pressedMenuOption(engine::CCObject*, engine::CCControlEvent);
    void pressedMenuConfirmYes(engine::CCObject*, engine::CCControlEvent);
    void pressedMenuConfirmNo(engine::CCObject*, engine::CCControlEvent);
    void pressedOptionClose(engine::CCObject*, engine::CCControlEvent);

    engine::CCNode* member(Member m) const { return m_members[m]; }
    int getInputState() const { return m_inputState; }
    int getTurn() const { return m_turn; }
    int getActingTag() const { return m_actingTag; }
    int getSpeedIndex() const { return m_speedIndex; }
    bool isSpeedDouble() const { return m_speedDouble; }
    int getSoundState() const { return m_soundState; }
    bool isEffectsDone() const { return m_effectsDone; }

private:
    template <class T>
    T* as(Member m) const
    {
        return dynamic_cast<T*>(m_members[m]);
    }
    BattleCharacter* party(int index) const;
    BattleCharacter* rival(int index) const;
    void createOpponents_();
    void setUserInfo_();
    void setGauges_();
    void buildNameWindows_();
    void buildPopupRoot_();
    void prepareMenu_();
    void layoutForFrameHeight_();
    void startReplay_();
    void startBattle(float);
    void hideAllWindow_();
    void setMenuButtonsEnabled_(Member window, bool enabled);
    void applySpeedOption_();
    void startJingleWait_(const char* cue);
    void onCheckSound(float);
    void waitFinishEffect(float);
    void goNextScene_();
    void replaceWith_(const char* path);

    engine::CCNode* m_members[kMemberCount] = {};
    engine::CCNode* m_nameWindowRoot = nullptr;
    engine::CCNode* m_popupRoot = nullptr;
    CCBScenePartsOptionNode* m_optionNode = nullptr;
    bool m_entered = false;
    int m_inputState = 3;
    int m_turn = 1;
    int m_actingTag = 0;
    bool m_inputLock = false;
    int m_speedIndex = 0;
    bool m_speedDouble = false;
    int m_soundState = -1;
    bool m_effectsDone = false;
    bool m_battleEndTouch = false;
    float m_thumbnailRestY = 0.f;
};

CCB_DECLARE_LOADER(CCBScenePvpBattleRealTimeReplayLoader, CCBScenePvpBattleRealTimeReplay, engine::CCLayerLoader);
