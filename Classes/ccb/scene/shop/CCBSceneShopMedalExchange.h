#pragma once
// Medal exchange list: the season's rewards from "medal/item_list" and the medals held. A
// reward pressed with enough medals goes to its confirmation, or to the map-box-full notice
// when a magic-map reward would not fit. The list's offset is kept across the follow-up scenes.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartsListMedalReward.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
struct MedalRewardData;

class CCBSceneShopMedalExchange : public CCBSceneLayer,
                                  public CCBScenePartsListButtonDelegate,
                                  public engine::CCScrollViewDelegate,
                                  public CCBScenePartsListMedalRewardDelegate {
public:
    static constexpr int kItemTypeMap = 7;
    static constexpr float kCaptionMargin = 10.f;  // a cell this close under the caption takes no touch

    CCBSceneShopMedalExchange() = default;
    ~CCBSceneShopMedalExchange() override;
    CREATE_FUNC(CCBSceneShopMedalExchange);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void eventButtonTouched(engine::CCObject* sender) override;
    void pressedListButton(CCBScenePartsListButton* button) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    // The scene a reward leads to with these medals, map places and owned maps; null when the
    // medals are too few.
    static const char* nextSceneOf(const MedalRewardData& reward, int medals, int boxMapMax, int mapsOwned);

    // What tests read.
    CCBScenePartsListMedalReward* getList() const { return m_list; }
    CCBScenePartsListScrollView* getScrollView() const { return _ccbScrollView; }
    engine::CCLabelBMFont* getMedalLabel() const { return _ccbLabelHaveCnt; }
    DialogObj* getMedalDialog() const { return m_medalDialog; }
    bool isReady() const { return m_ready; }

    static bool m_bScrollSaveFlag;
    static engine::CCPoint m_ContentOffset;

private:
    void showMedals(int medals);
    void onItemListCompleted(engine::CCNode* sender, void* response);
    void resetPosition();
    void setSceneOut(const char* file);
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelBMFont* _text_PossessNum = nullptr;
    engine::CCNode* _ccbHaveCntNode = nullptr;
    CCBScenePartsListMedalReward* m_list = nullptr;  // the scroll view's container
    DialogObj* m_medalDialog = nullptr;
    bool m_ready = false;
    bool m_positioned = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeLoader, CCBSceneShopMedalExchange, engine::CCLayerLoader);
