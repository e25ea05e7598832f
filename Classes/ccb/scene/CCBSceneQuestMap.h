#pragma once
// Dungeon scene: hosts the floor's map layer in its "_mapLayer" place and the switches the
// layer turns while the party walks (footer, menu and status buttons, its own touches).

#include "ccb/scene/CCBSceneLayer.h"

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

    // Sends "dungeon/start" and opens the quest map on its answer (the host's --quest).
    static void startQuestFromHost();

    MapLayer* getMapLayer() const { return _mapLayer; }
    MiniMapLayer* getMiniMapLayer() const { return m_miniMap; }
    bool isFooterButtonEnabled() const { return m_footerEnabled; }
    bool isMenuButtonEnabled() const { return m_menuEnabled; }
    bool isStatusButtonOn() const { return m_statusOn; }
    int getFadeInStarts() const { return m_fadeInStarts; }

private:
    void removeFinishedPopups(float dt);

    engine::CCNode* _mapPlace = nullptr;  // retained
    MapLayer* _mapLayer = nullptr;        // retained
    engine::CCNode* _miniMapFrame = nullptr;  // retained
    MiniMapLayer* m_miniMap = nullptr;        // a child of the map's place
    bool m_footerEnabled = true;
    bool m_menuEnabled = true;
    bool m_statusOn = false;
    bool m_menuVisible = false;
    int m_fadeInStarts = 0;
};

CCB_DECLARE_LOADER(CCBSceneQuestMapLoader, CCBSceneQuestMap, engine::CCLayerLoader);
