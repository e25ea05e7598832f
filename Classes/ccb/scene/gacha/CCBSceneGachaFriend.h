#pragma once
// Friend-point draw: one dialog with the player's friend points, the price of one draw and of
// as many as the points pay for (up to ten), and the free draws with a live countdown. A draw
// asks whether the server is alive, runs the new-assets check, sends "gacha/exec", stores the
// maps and the points left and opens the friend staging. There is nothing to pay with gems.
// Touch, leaving and the scene timelines are the draw scenes' shared steps (GachaDrawScene).

#include <string>

#include "ccb/scene/gacha/GachaDrawScene.h"
#include "ccb/scenebase/CCBSceneLayer.h"

class CCBSceneGachaFriend : public GachaDrawScene<CCBSceneLayer> {
public:
    CCBSceneGachaFriend() = default;
    ~CCBSceneGachaFriend() override;
    CREATE_FUNC(CCBSceneGachaFriend);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent) { pressedBack(sender); }
    void keyBackClicked() override { pressedBack(nullptr); }

    // How many draws (at most ten) the points pay for; a cost below 1 allows one.
    static int drawableCount(int cost, int friendPoints);

protected:
    void openDrawDialog() override { openFriendGachaDialog(); }
    int freeDrawKind() const override;
    void createPostData(picojson::object& body) const override;
    void drawReplied(const picojson::value& reply) override;

private:
    void openFriendGachaDialog();
    void openGachaDrawingConfirmDialog();
    int pluralPrice() const;

    int m_buttonType = 0;
    int m_friendPoints = 0;

    BoundMembers boundMembers();
};

CCB_DECLARE_LOADER(CCBSceneGachaFriendLoader, CCBSceneGachaFriend, engine::CCLayerLoader);
