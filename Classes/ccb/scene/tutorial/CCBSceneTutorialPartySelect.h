#pragma once
// Tutorial party member selection: the player's monsters as a locked grid in which the lesson's
// monster carries the guide cursor. Its comparison pop-up can only confirm: the monster joins
// the shown slot, "box/changeparty" stores that slot, "update/tutorial" reports step 31 and the
// scene returns to the tutorial party editing.

#include <string>

#include "ccb/scene/tutorial/CCBSceneTutorialIconList.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"

namespace engine {
class CCLabelBMFont;
}
class CCBIconTap;
class CCBScenePartsCaption;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;
class CCBScenePartsTutorialPartySelectList;
class CCBScrollbarObj;
class KvHttpResponseData;

class CCBSceneTutorialPartySelect : public CCBSceneTutorialIconList, public CCBScenePartsPopCompStatusDelegate {
public:
    static constexpr int kLessonStep = 30;
    static constexpr int kReportedStep = 31;

    CCBSceneTutorialPartySelect() = default;
    ~CCBSceneTutorialPartySelect() override;
    CREATE_FUNC(CCBSceneTutorialPartySelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    engine::CCNode* getScrollView() override;
    // Reports the step unless a report is running.
    void backScene() override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonsterSrc(engine::CCObject*, engine::CCControlEvent) override {}
    void pressedButtonMonsterDst(engine::CCObject*, engine::CCControlEvent) override {}
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event);

    void httpRequestBoxChange();
    void httpRequestTutorialStep();
    void onHttpClientCallback(engine::CCNode* sender, void* response);
    void backSuccess(KvHttpResponseData* response);
    // The shown slot of the save data ("teamSlot") as the only party of the body.
    static void createPostData(picojson::object& body);

    CCBScenePartsTutorialPartySelectList* getList() const { return _ccbScrollView; }
    CCBScenePartsPopCompStatus* getPop() const { return _ccbScenePartsPopStatus; }
    int getSelectedId() const { return m_selectedId; }
    const std::string& getLastRequest() const { return m_lastRequest; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void runPopTimeline(const char* name);
    void setGridTouch(bool enabled);

    int m_selectedId = -1;
    std::string m_lastRequest;
    bool m_scrollBarReady = false;
    bool m_leaving = false;
    engine::CCObject* m_nextParameter = nullptr;  // retained

    BoundMembers boundMembers();

    CCBScenePartsTutorialPartySelectList* _ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsPopCompStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter"
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader"
    engine::CCLabelBMFont* _ccbLabel = nullptr;
    engine::CCNode* _ccbNaviWindow = nullptr;
    CCBIconTap* _ccbIconTap = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTutorialPartySelectLoader, CCBSceneTutorialPartySelect, engine::CCLayerLoader);
