#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/scene/CCBSceneBattleNodes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "battle/ToolManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBCombinationPopup.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "ccb/sceneparts/CCBScenePartsTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/PaymentManager.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/extensions/CCControl.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/core/CCScene.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/SpritePicture.h"

using namespace engine;

namespace {

// The nodes the scene file binds besides the two typed windows.
const char* const kMemberNames[] = {
    "_thumbnail", "_command", "_selectedcommand", "_commandF", "_goldLayer", "_expLayer", "_status", "_sky",
    "_backGround", "_maskBack", "_speedButton", "_speedPng", "_speedPng2", "_speedPng4", "_menuButton",
    "_escapeButton", "_ccbTacticsChange", "_ccbItemWindow", "_ccbItemWindowF", "_ccbSkillWindow",
    "_ccbSkillWindowF", "_ccbTargetWindow", "_messageWindow", "_ccbLine1", "_vehemogo", "_allsteado",
    "_spellnomago", "_lifeguardo", "_tacticsChange", "_tacticsOff", "_menuWindow", "_ccbFellowList", "_menuGold",
    "_menuExp", "_confirmWindow", "_confirmWindowMap", "_DescriptionWinF", "_descriptionTextYF",
    "_descriptionTextWF", "_DescriptionWin", "_descriptionTextY", "_descriptionIcon", "_DescriptionClose",
    "_commandPanelMask", "_ccbButtonMission", "_ccbLabelMissionText", "_ccbMissionWindow", "_ccbMissionFrame",
    "_ccbMissionScrollView", "_ccbMissionScrollBar", "m_ccbScrollView", "m_ccbScrollBar", "_ccbOptionNode",
    "_ccbCloseButton", "_ccbIconTap", "_ccb_CombinationPopup", "_AllCheckWin", "_AllCheckWinMessage",
    "_AllCheckWinSkillName", "_confirmMsg", "_confirmMsgMap", "_ccbSpeedWindow", "_speedTitle", "_speedMessage",
};

const int kLargeSize = 3;
const float kGaugeX = 28.f;
const float kSlotWidth = 51.f;
// Rows of a member's column in the status strip: HP gauge, MP gauge (from the strip's height)
// and the level label, whose maximum-level form splits around the column.
const float kHpGaugeDrop = 14.f;
const float kMpGaugeDrop = 4.f;
const float kLevelY = 9.f;
const float kLevelPrefixLeft = 10.f;
const float kLevelMaximumRight = 8.f;
const float kEnemyGaugeDrop = 20.f;
const int kEnglish = 0;
const int kDoubleSpeedRank = 5;
const int kQuadSpeedRank = 15;
const int kMessageNoEscape = 45;
const int kMessageDefend = 20;
const int kMaskZ = 9;
const int kMessageWindowZ = 11;
const int kThumbnailZ = 12;
const int kDescriptionZ = 20;
const int kCombinationZ = 8;
const float kShortLayoutShift = 8.f;
const float kDefendDrop = 5.f;

const auto showNode = battle_nodes::show;
const auto enableButton = battle_nodes::enable;

// Moves the entry at index from to index to, the others keeping their order.
std::vector<STAGE_INFO> moved(std::vector<STAGE_INFO> line, size_t from, size_t to)
{
    STAGE_INFO e = line[from];
    line.erase(line.begin() + static_cast<long>(from));
    line.insert(line.begin() + static_cast<long>(to), e);
    return line;
}

}  // namespace

int CCBSceneBattle::s_battleSpeed = 1;

CCBSceneBattle::~CCBSceneBattle()
{
    for (BoundMember& m : m_members) {
        CC_SAFE_RELEASE(m.node);
    }
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_selectedCommand);
    CC_SAFE_RELEASE(m_optionNode);
    CC_SAFE_RELEASE(m_payment);
    if (m_purchaseDialog) {
        m_purchaseDialog->setDelegate(nullptr);
        CC_SAFE_RELEASE(m_purchaseDialog);
    }
}

BoundMembers CCBSceneBattle::boundMembers()
{
    return {
        boundMember("_priest", _priest),
        boundMember("_ccbPopAgeConfirm", _ccbPopAgeConfirm),
    };
}

bool CCBSceneBattle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (pTarget == this) {
        for (const char* name : kMemberNames) {
            if (std::strcmp(name, pMemberVariableName) != 0) {
                continue;
            }
            if (!pNode) {
                CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
                return false;
            }
            pNode->retain();
            for (BoundMember& m : m_members) {
                if (std::strcmp(m.name, name) == 0) {
                    CC_SAFE_RELEASE(m.node);
                    m.node = pNode;
                    return true;
                }
            }
            m_members.push_back({name, pNode});
            return true;
        }
    }
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCNode* CCBSceneBattle::member(const char* name) const
{
    for (const BoundMember& m : m_members) {
        if (std::strcmp(m.name, name) == 0) {
            return m.node;
        }
    }
    return nullptr;
}

