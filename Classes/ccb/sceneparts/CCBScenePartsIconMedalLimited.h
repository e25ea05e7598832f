#pragma once
// A limited-medal icon ("interface/sceneparts/CCBScenePartsIconMedalLimited.ccbi"): its look
// is all its file's; it holds the file's timeline manager while on the stage.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class CCBScenePartsIconMedalLimited : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;

    CCBScenePartsIconMedalLimited() = default;
    ~CCBScenePartsIconMedalLimited() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsIconMedalLimited)

    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;
    void onExit() override;
};

CCB_DECLARE_LOADER(CCBScenePartsIconMedalLimitedLoader, CCBScenePartsIconMedalLimited, engine::CCNodeLoader);
