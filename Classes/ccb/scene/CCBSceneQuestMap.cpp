#include "ccb/scene/CCBSceneQuestMap.h"

#include <cstring>
#include <vector>

#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/ConnectStatus.h"
#include "engine/extensions/CCControlButton.h"
#include "map/EventManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCLog.h"
#include "engine/network/CCHttpResponse.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"

namespace {
const float kPopupRemoveDelay = 0.5f;
const int kMiniMapZ = 100;
const int kFirstFloor = 1;
const char* const kLogTag = "map";
// Where the mini map goes when the scene file has no frame for it.
const engine::CCSize kDefaultMiniMapSize(96, 96);
const engine::CCPoint kDefaultMiniMapOrigin(216, 8);
} // namespace

CCBSceneQuestMap::~CCBSceneQuestMap()
{
    CC_SAFE_RELEASE(_mapLayer);
    CC_SAFE_RELEASE(_mapPlace);
    CC_SAFE_RELEASE(_miniMapFrame);
    CC_SAFE_RELEASE(_ccbButtonZoom);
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
    if (pTarget == this && std::strcmp(pMemberVariableName, "_miniMapFrame") == 0) {
        CC_SAFE_RELEASE(_miniMapFrame);
        _miniMapFrame = pNode;
        CC_SAFE_RETAIN(_miniMapFrame);
        return true;
    }
    return false;
}

void CCBSceneQuestMap::onEnter()
{
    CCBSceneLayer::onEnter();
    if (_mapPlace != nullptr && _mapLayer == nullptr) {
        createMapLayer();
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
    _mapPlace->addChild(_mapLayer);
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
    m_miniMap->setRoomTagNumber(kFirstFloor, false);
    engine::CCSize size = _miniMapFrame != nullptr ? _miniMapFrame->getContentSize() : kDefaultMiniMapSize;
    engine::CCPoint origin = _miniMapFrame != nullptr ? _miniMapFrame->getPosition() : kDefaultMiniMapOrigin;
    m_miniMap->setClippingRect(size, origin);
    m_miniMap->onClipping(size, origin);
    _mapPlace->addChild(m_miniMap, kMiniMapZ);
    _mapLayer->getMiniMap(m_miniMap);
}

void CCBSceneQuestMap::setFooterButtonEnable(bool enable) { m_footerEnabled = enable; }
void CCBSceneQuestMap::setMenuButtonEnable(bool enable) { m_menuEnabled = enable; }
void CCBSceneQuestMap::setStatusButton(bool on) { m_statusOn = on; }

void CCBSceneQuestMap::mapFadeInStart()
{
    ++m_fadeInStarts;
    setFooterButtonEnable(false);
    engine::Log::write(engine::LogLevel::Info, kLogTag, "fade-in");
}

void CCBSceneQuestMap::mapFadeInEnd() { setFooterButtonEnable(true); }

void CCBSceneQuestMap::setTouchEnabled(bool enabled) { CCBSceneLayer::setTouchEnabled(enabled); }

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

void CCBSceneQuestMap::showClearConfirmWindow(bool dungeonClear)
{
    m_confirmation = dungeonClear ? 2 : 1;
    if (_mapLayer != nullptr) {
        _mapLayer->setMapState(3);
    }
    setFooterButtonEnable(false);
    setMenuButtonEnable(false);
}

void CCBSceneQuestMap::pressedStairYes()
{
    m_confirmation = 0;
    if (_mapLayer != nullptr) {
        _mapLayer->setMapState(2);
        _mapLayer->doStairFunc();
    }
}

void CCBSceneQuestMap::stairConfirmWindow(bool) { m_confirmation = 4; }

void CCBSceneQuestMap::pressedClearConfirmYes()
{
    m_confirmation = 0;
    int room = _mapLayer != nullptr ? _mapLayer->getCurrentRoomNo() : 0;
    EventManager::sharedEventManager()->setEventTriggerStairDialogYES(room + 1000, 0);
}

void CCBSceneQuestMap::openDontBeatBossConfirmDialog() { m_confirmation = 3; }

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
    httpRequest("dungeon/escape", &body, this, callfuncND_selector(CCBSceneQuestMap::onDungeonFinishCompleted));
}

bool CCBSceneQuestMap::acceptReply(KvHttpResponseData* reply, bool afterQuest)
{
    ConnectStatus* status = getConnectStatus();
    if (afterQuest ? checkResponseErrorAfterQuest(reply) : checkResponseError(reply)) {
        status->setError(true);
        status->setFlag(false);
        return false;
    }
    updateServerData(reply);
    status->setResultCode(reply->getResultCode());
    return true;
}

void CCBSceneQuestMap::onFloorCompleted(engine::CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
    if (!acceptReply(&reply, true)) {
        return;
    }
    ConnectStatus* status = getConnectStatus();
    PlayingDungeonManager::saveMissionData();
    EventManager::sharedEventManager()->onNewFloor();
    if (!PlayingDungeonManager::sharedPlayingDungeonManager()->deserialize(reply)) {
        engine::Log::writef(engine::LogLevel::Warn, kLogTag, "the next floor could not be read");
        status->setError(true);
    }
    engine::Log::writef(engine::LogLevel::Info, kLogTag, "floor request accepted");
    status->setFlag(false);
}

void CCBSceneQuestMap::onDungeonFinishCompleted(engine::CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
    if (!acceptReply(&reply, false)) {
        return;
    }
    engine::Log::writef(engine::LogLevel::Info, kLogTag, "dungeon request accepted");
    getConnectStatus()->setFlag(false);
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
