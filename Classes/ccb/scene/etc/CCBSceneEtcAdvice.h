#pragma once
// Help menu: the help topics of the tips table, two levels deep. A group opens its topics,
// a topic opens a message dialog with its text (long texts in a scrolling holder), and the
// group keyed "faq" asks for the FAQ page and opens it.

#include <picojson.h>

#include <map>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListEtcAdvice.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogObj;

class CCBSceneEtcAdvice : public CCBSceneLayer,
                          public engine::CCScrollViewDelegate,
                          public CCBScenePartsListEtcAdviceDelegate {
public:
    static constexpr const char* kFile = "CCBSceneEtcAdvice.ccbi";
    static constexpr const char* kHierarchyEnd = "_hierarcy_end";

    CCBSceneEtcAdvice() = default;
    ~CCBSceneEtcAdvice() override;
    CREATE_FUNC(CCBSceneEtcAdvice);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedListButton(CCBScenePartsListButton* button) override;

    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDebug(engine::CCObject* sender, engine::CCControlEvent event);
    void setSeneOut(const char* file);
    // The estimated number of dialog lines of a text (23 characters a line).
    static int countReturns(const std::string& text);

    const std::vector<std::string>& getHierarchy() const { return m_hierarchy; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    engine::CCScrollView* getDetailView() const { return m_ccbScrollViewDetail; }
    CCBScenePartsListEtcAdvice* getList() const;

    // The rows of the level shown: each entry id with its text fields ("title" or "subtitle").
    inline static std::map<std::string, std::map<std::string, std::string>> m_advices;
    inline static engine::CCPoint m_FirstHierarchyContentOffset;
    inline static bool m_bFirstHierarchyScrollSaveFlag = false;
    inline static engine::CCPoint m_SecondHierarchyContentOffset;
    inline static bool m_bSecondHierarchyScrollSaveFlag = false;

private:
    // The tips object walked down the hierarchy (a leaf on top: that entry), and the rows.
    void rebuildAdvices();
    void resetView();
    void openMessageDialog(const std::string& title, const std::string& text);
    // Closes the topic dialog and goes back to its level.
    void closeTopic();
    void hideRowIcons();

    std::vector<std::string> m_hierarchy;
    picojson::object m_shown;
    std::string m_nextSceneName;
    bool m_leaving = false;
    bool m_descended = false;
    bool m_scrollBarReady = false;
    DialogObj* m_messageDialog = nullptr;  // retained
    BoundMembers boundMembers();

    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* m_ccbBackButton = nullptr;
    engine::CCNode* _ccbDebugButton = nullptr;  // shown with the developer tools only
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCScrollView* m_ccbScrollViewDetail = nullptr;
    CCBScrollbarObj* m_ccbScrollBarDetail = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneEtcAdviceLoader, CCBSceneEtcAdvice, engine::CCLayerLoader);
