#pragma once
// Monster level tool: a tapped monster of the box gets the level typed into its dialog, sent
// with "update/add_data" and copied into the local save data.

#include "ccb/scene/debug/CCBSceneDebugIconTool.h"

class CCBSceneDebugMonsterLv : public CCBSceneDebugIconTool {
public:
    CCBSceneDebugMonsterLv() = default;
    ~CCBSceneDebugMonsterLv() override;
    CREATE_FUNC(CCBSceneDebugMonsterLv);

#ifdef GAME_DEBUG_TOOLS
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // The typed level raised to 1 and lowered to the monster's maximum.
    static int clampLevel(const char* typed, int maxLevel);
    // The experience change from one level to another, less the monster's experience.
    static int experienceChange(int from, int to, float growType, int experience);

    int getNewLevel() const { return m_newLevel; }
    int getExperienceChange() const { return m_expChange; }

protected:
    const char* captionKey() const override { return "CCBSCENEDEBUGMONSTERLV_68_0"; }
    int listKind() const override { return 500; }
    void openToolDialog(CCSpriteMonsterIcon* icon) override;

private:
    void setLevel();
    void emptyBox();

    CCSpriteMonsterIcon* m_icon = nullptr;  // retained while its dialog is open
    int m_inventoryId = -1;
    int m_currentLevel = 0;
    int m_newLevel = 0;
    int m_expChange = 0;
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugMonsterLvLoader, CCBSceneDebugMonsterLv, engine::CCLayerLoader);
