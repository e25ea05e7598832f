#pragma once
// One mission row ("interface/obj/CCBQuestMissionObj.ccbi"): its icon "_ccbIcon", the texts
// "_ccbMissionName", "_ccbMissionState" and "_ccbMissionReward", the clear mark "_ccbClear"
// and the two bases "_ccbBaseNonComplete" and "_ccbBaseComplete". Greyed out, the texts are
// grey; otherwise white with the reward yellow.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}

class CCBQuestMissionObj : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;
    static const engine::ccColor3B kGrey;
    static const engine::ccColor3B kRewardYellow;

    CCBQuestMissionObj() = default;
    ~CCBQuestMissionObj() override;
    CREATE_FUNC(CCBQuestMissionObj);
    // A row read from its file; null when the file has none.
    static CCBQuestMissionObj* readObjFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // False (the icon unchanged) when the picture cannot be loaded.
    bool setIcon(const std::string& file);
    void setMissionName(const std::string& text);
    void setMissionStateString(const std::string& text);
    void setMissionReward(const std::string& text);
    void setClearVisible(bool visible);
    void setBaseNonCompleteVisible(bool visible);
    void setBaseCompleteVisible(bool visible);
    void setGlayOut(bool grey);

    engine::CCSprite* getIcon() const { return m_icon; }
    engine::CCLabelTTF* getMissionName() const { return m_name; }
    engine::CCLabelTTF* getMissionState() const { return m_state; }
    engine::CCLabelTTF* getMissionReward() const { return m_reward; }
    engine::CCNode* getClear() const { return m_clear; }
    engine::CCNode* getBaseNonComplete() const { return m_baseNonComplete; }
    engine::CCNode* getBaseComplete() const { return m_baseComplete; }

private:
    BoundMembers boundMembers();

    engine::CCSprite* m_icon = nullptr;  // members, retained
    engine::CCLabelTTF* m_name = nullptr;
    engine::CCLabelTTF* m_state = nullptr;
    engine::CCLabelTTF* m_reward = nullptr;
    engine::CCNode* m_clear = nullptr;
    engine::CCNode* m_baseNonComplete = nullptr;
    engine::CCNode* m_baseComplete = nullptr;
};

CCB_DECLARE_LOADER(CCBQuestMissionObjLoader, CCBQuestMissionObj, engine::CCNodeLoader);
