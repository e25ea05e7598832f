#pragma once
// The battle history: the records of one history mode ("pvp/battle/getRecordList"), one row per
// battle of the mode's kinds, and the no-record dialog when there are none; back returns to the
// mode's menu. Rows take no action. The replay road (a versus dialog, "pvp/battle/getRecord" and
// the versus intro) runs only once a battle is selected with selectBattle, which nothing in the
// scene calls.

#include <string>

#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/sceneparts/CCBScenePartsListPvpHistoryList.h"
#include "data/ForceKeyManager.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsPopFriendHint;
class CCBScrollbarObj;

class CCBScenePvpHistorySelect : public CCBSceneButtonList,
                                 public CCBScenePartsListPvpHistoryListDelegate,
                                 public engine::CCScrollViewDelegate {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpHistorySelect.ccbi";
    static constexpr const char* kPvpTop = "pvp/CCBScenePvpTrialMenu.ccbi";
    static constexpr const char* kVersusIntro = "pvp/CCBScenePvpBattleStart.ccbi";
    static constexpr float kListHeight = 275.f;

    // The battle the replay road starts from.
    struct SelectedBattle {
        int battleId = 0;
        int attackerLeaderId = 0;
        int attackerLeaderLevel = 0;
        int defenderLeaderId = 0;
        int defenderLeaderLevel = 0;
    };

    CCBScenePvpHistorySelect() = default;
    ~CCBScenePvpHistorySelect() override;
    CREATE_FUNC(CCBScenePvpHistorySelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void setSeneOut(const char* sceneFile) override;
    bool isHandleResultCode35() const override { return true; }
    engine::CCNode* getScrollViewContainer() override { return getList(); }

    void onHttpRequestCompletedFirst(engine::CCNode* sender, void* response);
    void onHttpRequestRecord(engine::CCNode* sender, void* response);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender, 0); }
    void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event);
    void setListTouchEnabled(bool enabled);

    // Rows and icons take no action here.
    void selectFriendList(CCBScenePartsListButton*) override {}
    void thumbnailTapEvent(engine::CCObject*, engine::CCTouch*) override {}
    void thumbnailLongTapEvent(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchBegan(engine::CCObject*) override {}
    void eventTouchEnd(engine::CCObject*) override {}
    void eventTouchMoved(engine::CCObject*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    // Arms the replay road: the next end of "SceneOut" opens the versus dialog instead.
    void selectBattle(const SelectedBattle& battle);
    // The built-in force-key version the list reply is checked against.
    static ForceKeyManager& forceKeyManager();

    CCBScenePartsListPvpHistoryList* getList() const;
    DialogObj* getNoRecordDialog() const { return m_noRecordDialog; }
    DialogObj* getVersusDialog() const { return m_versusDialog; }
    engine::CCLabelBMFont* getCountLabel() const { return _ccbLabelHaveCnt; }
    int getHistoryMode() const { return m_historyMode; }
    bool isListShown() const { return m_listShown; }

private:
    void openNoRecordDialog();
    void openVersusDialog();
    // The menu of the mode; null for modes without one.
    const char* backTarget() const;
    void buildList();

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound members, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScenePartsPopFriendHint* _ccbPopHint = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCNode* _ccb_ChangeHistoryRoot = nullptr;
    engine::CCNode* _ccb_ChangeFriendRoot = nullptr;
    engine::CCNode* _ccb_ChangeFreeRoot = nullptr;
    engine::CCNode* _ccb_ChangeRankMatchRoot = nullptr;
    bool m_scrollBarReady = false;
    bool m_listShown = false;
    bool m_leaving = false;
    DialogObj* m_noRecordDialog = nullptr;
    DialogObj* m_versusDialog = nullptr;
    int m_historyMode = 0;
    SelectedBattle m_selected;
    bool m_historySelected = false;
};

CCB_DECLARE_LOADER(CCBScenePvpHistorySelectLoader, CCBScenePvpHistorySelect, engine::CCLayerLoader);
