#pragma once
// The endless events open at the server clock, one large button each. None returns to the
// PvP top menu and a single one opens its detail at once; a pressed row opens its detail.

#include <cstdint>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBScenePvpEndlessBattleMenu : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpEndlessBattleMenu.ccbi";

    struct MenuItemStruct {
        int campaignId = 0;
        std::string name;
        std::string icon;
        int highestWinChain = 0;
        int maxBattleCount = 0;
        int64_t timeLeft = 0;
        CCBObjButtonXL* button = nullptr;
    };

    CCBScenePvpEndlessBattleMenu() = default;
    ~CCBScenePvpEndlessBattleMenu() override;
    CREATE_FUNC(CCBScenePvpEndlessBattleMenu);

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

    void onHttpRequestPvpEndlessInfo_(engine::CCNode* sender, void* response);
    void createEndlessMenuItemList_(std::vector<MenuItemStruct>& rows);
    void initMenuList();
    void createMenu_();
    void resetPosition();
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const std::string& file);

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    int getRowCount() const { return m_rowCount; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void selectEndlessEventButton_();

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    bool m_scrollBarReady = false;
    bool m_eventChosen = false;
    bool m_leaving = false;
    int m_rowCount = 0;
    int64_t m_listClock = 0;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessBattleMenuLoader, CCBScenePvpEndlessBattleMenu, engine::CCLayerLoader);
