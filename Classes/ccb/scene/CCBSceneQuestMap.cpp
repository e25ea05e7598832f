#include "ccb/scene/CCBSceneQuestMap.h"

#include <cstring>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "battle/ToolManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/FellowIconList.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "data/MissionGroupData.h"
#include "data/MasterMonsterData.h"
#include "data/MissionManager.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/sprites/CCSprite.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/MasterQuestData.h"
#include "data/SaveFriendData.h"
#include "data/SaveLibraryData.h"
#include "data/SavePlayerData.h"
#include "data/SaveTeamData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/core/CCScene.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/Achievement.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "map/EventManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/network/CCHttpResponse.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"

namespace {
const float kPopupRemoveDelay = 0.5f;
const int kMiniMapZ = 100;
// The map's place: the floor's layer stands in it from its lower left corner.
const engine::CCSize kMapPlaceSize(320, 568);
const engine::CCPoint kMapPlaceOrigin(0, -35);
const int kMapLayerZ = 2;
const char* const kLogTag = "map";
// Where the mini map goes when the scene file has no frame for it.
const engine::CCSize kDefaultMiniMapSize(96, 96);
const engine::CCPoint kDefaultMiniMapOrigin(216, 8);
const int kLoadingResult = 50;
const int kLastNormalQuestId = 90000000;
const int kBasementFloors = 50;
const float kHomeFadeSeconds = 0.8f;
const char* const kFullWidthSpace = "\xE3\x80\x80";
const char* const kEscapeText = "CCBSCENEQUESTMAP_86_0";
const int kWhiteCoverZ = 10000;
const float kWhiteCoverFade = 3.0f;
const int kStatusSlots = 8;
const int kStatusIconTag = 1;
const int kStatusSkillTag = 2;
const int kSpecialType = 8;
const int kMenuZ = 11;
const float kStatusSlide = 120.f;
const char* const kBossNo = "dontBeatBoss_no";
const char* const kBossYes = "dontBeatBoss_yes";

enum PendingRequest { kPendingFloor = 0, kPendingFinish = 1, kPendingEscape = 2 };

// The plain nodes the scene shows, hides or moves; bound by member name.
const char* const kBoundMembers[] = {
    "_ccbFooterCommand", "_ccbMinimapWindow", "_ccbClippingLayer", "_ccbStatusWindow", "_ccbQuestName",
    "_ccbGetExp",        "_ccbGetGold",       "_menuWindow",       "_menuGold",        "_menuExp",
    "_confirmWindow",    "_confirmWindowMap", "_confirmMsg",       "_confirmMsgMap",   "_ccbClearConfirmWindow",
    "_ccbMenuButton",    "_ccbClearMsg",      "_bottomNode",       "_ccbCloseButton",  "_ccbMissionWindow",
    "_ccbMissionFrame",  "_ccbCommandMenu",   "_ccbBackgroundWhiteLayer", "_ccbFellowList", "_ccbTopBg",
    "m_ccbScrollView",   "m_ccbScrollBar",    "_ccbOptionNode",    "_ccbMissionScrollView", "_ccbMissionScrollBar",
    "_ccbStatusOnButton", "_ccbStatusOffButton", "_ccbButtonMission", "_ccbLabelMissionText"};

// A footer button's tag: 0 skill, 1 item, 2 tactics, 3 and 4 the status window.
const int kFooterButtons = 5;
const int kItemButtonTag = 1;

void setLabel(engine::CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<engine::CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

void showNode(engine::CCNode* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

void eraseAll(std::string& text, const std::string& word)
{
    if (word.empty()) {
        return;
    }
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        text.erase(at, word.size());
    }
}

void moveBy(engine::CCNode* node, float dy)
{
    if (node != nullptr) {
        engine::CCPoint p = node->getPosition();
        node->setPosition(engine::CCPoint(p.x, p.y + dy));
    }
}
} // namespace

CCBSceneQuestMap::~CCBSceneQuestMap()
{
    for (auto& bound : m_bound) {
        CC_SAFE_RELEASE(bound.second);
    }
    CC_SAFE_RELEASE(_mapLayer);
    CC_SAFE_RELEASE(_mapPlace);
    CC_SAFE_RELEASE(_ccbButtonZoom);
    if (m_bossDialog != nullptr && m_bossDialog->getDelegate() == this) {
        m_bossDialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_bossDialog);
    CC_SAFE_RELEASE(m_optionPanel);
    CC_SAFE_RELEASE(m_user);
}

bool CCBSceneQuestMap::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                                 engine::CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    if (pTarget == this && std::strcmp(pMemberVariableName, "_mapLayer") == 0) {
        CC_SAFE_RELEASE(_mapPlace);
        _mapPlace = pNode;
        CC_SAFE_RETAIN(_mapPlace);
        return true;
    }
    if (pTarget == this && std::strcmp(pMemberVariableName, "_ccbButtonZoom") == 0) {
        CC_SAFE_RELEASE(_ccbButtonZoom);
        _ccbButtonZoom = dynamic_cast<engine::CCControlButton*>(pNode);
        CC_SAFE_RETAIN(_ccbButtonZoom);
        return true;
    }
    if (pTarget != this) {
        return false;
    }
    for (const char* member : kBoundMembers) {
        if (std::strcmp(pMemberVariableName, member) == 0) {
            CC_SAFE_RETAIN(pNode);
            m_bound.emplace_back(member, pNode);
            return true;
        }
    }
    return false;
}

engine::SEL_CCControlHandler CCBSceneQuestMap::onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedFooter:", CCBSceneQuestMap::pressedFooter);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedZoom:", CCBSceneQuestMap::pressedZoom);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", CCBSceneQuestMap::pressedMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuClose:", CCBSceneQuestMap::pressedMenuClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuEscape:", CCBSceneQuestMap::pressedMenuEscape);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmYes:", CCBSceneQuestMap::pressedMenuConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmNo:", CCBSceneQuestMap::pressedMenuConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClearConfirmYes:", CCBSceneQuestMap::pressedClearConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClearConfirmNo:", CCBSceneQuestMap::pressedClearConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuMission:", CCBSceneQuestMap::pressedMenuMission);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuOption:", CCBSceneQuestMap::pressedMenuOption);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOptionClose:", CCBSceneQuestMap::pressedOptionClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMissionClose:", CCBSceneQuestMap::pressedMissionClose);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

