#pragma once
// The missions of the quest being played, one row each from the top down: icon, name, state,
// reward and clear mark, completed missions greyed. The rows are children of m_ccbContent
// tagged with their mission id.

#include <string>
#include <vector>

#include "ccb/sceneparts/CCBScenePartslListContainer.h"

struct BoundMember;

class CCBScenePartsListQuestMission : public CCBScenePartslListContainer {
public:
    CCBScenePartsListQuestMission() = default;
    ~CCBScenePartsListQuestMission() override;
    CREATE_FUNC(CCBScenePartsListQuestMission);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void createAllCell() override;
    // Nothing when no row has that id.
    void setMissionStateString(int missionId, const std::string& text);
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    std::vector<BoundMember> boundMembers();

    engine::CCNode* m_ccbContent = nullptr;  // member, retained
};

CCB_DECLARE_LOADER(CCBScenePartsListQuestMissionLoader, CCBScenePartsListQuestMission, engine::CCLayerLoader);
