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
#include "ccb/scene/powerup/PowerUpSceneBase.h"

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

class CCBScenePowerUpMap : public PowerUpSceneBase,
                           public PowerUpRecords<MapPowerUpCompositeData, MapPowerUpResultData> {
public:
    CCBScenePowerUpMap() = default;
    CREATE_FUNC(CCBScenePowerUpMap);

    // ---- The static records (the rest are the records' own) ----
    static int calcNeedCoin() { return 0; }
    // Each map adds its "exp", half as much again when its monster shares the base's type;
    // the running total is truncated after every addition.
    static int calcGetExp();
    static int calcGetSkillExp() { return 0; }

    // ---- The screen ----
    void onEnter() override;
    void refresh();
    void setMaterilMonster(int slot, int inventoryId);
    void refreshGold() {}

    // ---- Presses, dialogs and leaving ----
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedSelect(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedPowerUp(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedRemove(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedIcon(engine::CCObject* sender, engine::CCControlEvent event) override;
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
    // The captions of this scene's file.
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

    DialogObj* m_confirmDialog = nullptr;  // a child of the scene

private:
    void pressedCaptionBack(engine::CCObject* sender);
    // The remove buttons of the filled slots.
    void enableFilledRemoves();
    void cancelPowerUp(DialogObj* dialog);
    void startPowerUp(DialogObj* dialog);
};

CCB_DECLARE_LOADER(CCBScenePowerUpMapLoader, CCBScenePowerUpMap, engine::CCLayerLoader);
