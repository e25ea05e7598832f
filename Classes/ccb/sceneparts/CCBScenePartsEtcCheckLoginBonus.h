#pragma once
// The login bonus card of the other menu: a list container holding one stamp overview, shown
// without its close button.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "data/LoginBonusData.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCLayerLoader.h"

struct BoundMember;

class CCBScenePartsStampOverview;
class CCBScenePartsStampOverviewDelegate;

class CCBScenePartsEtcCheckLoginBonus : public CCBScenePartslListContainer,
                                        public engine::CCBAnimationManagerDelegate {
public:
    CCBScenePartsEtcCheckLoginBonus() = default;
    ~CCBScenePartsEtcCheckLoginBonus() override;
    CREATE_FUNC(CCBScenePartsEtcCheckLoginBonus);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // Takes its scroll view on entering the stage.
    void onEnter() override;
    void completedAnimationSequenceNamed(const char*) override {}

    // Hands the overview its host and the data, hides its close button and shows it.
    void initStampOverview(LoginBonusData data, CCBScenePartsStampOverviewDelegate* delegate);
    void setScrollTouchEnabled(bool enabled);

    CCBScenePartsStampOverview* getStampOverview() const { return _ccbStampOverview; }

private:
    std::vector<BoundMember> boundMembers();

    CCBScenePartsStampOverview* _ccbStampOverview = nullptr;  // member, retained
};

CCB_DECLARE_LOADER(CCBScenePartsEtcCheckLoginBonusLoader, CCBScenePartsEtcCheckLoginBonus, engine::CCLayerLoader);
