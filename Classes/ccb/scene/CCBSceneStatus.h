#pragma once
// Status-scene parameters: the dictionary every opener of the status and library scenes
// builds, the monster it names and the way back it names.
//
// Status and album pages: `CCBSceneStatus` and `CCBSceneLibrary` bind their members by name into
// `status_pages::Nodes` and share `StatusPages` (the paged panel of description, skills, properties
// and resistance pages with its dots and arrows, the kind's icons, skill names). The status page
// adds "box/favorite", "box/nick_name_change" and its own "box/sell" (handing the sold tag back to
// the sale list), reports a new mark seen on leaving and, while a PvP session exists, takes the
// real-time channel's "error" messages. Both go back by `CCBSceneStatus::goBack`.

#include <string>

#include "CCScrollLayer/CCScrollLayer.h"
#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/scene/StatusPages.h"
#include "data/GameWebSocket.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"

namespace engine {
class CCDictionary;
}
class CCBCommonFadeChange;

// The monster a status or library page shows.
struct StatusMonsterChoice {
    enum Mode {
        kNone,       // nothing to show: an unknown friend, a record dictionary without a record, a sold monster
        kRecord,     // a record handed over whole ("charData")
        kSerial,     // a kind from the master data at a level
        kInventory,  // a box monster
        kFriend,     // a friend's or helper's leader
    };
    Mode mode = kNone;
    int inventoryId = -1;
    bool someoneElses = false;
    savemonsterdata record;    // level, experience, stats, skills, properties, names
    MasterMonsterData master;  // the kind: number, name, rarity, price, types, text, image, leader skill
};

// The status page of one monster: its values, its kind's icons and animation and the paged
// panel; for a monster of the player's box also the favourite mark, the nickname and, opened
// from the sale list, its sale. It goes back to the scene its parameter names.
class CCBSceneStatus : public CCBSceneIconList, public CCScrollLayerDelegate, public GameWebSocket::Delegate {
public:
    static constexpr int kGoldCap = 9999999;
    static constexpr int kNameLength = 9;

    CCBSceneStatus();
    ~CCBSceneStatus() override;
    CREATE_FUNC(CCBSceneStatus);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity
    // The favourite state the next "box/favorite" body carries.
    static unsigned char m_favoriteFlg;
    // The skill ids of the four skill buttons.
    static int m_displaySkillIds[4];

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onApplicationResume() override;
    void pressedDialogButtonName(const std::string& name) override;
    void onOpen() override {}
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode& error) override { (void)error; }
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override
    {
        (void)sender;
        (void)touch;
    }
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;

    void pressedButtonFavorite(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonSell(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonChangeName(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSkill1(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(0); }
    void pressedSkill2(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(1); }
    void pressedSkill3(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(2); }
    void pressedSkill4(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(3); }
    void pressedSkillButton(int slot);
    void pressedTransmigrationTree(engine::CCObject* sender);
    void setEnabledButton(bool enabled);

    // The values, icons, pages and controls for the monster the parameter names.
    void refresh();
    const StatusMonsterChoice& getMonster() const { return m_monster; }
    const status_pages::Nodes& getNodes() const { return m_nodes; }
    CCScrollLayer* getPanel() const { return m_panel; }
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    int getSellValue() const;
    const std::string& getEditedName() const { return m_editName; }
    DialogObj* getNameDialog() const { return m_nameDialog; }
    DialogObj* getNameResultDialog() const { return m_nameResultDialog; }
    DialogObj* getFavoriteDialog() const { return m_favoriteDialog; }
    DialogObj* getSellDialog() const { return m_sellDialog; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getFinishDialog() const { return m_finishDialog; }

    // New autoreleased parameter dictionaries. A null back scene or timeline is written as "".
    static engine::CCDictionary* createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                const char* timeline, bool stopSe);
    static engine::CCDictionary* createParameterForSell(int inventoryId, int tagIdForSellSelect,
                                                        const char* backScene, const char* timeline, bool stopSe);
    static engine::CCDictionary* createParameterFromSerialId(int serialId, int level, const char* backScene,
                                                             const char* timeline);
    static engine::CCDictionary* createParameterFromSerialId(int serialId, const char* backScene,
                                                             const char* timeline);  // level 1
    static engine::CCDictionary* createParameterFromFriendId(int friendId, const char* backScene,
                                                             const char* timeline);
    // A copy of the record under "charData" and its kind under "serialId".
    static engine::CCDictionary* createParameterFromMonsterData(const savemonsterdata& data, const char* backScene,
                                                                const char* timeline);
    // A copy named by its nickname when it has one, and "friendId" -1; its stats are rebuilt
    // from the kind when shown.
    static engine::CCDictionary* createParameterFromPvpMonsterData(const savemonsterdata& data,
                                                                   const char* backScene, const char* timeline);

    // The monster a parameter dictionary names, read again on every refresh.
    static StatusMonsterChoice chooseMonster(const engine::CCDictionary* parameter);
    // Leaves a status or library page once its out timeline has ended: pops to the root scene
    // when "scenePop" is above 0, else opens "backScene" fresh with "timeline".
    static void goBack(const engine::CCDictionary* parameter);
    // Every power-up material slot holding the monster becomes empty.
    static void clearFromComposite(int inventoryId);

private:
    const engine::CCDictionary* parameter() const;
    std::string backSceneName() const;
    bool isNewShown() const;
    void refreshTop();
    void refreshSkills();
    void refreshControls();
    void setFavoriteLook(bool favorite);
    void setSkillZoom(bool zoom);
    void setActionZoom(bool zoom);
    void openNameDialog();
    void openNameResultDialog();
    void openFavoriteDialog(bool registered);
    void openSellDialog();
    void openWarningDialog();
    void openFinishDialog();
    void sendSell();
    void leave();
    void pressedCaptionBack(engine::CCObject* sender);
    void hideSkillWindow();
    void hideFades();
    void onFavoriteCompleted(engine::CCNode* sender, void* response);
    void onLeaveFavoriteCompleted(engine::CCNode* sender, void* response);
    void onNameCompleted(engine::CCNode* sender, void* response);
    void onSellCompleted(engine::CCNode* sender, void* response);
    bool replyFailed(void* response);

    status_pages::Nodes m_nodes;
    StatusMonsterChoice m_monster;
    int m_maxLevel = 0;
    std::string m_editName;
    std::string m_checkedName;
    bool m_nameEdited = false;
    bool m_editAllowed = false;
    bool m_goMyPage = false;
    bool m_skillWindowOpen = false;
    bool m_nameDialogOpen = false;
    bool m_sellDialogOpen = false;
    bool m_favoriteDialogOpen = false;
    bool m_ready = false;
    bool m_fromTree = false;
    bool m_socketDelegate = false;
    DialogObj* m_nameDialog = nullptr;        // retained
    DialogObj* m_nameResultDialog = nullptr;  // retained
    DialogObj* m_favoriteDialog = nullptr;    // retained
    DialogObj* m_sellDialog = nullptr;        // retained
    DialogObj* m_warningDialog = nullptr;     // retained
    DialogObj* m_finishDialog = nullptr;      // retained
    CCScrollLayer* m_panel = nullptr;         // a child of "_ccbPanels"
    int m_pageCount = 3;
    int m_currentPage = -99;
    CCBCommonFadeChange* m_fades[4] = {};     // retained
};

CCB_DECLARE_LOADER(CCBSceneStatusLoader, CCBSceneStatus, engine::CCLayerLoader);
