#include "ccb/sceneparts/CCBScenePartsListTransmigrationSkillBaseList.h"

#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/TutorialManager.h"

const char* const CCBScenePartsListTransmigrationSkillBaseList::kRowPath =
    "interface/sceneparts/CCBScenePartsButtonTransmigrationSkillBase.ccbi";
int CCBScenePartsListTransmigrationSkillBaseList::_target_skill = 0;

CCBScenePartsListTransmigrationSkillBaseList::CCBScenePartsListTransmigrationSkillBaseList()
    : TransmigrationBaseRowList(Kind{
          kRowPath, "CCBSCENEPARTSLISTTRANSMIGRATIONSKILLBASELIST_252_0", 1800, FIRST_TUTORIAL_TRANSMIGRATION_SKILL,
          [] { return TutorialManager::sharedTutorialManager()->getFirstTransmigrationSkillStep(); }, false, true,
          &CCBSceneTransmigrationSkill::helperGetMaterialList,
          &CCBSceneTransmigrationSkill::helperCheckTransmigrationCost,
          [](int monsterId) {
              MasterTransmigrationSkillData record;
              return KvMasterDataManager::sharedMasterDataManager()->getTransmigrationSkillData(monsterId, &record);
          },
          &_target_skill})
{
}

void CCBScenePartsListTransmigrationSkillBaseList::thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->thumbnailTapEvent(object, touch);
    }
}

void CCBScenePartsListTransmigrationSkillBaseList::thumbnailLongTapEvent(engine::CCObject* object,
                                                                         engine::CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->thumbnailLongTapEvent(object, touch);
    }
}