engine::CCNode* CCBSceneQuestMap::getBoundNode(const std::string& member) const
{
    for (const auto& bound : m_bound) {
        if (bound.first == member) {
            return bound.second;
        }
    }
    return nullptr;
}

void CCBSceneQuestMap::onEnter()
{
    CCBSceneLayer::onEnter();
    engine::CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    // The labels first: the floor number is the mini map's room tag base.
    showLabels();
    if (_mapLayer != nullptr) {
        // Back from a battle: the floor stays as it was.
        EventManager::sharedEventManager()->setEnableMessageCommand(true);
        _mapLayer->initEncounter();
    } else {
        showNode(getBoundNode("_ccbCommandMenu"), false);
        if (engine::CCNode* white = getBoundNode("_ccbBackgroundWhiteLayer")) {
            white->setVisible(true);
            if (white->getParent() == this) {
                reorderChild(white, kWhiteCoverZ);
            }
            white->runAction(engine::CCFadeOut::create(kWhiteCoverFade));
        }
        if (_mapPlace != nullptr) {
            createMapLayer();
        }
    }
    showStatusIcons();
    if (CCBScenePartsCommandMenu* menu = getCommandMenu()) {
        menu->setVisible(false);
        menu->closeItemWindow();
        menu->closeTargetWindow();
        menu->setTargetIconTapEnable(false);
    }
    for (const char* hidden : {"_ccbMissionWindow", "_ccbMissionFrame"}) {
        showNode(getBoundNode(hidden), false);
    }
    for (const char* framed : {"_menuWindow", "_confirmWindow", "_ccbClearConfirmWindow"}) {
        showNode(frameOf(framed), false);
    }
    setFooterButtonEnable(false);
    m_commandState = kCommandNone;
    adjustLayout();
    m_confirmAll = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag3;
    Achievement::setRetire(false);
}

void CCBSceneQuestMap::onEnterTransitionDidFinish()
{
    CCBSceneLayer::onEnterTransitionDidFinish();
    setKeypadEnabled(true);
}

void CCBSceneQuestMap::onExit()
{
    if (m_optionPanel != nullptr) {
        m_optionPanel->setDelegate(nullptr);
    }
    if (auto* view = dynamic_cast<engine::CCScrollView*>(getBoundNode("_ccbMissionScrollView")); view && m_missionBound) {
        view->setDelegate(nullptr);
    }
    engine::CCLayer::onExit();
}

void CCBSceneQuestMap::showStatusIcons()
{
    engine::CCNode* window = getBoundNode("_ccbStatusWindow");
    if (window == nullptr) {
        return;
    }
    std::vector<FellowIds> fellows = BattleManager::sharedBattleManager()->getFellowIds();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (int slot = 0; slot < kStatusSlots; ++slot) {
        engine::CCNode* place = window->getChildByTag(slot);
        if (place == nullptr) {
            continue;
        }
        if (slot >= static_cast<int>(fellows.size())) {
            place->setVisible(false);
            continue;
        }
        place->setVisible(true);
        int monster = fellows[slot].serialId;
        if (auto* icon = dynamic_cast<engine::CCSprite*>(place->getChildByTag(kStatusIconTag))) {
            if (const char* file = CharacterManager::sharedCharacterManager()->getFellowIconFileName(monster)) {
                icon->initWithFile(file);
            }
        }
        engine::CCNode* mark = place->getChildByTag(kStatusSkillTag);
        if (mark == nullptr) {
            continue;
        }
        MasterMonsterData row;
        int color = 0;
        if (master->getMonsterData(monster, &row) && row.type == kSpecialType) {
            for (int skill : {row.skill_1, row.skill_2, row.skill_3, row.skill_4}) {
                if (skill > 0) {
                    color = SkillManager::sharedSkillManager()->getSkillParam(skill).master.bg_color;
                    break;
                }
            }
        }
        auto* picture = dynamic_cast<engine::CCSprite*>(mark);
        if (color > 0 && picture != nullptr) {
            char file[64];
            std::snprintf(file, sizeof file, "images/layout/icon_tokugi_%d.png", color);
            picture->initWithFile(file);
        }
        mark->setVisible(color > 0);
    }
}

int CCBSceneQuestMap::floorNumberFromName(const std::string& floorName)
{
    std::string name = floorName;
    eraseAll(name, CCLocalizedString("CCBSCENEQUESTMAP_3985_0", ""));
    // U+FF10 to U+FF19 are EF BC 90 to EF BC 99.
    for (size_t at = name.find("\xEF\xBC"); at != std::string::npos; at = name.find("\xEF\xBC", at)) {
        unsigned char last = at + 2 < name.size() ? static_cast<unsigned char>(name[at + 2]) : 0;
        if (last >= 0x90 && last <= 0x99) {
            name.replace(at, 3, 1, static_cast<char>('0' + (last - 0x90)));
            ++at;
        } else {
            at += 2;
        }
    }
    int base = 0;
    std::string basement = CCLocalizedString("CCBSCENEQUESTMAP_3996_0", "");
    if (!basement.empty() && floorName.find(basement) != std::string::npos) {
        eraseAll(name, CCLocalizedString("CCBSCENEQUESTMAP_3998_0", ""));
        base = kBasementFloors;
    }
    int number = 0;
    for (size_t i = 0; i < name.size() && name[i] >= '0' && name[i] <= '9' && number < 100000; ++i) {
        number = number * 10 + (name[i] - '0');
    }
    return number + base;
}

