#pragma once
// Power-up scene: the base monster, five material slots, the gold cost and the experience
// preview. The selection and the last outcome live in static records that the selection,
// staging and result scenes and the monster lists read.
//
// The power-up: `CCBScenePowerUp` keeps the chosen base and materials in its static
// `PowerUpCompositeData`, which the power-up grids read, sends "box/powerup" after "SceneSave" and
// replaces itself with the staging scene. `CCBScenePowerUpBaseSelect` writes the base (compacting
// the slots when the base was a material) and `CCBScenePowerUpMatSelect` the materials (five picks
// with badges, or one slot named by `getSelectIndex`); the first-power-up guide runs across the
// three through `TutorialManager`'s power-up step, with `PowerUpGuide` for its message part and
// cursors. `CCBScenePowerUpStage` plays the record as animations on ticked time and fades to the
// result. `CCBScenePowerUpResult` reads the result record (before and after columns, the bar,
// learned and ranked skills one per tap), sends the queued achievements, ends the first-power-up
// guide with its tips and leads back to the power-up, the base selection or home; it leaves the
// scheduler's time scale at 0.8. The staging and result log under "powerup" for the host's
// transcript.
// The magic-map twins (`Classes/ccb/scene/powerupmap/`) share their logic with these scenes
// through `PowerUpSceneBase` (with the static records of `PowerUpRecords`),
// `PowerUpBaseSelectScreen`, `PowerUpMatSelectScreen` and `PowerUpResultScreen`; each scene keeps
// its own entry, presses and texts.

#include <picojson.h>

#include "ccb/scene/powerup/PowerUpSceneBase.h"
#include "data/savemonsterdata.h"

class CCBCommonFade;
class CCBScenePartsCaption;
class CCBScenePartsSupportMessage;
class DialogObj;
class KvHttpResponseData;
class CCSpriteMonsterIcon;

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;
}

// The power-up in preparation: eight words.
struct PowerUpCompositeData {
    int baseInventoryId = -1;
    int materialInventoryIds[5] = {-1, -1, -1, -1, -1};  // by slot, -1 = empty
    int reserved = 0;
    int initialized = 0;  // 1 once the slots were first emptied
};
static_assert(sizeof(PowerUpCompositeData) == 8 * sizeof(int), "eight words");

// The outcome of the last power-up, read by the staging and result scenes.
struct PowerUpResultData {
    int compositeCopy[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    savemonsterdata beforeData;
    savemonsterdata afterData;
    savemonsterdata materialData[5];
    int materialNum = 0;
    int successLevel = 0;  // 0 normal, 1 great, 2 super
    int needCoin = 0;
    int getExp = 0;
    int getSkillExp = 0;
};

class CCBScenePowerUp : public PowerUpSceneBase, public PowerUpRecords<PowerUpCompositeData, PowerUpResultData> {
public:
    // The guide monsters of the first power-up.
    static constexpr int kTutorialBaseKind = 110000001;
    static constexpr int kTutorialMaterialKind = 160000165;
    // The saved "first_powerup" once the first power-up is done.
    static constexpr int kFirstPowerUpDone = 100;

    CCBScenePowerUp() = default;
    ~CCBScenePowerUp() override;
    CREATE_FUNC(CCBScenePowerUp);

    // ---- The static records (the rest are the records' own) ----
    using PowerUpRecords::setCompositeData;
    static void setCompositeData(PowerUpCompositeData* data);
    static int calcNeedCoin();
    static int calcGetExp();
    static int calcGetSkillExp() { return 0; }

    // ---- The screen ----
    // Reads the mode (the back key only outside the tutorial), takes the footer's presses, sets
    // up the caption and draws the screen; touch stays off until the scene is idle.
    void onEnter() override;
    void onExit() override;
    // Base icon and stats, the five slots, the experience bars, the material experience and
    // the gold line.
    void refresh();
    void setMaterilMonster(int slot, int inventoryId);
    // The cost "%dG": red and blinking when the player's gold is short; the line centred.
    void refreshGold();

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
    // Remembers the file and plays the out timeline ("SceneOutQuest" towards the quest screen).
    void changeScene(const char* file);
    void createWarningDialog();
    void openAttentionDialog();
    void setTouchEnabled(bool enabled) override;
    // The footer's six buttons.
    void setFooterEnabled(bool enabled);
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getAttentionDialog() const { return m_attentionDialog; }

    // ---- The request and its reply ----
    // Tutorial mode while the saved first power-up is not done.
    bool isTutorialMode() const { return m_firstPowerUpState != kFirstPowerUpDone; }
    void createPostData(picojson::object& body) const;
    // Writes the reply into the save data and the result record.
    void saveLocalData(KvHttpResponseData* response);
    void calcCompositeBaseResultData();
    void calcCompositeResultData(int success);
    // True when a filled slot holds a monster of rarity 4 or more (never in the tutorial).
    bool checkMaterialRarity() const;
    // A readable reply: the stage words, the save data, the slots emptied, and the staging
    // scene (the remembered next scene) in place of this one.
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // ---- The icons: a long touch opens the monster's status page ----
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // ---- The first-power-up tutorial ----
    // The step machine, run when the scene is idle; nothing outside the tutorial.
    void initTutorial();
    // The support message's pages; the last one hides it after a short wait.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void tutorialEndCallback(float delta);
    // The guide cursor on the node (tag 100000); removeNavigateCursor takes it away.
    void addNavigateCursor(engine::CCNode* node);
    void removeNavigateCursor(engine::CCNode* node);
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

protected:
    // m_firstPowerUpState from the saved player.
    void readFirstPowerUpState();

    // The members of this scene's file beyond the twin's.
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

    int m_firstPowerUpState = 0;
    DialogObj* m_attentionDialog = nullptr;  // a child of the scene
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    bool m_touchHandler = false;

    BoundMembers boundMembers();

    CCBCommonFade* _ccbLabelNeedGoldOver = nullptr;
    engine::CCLabelTTF* _ccbMessageExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGoldLeft = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGoldRight = nullptr;
    engine::CCControlButton* _ccbAddAllButton = nullptr;
    engine::CCNode* _ccbBottomWindow = nullptr;
    engine::CCNode* _ccbTutorialArrowNode1 = nullptr;
    engine::CCNode* _ccbTutorialArrowNode2 = nullptr;

private:
    void refreshNormal();
    void refreshTutorial();
    void pressedCaptionBack(engine::CCObject* sender);
    bool supportMessageShown() const;
    // The support message part, made and placed on first use.
    CCBScenePartsSupportMessage* supportMessage();
    void registerTutorialTouch();

    // The kinds the staging shows, read before the reply changes the save data.
    void gatherStageKinds(int kinds[6]) const;
};

CCB_DECLARE_LOADER(CCBScenePowerUpLoader, CCBScenePowerUp, engine::CCLayerLoader);
