#pragma once
// A monster walking on the dungeon map, or a fallen member's coffin. For now the least the map
// characters need: the coffin's scene file, the waiting and walking timelines by facing (a
// waiting timeline already playing is not restarted) and the tint of all its sprites.

#include <string>

#include "engine/core/CCProtocols.h"

class CCBQuestMapMonster : public engine::CCNodeRGBA {
public:
    static CCBQuestMapMonster* create(int monsterId);
    static CCBQuestMapMonster* createCoffin();

    void runAnimationWaitUp() { play("wait_up", true); }
    void runAnimationWaitRight() { play("wait_right", true); }
    void runAnimationWaitDown() { play("wait_down", true); }
    void runAnimationWaitLeft() { play("wait_left", true); }
    void runAnimationMoveUp() { play("move_up", false); }
    void runAnimationMoveRight() { play("move_right", false); }
    void runAnimationMoveDown() { play("move_down", false); }
    void runAnimationMoveLeft() { play("move_left", false); }

    int getMonsterId() const { return m_monsterId; }
    bool isCoffin() const { return m_coffin; }
    // The timeline last started ("" before any).
    const std::string& getRunningAnimation() const { return m_running; }

private:
    CCBQuestMapMonster() = default;
    bool initWith(int monsterId, bool coffin);
    void play(const char* timeline, bool wait);

    int m_monsterId = 0;
    bool m_coffin = false;
    engine::CCNode* m_body = nullptr;  // the scene file's root, when it loaded
    std::string m_running;
};
