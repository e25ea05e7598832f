#pragma once
// Shop menu: the big menu buttons to the medal exchange, the magic-map sell and list scenes,
// the gacha menu, the mall, the publisher gem purchase and, on publisher builds, the web
// top-up page. The list's scroll position is kept across visits to the sub-shops. Buying
// gems runs the publisher payment sequence under tag 4 and comes back to this menu.

#include <string>
#include <vector>

#include "ccb/scene/CCBScenePaymentLayer.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "engine/extensions/CCScrollView.h"

class CCBNaviCharactor;
class CCBScenePartsButtonBig;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBSceneShop : public CCBScenePaymentLayer,
                     public CCBScenePartsListButtonDelegate,
                     public engine::CCScrollViewDelegate {
public:
    static constexpr int kPublisherBuild = 2000;
    static constexpr int kGemCap = 10000000;  // paid + free gems at which no purchase starts
    // Menu tags.
    enum MenuTag {
        kTagGemPurchase = 0,
        kTagStaminaHeal = 1,
        kTagExpansionBox = 2,
        kTagExpansionFriend = 3,
        kTagMall = 4,
        kTagWebTopUp = 5,
        kTagGacha = 7,
        kTagMapList = 8,
        kTagMapSell = 9,
        kTagExpansionMap = 10,
        kTagMedalExchange = 11,
    };

    CCBSceneShop() : CCBScenePaymentLayer(AndroidPay::kTagShop) {}
    ~CCBSceneShop() override;
    int getFooterTab() const override;
    CREATE_FUNC(CCBSceneShop);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void onApplicationResume() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedListButton(CCBScenePartsListButton* button) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    // The scene change: one at a time; the out timeline by the next file.
    void setSeneOut(const char* file);

    // The web top-up page on the publisher's production or test shop host.
    static std::string webTopUpUrl();

    // What tests read.
    const std::vector<CCBScenePartsButtonBig*>& getMenuButtons() const { return m_buttons; }
    CCBScenePartsButtonBig* getMenuButton(int userTag) const;
    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    DialogObj* getShopDialog() const { return m_shopDialog; }
    engine::CCNode* getGachaBadge() const { return m_gachaBadge; }
    bool isLeaving() const { return m_leaving; }

    static bool m_bScrollSaveFlag;
    static engine::CCPoint m_ContentOffset;

protected:
    void openPaymentErrorDialog() override;
    void paymentCompleted() override;

private:
    void initMenuList();
    void resetPosition();
    void createShopDialog(const char* text, const char* buttonName);
    void closeShopDialog();
    void sendBalanceSync();
    void onSyncCompleted(engine::CCNode* sender, void* response);
    void onGachaLayoutCompleted(engine::CCNode* sender, void* response);
    void pressedCaptionBack(engine::CCObject* sender);
    bool isPublisherBuild() const { return m_configValue == kPublisherBuild; }

    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;
    CCBNaviCharactor* _naviChara = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    std::vector<CCBScenePartsButtonBig*> m_buttons;  // held by the list
    engine::CCNode* m_gachaBadge = nullptr;          // held by its button
    int m_configValue = 0;
    bool m_leaving = false;
    bool m_gachaLayoutRequest = false;
    bool m_positioned = false;
    DialogObj* m_shopDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneShopLoader, CCBSceneShop, engine::CCLayerLoader);
