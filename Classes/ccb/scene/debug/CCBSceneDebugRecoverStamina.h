#pragma once
// Stamina recovery tool: sets the player's stamina on the server to 0 or 999 with the test
// request "update/debug_stamina_heal", then returns to the other-menu hub.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBSceneDebugRecoverStamina : public CCBSceneLayer {
public:
    static constexpr int kStaminaFull = 999;

    CCBSceneDebugRecoverStamina() = default;
    ~CCBSceneDebugRecoverStamina() override;
    CREATE_FUNC(CCBSceneDebugRecoverStamina);

#ifdef GAME_DEBUG_TOOLS
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void backScene();
    void changeScene(const char* file);

    // What tests read.
    DialogObj* getDialog() const { return m_dialog; }
    bool isDoneDialogOpen() const { return m_dialog && m_doneDialog; }
    bool isLeaving() const { return m_leaving; }

private:
    void openChoiceDialog();
    void openDoneDialog();
    void sendStamina(int stamina);

    DialogObj* m_dialog = nullptr;  // retained: the choice or the done dialog
    bool m_doneDialog = false;
    bool m_leaving = false;
    std::string m_nextScene;
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugRecoverStaminaLoader, CCBSceneDebugRecoverStamina, engine::CCLayerLoader);
