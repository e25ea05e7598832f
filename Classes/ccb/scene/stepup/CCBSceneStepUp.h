#pragma once
// Step-up: the records and formulas (the pair in preparation, the last outcome, the gold cost
// and parameter gains) and the screen where the player checks the pair on the status page,
// picks the kept skills on the skill page, confirms and sends the request.
//
// The step-up chain (`Classes/ccb/scene/stepup/`) keeps its pair in
// `CCBSceneStepUp`'s statics (`StepUpCompositeData`, the formulas the panels also use):
// `CCBSceneStepUpBaseSelect` -> `CCBSceneStepUpConfirm` -> `CCBSceneStepUpMatSelect` ->
// "CCBSceneStepUp.ccbi"; its guide adds the monsters 9998 and 9999 to the save and removes only
// what it added. `CCBSceneStepUp` (records in CCBSceneStepUp.cpp, the screen in
// CCBSceneStepUpScreen.cpp) switches its status page, skill page and confirmation by timelines,
// sends "box/stepup" (or "box/tutorialStepup") after "SceneSave", writes the reply and the result
// record and opens `CCBSceneStepUpStage` (kinds in `s_CompositeData`), which taps through to
// `CCBSceneStepUpResult`; growth replies' "skill_state" are read by `skillstatereply::apply`.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/savemonsterdata.h"
#include "sprite/SpriteButtonDelegate.h"

class CCBScenePartsCaption;
class CCBScenePartsMessageText;
class CCBScenePartsSupportMessage;
class CCSpriteButtonSkillTrans;
class DialogObj;
class KvHttpResponseData;
namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCMenu;
class CCScale9Sprite;
class CCSprite;
}

// The step-up in preparation: four words.
struct StepUpCompositeData {
    int baseInventoryId = -1;
    int materialInventoryId = -1;  // -1 = none
    int reserved[2] = {0, 0};      // copied through unchanged
};
static_assert(sizeof(StepUpCompositeData) == 4 * sizeof(int), "four words");

// One monster's step-up gains; -1 each for a record whose level reads -1.
struct StepUpMonsterData {
    int hp = 0;
    int mp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int intelli = 0;
};

// The outcome of the last step-up, read by the staging and result scenes.
struct StepUpResultData {
    static constexpr int kBefore = 0;    // the base before the step-up
    static constexpr int kAfter = 1;     // the base after it
    static constexpr int kMaterial = 2;  // the material before it left the box
    static constexpr int kNeedCoinWord = 2;

    StepUpCompositeData composite;
    savemonsterdata monsters[7];  // 3 to 6 unused
    int words[5] = {0, 0, 0, 0, 0};
};

