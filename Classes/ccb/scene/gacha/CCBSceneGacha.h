#pragma once
// Gacha menu: one row per running gacha layout. A row's press copies the layout's values into
// selectedGachaLayout and opens the draw, detail, odds or information scene it asks for. With
// the magic-map box full the menu shows a pop-up with four ways to make room instead.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListGacha.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
} // namespace engine

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;

class CCBSceneGacha : public CCBSceneLayer,
                      public CCBScenePartsListGachaDelegate,
                      public engine::CCScrollViewDelegate {
public:
    CCBSceneGacha() = default;
    ~CCBSceneGacha() override;
    CREATE_FUNC(CCBSceneGacha);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedListBanner(const char* layoutId) override;
    void pressedListGachaButoon(int buttonType, int cost, const std::string& buttonName, const std::string& gachaId,
                                const std::string& nextValidTime, int leftFreeTimes, int remainCount,
                                double tenTimeDiscount, int step1Gem, int step2Gem, int step3Gem, int boxItemCount,
                                int boxResetCost, int boxMaxItemCount) override;
    void pressedListOffer(const std::string& oddsFile, const std::string& gachaId,
                          const std::string& percentPageText) override;
    void pressedListDetail(int buttonType, int cost, const std::string& bannerPath, const std::string& description,
                           const std::string& buttonName, const std::string& gachaId,
                           const std::string& remainCountText,
                           const std::string& nextValidTime, int leftFreeTimes, double tenTimeDiscount,
                           int remainCount, int step1Gem, int step2Gem, int step3Gem, int boxItemCount,
                           int boxResetCost, int boxMaxItemCount) override;
    void pressedBack(engine::CCObject* sender);
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void setSceneOut(const char* file);

    // What tests read.
    CCBScenePartsListScrollView* getListView() const { return m_ccbScrollView; }
    CCBScenePartsListGacha* getList() const { return m_list; }
    DialogObj* getPopup() const { return m_popup; }
    bool isLeaving() const { return m_leaving; }

    // The layout of the last press, retained; read by the draw, detail, odds and result scenes.
    static engine::CCDictionary* selectedGachaLayout;

private:
    void showList();
    void createPopupDialog();
    bool isPressIgnored() const;
    static void storeLayout(engine::CCDictionary* layout);
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbGachaMessage = nullptr;
    engine::CCNode* _ccbGachaMessageWindow = nullptr;

    CCBScenePartsListGacha* m_list = nullptr;        // the scroll view's container
    engine::CCObject* m_nextParameter = nullptr;     // retained
    DialogObj* m_popup = nullptr;
    bool m_scrollBarReady = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneGachaLoader, CCBSceneGacha, engine::CCLayerLoader);
