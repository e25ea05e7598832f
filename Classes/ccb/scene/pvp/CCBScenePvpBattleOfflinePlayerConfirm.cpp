#include "ccb/scene/pvp/CCBScenePvpBattleOfflinePlayerConfirm.h"

#include "battle/pvp/PvpSetupManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/engine.h"

using namespace engine;

SavePvpTeamData CCBScenePvpBattleOfflinePlayerConfirm::m_localPartyData[5];
int CCBScenePvpBattleOfflinePlayerConfirm::m_nSlot = 0;

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < 5; }

int rawNumber(const savemonsterdata& member)
{
    if (member.inventoryId == -1) {
        return 0;
    }
    const int serialId = KvSaveDataManager::sharedSaveDataManager()->getSerialIdFromInventoryId(member.inventoryId);
    return serialId == 0 ? 0 : KvMasterDataManager::sharedMasterDataManager()->getMonsterDataRawNo(serialId);
}

} // namespace

void CCBScenePvpBattleOfflinePlayerConfirm::loadParties(CCObject* parameter)
{
    auto* integer = dynamic_cast<CCInteger*>(parameter);
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!integer || integer->getValue() != kReloadParameter || !setup) {
        return;
    }
    m_nSlot = validSlot(setup->partySlot) ? setup->partySlot : 0;
    for (int i = 0; i < 5; ++i) {
        m_localPartyData[i] = setup->playerParties[i];
    }
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isExistLeader_(int slot)
{
    return validSlot(slot) && m_localPartyData[slot].members[0].inventoryId != -1;
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isSingleParty_(int slot)
{
    if (!validSlot(slot)) {
        return false;
    }
    int numbers[5];
    for (int i = 0; i < 5; ++i) {
        numbers[i] = rawNumber(m_localPartyData[slot].members[i]);
    }
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            if (numbers[i] != 0 && numbers[i] == numbers[j]) {
                return false;
            }
        }
    }
    return true;
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isDuplicateChecked()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        return true;
    }
    const bool attacker = setup->getIsAttackerSide();
    const bool blocked = setup->getBlockDupulicateMonster();
    if (setup->battleKind == 11) {
        return !attacker && blocked;
    }
    if (setup->battleKind == 1) {
        return attacker && blocked;
    }
    return true;
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isEnableParty(int slot)
{
    if (!isExistLeader_(slot)) {
        return false;
    }
    return !isDuplicateChecked() || isSingleParty_(slot);
}

void CCBScenePvpBattleOfflinePlayerConfirm::setSlotMsg_(CCLabelBMFont* label, int slot)
{
    if (!label) {
        return;
    }
    label->stopAllActions();
    label->setOpacity(255);
    const char* warning = nullptr;
    if (!isExistLeader_(slot)) {
        warning = "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2309_0_135";
    } else if (isDuplicateChecked() && !isSingleParty_(slot)) {
        warning = "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2350_0_135";
    }
    if (warning) {
        label->setString(CCLocalizedString(warning, ""));
        label->setColor(ccc3(255, 0, 57));
        label->runAction(CCRepeatForever::create(CCSequence::create(CCFadeIn::create(0.2f), CCDelayTime::create(0.75f),
                                                                    CCFadeOut::create(0.2f),
                                                                    CCDelayTime::create(0.75f), nullptr)));
        return;
    }
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const char* key = setup && setup->battleKind == 7 ? "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2374_0_135"
                                                      : "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2368_0_135";
    label->setString(DataTextFormat::format(CCLocalizedString(key, ""), {static_cast<int64_t>(slot + 1)}).c_str());
    label->setColor(ccc3(255, 255, 255));
}
