#include "ccb/scene/CCBSceneQuestResult.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBRankUpObj.h"
#include "ccb/scene/CCBSceneGetWarriorDirection.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsButtonMember.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "common/QuorvathCommon.h"
#include "common/ServerNumbers.h"
#include "common/TexturePhaseOuter.h"
#include "data/DataManagers.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "data/MasterSkillData.h"
#include "data/MasterUserRankExpData.h"
#include "data/MissionData.h"
#include "data/MissionRewardData.h"
#include "data/MissionRewardGroupData.h"
#include "data/MonsterParameter.h"
#include "data/ShownLevels.h"
#include "data/MissionManager.h"
#include "data/SaveMonsterFields.h"
#include "data/SaveOptionData.h"
#include "data/TipsMessage.h"
#include "data/QuorvathAddCharacter.h"
#include "data/SaveFriendData.h"
#include "data/SaveQuestInfoData.h"
#include "data/SaveTeamData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouch.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "map/MapLayer.h"
#include "ccb/obj/CCBQuestMissionObj.h"
#include "platform/android/Achievement.h"

using namespace engine;

namespace {

const char* const kQuestResultSceneFile = "CCBSceneQuestResult.ccbi";
const char* const kQuestFile = "CCBSceneQuest.ccbi";
const char* const kStatusFile = "CCBSceneStatus.ccbi";
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kGrey = {166, 166, 166};
constexpr float kGaugeWidth = 176.f;
constexpr float kCountSeconds = 0.3f;
constexpr float kCardStep = 0.02f;
constexpr int kFriendPointMax = 10000;
constexpr int kFirstFriendQuest = 10010201;
constexpr int kFirstFriendTutorial = 6;
constexpr int kExtraQuestBase = 90000000;
constexpr int kTopZ = 0x3fffffff;
// Reward kinds of missions.
constexpr int kRewardGold = 1;
constexpr int kRewardFriendPt = 2;
constexpr int kRewardStone = 3;
constexpr int kRewardFStone = 6;

// The pictures dropped before the quest selection opens.
const char* const kPhasedOut[] = {
    "images/layout/resources-auto/QuestResult.png",     "images/layout/resources-iphonehd/QuestResult.png",
    "images/layout/resources-auto/GetMonster.png",      "images/layout/resources-iphonehd/GetMonster.png",
    "images/layout/resources-auto/Background.png",      "images/layout/resources-iphonehd/Background.png",
    "images/layout/resources-auto/PowerUp.png",         "images/layout/resources-iphonehd/PowerUp.png",
    "images/worldmap/resources-auto/area_001.png",      "images/worldmap/resources-auto/area_002.png",
    "images/worldmap/resources-auto/area_003.png",      "images/worldmap/resources-auto/area_004.png",
    "images/worldmap/resources-auto/area_005.png",      "images/worldmap/resources-auto/area_006.png",
    "images/worldmap/resources-auto/area_007.png",      "images/worldmap/resources-auto/area_008.png",
    "images/worldmap/resources-auto/area_009.png",      "images/worldmap/resources-auto/area_010.png",
    "images/worldmap/resources-auto/area_011.png",      "images/worldmap/resources-auto/area_012.png",
    "images/worldmap/resources-auto/area_013.png",      "images/worldmap/resources-auto/area_014.png",
    "images/worldmap/resources-auto/area_015.png",      "images/worldmap/resources-auto/area_201.png",
    "images/worldmap/resources-auto/area_202.png",      "images/worldmap/resources-auto/area_203.png",
    "images/worldmap/resources-auto/area_204.png",      "images/worldmap/resources-auto/area_205.png",
    "images/worldmap/resources-auto/area_206.png",
};


std::string number(long long n)
{
    char out[32];
    std::snprintf(out, sizeof out, "%lld", n);
    return out;
}

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

// The cleared mission ids of the result, in order.
std::vector<int> clearedMissions()
{
    std::vector<int> ids;
    for (const std::string& id : MissionManager::split(DungeonClearInfo::clearMissionIds, ",")) {
        if (!id.empty()) {
            ids.push_back(std::atoi(id.c_str()));
        }
    }
    return ids;
}

// The rewards of the mission summed by kind.
int missionReward(int missionId, int kind)
{
    MissionData mission;
    MissionRewardGroupData rewards;
    if (!master()->getMissionData(missionId, &mission) ||
        !master()->getMissionRewardData(mission.mission_reward_id, &rewards)) {
        return 0;
    }
    int sum = 0;
    for (const MissionRewardData& reward : rewards.rewards) {
        sum += reward.reward_type == kind ? reward.reward_count : 0;
    }
    return sum;
}

CCBAnimationManager* managerOf(CCNode* node)
{
    return node ? dynamic_cast<CCBAnimationManager*>(node->getUserObject()) : nullptr;
}

} // namespace

const CCBSceneQuestResult::Texts CCBSceneQuestResult::kTexts = {
    kQuestResultSceneFile,
    "CCBSCENEQUESTRESULT_1467_0", false,
    "CCBSCENEQUESTRESULT_1468_0", "CCBSCENEQUESTRESULT_1470_0", "CCBSCENEQUESTRESULT_1471_0",
    "CCBSCENEQUESTRESULT_1474_0", "CCBSCENEQUESTRESULT_1476_0",
    "CCBSCENEQUESTRESULT_1482_0", "CCBSCENEQUESTRESULT_1484_0",
    "CCBSCENEQUESTRESULT_1497_0", "CCBSCENEQUESTRESULT_1499_0",
    "CCBSCENEQUESTRESULT_1503_0", "CCBSCENEQUESTRESULT_1505_0",
    "CCBSCENEQUESTRESULT_1509_0", "CCBSCENEQUESTRESULT_1511_0",
    "CCBSCENEQUESTRESULT_752_0", "CCBSCENEQUESTRESULT_754_0", "me_0004",
    "CCBSCENEQUESTRESULT_1797_0",
    "CCBSCENEQUESTRESULT_848_0", "CCBSCENEQUESTRESULT_851_0",
    "CCBSCENEQUESTRESULT_2951_0", "CCBSCENEQUESTRESULT_2977_0",
    "CCBSCENEQUESTRESULT_2963_0", "CCBSCENEQUESTRESULT_2968_0",
};

CCBSceneQuestResult::CCBSceneQuestResult()
{
    m_friendConnect = ConnectStatus::create();
    m_friendConnect->retain();
    SavePlayerData player;
    save()->getPlayerData(&player);
    for (int missionId : clearedMissions()) {
        m_missionGold += missionReward(missionId, kRewardGold);
        m_missionStone += missionReward(missionId, kRewardStone);
        m_missionFStone += missionReward(missionId, kRewardFStone);
        m_missionFriendPt += missionReward(missionId, kRewardFriendPt);
    }
    m_header = player;
    // The totals before the quest, never below zero whatever the reply said.
    m_header.coin = ServerNumbers::left(DungeonClearInfo::totalCoin,
                                        int64_t{DungeonClearInfo::getCoin} + m_missionGold);
    m_header.stone = ServerNumbers::left(DungeonClearInfo::totalStone,
                                         int64_t{DungeonClearInfo::getStone} + m_missionStone);
    m_header.fstone = ServerNumbers::left(DungeonClearInfo::totalFStone,
                                          int64_t{DungeonClearInfo::getFStone} + m_missionFStone);
    m_header.exp = ServerNumbers::left(DungeonClearInfo::totalExp, DungeonClearInfo::getExp);
    m_header.rank = DungeonClearInfo::nowRank;
    m_header.stamina = DungeonClearInfo::nowStamina;
    m_header.staminaMax = DungeonClearInfo::nowStaminaMax;
    CCBScenePartsHeader::setNowPlayerUpdate(false);
    CCBScenePartsHeader::setFixingPlayerData(m_header);
}

