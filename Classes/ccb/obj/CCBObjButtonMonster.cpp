#include "ccb/obj/CCBObjButtonMonster.h"

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "data/CampaignDataList.h"
#include "data/DungeonClearInfo.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

namespace {

const char* const kScheduleKey = "CCBObjButtonMonster.timeUpdate";

} // namespace

const char* const CCBObjButtonMonster::kFile = "interface/obj/CCBObjButtonMonster.ccbi";

CCBObjButtonMonster::~CCBObjButtonMonster() { releaseBoundMembers(boundMembers()); }

void CCBObjButtonMonster::setCampaignPopup(const PowerupCampaignData& campaign)
{
    if (!campaign.active) {
        return;
    }
    if (m_popup) {
        m_popup->removeFromParentAndCleanup(true);
        m_popup = nullptr;
    }
    m_popup = addPopUp(campaign.popupFile);
    if (!m_popup) {
        return;
    }
    writeCampaignText(campaign, "CCBOBJBUTTONMONSTER_168_0");
    schedule([this](float dt) { timeUpdate(dt); }, kScheduleKey, kCampaignUpdateSeconds);
}

void CCBObjButtonMonster::timeUpdate(float)
{
    writeCampaignText(CampaignDataList::getPowerUpCampaignTime(), "CCBOBJBUTTONMONSTER_196_0");
}

void CCBObjButtonMonster::writeCampaignText(const PowerupCampaignData& campaign, const char* otherLanguageKey)
{
    CCNode* holder = m_popup ? CCBSceneLayer::getChildByTagWithLoop(m_popup, kPopUpTextTag) : nullptr;
    if (!holder) {
        return;
    }
    holder->removeAllChildrenWithCleanup(true);
    const std::string amount = std::to_string(campaign.remainCount);
    CCBScenePartsMessageText* message = CCBScenePartsMessageText::create();
    if (DungeonClearInfo::getCurrentLanguage() == 0) {
        message->append(amount.c_str(), ccYELLOW, kMTFontSizeS);
        message->append(campaign.remainText.c_str(), ccWHITE, kMTFontSizeSS);
        message->append(" ", ccWHITE, kMTFontSizeSS);
        message->append(CCLocalizedString("CCBSCENEMYPAGE_1002_0", ""), ccWHITE, kMTFontSizeSS);
    } else {
        message->append(CCLocalizedString(otherLanguageKey, ""), ccWHITE, kMTFontSizeS);
        message->append(amount.c_str(), ccYELLOW, kMTFontSizeS);
        message->append(campaign.remainText.c_str(), ccWHITE, kMTFontSizeS);
    }
    message->setAnchorPoint(CCPoint(0.5f, 0.5f));
    message->setPosition(CCPoint(holder->getContentSize().width / 2.f, 8.f));
    holder->addChild(message);
    message->setVisible(true);
}

BoundMembers CCBObjButtonMonster::boundMembers()
{
    return {
        boundMember("_ccbIcons", m_icons),
    };
}

bool CCBObjButtonMonster::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return ObjMenuButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBObjButtonMonster::setCallBackTargetAndFunc(CCObject* target, SEL_MenuHandler func)
{
    m_target = target;
    m_func = func;
    if (m_button && !m_wired) {
        m_button->addTargetWithActionForControlEvents(this, cccontrol_selector(CCBObjButtonMonster::pressedButton),
                                                      CCControlEventTouchUpInside);
        m_wired = true;
    }
}

void CCBObjButtonMonster::setButtonIcon(int index)
{
    CCArray* children = m_icons ? m_icons->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        static_cast<CCNode*>(children->objectAtIndex(i))->setVisible(static_cast<int>(i) == index);
    }
}

bool CCBObjButtonMonster::isInsideScrollView() const
{
    for (CCNode* node = getParent(); node; node = node->getParent()) {
        if (auto* view = dynamic_cast<CCScrollView*>(node)) {
            const CCRect visible = view->getViewRect();
            const CCSize size = getContentSize();
            const CCPoint bottom = convertToWorldSpace(CCPoint(0.f, 0.f));
            const CCPoint top = convertToWorldSpace(CCPoint(size.width, size.height));
            return bottom.y >= visible.getMinY() && top.y <= visible.getMaxY();
        }
    }
    return true;
}

void CCBObjButtonMonster::pressedButton(CCObject*, CCControlEvent)
{
    if (m_target && m_func && isInsideScrollView()) {
        (m_target->*m_func)(this);
    }
}
