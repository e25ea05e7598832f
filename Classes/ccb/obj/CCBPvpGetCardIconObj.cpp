#include "ccb/obj/CCBPvpGetCardIconObj.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "data/MasterExtraQuestData.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBPvpGetCardIconObj::kPvpFile = "interface/obj/CCBPvpGetCardIconObj.ccbi";
const char* const CCBPvpGetCardIconObj::kRewardPicture = "images/icon/item/pvp_reward_%d.png";

CCBPvpGetCardIconObj* CCBPvpGetCardIconObj::readObjFile()
{
    return dynamic_cast<CCBPvpGetCardIconObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kPvpFile));
}

void CCBPvpGetCardIconObj::initMapData(const MasterExtraQuestData& map, CCNode* parent, int serialId, int index,
                                       bool newFlag, int prizeOrder)
{
    m_rewardType = kRewardMap;
    m_prizeOrder = prizeOrder;
    CCBMapIconObj::initMapData(map, parent, serialId, index, newFlag);
}

void CCBPvpGetCardIconObj::initItemData(int rewardType, CCNode* parent, int prizeOrder, int index)
{
    MasterExtraQuestData none;
    CCBMapIconObj::initMapData(none, parent, 0, index, false);
    m_rewardType = rewardType;
    m_prizeOrder = prizeOrder;
}

void CCBPvpGetCardIconObj::openAction()
{
    if (m_rewardType == kRewardMap) {
        CCBMapIconObj::openAction();
        return;
    }
    if (iconpictures::setWholePicture(getMapIcon(), iconpictures::format(kRewardPicture, m_rewardType))) {
        getMapIcon()->setVisible(true);
    }
    if (!runTimeline("IconOpen")) {
        completedAnimationSequenceNamed("IconOpen");
    }
}
