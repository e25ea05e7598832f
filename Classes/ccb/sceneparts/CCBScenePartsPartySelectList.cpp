#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"

#include <algorithm>

#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/sceneparts/SelectListMarks.h"
#include "sprite/CCSpriteMonsterIcon.h"

void CCBScenePartsPartySelectList::setIconParts()
{
    SavePartyData party;
    CCBSceneParty::getLocalPartyData(CCBSceneParty::m_nSlot, &party);
    markMembers({party.leader, party.member1, party.member2, party.member3, party.member4});
}

void CCBScenePartsPartySelectList::setPvpIconParts()
{
    SavePvpTeamData party;
    CCBScenePvpPartyEdit::getLocalPartyData(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot, party);
    int members[5];
    for (int i = 0; i < 5; ++i) {
        members[i] = party.members[i].inventoryId;
    }
    markMembers(members);
}

void CCBScenePartsPartySelectList::markMembers(const int (&members)[5])
{
    for (CCSpriteMonsterIcon* icon : select_list::cellsOf(getThumbnailList())) {
        const int id = icon->getInventoryId();
        // -1 is an empty place of the party, never a cell.
        if (id >= 0 && std::find(std::begin(members), std::end(members), id) != std::end(members)) {
            icon->setPartyUsing(true);
            icon->setUnselected(true);
        }
        select_list::greyIfUnselected(icon);
        icon->setFavoriteEnabled(icon->getFavorite());
        icon->setNewEnabled(false);
    }
}
