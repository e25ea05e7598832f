#pragma once
// The first-start recommendation panel ("interface/sceneparts/CCBScenePartsFirstRecommend.ccbi"):
// one of three region characters by kind.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCSprite;
}

class CCBScenePartsFirstRecommend : public engine::CCNode, public CCBSceneHandler {
public:
    CCBScenePartsFirstRecommend() = default;
    ~CCBScenePartsFirstRecommend() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsFirstRecommend)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    using engine::CCNode::init;
    void init(int kind) { refresh(kind); }
    // 0 and 3 the first character, 1 the second, 2 and -1 the third; other kinds change nothing.
    void refresh(int kind);

private:
    BoundMembers boundMembers();

    engine::CCSprite* _ccbSpriteCharaGi = nullptr;
    engine::CCSprite* _ccbSpriteCharaGo = nullptr;
    engine::CCSprite* _ccbSpriteCharaSyoku = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsFirstRecommendLoader, CCBScenePartsFirstRecommend, engine::CCNodeLoader);
