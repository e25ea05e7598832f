#pragma once
// Skill-rebirth base selection: the box as an icon grid or as rows with each monster's
// materials and price; a tap opens the skill rebirth of that monster. It also keeps the load
// reply's skill-rebirth values (open rank, campaign, special-egg pairs) for the whole chain.
// The first visit shows a guide and records it as read before the lists take touches.

#include <string>

#include <picojson.h>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationSkillBaseList.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
class CCMenu;
class CCMenuItem;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsSupportMessage;
class CCBScenePartsTransmigrationSkillMatSelectList;
class CCBScrollbarObj;

class CCBSceneTransmigrationSkillBaseSelect : public CCBSceneIconList,
                                              public CCBScenePartsListTransmigrationSkillBaseListDelegate,
                                              public CCBScenePartsPopItemStatusDelegate {
public:
    static constexpr int kListKind = 1800;
    static constexpr int kGuideMessage = 51;
    static constexpr int kRecordMessage = 34;

    CCBSceneTransmigrationSkillBaseSelect();
    ~CCBSceneTransmigrationSkillBaseSelect() override;
    CREATE_FUNC(CCBSceneTransmigrationSkillBaseSelect);

    // The load reply's values.
    static void parseOpenRankAdjustValue(int rank) { m_transmigrationSkillOpenRankAdjustValue = rank; }
    static void parseSkillCampaignValue(int value) { m_transmigrationSkillCampaignValue = value; }
    static void parseTransSkillSpecialEggs(const picojson::array& pairs) { m_transSkillSpecialEggs = pairs; }
    // The lowest rarity a base may have.
    static int getOpenRankAdjustValue() { return m_transmigrationSkillOpenRankAdjustValue; }
    // 1 while skill rebirth keeps the level.
    static int getSkillCampaignValue() { return m_transmigrationSkillCampaignValue; }
    static const picojson::array& getTransSkillSpecialEggs() { return m_transSkillSpecialEggs; }
    // The catalogue number a monster counts as: the first of the first pair [a, b] whose b is
    // its number; with bothWays also b for a pair whose a is its number; else its own number.
    static int getTransSkillSpecialEggNo(int monsterId, bool bothWays = false);
    // True when the monster's number is the second of some pair: as a material it keeps the level.
    static bool selectedSpecialEggNo(int monsterId);
    // True only while the base grid builds its icons.
    static bool getStatus() { return m_status; }
    static void setStatus(bool status) { m_status = status; }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    engine::CCNode* getScrollView() override;
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void pressedChange(engine::CCObject* sender);

    void thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;
    void completedPopItemStatusAnimationSequenceNamed(const char* name) override { (void)name; }
    void pressedItemButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;

    void changeScene(const char* file);

    CCBScenePartsTransmigrationSkillMatSelectList* getGrid() const { return _ccbScrollView; }
    CCBScenePartsListTransmigrationSkillBaseList* getRowList() const { return m_rowList; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }
    CCBScenePartsPopItemStatus* getPopUp() const { return _ccbScenePartsPopItemStatus; }
    int getTutorialMessageId() const { return m_tutorialMessageId; }
    bool isGridVisible() const;
    // True while the guide keeps the lists locked.
    bool isGuideLocked() const { return m_guideLocked; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void initIconFilter();
    void changeView();
    void setGuideLocked(bool locked);
    void initTutorial();
    void raiseChrome();
    bool listsBusy() const;
    bool guideShown() const;
    void chooseBase(CCSpriteMonsterIcon* icon);
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);
    void onTutorialHttpRequestCompleted(engine::CCNode* sender, void* response);

    inline static int m_transmigrationSkillOpenRankAdjustValue = 0;
    inline static int m_transmigrationSkillCampaignValue = 0;
    inline static picojson::array m_transSkillSpecialEggs;
    inline static bool m_status = false;

    BoundMembers boundMembers();

    CCBScenePartsTransmigrationSkillMatSelectList* _ccbScrollView = nullptr;
    CCBScenePartsListScrollView* _ccbScrollViewList = nullptr;
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCMenuItem* _ccbChangeButton = nullptr;
    engine::CCMenu* _ccbChangeButtonGroup = nullptr;
    CCBScenePartsPopItemStatus* _ccbScenePartsPopItemStatus = nullptr;
    engine::CCNode* _ccbCountNode = nullptr;

    int m_tutorialMessageId = kGuideMessage;
    bool m_gridActive = false;
    bool m_rowListActive = false;
    bool m_guideLocked = false;
    int m_chosenInventoryId = -1;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    CCBScenePartsListTransmigrationSkillBaseList* m_rowList = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillBaseSelectLoader, CCBSceneTransmigrationSkillBaseSelect,
                   engine::CCLayerLoader);
