#include "ccb/sceneparts/CCBScenePartsStampOverview.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/LoginStampRewards.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterLoginBonusData.h"
#include "data/MasterLoginBonusDataSet.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

const char* const CCBScenePartsStampOverview::kPageFile = "interface/sceneparts/CCBScenePartsStampScrollPart.ccbi";

namespace {

constexpr int kRushDays = 8;
constexpr float kArrowTurn = 0.3f;

int userDataOf(CCObject* object)
{
    auto* node = dynamic_cast<CCNode*>(object);
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : -1;
}

} // namespace

CCBScenePartsStampOverview::~CCBScenePartsStampOverview()
{
    releaseBoundMembers(boundMembers());
    for (unsigned int i = 0; m_rushStamps && i < m_rushStamps->count(); ++i) {
        if (auto* stamp = dynamic_cast<CCBScenePartsLoginStamp*>(m_rushStamps->objectAtIndex(i))) {
            stamp->releaseAnimationManager();
        }
    }
    CC_SAFE_RELEASE(m_rushStamps);
}

BoundMembers CCBScenePartsStampOverview::boundMembers()
{
    return {
        boundMember("_ccbIterationNum", _ccbIterationNum),
        boundMember("_ccbRushRewards", _ccbRushRewards),
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
        boundMember("_ccbDebugRushDays", _ccbDebugRushDays),
        boundMember("_ccbDebugTotalDays", _ccbDebugTotalDays),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbPagingNode", _ccbPagingNode),
        boundMember("_ccbCloseButton", _ccbCloseButton),
    };
}

bool CCBScenePartsStampOverview::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsStampOverview::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBScenePartsStampOverview::pressedClose);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsStampOverview::onEnter()
{
    CCNode::onEnter();
    setVisible(false);
}

void CCBScenePartsStampOverview::setRushIterationNum(int number) { loginstamp::setCardNumber(_ccbIterationNum, number); }

void CCBScenePartsStampOverview::init(const LoginBonusData& data)
{
    const int rush = data.rushCount;
    const int onCard = rush % kRushDays;
    setRushIterationNum((rush + kRushDays - 1) / kRushDays + (onCard == 0 ? 1 : 0));

    MasterLoginBonusDataSet tables;
    KvMasterDataManager::sharedMasterDataManager()->getMasterLoginBonusData(&tables);

    if (!m_rushStamps) {
        m_rushStamps = CCArray::create();
        m_rushStamps->retain();
    }
    m_rushStamps->removeAllObjects();
    for (int i = 1; i <= kRushDays && _ccbRushRewards; ++i) {
        CCNode* cell = _ccbRushRewards->getChildByTag(i);
        auto* stamp = cell ? dynamic_cast<CCBScenePartsLoginStamp*>(cell->getChildByTag(0)) : nullptr;
        if (!stamp) {
            continue;
        }
        m_rushStamps->addObject(stamp);
        stamp->setVisible(true);
        stamp->setDelegate(this);
        stamp->setKind(0);
        if (static_cast<size_t>(i - 1) >= tables.rush.size()) {
            continue;
        }
        const MasterLoginBonusData& row = tables.rush[static_cast<size_t>(i - 1)];
        stamp->setData(row);
        const bool taken = onCard != 0 && row.day <= onCard;
        int monster = 0;
        const std::string picture = loginstamp::firstPicture(row, &monster);
        if (monster != 0) {
            stamp->setMonsterIcon(monster);
        } else if (!picture.empty()) {
            stamp->setIconImage((taken ? CCBScenePartsLoginStamp::blankPicture(picture) : picture).c_str());
        }
        stamp->play("None");
        if (taken) {
            stamp->play("AlreadySmall");
        }
    }

    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setDelegate(this);
        }
    }
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kLeftArrow)));
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kRightArrow)));
    }

    const int rows = static_cast<int>(tables.total.size());
    m_pageCount = (rows + CCBScenePartsStampScrollPart::kDaysPerPage - 1) / CCBScenePartsStampScrollPart::kDaysPerPage;
    m_currentPage = -1;
    if (_ccbScrollView) {
        _ccbScrollView->initListItem();
        _ccbScrollView->setScrollDelegate(this);
    }
    for (int page = 0; page < m_pageCount; ++page) {
        auto* part = dynamic_cast<CCBScenePartsStampScrollPart*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kPageFile));
        if (!part) {
            continue;
        }
        if (part->init(tables.total, page, data.totalCount) && m_currentPage < 0) {
            m_currentPage = page;
        }
        part->setVisible(true);
        part->setDelegate(this);
        if (_ccbScrollView) {
            _ccbScrollView->addListItem(part);
        }
    }
    if (_ccbScrollView) {
        _ccbScrollView->setVisible(true);
        _ccbScrollView->initListFewMargin(1, CCSize(230, 110), 0);
        _ccbScrollView->scrollPage(std::max(m_currentPage, 0));
    }
    showArrows(m_currentPage);
    setPaging(m_currentPage);
}

void CCBScenePartsStampOverview::showArrows(int page)
{
    bool left = true;
    bool right = true;
    if (page == 0) {
        left = false;
    } else if (page + 1 == m_pageCount) {
        right = false;
    }
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setVisible(left);
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setVisible(right);
    }
}

void CCBScenePartsStampOverview::setPaging(int page)
{
    if (!_ccbPagingNode) {
        return;
    }
    for (int tag = 0; tag <= 2; ++tag) {
        if (CCNode* marker = _ccbPagingNode->getChildByTag(tag)) {
            marker->setVisible(tag == page);
        }
    }
}

void CCBScenePartsStampOverview::scrollEnded(int page)
{
    showArrows(page);
    m_currentPage = page;
    setPaging(page);
}

void CCBScenePartsStampOverview::eventTouchEnd(CCObject* object)
{
    const int tag = userDataOf(object);
    auto* node = dynamic_cast<CCNode*>(object);
    if ((tag == kLeftArrow || tag == kRightArrow) && dynamic_cast<CCSpriteButtonBase*>(object)) {
        if (!node->isVisible()) {
            return;
        }
        SceneServices::playSE("se_00001");
        // A current page of -1 (no page qualified) counts as 0; the new page stays on the card.
        const int from = std::max(m_currentPage, 0);
        const int page = std::clamp(from + (tag == kLeftArrow ? -1 : 1), 0, std::max(m_pageCount - 1, 0));
        if (_ccbScrollView) {
            _ccbScrollView->scrollPage(page, kArrowTurn);
        }
        scrollEnded(page);
        return;
    }
    if (auto* stamp = dynamic_cast<CCBScenePartsLoginStamp*>(object)) {
        if (m_delegate) {
            m_delegate->showRewardDetail(stamp);
        }
    }
}

void CCBScenePartsStampOverview::removeDelegate()
{
    for (unsigned int i = 0; m_rushStamps && i < m_rushStamps->count(); ++i) {
        if (auto* stamp = dynamic_cast<CCBScenePartsLoginStamp*>(m_rushStamps->objectAtIndex(i))) {
            stamp->setDelegate(nullptr);
        }
    }
    m_delegate = nullptr;
}

void CCBScenePartsStampOverview::setEnableCloseButton(bool enabled)
{
    if (_ccbCloseButton) {
        _ccbCloseButton->setEnabled(enabled);
        _ccbCloseButton->setVisible(enabled);
    }
}

void CCBScenePartsStampOverview::pressedClose(CCObject*, CCControlEvent)
{
    if (m_delegate) {
        m_delegate->closeStampOverview();
    } else {
        setVisible(false);
    }
}
