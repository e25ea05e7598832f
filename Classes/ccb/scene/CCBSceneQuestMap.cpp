#include "ccb/scene/CCBSceneQuestMap.h"

#include <cstring>
#include <vector>

#include "engine/base/CCLog.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PopupMessageLayer.h"

namespace {
const float kPopupRemoveDelay = 0.5f;
const int kMiniMapZ = 100;
const int kFirstFloor = 1;
// Where the mini map goes when the scene file has no frame for it.
const engine::CCSize kDefaultMiniMapSize(96, 96);
const engine::CCPoint kDefaultMiniMapOrigin(216, 8);
} // namespace

CCBSceneQuestMap::~CCBSceneQuestMap()
{
    CC_SAFE_RELEASE(_mapLayer);
    CC_SAFE_RELEASE(_mapPlace);
    CC_SAFE_RELEASE(_miniMapFrame);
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

MapLayer* CCBSceneQuestMap::createMapLayer()
{
    if (_mapLayer != nullptr) {
        return _mapLayer;
    }
    _mapLayer = MapLayer::create();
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
    engine::CCLog("questmap: floor %d built, room %d", _mapLayer->getStageId(), _mapLayer->getCurrentRoomNo());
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
    engine::CCLog("questmap: fade-in");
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
