#include "ccb/scene/friend/FriendRowsScene.h"

#include <cstdio>
#include <string>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const char* const kStatusFile = "CCBSceneStatus.ccbi";
constexpr int kFriendsTab = 5;

} // namespace

FriendRowsScene::~FriendRowsScene()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

BoundMembers FriendRowsScene::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbScenePartsPopOkiniStatus", _ccbScenePartsPopOkiniStatus),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool FriendRowsScene::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneButtonList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    return setLabel2NodeFromMessageLabel_("_text_FriendNum", "MESSAGE_FRIENDNUM", &messages, pTarget,
                                          pMemberVariableName, pNode);
}

void FriendRowsScene::enterRows(CCBScenePartsPopFriendStatusDelegate* delegate, const char* marquee)
{
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(FriendRowsScene::pressedFooterMenu));
        _ccbFooter->setAnimation(kFriendsTab);
        _ccbFooter->setMarqueeText(marquee);
    }
    for (CCBScenePartsPopFriendStatus* pop : {_ccbScenePartsPopStatus, _ccbScenePartsPopOkiniStatus}) {
        if (pop) {
            pop->setDelegate(delegate);
            pop->setEnabled(false);
        }
    }
    m_nextTimelineName = "SceneIn";
}

void FriendRowsScene::fitRowsView(float height480, float height512, float otherwise)
{
    if (!m_ccbScrollView) {
        return;
    }
    m_ccbScrollView->setDelegate(this);
    CCSize view = m_ccbScrollView->getViewSize();
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f) {
        view.height = height480;
    } else if (height == 512.f) {
        view.height = height512;
    } else if (otherwise >= 0.f) {
        view.height = otherwise;
    }
    m_ccbScrollView->setViewSize(view);
}

void FriendRowsScene::attachScrollBar()
{
    if (m_ccbScrollBar && m_ccbScrollView) {
        m_ccbScrollBar->init(m_ccbScrollView);
        m_scrollBarReady = true;
    }
}

void FriendRowsScene::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void FriendRowsScene::showFriendCount(int count)
{
    if (!_ccbLabelHaveCnt) {
        return;
    }
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    char label[32];
    std::snprintf(label, sizeof label, "%d / %d", count, player.friendMax);
    _ccbLabelHaveCnt->setString(label);
}

void FriendRowsScene::runPopTimeline(CCNode* pop, const char* name)
{
    if (auto* manager = pop ? dynamic_cast<CCBAnimationManager*>(pop->getUserObject()) : nullptr) {
        manager->runAnimationsForSequenceNamed(name);
    }
}

bool FriendRowsScene::leaveOnce(const char* sceneFile)
{
    if (m_leaving) {
        return false;
    }
    m_leaving = true;
    const std::string file = sceneFile ? sceneFile : "";
    CCBSceneButtonList::setSeneOut(file.c_str());
    m_nextSceneName = file;
    runSceneOut(file, _ccbCaption);
    return true;
}

void FriendRowsScene::keepStatusParameter(CCDictionary* parameter)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = parameter;
    m_statusParameter->retain();
    m_nextSceneName = kStatusFile;
    m_nextTimelineName = "SceneIn";
}
