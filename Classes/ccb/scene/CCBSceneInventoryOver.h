#pragma once
// Box-full scene: a dialog offering the box expansion, a power-up or a sale; the first press
// leaves for the chosen scene.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBSceneInventoryOver : public CCBSceneLayer {
public:
    CCBSceneInventoryOver() = default;
    ~CCBSceneInventoryOver() override;
    CREATE_FUNC(CCBSceneInventoryOver);

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void completeDialogClose(engine::CCObject* dialog) override { (void)dialog; }

    // Built once, opened each time.
    void openInventoryOverDialog();
    // Once: the dialog closes and the scene leaves for the file.
    void setSeneOut(const char* file);

    DialogObj* getDialog() const { return m_dialog; }

private:
    void setFooterMenuEnabled(bool enabled);

    DialogObj* m_dialog = nullptr;  // retained
    int m_boxMax = 0;
    bool m_buttonPressed = false;
    bool m_leaving = false;
    engine::CCObject* m_nextParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneInventoryOverLoader, CCBSceneInventoryOver, engine::CCLayerLoader);