CCBSceneQuestResult::~CCBSceneQuestResult()
{
    closeDialog();
    CC_SAFE_RELEASE(m_friendConnect);
    for (CCBGetCardIconObj* card : m_cards) {
        card->setDelegate(nullptr);
        card->release();
    }
    for (CCBScenePartsButtonMember* panel : m_panels) {
        panel->release();
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneQuestResult::boundMembers()
{
    return {
        boundMember("m_ccbLabelScenarioName", m_ccbLabelScenarioName),
        boundMember("m_ccbLabelAreaName", m_ccbLabelAreaName),
        boundMember("m_ccbLabelGetCoin", m_ccbLabelGetCoin),
        boundMember("m_ccbLabelGetExp", m_ccbLabelGetExp),
        boundMember("m_ccbSpriteGaugeGetExp", m_ccbSpriteGaugeGetExp),
        boundMember("m_ccbLabelNextExp", m_ccbLabelNextExp),
        boundMember("m_ccbRunkUpObj", m_ccbRunkUpObj),
        boundMember("_ccbMenuItemBG", _ccbMenuItemBG),
        boundMember("_ccbGetWarriorNode", _ccbGetWarriorNode),
        boundMember("_ccbPlayerName", _ccbPlayerName),
        boundMember("_ccbPlayerLevel", _ccbPlayerLevel),
        boundMember("_ccbMessageArea", _ccbMessageArea),
        boundMember("_ccbMessage", _ccbMessage),
        boundMember("m_ccbSpecialCond", m_ccbSpecialCond),
        boundMember("m_ccbGetCoin", m_ccbGetCoin),
        boundMember("m_ccbLabelCaption", m_ccbLabelCaption),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbWarriorNode", _ccbWarriorNode),
        boundMember("_ccbBg", _ccbBg),
    };
}

bool CCBSceneQuestResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneQuestResult::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneQuestResult::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCBScenePartsHeader* CCBSceneQuestResult::header() const { return _ccbHeader; }

void CCBSceneQuestResult::showHeaderRecord(bool redraw)
{
    CCBScenePartsHeader::setFixingPlayerData(m_header);
    if (redraw && header()) {
        header()->updateStatusHeader();
    }
}

void CCBSceneQuestResult::setHeaderLive()
{
    CCBScenePartsHeader::setNowPlayerUpdate(true);
    if (header()) {
        header()->updateStatusHeader();
    }
}

void CCBSceneQuestResult::setHeaderLevelUp(bool levelUp)
{
    if (header()) {
        header()->setIsLevelUp(levelUp);
    }
}

void CCBSceneQuestResult::setHeaderReEnter()
{
    if (header()) {
        header()->setReEnterFlag(true);
    }
}

// ---- Entry and exit ----

void CCBSceneQuestResult::onEnter()
{
    CCBSceneLayer::onEnter();
    if (m_returning) {
        return;
    }
    setKeypadEnabled(false);
    const float height = designHeight();
    if (height == 480.f || height == 512.f) {
        for (CCNode* node : {static_cast<CCNode*>(m_ccbLabelAreaName), static_cast<CCNode*>(m_ccbLabelScenarioName),
                             m_ccbSpecialCond}) {
            if (node) {
                node->setPositionY(node->getPositionY() + 5.f);
            }
        }
    }
    setAnimationManager(getUserObject(), this);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.area = DungeonClearInfo::areaId;
    info.quest = DungeonClearInfo::questId;
    info.selectFriend = DungeonClearInfo::friendId;
    save()->setQuestInfoData(&info);
    if (QuorvathCommon::isReleaseNewWorldQuest(DungeonClearInfo::questId) && DungeonClearInfo::firstClearFlag) {
        createAreaMap(QuorvathCommon::getReleaseNewWorldQuestId(), false);
    } else {
        createAreaMap(DungeonClearInfo::questId, false);
    }
    initResult();
    BattleManager::sharedBattleManager()->reset();
    if (m_ccbLabelCaption) {
        m_ccbLabelCaption->setString(text("CCBSCENEQUESTRESULT_63_0").c_str());
    }
}

void CCBSceneQuestResult::onEnterTransitionDidFinish()
{
    CCBSceneLayer::onEnterTransitionDidFinish();
    if (m_returning) {
        m_returning = false;
        runTimeline("SceneFromStatus");
        m_step = m_returnStep;
        return;
    }
    scheduleUpdate();
}

void CCBSceneQuestResult::onExit()
{
    if (m_returning) {
        CCLayer::onExit();
        return;
    }
    for (CCBCountNumObj* counter : {m_ccbLabelGetCoin, m_ccbLabelGetExp, m_ccbLabelNextExp}) {
        if (counter) {
            counter->setDelegate(nullptr);
        }
    }
    if (m_ccbSpriteGaugeGetExp) {
        m_ccbSpriteGaugeGetExp->setDelegate(nullptr);
    }
    for (CCBScenePartsButtonMember* panel : m_panels) {
        if (panel->getGauge()) {
            panel->getGauge()->setDelegate(nullptr);
        }
    }
    for (CCBGetCardIconObj* card : m_cards) {
        card->setDelegate(nullptr);
    }
    CCBSceneLayer::onExit();
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
}

void CCBSceneQuestResult::keyBackClicked()
{
    if (m_dialog && m_dialog->getChildContentsByName("friend_entry_no")) {
        pressedDialogButtonName("friend_entry_no");
    }
}

bool CCBSceneQuestResult::loadRank(int rank)
{
    char id[32];
    std::snprintf(id, sizeof id, "UR%06d", rank);
    m_rankData = MasterUserRankExpData();
    const bool found = master()->getUserRankExpData(id, &m_rankData);
    m_span = m_rankData.diff_exp + m_rankData.necessary_exp;
    return found;
}

// The share of the rank still needed after the step; 0 when the rank has no span.
float CCBSceneQuestResult::gaugePercent(int inside, int step) const
{
    return m_span > 0 ? static_cast<float>(m_span - step - inside) * 100.f / static_cast<float>(m_span) : 0.f;
}

void CCBSceneQuestResult::initResult()
{
    for (CCBCountNumObj* counter : {m_ccbLabelGetCoin, m_ccbLabelGetExp, m_ccbLabelNextExp}) {
        if (counter) {
            counter->clear();
            counter->setDelegate(this);
            counter->setFormatType(CCBCountNumObj::kFormatComma);
        }
    }
    for (CCBCountNumObj* counter : {m_ccbLabelGetCoin, m_ccbLabelGetExp}) {
        if (counter) {
            counter->setCountSe("se_00120");
        }
    }
    m_expLeft = DungeonClearInfo::getExp;
    m_rank = DungeonClearInfo::nowRank;
    loadRank(m_rank);
    m_expInside = m_header.exp - m_rankData.accumulate_exp;
    if (m_ccbLabelNextExp) {
        m_ccbLabelNextExp->setActionNumber(m_span - m_expInside);
    }
    if (m_ccbSpriteGaugeGetExp) {
        m_ccbSpriteGaugeGetExp->setMaxX(kGaugeWidth);
        m_ccbSpriteGaugeGetExp->setDelegate(this);
        m_ccbSpriteGaugeGetExp->setActionPercent(gaugePercent(m_expInside, 0));
    }
    MasterAreaData area;
    master()->getAreaData(DungeonClearInfo::areaId, &area);
    MasterQuestData quest;
    master()->getQuestData(DungeonClearInfo::questId, &quest);
    if (m_ccbLabelAreaName) {
        m_ccbLabelAreaName->setString(area.name.c_str());
    }
    if (m_ccbLabelScenarioName) {
        m_ccbLabelScenarioName->setString(quest.name.c_str());
    }
    if (_ccbPlayerName) {
        _ccbPlayerName->setString(m_header.name.c_str());
    }
    if (_ccbPlayerLevel) {
        _ccbPlayerLevel->setString(number(m_rank).c_str());
    }
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    SaveTeamData team;
    m_members.clear();
    if (save()->getTeamDataFromSlotId(info.team, &team)) {
        for (int id : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
            savemonsterdata monster;
            if (id >= 0 && save()->getMonsterDataFromInventoryId(id, &monster, false)) {
                m_members.push_back(id);
                Achievement::getAchievementTypeData.push_back(monster.serialid);
            }
        }
    }
}

void CCBSceneQuestResult::createAreaMap(int questId, bool open)
{
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    if (info.area >= 900 && info.area <= 999) {
        if (_ccbBg) {
            if (CCSprite* picture = CCSprite::create("images/layout/GachaSteag_bg_back.png")) {
                _ccbBg->setDisplayFrame(picture->displayFrame());
            }
        }
        return;
    }
    CCBQuestArea* map = replaceAreaMap();
    if (!map) {
        return;
    }
    m_areaMap = map;
    if (open) {
        map->runActionQuestOpen(questId);
    } else {
        map->runActionSceneIdle(questId);
    }
    map->setScale(0.75f);
    MasterQuestData quest;
    master()->getQuestData(questId, &quest);
    const CCPoint point = map->getQuestPoint(questId);
    const CCSize size = _ccbWorldViewNode->getContentSize();
    map->setPosition(CCPoint(size.width / 2 - point.x * 0.75f + static_cast<float>(quest.adjust_x),
                             size.height / 2 - point.y * 0.75f + static_cast<float>(quest.adjust_y)));
}

CCBQuestArea* CCBSceneQuestResult::replaceAreaMap()
{
    if (!_ccbWorldViewNode) {
        return nullptr;
    }
    char path[64];
    std::snprintf(path, sizeof path, "interface/worldmap/CCBMapArea%03d.ccbi", DungeonClearInfo::areaId);
    auto* map = dynamic_cast<CCBQuestArea*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path));
    if (map) {
        _ccbWorldViewNode->removeAllChildrenWithCleanup(true);
        _ccbWorldViewNode->addChild(map);
    }
    return map;
}

