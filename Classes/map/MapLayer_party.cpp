// The party on the map: the HP/MP window, damage that never kills, recovery and revival, the
// party written back to the save data, and coffins swapped for fallen members.

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/LeaderSkillManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "map/BaseMapChara.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/RoomSprite.h"
#include "sprite/CCSpriteGage.h"

using namespace engine;

namespace {

const int kNameLength = 7;
const float kDamagePause = 0.4f;

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

const char* damageSound(int kind)
{
    switch (kind) {
    case 1:
        return "se_00019";
    case 2:
        return "se_00047";
    case 3:
        return "se_00112";
    default:
        return "se_00026";
    }
}

int leaderSkillOf(int monsterId)
{
    MasterMonsterData master;
    if (KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &master)) {
        return master.leader_skill;
    }
    return 0;
}

} // namespace

void MapLayer::buildGauges(int slot, const savemonsterdata& m)
{
    if (m_partyWindow == nullptr) {
        return;
    }
    float x = 26.f + 51.f * static_cast<float>(slot);
    float h = m_partyWindow->getContentSize().height;
    m_partyWindow->removeChildByTag(kHpGaugeTagBase + slot, true);
    m_partyWindow->removeChildByTag(kMpGaugeTagBase + slot, true);
    CCSpriteGage* hp = CCSpriteGage::create();
    hp->initHP(m.max_hp, false, false);
    hp->fixHP(m.max_hp, m.now_hp);
    hp->setPosition(CCPoint(x + 2, h - 29));
    m_partyWindow->addChild(hp, 0, kHpGaugeTagBase + slot);
    CCSpriteGage* mp = CCSpriteGage::create();
    mp->initMP(m.max_mp);
    mp->fixMP(m.now_mp);
    mp->setPosition(CCPoint(x + 2, h - 46));
    m_partyWindow->addChild(mp, 0, kMpGaugeTagBase + slot);

    addMemberLabels(slot, m);
}

void MapLayer::addMemberLabels(int slot, const savemonsterdata& m)
{
    float x = 26.f + 51.f * static_cast<float>(slot);
    float h = m_partyWindow->getContentSize().height;
    if (m.lv >= KvCommon::getRealMaxLevel(m)) {
        CCLabelTTF* lv = partyLabel("Lv:", "LANGUAGEFONT_S", CCPoint(x - 8, h - 57));
        lv->setColor(ccYELLOW);
        m_partyWindow->addChild(lv);
        CCLabelTTF* max = partyLabel(CCLocalizedString("MAPLAYER_7966_0", ""), "LANGUAGEFONT_S", CCPoint(x + 12, h - 57));
        max->setColor(ccYELLOW);
        m_partyWindow->addChild(max);
    } else {
        m_partyWindow->addChild(partyLabel(levelText(m.lv), "LANGUAGEFONT_S", CCPoint(x + 2, h - 57)));
    }
    // Names of 8 characters or more keep their first 7.
    std::string name = m.name;
    name = KvCommon::mbSubstrWith3ByteChara(name, 0, kNameLength);
    CCLabelTTF* nameLabel = partyLabel(name, "LANGUAGEFONT_SS", CCPoint(x, h - 9));
    nameLabel->setScale(0.8f);
    nameLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_partyWindow->addChild(nameLabel);
}

std::string MapLayer::levelText(int level)
{
    char text[16];
    std::snprintf(text, sizeof text, level < 10 ? "Lv:%3d" : "Lv:%2d", level);
    return text;
}

CCLabelTTF* MapLayer::partyLabel(const std::string& text, const char* fontKey, const CCPoint& at)
{
    CCLabelTTF* l = CCLabelTTF::create(text.c_str(), CCLocalizedString(fontKey, ""), 12.f);
    l->setPosition(at);
    return l;
}

std::vector<CCSpriteGage*> MapLayer::gauges(int tagBase) const
{
    std::vector<CCSpriteGage*> found;
    for (int slot = 0; slot < 6 && m_partyWindow != nullptr; ++slot) {
        if (auto* g = dynamic_cast<CCSpriteGage*>(m_partyWindow->getChildByTag(tagBase + slot))) {
            found.push_back(g);
        }
    }
    return found;
}

std::vector<int> MapLayer::leaderSkills() const
{
    std::vector<int> skills;
    if (m_party.empty()) {
        return skills;
    }
    int own = leaderSkillOf(m_party.front().serialid);
    if (own >= 1) {
        skills.push_back(own);
    }
    const savemonsterdata& last = m_party.back();
    if (m_party.size() > 1 && last.isHelper && last.friendType == 1) {
        int helper = leaderSkillOf(last.serialid);
        if (helper >= 1) {
            skills.push_back(helper);
        }
    }
    return skills;
}

