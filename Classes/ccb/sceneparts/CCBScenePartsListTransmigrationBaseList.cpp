#include "ccb/sceneparts/CCBScenePartsListTransmigrationBaseList.h"

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterTransmigrationData.h"
#include "data/TransmigrationTreeList.h"
#include "data/TutorialManager.h"

const char* const CCBScenePartsListTransmigrationBaseList::kRowPath =
    "interface/sceneparts/CCBScenePartsButtonTransmigrationBase.ccbi";
int CCBScenePartsListTransmigrationBaseList::_target = 0;

CCBScenePartsListTransmigrationBaseList::CCBScenePartsListTransmigrationBaseList()
    : TransmigrationBaseRowList(Kind{
          kRowPath, "CCBSCENEPARTSLISTTRANSMIGRATIONBASELIST_247_0", 1100, FIRST_TUTORIAL_TRANSMIGRATION,
          [] { return TutorialManager::sharedTutorialManager()->getFirstTransmigrationStep(); }, true, false,
          [](int monsterId, std::map<std::string, int> owned) {
              return TransmigrationTreeList::getMaterialList(monsterId, owned);
          },
          &TransmigrationTreeList::getTransmigrationCost,
          [](int monsterId) {
              MasterTransmigrationData record;
              return KvMasterDataManager::sharedMasterDataManager()->getTransmigrationData(monsterId, &record);
          },
          &_target})
{
}

void CCBScenePartsListTransmigrationBaseList::thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->thumbnailTapEvent(object, touch);
    }
}

void CCBScenePartsListTransmigrationBaseList::thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->thumbnailLongTapEvent(object, touch);
    }
}