// ---- Sound and text helpers ----

bool CCBSceneQuestResult::jinglePlays() const { return CriManager::sharedCriManager()->playingME(); }

void CCBSceneQuestResult::playJingle(const char* cue)
{
    CriManager::sharedCriManager()->playADXME(cue, false, 0.f);
}

void CCBSceneQuestResult::startGaugeSound(float interval)
{
    m_gaugeSoundInterval = interval;
    m_gaugeSoundWait = 0.f;
}

void CCBSceneQuestResult::stopGaugeSound() { m_gaugeSoundInterval = 0.f; }

void CCBSceneQuestResult::hideMessage()
{
    if (_ccbMessage) {
        _ccbMessage->close();
        _ccbMessage->setVisible(false);
    }
    if (_ccbMessageArea) {
        _ccbMessageArea->setVisible(false);
    }
}

void CCBSceneQuestResult::writeMessageLines(const std::vector<std::pair<std::string, ccColor3B>>& parts)
{
    if (!_ccbMessage) {
        return;
    }
    for (const auto& part : parts) {
        if (part.first == CCBScenePartsMessageText::kNewline) {
            _ccbMessage->newline();
        } else {
            _ccbMessage->append(part.first.c_str(), part.second);
        }
    }
    _ccbMessage->setVisible(true);
    if (_ccbMessageArea) {
        _ccbMessageArea->setVisible(true);
    }
}

void CCBSceneQuestResult::addHeaderGold(int gold, int stone, int fstone)
{
    m_header.coin = ServerNumbers::grant(m_header.coin, gold);
    m_header.stone = ServerNumbers::grant(m_header.stone, stone);
    m_header.fstone = ServerNumbers::grant(m_header.fstone, fstone);
    showHeaderRecord(true);
}

// ---- The steps ----

void CCBSceneQuestResult::update(float dt)
{
    for (float* lock : {&m_userLock, &m_memberLock, &m_firstClearLock, &m_missionLock}) {
        *lock = std::max(0.f, *lock - dt);
    }
    if (m_userLock == 0.f && m_step == 48 && m_userLockRunning) {
        m_userLockRunning = false;
        m_step = 49;
        rankUpLockReleased();
    }
    if (m_gaugeSoundInterval > 0.f) {
        m_gaugeSoundWait -= dt;
        if (m_gaugeSoundWait <= 0.f) {
            if (!jinglePlays()) {
                playSE("se_00120");
            }
            m_gaugeSoundWait = m_gaugeSoundInterval;
        }
    }
    if (m_step == 18 && m_cardWait > 0.f) {
        m_cardWait -= dt;
        if (m_cardWait <= 0.f) {
            m_step = 19;
        }
    }
    runStep();
    if (m_dialog && m_friendDialogShown && !m_firstFriendChecked) {
        checkFirstFriendTutorial();
    }
}

void CCBSceneQuestResult::runStep()
{
    switch (m_step) {
    case 1:
        startGoldCount();
        break;
    case 3:
        startGauge();
        break;
    case 5:
        openFirstClearOrGoldLimit();
        break;
    case 8:
        showMemberPanels();
        break;
    case 9:
        memberLevelUp();
        break;
    case 11:
        endMemberGauges();
        break;
    case 13:
        showMemberStats();
        break;
    case 14:
        showMemberStatus();
        break;
    case 15:
        showSkillNews();
        break;
    case 16:
        for (CCBScenePartsButtonMember* panel : m_panels) {
            panel->showSkillMessages(this);
        }
        m_step = 56;
        break;
    case 17:
        showMonstersGot();
        break;
    case 18:
        if (m_cards.empty() && m_cardWait <= 0.f) {
            showCards();
        }
        break;
    case 19:
        m_step = 20;
        break;
    case 20:
        openNextCard();
        break;
    case 22:
        m_step = 30;
        break;
    case 30:
        if (!m_dialog) {
            m_step = 31;
        }
        break;
    case 32:
        if (!_ccbWarriorNode || !_ccbWarriorNode->isVisible()) {
            m_step = 33;
        }
        break;
    case 33:
        startMissions();
        break;
    case 35:
        m_step = 36;
        break;
    case 36:
        openFriendPointDialog();
        break;
    case 38:
        sendFriendRequest();
        break;
    case 39:
        checkFriendRequestResult();
        break;
    case 40:
        if (!m_dialog) {
            m_step = 41;
        }
        break;
    case 41:
        releaseNewWorldOrGoOn();
        break;
    case 61:
        if (!m_areaMap || !m_areaMap->isBusy()) {
            hideMessage();
            m_step = 62;
        }
        break;
    case 62:
        openTipPanelOrGoOn();
        break;
    case 59:
        showSupportMessage();
        break;
    case 45:
        chooseNextScene();
        m_step = 46;
        break;
    default:
        break;
    }
}

void CCBSceneQuestResult::startGoldCount()
{
    m_step = 2;
    addHeaderGold(DungeonClearInfo::totalCoin - m_missionGold - m_header.coin, 0, 0);
    if (!Achievement::getRetire()) {
        SaveFriendData helper;
        if (save()->getFriendData(number(DungeonClearInfo::friendId), &helper, true)) {
            Achievement::getAchievementTypeData.push_back(helper.leader.serialid);
        }
        Achievement::unlockAchievementQuest(DungeonClearInfo::questId);
        Achievement::sendAchievement();
        Achievement::sendAchievementSkill();
        Achievement::sendAchievementType();
    }
    // Last: no gold ends the count at once, and its end moves step 2 on.
    if (m_ccbLabelGetCoin) {
        m_ccbLabelGetCoin->setActionAddNumber(DungeonClearInfo::getCoin, kCountSeconds);
    }
}

void CCBSceneQuestResult::showMemberPanels()
{
    setHeaderLive();
    buildMemberPanels();
    m_step = 57;
    runTimeline("SceneMemberExp");
}

void CCBSceneQuestResult::endMemberGauges()
{
    for (CCBScenePartsButtonMember* panel : m_panels) {
        panel->stopAllAnimations();
    }
    for (size_t i = 0; i < m_panels.size(); ++i) {
        savemonsterdata monster;
        save()->getMonsterDataFromInventoryId(m_panels[i]->getInventoryId(), &monster, false);
        if (monster.lv > monster.before_lv) {
            m_panels[i]->showLevelUp(nullptr);
        }
    }
    stopGaugeSound();
    m_step = 13;
}

void CCBSceneQuestResult::showMemberStatus()
{
    for (CCBScenePartsButtonMember* panel : m_panels) {
        panel->showStatus(nullptr);
    }
    m_step = 55;
    runTimeline("SceneMemberStatus");
}

