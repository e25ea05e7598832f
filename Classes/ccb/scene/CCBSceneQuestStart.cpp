#include "ccb/scene/CCBSceneQuestStart.h"

#include <cstdio>
#include <cstring>

#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "common/QuorvathCommon.h"
#include "common/TexturePhaseOuter.h"
#include "data/DataManagers.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "data/MissionManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/QuestStartInfo.h"
#include "data/SavePlayerData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "map/PlayingDungeonManager.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

SavePartyData CCBSceneQuestStart::m_localPartyData[5];
int CCBSceneQuestStart::m_nSlot = 0;

#define PHASED_TEXTURES(DIR)                                                                                         \
    "images/battle/" DIR "/shadow.png", "images/layout/" DIR "/header_base.png",                                   \
        "images/layout/" DIR "/footer_base.png", "images/layout/" DIR "/base_start.png",                           \
        "images/worldmap/" DIR "/bg_sea_pattern3.png", AREA_MAPS(DIR, "_c"), AREA_MAPS(DIR, "")
#define AREA_MAP(DIR, N, SUFFIX) "images/worldmap/" DIR "/bg_areamap_" N SUFFIX ".png"
#define AREA_MAPS(DIR, SUFFIX)                                                                                       \
    AREA_MAP(DIR, "001", SUFFIX), AREA_MAP(DIR, "002", SUFFIX), AREA_MAP(DIR, "003", SUFFIX),                      \
        AREA_MAP(DIR, "004", SUFFIX), AREA_MAP(DIR, "005", SUFFIX), AREA_MAP(DIR, "006", SUFFIX),                  \
        AREA_MAP(DIR, "007", SUFFIX), AREA_MAP(DIR, "008", SUFFIX), AREA_MAP(DIR, "009", SUFFIX),                  \
        AREA_MAP(DIR, "010", SUFFIX), AREA_MAP(DIR, "011", SUFFIX), AREA_MAP(DIR, "012", SUFFIX),                  \
        AREA_MAP(DIR, "013", SUFFIX), AREA_MAP(DIR, "014", SUFFIX), AREA_MAP(DIR, "015", SUFFIX),                  \
        AREA_MAP(DIR, "201", SUFFIX), AREA_MAP(DIR, "202", SUFFIX), AREA_MAP(DIR, "203", SUFFIX),                  \
        AREA_MAP(DIR, "204", SUFFIX), AREA_MAP(DIR, "205", SUFFIX), AREA_MAP(DIR, "206", SUFFIX)
const char* const CCBSceneQuestStart::kPhasedTextures[kPhasedTextureCount] = {PHASED_TEXTURES("resources-auto"),
                                                                              PHASED_TEXTURES("resources-iphonehd")};
#undef PHASED_TEXTURES
#undef AREA_MAPS
#undef AREA_MAP

namespace {

constexpr int kStateSeen = 1;
constexpr int kStateCleared = 2;
constexpr int kStateNew = 9;
constexpr int kCategoryLevelCap = 3;
constexpr int kPartyCount = 5;
constexpr int kPrevArrowTag = CCBScenePartsQuestPartyPanel::kTagLeftArrow;
constexpr int kNextArrowTag = CCBScenePartsQuestPartyPanel::kTagRightArrow;
constexpr float kMinimumPageSwipe = 150.f;
constexpr float kAreaMapScale = 0.75f;
constexpr float kSoundCheckSeconds = 0.1f;
constexpr float kBgmFadeSeconds = 0.8f;
constexpr float kFocusSeconds = 1.2f;
constexpr float kFocusScale = 1.5f;
constexpr float kWhiteFadeSeconds = 1.0f;
constexpr float kReplaceDelaySeconds = 1.0f;
constexpr int kWhiteLayerZ = 10000;
constexpr int kHelperPointFriend = 0;
constexpr int kHelperPointOther = 5;
const CCRect kPageTouchRect(0, 92, 320, 258);
const CCPoint kStoryPosition(0, 150);  // x: the window's middle
const char* const kMagicMapPicture = "images/layout/GachaSteag_bg_back.png";
const char* const kStoryFile = "interface/sceneparts/CCBScenePartsSupportMessage.ccbi";
const char* const kQuestMapScene = "CCBSceneQuestMap.ccbi";
const char* const kMissionScene = "CCBSceneQuestMission.ccbi";
const char* const kHelperScene = "CCBSceneQuestFriendsHelp.ccbi";
const char* const kLogTag = "quest";

const char* const kDigitNames[9] = {"CCBSCENEQUESTSTART_338_0", "CCBSCENEQUESTSTART_339_0", "CCBSCENEQUESTSTART_340_0",
                                    "CCBSCENEQUESTSTART_341_0", "CCBSCENEQUESTSTART_342_0", "CCBSCENEQUESTSTART_343_0",
                                    "CCBSCENEQUESTSTART_344_0", "CCBSCENEQUESTSTART_345_0",
                                    "CCBSCENEQUESTSTART_353_0_135"};
const char* const kRankLetters[8] = {"Ｆ", "Ｅ", "Ｄ", "Ｃ", "Ｂ", "Ａ", "Ｓ", "ＳＳ"};

// The bound-only members, kept by name.
const std::vector<const char*> kHeldMembers = {"_fellowLayer", "_ccbButtonNode", "_ccbMessage", "_ccbCondition3", "_ccbBg",
                                    "_ccbCondition", "_ccbNoneMission"};


void setLabel(CCNode* node, const std::string& value)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(value.c_str());
    }
}

