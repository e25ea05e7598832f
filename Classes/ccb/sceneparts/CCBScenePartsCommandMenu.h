#pragma once
// The quest map's command menu: item, skill, tactics, target, message and confirmation
// windows over the map. A passive view: the owning scene opens and closes the windows and
// hears every choice through five callbacks (tap, close, tactics, confirm yes, confirm no),
// each taking the pressed node.

#include <array>
#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "data/savemonsterdata.h"
#include "engine/ccb/CCLayerLoader.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCLabelTTF;
class CCLayerColor;
class CCSprite;
}
class BattleCharacter;
class CCSpriteButtonBase;
class CCSpriteButtonSkill;
class CCSpriteQuestIcon;
class CCSpriteTargetFinger;
struct BATTLE_SKILL_PARAMETER;
struct TOOL_PARAM;

class CCBScenePartsCommandMenu : public CCBSceneLayer,
                                 public SpriteButtonDelegate,
                                 public CommonScrollDelegate {
public:
    // Tags and user values.
    enum {
        kArrowPrevious = 1000,
        kArrowNext = 1001,
        kConfirmYes = 1000,
        kConfirmNo = 1001,
        kTacticButtonBase = 10,
        kTacticLabelBase = 14,
        kHpGaugeTag = 10,
        kMpGaugeTag = 11,
        kLevelTag = 12,
        kLowHpMark = 101,
        kFallenMark = 102,
        kMessageIconBase = 100,
        kSkillUserValue = 99999,
        kHealPopupTag = 3000,
        kMpPopupTag = 3001,
        kFingerTag = 5000,
    };
    static const int kPositions = 6;  // five team places and the support friend
    static const int kItemsPerPage = 4;
    static constexpr float kLowHpRate = 0.3f;

    CCBScenePartsCommandMenu() = default;
    ~CCBScenePartsCommandMenu() override;
    CREATE_FUNC(CCBScenePartsCommandMenu);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;

    // ---- Listener and callbacks (each optional; the owner replaces them as its flow goes) ----
    void setListener(engine::CCObject* listener) { m_listener = listener; }
    void setTapCallback(engine::SEL_CallFuncN callback) { m_tap = callback; }
    void setCloseCallback(engine::SEL_CallFuncN callback) { m_close = callback; }
    void setTacticsCallback(engine::SEL_CallFuncN callback) { m_tactics = callback; }
    void setConfirmYesCallback(engine::SEL_CallFuncN callback) { m_confirmYes = callback; }
    void setConfirmNoCallback(engine::SEL_CallFuncN callback) { m_confirmNo = callback; }

    // ---- Windows ----
    void openItemWindow();
    void setItemWindow();
    void invisibleItemWindow();
    void initItemList();
    void closeItemWindow();
    bool isItemWindowOpen() const;
    void openSkillWindow(BattleCharacter* character);
    void initSkillList();
    void closeSkillWindow();
    bool isSkillWindowOpen() const;
    void setSkillIconTapEnable(bool enable);
    void openTacticsWindow();
    void closeTacticsWindow();
    bool isTacticsWindowOpen() const;
    void openTargetWindow();
    void closeTargetWindow();
    bool isTargetWindowVisible() const;
    void updateTargetGage();
    void invisibleTargetWindow();
    void openMessageWindow(int toolId);
    void openMessageWindow(const std::string& first, const std::string& second, const std::string& third);
    void openAllItemMessageWindow(int toolId);
    void openSkillMessageWindow();
    // The skill of a pressed skill button (its cost as the button carries it).
    void openSkillMessageWindow(CCSpriteButtonSkill* skill);
    void openAllSkillMessageWindow(CCSpriteButtonSkill* skill);
    void closeMessageWindow();
    bool isMessageWindowVisible() const;
    void setEnableConfirmWindow(bool enable);
    bool isVisibleConfirmWindow() const;
    void closeConfirmWindow();
    void setExplainWindowVisible(bool visible);

    // ---- Target icons (0 to 4 team places, 5 the support friend) ----
    engine::CCNode* getIcon(int index) const;
    void setTargetIconTapEnable(bool enable);
    void setTargetIconTapEnable(int index, bool enable);
    void setTargetIconTapEnable(bool enable, int windowType);
    void setTargetIconMask(int index);
    void removeAllEffect(int tag);
    void recoveryHP(int index, int amount);
    void recoveryMP(int index, int amount);
    void consumeMP(int index, int amount);
    void showFinger(int windowType);
    void hideFinger();
    void setItemIconTapEnable(bool enable);
    void setArrowTapEnable(bool) {}

    // ---- Engine callbacks ----
    void scrollEnded(int page) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    // Scene-file selectors.
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTactics(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    void pressed(engine::CCObject*, engine::CCControlEvent) {}

    int getItemPage() const { return m_itemPage; }
    int getItemsPerPage() const { return m_itemsPerPage; }
    CCBScenePartsCommonListView* getItemScrollView() const { return m_itemScrollView; }
    CCBScenePartsCommonListView* getSkillScrollView() const { return m_skillScrollView; }
    CCSpriteButtonBase* getPreviousArrow() const { return m_spriteLeft; }
    CCSpriteButtonBase* getNextArrow() const { return m_spriteRight; }
    engine::CCNode* getMessageWindow() const { return m_messageWindow; }
    engine::CCNode* getTacticsWindow() const { return m_tacticsWindow; }
    engine::CCLabelTTF* getSkillText() const { return m_skillText; }
    engine::CCLabelTTF* getSkillUserName() const { return m_skillUserName; }
    engine::CCLabelTTF* getItemText() const { return m_itemText; }
    engine::CCLabelTTF* getMessage() const { return m_messageText; }
    engine::CCLabelTTF* getConfirmMessage() const { return m_confirmMessage; }
    engine::CCLabelTTF* getConfirmDetail() const { return m_confirmDetail; }
    CCSpriteTargetFinger* getFinger() const;

private:
    // The shown windows, in the order item, skill, tactics, target, message, explain, confirm,
    // filter: 1 shown, 0 hidden, -1 unchanged.
    void showWindows(const std::array<int, 8>& shown);
    // The team's records at their positions (the support friend at 5); absent ones unset.
    struct Party {
        std::array<savemonsterdata, kPositions> records;
        std::array<bool, kPositions> present{};
        std::vector<int> leaderSkills;
        std::vector<savemonsterdata> members() const;
    };
    static Party readParty();
    CCSpriteQuestIcon* targetIcon(int index) const;
    void setMarks(engine::CCNode* holder, const savemonsterdata& record);
    void clearMessageIcons();
    // A target icon of the record in the message window at its place; a counts the icons made.
    void addMessageIcon(int position, const savemonsterdata& record, float x, float scale);
    void showSkillText(CCSpriteButtonSkill* skill, BATTLE_SKILL_PARAMETER& param);
    void showToolText(const TOOL_PARAM& tool);
    void emptyList(CCBScenePartsCommonListView* list);
    // The number pop-up over the holder and the HP (or MP) gauge raised.
    void showRecovery(int index, int amount, bool hp);
    void call(engine::SEL_CallFuncN callback, engine::CCObject* sender);
    void changePage(int page);

    BoundMembers boundMembers();

    engine::CCNode* m_itemWindow = nullptr;
    engine::CCNode* m_skillWindow = nullptr;
    engine::CCNode* m_tacticsWindow = nullptr;
    engine::CCNode* m_targetWindow = nullptr;
    engine::CCNode* m_targetNode = nullptr;
    engine::CCNode* m_messageWindow = nullptr;
    engine::CCSprite* m_itemIcon = nullptr;
    engine::CCLabelTTF* m_itemText = nullptr;
    engine::CCLabelTTF* m_messageText = nullptr;
    engine::CCLabelTTF* m_skillUserName = nullptr;
    engine::CCLabelTTF* m_skillText = nullptr;
    engine::CCSprite* m_explainWindow = nullptr;
    engine::CCLayerColor* m_blackFilter = nullptr;
    CCBScenePartsCommonListView* m_itemScrollView = nullptr;
    CCBScenePartsCommonListView* m_skillScrollView = nullptr;
    CCSpriteButtonBase* m_spriteLeft = nullptr;
    CCSpriteButtonBase* m_spriteRight = nullptr;
    engine::CCNode* m_confirmWindow = nullptr;
    engine::CCLabelTTF* m_confirmMessage = nullptr;
    engine::CCLabelTTF* m_confirmDetail = nullptr;

    engine::CCObject* m_listener = nullptr;
    engine::SEL_CallFuncN m_tap = nullptr;
    engine::SEL_CallFuncN m_close = nullptr;
    engine::SEL_CallFuncN m_tactics = nullptr;
    engine::SEL_CallFuncN m_confirmYes = nullptr;
    engine::SEL_CallFuncN m_confirmNo = nullptr;
    int m_itemPage = 0;
    int m_itemsPerPage = 0;
    bool m_iconsBuilt = false;
};

CCB_DECLARE_LOADER(CCBScenePartsCommandMenuLoader, CCBScenePartsCommandMenu, engine::CCLayerLoader);
