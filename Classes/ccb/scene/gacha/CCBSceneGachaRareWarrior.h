#pragma once
// Gem draw: one dialog with the player's gems, the price of one and of ten draws and, for
// layouts with free draws, the draws left and a live countdown to the next one. A draw asks
// whether the server is alive, runs the new-assets check, sends "gacha/exec", stores the maps
// and the new gems and opens the gem staging. Too few gems start the publisher payment
// under tag 6, which comes back to the gacha menu.
// Touch, leaving and the scene timelines are the draw scenes' shared steps (GachaDrawScene).

#include <cstdint>
#include <string>

#include "ccb/scene/CCBScenePaymentLayer.h"
#include "ccb/scene/gacha/GachaDrawScene.h"
#include "ccb/sceneparts/TouchLayer.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
}

class CCBSceneGachaRareWarrior : public GachaDrawScene<CCBScenePaymentLayer>, public TouchLayerDelegate {
public:
    // The campaign and box draws are this scene under their own payment tag.
    explicit CCBSceneGachaRareWarrior(int payTag = AndroidPay::kTagGachaRareWarrior) : GachaDrawScene(payTag) {}
    ~CCBSceneGachaRareWarrior() override;
    CREATE_FUNC(CCBSceneGachaRareWarrior);

    virtual void drawingGacha();
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void pressedDialogButtonName(const std::string& name) override;
    virtual void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent) { pressedBack(sender); }
    void keyBackClicked() override { pressedBack(nullptr); }
    // The countdown refresh, every second while a future free draw is shown.
    virtual void setLeftTime(float dt);

    // How many draws (0 to 10 before the limits) the gems pay for at that price and discount.
    static int drawableCount(int cost, double tenTimeDiscount, int64_t gems);

    // What tests read.
    int getDrawableCount() const { return m_drawableCount; }
    int getDrawCount() const { return m_drawCount; }
    DialogObj* getDrawDialog() const { return m_drawDialog; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getPaymentErrorDialog() const { return m_errorDialog; }
    engine::CCLabelBMFont* getFreeLine() const { return m_freeLine; }
    engine::CCLabelBMFont* getCountdownLine() const { return m_countdownLine; }

    static int sNextFreeSeconds;

protected:
    void openPaymentErrorDialog() override;
    void paymentCompleted() override;

    // ---- What the campaign and box draws change ----
    // The layout's values beyond the gem draw's.
    virtual void readLayout(engine::CCDictionary* layout) { (void)layout; }
    // The free-draw state the scene keeps, when it changed since the layout was read.
    virtual void readFreeDraws();
    virtual void openRareGachaDialog();
    // The reply of "gacha/exec" after the server data: the result, the save, the next scene.
    virtual void drawReplied(const picojson::value& reply);
    virtual void storeFreeDraws(const picojson::value& reply);
    void openGachaDrawingConfirmDialog();
    void singleDraw();
    void createPostData(picojson::object& body) const;
    engine::CCNode* dialogParent();
    int tenDrawPrice() const;

    engine::CCControlButton* m_ccbBackButton = nullptr;
    engine::CCNode* m_ccbDialogNode = nullptr;

    int m_cost = 0;
    std::string m_buttonName;
    std::string m_gachaId;
    std::string m_nextValidTime;
    int m_leftFreeTimes = 0;
    double m_tenTimeDiscount = 1.0;
    int m_boxMapMax = 0;
    int64_t m_gemTotal = 0;
    int m_drawableCount = 0;
    int m_drawCount = 0;
    bool m_isDrawing = false;
    bool m_isRequesting = false;
    bool m_countdown = false;
    DialogObj* m_confirmDialog = nullptr;
    DialogObj* m_errorDialog = nullptr;
    engine::CCLabelBMFont* m_freeLine = nullptr;       // held by the draw dialog
    engine::CCLabelBMFont* m_countdownLine = nullptr;  // held by the draw dialog

private:
    void checkAliveDataCompleted(engine::CCNode* sender, void* response);
    bool assetsMissing();
    void setFreeLines();
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }
};

CCB_DECLARE_LOADER(CCBSceneGachaRareWarriorLoader, CCBSceneGachaRareWarrior, engine::CCLayerLoader);
