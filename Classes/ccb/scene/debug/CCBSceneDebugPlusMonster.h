#pragma once
// Add-monster tool: a tapped monster kind is added as a new level-1 monster with
// "update/add_data" on the server and in the local save data.

#include "ccb/scene/debug/CCBSceneDebugIconTool.h"

class CCBSceneDebugPlusMonster : public CCBSceneDebugIconTool {
public:
    CCBSceneDebugPlusMonster() = default;
    ~CCBSceneDebugPlusMonster() override = default;
    CREATE_FUNC(CCBSceneDebugPlusMonster);

#ifdef GAME_DEBUG_TOOLS
    void onExit() override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    int getNewInventoryId() const { return m_newInventoryId; }

protected:
    const char* captionKey() const override { return "CCBSCENEDEBUGPLUSMONSTER_74_0"; }
    int listKind() const override { return 700; }
    void openToolDialog(CCSpriteMonsterIcon* icon) override;

private:
    void addMonster();

    int m_monsterId = 0;
    int m_newInventoryId = -1;
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugPlusMonsterLoader, CCBSceneDebugPlusMonster, engine::CCLayerLoader);
