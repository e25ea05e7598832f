#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"

#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

const char* const CCBScenePartsCommonWindow::kNoSkillText = "CCBSCENEPARTSCOMMONWINDOW_341_0";

namespace {

void enableControls(CCNode* parent, bool enabled)
{
    CCArray* children = parent ? parent->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i))) {
            button->setEnabled(enabled);
        }
    }
}

} // namespace

CCBScenePartsCommonWindow::~CCBScenePartsCommonWindow()
{
    m_pageListener = nullptr;
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsCommonWindow::boundMembers()
{
    return {
        boundMember("_ccbScrollView", m_scrollView),
        boundMember("_window", m_window),
        boundMember("_closeButton", m_closeButton),
        boundMember("_commonTextY", m_textTitle),
        boundMember("_commonTextW", m_textNote),
        boundMember("_ccbSpriteLeft", m_arrowLeft),
        boundMember("_ccbSpriteRight", m_arrowRight),
    };
}

bool CCBScenePartsCommonWindow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsCommonWindow::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed:", CCBScenePartsCommonWindow::pressedControl);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsCommonWindow::onExit()
{
    for (CCSpriteButtonBase* arrow : {m_arrowLeft, m_arrowRight}) {
        if (arrow) {
            arrow->setDelegate(nullptr);
        }
    }
    if (m_scrollView) {
        m_scrollView->setScrollDelegate(nullptr);
    }
    CCLayer::onExit();
}

void CCBScenePartsCommonWindow::setUpArrows(const char* title, float listY)
{
    const bool titled = title && *title;
    if (m_arrowLeft) {
        m_arrowLeft->setDelegate(this);
        m_arrowLeft->setTag(kTagPrevious);
    }
    if (m_arrowRight) {
        m_arrowRight->setDelegate(this);
        m_arrowRight->setTag(kTagNext);
    }
    if (m_textTitle) {
        m_textTitle->setString(title ? title : "");
    }
    if (!titled || !m_scrollView) {
        return;
    }
    m_scrollView->setPosition(CCPoint(0, listY));
    const float w = m_scrollView->getViewSize().width;
    if (m_arrowLeft) {
        m_arrowLeft->setPosition(CCPoint(-w / 2 - 6, -14));
    }
    if (m_arrowRight) {
        m_arrowRight->setPosition(CCPoint(w / 2 + 6, -14));
    }
}

void CCBScenePartsCommonWindow::initWithItemWindow(int perPage, const CCSize& cellSize, const char* title,
                                                   CommonScrollDelegate* pageListener)
{
    setUpArrows(title, -6);
    m_pageListener = pageListener;
    if (!m_scrollView) {
        return;
    }
    if (!(title && *title)) {
        m_scrollView->setViewSize(CCSize(265, 50));
        m_scrollView->setPosition(CCPoint(-8, -10));
    }
    m_scrollView->initListFewMargin(perPage, cellSize, 0);
    m_itemsPerPage = perPage;
    if (m_arrowLeft) {
        m_arrowLeft->setVisible(false);
    }
    if (m_arrowRight) {
        m_arrowRight->setVisible(perPage < entryCount());
    }
    if (entryCount() == 0 && m_textNote) {
        m_textNote->setVisible(false);
    }
    m_scrollView->setScrollDelegate(this);
    m_scrollView->setScrollLock(false);
}

void CCBScenePartsCommonWindow::initWithSkillwindow(int perPage, const CCSize& cellSize, const char* title,
                                                    bool noSkill)
{
    setUpArrows(title, -14);
    if (!m_scrollView) {
        return;
    }
    if (!(title && *title)) {
        m_scrollView->setContentSize(CCSize(270, 50));
        m_scrollView->setPosition(CCPoint(0, -6));
    }
    m_scrollView->initList(perPage, cellSize, 0);
    m_itemsPerPage = perPage;
    if (m_arrowLeft) {
        m_arrowLeft->setVisible(false);
    }
    if (m_arrowRight) {
        m_arrowRight->setVisible(perPage < entryCount());
    }
    if (m_textNote) {
        if (noSkill) {
            m_textNote->setString(CCLocalizedString(kNoSkillText, nullptr));
        }
        m_textNote->setVisible(noSkill);
    }
    m_scrollView->setScrollLock(true);
}

void CCBScenePartsCommonWindow::addListItem(CCNode* node)
{
    if (!m_scrollView || !node) {
        return;
    }
    m_scrollView->addListItem(node);
    if (auto* button = dynamic_cast<CCSpriteButtonBase*>(node)) {
        button->setDelegate(this);
    }
    m_currentPage = 0;
}

void CCBScenePartsCommonWindow::initListItem()
{
    if (!m_scrollView) {
        return;
    }
    if (CCArray* entries = m_scrollView->getThumbnailList()) {
        for (unsigned int i = 0; i < entries->count(); ++i) {
            if (auto* button = dynamic_cast<CCSpriteButtonBase*>(entries->objectAtIndex(i))) {
                button->setDelegate(nullptr);
            }
        }
    }
    m_scrollView->initListItem();
}

void CCBScenePartsCommonWindow::setListSkillTag(CCNode* node, int tag)
{
    if (m_scrollView) {
        m_scrollView->setSkillTag(node, tag);
    }
}

void CCBScenePartsCommonWindow::setEnabled(bool enabled)
{
    enableControls(this, enabled);
    if (m_scrollView) {
        CCArray* entries = m_scrollView->getThumbnailList();
        for (unsigned int i = 0; entries && i < entries->count(); ++i) {
            if (auto* button = dynamic_cast<CCControlButton*>(entries->objectAtIndex(i))) {
                button->setEnabled(enabled);
            }
        }
    }
}

void CCBScenePartsCommonWindow::setWindowSize(const CCSize& frame, const CCSize& list)
{
    if (m_window) {
        m_window->setContentSize(frame);
    }
    if (m_scrollView) {
        m_scrollView->setContentSize(list);
    }
    if (m_closeButton) {
        const CCSize size = m_closeButton->getContentSize();
        m_closeButton->setPosition(CCPoint(frame.width / 2 - size.width / 2, frame.height / 2 - size.height));
    }
    if (m_textTitle) {
        m_textTitle->setPosition(
            CCPoint(m_textTitle->getPosition().x, frame.height / 2 - m_textTitle->getContentSize().height - 2));
    }
}

void CCBScenePartsCommonWindow::scrollEnded(int page)
{
    const int count = entryCount();
    if (page < 0 || count < page * m_itemsPerPage) {
        return;
    }
    const int old = m_currentPage;
    m_currentPage = page;
    if (m_arrowLeft) {
        m_arrowLeft->setVisible(page != 0);
    }
    if (m_arrowRight) {
        m_arrowRight->setVisible(m_itemsPerPage * (page + 1) < count);
    }
    if (m_pageListener && page != old) {
        m_pageListener->scrollEnded(page);
    }
}

void CCBScenePartsCommonWindow::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) {
        return;
    }
    const int tag = node->getTag();
    if ((node != m_arrowLeft && node != m_arrowRight) || (tag != kTagPrevious && tag != kTagNext)) {
        pressed(node);
        return;
    }
    if (!node->isVisible()) {
        return;
    }
    if (SceneServices::playSE) {
        SceneServices::playSE("se_00001");
    }
    const int page = m_currentPage + (tag == kTagPrevious ? -1 : 1);
    if (m_scrollView) {
        m_scrollView->scrollPage(page);
    }
    scrollEnded(page);
    pressed(nullptr);
}

void CCBScenePartsCommonWindow::pressed(CCNode* node)
{
    if (m_pressEnabled && m_owner && m_callback) {
        (m_owner->*m_callback)(node);
    }
}

void CCBScenePartsCommonWindow::pressedControl(CCObject* sender, CCControlEvent)
{
    pressed(dynamic_cast<CCNode*>(sender));
}