void showNode(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void moveBy(CCNode* node, float dy)
{
    if (node) {
        node->setPosition(CCPoint(node->getPositionX(), node->getPositionY() + dy));
    }
}

SaveQuestInfoData questInfo()
{
    SaveQuestInfoData info;
    save()->initQuestInfoData(&info);
    save()->getQuestInfoData(&info);
    return info;
}

bool masterQuest(int questId, MasterQuestData& quest) { return master()->getQuestData(questId, &quest); }

int savedQuestState(int questId)
{
    SaveQuestData q;
    return save()->getQuestData(questId, &q) ? q.state : -1;
}

// A newly opened area or quest of the selection counts as seen once it is departed for.
void markSeen(const SaveQuestInfoData& info)
{
    SaveAreaData area;
    save()->initAreaData(&area);
    if (save()->getAreaData(info.area, &area) && area.state == kStateNew) {
        area.state = kStateSeen;
        save()->setAreaData(info.area, &area);
    }
    SaveQuestData quest;
    if (save()->getQuestData(info.quest, &quest) && quest.state == kStateNew) {
        quest.state = kStateSeen;
        save()->setQuestData(info.quest, &quest);
    }
}

picojson::value number(int64_t n) { return picojson::value(n); }

// The helper as the departure sends it; an empty record when no list holds the user.
bool findHelper(int userId, bool searchFriendList, GuestUserData& out)
{
    if (searchFriendList) {
        for (const GuestUserData& friendRecord : FriendList::getFriendlist()) {
            if (friendRecord.userId == userId) {
                out = friendRecord;
                return true;
            }
        }
    }
    for (const GuestUserData& helper : FriendHelpList::guestList) {
        if (helper.userId == userId) {
            out = helper;
            return true;
        }
    }
    out = GuestUserData();
    return false;
}

picojson::object leaderObject(const GuestUserData& helper, bool withNames)
{
    const savemonsterdata& m = helper.leader;
    MasterMonsterData kind;
    master()->getMonsterData(m.serialid, &kind);
    picojson::array skills;
    for (int skill : m.skill) {
        skills.push_back(number(skill));
    }
    picojson::object leader;
    leader["key_id"] = number(m.inventoryId);
    leader["serialid"] = number(m.serialid);
    leader["lv"] = number(m.lv);
    leader["friend_lv"] = number(helper.rank);
    leader["friend_nm"] = picojson::value(helper.name);
    leader["friend_active"] = number(helper.friend_active);
    leader["exp"] = number(m.exp);
    leader["step"] = number(m.step);
    if (withNames) {
        leader["name"] = picojson::value(m.name);
        leader["nick_name"] = picojson::value(m.nick_name);
    }
    leader["skill_ids"] = picojson::value(skills);
    leader["hpPlus"] = number(m.hpPlus);
    leader["mpPlus"] = number(m.mpPlus);
    leader["atkPlus"] = number(m.atkPlus);
    leader["defPlus"] = number(m.defPlus);
    leader["spdPlus"] = number(m.spdPlus);
    leader["intPlus"] = number(m.intPlus);
    leader["favorite"] = number(m.favorite ? 1 : 0);
    leader["type"] = number(kind.type);
    return leader;
}

} // namespace

CCBSceneQuestStart::~CCBSceneQuestStart()
{
    for (auto& held : m_bound) {
        CC_SAFE_RELEASE(held.second);
    }
    releaseBoundMembers(boundMembers());
    DialogObj** const dialogs[] = {&m_levelDialog, &m_closedDialog, &m_staminaDialog, &m_shopDialog};
    for (DialogObj** dialog : dialogs) {
        closeDialog(*dialog);
    }
}

// ---- Scene file ----

