#pragma once
// Gem product list: the store's gem products, the purchase age confirmation pop-up with its
// birth request, and the two legal notices in the web view. A pressed product goes with the
// player's age group to the purchase scene.
//
// Shop pages: `CCBSceneShopGem` lists the store products and carries the age pop-up
// ("update/registerBirth"); `CCBSceneShopGemPurchase` is a `MyStoreHandler`:
// "payment_android/start", the store purchase, then on a store success with its notification
// "payment_android/finish" and a save reload, or "payment_android/cancel". The host's `store paid`
// completes the purchase the scene asked of the store stand-in (its notification with a receipt,
// then the purchased code). `CCBSceneShopMall` opens stamina recovery, box and map expansion by
// button position; those three (`CCBScenePaymentLayer`, tags 10, 9, 11) send gem-paid requests
// built by `shopgems::paidBody` and take the price locally with `shopgems::deduct`;
// `CCBSceneShopExpansionMap` is the box scene over another variant; `CCBSceneShopExpansionFriend`
// sends the gem shop when gems are short. The medal pages (`CCBSceneShopMedalExchange`, its
// confirmation, completion and map-box-full notice) share their entry and scene changes through
// `shopflow::medalEntry`, `medalOutTimeline` and `medalTimelineEnded`; the local server answers
// "medal/item_list" and "medal/exchange" from the "medal_exchange" fixture and shows the medals
// left in later "load" saves.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListShopGem.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "common/MyStoreHandler.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;

class CCBSceneShopGem : public CCBSceneLayer,
                        public CCBScenePartsListShopGemDelegate,
                        public MyStoreHandler,
                        public engine::CCScrollViewDelegate,
                        public CCBScenePartsPopAgeConfirmDelegate {
public:
    static constexpr int kPageFundsNotice = 3;
    static constexpr int kPageTradeNotice = 4;

    CCBSceneShopGem() = default;
    ~CCBSceneShopGem() override;
    CREATE_FUNC(CCBSceneShopGem);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void setTouchEnabled(bool enabled) override;

    void pressedListButton(CCBScenePartsListButton* button) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    void completedPopAgeConfirmAnimationSequenceNamed(const char* name) override;
    void pressedShikinKessai(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedTokusho(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedAgeConfirmYes(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedAgeConfirmNo(engine::CCObject*, engine::CCControlEvent) override {}
    void pressedAgeOk(engine::CCObject*, engine::CCControlEvent) override {}

    // The purchase jingle of a product by its paid + free gems; none for other totals.
    static const char* jingleOf(int totalGems);
    // The birth request's date: the year, the month with two digits, day 01.
    static std::string birthText(const std::string& year, const std::string& month);

    // What tests read.
    CCBScenePartsListShopGem* getList() const { return m_list; }
    CCBScenePartsPopAgeConfirm* getPopAgeConfirm() const { return _ccbPopAgeConfirm; }
    bool isPopOpen() const { return m_popOpen; }
    int getAgeGroup() const { return m_ageGroup; }

private:
    void viewItems();
    void playJingle(CCBScenePartsListButton* row);
    void openNotice(int page);
    void httpRequestAgeConfirm();
    void onAgeConfirmCompleted(engine::CCNode* sender, void* response);
    void setSceneOut(const char* file);
    void setControlsEnabled(bool enabled);
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbPurchaseGuideNode = nullptr;
    CCBScenePartsPopAgeConfirm* _ccbPopAgeConfirm = nullptr;
    CCBScenePartsListShopGem* m_list = nullptr;  // the scroll view's container
    int m_ageGroup = 0;
    bool m_popOpen = false;
    bool m_positioned = false;
    bool m_leaving = false;
    engine::CCObject* m_nextParameter = nullptr;  // retained: the product or the notice page
};

CCB_DECLARE_LOADER(CCBSceneShopGemLoader, CCBSceneShopGem, engine::CCLayerLoader);
