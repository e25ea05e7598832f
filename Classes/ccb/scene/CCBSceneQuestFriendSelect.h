#pragma once
// A placeholder list of five helper rows, registered with the scene files but opened by no
// scene.

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class CCBScenePartsCommonListView;

class CCBSceneQuestFriendSelect : public CCBSceneLayer {
public:
    static constexpr int kRowCount = 5;

    CCBSceneQuestFriendSelect() = default;
    ~CCBSceneQuestFriendSelect() override;
    CREATE_FUNC(CCBSceneQuestFriendSelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;

    CCBScenePartsCommonListView* getList() const { return _ccbScrollView; }

private:
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneQuestFriendSelectLoader, CCBSceneQuestFriendSelect, engine::CCLayerLoader);