void CCBSceneQuestMap::showLabels()
{
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    if (_mapLayer == nullptr || !dungeon->getVirtualStairUsed()) {
        SaveQuestInfoData info;
        MasterQuestData quest;
        if (KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info) &&
            KvMasterDataManager::sharedMasterDataManager()->getQuestData(info.quest, &quest)) {
            setLabel(getBoundNode("_ccbQuestName"), quest.name + kFullWidthSpace + quest.floor_name);
            m_floorNumber = floorNumberFromName(quest.floor_name);
        }
    }
    bool extraMap = dungeon->getQuestId() > kLastNormalQuestId;
    showNode(getBoundNode("_confirmWindow"), !extraMap);
    showNode(getBoundNode("_confirmWindowMap"), extraMap);
    setLabel(getBoundNode("_confirmMsg"), CCLocalizedString(kEscapeText, ""));
    setLabel(getBoundNode("_confirmMsgMap"), CCLocalizedString(kEscapeText, ""));
    BattleManager* battle = BattleManager::sharedBattleManager();
    setLabel(getBoundNode("_ccbGetGold"), std::to_string(battle->getTotalGetGold()));
    setLabel(getBoundNode("_ccbGetExp"), std::to_string(battle->getTotalGetExp()));
}

void CCBSceneQuestMap::adjustLayout()
{
    if (m_layoutAdjusted) {
        return;
    }
    m_layoutAdjusted = true;
    float height = engine::CCDirector::sharedDirector()->getWinSize().height;
    float windowsUp = height == 480.f ? 8.f : height == 512.f ? 10.f : 0.f;
    if (windowsUp == 0.f) {
        return;
    }
    moveBy(getBoundNode("_ccbMinimapWindow"), windowsUp);
    moveBy(getBoundNode("_ccbStatusWindow"), windowsUp);
    moveBy(getBoundNode("_ccbCloseButton"), height == 480.f ? -55.f : -31.f);
    if (height == 480.f) {
        moveBy(getBoundNode("_bottomNode"), -11.f);
        moveBy(getBoundNode("_ccbFooterCommand"), 11.f);
    }
}

MapLayer* CCBSceneQuestMap::newMapLayer() { return MapLayer::create(); }

MapLayer* CCBSceneQuestMap::createMapLayer()
{
    if (_mapLayer != nullptr) {
        return _mapLayer;
    }
    _mapLayer = newMapLayer();
    if (_mapLayer == nullptr) {
        return nullptr;
    }
    _mapLayer->retain();
    if (_mapPlace == nullptr) {
        _mapPlace = engine::CCNode::create();
        _mapPlace->retain();
        addChild(_mapPlace);
    }
    _mapPlace->setContentSize(kMapPlaceSize);
    _mapPlace->setPosition(kMapPlaceOrigin);
    _mapPlace->setAnchorPoint(engine::CCPointZero);
    _mapPlace->addChild(_mapLayer, kMapLayerZ);
    engine::Log::writef(engine::LogLevel::Info, kLogTag, "floor %d built: %d rooms, the party in room %d",
                        _mapLayer->getStageId(), static_cast<int>(_mapLayer->getRoomSprites().size()),
                        _mapLayer->getCurrentRoomNo());
    createMinimap();
    return _mapLayer;
}

void CCBSceneQuestMap::createMinimap()
{
    if (_mapLayer == nullptr || m_miniMap != nullptr) {
        return;
    }
    m_miniMap = MiniMapLayer::create();
    m_miniMap->setRoomTagNumber(m_floorNumber, false);
    engine::CCNode* clip = getBoundNode("_ccbClippingLayer");
    engine::CCSize size = clip != nullptr ? clip->getContentSize() : kDefaultMiniMapSize;
    engine::CCPoint origin = clip != nullptr ? clip->getPosition() : kDefaultMiniMapOrigin;
    m_miniMap->setClippingRect(size, origin);
    m_miniMap->onClipping(size, origin);
    engine::CCNode* window = getBoundNode("_ccbMinimapWindow");
    (window != nullptr ? window : _mapPlace)->addChild(m_miniMap, kMiniMapZ);
    _mapLayer->getMiniMap(m_miniMap);
}

void CCBSceneQuestMap::setFooterButtonEnable(bool enable)
{
    m_footerEnabled = enable;
    engine::CCNode* footer = getBoundNode("_ccbFooterCommand");
    if (footer == nullptr) {
        return;
    }
    engine::CCArray* tools = ToolManager::sharedToolManager()->getTools();
    bool noItems = tools == nullptr || tools->count() == 0;
    for (int tag = 0; tag < kFooterButtons; ++tag) {
        if (auto* button = dynamic_cast<engine::CCControlButton*>(footer->getChildByTag(tag))) {
            bool on = enable && !(tag == kItemButtonTag && noItems);
            button->setEnabled(on);
            button->setTouchEnabled(on);
        }
    }
}

bool CCBSceneQuestMap::isFieldInputRefused() const
{
    if (_mapLayer == nullptr) {
        return true;
    }
    int state = _mapLayer->getMapState();
    int touch = _mapLayer->getTouchStatus();
    return _mapLayer->isMoving() || (touch >= 1 && touch <= 3) || !EventManager::sharedEventManager()->isIdle() ||
           state == MAP_STATE_FADING_IN || state == MAP_STATE_BUSY || state == MAP_STATE_RESUME_BATTLE || m_skillWait || m_commandState == 7;
}

void CCBSceneQuestMap::pressedZoom(engine::CCObject*, engine::CCControlEvent)
{
    if (isFieldInputRefused() || m_miniMap == nullptr || CriManager::sharedCriManager()->playingME()) {
        return;
    }
    playSE("se_00001");
    m_zoomed = m_miniMap->changeZoomMode();
    if (_ccbButtonZoom != nullptr) {
        const char* picture = m_zoomed ? "images/quest/dungeon_glass_plus.png" : "images/quest/dungeon_glass_minus.png";
        for (engine::CCControlState state : {engine::CCControlState(engine::CCControlStateNormal), engine::CCControlState(engine::CCControlStateHighlighted)}) {
            _ccbButtonZoom->setBackgroundSpriteForState(engine::CCScale9Sprite::create(picture), state);
        }
    }
}

