#include "ccb/sceneparts/CCBScenePartsIconListView.h"

#include "data/KvSaveDataManager.h"

namespace {

// The option record's field that holds the saved target of a sort mode; null for none.
int* savedTargetOf(SaveOptionData& option, int mode)
{
    switch (mode) {
    case -1: return nullptr;
    case 3: return &option.sortTargetPowerUpMat;
    case 4: return &option.sortTargetMonsterSell;
    case 5: return &option.sortTargetEtcRef;
    default: return &option.sortTarget;
    }
}

void saveOptions(KvSaveDataManager* save)
{
    save->saveOptionData();
    save->serializeDebug();
}

} // namespace

int CCBScenePartsIconListView::getSavedSortTarget() const
{
    int* saved = savedTargetOf(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData(), m_sortTargetMode);
    return saved ? *saved : 0;
}

void CCBScenePartsIconListView::selectSortList(int target)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (int* saved = savedTargetOf(save->getSaveOptionData(), m_sortTargetMode)) {
        *saved = target;
        saveOptions(save);
    }
}

void CCBScenePartsIconListView::selectExtMapSortList(int target)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().sortTargetExtraMap = target;
    saveOptions(save);
}

void CCBScenePartsIconListView::selectRefinementList(int target)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().refinementTarget = target;
    saveOptions(save);
}

int CCBScenePartsIconListView::toggleRefinementList()
{
    int current = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().refinementTarget;
    int next = current >= 0 && current < 6 ? current + 1 : 0;
    selectRefinementList(next);
    return next;
}
