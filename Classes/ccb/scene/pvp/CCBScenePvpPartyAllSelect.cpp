#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"

#include <algorithm>
#include <string>

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "data/KvHttpClient.h"
#include "engine/base/CCDictionary.h"
#include "sprite/CCSpriteMonsterIcon.h"

const char* const CCBScenePvpPartyAllSelect::kFile = "pvp/CCBScenePvpPartyAllSelect.ccbi";
SavePvpTeamData CCBScenePvpPartyAllSelect::m_partyData;

namespace {

constexpr int kPvpPartyAllSelectSortMode = 1;
constexpr int kListKind = 1700;

} // namespace

const char* CCBScenePvpPartyAllSelect::editorFile() const { return CCBScenePvpPartyEdit::kFile; }

void CCBScenePvpPartyAllSelect::enterList()
{
    CCBScenePartsListPartyAllSelect* grid = getList();
    if (!grid) {
        return;
    }
    grid->setDelegate(this);
    grid->initList(this, false, kPvpPartyAllSelectSortMode, kListKind);
    box_scene::restoreScrollPosition(grid, box_scene::ScrollSlot::kSecond);
}

std::vector<int> CCBScenePvpPartyAllSelect::startingPicks() const
{
    std::vector<int> ids;
    for (const savemonsterdata& member : m_partyData.members) {
        ids.push_back(member.inventoryId);
    }
    return ids;
}

void CCBScenePvpPartyAllSelect::commitPicks()
{
    std::vector<int> ids;
    for (CCSpriteMonsterIcon* pick : m_selectList) {
        ids.push_back(pick->getInventoryId());
    }
    CCBScenePvpPartyEdit::changeMember(ids);
}

void CCBScenePvpPartyAllSelect::onEnter()
{
    CCBScenePartyAllSelect::onEnter();
    setKeypadEnabled(false);
}

void CCBScenePvpPartyAllSelect::tapIcon(CCSpriteMonsterIcon* icon)
{
    CCBScenePartsListPartyAllSelect* grid = getList();
    const bool picked = std::any_of(m_selectList.begin(), m_selectList.end(), [icon](CCSpriteMonsterIcon* pick) {
        return pick->getInventoryId() == icon->getInventoryId();
    });
    if (!picked && static_cast<int>(m_selectList.size()) >= kSelectMax) {
        // A refused pick still sounds.
        if (grid && grid->isTouchEnabled() && !grid->getMoveFlag() && !icon->getUnselected()) {
            playSE("se_00001");
            refresh();
        }
        return;
    }
    CCBScenePartyAllSelect::tapIcon(icon);
}

void CCBScenePvpPartyAllSelect::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    CCBScenePartyAllSelect::keyBackClicked();
}

void CCBScenePvpPartyAllSelect::changeScene(const char* name)
{
    m_nextSceneName = name ? name : "";
    runSceneOut(m_nextSceneName, _ccbCaption);
    setKeypadEnabled(false);
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortVisible(true);
    }
}

void CCBScenePvpPartyAllSelect::completedAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    const bool toStatus = timeline == "SceneToStatus";
    if (!toStatus && timeline != "SceneOut" && timeline != "SceneOutQuest" && timeline != "SceneOutLoad") {
        CCBScenePartyAllSelect::completedAnimationSequenceNamed(name);
        if (timeline == "SceneIdle") {
            setKeypadEnabled(true);
        }
        return;
    }
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    if (toStatus || timeline == "SceneOut") {
        box_scene::saveScrollState(getList(), box_scene::ScrollSlot::kSecond);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr,
                                                        toStatus ? m_statusParameter : nullptr);
}
