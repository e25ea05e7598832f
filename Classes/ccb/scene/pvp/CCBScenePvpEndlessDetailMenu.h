#pragma once
// One endless event: its rewards by streak and the start button with the cost in gold. A
// player short of gold gets a dialog; a start sets the PvP state up for an endless battle and
// opens the battle condition. Without a PvP state the scene loads it first.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScenePartsPvpEndlessDetail;
class CCBScrollbarObj;
class DialogObj;

class CCBScenePvpEndlessDetailMenu : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpEndlessDetailMenu.ccbi";

    struct MenuItemStruct {
        int tag = 0;
        std::string name;
        std::string icon;
        CCBObjButtonXL* button = nullptr;
    };

    CCBScenePvpEndlessDetailMenu() = default;
    ~CCBScenePvpEndlessDetailMenu() override;
    CREATE_FUNC(CCBScenePvpEndlessDetailMenu);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    void onHttpRequestPvpInfo(engine::CCNode* sender, void* response);
    void onHttpRequestPvpStart(engine::CCNode* sender, void* response);
    void chkGold();
    void initMenuList();
    void resetPosition();
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void createNoGoldDialog();

    CCBScenePartsPvpEndlessDetail* getRewardPanel() const { return m_panel; }
    CCBObjButtonXL* getStartButton() const { return m_startButton; }
    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    DialogObj* getGoldDialog() const { return m_goldDialog; }
    bool isEnoughGold() const { return m_enoughGold; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void loadPvpState_();
    void unlock_();
    void afterBuild_();
    void setRewardList();
    void selectEventButton_(int tag);
    void selectButton_(engine::CCObject* sender, const std::string& file, engine::CCObject* parameter);
    void leave_(const std::string& file);
    void setFooterUsable_(bool usable);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    bool m_scrollBarReady = false;
    CCBScenePartsPvpEndlessDetail* m_panel = nullptr;  // in the list
    int m_buttonCount = 0;
    bool m_leaving = false;
    CCBObjButtonXL* m_startButton = nullptr;  // in the list
    bool m_enoughGold = false;
    DialogObj* m_goldDialog = nullptr;  // retained
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessDetailMenuLoader, CCBScenePvpEndlessDetailMenu, engine::CCLayerLoader);