void CCBSceneQuestMap::pressedFooter(engine::CCObject* sender, engine::CCControlEvent)
{
    auto* button = dynamic_cast<engine::CCNode*>(sender);
    if (button == nullptr || isFieldInputRefused()) {
        return;
    }
    switch (button->getTag()) {
    case 0:
        playSE("se_00001");
        openSkillFlow();
        break;
    case kItemButtonTag: {
        auto* control = dynamic_cast<engine::CCControlButton*>(button);
        if (control == nullptr || control->isEnabled()) {
            playSE("se_00001");
            openItemFlow();
        }
        break;
    }
    case 2:
        playSE("se_00001");
        openTacticsWindow();
        break;
    case 3:
        setStatusWindowAndButton(false);
        break;
    case 4:
        setStatusWindowAndButton(true);
        break;
    default:
        break;
    }
}

void CCBSceneQuestMap::setMenuButtonEnable(bool enable) { m_menuEnabled = enable; }
void CCBSceneQuestMap::setStatusButton(bool on)
{
    m_statusOn = on;
    engine::CCNode* footer = getBoundNode("_ccbFooterCommand");
    for (int tag : {3, 4}) {
        if (auto* button = footer != nullptr ? dynamic_cast<engine::CCControlButton*>(footer->getChildByTag(tag)) : nullptr) {
            bool shown = (tag == 3) == on;
            button->setEnabled(shown);
            button->setVisible(shown);
        }
    }
}

void CCBSceneQuestMap::setStatusWindowAndButton(bool shown)
{
    if (m_windowsOpen) {
        return;
    }
    setStatusButton(shown);
    if (_mapLayer != nullptr) {
        _mapLayer->setStatusShown(shown, shown ? 0.f : kStatusSlide);
    }
}

void CCBSceneQuestMap::mapFadeInStart()
{
    ++m_fadeInStarts;
    setFooterButtonEnable(false);
    engine::Log::write(engine::LogLevel::Info, kLogTag, "fade-in");
}

void CCBSceneQuestMap::mapFadeInEnd() { setFooterButtonEnable(true); }

void CCBSceneQuestMap::setTouchEnabled(bool enabled)
{
    int state = _mapLayer != nullptr ? _mapLayer->getMapState() : MAP_STATE_ENTERED;
    applyTouchEnabled(enabled && state != MAP_STATE_FADING_IN && state != MAP_STATE_RESUME_BATTLE);
}

void CCBSceneQuestMap::applyTouchEnabled(bool on)
{
    setMenuButtonEnable(on);
    setFooterButtonEnable(on);
    m_windowsOpen = !on;
}

engine::CCNode* CCBSceneQuestMap::frameOf(const char* member) const
{
    engine::CCNode* node = getBoundNode(member);
    engine::CCNode* parent = node != nullptr ? node->getParent() : nullptr;
    // A window placed straight on the scene is its own frame.
    return parent != nullptr && parent != this ? parent : node;
}

engine::CCNode* CCBSceneQuestMap::menuFrame() const { return frameOf("_menuWindow"); }

engine::CCNode* CCBSceneQuestMap::escapeFrame() const { return frameOf("_confirmWindow"); }

bool CCBSceneQuestMap::isMenuVisible() const
{
    engine::CCNode* frame = menuFrame();
    return frame != nullptr && frame->isVisible();
}

void CCBSceneQuestMap::menuButtonEnabled(engine::CCNode* node, bool enabled)
{
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* button = dynamic_cast<engine::CCControlButton*>(children->objectAtIndex(i))) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneQuestMap::pressedMenu(engine::CCObject*, engine::CCControlEvent)
{
    engine::CCNode* clear = frameOf("_ccbClearConfirmWindow");
    bool clearShown = clear != nullptr && clear->isVisible();
    if (_mapLayer == nullptr || _mapLayer->isMoving() || !EventManager::sharedEventManager()->isIdle() ||
        _mapLayer->getMapState() != MAP_STATE_WALKING || _mapLayer->getTouchStatus() != 0 || clearShown || menuFrame() == nullptr) {
        return;
    }
    playSE("se_00001");
    menuFrame()->setVisible(true);
    BattleManager* battle = BattleManager::sharedBattleManager();
    setLabel(getBoundNode("_menuGold"), std::to_string(battle->getTotalGetGold()));
    setLabel(getBoundNode("_menuExp"), std::to_string(battle->getTotalGetExp()));
    for (const char* confirm : {"_confirmWindow", "_confirmWindowMap"}) {
        menuButtonEnabled(getBoundNode(confirm), false);
    }
    showFellowList();
    showNode(escapeFrame(), false);
    if (menuFrame() != nullptr && menuFrame()->getParent() == this) {
        reorderChild(menuFrame(), kMenuZ);
    }
    if (escapeFrame() != nullptr && escapeFrame()->getParent() == this) {
        reorderChild(escapeFrame(), kMenuZ + 1);
    }
    KvSaveDataManager::sharedSaveDataManager()->getMissionDataFromLocalStrage();
    MissionGroupData missions;
    KvMasterDataManager::sharedMasterDataManager()->getMissionData(missionQuestId(), &missions);
    if (missions.missions.empty()) {
        showNode(getBoundNode("_ccbButtonMission"), false);
        showNode(getBoundNode("_ccbLabelMissionText"), false);
    }
    hideMapWindows();
    menuButtonEnabled(getBoundNode("_menuWindow"), true);
}

void CCBSceneQuestMap::showFellowList()
{
    fellow_icons::fill(dynamic_cast<CCBScenePartsCommonListView*>(getBoundNode("_ccbFellowList")),
                       BattleManager::sharedBattleManager()->getFellowIds());
}

void CCBSceneQuestMap::hideMapWindows()
{
    if (m_miniMap != nullptr) {
        m_miniMap->setVisible(false);
    }
    setStatusWindowAndButton(false);
    showNode(getBoundNode("_ccbStatusWindow"), false);
    showNode(getBoundNode("_ccbMinimapWindow"), false);
    if (_mapLayer != nullptr) {
        _mapLayer->setMapState(MAP_STATE_BUSY);
    }
    setTouchEnabled(false);
}

