#pragma once
// First-launch region confirmation: the chosen region's page of the carousel; Yes creates the
// player, No and Back return to the scene that opened it.

#include "ccb/scene/CCBSceneFirstCarousel.h"
#include "data/SaveCharacterData.h"

class CCBSceneFirstConfirm : public CCBSceneFirstCarousel {
public:
    CCBSceneFirstConfirm() = default;
    ~CCBSceneFirstConfirm() override = default;
    CREATE_FUNC(CCBSceneFirstConfirm);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedYes(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedNo(engine::CCObject* sender, engine::CCControlEvent event) override;

    // The chosen region 1 to 3; -1 at start, 0 after "No" on the recommendation.
    static int m_selectRegion;

protected:
    int& region() override { return m_selectRegion; }
    const char* regionTextKey() const override { return "CCBSCENEFIRSTCONFIRM_498_0"; }

private:
    std::string m_previousScene;  // the scene parameter: the file of the scene that opened it
};

// The new player's characters: three for each starting region r (1 to 3), records 3(r - 1) to
// 3(r - 1) + 2, each at level 1 and skill level 1.
extern const SaveCharacterData g_firstCharaData[9];
// The region characters' names, in region order (the same texts in both).
extern const char* const g_CharaName[3];
extern const char* const g_firstCharaName[3];

CCB_DECLARE_LOADER(CCBSceneFirstConfirmLoader, CCBSceneFirstConfirm, engine::CCLayerLoader);