BoundMembers CCBSceneQuestStart::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbNodePanel", _ccbNodePanel),
        boundMember("_ccbAreaName", _ccbAreaName),
        boundMember("_ccbQuestName", _ccbQuestName),
        boundMember("_ccbCondition1", _ccbCondition1),
        boundMember("_ccbCondition2", _ccbCondition2),
        boundMember("_ccbSpritePageOn1", _ccbSpritePageOn[0]),
        boundMember("_ccbSpritePageOn2", _ccbSpritePageOn[1]),
        boundMember("_ccbSpritePageOn3", _ccbSpritePageOn[2]),
        boundMember("_ccbSpritePageOn4", _ccbSpritePageOn[3]),
        boundMember("_ccbSpritePageOn5", _ccbSpritePageOn[4]),
        boundMember("_ccbBgWhite", _ccbBgWhite),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbButtonQuestStart", _ccbButtonQuestStart),
        boundMember("_ccbButtonQuestMission", _ccbButtonQuestMission),
        boundMember("_ccbConditionText", _ccbConditionText),
        boundMember("_ccbQuestStartNode", _ccbQuestStartNode),
        boundMember("_ccbQuestMissionNode", _ccbQuestMissionNode),
        boundMember("_ccbPager", _ccbPager),
        boundMember("_ccbMissionWindow", _ccbMissionWindow),
        boundMember("_ccbMissionScrollView", _ccbMissionScrollView),
        boundMember("_ccbMissionScrollBar", _ccbMissionScrollBar),
    };
}

bool CCBSceneQuestStart::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    return pTarget == this && holdMember(kHeldMembers, pMemberVariableName, pNode, m_bound);
}

bool CCBSceneQuestStart::holdMember(const std::vector<const char*>& names, const char* name, CCNode* node,
                                    std::vector<std::pair<std::string, CCNode*>>& held)
{
    for (const char* member : names) {
        if (std::strcmp(name, member) == 0) {
            if (!node) {
                CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
                return false;
            }
            node->retain();
            held.emplace_back(member, node);
            return true;
        }
    }
    return false;
}

SEL_MenuHandler CCBSceneQuestStart::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneQuestStart::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedQuestStart:", CCBSceneQuestStart::pressedQuestStart);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedQuestMission:", CCBSceneQuestStart::pressedQuestMission);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCloseMission:", CCBSceneQuestStart::pressedCloseMission);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCNode* CCBSceneQuestStart::getBoundNode(const std::string& member) const
{
    for (const auto& held : m_bound) {
        if (held.first == member) {
            return held.second;
        }
    }
    return nullptr;
}

// ---- Entry texts ----

std::string CCBSceneQuestStart::conditionNames(int value)
{
    auto name = [](int digit) { return digit >= 1 && digit <= 9 ? text(kDigitNames[digit - 1]) : std::string(); };
    if (value <= 9) {
        return "・" + name(value);
    }
    return "・" + name(value / 10 % 10) + "・" + name(value % 10);
}

std::string CCBSceneQuestStart::rankLetter(int value)
{
    // The value comes from master data: outside the table there is no letter.
    return value >= 1 && value <= 8 ? kRankLetters[value - 1] : "";
}

bool CCBSceneQuestStart::conditionText(int category, int value, std::string& out)
{
    switch (category) {
    case 0:
        out = DataTextFormat::format(text("CCBSCENEQUESTSTART_363_0"), {conditionNames(value)});
        return true;
    case 1:
        out = DataTextFormat::format(text("CCBSCENEQUESTSTART_368_0"), {conditionNames(value)});
        return true;
    case 2:
        out = DataTextFormat::format(text("CCBSCENEQUESTSTART_383_0"), {rankLetter(value)});
        return true;
    case kCategoryLevelCap:
        out = DataTextFormat::format(text("CCBSCENEQUESTSTART_388_0"), {static_cast<int64_t>(value)});
        return true;
    default:
        return false;
    }
}

// ---- Entry ----

void CCBSceneQuestStart::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    Achievement::clear();
    m_dialogLock = false;
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneQuestStart::pressedFooterMenu));
        _ccbFooter->setAnimation(1);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneQuestStart::pressedBack), nullptr, nullptr);
        _ccbCaption->setMissionCallback(this, menu_selector(CCBSceneQuestStart::pressedMission));
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_64_0").c_str());
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setMissionEnabled(true);
        _ccbCaption->setCaptionIcon(45);
        _ccbCaption->sceneIn();
        _ccbCaption->setVisibleSortAndReset(false);
    }
    showConditions();

    SavePlayerData player;
    save()->initPlayerData(&player);
    save()->getPlayerData(&player);
    m_nSlot = player.teamSlot >= 0 && player.teamSlot < kPartyCount ? player.teamSlot : 0;
    for (int slot = 0; slot < kPartyCount; ++slot) {
        m_localPartyData[slot] = SavePartyData();
        save()->getPartyDataFromSlotId(slot, &m_localPartyData[slot]);
    }
    createAreaMap();
    createTopPanel();
    updatePageInfo(m_nSlot);
    showConfirm();

    setTouchEnabled(false);
    m_touchOn = false;
    setFooterMenu(false);
    setButtonsEnabled(false, false);
    adjustLayout();
}

