#pragma once
// One team's page in the departure check: the leader and four members as thumbnails, the
// leader's leader skill, and the dungeon's guest with its leader skill. Taps on the thumbnails
// go to the scene; their user data tells the slot (0 leader, 1-4 members, 5 guest; none on an
// empty slot).

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
}
class CCBSceneQuestStartCheck;
class CCSaveCharacterData;
struct SaveTeamData;

class CCBScenePartsQuestPanel : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;
    static constexpr int kGuestSlot = 5;

    CCBScenePartsQuestPanel() = default;
    ~CCBScenePartsQuestPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;

    using engine::CCNode::init;
    void init(SaveTeamData* team, int slot, CCBSceneQuestStartCheck* scene);
    void refresh(SaveTeamData* team, int slot);
    CCSaveCharacterData* getGuestData() const { return m_guest; }

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabelLeaderSkillName = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbLabelLeaderSkillText = nullptr;
    engine::CCNode* _ccbNodeLeaderPos = nullptr;
    engine::CCNode* _ccbNodeMember1Pos = nullptr;
    engine::CCNode* _ccbNodeMember2Pos = nullptr;
    engine::CCNode* _ccbNodeMember3Pos = nullptr;
    engine::CCNode* _ccbNodeMember4Pos = nullptr;
    engine::CCNode* _ccbNodeGuestPos = nullptr;
    engine::CCNode* _ccbLabelFriendSkillTitle = nullptr;
    engine::CCLabelBMFont* _ccbLabelFriendSkillName = nullptr;
    engine::CCLabelBMFont* _ccbLabelFriendSkillText = nullptr;

private:
    void refreshGuest();

    CCBSceneQuestStartCheck* m_scene = nullptr;
    CCSaveCharacterData* m_guest = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePartsQuestPanelLoader, CCBScenePartsQuestPanel, engine::CCNodeLoader);