class CCBSceneStepUp : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    // The guide monsters of the first step-up.
    static constexpr int kGuideBaseInventoryId = 9998;
    static constexpr int kGuideMaterialInventoryId = 9999;
    static constexpr int kGuideKind = 160000165;
    static constexpr int kCursorTag = 3000;
    static constexpr int kIconTag = 1001;

    CCBSceneStepUp() = default;
    ~CCBSceneStepUp() override;
    CREATE_FUNC(CCBSceneStepUp);

    // ---- The static records ----
    static void initCompositeData();  // base and material -1, the rest kept
    static void getCompositeData(StepUpCompositeData* data) { *data = m_compositeData; }
    static void setCompositeData(const StepUpCompositeData& data) { m_compositeData = data; }
    static int getCompositeMaterialNum() { return m_compositeData.materialInventoryId != -1 ? 1 : 0; }
    static void getCompositeResultData(StepUpResultData* data) { *data = m_compositeResultData; }
    static void setCompositeResultData(const StepUpResultData& data) { m_compositeResultData = data; }

    // ---- Formulas ----
    // The base kind's rarity x (step + 1) x 100; nothing in the first guide's steps 0 to 30.
    static int calcNeedCoin();
    // A material is set and its kind's rarity is above 3.
    static bool checkMaterialRarity();
    // The monster's gains: its value at its level times the step's power adjustment, rounded
    // up from four decimals.
    static void calcParameterPlus(int inventoryId, StepUpMonsterData& gains);
    // The monster after a step-up of the composite pair: one step up, level 1, its kind's
    // skills released at its level, the values with both gains.
    static void calcPredictedMonster(int inventoryId, savemonsterdata* monster);
    // The result record from the save data before the reply is applied.
    static void calcCompositeBaseResultData();

    // ---- The first step-up guide's monsters ----
    // Writes 9998 and 9999 to the box and remembers that they are the guide's.
    static void createGuideMonsters();
    // Removes 9998 and 9999 only while they are the guide's.
    static void removeGuideMonsters();
    static bool hasGuideMonsters() { return s_guideMonstersCreated; }

    // ---- The screen ----
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    // Also the two page buttons, the footer (outside the guide) and the caption.
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void changeScene(const char* file);

    void pressedPowerUp(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDecideSkill(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTokugi(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedLeaderTokusei(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedToggleDisplay(engine::CCObject* sender);
    // A tap on a skill button picks or unpicks it.
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    // A long press on a monster icon opens its status.
    void eventLongTimeTouch(engine::CCObject* sender) override;
    // The guide's message pages.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // ---- The request and its reply ----
    void createPostData(picojson::object& body) const;
    // Writes the reply into the save data and the result record.
    void saveLocalData(KvHttpResponseData* response);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // ---- State, for the screen's callers and tests ----
    int getPage() const { return m_page; }
    bool isGuide() const { return m_isGuide; }
    const std::vector<int>& getKeptSkills() const { return m_keptSkills; }
    const std::vector<int>& getCandidateSkills() const { return m_candidateSkills; }
    int getFreeSlots() const { return m_freeSlots; }
    CCSpriteButtonSkillTrans* getSkillButton(int slot) const { return slot >= 0 && slot < 8 ? m_skillButtons[slot] : nullptr; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getSkillWarningDialog() const { return m_skillWarningDialog; }
    DialogObj* getRarityDialog() const { return m_rarityDialog; }
    DialogObj* getGoldDialog() const { return m_goldDialog; }
    CCBScenePartsMessageText* getInstructionLine() const { return _ccbUseGoldSkill; }
    engine::CCControlButton* getDecideButton() const { return _ccbDecideButtonSkill; }

private:
    // Labels of one side of the status page.
    struct Side {
        engine::CCLabelBMFont* name = nullptr;
        engine::CCNode* icon = nullptr;
        engine::CCLabelBMFont* nextExpText = nullptr;
        engine::CCScale9Sprite* gauge = nullptr;
        engine::CCLabelBMFont* values[6] = {};
        engine::CCLabelBMFont* level = nullptr;
        engine::CCLabelBMFont* levelMax = nullptr;
        engine::CCLabelBMFont* exp = nullptr;
        engine::CCLabelBMFont* nextExp = nullptr;
        engine::CCSprite* step = nullptr;
        engine::CCNode* status = nullptr;
        engine::CCNode* skills = nullptr;
    };

    void fillStatusPage();
    void fillSide(Side& side, int inventoryId, bool material);
    void refreshGold();
    void resetSkillList();
    void buildSkillList();
    // True when the id or a rank of its family is kept; a higher rank replaces the kept one.
    bool keptByFamily(int skillId);
    CCSpriteButtonSkillTrans* makeSkillButton(int skillId, int tag, bool inherited);
    void drawSkillView(engine::CCNode* holder, const std::vector<int>& skills);
    enum class Line { Built, Picked, Filled, Unpicked };
    void writeInstruction(Line line);
    void setSkillButtonsEnabled(bool enabled);
    void renumberPicks();
    void createRarityDialog();
    void openGoldDialog();
    void openSkillWarning();
    void closeSkillWarning();
    void makeConfirmDialog();
    void showTabs(float delta);
    void setSwitchButtonEnabled(bool enabled);
    void goToConfirmation();
    void pressedCaptionBack(engine::CCObject* sender);
    void setCursorShown(bool shown);
    void placeCursor();
    bool supportMessageShown() const;
    void closeDialog(DialogObj*& dialog);

    int m_page = 0;
    bool m_isGuide = false;
    int m_firstStepupState = 0;
    std::vector<int> m_keptSkills;
    std::vector<int> m_candidateSkills;
    std::vector<int> m_pickedSlots;
    std::vector<int> m_baseSkills;
    std::vector<int> m_materialSkills;
    int m_freeSlots = 4;
    int m_nextNumber = 1;
    int m_shownButtons = 0;  // skill buttons on the skill page, inherited ones included
    BoundMembers boundMembers();

    CCSpriteButtonSkillTrans* m_skillButtons[8] = {};  // retained
    bool m_showSkillColumns = false;
    bool m_confirmPending = false;
    bool m_touchRegistered = false;
    DialogObj* m_confirmDialog = nullptr;
    DialogObj* m_skillWarningDialog = nullptr;
    DialogObj* m_rarityDialog = nullptr;
    DialogObj* m_goldDialog = nullptr;
    engine::CCNode* m_skillView = nullptr;
    engine::CCNode* m_leaderView = nullptr;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    std::string m_backTimeline;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;
    inline static bool s_messageRaised = false;

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbBaseNode = nullptr;  // held only
    engine::CCNode* _ccbMatNode = nullptr;
    Side m_base;
    Side m_material;
    engine::CCLabelBMFont* _ccbLabelNeedGold = nullptr;
    engine::CCLabelBMFont* _ccbSkillBaseLabel = nullptr;
    engine::CCLabelBMFont* _ccbSkillMatLabel = nullptr;
    engine::CCNode* _ccbResultMonsterIconSkill = nullptr;
    CCBScenePartsMessageText* _ccbUseGoldSkill = nullptr;
    engine::CCControlButton* _ccbDecideButtonSkill = nullptr;
    engine::CCNode* _ccbSkillSelectIcons = nullptr;
    engine::CCNode* _ccbSkillListIcons = nullptr;
    engine::CCNode* _ccbNoBaseSkillLabel = nullptr;
    engine::CCNode* _ccbNoMatSkillLabel = nullptr;
    engine::CCMenu* _ccbSwitchMenu = nullptr;
    engine::CCControlButton* _ccbTokugiButton = nullptr;
    engine::CCControlButton* _ccbLeaderTokuseiButton = nullptr;
    engine::CCControlButton* _ccbButtonPowerUp = nullptr;
    engine::CCNode* _ccbTutorialArrowNode1 = nullptr;
    engine::CCNode* _ccbTutorialArrowNode2 = nullptr;
    engine::CCNode* _ccbStepUpButton = nullptr;

    inline static StepUpCompositeData m_compositeData;
    inline static StepUpResultData m_compositeResultData;
    inline static bool s_guideMonstersCreated = false;
};

CCB_DECLARE_LOADER(CCBSceneStepUpLoader, CCBSceneStepUp, engine::CCLayerLoader);