void CCBSceneQuestStart::showConditions()
{
    const SaveQuestInfoData info = questInfo();
    MasterQuestData quest;
    const bool known = masterQuest(info.quest, quest);
    if (!isMagicMapArea(info.area)) {
        if (known && quest.rebirth_max_count < 1) {
            setLabel(_ccbCondition1, text("CCBSCENEQUESTSTART_322_0"));
        }
        if (_ccbFooter) {
            _ccbFooter->setMarqueeText("MS_F_QUEST_READY");
        }
    } else {
        if (_ccbFooter) {
            _ccbFooter->setMarqueeText("MS_F_MAGICMAP_NOTICE");
        }
        setLabel(_ccbCondition1, text("CCBSCENEQUESTSTART_306_0"));
        if (_ccbCaption) {
            _ccbCaption->setMissionEnabled(false);
            _ccbCaption->setWorldButtonType(-1);
        }
    }
    if (known && quest.ex_category != -1) {
        std::string line;
        if (conditionText(quest.ex_category, quest.ex_value, line)) {
            setLabel(_ccbCondition1, text("CCBSCENEQUESTSTART_334_0"));
            setLabel(_ccbCondition2, line);
        }
    }
}

void CCBSceneQuestStart::createAreaMap()
{
    if (m_areaMap) {
        m_areaMap->removeFromParentAndCleanup(true);
        m_areaMap = nullptr;
    }
    m_areaMap = addAreaMap(_ccbWorldViewNode, true, false);
}

CCNode* CCBSceneQuestStart::addAreaMap(CCNode* parent, bool newWorldIdle, bool byActions)
{
    if (!parent) {
        return nullptr;
    }
    const SaveQuestInfoData info = questInfo();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (isMagicMapArea(info.area)) {
        if (CCSprite* picture = CCSprite::create(kMagicMapPicture)) {
            picture->setPosition(CCPoint(win.width / 2, win.height / 2));
            parent->addChild(picture);
        }
        return nullptr;
    }
    char path[64];
    std::snprintf(path, sizeof path, "interface/worldmap/CCBMapArea%03d.ccbi", info.area);
    auto* area = dynamic_cast<CCBQuestArea*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path));
    if (!area) {
        return nullptr;
    }
    area->setAnchorPoint(CCPointZero);
    parent->addChild(area);
    const bool newWorld = newWorldIdle && QuorvathCommon::isReleaseNewWorldArea(info.area) &&
                          QuorvathCommon::isReleaseNewWorldQuestCleared();
    area->runActionSceneIdle(newWorld ? QuorvathCommon::getReleaseNewWorldQuestLastFloorId() : info.quest);
    MasterQuestData quest;
    masterQuest(info.quest, quest);
    const CCPoint point = area->getQuestPoint(info.quest);
    const CCPoint at(win.width / 2 - point.x * kAreaMapScale + quest.adjust_x,
                     win.height / 2 - point.y * kAreaMapScale + quest.adjust_y);
    if (byActions) {
        area->runAction(CCScaleTo::create(0.f, kAreaMapScale));
        area->runAction(CCMoveTo::create(0.f, at));
    } else {
        area->setScale(kAreaMapScale);
        area->setPosition(at);
    }
    return area;
}

bool CCBSceneQuestStart::isSlotUsable(int slot) const
{
    return slot >= 0 && slot < kPartyCount && CCBSceneQuestFriendsHelp::s_bSelectEnablePT[slot] == 1;
}

CCBScenePartsQuestPartyPanel* CCBSceneQuestStart::createPanel(int slot)
{
    auto* panel = dynamic_cast<CCBScenePartsQuestPartyPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsQuestPartyPanel::kFile));
    if (!panel) {
        return nullptr;
    }
    MasterQuestData quest;
    const bool known = masterQuest(questInfo().quest, quest);
    const int cap = known && quest.ex_category == kCategoryLevelCap ? quest.ex_value : -1;
    panel->init(m_localPartyData[slot], slot, this, cap);
    panel->setDisableWindowVisible(!isSlotUsable(slot));
    return panel;
}

void CCBSceneQuestStart::createTopPanel()
{
    if (!_ccbNodePanel) {
        return;
    }
    if (CCBScenePartsQuestPartyPanel* panel = createPanel(m_nSlot)) {
        _ccbNodePanel->addChild(panel, -1, kPanelHolderTag);
    }
}

