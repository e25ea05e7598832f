#include "ccb/sceneparts/CCBScenePartsButtonBig.h"

#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "data/CampaignData.h"
#include "data/CampaignDataList.h"
#include "data/DungeonClearInfo.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"

using namespace engine;

namespace {

constexpr int kCampaignType = 500;
constexpr int kPopupZOrder = 10000;

ccColor3B rgb(GLubyte r, GLubyte g, GLubyte b)
{
    ccColor3B c;
    c.r = r;
    c.g = g;
    c.b = b;
    return c;
}

} // namespace

CCBScenePartsButtonBig::~CCBScenePartsButtonBig()
{
    CC_SAFE_RELEASE(m_popup);
}

void CCBScenePartsButtonBig::setButtonEnable(bool enabled)
{
    if (!_ccbButton) {
        return;
    }
    _ccbButton->setEnabled(enabled);
    const std::pair<const char*, CCControlState> backgrounds[] = {
        {"images/layout/button_xl_1.png", CCControlStateNormal},
        {"images/layout/button_xl_blank.png", CCControlStateDisabled},
        {"images/layout/button_xl_1.png", CCControlStateSelected},
    };
    for (const auto& background : backgrounds) {
        if (CCScale9Sprite* sprite = CCScale9Sprite::create(background.first)) {
            _ccbButton->setBackgroundSpriteForState(sprite, background.second);
        }
    }
}

CCNode* CCBScenePartsButtonBig::getChildByTagWithLoop(CCNode* node, int tag)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    if (!children) {
        return nullptr;
    }
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (CCNode* found = child->getChildByTag(tag)) {
            return found;
        }
        if (CCNode* found = getChildByTagWithLoop(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

void CCBScenePartsButtonBig::setCampaignPopup(const CampaignData& campaign)
{
    if (!campaign.active || !_ccbButton || m_popup) {
        return;
    }
    CCNode* popup = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(campaign.popupFile.c_str());
    if (!popup || !getChildByTagWithLoop(popup, kBadgeTag)) {
        return;
    }
    m_popup = popup;
    m_popup->retain();
    showTimeLeft(campaign, true);
    const CCSize& control = _ccbButton->getContentSize();
    m_popup->setPosition(CCPoint(control.width - 14.f, control.height * 0.5f));
    _ccbButton->addChild(m_popup, kPopupZOrder);
    schedule(schedule_selector(CCBScenePartsButtonBig::timeUpdate), kRefreshSeconds);
}

// After the campaign has ended the badge goes and the refresh stops.
void CCBScenePartsButtonBig::timeUpdate(float)
{
    const CampaignData campaign = CampaignDataList::getCampaignData(kCampaignType);
    if (!campaign.active) {
        unschedule(schedule_selector(CCBScenePartsButtonBig::timeUpdate));
        if (m_popup) {
            m_popup->removeFromParentAndCleanup(true);
            CC_SAFE_RELEASE_NULL(m_popup);
        }
        return;
    }
    showTimeLeft(campaign, false);
}

void CCBScenePartsButtonBig::showTimeLeft(const CampaignData& campaign, bool first)
{
    CCNode* tagged = m_popup ? getChildByTagWithLoop(m_popup, kBadgeTag) : nullptr;
    if (!tagged) {
        return;
    }
    tagged->removeAllChildrenWithCleanup(true);
    const ccColor3B white = rgb(255, 255, 255);
    const ccColor3B yellow = rgb(255, 255, 0);
    const std::string left = std::to_string(campaign.remainCount);
    CCBScenePartsMessageText* message = CCBScenePartsMessageText::create();
    if (DungeonClearInfo::getCurrentLanguage() == 0) {
        message->append(left.c_str(), yellow, kMTFontSizeS);
        message->append(campaign.remainText.c_str(), white, kMTFontSizeSS);
        message->append(" ", white, kMTFontSizeSS);
        message->append(CCLocalizedString("CCBSCENEMYPAGE_1002_0", nullptr), white, kMTFontSizeSS);
    } else {
        const char* key = first ? "CCBSCENEPARTSBUTTONBIG_153_0" : "CCBSCENEPARTSBUTTONBIG_182_0";
        message->append(CCLocalizedString(key, nullptr), white, kMTFontSizeS);
        message->append(left.c_str(), yellow, kMTFontSizeS);
        message->append(campaign.remainText.c_str(), white, kMTFontSizeS);
    }
    message->setVisible(true);
    tagged->addChild(message);
    message->setAnchorPoint(CCPoint(0.5f, 0.5f));
    message->setPosition(CCPoint(message->getPosition().x + tagged->getContentSize().width * 0.5f,
                                 message->getPosition().y + 8.f));
}
