#pragma once
// Sound test: plays every music and sound-effect cue and tunes a volume rate per cue, kept as
// JSON in the option record and written as CSV files on entry and exit.

#include <map>
#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

#ifdef GAME_DEBUG_TOOLS
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "engine/extensions/CCEditBox.h"
#include "engine/extensions/CCTableView.h"
#endif

// The cue tables: names and their labels, in the lists' order.
extern const char* const g_Bgm[41];
extern const char* const g_BgmName[41];
extern const char* const g_Se[137];
extern const char* const g_SeName[137];

class CCBSceneDebugSound : public CCBSceneLayer
#ifdef GAME_DEBUG_TOOLS
    ,
                           public CCBDialogBtnObjDelegate,
                           public engine::CCEditBoxDelegate,
                           public engine::CCTableViewDataSource,
                           public engine::CCTableViewDelegate
#endif
{
public:
    static constexpr int kBgmCount = 41;
    static constexpr int kSeCount = 137;

    CCBSceneDebugSound() = default;
    ~CCBSceneDebugSound() override;
    CREATE_FUNC(CCBSceneDebugSound);

#ifdef GAME_DEBUG_TOOLS
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedDialogButton(CCBDialogBtnObj* button) override;
    void editBoxReturn(engine::CCEditBox*) override {}
    void editBoxEditingDidEnd(engine::CCEditBox* editBox) override;
    engine::CCSize cellSizeForTable(engine::CCTableView*) override { return engine::CCSize(180, 35); }
    engine::CCTableViewCell* tableCellAtIndex(engine::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::CCTableView* table) override;
    void tableCellTouched(engine::CCTableView* table, engine::CCTableViewCell* cell) override;

    void createDebugSoundDialog();
    void firstSet();
    void changeBgmVolume(int step, bool store);
    void changeSeVolume(int step, bool store);
    // Saves the rates into the option record and, with a file name, writes the CSV under
    // "<server clock>_<file>"; false when the file could not be written.
    bool saveBgmOptions(const char* csvFile = nullptr);
    void changeScene(const char* file);

    // The CSV text of the current rates.
    std::string csvText() const;
    // The stored rate of a cue ("" when none).
    std::string rateOf(bool bgm, const std::string& cue) const;

    // What tests read.
    CCBDialogBtnObj* getButton(const std::string& name) const;
    engine::CCTableView* getList(bool bgm) const { return bgm ? m_bgmList : m_seList; }
    engine::CCEditBox* getRateBox(bool bgm) const { return bgm ? m_bgmRate : m_seRate; }
    engine::CCEditBox* getChangeBox(bool bgm) const { return bgm ? m_bgmChange : m_seChange; }
    int getCurrentRow(bool bgm) const { return bgm ? m_bgmRow : m_seRow; }
    const std::string& getLastCsvName() const { return m_lastCsvName; }

private:
    void changeVolume(bool bgm, int step, bool store);
    void toggleList(bool bgm);
    void enableButtons(bool enabled, CCBDialogBtnObj* except);
    CCBDialogBtnObj* addButton(const char* name, const char* title, float x, float y, float width);
    engine::CCEditBox* addEditBox(int tag, const char* value, float x, float y, float width);
    engine::CCTableView* addList(int tag, float y);

    std::map<std::string, std::string> m_bgmRates;  // cue -> "rate" text
    std::map<std::string, std::string> m_seRates;
    int m_bgmRow = 0;
    int m_seRow = 0;
    int m_bgmVolume = 0;  // the option record's volumes, 0 to 100
    int m_seVolume = 0;
    bool m_leaving = false;
    bool m_built = false;
    std::string m_nextScene;
    std::string m_lastCsvName;

    BoundMembers boundMembers();

    engine::CCNode* _ccbDebugBase = nullptr;
    std::map<std::string, CCBDialogBtnObj*> m_buttons;  // children of the base
    engine::CCTableView* m_bgmList = nullptr;
    engine::CCTableView* m_seList = nullptr;
    engine::CCEditBox* m_bgmRate = nullptr;
    engine::CCEditBox* m_bgmChange = nullptr;
    engine::CCEditBox* m_seRate = nullptr;
    engine::CCEditBox* m_seChange = nullptr;
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugSoundLoader, CCBSceneDebugSound, engine::CCLayerLoader);
