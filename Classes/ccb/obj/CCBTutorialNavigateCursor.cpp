#include "ccb/obj/CCBTutorialNavigateCursor.h"

#include <algorithm>
#include <cmath>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBTutorialNavigateCursor::kFile = "interface/obj/CCBTutorialNavigateCursor.ccbi";

namespace {
const char* const kArrowPictures[] = {"images/tutorial/tutorial_arrow.png", "images/tutorial/tutorial_arrow_finger.png"};
const float kPi = 3.14159265f;
}

CCBTutorialNavigateCursor::~CCBTutorialNavigateCursor() { releaseBoundMembers(boundMembers()); }

CCBTutorialNavigateCursor* CCBTutorialNavigateCursor::readObjFile()
{
    return dynamic_cast<CCBTutorialNavigateCursor*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

BoundMembers CCBTutorialNavigateCursor::boundMembers()
{
    return {
        boundMember("_cursorFrame", m_frame),
        boundMember("_cursorArrow", m_arrow),
    };
}

bool CCBTutorialNavigateCursor::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBTutorialNavigateCursor::setCursolFrameSize(const CCSize& size)
{
    if (!m_frame) {
        return;
    }
    if (auto* nineSlice = dynamic_cast<CCScale9Sprite*>(m_frame)) {
        nineSlice->setPreferredSize(size);
    } else {
        m_frame->setContentSize(size);
    }
    placeArrow();
}

void CCBTutorialNavigateCursor::setArrowRotation(float degrees)
{
    if (m_arrow) {
        m_arrow->setRotation(degrees);
        placeArrow();
    }
}

bool CCBTutorialNavigateCursor::setArrowImage(kArrowImageType type)
{
    const int index = std::clamp(static_cast<int>(type), 0, 1);
    if (!iconpictures::setWholePicture(m_arrow, kArrowPictures[index])) {
        return false;
    }
    placeArrow();
    return true;
}

void CCBTutorialNavigateCursor::setArrowNodeVisible(bool visible)
{
    if (m_arrow) {
        m_arrow->setVisible(visible);
    }
}

// The arrow's centre stands outside the frame on the side its rotation names, half its own
// height beyond the frame's edge.
void CCBTutorialNavigateCursor::placeArrow()
{
    if (!m_frame || !m_arrow) {
        return;
    }
    const CCSize frame = m_frame->getContentSize();
    const CCPoint anchor = m_frame->isIgnoreAnchorPointForPosition() ? CCPointZero : m_frame->getAnchorPoint();
    const CCPoint centre(m_frame->getPositionX() + (0.5f - anchor.x) * frame.width,
                         m_frame->getPositionY() + (0.5f - anchor.y) * frame.height);
    const float radians = m_arrow->getRotation() * kPi / 180.f;
    const float dx = std::sin(radians);
    const float dy = std::cos(radians);
    const float reach = std::fabs(dx) * frame.width / 2.f + std::fabs(dy) * frame.height / 2.f +
                        m_arrow->getContentSize().height / 2.f;
    m_arrow->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_arrow->setPosition(CCPoint(centre.x + dx * reach, centre.y + dy * reach));
}

CCRect CCBTutorialNavigateCursor::getGlobalRect() const
{
    if (!m_frame) {
        return CCRect();
    }
    const CCSize size = m_frame->getContentSize();
    const CCPoint a = m_frame->convertToWorldSpace(CCPoint(0.f, 0.f));
    const CCPoint b = m_frame->convertToWorldSpace(CCPoint(size.width, size.height));
    return CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}