void CCBSceneBattle::onEnter()
{
    showNode(member("_ccbSpeedWindow"), false);
    if (CCNode* speed = member("_ccbSpeedWindow"); speed && speed->getParent()) {
        speed->getParent()->setVisible(false);
    }
    m_webViewOpen = false;
    CC_SAFE_RELEASE(m_payment);
    m_payment = PaymentManager::create();
    m_payment->retain();
    // A later entry is the return from a pushed web view: the battle is built already.
    if (m_entered) {
        return;
    }
    m_entered = true;
    CCBSceneLayer::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    showNode(member("_ccbIconTap"), false);

    BattleManager* manager = BattleManager::sharedBattleManager();
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    m_goldTotal = manager->getTotalGetGold();
    m_expTotal = manager->getTotalGetExp();
    if (CCNode* gold = member("_goldLayer")) {
        m_goldCounter.initRollCounter(gold, m_goldTotal, 0, 0);
    }
    if (CCNode* exp = member("_expLayer")) {
        m_expCounter.initRollCounter(exp, m_expTotal, 0, 0);
    }

    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    showSpeedPicture(player.speed);

    const bool mapQuest = dungeon->getQuestId() > kMapQuestIdFloor;
    showNode(member("_confirmWindowMap"), mapQuest);
    showNode(member("_confirmWindow"), !mapQuest);

    SaveOptionData option;
    KvSaveDataManager::sharedSaveDataManager()->getOptionDataFromLocalStrage(&option);
    m_tactic = option.battleTactic == 5 ? 1 : option.battleTactic;
    setBattleSpeed(player.speed);
    m_confirmAllTargets = option.battleFlag3;
    changeTacticsLabel(m_tactic);
    if (CCBScenePartsTacticsChange* panel = tacticsPanel()) {
        panel->setEnabled(false);
        panel->setCallback(this, callfuncN_selector(CCBSceneBattle::changeTactics));
    }
    if (CCBScenePartsTargetListWindow* list = targetWindow()) {
        list->setEnabled(false);
        list->setCallback(this, callfuncN_selector(CCBSceneBattle::selectTarget));
    }
    if (CCBScenePartsCommonWindow* items = listWindow("_ccbItemWindow")) {
        items->setEnabled(false);
    }
    m_tools = ToolManager::sharedToolManager()->getToolIds();
    for (const char* name : {"_ccbSkillWindow", "_ccbSkillWindowF", "_ccbItemWindow", "_ccbItemWindowF"}) {
        if (CCBScenePartsCommonWindow* w = listWindow(name)) {
            w->setWindowSize(CCSize(308.f, 100.f), CCSize(280.f, 100.f));
        }
    }
    m_selectMode = 12;
    for (const char* hidden : {"_ccbTacticsChange", "_ccbTargetWindow", "_ccbItemWindow", "_DescriptionWinF",
                               "_DescriptionWin", "_descriptionTextYF", "_descriptionTextWF", "_descriptionIcon",
                               "_DescriptionClose", "_ccbMissionWindow", "_AllCheckWin"}) {
        showNode(member(hidden), false);
    }
    if (CCNode* mission = member("_ccbMissionWindow"); mission && mission->getParent()) {
        mission->getParent()->setVisible(false);
    }

    createFriendsInfo();
    createEnemiesInfo(manager->getEnemy());
    setDrawingOrders();

    CCArray* party = CCArray::create();
    CCArray* enemies = CCArray::create();
    for (int tag = kPartyTagBase; tag < kPartyTagBase + kPartySlots; ++tag) {
        if (CCNode* c = getChildByTag(tag)) {
            party->addObject(c);
        }
    }
    for (int tag = kEnemyTagBase; getChildByTag(tag) != nullptr || tag < kEnemyTagBase + kPartySlots; ++tag) {
        if (CCNode* c = getChildByTag(tag)) {
            enemies->addObject(c);
        }
    }
    std::string firstName;
    const std::vector<STAGE_INFO> line = manager->getEnemy();
    if (!line.empty()) {
        MasterMonsterData first;
        if (KvMasterDataManager::sharedMasterDataManager()->getMonsterData(line.front().monsterId, &first)) {
            firstName = first.name;
        }
    }
    manager->setBattleInfo(party, enemies, this, dynamic_cast<CCSpriteBattleMessageWindow*>(member("_messageWindow")),
                           dynamic_cast<CCBCombinationPopup*>(member("_ccb_CombinationPopup")), firstName);
    // After the line-up is handed over: the boss check reads the manager's enemies.
    Log::writef(LogLevel::Info, battle_nodes::kLogTag, "battle built: party of %u, %u enemies%s", party->count(),
                enemies->count(), manager->isBoss() ? ", the boss" : "");
    if (manager->getParent()) {
        manager->removeFromParentAndCleanup(false);
    }
    addChild(manager);

    if (CCNode* thumbnail = member("_thumbnail")) {
        if (CCNode* first = thumbnail->getChildByTag(0)) {
            m_iconRestY = first->getPositionY();
        }
    }
    initMenuWindow();

    if (auto* background = dynamic_cast<CCSprite*>(member("_backGround"))) {
        char path[256];
        std::snprintf(path, sizeof path, "images/battle/%s.png",
                      (manager->isBoss() ? dungeon->getBossBgImage() : dungeon->getBgImage()).c_str());
        setSpritePicture(background, path);
    }
    setEnabledCommandButton(false, false);
    if (_ccbPopAgeConfirm) {
        _ccbPopAgeConfirm->setVisible(false);
        _ccbPopAgeConfirm->setDelegate(this);
        _ccbPopAgeConfirm->loadEditBox();
    }

    m_rebirthCount = manager->getRebirthCount();
    MasterQuestData quest;
    if (KvMasterDataManager::sharedMasterDataManager()->getQuestData(dungeon->getQuestId(), &quest)) {
        m_rebirthMax = quest.rebirth_max_count;
    }
    layoutForWindowHeight();
    for (const char* name : {"_confirmMsg", "_confirmMsgMap"}) {
        if (auto* label = dynamic_cast<CCLabelProtocol*>(member(name))) {
            label->setString(CCLocalizedString("CCBSCENEBATTLE_104_0", ""));
        }
    }
    scheduleOnce(schedule_selector(CCBSceneBattle::startBattle), kStartDelay);
    if (manager->isNearDeadFlg()) {
        manager->setRecoverAll();
        manager->setNearDeadState();
        manager->setNearDeadFlg(false, false);
    }
}

