#include "ccb/sceneparts/CCBScenePartsTutorialQuestMenuDial.h"

#include <cmath>

#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "data/CampaignDataList.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterQuestData.h"
#include "data/SaveAreaData.h"

namespace {

const char* const kAreaLocation = "LO000001";

} // namespace

int CCBScenePartsTutorialQuestMenuDial::questOfStep(int tutorialStep)
{
    return tutorialStep == 20 ? kFirstQuest : tutorialStep == 40 ? kSecondQuest : 0;
}

void CCBScenePartsTutorialQuestMenuDial::initTutorialAreaMenu()
{
    SaveAreaData saved;
    m_rowCount = 0;
    if (!KvSaveDataManager::sharedSaveDataManager()->getAreaData(kArea, &saved) || saved.state == -1) {
        return;
    }
    MasterAreaData area;
    KvMasterDataManager::sharedMasterDataManager()->getAreaData(kArea, &area);
    if (CCBScenePartsQuestMenu* row = readRow()) {
        placeRow(row, 0);
        row->setMenuText(area.name);
        row->m_locationId = kAreaLocation;
        row->m_id = kArea;
        row->setNewVisible(true);
        row->setDifficult(area.area_difficulty);
        addChild(row);
    }
    m_rowCount = 1;
}

void CCBScenePartsTutorialQuestMenuDial::initTutorialQuestMenu(int tutorialStep)
{
    m_rowCount = 0;
    MasterQuestData quest;
    const int id = questOfStep(tutorialStep);
    if (id == 0 || !KvMasterDataManager::sharedMasterDataManager()->getQuestData(id, &quest) || quest.area_id != kArea) {
        return;
    }
    if (CCBScenePartsQuestMenu* row = readRow()) {
        placeRow(row, 0);
        row->setMenuText(quest.name);
        row->m_locationId = quest.location_id;
        row->m_id = quest.id;
        row->setNewVisible(true);
        row->setDifficult(quest.quest_difficulty);
        row->setUseStamina(
            static_cast<int>(std::trunc(quest.stamina_cost * CampaignDataList::getCampaignStaminaRate(kArea))));
        addChild(row);
    }
    m_rowCount = 1;
}
