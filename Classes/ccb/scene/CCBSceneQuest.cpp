#include "ccb/scene/CCBSceneQuest.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdio>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBPartyObject.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestMenuArrow.h"
#include "ccb/obj/CCBQuestWorld.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/obj/CCBSwordCursor.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/TexturePhaseOuter.h"
#include "data/CampaignDataList.h"
#include "data/DataManagers.h"
#include "data/DungeonClearInfo.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterQuestData.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/QuestTicketDataList.h"
#include "data/StateManager.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

const char* const CCBSceneQuest::kFile = "CCBSceneQuest.ccbi";
StateAreaAndQuest CCBSceneQuest::s_questSelection;
TexturePhaseOuter* CCBSceneQuest::texturePhaseOuter1 = nullptr;

const char* const CCBSceneQuest::kWorldTextures[kWorldTextureCount] = {
#define WORLD_TEXTURES(DIR)                                                                                        \
    "images/worldmap/" DIR "/bg_worldmap_01.png", "images/worldmap/" DIR "/bg_worldmap_coast_01.png",             \
        "images/worldmap/" DIR "/CCBMapClouds102_h.png", "images/worldmap/" DIR "/CCBMapClouds103_h.png",         \
        "images/worldmap/" DIR "/CCBMapClouds104_h.png", "images/worldmap/" DIR "/CCBMapClouds105_h.png",         \
        "images/worldmap/" DIR "/CCBMapClouds106_h.png", "images/worldmap/" DIR "/CCBMapClouds107_h.png",         \
        "images/worldmap/" DIR "/CCBMapClouds108_h.png", "images/worldmap/" DIR "/CCBMapClouds109_h.png",         \
        "images/worldmap/" DIR "/CCBMapClouds110_h.png", "images/worldmap/" DIR "/CCBMapClouds111_h.png",         \
        "images/worldmap/" DIR "/CCBMapClouds112_h.png", "images/worldmap/" DIR "/CCBMapClouds113_h.png",         \
        "images/worldmap/" DIR "/CCBMapClouds114_h.png", "images/worldmap/" DIR "/CCBMapClouds115_h.png"
    WORLD_TEXTURES("resources-auto"), WORLD_TEXTURES("resources-iphonehd")
#undef WORLD_TEXTURES
};

namespace {

constexpr int kStateNone = 0;
constexpr int kStateSeen = 1;
constexpr int kStateCleared = 2;
constexpr int kStateNew = 9;
constexpr int kMenuQuest = 10010301;
constexpr int kNewWorldQuest = 10150501;
constexpr int kNewWorldLastFloorQuest = 10150502;
constexpr int kShopMenuQuest = 10010101;
constexpr int kGachaGuideQuest = 10010201;
constexpr int kSecondWorldQuest = 44010101;
constexpr int kFirstChainArea = 401;
constexpr int kChainLength = 15;
constexpr int kWarpOutArea = 16;
constexpr int kWarpBackArea = 17;
constexpr int kWarpWorldArea = 18;
constexpr int kNewWorldArea = 15;
constexpr int kMaxQuestNo = 20;
constexpr float kRowBaseY = 90.f;
const char* const kHelperScene = "CCBSceneQuestFriendsHelp.ccbi";
const char* const kTutorialMonster = "CCBSceneTutorialMonster.ccbi";
const char* const kTicketIcon = "801";

const char* const kLogTag = "quest";


// -1 when the save data has no record.
int questState(int questId)
{
    SaveQuestData q;
    return save()->getQuestData(questId, &q) ? q.state : -1;
}

int areaState(int areaId)
{
    SaveAreaData a;
    return save()->getAreaData(areaId, &a) ? a.state : -1;
}

// "1, 2 (new), 801": the dial's rows by id, those in the new state marked.
std::string describeRows(CCBScenePartsQuestMenuDial* dial, int (*state)(int))
{
    std::string out;
    for (int i = 0; i < dial->getRowCount(); ++i) {
        if (CCBScenePartsQuestMenu* row = dial->getFocusMenuIndex(i)) {
            out += (out.empty() ? "" : ", ") + std::to_string(row->m_id) + (state(row->m_id) == kStateNew ? " (new)" : "");
        }
    }
    return out;
}

void setQuestState(int questId, int state)
{
    SaveQuestData q;
    save()->getQuestData(questId, &q);
    q.state = state;
    q.stepAnime = 0;
    q.cnt = 0;
    save()->setQuestData(questId, &q);
}

void setAreaState(int areaId, int state)
{
    SaveAreaData a;
    save()->initAreaData(&a);
    save()->getAreaData(areaId, &a);
    a.state = state;
    save()->setAreaData(areaId, &a);
}

bool isCleared(int questId) { return questState(questId) == kStateCleared; }

int questIdOf(int world, int area, int number) { return world * 10000000 + area * 10000 + number * 100 + 1; }

bool hasMasterQuest(int questId)
{
    MasterQuestData q;
    return master()->getQuestData(questId, &q);
}

bool specialAreasOpen() { return !master()->getCurrentOpenedAreaDatas(2).empty(); }

int worldOfArea(int areaId)
{
    MasterAreaData a;
    return master()->getAreaData(areaId, &a) ? a.world_id : 0;
}

// The master quests of an area in key order.
std::vector<MasterQuestData> questsOfArea(int areaId)
{
    std::vector<MasterQuestData> out;
    for (const auto& entry : master()->getQuestDatas()) {
        MasterQuestData q;
        if (master()->getQuestData(entry.first.c_str(), &q) && q.area_id == areaId) {
            out.push_back(q);
        }
    }
    return out;
}

bool isHubScene(const std::string& file)
{
    return file == "CCBSceneMonster.ccbi" || file == "CCBSceneFriends.ccbi" || file == "CCBSceneEtc.ccbi" ||
           file == "CCBSceneMyPage.ccbi";
}

void purgeUnused()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

} // namespace

CCBSceneQuest::~CCBSceneQuest()
{
    if (m_dialog && m_dialog->getDelegate() == this) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
    if (m_party) {
        m_party->deleteInstance();
    }
    if (m_cursor) {
        m_cursor->deleteInstance();
    }
    CC_SAFE_RELEASE(m_party);
    CC_SAFE_RELEASE(m_cursor);
    CC_SAFE_RELEASE(m_worldMap);
    CC_SAFE_RELEASE(m_areaMap);
    delete texturePhaseOuter1;
    texturePhaseOuter1 = nullptr;
    releaseBoundMembers(boundMembers());
}

int CCBSceneQuest::getFooterTab() const { return CCBScenePartsFooter::kQuest; }

// ---- Scene file ----

BoundMembers CCBSceneQuest::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbDialMenu", _ccbDialMenu),
        boundMember("_ccbDialCursor", _ccbDialCursor),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbDialBtnSprite", _ccbDialBtnSprite),
        boundMember("_ccbForcusButton", _ccbForcusButton),
        boundMember("_ccbDialButtonOn", _ccbDialButtonOn),
        boundMember("_ccbDialButtonOff", _ccbDialButtonOff),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbCursorNode", _ccbCursorNode),
        boundMember("_ccbDialArrowUp", _ccbDialArrowUp),
        boundMember("_ccbDialArrowDown", _ccbDialArrowDown),
        boundMember("_ccbMissionWindow", _ccbMissionWindow),
        boundMember("_ccbMissionScrollView", _ccbMissionScrollView),
        boundMember("_ccbMissionScrollBar", _ccbMissionScrollBar),
        boundMember("_ccbNoneMission", _ccbNoneMission),
        boundMember("_ccbTicketNumWIndow", _ccbTicketNumWIndow),
        boundMember("_ccbQuestTicketNode", _ccbQuestTicketNode),
    };
}

