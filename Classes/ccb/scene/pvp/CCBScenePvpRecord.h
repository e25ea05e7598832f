#pragma once
// Total record: the player's PvP wins, losses and win rate in total, per league entry, for free
// and for live battles ("pvp/battle/getTotalResult") in one panel. The caption's record button
// opens the display options (three check boxes kept in the option record); the panel's reset
// button asks and then clears the totals ("pvp/battle/resetTotalResult"). Each change reopens
// the scene. Result code 35 of the totals means no record: its own dialog instead of an error.

#include <string>
#include <vector>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScenePartsPvpRecord;
class CCBScrollbarObj;
class DialogItemCheckBox;

class CCBScenePvpRecord : public CCBSceneLayer,
                          public engine::CCScrollViewDelegate,
                          public DialogItemCheckBoxDelegate {
public:
    static const char* const kFile;
    static const char* const kPanelFile;

    struct BattleRecordLabelStruct {
        int battleKind = 0;
        std::string name;
        std::string subName;
        int winCount = 0;
        int loseCount = 0;
    };
    static bool compBattleKind(const BattleRecordLabelStruct& a, const BattleRecordLabelStruct& b)
    {
        return a.battleKind < b.battleKind;
    }

    CCBScenePvpRecord() = default;
    ~CCBScenePvpRecord() override;
    CREATE_FUNC(CCBScenePvpRecord);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    bool isHandleResultCode35() const override { return true; }

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedDialogCheckBox(engine::CCObject* box) override;

    void onHttpRequestPvpRecord(engine::CCNode* sender, void* response);
    void onHttpRequestPvpRecordReset(engine::CCNode* sender, void* response);
    void setRecordInfo(KvHttpResponseData* response);
    void initMenuList();
    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const std::string& file);
    void pressedReset(engine::CCObject* sender);
    void openResetConfirmDialog();
    void openNoRecordDialog();
    void pressedDisplaySetting(engine::CCObject* sender);
    void openDialogOption();

    const std::vector<BattleRecordLabelStruct>& getRows() const { return m_rows; }
    CCBScenePartsPvpRecord* getPanel() const { return m_panel; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getOptionsDialog() const { return m_optionsDialog; }
    DialogItemCheckBox* getCheckBox(int index) const { return index >= 0 && index < 3 ? m_checkBoxes[index] : nullptr; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }
    bool isResetInProgress() const { return m_resetInProgress; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    // The confirm slot's dialog built afresh (the previous one removed), at that z order.
    DialogObj* newConfirmDialog(int z);
    void setRecordList();
    void resetPosition();
    void readShownFlags();
    void closeConfirmDialog();
    void answerNo();
    void setFooterTabs(bool enabled);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    bool m_scrollBarReady = false;
    bool m_leaving = false;
    DialogObj* m_confirmDialog = nullptr;  // the reset confirmation or the no-record dialog
    DialogItemCheckBox* m_checkBoxes[3] = {nullptr, nullptr, nullptr};
    bool m_shown[3] = {true, true, true};
    bool m_resetInProgress = false;
    DialogObj* m_optionsDialog = nullptr;
    std::vector<BattleRecordLabelStruct> m_rows;
    CCBScenePartsPvpRecord* m_panel = nullptr;  // in the list
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpRecordLoader, CCBScenePvpRecord, engine::CCLayerLoader);
