#pragma once
// The member grid of the party lesson: the members of the shown slot's working copy are marked
// in use and cannot be chosen, and at step 30 the monster kind the lesson wants stands out
// with the guide cursor.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCSpriteMonsterIcon;

class CCBScenePartsTutorialPartySelectList : public CCBScenePartsIconListView {
public:
    static constexpr int kLessonMonster = 160000165;
    static constexpr int kCursorTag = 8843;

    CCBScenePartsTutorialPartySelectList() = default;
    ~CCBScenePartsTutorialPartySelectList() override = default;
    CREATE_FUNC(CCBScenePartsTutorialPartySelectList);

    void setIconParts() override;
    // Once per icon: the guide cursor framing it.
    void addNavigationCursol(CCSpriteMonsterIcon* icon);
    void removeNavigationCursol();
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPartySelectListLoader, CCBScenePartsTutorialPartySelectList, CCBScenePartsListScrollViewLoader);
