#pragma once
// The endless events open at the server clock, one large button each. None returns to the
// PvP top menu and a single one opens its detail at once; a pressed row opens its detail.

#include <cstdint>
#include <string>
#include <vector>

#include "ccb/scene/pvp/PvpMenuListScene.h"
#include "engine/extensions/CCControl.h"

class CCBObjButtonXL;

class CCBScenePvpEndlessBattleMenu : public PvpMenuListScene {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpEndlessBattleMenu.ccbi";

    struct MenuItemStruct {
        int campaignId = 0;
        std::string name;
        std::string icon;
        int highestWinChain = 0;
        int maxBattleCount = 0;
        int64_t timeLeft = 0;
        CCBObjButtonXL* button = nullptr;
    };

    CCBScenePvpEndlessBattleMenu() = default;
    ~CCBScenePvpEndlessBattleMenu() override;
    CREATE_FUNC(CCBScenePvpEndlessBattleMenu);

    void onEnter() override;
    void keyBackClicked() override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void onHttpRequestPvpEndlessInfo_(engine::CCNode* sender, void* response);
    void createEndlessMenuItemList_(std::vector<MenuItemStruct>& rows);
    void initMenuList();
    void createMenu_();
    void resetPosition();
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const std::string& file);

    int getRowCount() const { return m_rowCount; }

private:
    void selectEndlessEventButton_();

    bool m_eventChosen = false;
    int m_rowCount = 0;
    int64_t m_listClock = 0;
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessBattleMenuLoader, CCBScenePvpEndlessBattleMenu, engine::CCLayerLoader);
