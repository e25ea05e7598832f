#pragma once
// Boot scene: logs the device in with the publisher token, stores the user key and the
// language, points the search paths at the language's folder and goes on to the language
// choice or the asset download. Also the boot post data every start-up request carries.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBSceneBoot : public CCBSceneLayer {
public:
    CCBSceneBoot() = default;
    ~CCBSceneBoot() override = default;
    CREATE_FUNC(CCBSceneBoot);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onSignUpDataCompleted(engine::CCNode* sender, void* response);

    // "device": the twelve device strings (the one builder of the three scenes that send it).
    static void createBootPostData(picojson::object& body);
    // The resource folder of a language number; English for an unknown one.
    static std::string languageFolder(int language);
    // The search path list of a language folder, as the phone platforms use it.
    static std::vector<std::string> resourcePaths(const std::string& folder);
    // Registers the download cue sheet and points the search paths at the language.
    static void changeResourcePath(int language);

private:
    void connectHttpWithSceneIn(float dt);
    void sendLogin();
};

CCB_DECLARE_LOADER(CCBSceneBootLoader, CCBSceneBoot, engine::CCLayerLoader);