bool CCBSceneQuest::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    // Any other name gives the scene a fresh black fade layer; the last one serves the warp.
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_fadeLayer = CCLayerColor::create(ccc4(0, 0, 0, 0), win.width, win.height);
    addChild(m_fadeLayer, INT_MAX - 1);
    return false;
}

SEL_MenuHandler CCBSceneQuest::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneQuest::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDialButton:", CCBSceneQuest::pressedDialButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCloseMission:", CCBSceneQuest::pressedCloseMission);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTicketIcon:", CCBSceneQuest::pressedTicketIcon);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Small switches ----

void CCBSceneQuest::setFooterButtons(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneQuest::setCaptionEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setEnabled(enabled);
    }
}

void CCBSceneQuest::setTouchEnabled(bool enabled) { CCBSceneLayer::setTouchEnabled(enabled); }

void CCBSceneQuest::resetSavedQuestInfo()
{
    SaveQuestInfoData info;
    save()->initQuestInfoData(&info);
    save()->setQuestInfoData(&info);
}

void CCBSceneQuest::switchDialControls(bool on, CCScrollView* view, CCControlButton* buttonOn,
                                       CCControlButton* buttonOff, CCSprite* picture, CCControlButton* focus)
{
    if (view) {
        view->setTouchEnabled(on);
    }
    if (buttonOn) {
        buttonOn->setEnabled(!on);
    }
    if (buttonOff) {
        buttonOff->setEnabled(on);
    }
    if (picture) {
        if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(
                on ? "images/layout/button_dial_on.png" : "images/layout/button_dial_off.png")) {
            picture->setTexture(texture);
        }
    }
    if (focus) {
        focus->setEnabled(on);
    }
}

void CCBSceneQuest::switchDialMenuEnable(bool on)
{
    switchDialControls(on, _ccbScrollView, _ccbDialButtonOn, _ccbDialButtonOff, _ccbDialBtnSprite, _ccbForcusButton);
    setDialArrowsVisible(_ccbDialArrowUp, _ccbDialArrowDown, on);
}

void CCBSceneQuest::updateDialArrow()
{
    int index = 0;
    if (m_state == kStateAreaDial || m_state == kStateAreaDialIdle) {
        index = s_questSelection.areaIndex;
    } else if (m_state == kStateQuestDial || m_state == kStateQuestDialIdle) {
        index = s_questSelection.questIndex;
    } else if (m_state == kStateCloseArea) {
        showDialArrows(_ccbDialArrowUp, _ccbDialArrowDown, 0, 0);
        return;
    }
    showDialArrows(_ccbDialArrowUp, _ccbDialArrowDown, m_dial ? m_dial->getRowCount() : 0, index);
}

// ---- The dial's steps shared with the tutorial copy ----

void CCBSceneQuest::dialArrowsFor(int rows, int focus, bool* up, bool* down)
{
    *up = rows > 1 && focus > 0;
    *down = rows > 1 && focus < rows - 1;
}

void CCBSceneQuest::showDialArrows(CCBQuestMenuArrow* up, CCBQuestMenuArrow* down, int rows, int focus)
{
    if (!up || !down) {
        return;
    }
    bool showUp = false;
    bool showDown = false;
    dialArrowsFor(rows, focus, &showUp, &showDown);
    up->setVisible(showUp);
    down->setVisible(showDown);
}

void CCBSceneQuest::setDialArrowsVisible(CCBQuestMenuArrow* up, CCBQuestMenuArrow* down, bool visible)
{
    if (up) {
        up->setVisible(visible);
    }
    if (down) {
        down->setVisible(visible);
    }
}

void CCBSceneQuest::turnDialRows(CCBSceneLayer* scene, CCBScenePartsQuestMenuDial* dial, bool on)
{
    if (dial) {
        if (on) {
            dial->runAnimationMenuIn();
        } else {
            dial->runAnimationMenuOut();
        }
    }
    scene->runTimeline(on ? "SceneDialMenuOn" : "SceneDialMenuOff");
}

void CCBSceneQuest::startCursorSpin(CCBScenePartsQuestMenuDial* dial, bool& spinning, float& lastDialY)
{
    if (spinning) {
        return;
    }
    spinning = true;
    if (dial) {
        lastDialY = dial->getPositionY();
    }
}

void CCBSceneQuest::stopCursorSpin(CCNode* cursor, bool& spinning, bool& stopping, CCObject* target,
                                   SEL_CallFuncN stopped)
{
    if (!spinning || !cursor) {
        return;
    }
    spinning = false;
    stopping = true;
    swingBackCursor(cursor, CCCallFuncN::create(target, stopped));
}

void CCBSceneQuest::runDialLeaveStep(CCBSceneLayer* scene, CCBScenePartsCaption* caption,
                                     CCBScenePartsQuestMenuDial* dial, bool& leaving)
{
    if (caption) {
        caption->sceneOut();
    }
    if (dial) {
        dial->runAnimationMenuOut();
    }
    if (!leaving) {
        leaving = true;
        scene->runTimeline("SceneOut");
    }
}

float CCBSceneQuest::cursorAngleFor(float dialY, float focusedRowY)
{
    const float angle = (dialY + focusedRowY - kRowBaseY) / 40.f * kCursorDegreesPer40;
    return std::max(-kCursorLimit, std::min(kCursorLimit, angle));
}

int CCBSceneQuest::staminaCostOf(int staminaCost, int areaId)
{
    return static_cast<int>(static_cast<float>(staminaCost) * CampaignDataList::getCampaignStaminaRate(areaId));
}

int CCBSceneQuest::nextWorldOf(int worldId)
{
    switch (worldId) {
    case 1:
    case 3:
        return specialAreasOpen() ? 2 : (hasMasterQuest(kSecondWorldQuest) ? 4 : 1);
    case 2:
        return hasMasterQuest(kSecondWorldQuest) ? 4 : 1;
    default:
        return 1;
    }
}

int CCBSceneQuest::worldButtonTypeOf(int worldId)
{
    switch (worldId) {
    case 1:
    case 3:
        if (!isCleared(kMenuQuest)) {
            return -1;
        }
        return specialAreasOpen() ? 2 : (hasMasterQuest(kSecondWorldQuest) ? 3 : -1);
    case 2:
        return hasMasterQuest(kSecondWorldQuest) ? 3 : 1;
    default:
        return 1;
    }
}

// ---- Entry ----