void MapLayer::calcParameterWithLeaderSkill()
{
    std::vector<int> skills = leaderSkills();
    std::vector<CCSpriteGage*> hp = gauges(kHpGaugeTagBase);
    std::vector<CCSpriteGage*> mp = gauges(kMpGaugeTagBase);
    LeaderSkillManager* manager = LeaderSkillManager::sharedLeaderSkillManager();
    for (size_t i = 0; i < m_party.size(); ++i) {
        const savemonsterdata& m = m_party[i];
        if (i < hp.size()) {
            hp[i]->fixHP(manager->getCorrectHp(skills, m, m_party), m.now_hp);
        }
        if (i < mp.size()) {
            mp[i]->initMP(manager->getCorrectMp(skills, m, m_party));
            mp[i]->fixMP(m.now_mp);
        }
    }
}

void MapLayer::updateGage(const std::vector<savemonsterdata>& party, bool replace)
{
    if (replace) {
        if (party.size() == m_party.size()) {
            m_party = party;
        } else {
            m_party.clear();
            for (const savemonsterdata& m : party) {
                if (m.serialid != 0) {
                    m_party.push_back(m);
                }
            }
        }
    }
    std::vector<CCSpriteGage*> hp = gauges(kHpGaugeTagBase);
    std::vector<CCSpriteGage*> mp = gauges(kMpGaugeTagBase);
    for (size_t i = 0; i < m_party.size(); ++i) {
        const savemonsterdata& m = m_party[i];
        if (i < hp.size()) {
            int now = hp[i]->getCurrentPoint();
            if (m.now_hp > now) {
                hp[i]->recoveryHP(m.now_hp - now);
            } else if (m.now_hp < now) {
                hp[i]->damageHP(now - m.now_hp);
            }
        }
        if (i < mp.size()) {
            int now = mp[i]->getCurrentPoint();
            if (m.now_mp > now) {
                mp[i]->recoveryMP(m.now_mp - now);
            } else if (m.now_mp < now) {
                mp[i]->consumeMP(now - m.now_mp);
            }
        }
    }
}

void MapLayer::writePartyBack()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData questInfo;
    save->getQuestInfoData(&questInfo);
    for (const savemonsterdata& m : m_party) {
        if (m.isHelper) {
            save->setFriendMonsterData(std::to_string(questInfo.selectFriend), &m);
        } else {
            save->setMonsterDataFromInventoryId(m.inventoryId, &m);
        }
    }
}

void MapLayer::applyDamage(int kind, int value)
{
    for (savemonsterdata& m : m_party) {
        if (m.now_hp <= 1) {
            continue;
        }
        if (kind >= 1 && kind <= 3) {
            m.now_hp -= std::min(value, m.now_hp - 1);
        } else {
            m.now_hp -= static_cast<int>(static_cast<double>(value) * m.now_hp / 100.0);
            if (m.now_hp < 2) {
                m.now_hp = 1;
            }
        }
    }
    if (m_leader != nullptr) {
        m_leader->doDamageFlash();
    }
    for (BaseMapChara* f : m_followers) {
        size_t index = static_cast<size_t>(std::max(0, f->getOriginalIndex()));
        if (index < m_party.size() && m_party[index].now_hp > 0) {
            f->doDamageFlash();
        }
    }
    updateGage(m_party, false);
    writePartyBack();
}

void MapLayer::pauseForDamage(bool withSound, int kind)
{
    m_damageKind = kind;
    m_charaLayer->pauseSchedulerAndActions();
    m_roomLayer->pauseSchedulerAndActions();
    if (m_leader != nullptr) {
        m_leader->pauseSchedulerAndActions();
    }
    scheduleOnce(withSound ? schedule_selector(MapLayer::damageCharacterForTileFuncResume)
                           : schedule_selector(MapLayer::damageCharacterForTileFuncResumeNoSound),
                 kDamagePause);
}

void MapLayer::damageCharacterForTileFuncResumeNoSound(float)
{
    m_charaLayer->resumeSchedulerAndActions();
    m_roomLayer->resumeSchedulerAndActions();
    if (m_leader != nullptr) {
        m_leader->resumeSchedulerAndActions();
    }
}

void MapLayer::damageCharacterForTileFuncResume(float dt)
{
    damageCharacterForTileFuncResumeNoSound(dt);
    SceneServices::playSE(damageSound(m_damageKind));
}

void MapLayer::setDamage(int kind, int value)
{
    applyDamage(kind, value);
    pauseForDamage(false, kind);
}