void CCBSceneBattle::setDrawingOrders()
{
    auto order = [this](const char* name, int z) {
        if (CCNode* node = member(name)) {
            node->setZOrder(z);
        }
    };
    auto zOf = [](CCNode* node) { return node ? node->getZOrder() : 0; };
    // The revival panel sits just above the target list as the scene file placed it.
    if (_priest) {
        _priest->setZOrder(zOf(member("_ccbTargetWindow")) + 1);
    }
    order("_maskBack", kMaskZ);
    order("_messageWindow", kMessageWindowZ);
    order("_thumbnail", kThumbnailZ);
    order("_DescriptionWinF", kDescriptionZ);
    order("_DescriptionWin", kDescriptionZ);
    order("_ccb_CombinationPopup", kCombinationZ);
    const int commandF = kMessageWindowZ + 1;
    order("_commandF", commandF);
    for (const char* name : {"_ccbSkillWindow", "_ccbSkillWindowF", "_ccbItemWindow", "_ccbItemWindowF"}) {
        order(name, commandF + 1);
    }
    for (const char* name : {"_ccbTargetWindow", "_ccbTacticsChange"}) {
        order(name, commandF + 2);
    }
    order("_AllCheckWin", commandF + 3);
    for (const char* name : {"_vehemogo", "_allsteado", "_lifeguardo", "_spellnomago"}) {
        order(name, commandF);
    }
    if (_ccbPopAgeConfirm) {
        _ccbPopAgeConfirm->setZOrder(commandF + 4);
    }
}

void CCBSceneBattle::layoutForWindowHeight()
{
    // The scene file is laid out for the tall window; the short ones pull the lower panels up
    // less far. Only positions move.
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    const float shift = height == 480.f ? -kShortLayoutShift : height == 512.f ? -kShortLayoutShift / 2.f : 0.f;
    if (shift == 0.f) {
        return;
    }
    for (const char* name : {"_status", "_DescriptionWinF", "_maskBack", "_command", "_commandPanelMask"}) {
        if (CCNode* node = member(name)) {
            node->setPositionY(node->getPositionY() + shift);
        }
    }
}

void CCBSceneBattle::onExit()
{
    if (m_webViewOpen) {
        return;
    }
    if (m_optionNode) {
        m_optionNode->setDelegate(nullptr);
    }
    if (auto* view = dynamic_cast<CCScrollView*>(member("_ccbMissionScrollView")); view && m_missionBuilt) {
        view->setDelegate(nullptr);
    }
    hideLists();
    hideTargetList();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    unscheduleAllSelectors();
    // The window holds this scene as its delegate until told to let go.
    if (_priest) {
        _priest->removeDelegate();
    }
    if (BattleManager* manager = BattleManager::sharedBattleManager(); manager->getParent() == this) {
        manager->releaseDelegate(false);
    }
    CCBSceneLayer::onExit();
    removeAllChildrenWithCleanup(true);
}

void CCBSceneBattle::startBattle(float) { BattleManager::sharedBattleManager()->startBattle(); }

void CCBSceneBattle::setEnabledCommandButton(bool enable, bool panelF)
{
    showNode(member("_commandPanelMask"), !enable);
    CCNode* command = member("_command");
    CCNode* commandF = member("_commandF");
    for (int tag = 0; tag < 6; ++tag) {
        enableButton(command ? command->getChildByTag(tag) : nullptr, enable);
    }
    enableButton(member("_escapeButton"), enable);
    ToolManager* tools = ToolManager::sharedToolManager();
    CCArray* carried = tools->getTools();
    if (!carried || carried->count() == 0 || tools->getBattleUsableCount() == 0) {
        enableButton(command ? command->getChildByTag(4) : nullptr, false);
        enableButton(commandF ? commandF->getChildByTag(104) : nullptr, false);
    }
    bool hasSkill = false;
    if (auto* actor = dynamic_cast<BattleCharacter*>(getChildByTag(m_actorTag))) {
        const savemonsterdata record = actor->getParam();
        for (int skill : record.skill) {
            hasSkill = hasSkill || skill > 0;
        }
    }
    enableButton(command ? command->getChildByTag(3) : nullptr, hasSkill && enable);
    enableButton(commandF ? commandF->getChildByTag(103) : nullptr, hasSkill && panelF);
    enableButton(member("_menuButton"), enable);
    enableButton(member("_speedButton"), enable);
}

