#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "sprite/CCSpriteMonsterIcon.h"

const char* const CCBScenePvpPartyAllSelect::kFile = "pvp/CCBScenePvpPartyAllSelect.ccbi";
SavePvpTeamData CCBScenePvpPartyAllSelect::m_partyData;

namespace {

constexpr int kSortMode = 1;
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
    grid->initList(this, false, kSortMode, kListKind);
    box_scene::restoreScrollPosition(grid);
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