void CCBSceneQuestMap::restoreMap()
{
    if (m_miniMap != nullptr) {
        m_miniMap->setVisible(true);
    }
    if (_mapLayer != nullptr) {
        _mapLayer->setMapState(MAP_STATE_WALKING);
    }
    showNode(getBoundNode("_ccbStatusWindow"), true);
    showNode(getBoundNode("_ccbMinimapWindow"), true);
    setTouchEnabled(true);
    m_windowsOpen = false;
    // After the flag: the panel hidden with the window comes back with the map.
    setStatusWindowAndButton(true);
}

void CCBSceneQuestMap::pressedMenuClose(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00003");
    showNode(menuFrame(), false);
    restoreMap();
}

void CCBSceneQuestMap::pressedMenuEscape(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    showNode(escapeFrame(), true);
    menuButtonEnabled(getBoundNode("_menuWindow"), false);
    bool extraMap = PlayingDungeonManager::sharedPlayingDungeonManager()->getQuestId() > kLastNormalQuestId;
    menuButtonEnabled(getBoundNode(extraMap ? "_confirmWindowMap" : "_confirmWindow"), true);
}

void CCBSceneQuestMap::pressedMenuConfirmNo(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00003");
    showNode(escapeFrame(), false);
    menuButtonEnabled(getBoundNode("_menuWindow"), true);
}

void CCBSceneQuestMap::pressedMenuConfirmYes(engine::CCObject*, engine::CCControlEvent)
{
    MapLayer::bTipsDisp = true;
    showNode(getBoundNode("_confirmWindow"), false);
    showNode(getBoundNode("_confirmWindowMap"), false);
    playSE("se_00002");
    CriManager::sharedCriManager()->stopADXBGM(kHomeFadeSeconds);
    dungeonRetire();
}

void CCBSceneQuestMap::keyBackClicked()
{
    engine::CCNode* escape = escapeFrame();
    engine::CCNode* clear = frameOf("_ccbClearConfirmWindow");
    engine::CCNode* mission = getBoundNode("_ccbMissionWindow");
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    engine::CCNode* closeButton = engine::CCNode::create();
    if (m_optionPanel != nullptr && m_optionPanel->getParent() != nullptr) {
        pressedOptionClose(nullptr, 0);
    } else if (mission != nullptr && mission->isVisible()) {
        pressedMissionClose(nullptr, 0);
    } else if (escape != nullptr && escape->isVisible() && isMenuVisible()) {
        pressedMenuConfirmNo(nullptr, 0);
    } else if (isMenuVisible()) {
        pressedMenuClose(nullptr, 0);
    } else if (clear != nullptr && clear->isVisible()) {
        pressedClearConfirmNo(nullptr, 0);
    } else if (menu != nullptr && menu->isVisible() &&
               (menu->isMessageWindowVisible() || menu->isItemWindowOpen() || menu->isTacticsWindowOpen() ||
                menu->isSkillWindowOpen())) {
        // As if the window's own close button were pressed.
        closeButton->setTag(menu->isMessageWindowVisible() ? 2
                            : menu->isItemWindowOpen()     ? 0
                            : menu->isTacticsWindowOpen()  ? 1
                                                           : 3);
        pressedClose(closeButton);
    } else if (m_menuEnabled) {
        pressedMenu(nullptr, 0);
    }
}

bool CCBSceneQuestMap::ccTouchBegan(engine::CCTouch*, engine::CCEvent*) { return false; }

void CCBSceneQuestMap::removePopupMessage()
{
    scheduleOnce(schedule_selector(CCBSceneQuestMap::removeFinishedPopups), kPopupRemoveDelay);
}

void CCBSceneQuestMap::removeFinishedPopups(float)
{
    std::vector<engine::CCNode*> finished;
    if (engine::CCArray* children = getChildren()) {
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            auto* popup = dynamic_cast<PopupMessageLayer*>(child->getChildByTag(PopupMessageLayer::kLayerTag));
            if (popup != nullptr && popup->getStatus() == MESSAGE_STATUS_FINISHED) {
                finished.push_back(child);
            }
        }
    }
    for (engine::CCNode* child : finished) {
        removeChild(child, true);
    }
}

// ---- The host's quest start ----

// ---- Stairs and the floor's end ----

void CCBSceneQuestMap::showConfirmation(int kind, const char* message, const char* fallbackKey)
{
    m_confirmation = kind;
    playSE("se_00012");
    showNode(frameOf("_ccbClearConfirmWindow"), true);
    MessageManager messages;
    if (engine::CCString* text = messages.getDungeonValue(message)) {
        setLabel(getBoundNode("_ccbClearMsg"), text->getCString());
    } else if (fallbackKey != nullptr) {
        setLabel(getBoundNode("_ccbClearMsg"), CCLocalizedString(fallbackKey, ""));
    }
    hideMapWindows();
    menuButtonEnabled(getBoundNode("_menuWindow"), false);
}

void CCBSceneQuestMap::showClearConfirmWindow(bool dungeonClear)
{
    showConfirmation(dungeonClear ? 2 : 1, dungeonClear ? "MS_DUNGEON_CLEAR" : "MS_DUNGEON_NEXT_FLOOR", nullptr);
    engine::Log::writef(engine::LogLevel::Info, kLogTag, "stair confirmation: %s",
                        dungeonClear ? "the dungeon's clear" : "the next floor");
}

void CCBSceneQuestMap::pressedStairYes()
{
    engine::Log::write(engine::LogLevel::Info, kLogTag, "stair taken");
    m_confirmation = 0;
    setTouchEnabled(false);
    if (m_miniMap != nullptr) {
        m_miniMap->setVisible(true);
    }
    if (_mapLayer != nullptr) {
        _mapLayer->setMapState(MAP_STATE_WALKING);
    }
    showNode(getBoundNode("_ccbStatusWindow"), true);
    showNode(getBoundNode("_ccbMinimapWindow"), true);
    showNode(frameOf("_ccbClearConfirmWindow"), false);
    if (_mapLayer != nullptr) {
        _mapLayer->doStairFunc();
    }
}

