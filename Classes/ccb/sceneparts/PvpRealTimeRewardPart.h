#pragma once
// A real-time battle reward campaign's progress, read from its scene file: up to ten reward
// slots (children of "_RewardRoot" tagged 0 to 9), each stamped once reached, and the
// completion mark in "_CompRoot". The three reward parts differ only in their campaign.

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCLabelBMFont;
}

class PvpRealTimeRewardPart : public engine::CCLayer, public CCBSceneHandler {
public:
    struct Campaign {
        int id;
        const char* slotKey;  // the unreached slot's text; null: no slot row
        const char* completionKey;
        const char* source;   // logged when a member does not bind
    };

    ~PvpRealTimeRewardPart() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;

protected:
    explicit PvpRealTimeRewardPart(const Campaign& campaign) : m_campaign(campaign) {}

private:
    void fillSlots();
    void fillCompletion();

    const Campaign& m_campaign;
    engine::CCNode* _RewardRoot = nullptr;  // bound members, retained
    engine::CCNode* _CompRoot = nullptr;
    engine::CCLabelBMFont* _CompText = nullptr;
};
