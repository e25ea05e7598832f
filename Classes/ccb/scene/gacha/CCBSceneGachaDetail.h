#pragma once
// Gacha detail scene: the selected layout's banner, description, remaining count, free-draw
// badge and a button to its draw scene. A box layout offers the box reset for gems, with the
// publisher payment under tag 8 when the gems fall short; a reset reopens the page.

#include <cstdint>
#include <string>

#include "ccb/scene/CCBScenePaymentLayer.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCScale9Sprite;
class CCSprite;
}

class CCBObjIconBadge;
class CCBScenePartsCaption;
class CCBScrollbarObj;

class CCBSceneGachaDetail : public CCBScenePaymentLayer, public engine::CCScrollViewDelegate {
public:
    CCBSceneGachaDetail() : CCBScenePaymentLayer(AndroidPay::kTagGachaDetail) {}
    ~CCBSceneGachaDetail() override;
    CREATE_FUNC(CCBSceneGachaDetail);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void setTouchEnabled(bool enabled) override;

    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent) { pressedBack(sender); }
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedResetButton(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override { pressedBack(nullptr); }
    void pressedFooterMenu(engine::CCObject* target) override;
    // Leaves once only; setSeneOut leaves even when leaving has started.
    void setSceneOut(const char* file);
    void setSeneOut(const char* file);

    // What tests read.
    DialogObj* getResetDialog() const { return m_resetDialog; }
    DialogObj* getPaymentErrorDialog() const { return m_errorDialog; }
    const std::string& getRemainCountText() const { return m_remainCountText; }
    int getLineCount() const { return m_lines; }
    bool isLeaving() const { return m_leaving; }
    engine::CCScale9Sprite* getGachaFrame() const { return _ccbGachaFrame; }
    engine::CCSprite* getGachaBanner() const { return _ccbGachaBanner; }
    engine::CCControlButton* getGachaButton() const { return _ccbGachaButton; }
    engine::CCControlButton* getBoxResetButton() const { return _ccbBoxResetButton; }
    CCBObjIconBadge* getGachaCount() const { return _ccbGachaCount; }

protected:
    void openPaymentErrorDialog() override;
    void paymentCompleted() override;

private:
    void readLayout();
    void buildNormalPage();
    void buildEventPage();
    void buildPeriodPage();
    void applyNormalLineLayout();
    void applyEventLineLayout();
    void bindScrollBar();
    void openResetDialog();
    void leave(const char* file);
    bool isBoxFull() const { return m_boxItemCount == m_boxMaxItemCount; }

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbDialogNormal = nullptr;
    engine::CCNode* _ccbDialogEvent = nullptr;
    engine::CCSprite* _ccbGachaBanner = nullptr;
    engine::CCSprite* _ccbEventGachaBanner = nullptr;
    engine::CCLabelBMFont* _ccbGachaDetailText = nullptr;
    engine::CCLabelBMFont* _ccbGachaButtonText = nullptr;
    engine::CCLabelBMFont* _ccbEventGachaDateText = nullptr;
    engine::CCLabelBMFont* _ccbEventGachaButtonText = nullptr;
    engine::CCLabelBMFont* _ccbBoxResetButtonText = nullptr;
    CCBObjIconBadge* _ccbGachaCount = nullptr;
    engine::CCScale9Sprite* _ccbGachaFrame = nullptr;
    engine::CCScale9Sprite* _ccbEventGachaFrame = nullptr;
    engine::CCControlButton* _ccbGachaButton = nullptr;
    engine::CCControlButton* _ccbEventGachaButton = nullptr;
    engine::CCControlButton* _ccbBoxResetButton = nullptr;
    engine::CCScrollView* m_ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    int m_buttonType = 0;
    int m_stage = 0;
    int m_cost = 0;
    std::string m_description;
    std::string m_bannerFileName;
    std::string m_buttonName;
    std::string m_gachaId;
    std::string m_nextValidTime;
    int m_leftFreeTimes = 0;
    int m_boxItemCount = 0;
    int m_boxResetCost = 0;
    int m_boxMaxItemCount = 0;
    std::string m_remainCountText;
    int64_t m_gemTotal = 0;
    int m_lines = 0;
    bool m_scrollBarReady = false;
    bool m_leaving = false;
    DialogObj* m_resetDialog = nullptr;
    DialogObj* m_errorDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneGachaDetailLoader, CCBSceneGachaDetail, engine::CCLayerLoader);
