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
}

class CCBSceneGachaRareWarrior : public GachaDrawScene<CCBScenePaymentLayer>, public TouchLayerDelegate {
public:
    // The campaign and box draws are this scene under their own payment tag.
    explicit CCBSceneGachaRareWarrior(int payTag = AndroidPay::kTagGachaRareWarrior) : GachaDrawScene(payTag) {}
    ~CCBSceneGachaRareWarrior() override;
    CREATE_FUNC(CCBSceneGachaRareWarrior);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent) { pressedBack(sender); }
    void keyBackClicked() override { pressedBack(nullptr); }

    // How many draws (0 to 10 before the limits) the gems pay for at that price and discount.
    static int drawableCount(int cost, double tenTimeDiscount, int64_t gems);

    // What tests read.
    DialogObj* getPaymentErrorDialog() const { return m_errorDialog; }

protected:
    void openPaymentErrorDialog() override;
    void paymentCompleted() override;
    void openDrawDialog() override { openRareGachaDialog(); }
    int freeDrawKind() const override;

    // ---- What the campaign and box draws change ----
    // The layout's values beyond the gem draw's.
    virtual void readLayout(engine::CCDictionary* layout) { (void)layout; }
    virtual void openRareGachaDialog();
    void drawReplied(const picojson::value& reply) override;
    virtual void storeFreeDraws(const picojson::value& reply);
    void openGachaDrawingConfirmDialog();
    void createPostData(picojson::object& body) const override;
    int tenDrawPrice() const;

    BoundMembers boundMembers();

    engine::CCControlButton* m_ccbBackButton = nullptr;

    int64_t m_gemTotal = 0;
    DialogObj* m_errorDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneGachaRareWarriorLoader, CCBSceneGachaRareWarrior, engine::CCLayerLoader);
