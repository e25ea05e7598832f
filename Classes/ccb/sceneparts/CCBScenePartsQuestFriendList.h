#pragma once
// A placeholder row of the helper selection list; its "_text_Lv" label shows the level
// caption as soon as the file is read.

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsQuestFriendList : public CCBSceneLayer {
public:
    static const char* const kFile;

    CCBScenePartsQuestFriendList() = default;
    ~CCBScenePartsQuestFriendList() override = default;
    CREATE_FUNC(CCBScenePartsQuestFriendList);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
};

CCB_DECLARE_LOADER(CCBScenePartsQuestFriendListLoader, CCBScenePartsQuestFriendList, engine::CCLayerLoader);
