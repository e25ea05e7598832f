#include "ccb/scene/pvp/PvpPartyPagesScene.h"

#include "ccb/scene/pvp/PvpPartyPager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "engine/engine.h"

using namespace engine;

namespace {

const char* const kMarkers[PvpPartyPagesScene::kSlotCount] = {
    "_ccbSpritePageOn1", "_ccbSpritePageOn2", "_ccbSpritePageOn3", "_ccbSpritePageOn4", "_ccbSpritePageOn5"};

} // namespace

PvpPartyPagesScene::~PvpPartyPagesScene()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
}

BoundMembers PvpPartyPagesScene::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodePanel", _ccbNodePanel),
        boundMember("_ccbPanels", _ccbPanels),
        boundMember("_ccbLayerBlack", _ccbLayerBlack),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccb_PageRoot", _ccb_PageRoot),
        boundMember("_ccb_ConfirmRoot", _ccb_ConfirmRoot),
        boundMember("_ccbConfirmChangeMessage", _ccbConfirmChangeMessage),
    };
    addBoundMembers(table, kMarkers, _ccbSpritePageOn);
    return table;
}

bool PvpPartyPagesScene::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCSprite* PvpPartyPagesScene::getPageMarker(int slot) const
{
    return pvpparty::validSlot(slot) ? _ccbSpritePageOn[slot] : nullptr;
}

void PvpPartyPagesScene::showPageMarker(int page)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (_ccbSpritePageOn[slot]) {
            _ccbSpritePageOn[slot]->setVisible(slot == page);
        }
    }
}

void PvpPartyPagesScene::raiseBackdrop() { raiseOverPanels(_ccbLayerBlack); }

void PvpPartyPagesScene::runToStatus(CCObject* parameter)
{
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    m_statusParameter = parameter;
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void PvpPartyPagesScene::runPagesOut()
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
}
