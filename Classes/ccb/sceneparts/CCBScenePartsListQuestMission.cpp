#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"

#include <algorithm>

#include "ccb/obj/CCBQuestMissionObj.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/BannerManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MissionData.h"
#include "data/MissionGroupData.h"
#include "data/MissionManager.h"
#include "data/SaveQuestData.h"

using namespace engine;

CCBScenePartsListQuestMission::~CCBScenePartsListQuestMission() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsListQuestMission::boundMembers()
{
    return {
        boundMember("m_ccbContent", m_ccbContent),
    };
}

bool CCBScenePartsListQuestMission::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

std::vector<std::string> CCBScenePartsListQuestMission::split(const std::string& text, const std::string& separator)
{
    return BannerManager::split(text, separator);
}

void CCBScenePartsListQuestMission::createAllCell()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getMissionDataFromLocalStrage();
    MissionManager* missions = MissionManager::sharedMissionManager();
    MissionParam param;
    missions->getParam(param);
    const int questId = param.firstQuestId;

    SaveQuestData quest;
    std::vector<std::string> completed;
    if (save->getQuestData(questId, &quest) && !quest.missionState.empty()) {
        completed = split(quest.missionState, ",");
    }
    MissionGroupData group;
    KvMasterDataManager::sharedMasterDataManager()->getMissionData(questId, &group);
    if (!m_ccbContent) {
        return;
    }
    m_ccbContent->removeAllChildrenWithCleanup(true);

    float height = 0.f;
    float y = 0.f;
    for (const MissionData& mission : group.missions) {
        CCBQuestMissionObj* row = CCBQuestMissionObj::readObjFile();
        if (!row) {
            continue;
        }
        const float rowHeight = row->getContentSize().height;
        row->setAnchorPoint(CCPoint(0.5f, 0.5f));
        row->setPosition(CCPoint(-30.f, y - rowHeight / 2));
        row->setIcon("images/layout/" + missions->getIconResourceName(questId, mission.id, false) + ".png");
        const std::vector<int> conditions = {mission.mission_condition_1, mission.mission_condition_2,
                                             mission.mission_condition_3};
        row->setMissionName(missions->getMissionName(mission.mission_type, conditions));
        const bool done = std::find(completed.begin(), completed.end(), std::to_string(mission.id)) != completed.end();
        row->setMissionStateString(done ? missions->getMissionStateComplete(mission.mission_type, conditions)
                                        : missions->getMissionStateInit(mission.mission_type, conditions));
        row->setClearVisible(done);
        row->setBaseCompleteVisible(done);
        row->setBaseNonCompleteVisible(!done);
        row->setGlayOut(done);
        row->setMissionReward(missions->getMissionReward(mission.mission_reward_id));
        row->setTag(mission.id);
        m_ccbContent->addChild(row);
        height += rowHeight;
        y -= rowHeight;
    }
    setContentSize(CCSize(getContentSize().width, height));
    m_ccbContent->setPosition(CCPoint(160.f, height));
}

void CCBScenePartsListQuestMission::setMissionStateString(int missionId, const std::string& text)
{
    if (auto* row = m_ccbContent ? dynamic_cast<CCBQuestMissionObj*>(m_ccbContent->getChildByTag(missionId)) : nullptr) {
        row->setMissionStateString(text);
    }
}
