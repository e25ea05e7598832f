#pragma once
// Skill-rebirth scene: a monster of level 20 or more is reborn as its own kind with the
// materials its recipe names, paying gold by rarity; its level halves unless the campaign runs
// or a special-egg material is used. The status view shows the base, the preview and the
// material slots; the skill view lets the player keep up to two more skills; the confirmation
// sends "box/transmigration_skill" and the reply opens the staging.
// The class holds the chain's records: the composite (base and material slots), the monster
// ids of the materials used, the base's inventory id and the slot tapped last.
//
// The skill-rebirth chain (`Classes/ccb/scene/transmigration_skill/`): the
// base selection keeps the load reply's open rank, campaign value and special-egg pairs in its
// statics and runs the first-visit guide; `CCBSceneTransmigrationSkill` holds
// `TransmigrationSkillCompositeData` (the base, written on its entry, and five slots filled by
// `CCBSceneTransmigrationSkillMatSelect`), the preview, the skill view (the paged list of material
// and lower-stage skills) and "box/transmigration_skill"; `CCBSceneTransmigrationSkillStage` reads
// the used materials' monster ids and the base's, then returns to the base selection.

#include <map>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"
#include "data/MasterTransmigrationSkillData.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCLabelBMFont;
class CCMenu;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsMessageText;
class CCBScenePartsTransmigrationSkill;
class CCSpriteButtonBase;
class CCSpriteButtonSkillTrans;
class CCSpriteMonsterIcon;
struct savemonsterdata;

// The skill rebirth in preparation: the base and the five material slots (-1 = empty); the
// two reserved words only travel with the record.
struct TransmigrationSkillCompositeData {
    int baseInventoryId = -1;
    int materialInventoryIds[5] = {-1, -1, -1, -1, -1};
    int reserved[2] = {0, 0};
};

// The monster ids of the materials a skill rebirth used, by slot (-1 = none).
struct TransmigrationSkillSelectedData {
    int materialSerialIds[5] = {-1, -1, -1, -1, -1};
};

