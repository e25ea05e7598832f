#include "ccb/obj/CCBPartyObject.h"

#include <algorithm>

#include "ccb/obj/CCBPartyMonster.h"
#include "data/KvSaveDataManager.h"

using namespace engine;

CCBPartyObject::~CCBPartyObject()
{
    deleteInstance();
}

void CCBPartyObject::createInstance(int teamSlot)
{
    deleteInstance();
    SaveTeamData team;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (!save->getTeamDataFromSlotId(teamSlot, &team)) {
        return;
    }
    const int places[kMaxMembers] = {team.leader, team.member1, team.member2, team.member3, team.member4};
    for (int inventoryId : places) {
        const int monsterId = inventoryId < 0 ? 0 : save->getSerialIdFromInventoryId(inventoryId);
        if (monsterId <= 0) {
            continue;
        }
        CCBPartyMonster* member = CCBPartyMonster::create(monsterId);
        addChild(member, kMaxMembers - static_cast<int>(m_members.size()));
        m_members.push_back(member);
    }
    m_shownFacing = -1;
    placeMembers();
    animateMembers(isMoving());
}

void CCBPartyObject::deleteInstance()
{
    for (CCBPartyMonster* member : m_members) {
        member->removeFromParentAndCleanup(true);
    }
    m_members.clear();
}

void CCBPartyObject::stepped(bool walking)
{
    if (walking) {
        m_trail.push_front(getPosition());
        const size_t longest = static_cast<size_t>(kFollowGap * (kMaxMembers - 1) + 1);
        if (m_trail.size() > longest) {
            m_trail.pop_back();
        }
    }
    placeMembers();
    animateMembers(walking);
}

void CCBPartyObject::jumped()
{
    m_trail.clear();
    placeMembers();
    animateMembers(false);
}

void CCBPartyObject::placeMembers()
{
    for (size_t i = 0; i < m_members.size(); ++i) {
        const size_t back = i * kFollowGap;
        const CCPoint at = i == 0 || m_trail.empty() ? getPosition() : m_trail[std::min(back, m_trail.size() - 1)];
        m_members[i]->setPosition(at - getPosition());
    }
}

void CCBPartyObject::animateMembers(bool walking)
{
    if (getFacing() == m_shownFacing && walking == m_shownWalking) {
        return;
    }
    m_shownFacing = getFacing();
    m_shownWalking = walking;
    using Animation = void (CCBPartyMonster::*)();
    static const Animation kWait[4] = {&CCBPartyMonster::runAnimationWaitUp, &CCBPartyMonster::runAnimationWaitRight,
                                       &CCBPartyMonster::runAnimationWaitDown, &CCBPartyMonster::runAnimationWaitLeft};
    static const Animation kMove[4] = {&CCBPartyMonster::runAnimationMoveUp, &CCBPartyMonster::runAnimationMoveRight,
                                       &CCBPartyMonster::runAnimationMoveDown, &CCBPartyMonster::runAnimationMoveLeft};
    const Animation play = (walking ? kMove : kWait)[m_shownFacing];
    for (CCBPartyMonster* member : m_members) {
        (member->*play)();
    }
}
