#pragma once
// A quest area mark of the quest scene files: its background sprite and point mark.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/core/CCNode.h"

struct BoundMember;

namespace engine {
class CCSprite;
}

class CCBScenePartsQuestArea : public engine::CCNode, public engine::CCBMemberVariableAssigner {
public:
    CCBScenePartsQuestArea() = default;
    ~CCBScenePartsQuestArea() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestArea)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    bool onAssignCCBCustomProperty(engine::CCObject*, const char*, engine::CCBValue*) override { return false; }

    engine::CCSprite* getBgNode() const { return _ccbBg; }
    engine::CCNode* getPointMark() const { return _ccbPoint; }

private:
    std::vector<BoundMember> boundMembers();

    engine::CCSprite* _ccbBg = nullptr;  // members, retained
    engine::CCNode* _ccbPoint = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsQuestAreaLoader, CCBScenePartsQuestArea, engine::CCNodeLoader);