void CCBSceneQuestResult::showMonstersGot()
{
    hideMessage();
    const bool any = DungeonClearInfo::getCharacterData && DungeonClearInfo::getCharacterData->count() > 0;
    writeMessageLines({{text(any ? m_texts->monsters : m_texts->noMonsters), ccWHITE}});
    m_step = 57;
    m_cardsNext = any ? 18 : 19;
    runTimeline("SceneGetMonsters");
}

void CCBSceneQuestResult::startMissions()
{
    hideMessage();
    m_missionIds = clearedMissions();
    m_missionIndex = 0;
    if (m_missionIds.empty()) {
        m_step = 35;
    } else {
        showMission();
        m_step = 34;
    }
}

void CCBSceneQuestResult::releaseNewWorldOrGoOn()
{
    if (QuorvathCommon::isReleaseNewWorldQuest(DungeonClearInfo::questId) && DungeonClearInfo::firstClearFlag) {
        createAreaMap(QuorvathCommon::getReleaseNewWorldQuestId(), true);
        m_step = 61;
    } else {
        hideMessage();
        m_step = 62;
    }
}

void CCBSceneQuestResult::openTipPanelOrGoOn()
{
    MapLayer::bTipsDisp = DungeonClearInfo::tipsDisp;
    if (MapLayer::bTipsDisp) {
        openTipPanel();
        m_step = 63;
    } else {
        m_step = 59;
    }
}

void CCBSceneQuestResult::pressedNext(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    switch (m_step) {
    case 48:
    case 49:
        if (m_userLock > 0.f) {
            return;
        }
        playSE("se_00001");
        if (m_ccbGetCoin) {
            m_ccbGetCoin->setVisible(true);
        }
        m_step = 50;
        if (CCBAnimationManager* banner = managerOf(m_ccbRunkUpObj)) {
            banner->runAnimationsForSequenceNamed("SceneRankUpOut");
        } else {
            completedAnimationSequenceNamed("SceneRankUpOut");
        }
        break;
    case 58:
        if (m_userLock > 0.f) {
            return;
        }
        playSE("se_00001");
        m_step = 5;
        break;
    case 6:
        if (m_firstClearLock > 0.f) {
            return;
        }
        playSE("se_00001");
        hideMessage();
        closeDialog();
        if (m_firstClear) {
            m_firstClear->removeFromParentAndCleanup(true);
            m_firstClear = nullptr;
        }
        if (m_ccbGetCoin) {
            m_ccbGetCoin->setVisible(true);
        }
        m_step = 8;
        break;
    case 52:
        if (!m_memberCounting || m_memberLock > 0.f) {
            return;
        }
        playSE("se_00001");
        m_step = 11;
        break;
    case 10:
        if (m_memberLock > 0.f) {
            return;
        }
        playSE("se_00001");
        m_step = 13;
        break;
    case 54:
        if (m_memberLock > 0.f) {
            return;
        }
        playSE("se_00001");
        m_step = 14;
        break;
    case 55:
        playSE("se_00001");
        m_step = 15;
        break;
    case 56:
        playSE("se_00001");
        for (CCBScenePartsButtonMember* panel : m_panels) {
            panel->setVisible(false);
        }
        m_step = 17;
        break;
    case 31:
        playSE("se_00001");
        for (CCBGetCardIconObj* card : m_cards) {
            card->setVisible(false);
        }
        if (_ccbWarriorNode) {
            _ccbWarriorNode->setVisible(false);
        }
        m_step = 32;
        break;
    case 34:
        if (m_missionLock > 0.f) {
            return;
        }
        playSE("se_00001");
        ++m_missionIndex;
        if (m_missionIndex < m_missionIds.size()) {
            showMission();
        } else {
            closeMissions();
            m_step = 35;
        }
        break;
    default:
        break;
    }
}

// ---- Player experience ----

void CCBSceneQuestResult::startGauge()
{
    if (m_userLock > 0.f) {
        return;
    }
    // A rank without a span has no further rank: nothing more can be added.
    if (m_expInside < m_span || m_span <= 0) {
        if (m_expLeft <= 0 || m_span <= 0) {
            stopGaugeSound();
            showClearBonus();
            m_step = 58;
            return;
        }
        const int step = std::min(m_expLeft, m_span - m_expInside);
        m_header.exp = m_expInside + m_rankData.accumulate_exp + step;
        showHeaderRecord(false);
        if (m_ccbLabelGetExp) {
            m_ccbLabelGetExp->setActionAddNumber(step, kCountSeconds);
        }
        if (m_ccbLabelNextExp) {
            m_ccbLabelNextExp->setActionAddNumber(-step, kCountSeconds);
        }
        if (m_ccbSpriteGaugeGetExp) {
            m_ccbSpriteGaugeGetExp->setActionPercent(gaugePercent(m_expInside, 0));
            m_ccbSpriteGaugeGetExp->setActionToPercent(gaugePercent(m_expInside, step), kCountSeconds);
        }
        m_expLeft -= step;
        m_expInside += step;
        startGaugeSound(0.1f);
        m_step = 4;
        return;
    }
    rankUp();
}

void CCBSceneQuestResult::rankUp()
{
    stopGaugeSound();
    playJingle("me_0003");
    const MasterUserRankExpData before = m_rankData;
    ++m_rank;
    loadRank(m_rank);
    m_header.rank = m_rank;
    m_header.stamina = m_rankData.max_stamina_num;
    m_header.staminaMax = m_rankData.max_stamina_num;
    showHeaderRecord(false);
    m_userLock = kLevelUpLock;
    m_userLockRunning = true;
    if (m_ccbGetCoin) {
        m_ccbGetCoin->setVisible(false);
    }
    if (m_ccbRunkUpObj) {
        m_ccbRunkUpObj->setZOrder(10);
    }
    if (CCBAnimationManager* banner = managerOf(m_ccbRunkUpObj)) {
        banner->setDelegate(this);
        banner->runAnimationsForSequenceNamed("SceneRankUpIn");
    }
    hideMessage();
    std::vector<std::pair<std::string, ccColor3B>> parts = {{m_header.name, ccWHITE}};
    if (m_texts->rankAfterNameAlways || DungeonClearInfo::getCurrentLanguage() != 1) {
        parts.push_back({text(m_texts->rankAfterName), ccWHITE});
    }
    const std::string newline = CCBScenePartsMessageText::kNewline;
    parts.insert(parts.end(), {{text(m_texts->rankBefore), ccWHITE},
                               {number(m_rank), ccYELLOW},
                               {text(m_texts->rankAfter), ccWHITE},
                               {newline, ccWHITE},
                               {text(m_texts->rankUp), ccWHITE},
                               {newline, ccWHITE}});
    if (m_rankData.max_stamina_num > before.max_stamina_num) {
        parts.insert(parts.end(), {{text(m_texts->staminaBefore), ccWHITE},
                                   {number(m_rankData.max_stamina_num), ccYELLOW},
                                   {text(m_texts->staminaAfter), ccWHITE},
                                   {newline, ccWHITE}});
    }
    if (m_rankData.max_friend_num > before.max_friend_num) {
        parts.insert(parts.end(), {{text(m_texts->friendsBefore), ccWHITE},
                                   {number(m_rankData.max_friend_num), ccYELLOW},
                                   {text(m_texts->friendsAfter), ccWHITE}});
    }
    writeMessageLines(parts);
    setHeaderLevelUp(true);
    if (_ccbPlayerLevel) {
        _ccbPlayerLevel->setString(number(m_rank).c_str());
    }
    ++m_rankUps;
    m_step = 48;
}

