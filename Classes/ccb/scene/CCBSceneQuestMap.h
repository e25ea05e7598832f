#pragma once
// Dungeon scene: hosts the floor's map layer in its "_mapLayer" place and the switches the
// layer turns while the party walks (footer, menu and status buttons, its own touches).

#include <string>

#include "ccb/scene/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
}
class KvHttpResponseData;

class MapLayer;
class MiniMapLayer;

class CCBSceneQuestMap : public CCBSceneLayer {
public:
    CCBSceneQuestMap() = default;
    ~CCBSceneQuestMap() override;
    CREATE_FUNC(CCBSceneQuestMap);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // Builds the floor's map layer on first entry when the scene file gave its place.
    void onEnter() override;
    // The floor's map layer in its place (a new child of the scene when the file gave none),
    // then its mini map.
    MapLayer* createMapLayer();
    // The floor's layer this scene hosts.
    virtual MapLayer* newMapLayer();
    // The mini map clipped to the "_miniMapFrame" node, on the map's place at z 100, handed to
    // the map layer.
    void createMinimap();

    // Takes a finished pop-up message scene off this scene after 0.5 s.
    void removePopupMessage();

    // Switches the five footer command buttons of the map.
    void setFooterButtonEnable(bool enable);
    virtual void setMenuButtonEnable(bool enable);
    void setStatusButton(bool on);
    // The floor's fade-in: footer buttons off, then on.
    void mapFadeInStart();
    void mapFadeInEnd();
    // True while the map menu is open.
    bool isMenuVisible() const { return m_menuVisible; }
    void setTouchEnabled(bool enabled) override;
    // The scene's own touch-down, passed on by the map while a menu is open.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // The stair confirmation (the last floor's clear when dungeonClear); its yes sets map
    // state 2 and takes the stair (pressedStairYes).
    virtual void showClearConfirmWindow(bool dungeonClear);
    void pressedStairYes();
    // The scripted up or down stair confirmation.
    void stairConfirmWindow(bool up);
    // A yes to a dialog of the script's dialog command: the stair-dialog-yes trigger.
    void pressedClearConfirmYes();
    virtual void openDontBeatBossConfirmDialog();
    void setGetGold(int gold) { m_gold = gold; }
    void setFloorName(const std::string& name) { m_floorName = name; }

    // The progress requests with the running dungeon; none while one is in flight.
    void floorReturn();
    void floorClear();
    virtual void dungeonClear();
    void dungeonRetire();
    void onFloorCompleted(engine::CCNode* sender, void* response);
    void onDungeonFinishCompleted(engine::CCNode* sender, void* response);

    // Sends "dungeon/start" and opens the quest map on its answer (the host's --quest).
    static void startQuestFromHost();

    MapLayer* getMapLayer() const { return _mapLayer; }
    MiniMapLayer* getMiniMapLayer() const { return m_miniMap; }
    bool isFooterButtonEnabled() const { return m_footerEnabled; }
    bool isMenuButtonEnabled() const { return m_menuEnabled; }
    bool isStatusButtonOn() const { return m_statusOn; }
    int getFadeInStarts() const { return m_fadeInStarts; }
    int getGetGold() const { return m_gold; }
    const std::string& getFloorName() const { return m_floorName; }
    // 0 none, 1 the stair confirmation, 2 the clear confirmation, 3 the boss-not-beaten dialog,
    // 4 the scripted stair confirmation.
    int getShownConfirmation() const { return m_confirmation; }
    engine::CCControlButton* getZoomButton() const { return _ccbButtonZoom; }

private:
    void removeFinishedPopups(float dt);
    // False while a request is in flight; otherwise marks one in flight.
    bool beginRequest();
    // False (the guard records the error) when the answer failed.
    bool acceptReply(KvHttpResponseData* reply, bool afterQuest);
    void sendProgress(const char* path, bool floorReturn, bool finish, engine::SEL_CallFuncND completion);

    engine::CCNode* _mapPlace = nullptr;  // retained
    MapLayer* _mapLayer = nullptr;        // retained
    engine::CCNode* _miniMapFrame = nullptr;  // retained
    MiniMapLayer* m_miniMap = nullptr;        // a child of the map's place
    bool m_footerEnabled = true;
    bool m_menuEnabled = true;
    bool m_statusOn = false;
    bool m_menuVisible = false;
    int m_fadeInStarts = 0;
    engine::CCControlButton* _ccbButtonZoom = nullptr;  // retained
    int m_gold = 0;
    std::string m_floorName;
    int m_confirmation = 0;
};

CCB_DECLARE_LOADER(CCBSceneQuestMapLoader, CCBSceneQuestMap, engine::CCLayerLoader);
