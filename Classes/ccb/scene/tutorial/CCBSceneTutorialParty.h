#pragma once
// Tutorial party editing: the five parties as pages, a working copy of them that the tutorial
// member selection changes, and the two visits of the party lesson. At step 30 only the marked
// empty place opens the member selection; at step 31 the navigator's lines lead to the confirm
// button, whose dialog saves all five parties with "box/changeparty" and goes home.

#include <string>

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
class CCBScenePartsSupportMessage;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

class CCBSceneTutorialParty : public CCBSceneLayer,
                              public CCScrollLayerDelegate,
                              public SpriteButtonDelegate,
                              public CCBNaviCharaControlerDelegate {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kPlaceCount = 5;
    static constexpr int kPanelTag = -99;
    static constexpr int kPagePanelTag = -90;
    static constexpr int kCursorTag = 1000;

    CCBSceneTutorialParty() = default;
    ~CCBSceneTutorialParty() override;
    CREATE_FUNC(CCBSceneTutorialParty);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    // The layer's touch, the pages' and the caption's reset button together.
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    // Registered at step 31 only; never claims the touch.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    CCBScenePartsPartyPanel* createTopPanel(int slot);
    CCScrollLayer* createScrollPanel(int firstPage);
    void refreshScrollPanel();
    void updatePageInfo(int slot);
    void changeScene(const char* file);
    void openConfirmDialog();
    void createSkillResetDialog();
    void openDialog();
    // A guide cursor (tag 1000) on the node; nothing for none.
    void addNavigationCursol(engine::CCNode* node);
    // The tutorial has no cost limit.
    static int checkOverCost() { return 0; }
    void updateArrowVisible() {}

    void pressedConfirmChange(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReset(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender);

    // The "box/changeparty" body of all five working parties and the shown slot.
    void createPostData(picojson::object& body) const;

    CCScrollLayer* getPages() const;
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getResetDialog() const { return m_resetDialog; }
    engine::CCControlButton* getConfirmButton() const { return _buttonConfirmChange; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }
    CCBScenePartsTutorialFooter* getTutorialFooter() const { return _ccbFooterTutorial; }

    // ---- The working copy, shared with the tutorial member selection ----
    static SavePartyData m_localPartyData[kSlotCount];
    static int m_nSlot;
    static int m_nFirstSlot;
    static bool m_bChangePartyData;
    // The place tapped last (0 leader, 1 to 4 members; -1 before any) and the id it held.
    static int m_selectCastType;
    static int m_selectMemberId;

    // False for a slot outside 0 to 4 or no record.
    static bool getLocalPartyData(int slot, SavePartyData* party);
    // At step 30 the id becomes member1 of the shown slot; otherwise it takes the place tapped
    // last. The slot's totals are recomputed and the slot is written to the save data.
    static void changeMember(int inventoryId);
    // Members 1 to 4 of the slot emptied; the leader stays.
    static void resetMember(int slot);
    // True when any of the five saved parties holds the monster.
    static bool checkMemberByInventoryId(int inventoryId);
    // One party as the body of "box/changeparty" writes it.
    static picojson::object partyEntry(const SavePartyData& party);

private:
    void openNext();
    void setConfirmParentVisible(bool visible);
    void closeDialog(DialogObj* dialog);
    // The base dialog of the slot afresh, at (160, 240) and the z-order.
    DialogObj* newDialog(DialogObj*& slot, int z);
    static void storeWorkingCopy();

    int m_step = 0;
    bool m_scrolling = false;
    bool m_leaving = false;
    bool m_touchRegistered = false;
    engine::CCObject* m_nextParameter = nullptr;  // always none
    DialogObj* m_resetDialog = nullptr;           // retained
    DialogObj* m_confirmDialog = nullptr;         // retained

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodePanel = nullptr;  // bound, retained
    engine::CCLayerColor* _ccbLayerBlack = nullptr;
    engine::CCSprite* _ccbSpritePageOn[kSlotCount] = {};
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter"
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader"
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;
    engine::CCControlButton* _buttonConfirmChange = nullptr;
    engine::CCLabelBMFont* _ccbConfirmChangeMessage = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTutorialPartyLoader, CCBSceneTutorialParty, engine::CCLayerLoader);
