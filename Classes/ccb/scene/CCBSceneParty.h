#pragma once
// Party editing and local party data.
//
// Party editing: `CCBSceneParty` edits a working copy of the five saved parties held in its statics
// (`m_localPartyData`, `m_nSlot`, the change mark), which survive the trips to
// `CCBScenePartySelect`, `CCBScenePartyAllSelect` and the status page; a fresh entry (integer
// parameter 1) reloads it. Other screens ask `checkMemberByInventoryId`, which reads the saved
// parties. The save is "box/changeparty" after "SceneSave"; its reply also refreshes
// `PvpSetupManager::s_UsingInventoryIds` through a PvP session made and deleted for it.

#include <string>
#include <vector>

#include <picojson.h>

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/SavePartyData.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsPartyPanel;
class CCSpriteMonsterIcon;

// The editor of the five parties: a carousel of party pages, the pickers and the status page
// for the members, removal, release all and the save of all five with the chosen slot.
class CCBSceneParty : public CCBSceneLayer,
                      public CCScrollLayerDelegate,
                      public SpriteButtonDelegate,
                      public CCBNaviCharaControlerDelegate {
public:
    static constexpr int kPageCount = 7;
    static constexpr int kPanelTag = -99;
    static constexpr int kPagePanelTag = -90;

    CCBSceneParty() = default;
    ~CCBSceneParty() override;
    CREATE_FUNC(CCBSceneParty);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void onApplicationResume() override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogOpen(engine::CCObject* dialog) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    CCBScenePartsPartyPanel* createTopPanel(int slot);
    CCScrollLayer* createScrollPanel(int slot);
    void refreshScrollPanel();
    void updatePageInfo(int page, bool convert);
    void changeScene(const char* name);
    bool checkChanged();
    void setRemoveButtonEnabled(bool enabled);
    void setFooterEnabled(bool enabled);
    void openConfirmDialog();
    void openWarningDialog();
    void createSkillResetDialog();

    void pressedAllChange(engine::CCObject* sender);
    void pressedAllChangeControl(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReset(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedConfirmChange(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedRemove(engine::CCControlButton* button);
    void pressedBack(engine::CCObject* sender);

    CCScrollLayer* getCarousel() const;
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getResetDialog() const { return m_resetDialog; }
    engine::CCControlButton* getConfirmButton() const { return _buttonConfirmChange; }

    static constexpr int kSlotCount = 5;
    static constexpr int kPlaceCount = 5;

    // The working copy of the five slots, kept across the pickers and the status page.
    static SavePartyData m_localPartyData[kSlotCount];
    // The slot on screen, 0 to 4.
    static int m_nSlot;
    // The slot chosen when the working copy was last loaded or saved.
    static int m_nFirstSlot;
    // The working copy differs from the save data.
    static bool m_bChangePartyData;
    // The position tapped last (0 to 4, -1 before any) and the id it held then.
    static int m_selectCastType;
    static int m_selectMemberId;

    // The editor's working copy of the slot: leader and members as inventory ids, -1 for an
    // empty place. False for a slot outside 0 to 4.
    static bool getLocalPartyData(int slot, SavePartyData* data);
    static void setLocalPartyData(int slot, const SavePartyData& data);
    // Reloads the working copy from the save data.
    static void loadLocalPartyData();
    // True when the monster stands in any of the five saved parties (not the working copy); an
    // empty place or a missing slot answers true for -1.
    static bool checkMemberByInventoryId(int inventoryId);
    // Writes the id into the working copy unless it is a saved member; answers whether it was.
    static bool setInventoryId2Local(int inventoryId, int slot, int position);
    // The single picker's result: the id (-1 empties) at m_selectCastType of m_nSlot.
    static void changeMember(int inventoryId);
    // The whole-party picker's result in pick order; the first becomes the leader.
    static void changeMember(const std::vector<CCSpriteMonsterIcon*>& icons);
    // Empties the slot's five places without recomputing its totals.
    static void resetMember(int slot);
    // True when every slot has a leader.
    static bool checkSetLeader();
    // Parties have no cost limit.
    static bool checkOverCost() { return false; }
    // The "box/changeparty" body: "changeparty" with the slots "0000" to "0004" and
    // "select_party". An empty leader is first replaced, in the working copy too, by the
    // slot's saved leader.
    static void createPostData(picojson::object& body);
    // A successful reply: the working copy saved, the PvP parties read through a session
    // made for it and deleted again, teamSlot set and the change marks cleared.
    static void storeSaveReply(const picojson::object& response);
    // The edits or another slot than the one loaded.
    static bool isChanged() { return m_bChangePartyData || m_nFirstSlot != m_nSlot; }

private:
    // Every page's panel (and the static one).
    template <class F> void forEachPanel(F apply);
    void setArrowsVisible(bool visible);
    void removeCarousel();
    void openNext();
    DialogObj* newDialog(DialogObj*& slot, int z);
    // A dialog of a title, text lines and the buttons "<prefix>_no" and "<prefix>_yes", opened.
    void openChoiceDialog(DialogObj*& slot, const char* title, const std::vector<std::string>& lines,
                          const std::string& prefix);

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodePanel = nullptr;  // bound, retained
    engine::CCLayerColor* _ccbLayerBlack = nullptr;
    engine::CCSprite* _ccbSpritePageOn[kSlotCount] = {};
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCControlButton* _buttonAllChange = nullptr;
    engine::CCNode* _ccbPanels = nullptr;
    engine::CCControlButton* _buttonConfirmChange = nullptr;
    engine::CCLabelBMFont* _ccbConfirmChangeMessage = nullptr;

    engine::CCObject* m_nextParameter = nullptr;  // retained
    DialogObj* m_resetDialog = nullptr;           // retained
    DialogObj* m_confirmDialog = nullptr;
    DialogObj* m_warningDialog = nullptr;
    bool m_scrolling = false;
    bool m_arrowScroll = false;
};

CCB_DECLARE_LOADER(CCBScenePartyLoader, CCBSceneParty, engine::CCLayerLoader);
