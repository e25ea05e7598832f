#pragma once
// A monster walking on a map: the kind's walking scene file (the figure file of its master
// "motion_id", "interface/monster/CCB_MS_%09d.ccbi") with its waiting and walking timelines
// by facing ("wait_up", "move_left", ...). A waiting timeline already playing is not
// restarted. setColor tints every sprite of the figure.

#include <string>

#include "engine/core/CCProtocols.h"

class CCBPartyMonster : public engine::CCNodeRGBA {
public:
    static CCBPartyMonster* create(int monsterId);

    void runAnimationWaitUp() { play("wait_up", true); }
    void runAnimationWaitRight() { play("wait_right", true); }
    void runAnimationWaitDown() { play("wait_down", true); }
    void runAnimationWaitLeft() { play("wait_left", true); }
    void runAnimationMoveUp() { play("move_up", false); }
    void runAnimationMoveRight() { play("move_right", false); }
    void runAnimationMoveDown() { play("move_down", false); }
    void runAnimationMoveLeft() { play("move_left", false); }

    void setColor(const engine::ccColor3B& color) override;

    int getMonsterId() const { return m_monsterId; }
    // The timeline last started ("" before any).
    const std::string& getRunningAnimation() const { return m_running; }
    // The figure read from the file; null when it did not load.
    engine::CCNode* getBody() const { return m_body; }

protected:
    CCBPartyMonster() = default;
    // Reads the figure of that file; the node stays empty when it cannot be read.
    void initWithFile(int monsterId, const char* file);
    void play(const char* timeline, bool wait);

private:
    int m_monsterId = 0;
    engine::CCNode* m_body = nullptr;  // child
    std::string m_running;
};