class CCBSceneTransmigrationSkill : public CCBSceneLayer,
                                    public SpriteButtonDelegate,
                                    public CCBScenePartsPopItemStatusDelegate,
                                    public CommonScrollDelegate {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kSkillButtonCount = 24;
    static constexpr int kLeftArrow = 1000;
    static constexpr int kRightArrow = 1001;
    // Result codes of isTransmigrationEnable.
    enum { kEnable = 0, kNoMaterial = 1, kLowLevel = 2, kNoGold = 3, kSlotEmpty = 4 };

    struct MaterialSlot {
        int slot;
        int inventoryId;
    };

    CCBSceneTransmigrationSkill();
    ~CCBSceneTransmigrationSkill() override;
    CREATE_FUNC(CCBSceneTransmigrationSkill);

    // ---- The chain's records ----
    static void initCompositeData();
    static void setCompositeData(const TransmigrationSkillCompositeData* data) { m_compositeData = *data; }
    static void getCompositeData(TransmigrationSkillCompositeData* data) { *data = m_compositeData; }
    static void getMaterialData(TransmigrationSkillSelectedData* data) { *data = m_SelectedMaterials; }
    static int getSelectIndex() { return selectedMaterialSlot.slot; }
    static int getSelectMatId() { return selectedMaterialSlot.inventoryId; }
    static void setSelectedMaterialSlot(int slot, int inventoryId) { selectedMaterialSlot = {slot, inventoryId}; }
    static bool getLevelDownFlg() { return levelDownFlag; }
    // True halves the level unless a chosen material is a special egg.
    static void setLevelDownFlg(bool on);
    // The gold price of the kind's skill rebirth by its rarity; 0 when it has none.
    static int helperCheckTransmigrationCost(int monsterId);
    // One dictionary per material of the kind's recipe: "serialid", "count" (owned monsters,
    // inventory key to kind, that count as the material's number) and "usableCount".
    static engine::CCArray* helperGetMaterialList(int monsterId, std::map<std::string, int> owned);

    inline static TransmigrationSkillCompositeData m_compositeData;
    inline static TransmigrationSkillSelectedData m_SelectedMaterials;
    inline static int m_inventoryId = -1;

    // ---- The scene ----
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void scrollEnded(int page) override;

    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void completedPopItemStatusAnimationSequenceNamed(const char* name) override { (void)name; }
    void pressedItemButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;

    void pressedDecide(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedIcon(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDecideSkill(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTokugi(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedLeaderTokusei(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void pressedToggleDisplay(engine::CCObject* sender);
    // A material slot's tap by its control tag (0-4, or 20-24 for slot tag - 20).
    void tapSlot(int tag);
    void changeScene(const char* file);

    // ---- What the views show ----
    int isTransmigrationEnable() const;
    int getEnableCode() const { return m_enableCode; }
    int getPreviewLevel() const { return m_previewLevel; }
    int calcNeedGold() const;
    const int* getSlotInventoryIds() const { return m_slotInventoryIds; }
    const int* getRequiredMaterialIds() const { return m_requiredMaterialIds; }
    int getDisplayMode() const { return m_displayMode; }
    int getKeepableSkillCount() const { return m_keepableSkillCount; }
    const std::vector<int>& getResultSkillIds() const { return m_resultSkillIds; }
    const std::vector<int>& getSelectableSkillIds() const { return m_selectableSkillIds; }
    CCSpriteButtonSkillTrans* getSkillButton(int entry) const;
    CCSpriteButtonBase* getLeftArrow() const { return _ccbSpriteLeft; }
    CCSpriteButtonBase* getRightArrow() const { return _ccbSpriteRight; }
    int getSkillListPage() const { return m_skillListPage; }
    engine::CCNode* getMaterials() const { return _ccbMaterials; }
    engine::CCControlButton* getDecideButton() const { return _ccbDecideButton; }
    engine::CCControlButton* getDecideSkillButton() const { return _ccbDecideButtonSkill; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    // The skill view's buttons built and the mode moved to 1, as when its timeline ends.
    void setSkillList();
    void resetSkillList();

private:
    bool isTeamIn(int inventoryId) const;
    bool matches(int monsterId, int materialId) const;
    void initDetails();
    void autoPickMaterials();
    void showSlots();
    void showStatusLine();
    void setLine(CCBScenePartsMessageText* line, const std::vector<std::pair<std::string, engine::ccColor3B>>& parts,
                 int blinkPart, bool raise);
    void setSkillLine(const char* first, const char* counted, const char* last);
    bool checkSameSkillFamily(int skillId);
    void releaseSkillButtons();
    CCSpriteButtonSkillTrans* makeSkillButton(int skillId, bool choosable, int tag);
    void placeSkillButton(int skillId, int tag, int entry, engine::CCNode* holder);
    void initWithSkillScrollWindow();
    void tapSkill(CCSpriteButtonSkillTrans* button);
    void enableSkillButtons(bool enabled);
    void refreshSelectedSkillView(engine::CCNode* panel, const std::vector<int>& skills, bool basePanel);
    void goToConfirmation();
    DialogObj* newCentredDialog();
    void showWarningDialog();
    void showConfirmDialog();
    void closeDialog(DialogObj*& dialog);
    void setConfirmSkillDialogEnabled(bool enabled);
    void showSwitchButton(float dt);
    void setSwitchButtonEnabled(bool enabled);
    void sendRequest();
    void applyReply(const picojson::object& body);
    void openMaterialPopUp(int monsterId, int inventoryId);
    void closeMaterialPopUp();

    inline static MaterialSlot selectedMaterialSlot = {-1, -1};
    inline static bool levelDownFlag = false;
    inline static bool skillMessageRaised = false;

    BoundMembers boundMembers();

    // Bound members, retained.
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbBaseMonsterIcon = nullptr;
    engine::CCNode* _ccbResultMonsterIcon = nullptr;
    engine::CCNode* _ccbResultMonsterIconSkill = nullptr;
    engine::CCNode* _ccbBaseStatus = nullptr;
    engine::CCNode* _ccbTransStatus = nullptr;
    engine::CCNode* _ccbBaseSkill = nullptr;
    engine::CCNode* _ccbTransSkill = nullptr;
    engine::CCNode* _ccbSkillListIcons = nullptr;
    engine::CCNode* _ccbMaterials = nullptr;
    engine::CCControlButton* _ccbDecideButton = nullptr;
    engine::CCControlButton* _ccbDecideButtonSkill = nullptr;
    CCBScenePartsMessageText* _ccbUseGold = nullptr;
    CCBScenePartsMessageText* _ccbUseGoldSkill = nullptr;
    CCBScenePartsPopItemStatus* _ccbScenePartsPopItemStatus = nullptr;
    engine::CCLabelBMFont* _ccbSkillBaseLabel = nullptr;
    engine::CCNode* _ccbSkillSelectIcons = nullptr;
    engine::CCNode* _ccbNoBaseSkillLabel = nullptr;
    engine::CCNode* _ccbNoMatSkillLabel = nullptr;
    CCBScenePartsCommonListView* m_ccbScrollView = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;
    engine::CCMenu* _ccbSwitchMenu = nullptr;
    engine::CCControlButton* _ccbTokugiButton = nullptr;
    engine::CCControlButton* _ccbLeaderTokuseiButton = nullptr;

    std::map<std::string, int> m_ownedMonsterMap;
    MasterTransmigrationSkillData m_skillRebirthRecord;
    int m_requiredMaterialIds[kSlotCount] = {0, 0, 0, 0, 0};
    int m_slotInventoryIds[kSlotCount] = {-1, -1, -1, -1, -1};
    int m_enableCode = kEnable;
    int m_previewLevel = 0;
    int m_displayMode = 0;
    int m_detailMode = 0;
    int m_keepableSkillCount = 4;
    int m_nextSkillNumber = 1;
    std::vector<int> m_resultSkillIds;
    std::vector<int> m_selectableSkillIds;
    std::vector<int> m_chosenSkillTags;
    std::vector<int> m_baseSkillIds;
    std::vector<int> m_materialSkillIds;
    CCSpriteButtonSkillTrans* m_skillButtons[kSkillButtonCount] = {};  // retained
    int m_skillListPage = 0;
    int m_skillsPerPage = 4;
    int m_listItemCount = 0;
    DialogObj* m_confirmDialog = nullptr;
    DialogObj* m_warningDialog = nullptr;
    CCBScenePartsTransmigrationSkill* m_panel = nullptr;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    std::string m_returnTimeline;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillLoader, CCBSceneTransmigrationSkill, engine::CCLayerLoader);
