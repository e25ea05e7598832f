#include "ccb/scene/tutorial/CCBSceneTutorialTransmigrationStage.h"

#include <cstring>
#include <string>

#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kHomeScene = "CCBSceneTutorialMyPage.ccbi";
const char* const kMonsterFile = "interface/monster/CCB_MS_%09d.ccbi";

std::string nameOf(int serialId)
{
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(serialId, &kind);
    return kind.name;
}

// The tutorial's material ids are their motion ids.
int motionOf(int material) { return material; }

std::string line(const char* key, const std::string& name)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), {name});
}

} // namespace

CCBSceneTutorialTransmigrationStage::CCBSceneTutorialTransmigrationStage() : TransmigrationStageBase(kHomeScene, nullptr)
{
}

CCBSceneTutorialTransmigrationStage::~CCBSceneTutorialTransmigrationStage() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTutorialTransmigrationStage::boundMembers()
{
    return {
        boundMember("_ccbBase", _ccbBase),
    };
}

bool CCBSceneTutorialTransmigrationStage::assignBase(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCNode* CCBSceneTutorialTransmigrationStage::getMonsterPicture() const
{
    CCNode* holder = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    return holder ? holder->getChildByTag(kPictureTag) : nullptr;
}

void CCBSceneTutorialTransmigrationStage::setPicture(int serialId)
{
    CCNode* holder = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    if (!holder) {
        return;
    }
    holder->removeChildByTag(kPictureTag, true);
    const std::string file = iconpictures::format(kMonsterFile, serialId);
    if (CCNode* picture = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str())) {
        holder->addChild(picture, 1, kPictureTag);
    }
}

void CCBSceneTutorialTransmigrationStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setPicture(s_SerialId);
    startStaging(s_SerialId, _ccbBase, motionOf);
}

// ---- Timeline calls ----

void CCBSceneTutorialTransmigrationStage::baseMonsterVisibleOff(CCNode*) { setPicture(m_record.trans_id); }

void CCBSceneTutorialTransmigrationStage::openDialog(CCNode*)
{
    const std::string lines[3] = {line("CCBSCENETUTORIALTRANSMIGRATIONSTAGE_431_0", nameOf(s_SerialId)),
                                  line("CCBSCENETUTORIALTRANSMIGRATIONSTAGE_432_0", nameOf(m_record.trans_id)),
                                  CCLocalizedString("CCBSCENETUTORIALTRANSMIGRATIONSTAGE_433_0", "")};
    showResultDialog(lines, kCCTextAlignmentLeft, kDialogItemAlignCenter);
}
