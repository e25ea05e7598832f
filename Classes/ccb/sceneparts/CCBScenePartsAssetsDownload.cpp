#include "ccb/sceneparts/CCBScenePartsAssetsDownload.h"

#include <string>

#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"

using namespace engine;

CCBScenePartsAssetsDownload::~CCBScenePartsAssetsDownload() { CC_SAFE_RELEASE_NULL(_ccbLayer); }

bool CCBScenePartsAssetsDownload::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    if (pTarget == this && std::strcmp(pMemberVariableName, "_ccbLayer") == 0) {
        CC_SAFE_RELEASE_NULL(_ccbLayer);
        _ccbLayer = pNode;
        CC_SAFE_RETAIN(_ccbLayer);
        return true;
    }
    return false;
}

void CCBScenePartsAssetsDownload::init(int unused, int monsterId)
{
    (void)unused;
    const std::string file = "interface/monster/CCB_MS_" + std::to_string(monsterId) + ".ccbi";
    CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    CCNode* monster = reader->readNodeGraphFromFile(file.c_str());
    reader->release();
    if (monster) {
        (_ccbLayer ? _ccbLayer : this)->addChild(monster);
    }
}
