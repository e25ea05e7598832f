#pragma once
// The short blank scene between the map and the battle: after a few frames, once no jingle
// plays, it opens the battle scene.

#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"

class EncounterLayer : public engine::CCLayer {
public:
    static constexpr int kWaitFrames = 20;

    static engine::CCScene* scene();
    CREATE_FUNC(EncounterLayer);
    bool init() override;
    void update(float dt) override;
    virtual void doEncounter();

    int getFrameCount() const { return m_frames; }

protected:
    static engine::CCScene* sceneWith(EncounterLayer* layer);

private:
    int m_frames = 0;
    bool m_opened = false;
};