void CCBSceneQuest::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    BattleManager::deleteBattleManager();
    BattleManager::createBattleManager();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }

    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_QUEST_AREA");
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneQuest::pressedFooterMenu));
        _ccbFooter->setAnimation(1);
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneQuest::pressedBack), nullptr, nullptr);
        _ccbCaption->setWorldChangeCallback(this, menu_selector(CCBSceneQuest::pressedWorldChange));
        _ccbCaption->setCaptionIcon(32);
        _ccbCaption->setVisibleSortAndReset(false);
    }

    SaveQuestInfoData info;
    save()->initQuestInfoData(&info);
    save()->getQuestInfoData(&info);
    if (StateAreaAndQuest* remembered = StateManager::findForDirectAccess()) {
        s_questSelection = *remembered;
    } else if (StateAreaAndQuest* remembered =
                   StateManager::findByWorldAreaid(s_questSelection.worldId, s_questSelection.areaId)) {
        s_questSelection = *remembered;
    }
    m_openAreaView = info.area != 0 && info.area < 900 && s_questSelection.questId != 0 &&
                     !s_questSelection.directAccess;
    if (s_questSelection.worldId == 2 && !specialAreasOpen()) {
        resetSavedQuestInfo();
        s_questSelection.reset();
        m_openAreaView = false;
        StateManager::showNewInfo = true;
    }
    if (_ccbCaption) {
        _ccbCaption->setWorldButtonType(worldButtonTypeOf(s_questSelection.worldId));
    }

    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        _ccbScrollView->setDeaccelRate(0.7f);
        _ccbScrollView->setDeaccelDist(12.5f);
        _ccbScrollView->setDeaccelBounds(40.f);
        _ccbScrollView->setDeaccelMaxStep(100.f);
        _ccbScrollView->setTouchEnabled(false);
        _ccbScrollView->setTouchPriority(1);
    }
    if (_ccbCursorNode) {
        m_cursorHome = _ccbCursorNode->getPosition();
    }
    createPartyObject();
    createWorldMap();
    releaseArea();

    if (m_openAreaView) {
        enterAreaView();
    } else {
        enterWorldView();
    }
    if (m_state == kStateQuestDial && _ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_QUEST_QUEST");
    }
    if (_ccbQuestTicketNode) {
        _ccbQuestTicketNode->setVisible(GuerrillaTicketQuestList::isGuerrillaTicketEnabled(kTicketIcon));
    }
    scheduleUpdate();
}

void CCBSceneQuest::applyProgressRelease()
{
    const int world = s_questSelection.worldId;
    picojson::object quests;
    save()->getAllQuestList(quests);
    for (const auto& entry : quests) {
        SaveQuestData saved;
        MasterQuestData quest;
        if (!save()->getQuestData(entry.first, &saved) || saved.state != kStateCleared ||
            !master()->getQuestData(entry.first.c_str(), &quest) || quest.open_quest_id <= 0 ||
            worldOfArea(quest.area_id) != world) {
            continue;
        }
        const int next = quest.open_quest_id;
        const int nextState = questState(next);
        if (nextState > kStateNone) {
            continue;
        }
        MasterQuestData nextQuest;
        if (master()->getQuestData(next, &nextQuest) && nextQuest.area_id != quest.area_id) {
            setAreaState(nextQuest.area_id, kStateNew);
            s_questSelection.reset();
            m_openAreaView = false;
            m_newAreaOpened = true;
            m_newArea = nextQuest.area_id;
            StateManager::showNewInfo = true;
            m_state = kStateAreaDial;
            setFooterButtons(false);
            setCaptionEnabled(false);
        }
        setQuestState(next, kStateNew);
    }
}

void CCBSceneQuest::enterWorldView()
{
    const bool menuCleared = isCleared(kMenuQuest);
    if (menuCleared && areaState(kFirstChainArea) < 0) {
        setAreaState(kFirstChainArea, kStateNew);
    }
    applyProgressRelease();
    if (menuCleared) {
        for (const MasterQuestData& quest : questsOfArea(kFirstChainArea)) {
            if (questState(quest.id) < 0) {
                SaveQuestData q;
                q.state = kStateNew;
                save()->setQuestData(quest.id, &q);
            }
        }
    }
    for (int k = 0; k < kChainLength; ++k) {
        DungeonClearInfo::openNextQuestEx(kSecondWorldQuest + k * 10000, kFirstChainArea + k, kStateNew);
    }
    if (isCleared(kNewWorldQuest)) {
        if (areaState(kWarpWorldArea) == kStateNone && s_questSelection.worldId == 3) {
            m_warpReleasePending = true;
        }
        setAreaState(kWarpOutArea, kStateSeen);
        setAreaState(kWarpBackArea, kStateSeen);
        m_newAreaOpened = false;
    }
    releaseArea();
    if (!s_questSelection.directAccess) {
        m_state = kStateAreaDial;
        return;
    }
    s_questSelection.directAccess = false;
    StateManager::AddStateQuestInfos(s_questSelection);
    createAreaMap();
    releaseQuest();
    moveViewLocationId(s_questSelection.questId, 1, 0.f, 0.5f, true);
    setFocusInTime(0.f);
    m_state = kStateQuestDial;
}

void CCBSceneQuest::enterAreaView()
{
    purgeUnused();
    const int nextArea = s_questSelection.areaId + 1;
    if (areaState(nextArea) != kStateNone) {
        createAreaMap();
        releaseQuest();
        moveViewLocationId(s_questSelection.questId, 1, 0.f, 0.5f, true);
        setFocusInTime(0.f);
        MasterQuestData quest;
        if (master()->getQuestData(s_questSelection.questId, &quest) && quest.open_quest_id > 0 &&
            questState(quest.open_quest_id) == kStateNone) {
            setQuestState(quest.open_quest_id, kStateNew);
            m_newQuestOpened = true;
            setFooterButtons(false);
        }
        m_state = kStateQuestDial;
        return;
    }
    m_newAreaOpened = true;
    m_newArea = nextArea;
    m_state = kStateAreaDial;
    moveViewLocationId(nextArea, 0, 0.f, 0.75f, true);
    setFooterButtons(false);
    setCaptionEnabled(false);
}

// ---- Maps and walkers ----

void CCBSceneQuest::createPartyObject()
{
    if (m_party) {
        return;
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    m_party = new CCBPartyObject();
    m_party->createInstance(player.teamSlot);
    m_party->setPosition(CCPointZero);
    m_cursor = new CCBSwordCursor();
    m_cursor->createInstance(0);
    m_cursor->setPosition(CCPointZero);
}

void CCBSceneQuest::dropMap(CCNode* map)
{
    map->removeFromParentAndCleanup(true);
    map->release();
}

CCNode* CCBSceneQuest::readMap(const char* path)
{
    return CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path);
}

void CCBSceneQuest::placeMap(CCNode* map, CCNode* view, int z)
{
    map->retain();
    map->setAnchorPoint(CCPointZero);
    if (view) {
        view->addChild(map, z);
    }
}

void CCBSceneQuest::createWorldMap()
{
    char path[64];
    std::snprintf(path, sizeof path, "interface/worldmap/CCBMapWorld%02d.ccbi", s_questSelection.worldId);
    replaceMap(m_worldMap, path, _ccbWorldViewNode, 2);
}

void CCBSceneQuest::createAreaMap()
{
    char path[64];
    std::snprintf(path, sizeof path, "interface/worldmap/CCBMapArea%03d.ccbi", s_questSelection.areaId);
    replaceMap(m_areaMap, path, _ccbWorldViewNode, 1);
    if (m_areaMap) {
        setWalkerRoute(m_areaMap);
    }
}