void CCBSceneQuestResult::showClearBonus()
{
    hideMessage();
    std::vector<std::pair<std::string, ccColor3B>> parts;
    const std::string newline = CCBScenePartsMessageText::kNewline;
    const struct {
        int value;
        const char* before;
        const char* unit;
        const char* after;
    } bonuses[] = {
        {DungeonClearInfo::itemGold, m_texts->itemGoldBefore, "G", m_texts->itemGoldAfter},
        {DungeonClearInfo::abilityGold, m_texts->abilityGoldBefore, "G", m_texts->abilityGoldAfter},
        {DungeonClearInfo::abilityExp, m_texts->abilityExpBefore, "", m_texts->abilityExpAfter},
    };
    for (const auto& bonus : bonuses) {
        if (bonus.value > 0) {
            parts.insert(parts.end(), {{text(bonus.before), ccWHITE},
                                       {number(bonus.value) + bonus.unit, ccYELLOW},
                                       {text(bonus.after), ccWHITE},
                                       {newline, ccWHITE}});
        }
    }
    if (!parts.empty()) {
        writeMessageLines(parts);
    }
}

void CCBSceneQuestResult::openFirstClearOrGoldLimit()
{
    if (DungeonClearInfo::isFirstAreaComplete) {
        if (m_ccbGetCoin) {
            m_ccbGetCoin->setVisible(false);
        }
        if (!m_firstClear) {
            m_firstClear = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
                "interface/obj/CCBPuzzleResultFirstClear.ccbi");
            if (m_firstClear) {
                m_firstClear->setPosition(CCPoint(160, 263));
                addChild(m_firstClear, 10);
                if (CCBAnimationManager* manager = managerOf(m_firstClear)) {
                    manager->runAnimationsForSequenceNamed("loop");
                }
            }
        }
        addHeaderGold(0, DungeonClearInfo::getStone, DungeonClearInfo::getFStone);
        hideMessage();
        writeMessageLines({{text(m_texts->firstClearBefore), ccWHITE},
                           {number(DungeonClearInfo::getStone + DungeonClearInfo::getFStone), ccYELLOW},
                           {" ", ccWHITE},
                           {text(m_texts->firstClearAfter), ccWHITE}});
        if (!jinglePlays()) {
            playJingle(m_texts->firstClearJingle);
            m_firstClearLock = kJingleLock;
        }
        m_step = 6;
        return;
    }
    openGoldLimitOrMembers();
}

void CCBSceneQuestResult::openGoldLimitOrMembers()
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    if (static_cast<long long>(DungeonClearInfo::getCoin) + player.coin >= kGoldLimit) {
        openTextDialog({text(m_texts->goldLimit)}, "limitOverCoin_OK");
        m_step = 57;
        return;
    }
    m_step = 8;
}

// ---- Members ----

void CCBSceneQuestResult::buildMemberPanels()
{
    for (size_t i = 0; i < m_members.size(); ++i) {
        CCBScenePartsButtonMember* panel = CCBScenePartsButtonMember::readObjFile();
        savemonsterdata monster;
        MasterMonsterData kind;
        if (!panel || !save()->getMonsterDataFromInventoryId(m_members[i], &monster) ||
            !master()->getMonsterData(monster.serialid, &kind)) {
            continue;
        }
        panel->retain();
        m_panels.push_back(panel);
        panel->setInventoryId(m_members[i]);
        panel->setName(monster.nick_name.empty() ? kind.name : monster.nick_name);
        panel->setMaxLevel(KvCommon::getRealMaxLevel(monster));
        panel->setGrowthValue(kind.grow_type);
        panel->setBeforeExp(monster.before_exp);
        for (int slot = 0; slot < 4; ++slot) {
            panel->setSkill(slot, monster.skill[slot], static_cast<int>(monster.skill_state[slot]));
        }
        savemonsterdata before = monster;
        before.lv = std::max(1, monster.before_lv);
        savemonster::rebuildStats(kind, before);
        panel->setHpSrc(before.max_hp);
        panel->setMpSrc(before.max_mp);
        panel->setAtkSrc(before.atk);
        panel->setDefSrc(before.def);
        panel->setSpdSrc(before.spd);
        panel->setIntSrc(before.intelli);
        panel->setLvSrc(before.lv);
        panel->setHpDst(monster.max_hp);
        panel->setMpDst(monster.max_mp);
        panel->setAtkDst(monster.atk);
        panel->setDefDst(monster.def);
        panel->setSpdDst(monster.spd);
        panel->setIntDst(monster.intelli);
        panel->setLvDst(monster.lv);
        panel->setPosition(memberPanelPosition(i, panel->getPartsSize()));
        addChild(panel, 1);
        int gain = 0;
        if (monster.result) {
            panel->setThumbnailDead();
            panel->setLevel(before.lv);
        } else if (before.lv >= panel->getMaxLevel()) {
            panel->setThumbnail();
            panel->setLevel(monster.lv);
        } else {
            panel->setThumbnail();
            panel->setLevel(before.lv);
            gain = std::max(0, monster.exp - monster.before_exp);
        }
        panel->setExp(monster.before_exp);
        m_panelExpLeft.push_back(gain);
        m_panelAfterLevel.push_back(monster.lv);
        if (CCBGaugeBarObj* gauge = panel->getGauge()) {
            gauge->setDelegate(this);
            const int level = panel->getLevel();
            const int need = KvCommon::calcNextLvNeedExp(level, kind.grow_type);
            const int total = KvCommon::calcNextLvNeedTotalExp(level, kind.grow_type);
            gauge->setActionPercent(need > 0 && level < panel->getMaxLevel()
                                        ? static_cast<float>(total - monster.before_exp) * 100.f / static_cast<float>(need)
                                        : 0.f);
        }
        panel->showExp(nullptr);
    }
}

CCPoint CCBSceneQuestResult::memberPanelPosition(size_t index, const CCSize& panel) const
{
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    return CCPoint(win.width / 2 + 5.f, win.height - 200.f - static_cast<float>(index) * (panel.height + 5.f));
}

void CCBSceneQuestResult::memberLevelUp()
{
    if (m_memberLock > 0.f) {
        return;
    }
    bool anyLeft = false;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        CCBScenePartsButtonMember* panel = m_panels[i];
        int& left = m_panelExpLeft[i];
        if (left <= 0) {
            continue;
        }
        startGaugeSound(0.01f);
        m_memberCounting = true;
        const float growth = panel->getGrowthValue();
        const int level = panel->getLevel();
        const int need = KvCommon::calcNextLvNeedExp(level, growth);
        const int total = KvCommon::calcNextLvNeedTotalExp(level, growth);
        const int toNext = total - panel->getExp();
        CCBGaugeBarObj* gauge = panel->getGauge();
        if (level >= panel->getMaxLevel()) {
            panel->setExp(panel->getExp() + left);
            left = 0;
            if (gauge) {
                gauge->setActionPercent(0.f);
            }
        } else if (left < toNext) {
            panel->setExp(panel->getExp() + left);
            left = 0;
            if (gauge) {
                gauge->setActionToPercent(
                    need > 0 ? static_cast<float>(total - panel->getExp()) * 100.f / static_cast<float>(need) : 0.f,
                    kCountSeconds);
            }
        } else {
            // The level is completed; a record already past it carries nothing over.
            left -= std::max(0, toNext);
            panel->setExp(std::max(panel->getExp(), total));
            panel->setLevel(level + 1);
            if (gauge) {
                gauge->setActionToPercent(0.f, kCountSeconds);
            }
        }
        if (panel->getLevel() == m_panelAfterLevel[i] && panel->getLevel() >= panel->getMaxLevel()) {
            savemonsterdata monster;
            MasterMonsterData kind;
            if (save()->getMonsterDataFromInventoryId(panel->getInventoryId(), &monster, false) &&
                master()->getMonsterData(monster.serialid, &kind)) {
                Achievement::unlockAchievementRank(kind.rarity);
            }
        }
        anyLeft = anyLeft || left > 0 || (gauge && gauge->isMoving());
    }
    if (anyLeft) {
        m_step = 52;
        return;
    }
    m_memberCounting = false;
    for (CCBScenePartsButtonMember* panel : m_panels) {
        ShownLevels::record(panel->getInventoryId(), panel->getLevel(), panel->getExp());
    }
    for (size_t i = 0; i < m_panels.size(); ++i) {
        savemonsterdata monster;
        if (save()->getMonsterDataFromInventoryId(m_panels[i]->getInventoryId(), &monster, false) &&
            monster.before_lv < monster.lv) {
            m_panels[i]->showLevelUp(nullptr);
            m_memberLevelUp = true;
        }
    }
    stopGaugeSound();
    if (m_memberLevelUp) {
        if (!jinglePlays()) {
            playJingle("me_0003");
        }
        m_memberLock = kLevelUpLock;
    }
    m_step = 10;
}

