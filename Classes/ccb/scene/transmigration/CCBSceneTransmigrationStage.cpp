#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"

#include <cstring>

#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const char* const kBaseSelectScene = "CCBSceneTransmigrationBaseSelect.ccbi";

MasterMonsterData kindOf(int monsterId)
{
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &kind);
    return kind;
}

int motionOf(int monsterId) { return kindOf(monsterId).motion_id; }

std::string line(const char* key, const std::string& name)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), {name});
}

} // namespace

CCBSceneTransmigrationStage::CCBSceneTransmigrationStage() : TransmigrationStageBase(kBaseSelectScene, "rebirth") {}

CCBSceneTransmigrationStage::~CCBSceneTransmigrationStage() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTransmigrationStage::boundMembers()
{
    return {
        boundMember("_ccbBase", _ccbBase),
    };
}

bool CCBSceneTransmigrationStage::assignBase(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCNode* CCBSceneTransmigrationStage::getMonsterAnimation() const
{
    CCNode* host = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    return host ? host->getChildByTag(kAnimationTag) : nullptr;
}

void CCBSceneTransmigrationStage::setAnimation(int kind)
{
    CCNode* host = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    if (!host) {
        return;
    }
    host->removeChildByTag(kAnimationTag, true);
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(kind);
    if (CCNode* animation = file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr) {
        host->addChild(animation, 1, kAnimationTag);
    }
}

void CCBSceneTransmigrationStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimation(s_SerialId);
    startStaging(s_SerialId, _ccbBase, motionOf);
}

// ---- Timeline callbacks ----

void CCBSceneTransmigrationStage::playSound2(CCNode* sender)
{
    TransmigrationStageBase::playSound2(sender);
    m_skippable = false;
}

void CCBSceneTransmigrationStage::baseMonsterVisibleOff(CCNode*)
{
    setAnimation(m_record.trans_id);
    logStep("staging shows the reborn kind %d", m_record.trans_id);
}

void CCBSceneTransmigrationStage::openDialog(CCNode*)
{
    std::string base = kindOf(s_SerialId).name;
    std::string reborn = kindOf(m_record.trans_id).name;
    const bool english = DungeonClearInfo::getCurrentLanguage() == 0;
    if (english) {
        base = KvMacro::getArticleStr(base.c_str(), 0) + base;
        reborn = KvMacro::getArticleStr(reborn.c_str(), 0) + reborn;
    }
    std::string first = line("CCBSCENETRANSMIGRATIONSTAGE_441_0", base);
    if (english) {
        first = KvMacro::capitalizeStr(first.c_str());
    }
    const std::string lines[3] = {first, line("CCBSCENETRANSMIGRATIONSTAGE_442_0", reborn),
                                  CCLocalizedString("CCBSCENETRANSMIGRATIONSTAGE_443_0", "")};
    showResultDialog(lines, kCCTextAlignmentCenter, kDialogItemAlignCenter);
}
