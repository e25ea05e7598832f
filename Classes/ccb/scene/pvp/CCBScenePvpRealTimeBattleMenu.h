#pragma once
// Real-time battle menu: four large buttons (real-time matching, recruiting a rival as the
// host of a battle code, joining one by its code, the real-time history) over the three
// reward panels. Each button sets the PvP session's battle kind or style for its road and
// leaves; a per-frame watchdog turns the channel's recorded failures into the PvP error
// dialogs. The matching scenes fall back here when a match is cancelled or fails.

#include <string>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "data/GameWebSocket.h"
#include "engine/base/CCGeometry.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBScenePvpRealTimeBattleMenu : public CCBSceneLayer,
                                      public engine::CCScrollViewDelegate,
                                      public DialogItemCheckBoxDelegate,
                                      public DialogItemToggleBoxDelegate,
                                      public GameWebSocket::Delegate {
public:
    static const char* const kFile;
    static constexpr int kItemCount = 4;

    // Saved by a menu button, restored once by the next build of the list.
    static bool m_bScrollSaveFlag;
    static engine::CCPoint m_ContentOffset;

    CCBScenePvpRealTimeBattleMenu() = default;
    ~CCBScenePvpRealTimeBattleMenu() override;
    CREATE_FUNC(CCBScenePvpRealTimeBattleMenu);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void onApplicationPause() override;
    void onApplicationResume() override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject*) override {}
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedDialogCheckBox(engine::CCObject*) override {}
    void pressedDialogToggleBox(engine::CCObject*) override {}

    // GameWebSocket::Delegate
    void onOpen() override;
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}

    void initMenuList();
    void resetPosition();
    void setBattleRewardPanel();
    void setFirstMeetingRewardPanel();
    void setBonusRewardPanel();
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void selectParentSide_();
    void selectChildSide_();
    void selectButton_(engine::CCObject* sender, const char* name, engine::CCObject* unused);
    void setButtonsEnable(bool enabled);
    void setFooterEnable();
    void setFooterDisable();
    void changeScene(const char* file);
    void pressedBack(engine::CCObject* sender);
    void openDialogError(const char* text);

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBObjButtonXL* getMenuButton(int id) const;
    DialogObj* getErrorDialog() const { return m_errorDialog; }
    int getScreenState() const { return m_screenState; }
    int getPartyStatus() const { return m_partyStatus; }
    bool isBusy() const { return m_busy; }
    bool isTouching() const { return m_touching; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    bool listMoving() const;
    void leaveDelegate();
    void addRewardPanel(const char* file, float y);

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _friendList = nullptr;
    engine::CCNode* _mailList = nullptr;

    DialogObj* m_errorDialog = nullptr;  // retained while it exists
    int m_menuItemCount = 0;
    int m_screenState = 0;
    bool m_busy = false;
    bool m_touching = false;
    bool m_scrollBarReady = false;
    bool m_touchHandler = false;
    bool m_leftForShare = false;
    int m_partyStatus = 0;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeBattleMenuLoader, CCBScenePvpRealTimeBattleMenu, engine::CCLayerLoader);