void CCBSceneQuestResult::showMemberStats()
{
    m_memberStats = false;
    for (CCBScenePartsButtonMember* panel : m_panels) {
        panel->setHpDisplay();
        panel->setMpDisplay();
        panel->setAtkDisplay();
        panel->setDefDisplay();
        panel->setSpdDisplay();
        panel->setIntDisplay();
        panel->setLvDisplay();
        panel->showParam(nullptr);
        for (int row = 0; row < CCBScenePartsButtonMember::kRowCount; ++row) {
            const auto r = static_cast<CCBScenePartsButtonMember::Row>(row);
            m_memberStats = m_memberStats || panel->getSrc(r) != panel->getDst(r);
        }
    }
    m_step = 57;
    runTimeline("SceneMemberParam");
}

void CCBSceneQuestResult::showSkillNews()
{
    for (CCBScenePartsButtonMember* panel : m_panels) {
        savemonsterdata monster;
        save()->getMonsterDataFromInventoryId(panel->getInventoryId(), &monster, false);
        int newest = 0;
        for (int slot = 0; slot < 4; ++slot) {
            if (panel->getSkillState(slot) == 2) {
                newest = std::max(newest, panel->getSkillId(slot));
            }
        }
        CCBScenePartsButtonMember::SkillMessageLine line;
        MasterSkillData skill;
        if (newest > 0) {
            master()->getSkillData(newest, &skill);
            line.parts = {{text(m_texts->newSkill), ccWHITE}, {skill.skill_name, ccYELLOW}};
        } else if (monster.next_skill == -1) {
            line.parts = {{text(m_texts->noNextSkill), kGrey}};
        } else {
            master()->getSkillData(monster.next_skill, &skill);
            line.parts = {{text(m_texts->nextSkillLevels) + number(monster.next_skill_release_level - monster.lv),
                           ccWHITE},
                          {text(m_texts->nextSkillName) + KvMacro::getArticleStr(skill.skill_name.c_str(), 0),
                           ccWHITE}};
        }
        panel->addSkillMessageLine(line);
        panel->showSkill(nullptr);
    }
    m_step = 57;
    runTimeline("SceneMemberSkill");
}

// ---- Obtained monsters ----

void CCBSceneQuestResult::showCards()
{
    CCArray* obtained = DungeonClearInfo::getCharacterData;
    const int count = obtained ? static_cast<int>(obtained->count()) : 0;
    float longest = 0.f;
    for (int i = 0; i < count; ++i) {
        auto* character = dynamic_cast<QuorvathAddCharacter*>(obtained->objectAtIndex(i));
        CCBGetCardIconObj* card = character ? CCBGetCardIconObj::readObjFile() : nullptr;
        if (!card) {
            continue;
        }
        const bool isNew = character->getGetNew();
        card->retain();
        card->setDelegate(this);
        card->initWithCharacterData(character, _ccbGetWarriorNode ? _ccbGetWarriorNode : this, i, count, isNew);
        m_cards.push_back(card);
        const int kind = std::atoi(character->getSerialId().c_str());
        Achievement::unlockAchievementMonster(kind, 5);
        Achievement::unlockAchievementMonster(kind, 6);
        longest = std::max(longest, kCountSeconds + kCardStep * static_cast<float>(i));
    }
    m_cardWait = longest;
    if (m_cards.empty()) {
        m_step = 19;
    }
}

void CCBSceneQuestResult::openNextCard()
{
    if (m_cardIndex >= m_cards.size()) {
        m_step = 22;
        return;
    }
    playSE("se_00016");
    m_step = 21;
    m_cards[m_cardIndex]->openAction();
}

void CCBSceneQuestResult::compCharacterOpen(CCBGetCardIconObj* card)
{
    (void)card;
    if (m_step == 21) {
        ++m_cardIndex;
        m_step = 20;
    }
}

void CCBSceneQuestResult::getNewCharacter(CCBGetCardIconObj* card)
{
    if (!card || !card->getCharacter()) {
        return;
    }
    CCDictionary* parameter = CCBSceneGetWarriorDirection::createParameterFromInventoryId(
        card->getCharacter()->getInventryID(), m_texts->sceneFile, "SceneIn", true);
    parameter->setObject(CCInteger::create(1), "scenePop");
    parameter->setObject(CCInteger::create(1), "getNew");
    parameter->setObject(CCInteger::create(1), "sceneClose");
    setHeaderReEnter();
    m_returning = true;
    m_returnStep = 20;
    if (m_step == 21) {
        ++m_cardIndex;
    }
    CCBSceneManager::sharedCCBSceneManager()->pushScene(kStatusFile, nullptr, parameter);
}

// ---- Missions ----

void CCBSceneQuestResult::showMission()
{
    const float height = designHeight();
    const float lift = height == 480.f ? 0.f : height == 512.f ? 32.f : 88.f;
    if (!m_missionBanner) {
        m_missionBanner = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/sceneparts/CCBScenePartsMissionClear.ccbi");
        if (m_missionBanner) {
            m_missionBanner->setPosition(CCPoint(160, 242 + lift));
            addChild(m_missionBanner, 10);
        }
    }
    if (CCBAnimationManager* manager = managerOf(m_missionBanner)) {
        manager->runAnimationsForSequenceNamed("SceneIn");
    }
    if (!m_missionPanel) {
        if (CCBQuestMissionObj* panel = CCBQuestMissionObj::readObjFile()) {
            m_missionPanel = panel;
            panel->setPosition(CCPoint(150, 142 + lift));
            addChild(panel, 10);
        }
    }
    const int missionId = m_missionIds[m_missionIndex];
    MissionData mission;
    master()->getMissionData(missionId, &mission);
    const std::vector<int> values = {mission.mission_condition_1, mission.mission_condition_2,
                                     mission.mission_condition_3};
    MissionManager* missions = MissionManager::sharedMissionManager();
    const std::string reward = missions->getMissionReward(mission.mission_reward_id);
    if (auto* panel = dynamic_cast<CCBQuestMissionObj*>(m_missionPanel)) {
        panel->setIcon("images/layout/" + missions->getIconResourceName(mission.quest_id, missionId, false) + ".png");
        panel->setMissionName(missions->getMissionName(mission.mission_type, values));
        panel->setMissionStateString(missions->getMissionStateComplete(mission.mission_type, values));
        panel->setClearVisible(false);
        panel->setBaseNonCompleteVisible(true);
        panel->setBaseCompleteVisible(false);
        panel->setGlayOut(false);
        panel->setMissionReward(reward);
    }
    addHeaderGold(missionReward(missionId, kRewardGold), missionReward(missionId, kRewardStone),
                  missionReward(missionId, kRewardFStone));
    Achievement::unlockAchievementGold(m_header.coin);
    hideMessage();
    writeMessageLines({{reward, ccYELLOW},
                       {" ", ccWHITE},
                       {CCBScenePartsMessageText::kNewline, ccWHITE},
                       {text("CCBSCENEQUESTRESULT_3364_1"), ccWHITE}});
    if (!jinglePlays()) {
        playJingle("me_0004");
        m_missionLock = kJingleLock;
    }
}

void CCBSceneQuestResult::closeMissions()
{
    for (CCNode** node : {&m_missionBanner, &m_missionPanel}) {
        if (*node) {
            (*node)->removeFromParentAndCleanup(true);
            *node = nullptr;
        }
    }
    hideMessage();
}

// ---- Friend points and the friend request ----

DialogObj* CCBSceneQuestResult::newDialog(float y)
{
    closeDialog();
    m_dialog = DialogObj::dialogWithFrameNode(this, 1);
    m_dialog->retain();
    m_dialog->setDelegate(this);
    m_dialog->setPosition(CCPoint(160, y));
    addChild(m_dialog, kTopZ);
    return m_dialog;
}