void CCBSceneBattle::createFriendsInfo()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    SaveTeamData team;
    save->getTeamDataFromSlotId(player.teamSlot, &team);
    const int members[] = {team.leader, team.member1, team.member2, team.member3, team.member4};
    const int helper = BattleManager::sharedBattleManager()->getSupportFriendID();
    CCNode* thumbnail = member("_thumbnail");
    CCNode* status = member("_status");
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const bool isHelper = slot == kPartySlots - 1;
        if (isHelper ? helper < 1 : members[slot] < 0) {
            continue;  // the slot stays empty; the others keep their places
        }
        BattleCharacter* c = BattleCharacter::create();
        if (isHelper) {
            c->initializeSupportCharacter(helper);
        } else {
            c->initialize(members[slot], 1, true, false, false, 0, 0.f, 0.f, 0, slot);
        }
        addChild(c, 100, kPartyTagBase + slot);
        const savemonsterdata record = c->getParam();

        if (auto* icon = thumbnail ? dynamic_cast<CCSpriteQuestIcon*>(thumbnail->getChildByTag(slot)) : nullptr) {
            icon->initialize(CharacterManager::sharedCharacterManager()->getBattleIconFileName(record.serialid));
            icon->setTouchSize(CCSize(kSlotWidth, kSlotWidth));
            icon->setDelegate(this);
            c->setIcon(icon);
        }
        if (!status) {
            c->setLifeFlame(false);
            continue;
        }
        const float x = kGaugeX + kSlotWidth * static_cast<float>(slot);
        const float height = status->getContentSize().height;
        CCSpriteGage* hp = CCSpriteGage::create();
        hp->initHP(record.max_hp, false, false);
        hp->fixHP(record.now_hp);
        hp->setPosition(CCPoint(x, height - kHpGaugeDrop));
        status->addChild(hp);
        c->setHpGage(hp);
        CCSpriteGage* mp = CCSpriteGage::create();
        mp->initMP(record.max_mp);
        mp->fixMP(record.now_mp);
        mp->setPosition(CCPoint(x, height / 2.f - kMpGaugeDrop));
        status->addChild(mp);
        c->setMpGage(mp);

        addLevelLabel(status, x, record);
        c->setLifeFlame(false);
    }
}

void CCBSceneBattle::addLevelLabel(CCNode* status, float x, const savemonsterdata& record)
{
    placeLevelLabel(status, x, record, CCLocalizedString("CCBSCENEBATTLE_3373_0", ""), nullptr);
}

void CCBSceneBattle::placeLevelLabel(CCNode* status, float x, const savemonsterdata& record,
                                     const std::string& maximumText, const ccColor3B* maximumColour)
{
    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    const bool atMaximum = record.lv >= KvCommon::getRealMaxLevel(record);
    auto label = [&](const std::string& text, float at) {
        CCLabelBMFont* l = CCLabelBMFont::create(text.c_str(), font.c_str());
        l->setPosition(CCPoint(at, kLevelY));
        if (atMaximum && maximumColour) {
            l->setColor(*maximumColour);
        }
        status->addChild(l);
    };
    if (atMaximum) {
        label("Lv:", x - kLevelPrefixLeft);
        label(maximumText, x + kLevelMaximumRight);
    } else {
        label(levelText(record.lv), x);
    }
}

std::string CCBSceneBattle::levelText(int level)
{
    char text[16];
    std::snprintf(text, sizeof text, level <= 9 ? "Lv:%3d" : "Lv:%2d", level);
    return text;
}

int CCBSceneBattle::checkEnemySizeEnemiesInfo(const std::vector<STAGE_INFO>& line)
{
    return static_cast<int>(std::count_if(line.begin(), line.end(), isLargeEnemy));
}

bool CCBSceneBattle::isLargeEnemy(const STAGE_INFO& e)
{
    savemonsterdata param;
    return CharacterManager::sharedCharacterManager()->getEnemyMonsterParam(e.monsterId, e.level, e.bossFlag, &param) &&
           param.size == kLargeSize;
}

float CCBSceneBattle::enemyX(const std::vector<bool>& large, int i, float W)
{
    const int n = static_cast<int>(large.size());
    const int L = static_cast<int>(std::count(large.begin(), large.end(), true));
    const float s = W / static_cast<float>(n);
    const float fi = static_cast<float>(i);
    if (n == 3 && L == 1 && large[0]) {
        return i == 0 ? 0.25f * W : 0.25f * W * fi + 0.5f * W - 50.f;
    }
    if (n == 3 && L == 1 && large[2]) {
        return i == 2 ? 0.75f * W : 0.25f * W * (fi + 1.f) - 30.f;
    }
    if (n == 3 && L == 2) {
        const float xs[] = {0.5f * s + 15.f, 1.5f * s, 2.5f * s - 15.f};
        return xs[i];
    }
    if (n == 4 && L == 1) {
        return i == 3 ? 0.75f * W : 0.1875f * W * (fi + 1.f) - 20.f;
    }
    if (n == 5 && L == 1) {
        if (i == 1) {
            return 1.5f * s - 10.f;
        }
        if (i == 3) {
            return 3.5f * s + 10.f;
        }
    }
    return (fi + 0.5f) * s;
}