void CCBSceneQuest::releaseArea()
{
    if (!m_worldMap || s_questSelection.worldId == 2) {
        return;
    }
    for (const auto& entry : master()->getAreaDatas()) {
        MasterAreaData area;
        if (!master()->getAreaData(entry.first.c_str(), &area) || area.world_id != s_questSelection.worldId) {
            continue;
        }
        const int state = areaState(area.id);
        if (state == kStateSeen || state == kStateCleared || state == kStateNew) {
            m_worldMap->eraseAreaCloud(area.id, state == kStateSeen || state == kStateNew);
        }
        if (state == kStateNew) {
            Log::writef(LogLevel::Info, kLogTag, "area %d released on world %d", area.id, area.world_id);
        }
    }
}

void CCBSceneQuest::releaseQuest()
{
    if (!m_areaMap) {
        return;
    }
    int idle = 0;
    for (int n = 1; n <= kMaxQuestNo; ++n) {
        const int id = questIdOf(s_questSelection.worldId, s_questSelection.areaId, n);
        const int state = questState(id);
        if (state < 0) {
            break;
        }
        if (state == kStateSeen || state == kStateCleared || state == kStateNew) {
            idle = id;
        }
        if (state == kStateNew) {
            Log::writef(LogLevel::Info, kLogTag, "quest %d released in area %d", id, s_questSelection.areaId);
        }
    }
    if (idle == 0) {
        return;
    }
    if (s_questSelection.areaId == kNewWorldArea && isCleared(kNewWorldQuest)) {
        idle = kNewWorldLastFloorQuest;
    }
    m_areaMap->runActionSceneIdle(idle);
}

void CCBSceneQuest::placeWalkers(CCNode* map, const CCPoint& point)
{
    if (!map || !m_party || !m_cursor) {
        return;
    }
    removeWalkers();
    map->addChild(m_party, 10);
    map->addChild(m_cursor, 11);
    m_party->jump(point);
    m_cursor->jump(point);
}

void CCBSceneQuest::removeWalkers()
{
    if (m_party) {
        m_party->removeFromParentAndCleanup(false);
    }
    if (m_cursor) {
        m_cursor->removeFromParentAndCleanup(false);
    }
}

void CCBSceneQuest::setWalkerLocations(const std::string& locationId, size_t prefix)
{
    const int number = QuestMapWalker::locationNumber(locationId, prefix);
    for (QuestMapWalker* walker : {static_cast<QuestMapWalker*>(m_party), static_cast<QuestMapWalker*>(m_cursor)}) {
        if (walker) {
            walker->setCurrentLocationNo(number);
            walker->setTargetLocationNo(number);
        }
    }
}

void CCBSceneQuest::setWalkerRoute(QuestMapNode* map)
{
    for (QuestMapWalker* walker : {static_cast<QuestMapWalker*>(m_party), static_cast<QuestMapWalker*>(m_cursor)}) {
        if (walker) {
            walker->setRoute(map->getRoutePoints());
        }
    }
}

void CCBSceneQuest::walkWalkers(int kind, const std::string& locationId)
{
    for (QuestMapWalker* walker : {static_cast<QuestMapWalker*>(m_party), static_cast<QuestMapWalker*>(m_cursor)}) {
        if (walker) {
            walker->startMove(kind, locationId);
        }
    }
}

void CCBSceneQuest::updateWalkers()
{
    if (m_party) {
        m_party->update();
    }
    if (m_cursor) {
        m_cursor->update();
    }
}

// ---- View movement ----

void CCBSceneQuest::moveViewLocationId(int id, int kind, float duration, float scale, bool keepPoint)
{
    CCNode* map = kind == 0 ? static_cast<CCNode*>(m_worldMap) : static_cast<CCNode*>(m_areaMap);
    CCPoint p;
    CCPoint a;
    if (kind == 0) {
        if (m_worldMap) {
            p = m_worldMap->getAreaPoint(id >= 301 && id <= 399 ? 301 : id);
        }
        MasterAreaData area;
        if (master()->getAreaData(id, &area)) {
            a = CCPoint(static_cast<float>(area.adjust_x), static_cast<float>(area.adjust_y));
        }
    } else {
        if (m_areaMap) {
            p = m_areaMap->getQuestPoint(id);
        }
        MasterQuestData quest;
        if (master()->getQuestData(id, &quest)) {
            a = CCPoint(static_cast<float>(quest.adjust_x), static_cast<float>(quest.adjust_y));
        }
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCPoint target;
    if (scale == 0.5f) {
        target = CCPoint(win.width / 2 - 0.5f * p.x + a.x, win.height / 2 - 0.5f * p.y + a.y);
    } else {
        target = CCPoint(m_cursorHome.x - scale * p.x + a.x, m_cursorHome.y - scale * p.y + a.y);
    }
    m_warpTarget = CCPoint(m_cursorHome.x - 8.f * p.x + a.x, m_cursorHome.y - 8.f * p.y + a.y);
    if (map) {
        map->stopAllActions();
        map->runAction(CCSequence::create(
            CCEaseOut::create(CCSpawn::create(CCScaleTo::create(duration, scale), CCMoveTo::create(duration, target),
                                              nullptr),
                              1.f),
            CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuest::moveDone)), nullptr));
    }
    if (keepPoint) {
        m_partyPoint = p;
    }
    m_viewMoving = true;
    m_idleTimer = scale == 0.75f ? 5.f : -1.f;
}

void CCBSceneQuest::moveDone(CCNode*)
{
    m_viewMoving = false;
    if (m_state == kStateAreaDialIdle && m_worldMap) {
        m_worldMap->runActionSelectArea(s_questSelection.areaId);
    } else if (m_state == 18 && m_areaMap) {
        m_areaMap->runAction(CCFadeIn::create(0.5f));
    }
}

void CCBSceneQuest::setFocusInTime(float seconds)
{
    m_focusDone = false;
    if (m_worldMap) {
        m_worldMap->stopAllActions();
        m_worldMap->runAction(CCSequence::create(
            CCSpawn::create(CCFadeOut::create(seconds), CCScaleTo::create(seconds, 2.f), nullptr),
            CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuest::focusInDone)), nullptr));
    } else {
        m_focusDone = true;
    }
    if (_ccbCursorNode) {
        _ccbCursorNode->runAction(CCEaseOut::create(CCMoveTo::create(0.4f, m_cursorHome), 0.4f));
    }
    m_zoomTarget = 2.f;
}

void CCBSceneQuest::focusInDone(CCNode*)
{
    m_focusDone = true;
    if (m_worldMap) {
        m_worldMap->setVisible(false);
    }
    moveViewLocationId(s_questSelection.areaId, 0, 0.f, 0.5f, false);
}

void CCBSceneQuest::setFocusOutTime(float seconds)
{
    m_focusDone = false;
    if (m_worldMap) {
        m_worldMap->setVisible(true);
        m_worldMap->stopAllActions();
        m_worldMap->runAction(CCSequence::create(
            CCSpawn::create(CCFadeIn::create(seconds), CCScaleTo::create(seconds, 0.5f), nullptr),
            CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuest::focusOutDone)), nullptr));
    } else {
        m_focusDone = true;
    }
    if (m_areaMap) {
        m_areaMap->runAction(CCFadeOut::create(seconds));
    }
    if (_ccbCursorNode) {
        _ccbCursorNode->runAction(CCEaseOut::create(CCMoveTo::create(0.4f, m_cursorHome), 0.4f));
    }
    m_zoomTarget = 0.75f;
}

void CCBSceneQuest::focusOutDone(CCNode*)
{
    m_focusDone = true;
    if (m_areaMap) {
        m_areaMap->setVisible(false);
    }
}

