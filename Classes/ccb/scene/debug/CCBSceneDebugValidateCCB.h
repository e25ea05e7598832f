#pragma once
// Scene file validation: builds the figures of every installed monster scene file, then shows
// every installed effect file, one entry a frame, and reports when done.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBSceneDebugValidateCCB : public CCBSceneLayer {
public:
    enum Phase { kMonsters, kEffects, kDone };
    // The monster whose figures stand while the effects are shown.
    static constexpr int kFigureMonster = 160000165;

    CCBSceneDebugValidateCCB() = default;
    ~CCBSceneDebugValidateCCB() override = default;
    CREATE_FUNC(CCBSceneDebugValidateCCB);

#ifdef GAME_DEBUG_TOOLS
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);

    Phase getPhase() const { return m_phase; }
    size_t getMonstersLeft() const { return m_monsters.size(); }
    size_t getEffectsLeft() const { return m_effects.size(); }

private:
    std::vector<std::string> m_effects;
    std::vector<int> m_monsters;
    Phase m_phase = kMonsters;
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugValidateCCBLoader, CCBSceneDebugValidateCCB, engine::CCLayerLoader);
