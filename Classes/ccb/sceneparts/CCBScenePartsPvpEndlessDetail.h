#pragma once
// The rewards of an endless event by the streak that earns them, under a title picture and
// the player's best streak; earned rewards are grey and stamped. The frame grows to hold them.

#include <string>

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCScale9Sprite;
}

class CCBScenePartsPvpEndlessDetail : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr const char* kFile = "interface/sceneparts/pvp/CCBScenePartsPvpEndlessDetail.ccbi";
    static constexpr const char* kStamp = "images/layout/icon_login_stamp_s.png";

    CCBScenePartsPvpEndlessDetail() = default;
    ~CCBScenePartsPvpEndlessDetail() override;
    CREATE_FUNC(CCBScenePartsPvpEndlessDetail);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void initEndlessReward(const pvpendlessbattledata::endlesseventdata& event);
    float getFrameHeight() const;
    static std::string getRewardMessage(const pvprewarddata::pvprewarddatastruct& reward);

private:
    void drawHeader_(int bestStreak, float y);
    void drawLine_(float y);
    void drawTitle_(int streak, float y);
    void drawItemName_(const pvprewarddata::pvprewarddatastruct& reward, float y, bool earned);
    void drawStamp_(float y);
    engine::CCNode* canvas();

    BoundMembers boundMembers();

    engine::CCScale9Sprite* _ccbNodeOutFrame = nullptr;  // bound, retained
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEndlessDetailLoader, CCBScenePartsPvpEndlessDetail, engine::CCLayerLoader);
