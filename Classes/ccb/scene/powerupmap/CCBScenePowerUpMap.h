#pragma once
// Magic-map power-up scene: a base monster and up to five owned magic maps as material. The
// selection and the last outcome live in static records of their own that the map selection,
// staging and result scenes read. No gold is spent.
//
// The magic-map power-up (`Classes/ccb/scene/powerupmap/`) is its twin with
// records of its own (`MapPowerUpCompositeData`, `MapPowerUpResultData` with `maxRare`):
// `CCBScenePowerUpBaseSelectMap` (list kind 1500, the first-venture guide and
// "firsttutorial/update_first_venture_flg") -> `CCBScenePowerUpMap` (owned maps as material, no
// gold, a confirmation or the rare-map warning, "box/mappowerup"; it levels the result's after
// record itself) <-> `CCBScenePowerUpMatSelectMap` (list kind 900) -> `CCBScenePowerUpMapStage`,
// which gets the maps' kinds through `setMaterialMapId` and the success kind as its scene
// parameter, and passes that on to the result, `CCBScenePowerUpResultMap` (the skills the new level
// released, no tutorial). `PowerUpScreen` holds what both power-ups draw alike (the experience
// bars, the material lists' scroll state), `PowerUpResultParts` what both result screens show alike
// (columns, marks, bars, the learned-skill sentence, the info dialog).

#include <picojson.h>

#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "sprite/SpriteButtonDelegate.h"

class CCBScenePartsCaption;
class CCSpriteMonsterIcon;
class DialogObj;
class KvHttpResponseData;

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;
}

// The map power-up in preparation; the material ids are keys of "magicmap".
struct MapPowerUpCompositeData : PowerUpCompositeData {};
static_assert(sizeof(MapPowerUpCompositeData) == 8 * sizeof(int), "eight words");

// The outcome of the last map power-up: the monster record's fields, then the highest
// rarity among the material maps' monsters (at least 1).
struct MapPowerUpResultData : PowerUpResultData {
    int maxRare = 1;
};

class CCBScenePowerUpMap : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    CCBScenePowerUpMap();
    ~CCBScenePowerUpMap() override;
    CREATE_FUNC(CCBScenePowerUpMap);

    // ---- The static records ----
    static void getCompositeData(MapPowerUpCompositeData* data);
    static void setCompositeData(const MapPowerUpCompositeData& data);
    static void initCompositeData();
    static int getCompositeMaterialNum();
    static int getSelectIndex();
    static void setSelectIndex(int index);
    static void getCompositeResultData(MapPowerUpResultData* data);
    static void setCompositeResultData(const MapPowerUpResultData& data);
    static int calcNeedCoin() { return 0; }
    // Each map adds its "exp", half as much again when its monster shares the base's type;
    // the running total is truncated after every addition.
    static int calcGetExp();
    static int calcGetSkillExp() { return 0; }

    // ---- The screen ----
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void refresh();
    void setMaterilMonster(int slot, int inventoryId);
    void refreshGold() {}

    // ---- Presses, dialogs and leaving ----
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSelect(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedPowerUp(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedRemove(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedIcon(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void changeScene(const char* file);
    void createWarningDialog();
    void createConfirmDialog();
    // The select and power-up buttons and the caption's touch.
    void setButtonEnabled(bool enabled);
    void setMatButtonTouchEnabled(bool enabled);
    void setTouchEnabled(bool enabled) override;
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }

    // ---- The request and its reply ----
    void createPostData(picojson::object& body) const;
    void saveLocalData(KvHttpResponseData* response);
    void calcCompositeBaseResultData();
    void calcCompositeResultData(int success);
    // True when a chosen map's monster has rarity 4 or more; remembers the highest rarity.
    bool checkMaterialRarity() const;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // ---- The base icon: a tap or a long touch opens its status page ----
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

protected:
    bool m_iconEnabled = true;
    DialogObj* m_warningDialog = nullptr;  // a child of the scene
    DialogObj* m_confirmDialog = nullptr;  // a child of the scene
    engine::CCDictionary* m_statusParameter = nullptr;  // retained

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCSprite* _ccbSpriteNextExp1 = nullptr;
    engine::CCSprite* _ccbSpriteNextExp2 = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGoldText = nullptr;
    engine::CCLabelTTF* _ccbMonsterName = nullptr;
    engine::CCNode* _ccbBaseIcon = nullptr;
    engine::CCNode* _ccbNodeMat[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::CCScale9Sprite* _ccbSpriteGaugeExp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpUp = nullptr;
    engine::CCLabelTTF* _ccbLabelHp = nullptr;
    engine::CCLabelTTF* _ccbLabelMp = nullptr;
    engine::CCLabelTTF* _ccbLabelAtk = nullptr;
    engine::CCLabelTTF* _ccbLabelDef = nullptr;
    engine::CCLabelTTF* _ccbLabelSpd = nullptr;
    engine::CCLabelTTF* _ccbLabelInt = nullptr;
    engine::CCLabelTTF* _ccbLabelLv = nullptr;
    engine::CCLabelTTF* _ccbLabelLvMax = nullptr;
    engine::CCLabelTTF* _ccbLabelExp = nullptr;
    engine::CCLabelTTF* _ccbLabelNextExp = nullptr;
    engine::CCLabelTTF* _ccbTextExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGold = nullptr;
    engine::CCControlButton* _ccbButtonPowerUp = nullptr;
    engine::CCControlButton* _ccbButtonSelect = nullptr;
    engine::CCNode* _ccbRemoveButtons = nullptr;

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void setRemoveEnabled(int slot, bool enabled);
    // The remove buttons of the filled slots.
    void enableFilledRemoves();
    void cancelPowerUp(DialogObj* dialog);
    void startPowerUp(DialogObj* dialog);

    static MapPowerUpCompositeData m_compositeData;
    static MapPowerUpResultData m_compositeResultData;
    static int s_selectIndex;
};

CCB_DECLARE_LOADER(CCBScenePowerUpMapLoader, CCBScenePowerUpMap, engine::CCLayerLoader);
