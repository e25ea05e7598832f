#include "ccb/sceneparts/CCBScenePartsAssetsDownload.h"

#include <cstring>
#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/core/CCLayer.h"

using namespace engine;

const char* const CCBScenePartsAssetsDownload::kFile = "interface/sceneparts/CCBScenePartsAssetsDownload.ccbi";

CCBScenePartsAssetsDownload::~CCBScenePartsAssetsDownload() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsAssetsDownload::boundMembers()
{
    return {
        boundMember("_ccbLayer", _ccbLayer),
    };
}

bool CCBScenePartsAssetsDownload::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsAssetsDownload::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsAssetsDownload::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsAssetsDownload::init(int, int monsterId)
{
    const std::string file = "interface/monster/CCB_MS_" + std::to_string(monsterId) + ".ccbi";
    CCNode* monster = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str());
    if (monster && _ccbLayer) {
        _ccbLayer->addChild(monster);
    }
}
