#include "ccb/scene/pvp/CCBScenePvpBattleStart.h"

#include <climits>
#include <cstring>

#include "battle/BattleCharacterAnim.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "data/ConnectionStateManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCLog.h"
#include "engine/engine.h"

using namespace engine;

namespace {

const char* const kSurvivalPlist = "images/layout/pvp_survival.plist";
const int kWhiteLayerZ = 99999;
const int kMotionSkill1 = 2;

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

int digitCount(int number) { return number >= 100 ? 3 : number >= 10 ? 2 : 1; }

// The remembered rival leader of a stored endless battle being resumed; 0 when none.
int rememberedRivalLeader()
{
    PvpRetryManager* retry = PvpRetryManager::getInstance();
    return retry ? retry->oldEnemyLeaderKindId : 0;
}

} // namespace

const char* const CCBScenePvpBattleStart::kVersusTimelines[kVersusTimelineCount] = {
    "vs_start",           "vs_start_promote",      "vs_rannyu",           "vs_survival_start",
    "vs_survival_normal_1", "vs_survival_normal_2",  "vs_survival_normal_3", "vs_survival_special_1",
    "vs_survival_special_2", "vs_survival_special_3"};

bool CCBScenePvpBattleStart::isVersusTimeline(const std::string& name)
{
    for (const char* known : kVersusTimelines) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

const char* CCBScenePvpBattleStart::battleSceneFile(int battleStyle)
{
    if ((battleStyle >= 1 && battleStyle <= 7) || battleStyle == 9) {
        return "pvp/CCBScenePvpBattleRealTime.ccbi";
    }
    if ((battleStyle >= 10 && battleStyle <= 14) || battleStyle == 16) {
        return "pvp/CCBScenePvpBattleRealTimeReplay.ccbi";
    }
    return battleStyle == 0 ? "pvp/CCBScenePvpBattle.ccbi" : nullptr;
}

CCBScenePvpBattleStart::~CCBScenePvpBattleStart()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpBattleStart::boundMembers()
{
    // The counter's sprites by place: ones, tens, hundreds.
    static const char* const kShownNames[] = {"_count_int_1", "_count_int_10", "_count_int_100"};
    static const char* const kAddedNames[] = {"_count_add_1", "_count_add_10", "_count_add_100"};
    BoundMembers table = {
        boundMember("_LowerNamePos", _LowerNamePos),
        boundMember("_UpperNamePos", _UpperNamePos),
        boundMember("_LowerColor", _LowerColor),
        boundMember("_UpperColor", _UpperColor),
        boundMember("_count_text_Root", _count_text_Root),
    };
    addNumberedMembers(table, "_LowerPos%02d", _LowerPos, 0);
    addNumberedMembers(table, "_UpperPos%02d", _UpperPos, 0);
    addBoundMembers(table, kShownNames, _count_int);
    addBoundMembers(table, kAddedNames, _count_add);
    return table;
}

bool CCBScenePvpBattleStart::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CallFuncN CCBScenePvpBattleStart::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this && pSelectorName) {
        if (std::strcmp(pSelectorName, "se_battlestart") == 0) {
            return callfuncN_selector(CCBScenePvpBattleStart::onBattleStartSE);
        }
        if (std::strcmp(pSelectorName, "se_zoomup") == 0) {
            return callfuncN_selector(CCBScenePvpBattleStart::onZoomUpSE);
        }
        if (std::strcmp(pSelectorName, "bgm_pvpbattle") == 0) {
            return callfuncN_selector(CCBScenePvpBattleStart::onBattleBGM);
        }
        if (std::strcmp(pSelectorName, "monster_act") == 0) {
            return callfuncN_selector(CCBScenePvpBattleStart::onMonsterAct);
        }
    }
    return CCBSceneLayer::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

CCSprite* CCBScenePvpBattleStart::getCounterSprite(int place, int copy) const
{
    if (place < 1 || place > 3) {
        return nullptr;
    }
    return copy == 0 ? _count_int[place - 1] : _count_add[place - 1];
}