void CCBSceneQuestStart::createScrollPanel()
{
    CCArray* pages = CCArray::createWithCapacity(kPartyCount);
    for (int slot = 0; slot < kPartyCount; ++slot) {
        CCLayer* page = CCLayer::create();
        if (CCBScenePartsQuestPartyPanel* panel = createPanel(slot)) {
            page->addChild(panel, 0, kPagePanelTag);
        }
        pages->addObject(page);
    }
    CCScrollLayer* layer = CCScrollLayer::nodeWithLayers(pages, 0);
    if (!layer) {
        return;
    }
    layer->setCollisonRect(kPageTouchRect);
    layer->setDelegate(this);
    layer->selectPage(m_nSlot);
    layer->setMinimumTouchLengthToChangePage(kMinimumPageSwipe);
    _ccbNodePanel->addChild(layer, 0, kPanelHolderTag);
    showArrows(m_nSlot);
}

CCScrollLayer* CCBSceneQuestStart::getScrollLayer() const
{
    return _ccbNodePanel ? dynamic_cast<CCScrollLayer*>(_ccbNodePanel->getChildByTag(kPanelHolderTag)) : nullptr;
}

CCBScenePartsQuestPartyPanel* CCBSceneQuestStart::getPanel(int page) const
{
    CCScrollLayer* layer = getScrollLayer();
    if (!layer) {
        return _ccbNodePanel && page == m_nSlot
                   ? dynamic_cast<CCBScenePartsQuestPartyPanel*>(_ccbNodePanel->getChildByTag(kPanelHolderTag))
                   : nullptr;
    }
    CCArray* pages = layer->getPages();
    if (page < 0 || !pages || static_cast<unsigned>(page) >= pages->count()) {
        return nullptr;
    }
    auto* holder = dynamic_cast<CCNode*>(pages->objectAtIndex(page));
    return holder ? dynamic_cast<CCBScenePartsQuestPartyPanel*>(holder->getChildByTag(kPagePanelTag)) : nullptr;
}

void CCBSceneQuestStart::showConfirm()
{
    const SaveQuestInfoData info = questInfo();
    MasterAreaData area;
    if (master()->getAreaData(info.area, &area)) {
        setLabel(_ccbAreaName, area.name);
    }
    MasterQuestData quest;
    if (masterQuest(info.quest, quest)) {
        setLabel(_ccbQuestName, quest.name);
    }
    if (BattleManager* battle = BattleManager::sharedBattleManager()) {
        battle->reset();
    }
    ToolManager::sharedToolManager()->resetTools();
}

void CCBSceneQuestStart::adjustLayout()
{
    if (m_layoutAdjusted) {
        return;
    }
    m_layoutAdjusted = true;
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f || height == 512.f) {
        moveBy(_ccbConditionText, 19.f);
        moveBy(_ccbPager, -32.f);
        moveBy(_ccbQuestStartNode, -20.f);
        moveBy(_ccbQuestMissionNode, -20.f);
    } else {
        moveBy(_ccbPager, 3.f);
    }
}

// ---- Switches ----

void CCBSceneQuestStart::setButtonsEnabled(bool start, bool mission)
{
    if (_ccbButtonQuestStart) {
        _ccbButtonQuestStart->setEnabled(start);
    }
    if (_ccbButtonQuestMission) {
        _ccbButtonQuestMission->setEnabled(mission);
    }
}

void CCBSceneQuestStart::setFooterMenu(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneQuestStart::setCaptionTouch(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
}

void CCBSceneQuestStart::setPanelsTouch(bool enabled)
{
    for (int page = 0; page < kPartyCount; ++page) {
        if (CCBScenePartsQuestPartyPanel* panel = getPanel(page)) {
            panel->setTouchEnable(enabled);
        }
    }
    if (CCScrollLayer* layer = getScrollLayer()) {
        layer->setTouchEnabled(enabled);
    }
}

bool CCBSceneQuestStart::isScrollMoving() const
{
    CCScrollLayer* layer = getScrollLayer();
    return layer && layer->isMoveScroll();
}

// ---- Timelines ----

void CCBSceneQuestStart::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        if (!getScrollLayer() && _ccbNodePanel) {
            _ccbNodePanel->removeChildByTag(kPanelHolderTag, true);
            createScrollPanel();
            if (_ccbFooter) {
                _ccbFooter->setZOrder(1);
            }
        }
        setTouchEnabled(true);
        m_touchOn = true;
        setFooterMenu(true);
        setButtonsEnabled(isSlotUsable(m_nSlot), true);
        Log::writef(LogLevel::Info, kLogTag, "departure for quest %d shows party %d of 5%s", questInfo().quest,
                    m_nSlot + 1, isSlotUsable(m_nSlot) ? "" : " (cannot depart)");
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        const bool mission = m_nextSceneName == kMissionScene;
        CCObject* parameter = nullptr;
        if (mission) {
            CCBScenePartsQuestPartyPanel* panel = getPanel(m_nSlot);
            const int level = panel && panel->getIsCorrectedLevel() ? panel->getCorrectedSupporterLevelMax() : -1;
            parameter = CCInteger::create(level);
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), mission ? "SceneIn" : nullptr,
                                                            parameter);
    } else if (timeline == "SceneOutShop") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneInShop", nullptr);
    }
}

