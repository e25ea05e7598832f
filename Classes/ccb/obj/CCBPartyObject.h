#pragma once
// The party marker on the world and area maps: one walking monster (CCBPartyMonster) per
// member of a saved team, up to five, the leader in front and the others following in its
// steps, all facing the way the marker walks.

#include <deque>
#include <vector>

#include "ccb/obj/QuestMapWalker.h"

class CCBPartyMonster;

class CCBPartyObject : public QuestMapWalker {
public:
    static const int kMaxMembers = 5;
    // Frames of walk between one member and the next.
    static const int kFollowGap = 8;

    CCBPartyObject() = default;
    ~CCBPartyObject() override;

    // The monsters of that saved team slot (leader first; empty places and monsters no longer
    // owned are skipped). Replaces the earlier ones.
    void createInstance(int teamSlot);
    void deleteInstance();
    const std::vector<CCBPartyMonster*>& getMembers() const { return m_members; }

protected:
    void stepped(bool walking) override;
    void jumped() override;

private:
    void placeMembers();
    void animateMembers(bool walking);

    std::vector<CCBPartyMonster*> m_members;  // children
    std::deque<engine::CCPoint> m_trail;      // the marker's last positions, newest first
    int m_shownFacing = -1;
    bool m_shownWalking = false;
};
