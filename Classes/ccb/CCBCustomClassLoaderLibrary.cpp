#include "ccb/CCBCustomClassLoaderLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ccb/CCBCustomClassEntries.h"
#include "ccb/cutin/CCBCutIn.h"
#include "ccb/dialog/CCBDialogBtnBlackObj.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/CCBDialogCheckBoxObj.h"
#include "ccb/dialog/CCBDialogConditionObj.h"
#include "ccb/dialog/CCBDialogToggleBoxObj.h"
#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/effect/CCBEffectArrow_00.h"
#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/navi/CCBNaviCharaTipsOBJ.h"
#include "ccb/navi/CCBNaviCharactor.h"
#include "ccb/obj/CCBCombinationPopup.h"
#include "ccb/obj/CCBCommonFade.h"
#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGachaDetailObj.h"
#include "ccb/obj/CCBGachaObj.h"
#include "ccb/obj/CCBGachaPercentCaptionObj.h"
#include "ccb/obj/CCBGachaRarityNameObj.h"
#include "ccb/obj/CCBGachaRarityPercentObj.h"
#include "ccb/obj/CCBGachaSoulMoveObj.h"
#include "ccb/obj/CCBGachaWarriorListObj.h"
#include "ccb/obj/CCBGachaWarriorListTitleObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBGaugeBarObjMigration.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBLoginBonusCont.h"
#include "ccb/obj/CCBLoginBonusTitle.h"
#include "ccb/obj/CCBLoginBonusTotal.h"
#include "ccb/obj/CCBMapIconObj.h"
#include "ccb/obj/CCBMapSelecterObj.h"
#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBPuzzleResultFirstClear.h"
#include "ccb/obj/CCBPvpGetCardIconObj.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestAreaPointObj.h"
#include "ccb/obj/CCBQuestAreaStepObj.h"
#include "ccb/obj/CCBQuestButtonLockObj.h"
#include "ccb/obj/CCBQuestButtonRegionObj.h"
#include "ccb/obj/CCBQuestLocationNameObj.h"
#include "ccb/obj/CCBQuestMenuArrow.h"
#include "ccb/obj/CCBQuestMissionObj.h"
#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/obj/CCBQuestPositionObj.h"
#include "ccb/obj/CCBQuestSea.h"
#include "ccb/obj/CCBQuestWorld.h"
#include "ccb/obj/CCBRankUpObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/obj/CCBStatusDown.h"
#include "ccb/obj/CCBStatusUp.h"
#include "ccb/obj/CCBTeamArrowObj.h"
#include "ccb/obj/CCBTutorialArrowObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "sprite/CCBSpriteBattleIcon.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteQuestDial.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/ThumbnailSprite.h"