// ---- Paging ----

void CCBSceneQuestStart::showArrows(unsigned int page)
{
    for (int i = 0; i < kPartyCount; ++i) {
        if (CCBScenePartsQuestPartyPanel* panel = getPanel(i)) {
            panel->setLeftArrowVisible(page != 0);
            panel->setRightArrowVisible(page != kPartyCount - 1);
        }
    }
}

void CCBSceneQuestStart::updatePageInfo(int page)
{
    for (int i = 0; i < kPartyCount; ++i) {
        showNode(_ccbSpritePageOn[i], i == page);
    }
    if (_ccbButtonQuestStart) {
        _ccbButtonQuestStart->setEnabled(isSlotUsable(page));
    }
}

void CCBSceneQuestStart::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* arrow = dynamic_cast<CCSpriteButtonBase*>(sender);
    CCScrollLayer* layer = getScrollLayer();
    if (m_story || !arrow || !layer || !m_touchOn || isScrollMoving()) {
        return;
    }
    const int tag = arrow->getTag();
    if ((tag != kPrevArrowTag && tag != kNextArrowTag) ||
        reinterpret_cast<intptr_t>(arrow->getUserData()) != m_nSlot) {
        return;
    }
    const unsigned int page = layer->getCurrentScreen();
    scrollLayerScrollingStarted(layer);
    if (tag == kPrevArrowTag) {
        layer->moveToPageWithPreviousPageAction(page - 1);
    } else {
        layer->moveToPageWithNextPageAction(page + 1);
    }
    setTouchEnabled(false);
    m_touchOn = false;
    m_arrowMove = true;
    playSE("se_00001");
}

void CCBSceneQuestStart::scrollLayerScrollingStarted(CCScrollLayer*)
{
    m_scrolling = true;
    for (int i = 0; i < kPartyCount; ++i) {
        if (CCBScenePartsQuestPartyPanel* panel = getPanel(i)) {
            panel->setLeftArrowVisible(false);
            panel->setRightArrowVisible(false);
        }
    }
}

void CCBSceneQuestStart::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page)
{
    if (m_story) {
        return;
    }
    if (m_arrowMove) {
        setTouchEnabled(true);
        m_touchOn = true;
    } else if (static_cast<int>(page) != m_nSlot) {
        scheduleOnce(schedule_selector(CCBSceneQuestStart::pageSound), 0.1f);
    }
    m_arrowMove = false;
    m_nSlot = static_cast<int>(page);
    m_scrolling = false;
    showArrows(page);
    updatePageInfo(m_nSlot);
}

void CCBSceneQuestStart::pageSound(float) { playSE("se_00001"); }

void CCBSceneQuestStart::onApplicationResume()
{
    CCBSceneLayer::onApplicationResume();
    if (m_arrowMove) {
        m_arrowMove = false;
        m_scrolling = false;
        if (CCScrollLayer* layer = getScrollLayer()) {
            showArrows(layer->getCurrentScreen());
        }
    }
    CCScrollLayer::m_bApplicationResume = true;
}

// ---- Start ----

void CCBSceneQuestStart::pressedQuestStart(CCObject*, CCControlEvent)
{
    if (!m_touchOn || isScrollMoving()) {
        return;
    }
    playSE("se_00001");
    CCBScenePartsQuestPartyPanel* panel = getPanel(m_nSlot);
    if (panel && panel->getIsCorrectedLevel()) {
        setButtonsEnabled(false, false);
        setFooterMenu(false);
        setCaptionTouch(false);
        setPanelsTouch(false);
        openLevelDialog(panel->getCorrectedSupporterLevelMax());
        return;
    }
    setKeypadEnabled(false);
    questStart();
}

void CCBSceneQuestStart::questStart()
{
    for (CCNode* node : {_ccbPager, _ccbQuestStartNode, _ccbQuestMissionNode, _ccbNodePanel}) {
        showNode(node, false);
    }
    setButtonsEnabled(false, false);
    setFooterMenu(false);
    setCaptionTouch(false);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    if (!startStory(this, m_story)) {
        storyMessageEnd();
        return;
    }
    m_storyRunning = true;
}