void CCBSceneQuestResult::closeDialog()
{
    if (!m_dialog) {
        return;
    }
    m_dialog->setDelegate(nullptr);
    if (m_dialog->isOpen()) {
        m_dialog->close();
    }
    m_dialog->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_dialog);
}

void CCBSceneQuestResult::openTextDialog(const std::vector<std::string>& lines, const char* buttonName)
{
    DialogObj* dialog = newDialog(240.f);
    const char* ids[] = {"info_1", "info_2", "info_3"};
    for (size_t i = 0; i < lines.size() && i < 3; ++i) {
        dialog->addItemString(lines[i], ccWHITE, ids[i]);
    }
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
}

void CCBSceneQuestResult::openFriendPointDialog()
{
    SaveFriendData helper;
    save()->getFriendData(number(DungeonClearInfo::friendId), &helper, true);
    if (DungeonClearInfo::getFriendPt <= 0) {
        m_step = 41;
        return;
    }
    if (_ccbMenuItemBG) {
        if (auto* control = dynamic_cast<CCControl*>(_ccbMenuItemBG)) {
            control->setEnabled(false);
        }
    }
    hideMessage();
    const float height = designHeight();
    DialogObj* dialog = newDialog(height == 480.f || height == 512.f ? 190.f : 240.f);
    const bool friendOf = DungeonClearInfo::isFriend != 0;
    dialog->addItemString(text("DIALOGITEMTEXT_44_0"), ccYELLOW, "info_1");
    dialog->addItemString(text(friendOf ? "CCBSCENEQUESTRESULT_1608_0" : "CCBSCENEQUESTRESULT_1610_0"), ccWHITE,
                          "info_2");
    MonsterParameter* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSaveData(helper.leader);
    dialog->addItemUserInfoBar(DungeonClearInfo::friendlevel, DungeonClearInfo::isFriend,
                               DungeonClearInfo::friendActive, DungeonClearInfo::friendName, leader, this, "info_3");
    const int points = std::max(0, DungeonClearInfo::getFriendPt - m_missionFriendPt);
    dialog->addItemString(KvMacro::formatCounted(text("DIALOGITEMTEXT_108_0"), {static_cast<int64_t>(points)}),
                          ccYELLOW, "info_4");
    dialog->addItemString(text("DIALOGITEMTEXT_123_0"), ccWHITE, "info_5");
    SavePlayerData player;
    save()->getPlayerData(&player);
    char owned[32];
    if (player.friendPt >= kFriendPointMax) {
        std::snprintf(owned, sizeof owned, "%d/%d", kFriendPointMax, kFriendPointMax);
        dialog->addItemString(owned, ccWHITE, "info_5.1");
        dialog->addItemString(text("DIALOGITEMTEXT_109_0"), kRed, "info_5.2");
    } else {
        std::snprintf(owned, sizeof owned, "%d/%d", player.friendPt, kFriendPointMax);
        dialog->addItemString(owned, ccWHITE, "info_5.1");
    }
    if (friendOf) {
        DialogCustomBtnSeting buttons[] = {{"OK", "friend_point_ok", kStrongButton}};
        dialog->addItemButtonGroupSetings(buttons, 1, "button");
    } else {
        dialog->addItemString(text("CCBSCENEQUESTRESULT_1673_0"), ccWHITE, "info_6");
        dialog->addItemString(text("CCBSCENEQUESTRESULT_1674_0"), ccWHITE, "info_7");
        DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "friend_entry_no", kBlueButton},
                                           {text("DIALOGITEMTEXT_131_0"), "friend_entry_yes", kStrongButton}};
        dialog->addItemButtonGroupSetings(buttons, 2, "button");
        setKeypadEnabled(true);
    }
    dialog->open();
    m_friendDialogShown = true;
    m_step = 37;
}

void CCBSceneQuestResult::thumbnailTapEvent(ThumbnailSprite* sender, CCTouch* touch)
{
    (void)sender;
    (void)touch;
    CCDictionary* parameter =
        CCBSceneStatus::createParameterFromFriendId(DungeonClearInfo::friendId, "CCBSceneQuestFriendHelp.ccbi", "SceneIdle");
    parameter->setObject(CCInteger::create(1), "scenePop");
    m_returning = true;
    m_returnStep = m_step;  // the friend-point dialog stays up
    CCBSceneManager::sharedCCBSceneManager()->pushScene(kStatusFile, nullptr, parameter);
}

void CCBSceneQuestResult::sendFriendRequest()
{
    if (m_friendConnect->getFlag()) {
        return;
    }
    m_friendConnect->setFlag(true);
    m_friendConnect->setError(false);
    m_friendConnect->setResultCode(0);
    picojson::object friendEntry;
    friendEntry["usrId"] = picojson::value(number(DungeonClearInfo::friendId));
    picojson::object body;
    body["friend"] = picojson::value(friendEntry);
    httpRequest("friend/request", &body, this, callfuncND_selector(CCBSceneQuestResult::onFriendRequestCompleted));
    m_step = 39;
}

void CCBSceneQuestResult::onFriendRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_friendConnect->setFlag(false);
    if (checkResponseError(&reply)) {
        m_friendConnect->setError(true);
        return;
    }
    m_friendConnect->setResultCode(reply.getResultCode());
    updateServerData(&reply);
}

void CCBSceneQuestResult::checkFriendRequestResult()
{
    if (m_friendConnect->getFlag()) {
        return;
    }
    if (m_friendConnect->getError()) {
        if (!isConnectionErrorDialogOpen()) {
            m_friendConnect->setError(false);
            m_step = 36;
        }
        return;
    }
    const int code = m_friendConnect->getResultCode();
    const struct {
        int code;
        const char* key;
    } refusals[] = {{47, "CCBSCENEQUESTRESULT_1017_0"},
                    {46, "CCBSCENEQUESTRESULT_1022_0"},
                    {64, "CCBSCENEQUESTRESULT_1027_0"},
                    {65, "CCBSCENEQUESTRESULT_1034_0"}};
    if (code == 45) {
        openTextDialog({text("CCBSCENEQUESTRESULT_1727_0"), text("CCBSCENEQUESTRESULT_1728_0"),
                        text("CCBSCENEQUESTRESULT_1729_0")},
                       "friends_friend_over_ok");
        m_step = 40;
        return;
    }
    if (code == 25) {
        openTextDialog({text("CCBSCENEQUESTRESULT_1701_0"), text("CCBSCENEQUESTRESULT_1702_0"),
                        text("CCBSCENEQUESTRESULT_1703_0")},
                       "my_friend_over_ok");
        m_step = 40;
        return;
    }
    for (const auto& refusal : refusals) {
        if (refusal.code == code) {
            std::string line = text(refusal.key);
            if (code == 65) {
                line += DungeonClearInfo::friendName;
            }
            openTextDialog({text("CCBSCENEQUESTRESULT_1753_0"), line}, "friends_friend_over_ok");
            m_step = 40;
            return;
        }
    }
    m_step = 41;
}

// ---- Tip, support message and the first-friend tutorial ----

void CCBSceneQuestResult::openTipPanel()
{
    setTouchEnabled(false);
    if (!m_tips) {
        m_tips = dynamic_cast<CCBScenePartsAbandon*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsAbandon::kFile));
        if (!m_tips) {
            m_step = 59;
            return;
        }
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        m_tips->setPosition(CCPoint(win.width / 2, win.height / 2 - 50.f));
        addChild(m_tips, INT_MAX);
    }
    m_tips->setDelegate(this);
    m_tips->showNextTip();
    m_tips->setVisible(true);
    if (CCBAnimationManager* manager = managerOf(m_tips)) {
        manager->runAnimationsForSequenceNamed("ScenePopIn");
    }
}

void CCBSceneQuestResult::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_step != 63 || !m_tips) {
        return;
    }
    playSE("se_00001");
    m_tips->setVisible(false);
    MapLayer::bTipsDisp = false;
    DungeonClearInfo::tipsDisp = false;
    m_step = 59;
}

