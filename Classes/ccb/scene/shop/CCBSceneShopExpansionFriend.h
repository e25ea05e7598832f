#pragma once
// Capacity expansion of the friend list: a confirmation, "friend/friend_extend", five more
// places and the price of id 3 taken locally, free gems first, then a fanfare hand-over back
// to the shop music. Short gems lead to the gem product list; the success returns to the
// quest scene (parameter 1), the gacha menu (2) or the shop.

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/scene/shop/ShopPageFrame.h"

class ConnectStatus;

class CCBSceneShopExpansionFriend : public ShopPageFrame<CCBSceneLayer> {
public:
    static constexpr int kPriceId = 3;
    static constexpr int kMostOffered = 95;  // the largest friend maximum still offered
    static constexpr int kLeastGems = 10;    // fewer gems lead to the gem shop
    static constexpr int kStep = 5;
    enum Return { kReturnQuest = 1, kReturnGacha = 2 };

    CCBSceneShopExpansionFriend();
    ~CCBSceneShopExpansionFriend() override;
    CREATE_FUNC(CCBSceneShopExpansionFriend);

    void onEnter() override;
    void pressedDialogButtonName(const std::string& name) override;

    // What tests read.
    DialogObj* getSceneDialog() const { return m_sceneDialog; }
    bool isHandingOver() const { return m_handingOver; }

protected:
    // Also while the fanfare hands back to the shop music.
    bool holdsLeaving() const override { return m_leaving || m_handingOver; }

private:
    int price() const;
    void openDialog(const std::string& title, const std::string& text, const std::string& info, bool atCentre,
                    const DialogCustomBtnSeting* buttons, int count);
    void pressedExpansionOk();
    void onExpansionCompleted(engine::CCNode* sender, void* response);
    void onJingleEnd(float dt);
    void setInputEnabled(bool enabled);
    const char* returnScene() const;

    ConnectStatus* m_status = nullptr;  // retained
    int m_capacity = 0;
    int m_totalGems = 0;
    bool m_handingOver = false;
};

CCB_DECLARE_LOADER(CCBSceneShopExpansionFriendLoader, CCBSceneShopExpansionFriend, engine::CCLayerLoader);