bool CCBSceneQuestStart::startStory(CCNode* scene, CCBScenePartsSupportMessage*& story)
{
    if (!story) {
        story = dynamic_cast<CCBScenePartsSupportMessage*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kStoryFile));
        if (story) {
            story->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2, kStoryPosition.y));
            story->setAnchorPoint(CCPointZero);
            scene->addChild(story);
            // Shown only when the story has a page.
            story->setVisible(false);
            story->showMessage(kStoryMessage);
            story->remainVisible(true);
        }
    }
    if (savedQuestState(questInfo().quest) == kStateCleared || !story || !story->isVisible()) {
        showNode(story, false);
        return false;
    }
    return true;
}

void CCBSceneQuestStart::markSelectionSeen() { markSeen(questInfo()); }

bool CCBSceneQuestStart::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_storyRunning && m_story && !m_story->nextMessage()) {
        storyMessageEnd();
    }
    return true;
}

void CCBSceneQuestStart::storyMessageEnd()
{
    m_storyRunning = false;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    markSelectionSeen();
    sendStart();
}

void CCBSceneQuestStart::sendStart()
{
    picojson::object body;
    createPostData(body);
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    const SaveQuestInfoData info = questInfo();
    Log::writef(LogLevel::Info, kLogTag, "departs for quest %d with party %d and helper %d", info.quest, m_nSlot + 1,
                info.selectFriend);
    httpRequest("dungeon/start", &body, this, callfuncND_selector(CCBSceneQuestStart::onHttpRequestCompleted));
}

void CCBSceneQuestStart::resendStart()
{
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    sendStart();
}

// ---- "dungeon/start" ----

void CCBSceneQuestStart::createPostData(picojson::object& map)
{
    DungeonStartForm form;
    form.slot = m_nSlot;
    createPostData(map, form);
}

void CCBSceneQuestStart::createPostData(picojson::object& map, const DungeonStartForm& form)
{
    SaveQuestInfoData info = questInfo();
    info.team = form.slot;
    save()->setQuestInfoData(&info);
    SavePlayerData player;
    save()->initPlayerData(&player);
    save()->getPlayerData(&player);
    player.teamSlot = form.slot;
    save()->setPlayerData(&player);

    GuestUserData helper;
    const bool found = findHelper(info.selectFriend, form.searchFriendList, helper);
    info.selectFriendType = found && (form.searchFriendList || helper.friendType != 0) ? 1 : 0;
    save()->setQuestInfoData(&info);

    char party[8];
    std::snprintf(party, sizeof party, "%04d", form.slot);
    map["select_party"] = picojson::value(party);
    map["friendFlag"] = number(info.selectFriendType);

    SavePartyData members;
    save()->getPartyDataFromSlotId(form.slot, &members);
    for (int place = 0; place < kPartyCount; ++place) {
        const int id = members.place(place);
        savemonsterdata monster;
        if (id >= 0 && save()->getMonsterDataFromInventoryId(id, &monster, true)) {
            save()->setMonsterDataFromInventoryId(id, &monster);
        }
    }

    picojson::object help;
    help["usrId"] = number(info.selectFriend);
    help["leader"] = picojson::value(leaderObject(helper, form.leaderNames));
    help["friendFlag"] = number(form.friendFlagsFromType ? info.selectFriendType : helper.friendType);
    map["help"] = picojson::value(help);

    MasterQuestData quest;
    masterQuest(info.quest, quest);
    picojson::object dungeon;
    dungeon["area_id"] = number(info.area);
    dungeon["quest_id"] = number(info.quest);
    dungeon["stamina_cost"] = number(quest.stamina_cost);
    map["dungeon"] = picojson::value(dungeon);
    map["mapkeyid"] = number(info.extraInventryId);
    save()->getPlayerData(&player);
    map["tutorial"] = number(player.tutorial);
}

void CCBSceneQuestStart::resetMission()
{
    save()->deleteMissionDataFromLocalStrage();
    MissionManager* missions = MissionManager::sharedMissionManager();
    missions->init();
    MissionParam param;
    missions->getParam(param);
    param.firstQuestId = questInfo().quest;
    missions->setParam(param);
    save()->setMissionDataFromLocalStrage(param);
}

void CCBSceneQuestStart::onHttpTestRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    checkResponseError(&reply);
}

void CCBSceneQuestStart::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        const int code = reply.getResultCode();
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
        m_connectStatus->setResultCode(code);
        if (code == kResultQuestClosed) {
            openClosedQuestDialog();
        } else if (code == kResultStaminaShort) {
            openStaminaConfirmDialog();
        }
        m_dialogLock = false;
        return;
    }
    updateServerData(&reply);
    // The helper chosen for this departure (reading the dungeon rewrites the quest info).
    const int helperId = questInfo().selectFriend;
    if (!departureReadable(reply)) {
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
        m_dialogLock = false;
        openUnreadableReplyDialog(reply.getResultCode());
        return;
    }
    for (GuestUserData& helper : FriendHelpList::guestList) {
        if (helper.userId == helperId) {
            if (helper.friendType == 1) {
                helper.point = kHelperPointFriend;
            } else if (helper.friendType == 0) {
                helper.point = kHelperPointOther;
            }
            break;
        }
    }
    resetMission();
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    onDeparted();
}

