#pragma once
// A row of the gacha detail list: holders "m_ccbMonsterIcon" and "m_ccbRankIcon" and the
// labels "m_ccbName" and "m_ccbSkill".

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelTTF;
}

class CCBGachaDetailObj : public engine::CCNode, public CCBSceneHandler {
public:
    CCBGachaDetailObj() = default;
    ~CCBGachaDetailObj() override;
    CCB_CREATE_WITHOUT_INIT(CCBGachaDetailObj)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    engine::CCNode* getMonsterIcon() const { return m_monsterIcon; }
    engine::CCNode* getRankIcon() const { return m_rankIcon; }
    engine::CCLabelTTF* getName() const { return m_name; }
    engine::CCLabelTTF* getSkill() const { return m_skill; }

private:
    BoundMembers boundMembers();

    engine::CCNode* m_monsterIcon = nullptr;  // retained
    engine::CCNode* m_rankIcon = nullptr;
    engine::CCLabelTTF* m_name = nullptr;
    engine::CCLabelTTF* m_skill = nullptr;
};

CCB_DECLARE_LOADER(CCBGachaDetailObjLoader, CCBGachaDetailObj, engine::CCNodeLoader);
