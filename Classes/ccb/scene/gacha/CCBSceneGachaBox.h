#pragma once
// Box draw: the gem draw over a box holding a limited number of prizes, one prize a draw, with
// a paid refill of the box. Gold, gem and map-key prizes are shown by the box result; a map
// goes through the gem staging. Too few gems start the publisher payment under tag 7.

#include "ccb/scene/gacha/CCBSceneGachaRareWarrior.h"

class CCBSceneGachaBox : public CCBSceneGachaRareWarrior {
public:
    // The prize types of a box draw.
    enum PrizeType { kPrizeGold = 1, kPrizeGem = 6, kPrizeMap = 7, kPrizeKey = 8 };

    CCBSceneGachaBox() : CCBSceneGachaRareWarrior(AndroidPay::kTagGachaBox) {}
    CREATE_FUNC(CCBSceneGachaBox);

    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender) override;
    void setSeneOut(const char* file) override;
    void onHttpRequestResetFinishCompleted(engine::CCNode* sender, void* response);
    void onLayoutCompleted(engine::CCNode* sender, void* response);

    // The map-key ticket of a prize: the type, a 0 and the serial id ("8012").
    static std::string ticketName(int type, int serialId);

    int getBoxItemCount() const { return m_boxItemCount; }

protected:
    void readLayout(engine::CCDictionary* layout) override;
    void openRareGachaDialog() override;
    void drawReplied(const picojson::value& reply) override;

private:
    void openGachaResetConfirmDialog();
    void sendReset();

    int m_boxItemCount = 0;
    int m_boxResetCost = 0;
    int m_boxMaxItemCount = 0;
};

CCB_DECLARE_LOADER(CCBSceneGachaBoxLoader, CCBSceneGachaBox, engine::CCLayerLoader);