bool CCBSceneQuestStart::departureReadable(const KvHttpResponseData& reply)
{
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    if (dungeon->deserialize(reply)) {
        return true;
    }
    // No departure onto an empty floor: nothing of the answer stays as a running quest.
    Log::writef(LogLevel::Warn, kLogTag, "dungeon/start answer without a readable dungeon");
    dungeon->unset();
    dungeon->setSessionKey("");
    return false;
}

// ---- Departure ----

void CCBSceneQuestStart::onDeparted()
{
    playSE("se_00018");
    CriManager::sharedCriManager()->stopADXBGM(kBgmFadeSeconds);
    schedule(schedule_selector(CCBSceneQuestStart::checkSound), kSoundCheckSeconds);
}

void CCBSceneQuestStart::checkSound(float)
{
    if (CriManager::sharedCriManager()->playingBGM()) {
        return;
    }
    unschedule(schedule_selector(CCBSceneQuestStart::checkSound));
    setFocusIn();
    backgrounLayerFadeIn();
    runAction(CCSequence::create(CCDelayTime::create(kReplaceDelaySeconds),
                                 CCCallFunc::create(this, callfunc_selector(CCBSceneQuestStart::replaceSceneToQuestMap)),
                                 nullptr));
}

void CCBSceneQuestStart::setFocusIn()
{
    showNode(_ccbBgWhite, true);
    if (m_areaMap) {
        showNode(_ccbNodePanel, false);
        focusAreaMap(m_areaMap);
    }
}

void CCBSceneQuestStart::backgrounLayerFadeIn() { fadeInWhite(_ccbBgWhite); }

void CCBSceneQuestStart::fadeInWhite(CCNode* white)
{
    if (!white) {
        return;
    }
    white->setZOrder(kWhiteLayerZ);
    white->runAction(CCFadeIn::create(kWhiteFadeSeconds));
}

void CCBSceneQuestStart::focusAreaMap(CCNode* areaMap)
{
    areaMap->setVisible(true);
    areaMap->runAction(
        CCSpawn::create(CCFadeOut::create(kFocusSeconds), CCScaleTo::create(kFocusSeconds, kFocusScale), nullptr));
}

void CCBSceneQuestStart::replaceSceneToQuestMap() { replaceByQuestMap(this); }

void CCBSceneQuestStart::replaceByQuestMap(CCNode* scene)
{
    {
        TexturePhaseOuter phaser(CCTextureCache::sharedTextureCache());
        const char* names[kPhasedTextureCount];
        for (int i = 0; i < kPhasedTextureCount; ++i) {
            names[i] = kPhasedTextures[i];
        }
        phaser.setPhaseList(names, kPhasedTextureCount);
        phaser.phaseOut(scene);
    }
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (CCScene* next = manager->createScene(manager->getSceneFilePath(kQuestMapScene), nullptr, nullptr)) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(0.f, next));
    }
}

// ---- Leaving ----

void CCBSceneQuestStart::pressedQuestMission(CCObject*, CCControlEvent)
{
    if (!m_touchOn) {
        return;
    }
    setTouchEnabled(false);
    m_touchOn = false;
    setFooterMenu(false);
    QuestStartInfo::setSlot(m_nSlot);
    resetMission();
    setSceneOut(kMissionScene);
}

void CCBSceneQuestStart::pressedBack(CCObject*)
{
    if (!m_touchOn) {
        return;
    }
    playSE("se_00003");
    QuestFriendsHelpSubInfo::setBackScene("CCBSceneQuestStart.ccbi");
    setSceneOut(kHelperScene);
}

void CCBSceneQuestStart::keyBackClicked()
{
    playSE("se_00003");
    if (m_levelDialog && m_levelDialog->isOpen()) {
        closeLevelDialog(false);
    } else if (_ccbMissionWindow && _ccbMissionWindow->isVisible()) {
        closeMissionWindow();
    } else {
        pressedBack(nullptr);
    }
}

void CCBSceneQuestStart::pressedFooterMenu(CCObject* target)
{
    if (!m_touchOn) {
        return;
    }
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void CCBSceneQuestStart::setSceneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextSceneName = file ? file : "";
    setTouchEnabled(false);
    m_touchOn = false;
    setFooterMenu(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (_ccbNodePanel) {
        _ccbNodePanel->removeChildByTag(kPanelHolderTag, true);
    }
    runTimeline("SceneOut");
}

void CCBSceneQuestStart::onExit()
{
    unscheduleAllSelectors();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}