void CCBSceneQuest::setFocusInWarpHole()
{
    removeWalkers();
    if (_ccbTicketNumWIndow) {
        _ccbTicketNumWIndow->removeAllChildrenWithCleanup(true);
        if (CCNode* parent = _ccbTicketNumWIndow->getParent()) {
            parent->setVisible(false);
        }
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (m_dial) {
        m_dial->runAnimationMenuOut();
    }
    if (!m_fadeLayer) {
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        m_fadeLayer = CCLayerColor::create(ccc4(0, 0, 0, 0), win.width, win.height);
        addChild(m_fadeLayer, INT_MAX - 1);
    }
    m_fadeLayer->runAction(CCSpawn::create(
        CCSequence::create(CCDelayTime::create(0.4f), CCFadeIn::create(0.6f), nullptr),
        CCSequence::create(CCDelayTime::create(0.1f),
                           CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuest::warpSceneOut)), nullptr),
        CCSequence::create(CCDelayTime::create(0.2f),
                           CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuest::warpSound)), nullptr),
        nullptr));
    if (m_worldMap) {
        m_worldMap->stopAllActions();
        m_worldMap->runAction(CCSequence::create(
            CCDelayTime::create(0.5f),
            CCSpawn::create(CCScaleTo::create(1.f, 8.f), CCMoveTo::create(1.f, m_warpTarget), nullptr),
            CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuest::warpEnd)), nullptr));
    }
    m_focusDone = false;
    m_zoomTarget = 2.f;
}

void CCBSceneQuest::warpSceneOut(CCNode*)
{
    m_nextSceneName = kFile;
    m_leaving = true;
    runTimeline("SceneOutWorldChange");
}

void CCBSceneQuest::warpSound(CCNode*)
{
    playSE("se_00174");
    CriManager::sharedCriManager()->stopADXBGM(0.2f);
}

void CCBSceneQuest::warpEnd(CCNode*)
{
    setTouchEnabled(false);
    m_nextSceneName = kFile;
    setFooterButtons(false);
    closeDialog();
}

void CCBSceneQuest::warpTo(const StateAreaAndQuest& selection)
{
    s_questSelection = selection;
    StateManager::showNewInfo = true;
    m_state = kStateIdle;
    resetSavedQuestInfo();
    setFocusInWarpHole();
    setFooterButtons(false);
}

// ---- Saved selections ----

void CCBSceneQuest::saveDialMenuInfo()
{
    auto* record = new StateAreaAndQuest(s_questSelection);
    record->directAccess = false;
    StateManager::AddStateAreaQuestInfos(record);
}

void CCBSceneQuest::saveAreaDataState()
{
    CCBScenePartsQuestMenu* row = m_dial ? m_dial->getFocusMenuIndex(m_dial->getFocusIndex()) : nullptr;
    if (row && areaState(row->m_id) == kStateNew) {
        setAreaState(row->m_id, kStateSeen);
    }
}

// ---- The per-frame state machine ----

void CCBSceneQuest::update(float dt)
{
    stepState(dt);
    if (m_dial && m_dialUpdates) {
        m_dial->update(dt);
    }
    followCursor();
}

// States 0 to 12 play the release of a newly opened warp area, area or quest; 13 to 26 build,
// idle and close the two dials; 27 walks the party off to the tutorial draw; 28 leaves.
void CCBSceneQuest::stepState(float dt)
{
    switch (m_state) {
    case 0:
    case 1:
    case 2:
        stepWarpAreaRelease();
        break;
    case 3:
    case 4:
        stepNewAreaRelease();
        break;
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
        stepRowRelease();
        break;
    case 8:
    case 9:
        stepNewQuestRelease();
        break;
    case kStateAreaDial:
    case 14:
    case 15:
        stepAreaDial();
        break;
    case kStateAreaDialIdle:
    case kStateQuestDialIdle:
        followDial(dt);
        break;
    case kStateOpenArea:
    case 18:
    case 19:
    case kStateCloseArea:
    case 25:
    case 26:
        stepDialChange();
        break;
    case kStateQuestDial:
    case 21:
    case 22:
        stepQuestDial();
        break;
    case 27:
        updateWalkers();
        if (!m_party || !m_party->isMoving()) {
            m_nextSceneName = "CCBSceneTutorialGacha.ccbi";
            setSceneOut(m_nextSceneName.c_str());
            m_state = kStateLeave;
        }
        break;
    case kStateLeave:
        runDialLeaveStep(this, _ccbCaption, m_dial, m_leaving);
        m_state = kStateIdle;
        break;
    default:
        break;
    }
}

void CCBSceneQuest::stepWarpAreaRelease()
{
    if (m_state == 0) {
        runTimeline("SceneReleaseInWorld");
        playSE("se_00138");
        m_state = 1;
    } else if (m_state == 1) {
        if (!timelineRunning("SceneReleaseInWorld")) {
            m_state = 2;
        }
    } else {
        setAreaState(kWarpWorldArea, kStateNew);
        m_dialTouchEnabled = true;
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
        setFooterButtons(true);
        m_state = kStateAreaDialIdle;
    }
}

void CCBSceneQuest::stepNewAreaRelease()
{
    if (m_state == 3) {
        if (m_worldMap) {
            m_worldMap->runActionNewAreaOpen(m_newArea);
        }
        m_state = 4;
    } else if (!m_worldMap || !m_worldMap->isBusy()) {
        setAreaState(m_newArea, kStateNew);
        runTimeline("SceneReleaseInArea");
        m_state = 5;
    }
}

// 5 to 7 for a new area's row, 10 to 12 for a new quest's: the release timeline ends, the dial
// snaps to the row, the row plays in, then the dial idles.
void CCBSceneQuest::stepRowRelease()
{
    const bool area = m_state < 10;
    const int index = (area ? s_questSelection.areaIndex : s_questSelection.questIndex) + 1;
    switch (area ? m_state : m_state - 5) {
    case 5:
        if (!timelineRunning(area ? "SceneReleaseInArea" : "SceneReleaseInQuest")) {
            if (m_dial && _ccbScrollView) {
                m_dial->fitScrollView(_ccbScrollView, m_dial->getFocusMenuIndex(index), true);
            }
            m_state += 1;
        }
        break;
    case 6:
        if (!_ccbScrollView || !_ccbScrollView->getMoveFlag()) {
            playSE("se_00138");
            CCBScenePartsQuestMenu* row = m_dial ? m_dial->getFocusMenuIndex(index) : nullptr;
            if (row) {
                row->setVisible(true);
                row->runAnimationMenuIn();
            }
            m_dialUpdates = false;
            m_state += 1;
        }
        break;
    default:
        if (!m_dial || !m_dial->isAnimation(index)) {
            m_dialUpdates = true;
            m_state = area ? 15 : 22;
        }
        break;
    }
}

void CCBSceneQuest::stepNewQuestRelease()
{
    if (m_state == 8) {
        CCBScenePartsQuestMenu* row =
            m_dial && m_areaMap ? m_dial->getFocusMenuIndex(s_questSelection.questIndex + 1) : nullptr;
        if (row) {
            m_areaMap->runActionQuestOpen(row->m_id);
        }
        schedule(schedule_selector(CCBSceneQuest::questOpenSound), 0.08f);
        m_state = 9;
    } else if (!m_areaMap || m_areaMap->isDottedLineEnd()) {
        unschedule(schedule_selector(CCBSceneQuest::questOpenSound));
        if (!m_areaMap || !m_areaMap->isBusy()) {
            runTimeline("SceneReleaseInQuest");
            m_state = 10;
        }
    }
}