std::vector<STAGE_INFO> CCBSceneBattle::sortEnemiesInfo(const std::vector<STAGE_INFO>& line)
{
    const size_t n = line.size();
    if (n < 3) {
        return line;
    }
    const int large = checkEnemySizeEnemiesInfo(line);
    size_t odd = n;  // the small one of two large, or the large one
    for (size_t i = 0; i < n; ++i) {
        if (isLargeEnemy(line[i]) == (n == 3)) {
            continue;
        }
        odd = i;
        break;
    }
    if (odd == n) {
        return line;
    }
    if (n == 3 && large == 2) {
        return moved(line, odd, 1);
    }
    if (n == 4 && large == 1) {
        return moved(line, odd, 3);
    }
    if (n == 5 && large == 1) {
        return moved(line, odd, 2);
    }
    return line;
}

void CCBSceneBattle::createEnemiesInfo(const std::vector<STAGE_INFO>& unsorted)
{
    const std::vector<STAGE_INFO> line = sortEnemiesInfo(unsorted);
    const int n = static_cast<int>(line.size());
    const bool english = DungeonClearInfo::getCurrentLanguage() == kEnglish;

    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    std::vector<int> encountered = dungeon->getEncounteredEnemyList();
    std::vector<bool> large;
    for (const STAGE_INFO& e : line) {
        large.push_back(isLargeEnemy(e));
        if (std::find(encountered.begin(), encountered.end(), e.monsterId) == encountered.end()) {
            encountered.push_back(e.monsterId);
        }
    }
    dungeon->setEncounteredEnemyList(encountered);

    const CCSize size = CCDirector::sharedDirector()->getWinSize();
    for (int i = 0; i < n; ++i) {
        const STAGE_INFO& e = line[i];
        BattleCharacter* c = BattleCharacter::create();
        c->initialize(e.monsterId, e.level, false, e.bossFlag, e.eventFlag, e.fellowLevel, e.addFellowRatio,
                      e.addEscapeRatio, e.enemySerial, i);
        c->updateEnemyId(e.enemyId);
        int kinds = 0;
        int occurrence = 0;
        for (int j = 0; j < n; ++j) {
            if (line[j].monsterId == e.monsterId) {
                occurrence += j < i ? 1 : 0;
                ++kinds;
            }
        }
        if (kinds > 1) {
            char letter[16];
            std::snprintf(letter, sizeof letter, "%s%X", english ? " " : "", 10 + occurrence);
            c->setAppendName(letter);
        }
        c->setPosition(CCPoint(enemyX(large, i, size.width), 0.67f * size.height));
        addChild(c, 1, kEnemyTagBase + i);
        c->setTouchDelegate(this);
        const savemonsterdata record = c->getParam();
        CCSpriteGage* hp = CCSpriteGage::create();
        hp->initHP(record.max_hp, e.bossFlag, true);
        hp->setPosition(CCPoint(c->getPositionX(), c->getPositionY() - kEnemyGaugeDrop));
        addChild(hp);
        c->setHpGage(hp);
    }
}

void CCBSceneBattle::initMenuWindow()
{
    CCNode* menu = member("_menuWindow");
    showNode(menu, false);
    for (const auto& [name, value] : {std::pair{"_menuGold", m_goldTotal}, std::pair{"_menuExp", m_expTotal}}) {
        if (auto* label = dynamic_cast<CCLabelProtocol*>(member(name))) {
            label->setString(std::to_string(value).c_str());
        }
    }
    CCNode* confirm = member(PlayingDungeonManager::sharedPlayingDungeonManager()->getQuestId() > kMapQuestIdFloor
                                 ? "_confirmWindowMap"
                                 : "_confirmWindow");
    showNode(confirm, false);
    if (menu && menu->getParent()) {
        menu->getParent()->setZOrder(10000);
    }
    if (confirm && confirm->getParent()) {
        confirm->getParent()->setZOrder(10001);
    }
}

// ---- The turn sequence ----

void CCBSceneBattle::battleNextActionEvent(BattleCharacter* character)
{
    showNode(member("_menuWindow"), false);
    m_touchUsed = false;
    m_battlePhase = 1;
    m_selectMode = 12;
    m_actorTag = character ? character->getTag() : -1;
    setEnabledCommandButton(true, false);
}

void CCBSceneBattle::battleWinEvent(bool fellow)
{
    BattleManager* manager = BattleManager::sharedBattleManager();
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CriManager::sharedCriManager()->playADXME("me_0001", true, 0.2f);
    setEnabledCommandButton(false, false);
    Log::writef(LogLevel::Info, battle_nodes::kLogTag, "victory: experience %d, gold %d", manager->getGetExp(),
                manager->getGetGold());
    m_fellowPending = fellow;
    if (manager->getGetExp() > 0) {
        m_battlePhase = 4;
    } else if (manager->getGetGold() > 0) {
        m_battlePhase = 5;
    } else {
        m_battlePhase = fellowOrFinalPhase();
    }
    startJingleWait("me_0001");
}

int CCBSceneBattle::fellowOrFinalPhase()
{
    if (!m_fellowPending) {
        return 12;
    }
    m_fellowPending = false;
    return 6;
}

