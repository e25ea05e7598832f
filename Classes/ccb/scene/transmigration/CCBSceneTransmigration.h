#pragma once
// Rebirth scene: the base beside the kind it becomes, one slot per required material, the
// gold cost and what is still missing; then the skills to keep, a confirmation and
// "box/transmigration". Also the first-rebirth tutorial's main screen.
//
// The rebirth chain (`Classes/ccb/scene/transmigration/`) keeps the base and
// five material slots in `CCBSceneTransmigration`'s static `TransmigrationCompositeData`:
// `CCBSceneTransmigrationBaseSelect` (grid or rows) -> `CCBSceneTransmigration` (automatic pick,
// enable code, kept skills, "box/transmigration") <-> `CCBSceneTransmigrationMatSelect` (one slot
// per visit) -> `CCBSceneTransmigrationStage`, which reads `s_SerialId` and fades back to the base
// selection. The server's stdin command "rebirthbox" adds a rebirth-ready box and its two-material
// record, which the server's "tool/resource" master file then carries too.

#include <map>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"
#include "data/MasterTransmigrationData.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCArray;
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCMenu;
class CCMenuItem;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsMessageText;
class CCBScenePartsSupportMessage;
class CCBScenePartsTransmigration;
class CCSpriteButtonSkillTrans;
class DialogObj;

// The rebirth in preparation: the base's inventory id and the five materials' (-1 = empty),
// then two words that only travel with the record.
struct TransmigrationCompositeData {
    int baseInventoryId = -1;
    int materialInventoryIds[5] = {-1, -1, -1, -1, -1};
    int reserved = 0;
    int initialized = 0;
};

