#include "data/TeamParameter.h"

#include "data/KvSaveDataManager.h"

TeamParameter::~TeamParameter()
{
    for (CharacterParameter*& view : m_views) {
        CC_SAFE_RELEASE_NULL(view);
    }
}

void TeamParameter::rebuildView(int i, int inventoryId)
{
    CC_SAFE_RELEASE(m_views[i]);
    m_views[i] = new CharacterParameter();
    m_views[i]->getCharacterParameterFromInventoryId(inventoryId);
}

void TeamParameter::rebuildViews(const SaveTeamData* team)
{
    const int members[4] = {team->member1, team->member2, team->member3, team->member4};
    rebuildView(0, team->leader);
    for (int i = 0; i < 4; ++i) {
        if (members[i] != -1) {
            rebuildView(i + 1, members[i]);
        }
    }
}

void TeamParameter::calcTeamParameter(SaveTeamData* team)
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    setTotalUserCost(player.totalCost);
    rebuildViews(team);
    for (int i = 0; i < 5; ++i) {
        addParameter(m_views[i]);
    }
}

void TeamParameter::calcTeamParameterWithGuest(SaveTeamData* team, const SaveCharacterData& guest)
{
    calcTeamParameter(team);
    CC_SAFE_RELEASE(m_views[5]);
    m_views[5] = new CharacterParameter();
    m_views[5]->getCharacterParameterFromSaveData(guest);
    addParameter(m_views[5]);
}

int TeamParameter::calcTeamCost(SaveTeamData* team)
{
    rebuildViews(team);
    int cost = m_views[0]->getCost();
    const int members[4] = {team->member1, team->member2, team->member3, team->member4};
    for (int i = 0; i < 4; ++i) {
        if (members[i] != -1) {
            cost += m_views[i + 1]->getCost();
        }
    }
    return cost;
}

void TeamParameter::addParameter(CharacterParameter* view)
{
    if (!view) {
        return;
    }
    setTotalCost(getTotalCost() + view->getCost());
    setTotalHp(getTotalHp() + view->getHp());
    setHeal(getHeal() + view->getHeal());

    int region = view->getRegion();
    int atk = view->getAtk();
    int* categories[5] = {&m_AtkGi, &m_AtkGo, &m_AtkSyoku, &m_AtkKan, &m_AtkGun};
    for (int bit = 0; bit < 5; ++bit) {
        if (region & (1 << bit)) {
            *categories[bit] += atk;
            break;
        }
    }
    if (region & 0x3e0) {
        float factor = (region & 0x1f) ? 0.3f : 0.1f;
        int share = static_cast<int>(static_cast<float>(atk) * factor);
        for (int bit = 0; bit < 5; ++bit) {
            if (region & (1 << (bit + 5))) {
                *categories[bit] += share;
                break;
            }
        }
    }
}
