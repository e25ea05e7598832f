#pragma once
// Debug menu.

#include "ccb/CCBNodeFactory.h"
#include "data/SaveCharacterData.h"
#include "data/SaveItemData.h"
#include "engine/core/CCLayer.h"

class CCBSceneDebug : public engine::CCLayer {
public:
    CCBSceneDebug() = default;
    ~CCBSceneDebug() override = default;
    CREATE_FUNC(CCBSceneDebug);
};

// The debug menu's grant lists: the package of characters and items "update/add_data" posts,
// and the tutorial pair.
extern const SaveCharacterData g_addCharaData[63];
extern const SaveItemData g_addItemData[25];
extern const SaveCharacterData g_addTutorialCharaData[2];
extern const SaveItemData g_addTutorialItemData[1];

CCB_DECLARE_LOADER(CCBSceneDebugLoader, CCBSceneDebug, engine::CCNodeLoader);
