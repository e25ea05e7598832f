#pragma once
// Debug menu: the build's version data, jumps to the other tools and some scenes, local save
// edits, and the server's test and data-editing requests. Requests go straight through the
// HTTP client and are judged only by whether the transfer succeeded.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "data/SaveCharacterData.h"
#include "data/SaveItemData.h"
#include "engine/core/CCLayer.h"

#ifdef GAME_DEBUG_TOOLS
#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include <picojson.h>

class DialogObj;
namespace engine {
class CCControlButton;
}
#endif

class CCBSceneDebug : public engine::CCLayer
#ifdef GAME_DEBUG_TOOLS
    ,
                      public CCBSceneHandler,
                      public DialogObjDelegate
#endif
{
public:
    CCBSceneDebug() = default;
    ~CCBSceneDebug() override;
    CREATE_FUNC(CCBSceneDebug);

#ifdef GAME_DEBUG_TOOLS
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;

    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;

    // Buttons of the scene file.
    void pressedReturn(engine::CCObject* sender, unsigned int event);
    void pressedSelectQuest(engine::CCObject* sender, unsigned int event);
    void pressedEneySelect(engine::CCObject* sender, unsigned int event);
    void pressedEffectTest(engine::CCObject* sender, unsigned int event);
    void pressedValidateCCB(engine::CCObject* sender, unsigned int event);
    void pressedDebugReference(engine::CCObject* sender, unsigned int event);
    void pressedViewAreaEnemy(engine::CCObject* sender, unsigned int event);
    void pressedCodeInput(engine::CCObject* sender, unsigned int event);
    void pressedTestView(engine::CCObject* sender, unsigned int event);
    void pressedTestView2(engine::CCObject* sender, unsigned int event);
    void pressedPuzzle(engine::CCObject* sender, unsigned int event);
    void pressedDisplayStatus(engine::CCObject* sender, unsigned int event);
    void pressedMoveChange(engine::CCObject* sender, unsigned int event);
    void pressedAllEscape(engine::CCObject* sender, unsigned int event);
    void pressedTutorialItem(engine::CCObject* sender, unsigned int event);
    void pressedDeleteSave(engine::CCObject* sender, unsigned int event);
    void pressedMonsterFuncOpen(engine::CCObject* sender, unsigned int event);
    void pressedReleaseArea(engine::CCObject* sender, unsigned int event);
    void pressedAddPackage(engine::CCObject* sender, unsigned int event);
    void pressedAddCharacter(engine::CCObject* sender, unsigned int event);
    void pressedDebugPlusRamdom(engine::CCObject* sender, unsigned int event);
    void pressedAdjustStamina(engine::CCObject* sender, unsigned int event);
    void pressedAdjustCoin(engine::CCObject* sender, unsigned int event);
    void pressedAdjustStone(engine::CCObject* sender, unsigned int event);
    void pressedAddFriendPt(engine::CCObject* sender, unsigned int event);
    void pressedgetAllExtMap(engine::CCObject* sender, unsigned int event);
    void pressedgetAllSMonsters(engine::CCObject* sender, unsigned int event);
    void pressedgetAllMax(engine::CCObject* sender, unsigned int event);
    void pressedgetMemcacheClear(engine::CCObject* sender, unsigned int event);
    void pressedTutorialSet(engine::CCObject* sender, unsigned int event);
    void pressedTutorialRev(engine::CCObject* sender, unsigned int event);
    void pressedTutorialSkip(engine::CCObject* sender, unsigned int event);
    void pressedPvp(engine::CCObject* sender, unsigned int event);
    void pressedAllLevelMax(engine::CCObject* sender, unsigned int event);
    void pressedBoxMax(engine::CCObject* sender, unsigned int event);
    void pressedNothing(engine::CCObject* sender, unsigned int event);

    // Request completions (the engine response; success is the transfer's own flag).
    void completedA(engine::CCNode* sender, void* response);
    void completedB(engine::CCNode* sender, void* response);
    void completedSRank(engine::CCNode* sender, void* response);
    void completedAllMax(engine::CCNode* sender, void* response);
    void completedSkipFirstTutorial(engine::CCNode* sender, void* response);
    void completedLevel(engine::CCNode* sender, void* response);
    void completedBox(engine::CCNode* sender, void* response);
    void completedAddData(engine::CCNode* sender, void* response);
    void completedMemcache(engine::CCNode* sender, void* response);
    void completedPvpInfo(engine::CCNode* sender, void* response);
    void completedTutorialStep1(engine::CCNode* sender, void* response);
    void completedTutorialStep2(engine::CCNode* sender, void* response);

    // "%04d" ids of free character inventory slots, `count` of them.
    static std::vector<std::string> freeCharacterIds(int count);
    // A table record as "update/add_data" posts it.
    static picojson::value characterRecord(const SaveCharacterData& data);
    static picojson::value itemRecord(const SaveItemData& data);
    // An added character's record: level 1, skill level 1, the rest 0 ("HealPlus" as the server reads it).
    static picojson::value getApiCharacterData(const std::string& id);
    // Non-empty and all decimal digits.
    static bool is_number(const std::string& text);

    // What tests read.
    DialogObj* getResultDialog() const { return m_resultDialog; }
    DialogObj* getCharacterDialog() const { return m_characterDialog; }
    DialogObj* getAdjustDialog() const { return m_adjustDialog; }
    bool isTouchOn() const { return m_touchOn; }
    const std::string& getEditText() const { return m_editText; }
    const std::string& getMessagePrefix() const { return m_messagePrefix; }
    engine::CCNode* getMainNode() const { return m_mainNode; }
    engine::CCNode* getTutorialNode() const { return m_tutorialNode; }

private:
    struct Adjust;
    void openAdjustDialog(const Adjust& adjust);
    void adjust(const std::string& button);
    void addCharacters();
    void sell();
    void openResultDialog(const std::string& text);
    void openPvpInfoDialog();
    void closeDialog(DialogObj*& slot);
    void send(const char* api, const picojson::object& body, engine::SEL_CallFuncND completion);
    void addDataOfTables(const SaveCharacterData* characters, int characterCount, const SaveItemData* items,
                         int itemCount, engine::SEL_CallFuncND completion);
    void replaceRunningScene(const char* file);
    void open(const char* file);

    DialogObj* m_resultDialog = nullptr;     // retained
    DialogObj* m_characterDialog = nullptr;  // retained
    DialogObj* m_adjustDialog = nullptr;     // retained
    std::string m_editText;
    std::string m_messagePrefix;
    bool m_touchOn = true;

    BoundMembers boundMembers();

    engine::CCNode* _ccbLabelAppliVersion = nullptr;
    engine::CCNode* _ccbLabelMasterVersion = nullptr;
    engine::CCNode* _ccbLabelMasterBuild = nullptr;
    engine::CCNode* _ccbLabelMasterUpdate = nullptr;
    engine::CCNode* _ccbLabelURL = nullptr;
    engine::CCNode* _ccbLabelResourceVersion = nullptr;
    engine::CCNode* _ccbLabelParamVersion = nullptr;
    engine::CCControlButton* _ccbLocationIconButton = nullptr;
    engine::CCControlButton* _ccbLocalTime = nullptr;
    engine::CCNode* m_mainNode = nullptr;
    engine::CCNode* m_tutorialNode = nullptr;
#endif
};

// The debug menu's grant lists: the package of characters and items "update/add_data" posts,
// and the tutorial pair.
extern const SaveCharacterData g_addCharaData[63];
extern const SaveItemData g_addItemData[25];
extern const SaveCharacterData g_addTutorialCharaData[2];
extern const SaveItemData g_addTutorialItemData[1];

CCB_DECLARE_LOADER(CCBSceneDebugLoader, CCBSceneDebug, engine::CCNodeLoader);