namespace {

// The loader table's entries of widgets, sprites and dialog parts.
std::vector<CCBCustomClassEntry> customClassWidgetEntries()
{
    return {
        // Widgets, sprites and dialog parts: node loader, without initialisation
        CCB_ENTRY(CCBPuzzleResultFirstClear),
        CCB_ENTRY(CCBGachaPercentCaptionObj),
        CCB_ENTRY(CCBGachaRarityNameObj),
        CCB_ENTRY(CCBGachaRarityPercentObj),
        CCB_ENTRY(CCBGachaWarriorListObj),
        CCB_ENTRY(CCBGachaWarriorListTitleObj),
        CCB_ENTRY(CCBLoginBonusTitle),
        CCB_ENTRY(CCBLoginBonusCont),
        CCB_ENTRY(CCBLoginBonusTotal),
        CCB_ENTRY(CCBDialogBtnObj),
        CCB_ENTRY(CCBDialogBtnBlackObj),
        CCB_ENTRY(CCBDialogCheckBoxObj),
        CCB_ENTRY(CCBDialogToggleBoxObj),
        CCB_ENTRY(DialogFrameObj),
        CCB_ENTRY(CCBDialogConditionObj),
        CCB_ENTRY_AS("CCBEffectArrow_00", CCBEffectArrow_00_Loader),
        CCB_ENTRY(CCBQuestWorld),
        CCB_ENTRY(CCBQuestArea),
        CCB_ENTRY(CCBQuestSea),
        CCB_ENTRY(CCBQuestPositionObj),
        CCB_ENTRY(CCBQuestAreaPointObj),
        CCB_ENTRY(CCBRankUpObj),
        CCB_ENTRY(CCBQuestPointDataObj),
        CCB_ENTRY(CCBMapSelecterObj),
        CCB_ENTRY(CCBQuestAreaStepObj),
        CCB_ENTRY(CCBGachaObj),
        CCB_ENTRY(CCBGachaSoulMoveObj),
        CCB_ENTRY(CCBTutorialArrowObj),
        CCB_ENTRY(CCBTeamArrowObj),
        CCB_ENTRY(CCBQuestButtonRegionObj),
        CCB_ENTRY(CCBQuestLocationNameObj),
        CCB_ENTRY(CCBNaviCharaTipsOBJ),
        CCB_ENTRY(CCBQuestButtonLockObj),
        CCB_ENTRY(CCBGetCardIconObj),
        CCB_ENTRY(CCBMapIconObj),
        CCB_ENTRY(CCBPvpGetCardIconObj),
        CCB_ENTRY(CCBCombinationPopup),
        CCB_ENTRY(CCBGachaDetailObj),
        CCB_ENTRY(CCBScrollbarObj),
        CCB_ENTRY(CCBCutIn),
        CCB_ENTRY(CCBNaviCharaControler),
        CCB_ENTRY(CCBNaviCharactor),

        // Widgets, sprites and dialog parts: node loader, with initialisation
        CCB_ENTRY(CCBPvpPartyEditIcon),
        CCB_ENTRY(CCBQuestMissionObj),
        CCB_ENTRY(CCBCommonFade),
        CCB_ENTRY(CCBCommonFadeChange),
        CCB_ENTRY(CCBTutorialNavigateCursor),
        CCB_ENTRY(CCBIconTap),

        // Widgets, sprites and dialog parts: layer loader, with initialisation
        CCB_ENTRY(CCBQuestMenuArrow),
        CCB_ENTRY(CCBObjIconBadge),
        CCB_ENTRY(CCBObjButtonMonster),
        CCB_ENTRY(CCBObjButtonXL),
        CCB_ENTRY(CCBStatusUp),
        CCB_ENTRY(CCBStatusDown),
        CCB_ENTRY(TouchLayer),

        // Widgets, sprites and dialog parts: sprite loader, with initialisation
        CCB_ENTRY(CCBSpriteBattleIcon),
        CCB_ENTRY(CCSpriteQuestIcon),
        CCB_ENTRY(CCSpriteBattleMessageWindow),
        CCB_ENTRY(CCBGaugeBarObjMigration),
        CCB_ENTRY(CCSpriteButtonBase),
        CCB_ENTRY(CCSpriteQuestDial),
        CCB_ENTRY(ThumbnailSprite),

        // Widgets, sprites and dialog parts: nine-slice sprite loader, with initialisation
        CCB_ENTRY(CCBGaugeBarObj),

        // Widgets, sprites and dialog parts: bitmap-font label loader, with initialisation
        CCB_ENTRY(CCBCountNumObj),
    };
}

} // namespace

engine::CCNodeLoader* keepCustomClassLoader(engine::CCNodeLoader* loader)
{
    loader->retain();
    return loader;
}

CCBCustomClassEntry g_CustomClassEntry[kCustomClassEntryCount];

namespace {

// Filled while the library loads, before the application launches, in table order.
const bool kCustomClassTableFilled = [] {
    std::vector<CCBCustomClassEntry> entries;
    for (auto part : {customClassSceneEntries, customClassScenePartEntries, customClassWidgetEntries}) {
        std::vector<CCBCustomClassEntry> more = part();
        entries.insert(entries.end(), more.begin(), more.end());
    }
    if (entries.size() != static_cast<size_t>(kCustomClassEntryCount)) {
        std::fprintf(stderr, "loader table: %zu entries, not %d\n", entries.size(), kCustomClassEntryCount);
        std::abort();
    }
    std::copy(entries.begin(), entries.end(), g_CustomClassEntry);
    return true;
}();

} // namespace

CCBCustomClassLoaderLibrary* CCBCustomClassLoaderLibrary::m_SharedCustomClassLoaderLibrary = nullptr;

CCBCustomClassLoaderLibrary::CCBCustomClassLoaderLibrary() = default;

CCBCustomClassLoaderLibrary::~CCBCustomClassLoaderLibrary() = default;

CCBCustomClassLoaderLibrary* CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()
{
    if (!m_SharedCustomClassLoaderLibrary) {
        m_SharedCustomClassLoaderLibrary = new CCBCustomClassLoaderLibrary();
    }
    return m_SharedCustomClassLoaderLibrary;
}

void CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary()
{
    delete m_SharedCustomClassLoaderLibrary;
    m_SharedCustomClassLoaderLibrary = nullptr;
}

void CCBCustomClassLoaderLibrary::registerCustomClassLoader()
{
    engine::CCNodeLoaderLibrary* library = engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        library->registerCCNodeLoader(entry.name, entry.loader);
    }
}

void CCBCustomClassLoaderLibrary::unregisterCustomClassLoader()
{
    engine::CCNodeLoaderLibrary* library = engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        library->unregisterCCNodeLoader(entry.name);
    }
}