void CCBSceneQuest::stepAreaDial()
{
    if (m_state == kStateAreaDial) {
        buildAreaDial();
        m_state = 14;
    } else if (m_state == 14) {
        // A release plays its own timeline, which would cut the entry's short (and with it the back
        // key the entry's end turns on): it waits for the entry.
        const bool release = m_warpReleasePending || m_newAreaOpened;
        if ((!m_dial || !m_dial->isAnimation(s_questSelection.areaIndex)) && (m_sceneInDone || !release)) {
            if (m_warpReleasePending) {
                m_warpReleasePending = false;
                m_state = 0;
            } else if (m_newAreaOpened) {
                m_newAreaOpened = false;
                m_state = 3;
            } else {
                m_state = 15;
            }
        }
    } else {
        m_state = kStateAreaDialIdle;
        areaDialReady();
    }
}

// 17 to 19 open the tapped area, 24 to 26 close it: the change, a wait for the rows and the
// map's focus, then the other dial.
void CCBSceneQuest::stepDialChange()
{
    const bool open = m_state < kStateCloseArea;
    const int first = open ? kStateOpenArea : kStateCloseArea;
    if (m_state == first) {
        if (open) {
            openTappedArea();
        } else {
            closeAreaView();
        }
        m_state = first + 1;
    } else if (m_state == first + 1) {
        if ((!m_dial || !m_dial->isAnimation(m_dial->getFocusIndex())) && m_focusDone) {
            m_state = first + 2;
        }
    } else {
        m_state = open ? kStateQuestDial : kStateAreaDial;
    }
}

void CCBSceneQuest::stepQuestDial()
{
    if (m_state == kStateQuestDial) {
        buildQuestDial();
        m_state = 21;
    } else if (m_state == 21) {
        if ((!m_dial || !m_dial->isAnimation(s_questSelection.questIndex)) && (m_sceneInDone || !m_newQuestOpened)) {
            if (m_newQuestOpened) {
                m_newQuestOpened = false;
                m_state = 8;
            } else {
                m_state = 22;
            }
        }
    } else {
        m_state = kStateQuestDialIdle;
        questDialReady();
    }
}

void CCBSceneQuest::questOpenSound(float) { playSE("se_00135"); }

void CCBSceneQuest::buildAreaDial()
{
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_QUEST_AREA");
    }
    m_openAreaView = false;
    m_dial = _ccbScrollView ? dynamic_cast<CCBScenePartsQuestMenuDial*>(_ccbScrollView->getContainer()) : nullptr;
    if (!m_dial) {
        return;
    }
    m_dial->reloadContainer();
    m_dial->initAreaMenu(s_questSelection.worldId);
    m_dial->reloadContentSize();
    m_dial->runAnimationMenuIn();
    m_dial->setDelegate(this);
    const int count = m_dial->getRowCount();
    int& index = s_questSelection.areaIndex;
    if (m_newAreaOpened) {
        // The new area's row; the last one when it is not listed. Rows of higher ids (a warp
        // hole, a ticket area) may follow it.
        index = count - 1;
        for (int i = 0; i < count; ++i) {
            const CCBScenePartsQuestMenu* row = m_dial->getFocusMenuIndex(i);
            if (row && row->m_id == m_newArea) {
                index = i;
            }
        }
        if (CCBScenePartsQuestMenu* hidden = m_dial->getFocusMenuIndex(index)) {
            hidden->setVisible(false);
        }
    }
    if (index >= count) {
        index = 0;
    }
    if (m_newAreaOpened && index > 0) {
        index -= 1;
    }
    CCBScenePartsQuestMenu* row = m_dial->getFocusMenuIndex(index);
    if (row) {
        m_dial->fitScrollView(_ccbScrollView, row, true);
        s_questSelection.areaId = row->m_id;
    }
    moveViewLocationId(s_questSelection.areaId, 0, 0.f, 0.5f, true);
    switchDialMenuEnable(true);
    updateDialArrow();
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_18_0", ""));
        _ccbCaption->sceneIn();
    }
    sceneInTicketIcon();
    placeWalkers(m_worldMap, m_partyPoint);
    MasterAreaData area;
    if (master()->getAreaData(s_questSelection.areaId, &area)) {
        setWalkerLocations(area.location_id, 2);
    }
    if (m_worldMap) {
        setWalkerRoute(m_worldMap);
        m_worldMap->setWarpVisible(s_questSelection.worldId == 3 ||
                                   (s_questSelection.worldId == 1 && isCleared(kNewWorldQuest)));
    }
    releaseArea();
    m_dialTouchEnabled = false;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    Log::writef(LogLevel::Info, kLogTag, "area dial of world %d: %s; focus %d", s_questSelection.worldId,
                describeRows(m_dial, areaState).c_str(), s_questSelection.areaId);
}

bool CCBSceneQuest::checkDateChange()
{
    if (!CCBSceneLayer::isDateChanged()) {
        return false;
    }
    openDateChanged();
    CCBSceneLayer::setDateChanged(false);
    return true;
}

bool CCBSceneQuest::isBoxOver() const
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    return player.boxMax < save()->getMonsterDataNum();
}

void CCBSceneQuest::areaDialReady()
{
    SaveQuestInfoData info;
    save()->initQuestInfoData(&info);
    save()->getQuestInfoData(&info);
    if (info.isFirstAreaComplete && info.quest == kMenuQuest) {
        m_nextSceneName = kTutorialMonster;
        m_state = kStateLeave;
        setSceneOut(kTutorialMonster);
        return;
    }
    setCaptionEnabled(true);
    if (checkDateChange()) {
        return;
    }
    setFooterButtons(true);
    if (isBoxOver()) {
        openInventoryOverDialog();
    } else {
        m_dialTouchEnabled = true;
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
    }
    resetSavedQuestInfo();
    if (m_worldMap) {
        m_worldMap->runActionSelectArea(s_questSelection.areaId);
    }
}

