#pragma once
// Team editor: the five stored slots as pages of characters with their cost. Edits live in a
// static working copy that survives trips to the picker and the status page; leaving for any
// other scene with changes saves them ("box/changeparty") first. Back is refused while a team
// costs more than the player's limit.

#include <string>

#include "CCScrollLayer/CCScrollLayer.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/SaveTeamData.h"
#include "sprite/ThumbnailSpriteDelegate.h"

namespace engine {
class CCControlButton;
class CCSprite;
}
class CCBScenePartsTeamPanel;

class CCBSceneTeam : public CCBSceneLayer, public CCScrollLayerDelegate, public ThumbnailSpriteDelegate {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kPanelTag = -99;
    static constexpr int kPageTag = -90;
    static constexpr int kArrowTag = -80;
    static const char* const kLeftArrowFile;
    static const char* const kRightArrowFile;

    CCBSceneTeam() = default;
    ~CCBSceneTeam() override;
    CREATE_FUNC(CCBSceneTeam);

    // The team slot being edited, the slot when the copy was loaded, and the change flag.
    static int m_nSlot;
    static int m_nFirstSlot;
    static bool m_bChangeTeamData;
    // The position tapped last (0 leader, 1-4 members; -1 none) and the member it holds.
    static int m_selectCastType;
    static int m_selectMemberId;
    // True when the inventory id is a member of any of the five saved teams.
    static bool checkMemberByInventoryId(int inventoryId);
    // The editor's working copy of the slot; false for a slot outside 0 to 4.
    static bool getLocalTeamData(int slot, SaveTeamData& data);
    static void setLocalTeamData(int slot, const SaveTeamData& data);
    // Writes the id at the tapped position of the slot on screen (-1 empties it).
    static void changeMember(int inventoryId);
    // Empties the four member positions; the leader stays.
    static void resetMember(int slot);
    // True at the first working team over the cost limit (the footer menu is then disabled).
    bool checkOverCost();
    static bool isChanged() { return m_bChangeTeamData || m_nFirstSlot != m_nSlot; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void setTouchEnabled(bool enabled) override;

    void thumbnailTapEvent(ThumbnailSprite* thumbnail, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(ThumbnailSprite* thumbnail, engine::CCTouch* touch) override;
    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReset(engine::CCObject* sender, engine::CCControlEvent event);
    void changeScene(const char* name);

    CCScrollLayer* getCarousel() const;
    engine::CCNode* getLeftArrow() const { return m_arrowLeft; }
    engine::CCNode* getRightArrow() const { return m_arrowRight; }
    DialogObj* getDialog() const { return m_dialog; }
    engine::CCControlButton* getResetButton() const { return _ccbButtonReset; }
    engine::CCControlButton* getBackButton() const { return _ccbButtonBack; }

private:
    engine::CCNode* createPanel(int slot);
    void addStaticPanel(int slot);
    void updateArrows();
    void showPageMark(int page);
    void refreshPanels();
    void openDialog(DialogObj* dialog);
    void sendChangeParty();
    void setFooterMenuEnabled(bool enabled);

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodePanel = nullptr;  // bound members, retained
    engine::CCNode* _ccbLayerBlack = nullptr;
    engine::CCNode* _ccbNodeArrowLeft = nullptr;
    engine::CCNode* _ccbNodeArrowRight = nullptr;
    engine::CCControlButton* _ccbButtonReset = nullptr;
    engine::CCControlButton* _ccbButtonBack = nullptr;
    engine::CCSprite* m_pageMarks[kSlotCount] = {};
    engine::CCNode* _ccbTutorialArrowNode = nullptr;

    engine::CCNode* m_arrowLeft = nullptr;  // children of the scene
    engine::CCNode* m_arrowRight = nullptr;
    DialogObj* m_dialog = nullptr;                  // retained
    engine::CCObject* m_statusParameter = nullptr;  // retained
    bool m_scrolling = false;
};

CCB_DECLARE_LOADER(CCBSceneTeamLoader, CCBSceneTeam, engine::CCLayerLoader);