void CCBScenePvpBattleStart::onEnter()
{
    CCBSceneLayer::onEnter();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    setAnimationManager(getUserObject(), this);

    for (CCNode* anchor : {_LowerPos[0], _UpperPos[0]}) {
        if (anchor && anchor->getParent()) {
            anchor->getParent()->setVisible(false);
        }
    }
    PvpSetupManager* setup = session();
    m_realTime = setup->isRealTimeBattle();
    if (m_realTime) {
        GameWebSocket::sharedManager()->setDelegate(this);
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (setup->battleKind == 9 && endless && endless->isNextBattle) {
        // A continuing run: the screen stays white, as the previous battle left it.
        const CCSize size = CCDirector::sharedDirector()->getWinSize();
        CCLayerColor* white = CCLayerColor::create(ccc4(255, 255, 255, 255), size.width, size.height);
        addChild(white, kWhiteLayerZ, kWhiteLayerTag);
        m_ready = true;
    }
    scheduleUpdate();
}

void CCBScenePvpBattleStart::leaveDelegate()
{
    GameWebSocket* channel = GameWebSocket::sharedManager();
    if (channel->getDelegate() == this) {
        channel->setDelegate(nullptr);
    }
}

void CCBScenePvpBattleStart::onExit()
{
    for (int i = 0; i < 5; ++i) {
        for (CCNode* anchor : {_LowerPos[i], _UpperPos[i]}) {
            if (!anchor || !anchor->getChildren()) {
                continue;
            }
            CCArray* children = CCArray::createWithArray(anchor->getChildren());
            for (unsigned k = 0; k < children->count(); ++k) {
                if (auto* figure = dynamic_cast<BattleCharacterAnim*>(children->objectAtIndex(k))) {
                    figure->releaseDelegate();
                }
            }
        }
    }
    leaveDelegate();
    CCBSceneLayer::onExit();
}

void CCBScenePvpBattleStart::cleanup()
{
    leaveDelegate();
    CCBSceneLayer::cleanup();
}

void CCBScenePvpBattleStart::update(float dt)
{
    (void)dt;
    if (ConnectionStateManager::getinstance()->pingTimeoutControl()) {
        pvpErrorDialogHandle(0, ConnectionStateManager::kErrorConnection, 0);
        return;
    }
    if (!m_ready) {
        return;
    }
    PvpSetupManager* setup = session();
    const bool attacker = setup->getIsAttackerSide();
    if (m_ownLeaderCount == 0) {
        setTeamInfoB(0, attacker ? setup->attackerTeam : setup->defenderTeam, _LowerPos[0]);
        ++m_ownLeaderCount;
        return;
    }
    if (m_rivalLeaderCount == 0) {
        const int remembered = rememberedRivalLeader();
        if (attacker && remembered != 0) {
            setTeamInfoC(0, remembered, _UpperPos[0]);
        } else {
            setTeamInfoB(0, attacker ? setup->defenderTeam : setup->attackerTeam, _UpperPos[0]);
        }
        ++m_rivalLeaderCount;
        return;
    }
    if (m_teamsPlaced) {
        return;
    }
    m_teamsPlaced = true;
    setHeaderLabel(_LowerNamePos, attacker ? setup->attackerUserInfo : setup->defenderUserInfo, true);
    setHeaderLabel(_UpperNamePos, attacker ? setup->defenderUserInfo : setup->attackerUserInfo, false);
    if (!m_started) {
        startVersus();
    }
}

void CCBScenePvpBattleStart::startVersus()
{
    removeChildByTag(kWhiteLayerTag);
    closeConnectionDialog();
    m_started = true;
    for (CCNode* anchor : {_LowerPos[0], _UpperPos[0]}) {
        if (anchor && anchor->getParent()) {
            anchor->getParent()->setVisible(true);
        }
    }
    setTouchEnabled(true);

    PvpSetupManager* setup = session();
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    switch (setup->battleKind) {
    case 7:
        m_versusTimeline = "vs_start_promote";
        break;
    case 9: {
        pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
        const int winChain = event ? event->winChain : 0;
        if (rememberedRivalLeader() != 0) {
            getSurviveAnimTimeline_(m_versusTimeline, winChain, false);
        } else if (!endless || !endless->isNextBattle) {
            m_versusTimeline = "vs_survival_start";
        } else {
            getSurviveAnimTimeline_(m_versusTimeline, winChain + 1,
                                    endless->isNextBossBattle() && !endless->isContinued);
        }
        break;
    }
    case 8:
        m_versusTimeline = "vs_rannyu";
        break;
    default:
        m_versusTimeline = "vs_start";
        break;
    }
    if (getAnimationManager()) {
        Log::writef(LogLevel::Info, "pvp", "versus timeline %s", m_versusTimeline.c_str());
        getAnimationManager()->runAnimationsForSequenceNamed(m_versusTimeline.c_str());
    }
}

void CCBScenePvpBattleStart::getSurviveAnimTimeline_(std::string& buffer, int number, bool special)
{
    // The counter has three places: a larger number is shown as 999.
    number = number < 0 ? 0 : number > kCounterMax ? kCounterMax : number;
    const int digits = digitCount(number);
    buffer = std::string(special ? "vs_survival_special" : "vs_survival_normal") + "_" + std::to_string(digits);

    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    int rest = number;
    for (int place = 1; place <= 3; ++place) {
        const int digit = rest % 10;
        rest /= 10;
        CCSprite* sprites[] = {_count_int[place - 1], _count_add[place - 1]};
        if (place > digits) {
            for (CCSprite* sprite : sprites) {
                if (sprite) {
                    sprite->setVisible(false);
                }
            }
            continue;
        }
        frames->addSpriteFramesWithFile(kSurvivalPlist);
        const std::string frameName = "int_survival_" + std::to_string(digit) + ".png";
        if (CCSpriteFrame* frame = frames->spriteFrameByName(frameName.c_str())) {
            for (CCSprite* sprite : sprites) {
                if (sprite) {
                    sprite->setDisplayFrame(frame);
                }
            }
        }
        frames->removeSpriteFramesFromFile(kSurvivalPlist);
    }
}

void CCBScenePvpBattleStart::setTeamInfoB(int index, const SavePvpTeamData& team, CCNode* anchor)
{
    setActorInfo_(index, team.members[0].serialid, anchor);
}

void CCBScenePvpBattleStart::setTeamInfoC(int index, int kindId, CCNode* anchor)
{
    setActorInfo_(index, kindId, anchor);
}

void CCBScenePvpBattleStart::setActorInfo_(int index, int kindId, CCNode* anchor)
{
    if (kindId <= 0 || !anchor) {
        return;
    }
    MasterMonsterData data;
    const int characterId =
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(kindId, &data) && data.id != 0 ? data.id : kindId;
    BattleCharacterAnim* figure = BattleCharacterAnim::create();
    figure->setTouchDelegate(this);
    figure->initialize(characterId, true);
    anchor->addChild(figure, kFigureTag - index, kFigureTag - index);
}

void CCBScenePvpBattleStart::setHeaderLabel(CCNode* anchor, const pvpbattledata::pvpbattleuserinfo& user, bool own)
{
    if (!anchor) {
        return;
    }
    PvpSetupManager* setup = session();
    using Arg = DataTextFormat::Arg;
    const std::string nameAndRank = DataTextFormat::format(CCLocalizedString("CCBSCENEPVPBATTLESTART_35_0", ""),
                                                           {Arg(user.name), Arg(user.rank)});
    // The plate grows with its text.
    std::string text = nameAndRank;
    if (!own) {
        const char* monsterFormat = CCLocalizedString("CCBSCENEPVPBATTLESTART_38_0_135", "");
        if (setup->battleKind == 9) {
            std::string monster;
            if (rememberedRivalLeader() != 0) {
                monster = PvpRetryManager::getInstance()->getOldEnemyLeaderName();
            } else {
                const savemonsterdata& leader = setup->defenderTeam.members[0];
                monster = leader.nick_name.empty() ? leader.name : leader.nick_name;
            }
            text = DataTextFormat::format(monsterFormat, {Arg(monster)});
        } else if (setup->battleKind == 7) {
            text = user.name;
        } else if (setup->battleKind == 8) {
            text = DataTextFormat::format(monsterFormat, {Arg(user.name)});
        }
    }
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_M", ""));
    CCSprite* icon = CCSprite::create(own ? "images/layout/icon_frag_1.png" : "images/layout/icon_frag_2.png");
    if (!label) {
        return;
    }
    const CCPoint anchorPoint = own ? CCPoint(1.f, 0.5f) : CCPoint(0.f, 0.5f);
    label->setAnchorPoint(anchorPoint);
    const float iconWidth = icon ? icon->getContentSize().width : 0.f;
    if (own) {
        label->setPosition(CCPoint(0, 0));
    } else {
        label->setPosition(CCPoint(iconWidth, 0));
    }
    if (icon) {
        icon->setAnchorPoint(anchorPoint);
        icon->setPosition(own ? CCPoint(-label->getContentSize().width, 0) : CCPoint(0, 0));
        anchor->addChild(icon);
    }
    anchor->addChild(label);
}

void CCBScenePvpBattleStart::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneIn_promote") {
        m_ready = true;
    } else if (isVersusTimeline(timeline)) {
        goNext();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpBattleStart::goNext()
{
    const char* file = battleSceneFile(session()->getBattleStyle());
    if (!file) {
        return;
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, CCInteger::create(1234));
}

void CCBScenePvpBattleStart::onBattleStartSE(CCNode*) { playSE("se_00162"); }

void CCBScenePvpBattleStart::onZoomUpSE(CCNode*) { playSE("se_00161"); }

void CCBScenePvpBattleStart::onBattleBGM(CCNode*) { CriManager::sharedCriManager()->playADXBGM("bg_0020", true, 0.1f); }

void CCBScenePvpBattleStart::playFigureMotion(CCNode* anchor)
{
    if (!anchor) {
        return;
    }
    if (auto* figure = dynamic_cast<BattleCharacterAnim*>(anchor->getChildByTag(kFigureTag))) {
        figure->execMotion(kMotionSkill1, nullptr);
    }
}

void CCBScenePvpBattleStart::onMonsterAct(CCNode*)
{
    playFigureMotion(_LowerPos[0]);
    playFigureMotion(_UpperPos[0]);
}

void CCBScenePvpBattleStart::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (!target) {
        return;
    }
    m_nextSceneName = reinterpret_cast<const char*>(target);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBScenePvpBattleStart::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_pvp_errdig_ok" || name == "http_errdig_ok" || name == "pvp_conn_err_ok") {
        setTouchEnabled(true);
        closeConnectionErrorDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", "SceneIn", nullptr);
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBScenePvpBattleStart::onMessage(const GameWebSocket::Data& data)
{
    if (!m_realTime || !data.bytes) {
        return;
    }
    GameWebSocket* channel = GameWebSocket::sharedManager();
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    PvpSetupManager* setup = session();
    const std::string uri = channel->getURI(data.bytes, data.len);
    picojson::object message;
    const int readable = channel->getObject(message, data.bytes, data.len);
    if (uri == "error") {
        // A notice naming anyone but the rival (or no id at all) is no rival that left.
        if (JsonRead::has(message, "user")) {
            if (setup->namesRival(message, "user")) {
                setup->setIsRivalConnectionClose(true);
            }
            return;
        }
        const int code = JsonRead::has(message, "resultcode") ? JsonRead::num(message, "resultcode") : 0;
        connection->setErrorDiaWithCode(readable == 0 || code == 0 ? ConnectionStateManager::kErrorConnection : code);
    } else if (uri == "receivebattleretire") {
        const picojson::value* tag = JsonRead::get(message, "battleTag");
        int64_t retired = 0;
        if (!tag || !tag->is<std::string>() || tag->get<std::string>() != setup->getBattleTag() ||
            !JsonRead::integer(message, "userId", 1, INT_MAX, retired)) {
            return;
        }
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        if (retired == player.usrId) {
            setup->setIsRetire(true);
        } else {
            setup->setIsRivalRetire(true);
        }
    } else if (uri == "getpingstat") {
        connection->ReceivePingNode();
    } else {
        connection->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
    }
}