void CCBSceneBattle::startJingleWait(const char* cue)
{
    m_jingleState = -1;
    const int ms = CriManager::sharedCriManager()->getMELength(cue) + 300;
    scheduleOnce(schedule_selector(CCBSceneBattle::onCheckSound), static_cast<float>(ms) / 1000.f);
}

void CCBSceneBattle::onCheckSound(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_jingleState = 2;
}

void CCBSceneBattle::battleFellowEndEvent()
{
    m_fellowEnded = true;
    popBattle();
}

void CCBSceneBattle::battleLoseEvent()
{
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CriManager::sharedCriManager()->playADXME("me_0002", true, 0.2f);
    startJingleWait("me_0002");
    showNode(member("_tacticsChange"), true);
    showNode(member("_tacticsOff"), false);
    setEnabledCommandButton(false, false);
    Log::write(LogLevel::Info, battle_nodes::kLogTag, "defeat");
    m_battlePhase = 8;
}

void CCBSceneBattle::battleEndEnable() { m_battleEnded = true; }

void CCBSceneBattle::battleEscapeEvent()
{
    setEnabledCommandButton(false, false);
    scheduleOnce(schedule_selector(CCBSceneBattle::onEscapePlayer), kEscapeDelay);
}

void CCBSceneBattle::battleEscapeFailedEvent() { m_battlePhase = 14; }

void CCBSceneBattle::battleEscapeFailedEndEvent() { m_battlePhase = 0; }

void CCBSceneBattle::onEscapePlayer(float)
{
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    m_battlePhase = 13;
    popBattle();
    playSE("se_00006");
}

void CCBSceneBattle::popBattle()
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    Log::write(LogLevel::Info, battle_nodes::kLogTag, "back to the dungeon");
    PlayingDungeonManager::sharedPlayingDungeonManager()->setBattleFinish(true);
    CCDirector::sharedDirector()->popScene();
}

void CCBSceneBattle::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    if (m_touchUsed) {
        return;
    }
    if (m_battlePhase == 1) {
        endInputTouch(touch);
        return;
    }
    if (m_battlePhase == 8) {
        if (m_jingleState == 2) {
            if (m_rebirthMax < 1 || m_rebirthCount < m_rebirthMax) {
                openRevivalOffer();
            } else {
                sendRetire();
            }
        }
    } else {
        victoryTap(false);
    }
    if (m_battleEnded && !m_fellowEnded) {
        popBattle();
    }
}

void CCBSceneBattle::victoryTap(bool goldAlways)
{
    BattleManager* manager = BattleManager::sharedBattleManager();
    const bool waited = m_jingleState == 2;
    switch (m_battlePhase) {
    case 4:
        if (waited) {
            playSE("se_00001");
            manager->showMessageExp();
            m_battlePhase = goldAlways || manager->getGetGold() >= 1 ? 5 : fellowOrFinalPhase();
        }
        break;
    case 5:
        playSE("se_00001");
        manager->showMessageGold(m_fellowPending);
        m_battlePhase = fellowOrFinalPhase();
        break;
    case 6:
        playSE("se_00001");
        m_battlePhase = 7;
        manager->commandFellow();
        break;
    case 12:
        if (waited) {
            playSE("se_00001");
            m_battlePhase = 13;
            popBattle();
        }
        break;
    default:
        break;
    }
}

void CCBSceneBattle::endInputTouch(CCTouch* touch)
{
    CCNode* thumbnail = member("_thumbnail");
    CCNode* icon = thumbnail && m_dragging ? thumbnail->getChildByTag(m_dragTag) : nullptr;
    if (icon && m_selectMode == 12) {
        const float y = touch ? m_iconRestY + touch->getLocation().y - touch->getStartLocation().y : m_iconRestY;
        icon->setPositionY(m_iconRestY);
        if (y < m_iconRestY - kDefendDrop) {
            playSE("se_00001");
            m_battlePhase = 0;
            setEnabledCommandButton(false, false);
            if (auto* a = dynamic_cast<BattleCharacter*>(getChildByTag(m_actorTag))) {
                BattleManager::sharedBattleManager()->setMessage(kMessageDefend, a->getDisplayName());
            }
            BattleManager::sharedBattleManager()->commandDefenseSelected();
        } else if (auto* quest = dynamic_cast<CCSpriteQuestIcon*>(icon)) {
            quest->selected();
        }
        for (const char* name : {"_commandF", "_ccbSkillWindow", "_ccbSkillWindowF", "_ccbItemWindow",
                                 "_ccbItemWindowF", "_ccbTargetWindow", "_ccbTacticsChange"}) {
            showNode(member(name), false);
        }
        hideFinger();
        BattleManager::sharedBattleManager()->hideResistanceEffect();
        changeMask(false, 0);
        showNode(member("_messageWindow"), true);
        m_dragging = false;
    }
    if (!(member("_AllCheckWin") && member("_AllCheckWin")->isVisible())) {
        scheduleOnce(schedule_selector(CCBSceneBattle::commandCanceled), 0.f);
    }
}

