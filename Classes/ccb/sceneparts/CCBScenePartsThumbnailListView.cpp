#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "common/KvCommon.h"
#include "data/CharacterParameter.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCArray.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

int CCBScenePartsThumbnailListView::g_sortTarget = 0;

namespace {

constexpr int kMarkedBonus = 100000;
constexpr int kMarkedTime = 99900;
constexpr int kSlotBonus = 200000;
const int kSortedKeys[] = {9, 7, 0, 5, 3};
const int kToggleOrder[] = {0, 2, 7, 9, 5};
constexpr int kRefinementCount = 7;

int rowsFor(int count, int columns) { return (count + columns - 1) / columns; }

} // namespace

void CCBScenePartsThumbnailListView::initList(ThumbnailSpriteDelegate* delegate, bool removeFlag,
                                              int sortTargetMode, int listKind)
{
    m_removeList = removeFlag;
    createList(delegate, removeFlag, listKind);
    m_sortTargetMode = sortTargetMode;
    setThumbnailParts();
    sortList();
}

void CCBScenePartsThumbnailListView::addThumbnail(ThumbnailSprite* thumbnail, ThumbnailSpriteDelegate* delegate,
                                                  int z, int& index, int listKind, bool userData)
{
    if (!thumbnail) {
        return;
    }
    thumbnail->setDelegate(delegate);
    if (userData) {
        thumbnail->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    }
    m_container->addChild(thumbnail, z, index);
    m_sortValues.push_back(listKind == 500 && thumbnail->getKind() == ThumbnailSprite::kKindEmpty
                               ? calcSortOrderForWarriorList(index)
                               : calcSortOrder(thumbnail, index, listKind));
    ++index;
}

void CCBScenePartsThumbnailListView::createList(ThumbnailSpriteDelegate* delegate, bool removeFlag, int listKind)
{
    m_container = getContainer();
    m_columns = kColumns;
    if (!m_container) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    int index = 0;
    if (removeFlag) {
        addThumbnail(ThumbnailSprite::createWithRemoveFile(), delegate, 1, index, listKind, false);
    }
    picojson::object characters;
    save->getCharacterDatas(characters);
    for (const auto& entry : characters) {
        CharacterParameter parameter;
        parameter.getCharacterParameterFromInventoryId(std::atoi(entry.first.c_str()));
        addThumbnail(ThumbnailSprite::createWithCharacterParameter(&parameter, nullptr, false), delegate, -1, index,
                     listKind, true);
    }
    picojson::object items;
    save->getItemDatas(items);
    for (const auto& entry : items) {
        addThumbnail(ThumbnailSprite::createItemWithInventoryId(std::atoi(entry.first.c_str())), delegate, -1, index,
                     listKind, true);
    }
    if (listKind == 500) {
        SavePlayerData player;
        save->getPlayerData(&player);
        for (int n = player.boxMax - save->getInventoryTotalNum(); n > 0; --n) {
            addThumbnail(ThumbnailSprite::createWithEmptyFile(), delegate, -1, index, listKind, false);
        }
    }
    m_thumbnailCount = index;
    m_rows = rowsFor(m_thumbnailCount, m_columns);
    m_container->setContentSize(
        CCSize(m_container->getContentSize().width, kCellSize * static_cast<float>(m_rows) + kTopMargin));
    setContentOffset(CCPoint(maxContainerOffset().x, minContainerOffset().y), false);
}

bool CCBScenePartsThumbnailListView::isMarked(ThumbnailSprite* thumbnail, int listKind) const
{
    const int id = thumbnail->getInventoryId();
    if (listKind == 100) {
        SaveTeamData team;
        return CCBSceneTeam::getLocalTeamData(CCBSceneTeam::m_nSlot, team) &&
               (team.leader == id || team.member1 == id || team.member2 == id || team.member3 == id ||
                team.member4 == id);
    }
    if (listKind == 400 || listKind == 500) {
        return false;
    }
    if (KvSaveDataManager::sharedSaveDataManager()->isInSavedTeam(id)) {
        return true;
    }
    const int kind = thumbnail->getKind();
    if (listKind != 200 || kind == ThumbnailSprite::kKindItem || kind == ThumbnailSprite::kKindEmpty ||
        kind == ThumbnailSprite::kKindRemove) {
        return false;
    }
    PowerUpCompositeData composite;
    CCBScenePowerUp::getCompositeData(&composite);
    return composite.baseInventoryId == id;
}