void CCBSceneQuestResult::showSupportMessage()
{
    hideMessage();
    if (!m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
        m_touchRegistered = true;
    }
    if (!m_support) {
        m_support = dynamic_cast<CCBScenePartsSupportMessage*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
        if (m_support) {
            m_support->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2, 150));
            addChild(m_support, INT_MAX);
        }
    }
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    if (m_support) {
        m_support->showMessage(80);
    }
    if (m_support && info.isFirstQuestComplete && m_support->isVisible()) {
        m_step = 60;
        return;
    }
    dropSupportMessage();
    m_step = 45;
}

void CCBSceneQuestResult::dropSupportMessage()
{
    setTouchEnabled(true);
    if (m_support) {
        m_support->setVisible(false);
        m_support->removeFromParentAndCleanup(true);
        m_support = nullptr;
    }
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
}

bool CCBSceneQuestResult::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (m_step == 60 && m_support && m_support->isVisible()) {
        if (!m_support->nextMessage()) {
            dropSupportMessage();
            m_step = 45;
        }
        return true;
    }
    return false;
}

void CCBSceneQuestResult::checkFirstFriendTutorial()
{
    m_firstFriendChecked = true;
    if (DungeonClearInfo::areaId != 1 || DungeonClearInfo::questId != kFirstFriendQuest ||
        save()->getFirstTutorialState(kFirstFriendTutorial) != 0) {
        return;
    }
    m_firstFriend = true;
    if (!m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
        m_touchRegistered = true;
    }
    if (auto* part = dynamic_cast<CCBScenePartsSupportMessage*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/sceneparts/CCBScenePartsSupportMessage.ccbi"))) {
        part->setPosition(CCPoint(0, -125));
        m_dialog->addChild(part, 1);
        part->showMessage(64);
    }
    hideMessage();
    for (CCBGetCardIconObj* card : m_cards) {
        card->endOutAction();
    }
}

// ---- Leaving ----

void CCBSceneQuestResult::chooseNextScene()
{
    for (CCBGetCardIconObj* card : m_cards) {
        card->endOutAction();
    }
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    if (DungeonClearInfo::escaped) {
        setSceneOut("CCBSceneMyPage.ccbi", nullptr);
    } else if (KvCommon::isSpecialQuestId(number(info.quest).c_str())) {
        setSceneOut(kQuestFile, nullptr);
    } else if (info.quest > kExtraQuestBase) {
        setSceneOut(save()->getExtraQuestDataNum() == 0 ? "CCBSceneShop.ccbi" : "CCBSceneExtraMapList.ccbi", nullptr);
    } else {
        // Normal areas carry no goal flag: a first completion also returns to the area choice.
        setSceneOut(kQuestFile, "SceneAreaSelect");
    }
}

void CCBSceneQuestResult::setSceneOut(const char* file, const char* timeline)
{
    if (m_sceneOut) {
        return;
    }
    m_sceneOut = true;
    setTouchEnabled(false);
    m_nextFile = file ? file : "";
    m_nextTimeline = timeline ? timeline : "";
    runTimeline(sceneOutTimeline(m_nextFile));
}

void CCBSceneQuestResult::onFirstFriendCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.first_friend = 1;
    save()->setPlayerData(&player);
    setTouchEnabled(false);
    openNextScene();
}

void CCBSceneQuestResult::openNextScene()
{
    Log::writef(LogLevel::Info, "result", "leaves for %s%s%s", m_nextFile.c_str(),
                m_nextTimeline.empty() ? "" : " with ", m_nextTimeline.c_str());
    if (m_nextFile == kQuestFile) {
        TexturePhaseOuter outer(CCTextureCache::sharedTextureCache());
        outer.setPhaseList(const_cast<const char**>(kPhasedOut), static_cast<int>(sizeof kPhasedOut / sizeof *kPhasedOut));
        outer.phaseOut(CCDirector::sharedDirector()->getRunningScene());
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextFile.c_str(),
                                                        m_nextTimeline.empty() ? nullptr : m_nextTimeline.c_str(),
                                                        nullptr);
}

// ---- Timelines, counters and dialogs ----

void CCBSceneQuestResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if ((timeline == "SceneIn" || timeline == "SceneInQuest") && m_step == 0) {
        m_step = 1;
    } else if (timeline == "SceneGetEXP" && m_step == 2) {
        hideMessage();
        m_step = 3;
    } else if (timeline == "SceneRankUpIn" && m_step == 48) {
        m_step = 49;
    } else if (timeline == "SceneRankUpOut" && m_step == 50) {
        hideMessage();
        setHeaderLevelUp(false);
        m_expInside = 0;
        startGauge();
    } else if (timeline == "SceneMemberExp" && m_step == 57) {
        m_step = 9;
    } else if (timeline == "SceneMemberParam" && m_step == 57) {
        if (m_memberStats) {
            playJingle("me_0003");
            m_memberLock = kLevelUpLock;
        }
        m_step = 54;
    } else if (timeline == "SceneMemberSkill" && m_step == 57) {
        m_step = 16;
    } else if (timeline == "SceneGetMonsters" && m_step == 57) {
        m_step = m_cardsNext;
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (m_firstFriend && save()->getFirstTutorialState(kFirstFriendTutorial) == 0) {
            picojson::object body;
            body["first_friend"] = picojson::value(1.0);
            httpRequest("firsttutorial/update_first_friend_flg", &body, this,
                        callfuncND_selector(CCBSceneQuestResult::onFirstFriendCompleted));
            return;
        }
        openNextScene();
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->pushScene(m_nextFile.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutNewWarrior") {
        CCBSceneManager::sharedCCBSceneManager()->pushScene(m_nextFile.c_str(), "SceneInFriend", nullptr);
    }
}

void CCBSceneQuestResult::CCBCountUpNumObjCountUpEnd(CCBCountNumObj* counter)
{
    if (counter == m_ccbLabelGetCoin && m_step == 2) {
        if (m_ccbLabelNextExp) {
            m_ccbLabelNextExp->setFormatType(CCBCountNumObj::kFormatComma);
        }
        if (getAnimationManager() && getAnimationManager()->hasSequenceNamed("SceneGetEXP")) {
            getAnimationManager()->runAnimationsForSequenceNamed("SceneGetEXP");
        } else {
            completedAnimationSequenceNamed("SceneGetEXP");
        }
    } else if (counter == m_ccbLabelGetExp && m_step == 4) {
        m_step = 3;
    }
}

void CCBSceneQuestResult::CCBGaugeBarObjCountUpEnd(CCBGaugeBarObj* gauge)
{
    if (gauge == m_ccbSpriteGaugeGetExp) {
        return;
    }
    if (m_memberLevelUp && m_step == 10) {
        return;
    }
    if (m_step == 52 && !m_memberCounting) {
        return;
    }
    if (m_step == 52) {
        m_step = 9;
    }
}

void CCBSceneQuestResult::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (m_support && m_support->isVisible() && name != "http_errdig_ok") {
        return;
    }
    if (name == "friend_point_ok") {
        closeDialog();
        m_step = 41;
        playSE("se_00001");
    } else if (name == "friend_entry_yes") {
        setKeypadEnabled(false);
        m_step = 38;
        closeDialog();
        playSE("se_00001");
    } else if (name == "friend_entry_no") {
        setKeypadEnabled(false);
        m_step = 41;
        closeDialog();
        playSE("se_00003");
    } else if (name == "my_friend_over_ok" || name == "friends_friend_over_ok" || name == "rank_up_area_release_ok" ||
               name == "quest_release_area_reward_ok") {
        closeDialog();
        playSE("se_00001");
    } else if (name == "limitOverCoin_OK") {
        closeDialog();
        m_step = 17;
        playSE("se_00001");
    } else if (name == "http_errdig_ok" && m_step == 39) {
        // Only the friend request is sent again from here.
        m_step = 38;
        playSE("se_00001");
    }
}

void CCBSceneQuestResult::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (dialog && dialog == m_dialog) {
        m_dialog->setDelegate(nullptr);
        m_dialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_dialog);
    }
}