void CCBSceneBattle::openRevivalOffer()
{
    playSE("se_00001");
    m_rebirthByDefeat = true;
    m_battlePhase = 9;
    if (!_priest) {
        return;
    }
    auto* window = dynamic_cast<CCSpriteBattleMessageWindow*>(member("_messageWindow"));
    if (window) {
        _priest->setZOrder(window->getZOrder() + 1);
    }
    _priest->setVisible(true);
    _priest->show(window, this);
    Log::writef(LogLevel::Info, battle_nodes::kLogTag, "revival offered, %d so far", m_rebirthCount);
    const std::string text =
        m_rebirthMax < 1 ? std::string(CCLocalizedString("CCBSCENEBATTLE_4372_0", ""))
                         : KvMacro::formatCounted(CCLocalizedString("CCBSCENEBATTLE_4370_0", ""),
                                                  {m_rebirthMax - m_rebirthCount});
    _priest->setConfirmWindowMessage(text.c_str());
}

// ---- Escape ----

void CCBSceneBattle::pressedEscape(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    const bool input = m_battlePhase == 1 || m_battlePhase == 2 || m_battlePhase == 9;
    if (!input || m_touchUsed) {
        return;
    }
    m_touchUsed = true;
    BattleManager* manager = BattleManager::sharedBattleManager();
    manager->hideEnemyName();
    if (manager->getEscapeRate() == 0) {
        manager->setMessage(kMessageNoEscape);
        return;
    }
    m_battlePhase = 0;
    setEnabledCommandButton(false, false);
    manager->commandEscapeSelected();
}

// ---- Battle speed ----

SEL_CCControlHandler CCBSceneBattle::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCommand:", CCBSceneBattle::pressedCommand);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSpeed:", CCBSceneBattle::pressedSpeed);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", CCBSceneBattle::pressedMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuClose:", CCBSceneBattle::pressedMenuClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuEscape:", CCBSceneBattle::pressedMenuEscape);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuOption:", CCBSceneBattle::pressedMenuOption);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmYes:", CCBSceneBattle::pressedMenuConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmNo:", CCBSceneBattle::pressedMenuConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOptionClose:", CCBSceneBattle::pressedOptionClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuMission:", CCBSceneBattle::pressedMenuMission);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMissionClose:", CCBSceneBattle::pressedMissionClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSpeedClose:", CCBSceneBattle::pressedSpeedClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllCheckYes:", CCBSceneBattle::pressedAllCheckYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllCheckNo:", CCBSceneBattle::pressedAllCheckNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedEscape:", CCBSceneBattle::pressedEscape);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneBattle::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    applyRecordedSpeed();
    if (auto* window = dynamic_cast<CCSpriteBattleMessageWindow*>(member("_messageWindow"))) {
        window->viewNextMessageWithTap();
    }
    m_touchUsed = false;
    m_dragging = false;
    m_dragTag = -1;
    CCNode* list = member("_ccbTargetWindow");
    CCNode* thumbnail = member("_thumbnail");
    if ((m_battlePhase == 1 || m_battlePhase == 2) && !(list && list->isVisible()) && thumbnail && touch) {
        const CCPoint at = thumbnail->convertToNodeSpace(touch->getLocation());
        for (int slot = 0; slot < kPartySlots; ++slot) {
            CCNode* icon = thumbnail->getChildByTag(slot);
            if (!icon || kPartyTagBase + slot != m_actorTag) {
                continue;
            }
            const CCSize size = icon->getContentSize();
            const CCRect area(icon->getPositionX() - size.width / 2.f, icon->getPositionY() - size.height / 2.f,
                              size.width, size.height);
            if (area.containsPoint(at)) {
                m_dragTag = slot;
                m_dragging = true;
            }
        }
    }
    return true;
}

void CCBSceneBattle::applyRecordedSpeed()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    setBattleSpeed(player.speed);
}

void CCBSceneBattle::setBattleSpeed(int speed)
{
    // Only 2 and 4 speed up; any other value (a record without one) runs at 1, never frozen.
    const float scale = speed == 2 || speed == 4 ? static_cast<float>(speed) : 1.f;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(scale);
    if (auto* window = dynamic_cast<CCSpriteBattleMessageWindow*>(member("_messageWindow"))) {
        window->m_bAutoAdvance = true;
        window->m_fSpeed = speed == 2 ? 3.f : speed == 4 ? 5.f : 1.f;
    }
}

void CCBSceneBattle::showSpeedPicture(int speed)
{
    showNode(member("_speedPng"), speed == 1);
    showNode(member("_speedPng2"), speed == 2);
    showNode(member("_speedPng4"), speed != 1 && speed != 2);
}

void CCBSceneBattle::pressedSpeed(CCObject*, CCControlEvent)
{
    if (m_battlePhase != 1) {
        return;
    }
    playSE("se_00001");
    setBattleSpeedSprite();
}

void CCBSceneBattle::setBattleSpeedSprite()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    if (player.speed == 1 && player.rank < kDoubleSpeedRank) {
        playSE("se_00001");
        openSpeedWindow("CCBSCENEBATTLE_MESSAGE_1");
        return;
    }
    if (player.speed == 1) {
        s_battleSpeed = 2;
    } else if (player.speed == 2 && player.rank < kQuadSpeedRank) {
        playSE("se_00001");
        openSpeedWindow("CCBSCENEBATTLE_MESSAGE_2");
        s_battleSpeed = 1;
    } else if (player.speed == 2) {
        s_battleSpeed = 4;
    } else {
        s_battleSpeed = 1;
    }
    showSpeedPicture(s_battleSpeed);
    sendSpeed();
    setBattleSpeed(s_battleSpeed);
}