SortOrderValue CCBScenePartsThumbnailListView::calcSortOrder(ThumbnailSprite* thumbnail, int index,
                                                             int listKind) const
{
    SortOrderValue v;
    v.index = index;
    const bool marked = isMarked(thumbnail, listKind);
    const int kind = thumbnail->getKind();
    if (kind == ThumbnailSprite::kKindItem) {
        v.value[2] = -thumbnail->getGetTime();
        v.value[0] = thumbnail->getFavorite() ? 1 : 0;
        return v;
    }
    if (kind != ThumbnailSprite::kKindRemove) {
        v.value[2] = -thumbnail->getGetTime();
        v.value[9] = thumbnail->getAtk();
        v.value[7] = thumbnail->getHp();
        v.value[0] = thumbnail->getFavorite() ? 1 : 0;
        v.value[5] = thumbnail->getRarity();
        v.value[3] = thumbnail->getLv();
    }
    if (marked) {
        v.value[2] = kMarkedTime;
        for (int key : kSortedKeys) {
            v.value[key] += kMarkedBonus;
        }
    }
    if (kind == ThumbnailSprite::kKindEmpty || kind == ThumbnailSprite::kKindRemove) {
        v.value[2] = thumbnail->getGetTime() + kSlotBonus;
        for (int key : kSortedKeys) {
            v.value[key] += kSlotBonus;
        }
    }
    return v;
}

SortOrderValue CCBScenePartsThumbnailListView::calcSortOrderForWarriorList(int index)
{
    SortOrderValue v;
    v.index = index;
    for (int key : {0, 2, 3, 5, 7, 9}) {
        v.value[key] = INT_MIN + kSlotBonus;
    }
    return v;
}

bool CCBScenePartsThumbnailListView::sort_compare(const SortOrderValue& a, const SortOrderValue& b)
{
    for (int step = 0;; ++step) {
        const int key = KvCommon::getMonsterSortTargetPriority(g_sortTarget, step);
        if (key < 0 || key > 12) {
            break;
        }
        if (a.value[key] != b.value[key]) {
            return a.value[key] > b.value[key];
        }
    }
    return a.index > b.index;
}

void CCBScenePartsThumbnailListView::sortList(int target)
{
    m_sortTarget = target;
    g_sortTarget = target;
    std::sort(m_sortValues.begin(), m_sortValues.end(), &CCBScenePartsThumbnailListView::sort_compare);
    layOut();
}

void CCBScenePartsThumbnailListView::sortList()
{
    sortList(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTarget);
}

void CCBScenePartsThumbnailListView::layOut()
{
    if (!m_container) {
        return;
    }
    const float height = m_container->getContentSize().height;
    int position = 0;
    for (const SortOrderValue& record : m_sortValues) {
        if (ThumbnailSprite* thumbnail = getThumbnailByTag(record.index)) {
            thumbnail->setStyle(getStyleFromTarget(m_sortTarget));
            thumbnail->setPosition(CCPoint(40.f + kCellSize * static_cast<float>(position % kColumns),
                                           height - kTopMargin - kCellSize * static_cast<float>(position / kColumns)));
        }
        ++position;
    }
}

int CCBScenePartsThumbnailListView::selectSortList(int target)
{
    sortList(target);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().sortTarget = target;
    save->saveOptionData();
    return target;
}

int CCBScenePartsThumbnailListView::toggleList()
{
    const int stored = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTarget;
    const int* found = std::find(std::begin(kToggleOrder), std::end(kToggleOrder), stored);
    const int next = found == std::end(kToggleOrder) || found + 1 == std::end(kToggleOrder) ? kToggleOrder[0]
                                                                                           : *(found + 1);
    return selectSortList(next);
}

int CCBScenePartsThumbnailListView::selectRefinementList(int target)
{
    refinementList(target);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().refinementTarget = target;
    save->saveOptionData();
    return target;
}

int CCBScenePartsThumbnailListView::toggleRefinementList()
{
    const int stored = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().refinementTarget;
    return selectRefinementList(stored >= 0 && stored < kRefinementCount - 1 ? stored + 1 : 0);
}

std::vector<ThumbnailSprite*> CCBScenePartsThumbnailListView::getThumbnailList() const
{
    std::vector<ThumbnailSprite*> list;
    CCNode* container = m_container ? m_container : getContainer();
    if (!container || !container->getChildren()) {
        return list;
    }
    CCArray* children = container->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* thumbnail = dynamic_cast<ThumbnailSprite*>(children->objectAtIndex(i))) {
            list.push_back(thumbnail);
        }
    }
    return list;
}

ThumbnailSprite* CCBScenePartsThumbnailListView::getThumbnailByTag(int tag) const
{
    return m_container ? dynamic_cast<ThumbnailSprite*>(m_container->getChildByTag(tag)) : nullptr;
}

void CCBScenePartsThumbnailListView::setTouchEnabled(bool enabled)
{
    CCBScenePartsListScrollView::setTouchEnabled(enabled);
    if (auto* layer = dynamic_cast<CCLayer*>(m_container)) {
        layer->setTouchEnabled(enabled);
    }
}
