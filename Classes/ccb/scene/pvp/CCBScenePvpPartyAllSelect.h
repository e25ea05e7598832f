#pragma once
// PvP member pickers: the whole-box picker, up to five members in pick order (leader first)
// for the party on screen of the PvP party editor. It works as the party editor's whole-box
// picker does, on the PvP edit buffer, the list kind 1700 and the PvP footer tab, with these
// steps of its own: the back key stays off until the idle timeline and is ignored while a
// request is in flight, a tap beyond the fifth pick still sounds, leaving plays the caption's
// out timeline and sends nothing, and the list keeps the second remembered scroll position.

#include <vector>

#include "ccb/scene/CCBScenePartyAllSelect.h"
#include "data/SavePvpTeamData.h"

class CCBScenePvpPartyAllSelect : public CCBScenePartyAllSelect {
public:
    static const char* const kFile;  // "pvp/CCBScenePvpPartyAllSelect.ccbi"

    CCBScenePvpPartyAllSelect() = default;
    ~CCBScenePvpPartyAllSelect() override = default;
    CREATE_FUNC(CCBScenePvpPartyAllSelect);

    // The party handed over by the editor.
    static SavePvpTeamData m_partyData;
    static void setPartyData(SavePvpTeamData party) { m_partyData = party; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;
    void changeScene(const char* name) override;

    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }

protected:
    const char* ownSceneFile() const override { return kFile; }
    const char* editorFile() const override;
    int captionIcon() const override { return 63; }
    int footerTab() const override { return 4; }
    void enterList() override;
    bool keepsListHeight() const override { return false; }
    std::vector<int> startingPicks() const override;
    void commitPicks() override;
    void tapIcon(CCSpriteMonsterIcon* icon) override;
};

CCB_DECLARE_LOADER(CCBScenePvpPartyAllSelectLoader, CCBScenePvpPartyAllSelect, engine::CCLayerLoader);