void CCBSceneQuestMap::stairConfirmWindow(bool up)
{
    showConfirmation(4, up ? "MS_DUNGEON_VIRTUAL_NEXT_UP" : "MS_DUNGEON_VIRTUAL_NEXT_DOWN",
                     up ? "CCBSCENEQUESTMAP_3623_0" : "CCBSCENEQUESTMAP_3625_0");
    m_virtualStair = true;
}

void CCBSceneQuestMap::pressedClearConfirmYes(engine::CCObject*, engine::CCControlEvent)
{
    engine::CCNode* frame = frameOf("_ccbClearConfirmWindow");
    if (frame == nullptr || !frame->isVisible()) {
        return;
    }
    playSE("se_00001");
    if (!m_virtualStair) {
        pressedStairYes();
        return;
    }
    m_virtualStair = false;
    showNode(frame, false);
    restoreMap();
    pressedClearConfirmYes();
}

void CCBSceneQuestMap::pressedClearConfirmNo(engine::CCObject*, engine::CCControlEvent)
{
    engine::CCNode* frame = frameOf("_ccbClearConfirmWindow");
    if (frame == nullptr || !frame->isVisible()) {
        return;
    }
    playSE("se_00003");
    m_confirmation = 0;
    m_virtualStair = false;
    showNode(menuFrame(), false);
    showNode(frame, false);
    restoreMap();
}

void CCBSceneQuestMap::pressedClearConfirmYes()
{
    m_confirmation = 0;
    int room = _mapLayer != nullptr ? _mapLayer->getCurrentRoomNo() : 0;
    EventManager::sharedEventManager()->setEventTriggerStairDialogYES(room + 1000, 0);
}

void CCBSceneQuestMap::openDontBeatBossConfirmDialog()
{
    m_confirmation = 3;
    if (m_bossDialog != nullptr && m_bossDialog->isOpen()) {
        setTouchEnabled(false);
        return;
    }
    closeBossDialog();
    m_bossDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_bossDialog->retain();
    m_bossDialog->setPosition(engine::CCPoint(160, 240));
    m_bossDialog->setDelegate(this);
    MessageManager messages;
    if (engine::CCString* title = messages.getDungeonValue("MS_DUNGEON_DONTBEATBOSS_TITLE")) {
        m_bossDialog->addItemTitleString(title->getCString(), engine::ccc3(255, 255, 0), "title");
    }
    if (engine::CCString* info = messages.getDungeonValue("MS_DUNGEON_DONTBEATBOSS_MESSAGE")) {
        m_bossDialog->addItemString(info->getCString(), "info_1");
    }
    DialogCustomBtnSeting buttons[] = {
        {CCLocalizedString("DIALOGITEMTEXT_132_0", ""), kBossNo, "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
        {CCLocalizedString("DIALOGITEMTEXT_131_0", ""), kBossYes, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_bossDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_bossDialog, 1);
    m_bossDialog->open();
    setTouchEnabled(false);
}

void CCBSceneQuestMap::closeBossDialog()
{
    if (m_bossDialog == nullptr) {
        return;
    }
    if (m_bossDialog->getDelegate() == this) {
        m_bossDialog->setDelegate(nullptr);
    }
    m_bossDialog->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_bossDialog);
}

// ---- The option panel and the mission window ----

void CCBSceneQuestMap::pressedMenuOption(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    engine::CCNode* holder = getBoundNode("_ccbOptionNode");
    if (holder == nullptr) {
        return;
    }
    holder->setVisible(true);
    if (m_optionPanel == nullptr) {
        m_optionPanel = CCBScenePartsOptionNode::create();
        m_optionPanel->retain();
    }
    if (m_optionPanel->getParent() == nullptr) {
        float height = engine::CCDirector::sharedDirector()->getWinSize().height;
        m_optionPanel->setPosition(engine::CCPoint(0, height == 480.f ? 74.f : height == 512.f ? 54.f : 34.f));
        holder->addChild(m_optionPanel);
    }
    m_optionPanel->openOptionDialog(false, false, 0);
    showNode(menuFrame(), false);
    engine::CCNode* close = getBoundNode("_ccbCloseButton");
    showNode(close, true);
    engine::CCSize size = m_optionPanel->getDialogSize();
    if (close != nullptr && size.height > 0) {
        close->setPositionY(m_optionPanel->getDialogPosition().y + size.height / 2 + m_optionPanel->getPositionY() +
                            holder->getPositionY() - close->getContentSize().height / 2);
    }
    showNode(getBoundNode("m_ccbScrollBar"), false);
    setTouchEnabled(false);
}

void CCBSceneQuestMap::pressedOptionClose(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    showNode(menuFrame(), true);
    showNode(getBoundNode("_ccbCloseButton"), false);
    if (m_optionPanel != nullptr) {
        m_optionPanel->setDelegate(nullptr);
        m_optionPanel->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_optionPanel);
    }
    if (engine::CCNode* holder = getBoundNode("_ccbOptionNode")) {
        holder->removeAllChildrenWithCleanup(true);
        holder->setVisible(false);
    }
    m_confirmAll = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag3;
}

void CCBSceneQuestMap::pressedMenuMission(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    setTouchEnabled(false);
    openMissionWindow();
    menuButtonEnabled(getBoundNode("_menuWindow"), false);
}

int CCBSceneQuestMap::missionQuestId()
{
    MissionParam param;
    MissionManager::sharedMissionManager()->getParam(param);
    return param.firstQuestId;
}

