#pragma once
// Friend-point draw: one dialog with the player's friend points, the price of one draw and of
// as many as the points pay for (up to ten), and the free draws with a live countdown. A draw
// asks whether the server is alive, runs the new-assets check, sends "gacha/exec", stores the
// maps and the points left and opens the friend staging. There is nothing to pay with gems.
// Touch, leaving and the scene timelines are the draw scenes' shared steps (GachaDrawScene).

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/scene/gacha/GachaDrawScene.h"

namespace engine {
class CCLabelBMFont;
}

class CCBSceneGachaFriend : public GachaDrawScene<CCBSceneLayer> {
public:
    CCBSceneGachaFriend() = default;
    ~CCBSceneGachaFriend() override;
    CREATE_FUNC(CCBSceneGachaFriend);

    virtual void drawingGacha();
    virtual void checkAliveDataCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent) { pressedBack(sender); }
    void keyBackClicked() override { pressedBack(nullptr); }
    // The countdown refresh, every second while it is scheduled.
    void setLeftTime(float dt);

    // How many draws (at most ten) the points pay for; a cost below 1 allows one.
    static int drawableCount(int cost, int friendPoints);

    // What tests read.
    int getDrawableCount() const { return m_drawableCount; }
    int getDrawCount() const { return m_drawCount; }
    DialogObj* getDrawDialog() const { return m_drawDialog; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    engine::CCLabelBMFont* getFreeLine() const { return m_freeLine; }
    engine::CCLabelBMFont* getCountdownLine() const { return m_countdownLine; }
    bool isCountingDown() const { return m_countdown; }

    static int sNextFreeSeconds;

private:
    void openFriendGachaDialog();
    void openGachaDrawingConfirmDialog();
    void singleDraw();
    void setFreeLines();
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }
    int pluralPrice() const;
    void readFreeDraws();

    engine::CCNode* m_ccbDialogNode = nullptr;

    int m_buttonType = 0;
    int m_cost = 0;
    std::string m_buttonName;
    std::string m_gachaId;
    std::string m_nextValidTime;
    int m_leftFreeTimes = 0;
    double m_tenTimeDiscount = 1.0;
    int m_boxMapMax = 0;
    int m_friendPoints = 0;
    int m_drawableCount = 0;
    int m_drawCount = 0;
    bool m_isDrawing = false;
    bool m_isRequesting = false;
    bool m_countdown = false;
    DialogObj* m_confirmDialog = nullptr;
    engine::CCLabelBMFont* m_freeLine = nullptr;       // held by the draw dialog
    engine::CCLabelBMFont* m_countdownLine = nullptr;  // held by the draw dialog
};

CCB_DECLARE_LOADER(CCBSceneGachaFriendLoader, CCBSceneGachaFriend, engine::CCLayerLoader);
