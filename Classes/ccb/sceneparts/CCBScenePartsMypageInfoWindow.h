#pragma once
// The home page's window of how full the monster box and the friend list are, and the
// friend points. A full (or over-full) count is red.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsMypageInfoWindow : public engine::CCLayer, public CCBSceneHandler {
public:
    CCBScenePartsMypageInfoWindow() = default;
    ~CCBScenePartsMypageInfoWindow() override;
    CREATE_FUNC(CCBScenePartsMypageInfoWindow);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setCountMonster(int current, int max);
    void setCountFriend(int current, int max);
    void setFriendPt(int points);

    engine::CCNode* getMonsterCurrent() const { return _ccbLabelCountMonsterCrt; }
    engine::CCNode* getMonsterMax() const { return _ccbLabelCountMonsterMax; }
    engine::CCNode* getFriendCurrent() const { return _ccbLabelCountFriendCrt; }
    engine::CCNode* getFriendMax() const { return _ccbLabelCountFriendMax; }
    engine::CCNode* getFriendPt() const { return _ccbLabelFriendPt; }

private:
    static void setCount(engine::CCNode* currentLabel, engine::CCNode* maxLabel, int current, int max);

    BoundMembers boundMembers();

    engine::CCNode* _ccbLabelCountMonsterCrt = nullptr;  // members, retained
    engine::CCNode* _ccbLabelCountMonsterMax = nullptr;
    engine::CCNode* _ccbLabelCountFriendCrt = nullptr;
    engine::CCNode* _ccbLabelCountFriendMax = nullptr;
    engine::CCNode* _ccbLabelFriendPt = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsMypageInfoWindowLoader, CCBScenePartsMypageInfoWindow, engine::CCLayerLoader);