void CCBSceneQuestMap::openMissionWindow()
{
    auto* scroll = dynamic_cast<CCBScenePartsListScrollView*>(getBoundNode("_ccbMissionScrollView"));
    auto* list = scroll != nullptr ? dynamic_cast<CCBScenePartsListQuestMission*>(scroll->getContainer()) : nullptr;
    if (list != nullptr) {
        if (!m_missionBound) {
            m_missionBound = true;
            scroll->setContentOffset(engine::CCPoint(0, 0));
            scroll->setDelegate(this);
        }
        list->createAllCell();
        PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
        for (int mission : MissionManager::sharedMissionManager()->getNonCompleteMission(missionQuestId())) {
            list->setMissionStateString(mission, dungeon->getMissionStateString(mission));
        }
        if (auto* bar = dynamic_cast<CCBScrollbarObj*>(getBoundNode("_ccbMissionScrollBar"))) {
            bar->init(scroll);  // sized for the rows just built
        }
    }
    engine::CCNode* frame = getBoundNode("_ccbMissionFrame");
    if (frame != nullptr && list != nullptr) {
        frame->setContentSize(engine::CCSize(304, list->getContentSize().height + 50));
    }
    for (engine::CCNode* node : {getBoundNode("_ccbMissionWindow"), frame}) {
        if (node == nullptr) {
            continue;
        }
        node->setVisible(true);
        if (node->getParent() == this) {
            reorderChild(node, kMenuZ + 1);
        }
    }
}

void CCBSceneQuestMap::scrollViewDidScroll(engine::CCScrollView* view)
{
    if (auto* bar = dynamic_cast<CCBScrollbarObj*>(getBoundNode("_ccbMissionScrollBar")); bar && m_missionBound) {
        bar->scrollViewDidScroll(view);
    }
}

void CCBSceneQuestMap::pressedMissionClose(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    showNode(getBoundNode("_ccbMissionWindow"), false);
    showNode(getBoundNode("_ccbMissionFrame"), false);
    menuButtonEnabled(getBoundNode("_menuWindow"), true);
}

bool CCBSceneQuestMap::beginRequest()
{
    ConnectStatus* status = getConnectStatus();
    if (status->getFlag()) {
        return false;
    }
    status->setFlag(true);
    status->setError(false);
    status->setResultCode(0);
    return true;
}

void CCBSceneQuestMap::sendProgress(const char* path, bool floorReturn, bool finish, engine::SEL_CallFuncND completion)
{
    if (!beginRequest()) {
        return;
    }
    picojson::object body;
    PlayingDungeonManager::sharedPlayingDungeonManager()->serialize(
        body, floorReturn, finish, BattleManager::sharedBattleManager()->getRebirthCount());
    httpRequest(path, &body, this, completion);
}

void CCBSceneQuestMap::floorReturn()
{
    sendProgress("dungeon/returnfloor", true, false, callfuncND_selector(CCBSceneQuestMap::onFloorCompleted));
}

void CCBSceneQuestMap::floorClear()
{
    bool back = MapLayer::isReturnStairEvent(PlayingDungeonManager::sharedPlayingDungeonManager()->getFloorExitNumber());
    sendProgress(back ? "dungeon/returnfloor" : "dungeon/finish", back, false,
                 callfuncND_selector(CCBSceneQuestMap::onFloorCompleted));
}

void CCBSceneQuestMap::dungeonClear()
{
    sendProgress("dungeon/finish", false, true, callfuncND_selector(CCBSceneQuestMap::onDungeonFinishCompleted));
}

void CCBSceneQuestMap::dungeonRetire()
{
    if (!beginRequest()) {
        return;
    }
    picojson::object body;
    PlayingDungeonManager::sharedPlayingDungeonManager()->createDungeonRetirePostData(body);
    httpRequest("dungeon/escape", &body, this, callfuncND_selector(CCBSceneQuestMap::onDungeonRetireCompleted));
}

bool CCBSceneQuestMap::acceptReply(KvHttpResponseData* reply, bool afterQuest, int pendingKind)
{
    ConnectStatus* status = getConnectStatus();
    bool failed = afterQuest ? checkResponseErrorAfterQuest(reply)
                             : checkResponseError(reply) || checkResponseErrorAfterQuest(reply);
    if (failed) {
        status->setError(true);
        status->setFlag(false);
        m_pendingRequest = pendingKind;
        return false;
    }
    return true;
}

bool CCBSceneQuestMap::leftForLoading(KvHttpResponseData* reply)
{
    if (reply->getResultCode() != kLoadingResult) {
        return false;
    }
    PlayingDungeonManager::sharedPlayingDungeonManager()->unset();
    BattleManager::sharedBattleManager()->reset();
    if (_mapLayer != nullptr) {
        _mapLayer->setMapState(MAP_STATE_LEAVING);  // the map must not open a floor of its own
    }
    getConnectStatus()->setFlag(false);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
    return true;
}

