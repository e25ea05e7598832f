#pragma once
// The contents panel of the prize box ("interface/sceneparts/pvp/CCBScenePartsPvpGachaPrize.ccbi"):
// prizes left over the total in the title, then one line per prize with how many are left
// and drawn, the class icon above the first prize of each class, drawn-out prizes grey and
// stamped. The frame grows with the lines.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCLabelBMFont;
class CCScale9Sprite;
}
struct PvpGachaRewardData;

class CCBScenePartsPvpGachaPrize : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr const char* kFile = "interface/sceneparts/pvp/CCBScenePartsPvpGachaPrize.ccbi";

    CCBScenePartsPvpGachaPrize() = default;
    ~CCBScenePartsPvpGachaPrize() override;
    CREATE_FUNC(CCBScenePartsPvpGachaPrize);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // Fills the panel from the box contents of the prize box.
    void setRewards();
    // Height of the frame; 0 when it is not bound.
    float getFrameHeight() const;

    // The line text of one prize: its name (the monster's or the map's when it names one)
    // with how many are left and drawn.
    static std::string itemText(const PvpGachaRewardData& reward);

    engine::CCLabelBMFont* getTitleText() const { return _ccbTitleText; }

private:
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbTitleText = nullptr;      // retained
    engine::CCScale9Sprite* _ccbNodeOutFrame = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePartsPvpGachaPrizeLoader, CCBScenePartsPvpGachaPrize, engine::CCLayerLoader);