void CCBSceneQuest::openTappedArea()
{
    createAreaMap();
    releaseQuest();
    const int world = s_questSelection.worldId;
    const int area = s_questSelection.areaId;
    int quest = 0;
    if (world == 2) {
        for (const MasterQuestData& q : questsOfArea(area)) {
            quest = q.id;
        }
    } else {
        picojson::object saved;
        save()->getAllQuestList(saved);
        for (const auto& entry : saved) {
            MasterQuestData q;
            if (master()->getQuestData(entry.first.c_str(), &q) && q.area_id == area) {
                quest = q.id;
            }
        }
    }
    if (StateAreaAndQuest* remembered = StateManager::findByWorldAreaid(world, area)) {
        quest = remembered->questId;
    }
    if (quest != 0) {
        s_questSelection.questId = quest;
    }
    if (world == 3 && m_worldMap) {
        m_worldMap->setWarpVisible(false);
    }
    moveViewLocationId(s_questSelection.questId, 1, 0.f, 0.5f, true);
    removeWalkers();
    if (m_dial) {
        m_dial->runAnimationMenuOut();
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    sceneOutTicketIcon();
    saveAreaDataState();
    if (m_worldMap) {
        m_worldMap->runActionSelectArea(-1);
    }
    setFocusInTime(0.5f);
    purgeUnused();
}

void CCBSceneQuest::buildQuestDial()
{
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_QUEST_QUEST");
    }
    if (!texturePhaseOuter1) {
        texturePhaseOuter1 = new TexturePhaseOuter(CCTextureCache::sharedTextureCache());
        texturePhaseOuter1->setPhaseList(const_cast<const char**>(kWorldTextures), kWorldTextureCount);
        texturePhaseOuter1->phaseOut(this);
    }
    m_dial = _ccbScrollView ? dynamic_cast<CCBScenePartsQuestMenuDial*>(_ccbScrollView->getContainer()) : nullptr;
    if (!m_dial) {
        return;
    }
    m_dial->reloadContainer();
    m_dial->initQuestMenu(s_questSelection.areaId);
    m_dial->reloadContentSize();
    m_dial->runAnimationMenuIn();
    m_dial->setDelegate(this);
    const int count = m_dial->getRowCount();
    int& index = s_questSelection.questIndex;
    if (m_newQuestOpened) {
        if (CCBScenePartsQuestMenu* hidden = m_dial->getFocusMenuIndex(index + 1)) {
            hidden->setVisible(false);
        }
    }
    if (index >= count) {
        index = 0;
    }
    const bool remembered = StateManager::findByWorldAreaid(s_questSelection.worldId, s_questSelection.areaId);
    if ((StateManager::showNewInfo || !remembered) && !m_openAreaView) {
        index = std::max(0, count - 1);
    }
    CCBScenePartsQuestMenu* row = m_dial->getFocusMenuIndex(index);
    if (row) {
        m_dial->fitScrollView(_ccbScrollView, row, false);
        s_questSelection.questId = row->m_id;
    }
    m_dial->setFocusButtonEnable();
    const CCPoint point = m_areaMap ? m_areaMap->getQuestPoint(s_questSelection.questId) : CCPointZero;
    switchDialMenuEnable(true);
    updateDialArrow();
    placeWalkers(m_areaMap, point);
    MasterQuestData quest;
    if (master()->getQuestData(s_questSelection.questId, &quest)) {
        setWalkerLocations(quest.location_id, 3);
    }
    MasterAreaData area;
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(master()->getAreaData(s_questSelection.areaId, &area) ? area.name.c_str() : "");
        _ccbCaption->sceneIn();
    }
    sceneInTicketIcon();
    m_dialTouchEnabled = false;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    if (s_questSelection.worldId == 3 && m_worldMap) {
        m_worldMap->setWarpVisible(false);
    }
    Log::writef(LogLevel::Info, kLogTag, "quest dial of area %d: %s; focus %d", s_questSelection.areaId,
                describeRows(m_dial, questState).c_str(), s_questSelection.questId);
}

void CCBSceneQuest::questDialReady()
{
    SaveQuestInfoData info;
    save()->initQuestInfoData(&info);
    save()->getQuestInfoData(&info);
    if (info.isFirstQuestComplete && info.quest == kShopMenuQuest &&
        save()->getFirstTutorialState(4) != 100) {
        moveViewLocationId(kGachaGuideQuest, 1, 0.4f, 0.75f, true);
        walkWalkers(1, "LO100004");
        m_state = 27;
        return;
    }
    if (checkDateChange()) {
        return;
    }
    setFooterButtons(true);
    saveDialMenuInfo();
    if (isBoxOver()) {
        openInventoryOverDialog();
    } else {
        m_dialTouchEnabled = true;
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
        setTouchEnabled(true);
    }
}

void CCBSceneQuest::closeAreaView()
{
    if (texturePhaseOuter1) {
        texturePhaseOuter1->phaseBack();
        delete texturePhaseOuter1;
        texturePhaseOuter1 = nullptr;
    }
    setFocusOutTime(0.5f);
    removeWalkers();
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    sceneOutTicketIcon();
    if (m_dial) {
        m_dial->runAnimationMenuOut();
    }
    updateDialArrow();
}

// ---- The dial ----

void CCBSceneQuest::followDial(float dt)
{
    const bool areas = m_state == kStateAreaDialIdle;
    const int kind = areas ? 0 : 1;
    if (m_idleTimer > 0.f) {
        m_idleTimer -= dt;
        if (m_idleTimer < 0.f) {
            moveViewLocationId(areas ? s_questSelection.areaId : s_questSelection.questId, kind, 0.4f, 0.5f, true);
        }
    }
    if (!m_dial) {
        return;
    }
    int& index = areas ? s_questSelection.areaIndex : s_questSelection.questIndex;
    const int focus = m_dial->getFocusIndex();
    if (focus != index) {
        CCBScenePartsQuestMenu* previous = m_dial->getFocusMenuIndex(index);
        index = focus;
        if (CCBScenePartsQuestMenu* row = m_dial->getFocusMenuIndex(focus)) {
            (areas ? s_questSelection.areaId : s_questSelection.questId) = row->m_id;
            moveViewLocationId(row->m_id, kind, 0.4f, 0.75f, true);
            updateDialArrow();
            if (!previous || previous->m_locationId != row->m_locationId) {
                walkWalkers(kind, row->m_locationId);
            }
        }
        playSE("se_00105");
    }
    updateWalkers();
}

void CCBSceneQuest::followDialCursor(CCNode* cursor, CCBScenePartsQuestMenuDial* dial, CCScrollView* view,
                                     float& lastDialY)
{
    if (!cursor || !dial || !view) {
        return;
    }
    const float y = dial->getPositionY();
    if (y == lastDialY) {
        return;
    }
    const float low = std::min(view->minContainerOffset().y, view->maxContainerOffset().y);
    const float high = std::max(view->minContainerOffset().y, view->maxContainerOffset().y);
    if (y > low && y < high) {
        return;
    }
    CCBScenePartsQuestMenu* row = dial->getFocusMenuIndex(dial->getFocusIndex());
    cursor->setRotation(cursorAngleFor(y, row ? row->getPositionY() : 0.f));
    lastDialY = y;
}

void CCBSceneQuest::swingBackCursor(CCNode* cursor, CCCallFuncN* stopped)
{
    const float angle = cursor->getRotation();
    const float rest = angle < 0.f ? -360.f : 0.f;
    auto turn = [](float to) { return CCEaseInOut::create(CCRotateTo::create(0.125f, to), 1.2f); };
    cursor->stopAllActions();
    if (std::abs(angle - rest) <= 12.f) {
        cursor->runAction(CCSequence::create(turn(-0.4f * angle), turn(0.2f * angle), stopped, nullptr));
    } else {
        cursor->runAction(CCSequence::create(turn(-0.4f * angle), turn(0.2f * angle), stopped, turn(-0.1f * angle),
                                             turn(rest), nullptr));
    }
}

void CCBSceneQuest::followCursor()
{
    if (!m_cursorStopping) {
        followDialCursor(_ccbDialCursor, m_dial, _ccbScrollView, m_lastDialY);
    }
}

void CCBSceneQuest::scrollViewDidTouchMode(CCScrollView*)
{
    if (m_state == kStateAreaDialIdle || m_state == kStateQuestDialIdle) {
        startCursorSpin(m_dial, m_cursorSpinning, m_lastDialY);
    }
}