class CCBSceneTransmigration : public CCBSceneLayer,
                               public SpriteButtonDelegate,
                               public CCBScenePartsPopItemStatusDelegate {
public:
    static constexpr int kTutorialKind = 110000004;

    // The base and the five materials become -1; the two travelling words keep their values.
    static void initCompositeData();
    static void getCompositeData(TransmigrationCompositeData* data) { *data = m_compositeData; }
    static void setCompositeData(const TransmigrationCompositeData& data) { m_compositeData = data; }
    static int getCompositeMaterialNum();
    // The material slot tapped last and the monster it held.
    static int getSelectIndex() { return m_selectIndex; }
    static int getSelectMatId() { return m_selectMatId; }
    static void setSelectMatId(int inventoryId) { m_selectMatId = inventoryId; }
    static void setSelectedMaterialSlot(int index, int inventoryId)
    {
        m_selectIndex = index;
        m_selectMatId = inventoryId;
    }

    // The gold price of the kind's rebirth: 200 x the rarity of the kind it becomes; 0 without one.
    static int helperCheckTransmigrationCost(int monsterId);
    // One dictionary per material of the kind's rebirth, in recipe order: "serialid", "count"
    // (owned monsters, inventory id text to kind, of the material's catalogue number) and
    // "usableCount" (one less for each directly preceding slot naming the same material).
    // Empty when the kind has no rebirth.
    static engine::CCArray* helperGetMaterialList(int monsterId, std::map<std::string, int> owned);

    // The base shown, written by the base selection.
    inline static int m_inventoryId = -1;

    CCBSceneTransmigration() = default;
    ~CCBSceneTransmigration() override;
    CREATE_FUNC(CCBSceneTransmigration);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogOpen(engine::CCObject* dialog) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // Skill buttons and monster icons.
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    // The material pop-up.
    void completedPopItemStatusAnimationSequenceNamed(const char* name) override;
    void pressedItemButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;

    void pressedDecide(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedIcon(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDecideSkill(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTokugi(engine::CCObject* sender);
    void pressedLeaderTokusei(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender);
    void pressedToggleDisplay(engine::CCObject* sender);
    // Taps the material slot (0-4) as its button does.
    void tapMaterialSlot(int slot);

    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // 0 ready; 1 a material short outside the teams; 2 base below its maximum level; 3 gold
    // short; 4 a slot not chosen.
    int isTransmigrationEnable();
    int calcNeedGold() const;

    int getDisplayMode() const { return m_displayMode; }
    int getKeepableSkillCount() const { return m_keepableSkillCount; }
    const std::vector<int>& getResultSkillIds() const { return m_resultSkillIds; }
    const std::vector<int>& getSelectableSkillIds() const { return m_selectableSkillIds; }
    const int* getSlotInventoryIds() const { return m_slotInventoryIds; }
    CCSpriteButtonSkillTrans* getSkillButton(int index) const { return m_skillButtons[index]; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    bool isTutorial() const { return m_isTutorial; }

private:
    void buildStatusView();
    void readBase();
    void showBasePanel();
    void showRebornMonster();
    void pickMaterials();
    void showMaterialSlots();
    void setStatusLine();
    bool isTeamIn(int inventoryId) const;
    int rawNo(int monsterId) const;
    int materialId(int slot) const;

    void resetSkillList();
    bool ownedByFamily(int skillId);
    void setSkillList();
    CCSpriteButtonSkillTrans* addSkillButton(int skillId, int tag, int host, bool inherited);
    void chooseSkill(CCSpriteButtonSkillTrans* button);
    void setSkillLine(const char* before, const char* countKey, const char* after);
    void refreshSelectedSkillView(engine::CCNode* panel, const std::vector<int>& skillIds, bool basePanel);
    void enableSkillButtons(bool enabled);
    void placeLine(CCBScenePartsMessageText* line, bool raise);

    void goToConfirm();
    void openWarningDialog();
    void openConfirmDialog();
    void placeSwitchMenu(float delta);
    void placeConfirmCursor();
    void sendTransmigration();
    void applyReply(KvHttpResponseData* reply);
    void leaveFor(const char* file, const char* timeline);
    void openNextScene();
    void releaseIcons();

    // ---- The first-rebirth tutorial ----
    void startTutorial();
    void closeTutorialMessage();
    bool bubbleShown() const;

    inline static TransmigrationCompositeData m_compositeData;
    inline static int m_selectIndex = -1;
    inline static int m_selectMatId = -1;
    inline static bool skillMessageRaised = false;

    BoundMembers boundMembers();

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
    engine::CCNode* _ccbNeedGold = nullptr;
    engine::CCNode* _ccbNeedGoldOver = nullptr;
    CCBScenePartsPopItemStatus* _ccbScenePartsPopItemStatus = nullptr;
    engine::CCNode* _ccbDetails = nullptr;
    engine::CCNode* _ccbDetailsSkill = nullptr;
    engine::CCNode* _ccbTransStatusSkill = nullptr;
    engine::CCNode* _ccbSkillMatLabel = nullptr;
    engine::CCLabelBMFont* _ccbSkillBaseLabel = nullptr;
    engine::CCNode* _ccbSkillSelectIcons = nullptr;
    engine::CCNode* _ccbNoBaseSkillLabel = nullptr;
    engine::CCNode* _ccbNoMatSkillLabel = nullptr;
    engine::CCMenu* _ccbSwitchMenu = nullptr;
    engine::CCMenuItem* _ccbTokugiButton = nullptr;
    engine::CCMenuItem* _ccbLeaderTokuseiButton = nullptr;

    std::map<std::string, int> m_ownedMonsterMap;
    MasterTransmigrationData m_rebirthRecord;
    int m_baseSerialId = 0;
    int m_baseSkills[4] = {0, 0, 0, 0};
    int m_slotInventoryIds[5] = {-1, -1, -1, -1, -1};
    int m_displayMode = 0;
    int m_keepableSkillCount = 0;
    int m_nextSkillNumber = 1;
    std::vector<int> m_resultSkillIds;
    std::vector<int> m_selectableSkillIds;
    std::vector<int> m_chosenSkillTags;
    std::vector<int> m_baseSkillIds;
    std::vector<int> m_materialSkillIds;
    CCSpriteButtonSkillTrans* m_skillButtons[9] = {};
    DialogObj* m_confirmDialog = nullptr;
    DialogObj* m_warningDialog = nullptr;
    CCBScenePartsTransmigration* m_panel = nullptr;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    std::string m_returnTimeline;
    bool m_isTutorial = false;
    int m_tutorialMessageId = 0;
    bool m_touchHandler = false;
    bool m_requestSent = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    int m_detailMode = 0;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationLoader, CCBSceneTransmigration, engine::CCLayerLoader);