void CCBSceneBattle::openSpeedWindow(const char* messageKey)
{
    m_battlePhase = 11;
    CCNode* notice = member("_ccbSpeedWindow");
    showNode(notice, true);
    if (notice && notice->getParent()) {
        notice->getParent()->setVisible(true);
        if (CCNode* menu = member("_menuWindow"); menu && menu->getParent()) {
            notice->getParent()->setZOrder(menu->getParent()->getZOrder() + 1);
        }
    }
    if (auto* title = dynamic_cast<CCLabelProtocol*>(member("_speedTitle"))) {
        title->setString(CCLocalizedString("CCBSCENEBATTLE_TITLE", ""));
    }
    if (auto* message = dynamic_cast<CCLabelProtocol*>(member("_speedMessage"))) {
        message->setString(CCLocalizedString(messageKey, ""));
    }
    setEnabledCommandButton(false, false);
    menuButtonsEnabled(true);
}

void CCBSceneBattle::pressedSpeedClose(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    closeSpeedWindow();
}

void CCBSceneBattle::closeSpeedWindow()
{
    CCNode* notice = member("_ccbSpeedWindow");
    showNode(notice, false);
    if (notice && notice->getParent()) {
        notice->getParent()->setVisible(false);
    }
    m_battlePhase = 1;
    setEnabledCommandButton(true, false);
    menuButtonsEnabled(false);
}

void CCBSceneBattle::sendSpeed()
{
    picojson::object body;
    body["viewer_id"] = picojson::value(KvCommon::getUserId());
    body["speed"] = picojson::value(static_cast<double>(s_battleSpeed));
    enableButton(member("_speedButton"), false);
    httpRequest("dungeon/set_speed", &body, this, callfuncND_selector(CCBSceneBattle::onHttpRequestCompleted));
}

void CCBSceneBattle::onHttpRequestCompleted(CCNode*, void* data)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(data));
    // A failure leaves the button disabled and the recorded speed as it was.
    if (checkResponseError(&reply)) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    player.speed = s_battleSpeed;
    save->setPlayerData(&player);
    enableButton(member("_speedButton"), true);
}

// ---- Leaving the quest ----

void CCBSceneBattle::sendRetire()
{
    // One retire at a time: later touches wait for its answer.
    if (!enterFlight()) {
        return;
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    picojson::object body;
    PlayingDungeonManager::sharedPlayingDungeonManager()->createDungeonRetirePostData(body);
    httpRequest("dungeon/escape", &body, this, callfuncND_selector(CCBSceneBattle::onDungeonRetireCompleted));
    MapLayer::bTipsDisp = true;
    Achievement::setRetire(true);
}

void CCBSceneBattle::onDungeonRetireCompleted(CCNode*, void* data)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(data));
    KvHttpResponseData* response = &reply;
    ConnectStatus* status = getConnectStatus();
    if (checkResponseError(response)) {
        if (status) {
            status->setError(true);
            status->setFlag(false);
        }
        setTouchEnabled(true);
        return;
    }
    updateServerData(response);
    updateAlbumData();
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    const bool keepExp = dungeon->getGetExpAtEscape();
    // A settlement without a readable result: the error dialog, the run left as it was.
    if (keepExp && !DungeonClearInfo::saveByServerData(response)) {
        if (status) {
            status->setError(true);
            status->setFlag(false);
        }
        openUnreadableReplyDialog(response->getResultCode());
        setTouchEnabled(true);
        return;
    }
    dungeon->unset();
    BattleManager::sharedBattleManager()->reset();
    ToolManager::sharedToolManager()->resetTools();
    if (status) {
        status->setFlag(false);
    }
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    CCDirector::sharedDirector()->popScene();
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    if (keepExp) {
        scenes->openScene("CCBSceneQuestResult.ccbi", nullptr, nullptr);
        return;
    }
    if (CCScene* home = scenes->createScene(scenes->getSceneFilePath("CCBSceneMyPage.ccbi"), nullptr, nullptr)) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kLeaveFade, home));
    }
}

void CCBSceneBattle::updateAlbumData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int id : PlayingDungeonManager::sharedPlayingDungeonManager()->getEncounteredEnemyList()) {
        const std::string key = std::to_string(KvMasterDataManager::sharedMasterDataManager()->getMonsterDataNo(id));
        SaveMonsterLibraryData seen;
        if (!save->getMonsterLibraryData(key, &seen) || seen.state == 0) {
            seen.state = 1;
            save->setMonsterLibraryData(key, &seen);
        }
    }
}

void CCBSceneBattle::gotoLoading()
{
    // The battle's speed stays behind: the loading scene and those after it run at full speed.
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CCDirector::sharedDirector()->popScene();
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    if (CCScene* loading = scenes->createScene(scenes->getSceneFilePath("CCBSceneLoading.ccbi"), nullptr, nullptr)) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kLeaveFade, loading));
    }
}