void CCBSceneQuestMap::onFloorCompleted(engine::CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
    if (leftForLoading(&reply) || !acceptReply(&reply, true, kPendingFloor)) {
        return;
    }
    ConnectStatus* status = getConnectStatus();
    updateServerData(&reply);
    status->setResultCode(reply.getResultCode());
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    PlayingDungeonManager::saveMissionData();
    EventManager::sharedEventManager()->onNewFloor();
    if (!dungeon->deserialize(reply)) {
        engine::Log::writef(engine::LogLevel::Warn, kLogTag, "the next floor could not be read");
        status->setError(true);
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData info;
    save->getQuestInfoData(&info);
    info.quest = dungeon->getQuestId();
    info.area = dungeon->getAreaId();
    save->setQuestInfoData(&info);
    save->deleteDungeonDataFromLocalStrage();
    save->deleteMiniMapDataFromLocalStrage();
    engine::Log::writef(engine::LogLevel::Info, kLogTag, "floor request accepted");
    status->setFlag(false);
}

void CCBSceneQuestMap::onDungeonFinishCompleted(engine::CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
    if (leftForLoading(&reply) || !acceptReply(&reply, false, kPendingFinish)) {
        return;
    }
    ConnectStatus* status = getConnectStatus();
    updateServerData(&reply);
    updateAlbumData();
    status->setResultCode(reply.getResultCode());
    if (!DungeonClearInfo::saveByServerData(&reply)) {
        refuseSettlement(reply, kPendingFinish);
        return;
    }
    BattleManager::sharedBattleManager()->reset();
    ToolManager::sharedToolManager()->resetTools();
    PlayingDungeonManager::sharedPlayingDungeonManager()->unset();
    KvSaveDataManager::sharedSaveDataManager()->deleteMissionDataFromLocalStrage();
    engine::Log::writef(engine::LogLevel::Info, kLogTag, "dungeon request accepted");
    status->setFlag(false);
}

// A settlement reply that carries no readable result: the scene's error dialog, whose OK asks
// again; nothing of the run is dropped.
void CCBSceneQuestMap::refuseSettlement(KvHttpResponseData& reply, int pendingKind)
{
    engine::Log::writef(engine::LogLevel::Warn, kLogTag, "settlement answer without a readable result");
    ConnectStatus* status = getConnectStatus();
    status->setError(true);
    status->setFlag(false);
    m_pendingRequest = pendingKind;
    openUnreadableReplyDialog(reply.getResultCode());
}

void CCBSceneQuestMap::onDungeonRetireCompleted(engine::CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
    if (!acceptReply(&reply, true, kPendingEscape)) {
        return;
    }
    updateServerData(&reply);
    updateAlbumData();
    if (PlayingDungeonManager::sharedPlayingDungeonManager()->getGetExpAtEscape() &&
        !DungeonClearInfo::saveByServerData(&reply)) {
        refuseSettlement(reply, kPendingEscape);
        return;
    }
    BattleManager::sharedBattleManager()->reset();
    ToolManager::sharedToolManager()->resetTools();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->deleteDungeonDataFromLocalStrage();
    save->deleteMissionDataFromLocalStrage();
    save->deleteMiniMapDataFromLocalStrage();
    ConnectStatus* status = getConnectStatus();
    status->setResultCode(reply.getResultCode());
    status->setFlag(false);
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    if (dungeon->getGetExpAtEscape()) {
        scenes->openScene("CCBSceneQuestResult.ccbi", nullptr, nullptr);
    } else if (engine::CCScene* home =
                   scenes->createScene(scenes->getSceneFilePath("CCBSceneMyPage.ccbi"), nullptr, nullptr)) {
        engine::CCDirector::sharedDirector()->replaceScene(engine::CCTransitionFade::create(kHomeFadeSeconds, home));
    }
    engine::Log::writef(engine::LogLevel::Info, kLogTag, "escape accepted");
    Achievement::setRetire(true);
    dungeon->unset();
    save->deleteMissionDataFromLocalStrage();
}

void CCBSceneQuestMap::updateAlbumData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (int enemy : PlayingDungeonManager::sharedPlayingDungeonManager()->getEncounteredEnemyList()) {
        std::string number = std::to_string(master->getMonsterDataNo(enemy));
        SaveMonsterLibraryData entry;
        if (!save->getMonsterLibraryData(number, &entry) || entry.state < 1) {
            entry.state = 1;
            save->setMonsterLibraryData(number, &entry);
        }
    }
}

std::vector<savemonsterdata> CCBSceneQuestMap::getPartyStatus(bool aliveOnly)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    SaveTeamData team;
    save->getTeamDataFromSlotId(player.teamSlot, &team);
    std::vector<savemonsterdata> party;
    for (int id : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
        savemonsterdata record;
        record.init();
        if (id != -1 && save->getMonsterDataFromInventoryId(id, &record, false)) {
            record.inventoryId = id;
        }
        if (!aliveOnly || record.serialid != 0) {
            party.push_back(record);
        }
    }
    SaveFriendData helper;
    savemonsterdata support;
    support.init();
    if (save->getFriendData(std::to_string(BattleManager::sharedBattleManager()->getSupportFriendID()), &helper, false)) {
        support = helper.leader;
        support.isHelper = true;
    }
    party.push_back(support);
    return party;
}

void CCBSceneQuestMap::pressedDialogButtonName(const std::string& name)
{
    if ((name == kBossYes || name == kBossNo) && m_bossDialog != nullptr) {
        m_bossDialog->setButtonEnable(kBossNo, false);
        m_bossDialog->setButtonEnable(kBossYes, false);
        m_bossDialog->close();
        m_confirmation = 0;
        if (name == kBossYes) {
            MapLayer::bTipsDisp = true;
            playSE("se_00002");
            CriManager::sharedCriManager()->stopADXBGM(kHomeFadeSeconds);
            dungeonRetire();
        } else {
            playSE("se_00003");
            restoreMap();
            menuButtonEnabled(getBoundNode("_menuWindow"), false);
        }
    }
    if (name != "http_errdig_ok") {
        CCBSceneLayer::pressedDialogButtonName(name);
        return;
    }
    playSE("se_00001");
    closeConnectionErrorDialog();
    getConnectStatus()->setError(false);
    switch (m_pendingRequest) {
    case kPendingFinish:
        dungeonClear();
        break;
    case kPendingEscape:
        dungeonRetire();
        break;
    default:
        floorClear();
        break;
    }
}

namespace {

// Hears the answer of "dungeon/start" and opens the quest map on it.
class QuestStartReceiver : public engine::CCObject {
public:
    void onStarted(engine::CCNode*, void* response)
    {
        KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
        if (reply.getResultCode() != 1 || !PlayingDungeonManager::sharedPlayingDungeonManager()->deserialize(reply)) {
            engine::Log::writef(engine::LogLevel::Warn, kLogTag, "dungeon/start refused (result %d)",
                                reply.getResultCode());
        } else {
            CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestMap.ccbi", nullptr, nullptr);
        }
        release();
    }
};

} // namespace

void CCBSceneQuestMap::startQuestFromHost()
{
    auto* receiver = new QuestStartReceiver();
    if (KvHttpClient::sharedKvHttpClient()->request(
            "dungeon/start", nullptr, receiver, callfuncND_selector(QuestStartReceiver::onStarted)) != 1) {
        receiver->release();
    }
}