void CCBSceneQuest::scrollViewDidStopScroll(CCScrollView* view)
{
    if (m_dial) {
        m_dial->fitScrollView(view);
    }
    stopCursorSpin(_ccbDialCursor, m_cursorSpinning, m_cursorStopping, this,
                   callfuncN_selector(CCBSceneQuest::cursorStopDone));
}

void CCBSceneQuest::cursorStopDone(CCNode*) { m_cursorStopping = false; }

void CCBSceneQuest::pressedDialButton(CCObject* sender, CCControlEvent)
{
    if (m_state != kStateAreaDialIdle && m_state != kStateQuestDialIdle) {
        return;
    }
    auto* node = dynamic_cast<CCNode*>(sender);
    const int tag = node ? node->getTag() : -1;
    if (tag == 0) {
        switchDialMenuEnable(true);
        turnDialRows(this, m_dial, true);
        updateDialArrow();
    } else if (tag == 1) {
        switchDialMenuEnable(false);
        turnDialRows(this, m_dial, false);
    }
    playSE("se_00001");
}

void CCBSceneQuest::eventDialTouch(CCObject*)
{
    if (!m_dialTouchEnabled || (_ccbScrollView && _ccbScrollView->getMoveFlag())) {
        return;
    }
    if (m_state == kStateAreaDialIdle) {
        const int area = s_questSelection.areaId;
        const std::string key = std::to_string(area);
        MasterAreaData record;
        if (master()->getAreaData(area, &record) && record.open_condition == 2 &&
            !GuerrillaTicketQuestList::isGuerrillaTicketOpen(key)) {
            if (QuestTicketDataList::getQuestTicketCount(key) > 0) {
                openQuestTicketCheckDialog(false, key);
            } else {
                openQuestTicketTicketZeroDialog(key);
            }
        } else if (area == kWarpOutArea) {
            StateAreaAndQuest next;
            next.worldId = 3;
            warpTo(next);
        } else if (area == kWarpBackArea) {
            StateAreaAndQuest next;
            next.worldId = 1;
            next.areaId = kWarpOutArea;
            next.areaIndex = 15;
            warpTo(next);
        } else {
            Log::writef(LogLevel::Info, kLogTag, "area %d tapped", area);
            s_questSelection.questId = 0;
            s_questSelection.questIndex = 0;
            m_state = kStateOpenArea;
            if (StateAreaAndQuest* remembered = StateManager::findByWorldAreaid(s_questSelection.worldId, area)) {
                s_questSelection.worldId = remembered->worldId;
                s_questSelection.areaId = remembered->areaId;
                s_questSelection.questId = remembered->questId;
                s_questSelection.areaIndex = remembered->areaIndex;
                s_questSelection.questIndex = remembered->questIndex;
            }
            StateManager::showNewInfo = false;
            setTouchEnabled(false);
            m_dialTouchEnabled = false;
            if (m_worldMap) {
                m_worldMap->setWarpVisible(false);
            }
        }
    } else if (m_state == kStateQuestDialIdle) {
        SaveQuestInfoData info;
        save()->initQuestInfoData(&info);
        save()->getQuestInfoData(&info);
        info.area = s_questSelection.areaId;
        info.quest = s_questSelection.questId;
        info.team = 0;
        info.selectFriend = 0;
        save()->setQuestInfoData(&info);
        MasterQuestData quest;
        master()->getQuestData(s_questSelection.questId, &quest);
        SavePlayerData player;
        save()->getPlayerData(&player);
        const int cost = staminaCostOf(quest.stamina_cost, s_questSelection.areaId);
        Log::writef(LogLevel::Info, kLogTag, "quest %d tapped, stamina cost %d of %d", info.quest, cost,
                    player.staminaMax);
        if (player.staminaMax < cost) {
            openStaminaHealDialog("DIALOGITEMTEXT_29_0", "DIALOGITEMTEXT_63_0", "StaminaUpperShortage_Ok");
        } else {
            setTouchEnabled(false);
            m_dialTouchEnabled = false;
            saveDialMenuInfo();
            QuestFriendsHelpSubInfo::setBackScene(kFile);
            m_nextSceneName = kHelperScene;
            m_state = kStateLeave;
        }
    } else {
        return;
    }
    playSE("se_00001");
}

// ---- Caption, footer, back ----

void CCBSceneQuest::pressedBack(CCObject*)
{
    if (!m_dialTouchEnabled) {
        return;
    }
    if (m_state == kStateAreaDialIdle) {
        m_nextSceneName = "CCBSceneMyPage.ccbi";
        m_state = kStateLeave;
    } else if (m_state == kStateQuestDialIdle) {
        m_state = kStateCloseArea;
        saveDialMenuInfo();
    }
    updateDialArrow();
    playSE("se_00003");
}

void CCBSceneQuest::keyBackClicked()
{
    if (_ccbMissionWindow && _ccbMissionWindow->isVisible()) {
        closeMissionWindow();
    } else if (!m_dialog || !m_dialog->isOpen()) {
        pressedBack(nullptr);
    } else if (!isBoxOver()) {
        pressedDialogButtonName("buttonStaminaHealCancel");
    }
}

void CCBSceneQuest::pressedWorldChange(CCObject*)
{
    playSE("se_00001");
    setCaptionEnabled(false);
    const int next = nextWorldOf(s_questSelection.worldId);
    s_questSelection.reset();
    s_questSelection.worldId = next;
    m_state = kStateIdle;
    resetSavedQuestInfo();
    setSceneOut(kFile);
}

void CCBSceneQuest::pressedFooterMenu(CCObject* target)
{
    if (m_state == kStateQuestDialIdle) {
        saveDialMenuInfo();
    }
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void CCBSceneQuest::setSceneOut(const char* file)
{
    setTouchEnabled(false);
    m_nextSceneName = file ? file : "";
    setFooterButtons(false);
    if (!m_leaving) {
        m_leaving = true;
        if (isHubScene(m_nextSceneName)) {
            if (_ccbCaption) {
                _ccbCaption->sceneOut();
            }
            if (m_dial) {
                m_dial->runAnimationMenuOut();
            }
            runTimeline("SceneOutFade");
        } else {
            runTimeline("SceneOut");
        }
    }
    closeDialog();
}

void CCBSceneQuest::leaveFor(const char* file)
{
    m_nextSceneName = file;
    m_state = kStateLeave;
    setSceneOut(file);
}

void CCBSceneQuest::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        m_sceneInDone = true;
        setKeypadEnabled(true);
        m_campaign = CampaignDataList::getGetExpEvenIfQuestFailedCampaignTime();
        if (m_campaign.active) {
            setCampaignPopup(m_campaign);
            schedule(schedule_selector(CCBSceneQuest::updateCampaignPopup), 5.f);
        }
        setTicketQuestPopup();
    } else if (timeline == "SceneOut" || timeline == "SceneOutFade" || timeline == "SceneOutWorldChange") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneQuest::onExit()
{
    setAnimationManager(nullptr, nullptr);
    closeDialog();
    if (m_nextSceneName != kHelperScene && m_nextSceneName != kTutorialMonster) {
        resetSavedQuestInfo();
    } else {
        SaveQuestInfoData info;
        save()->initQuestInfoData(&info);
        save()->getQuestInfoData(&info);
        Log::writef(LogLevel::Info, kLogTag, "leaves for %s with area %d, quest %d, team %d, selectFriend %d",
                    m_nextSceneName.c_str(), info.area, info.quest, info.team, info.selectFriend);
    }
    unscheduleAllSelectors();
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}