void MapLayer::damageCharacterForTile(int roomIndex, const CCPoint& charaLayerPoint, const CCPoint&)
{
    if (dungeon()->getRemainFloorwardCount() >= 1 || m_leader == nullptr || roomIndex < 0) {
        return;
    }
    CCPoint p = m_leader->getPosition() + charaLayerPoint;
    float w = windowWidth();
    float h = windowHeight();
    int index = roomIndex;
    if (p.x < 0) {
        p.x += w;
        index = roomIndex - 1;
    } else if (p.x > w) {
        p.x -= w;
        index = roomIndex + 1;
    } else if (p.y < h - kRoomWidth) {
        p.y += kRoomWidth;
        index = getRoomIndexFromRoomNo(m_roomList[static_cast<size_t>(roomIndex)].roomNo + m_perRow);
    } else if (p.y > h) {
        p.y -= kRoomWidth;
        index = getRoomIndexFromRoomNo(m_roomList[static_cast<size_t>(roomIndex)].roomNo - m_perRow);
    }
    RoomSprite* room = roomSpriteAt(index);
    if (room == nullptr || room->getDamageTiles().empty()) {
        return;
    }
    std::pair<int, int> damage = room->getDamage(m_tiles, m_tileInfo, p);
    if (damage.first < 1) {
        return;
    }
    applyDamage(damage.second, damage.first);
    pauseForDamage(true, damage.second);
}

void MapLayer::recoverHP()
{
    std::vector<int> skills = leaderSkills();
    for (savemonsterdata& m : m_party) {
        if (m.now_hp > 0) {
            m.now_hp = LeaderSkillManager::sharedLeaderSkillManager()->getCorrectHp(skills, m, m_party);
        }
    }
    updateGage(m_party, false);
    writePartyBack();
}

void MapLayer::recoverMP()
{
    std::vector<int> skills = leaderSkills();
    for (savemonsterdata& m : m_party) {
        if (m.now_mp > 0) {
            m.now_mp = LeaderSkillManager::sharedLeaderSkillManager()->getCorrectMp(skills, m, m_party);
        }
    }
    updateGage(m_party, false);
    writePartyBack();
}

void MapLayer::rebirth()
{
    for (savemonsterdata& m : m_party) {
        if (m.now_hp < 1) {
            m.now_hp = 1;
            m.now_mp = 1;
        }
    }
    updateGage(m_party, false);
    writePartyBack();
    changeCharacterByStatus(0.1f, false);
}

void MapLayer::changeCharacterByStatus(float delay, bool initial)
{
    if (m_leader == nullptr || m_party.empty()) {
        return;
    }
    std::vector<BaseMapChara*> charas;
    charas.push_back(m_leader);
    charas.insert(charas.end(), m_followers.begin(), m_followers.end());
    std::vector<CCPoint> places;
    for (BaseMapChara* c : charas) {
        places.push_back(c->getPosition());
    }
    bool changed = false;
    for (BaseMapChara*& c : charas) {
        size_t index = std::min(static_cast<size_t>(std::max(0, c->getOriginalIndex())), m_party.size() - 1);
        const savemonsterdata& m = m_party[index];
        int shownHp = c->getMonsterData().now_hp;
        bool coffin;
        if (initial) {
            coffin = m.now_hp < 1;
        } else if (m.now_hp <= 0 && shownHp > 0) {
            coffin = true;
        } else if (m.now_hp > 0 && shownHp < 1) {
            coffin = false;
        } else {
            c->setMonsterData(m);
            continue;
        }
        BaseMapChara* figure = createCharacter(m.serialid, coffin);
        figure->setPosition(c->getPosition());
        figure->setTargetPos(c->getTargetPos());
        figure->setLeavePos(c->getLeavePos());
        figure->setOriginalIndex(c->getOriginalIndex());
        figure->turnTo(c->getNowPattern());
        figure->setMonsterData(m);
        int slot = c->getTag() - kPartyTagBase;
        c->removeFromParentAndCleanup(true);
        m_charaLayer->addChild(figure, kCharaLayerZ - slot, kPartyTagBase + slot);
        figure->retain();
        c->release();
        c = figure;
        changed = true;
    }
    if (!changed) {
        return;
    }
    std::stable_sort(charas.begin(), charas.end(),
                     [](BaseMapChara* a, BaseMapChara* b) { return a->getOriginalIndex() < b->getOriginalIndex(); });
    std::stable_partition(charas.begin(), charas.end(), [](BaseMapChara* c) { return c->getMonsterData().now_hp > 0; });
    m_leader = charas.front();
    m_followers.assign(charas.begin() + 1, charas.end());
    for (size_t rank = 0; rank < charas.size() && rank < places.size(); ++rank) {
        charas[rank]->runAction(CCMoveTo::create(delay, places[rank]));
    }
}
