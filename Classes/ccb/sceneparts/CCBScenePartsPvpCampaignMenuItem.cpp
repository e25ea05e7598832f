#include "ccb/sceneparts/CCBScenePartsPvpCampaignMenuItem.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonDetail.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr float kBannerOverlap = 51.f;

std::string bannerFileNow()
{
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (!pvp) {
        return "";
    }
    return pvp->isExistEnableRanking() ? pvp->getRankingBannerFile() : pvp->getCampaignBannerFile();
}

} // namespace

float CCBScenePartsPvpCampaignMenuItem::make(CCDictionary* dict)
{
    setUserInfo(dict);
    m_content = CCNode::create();
    addChild(m_content);
    m_buttonName = CCLocalizedString("CCBSCENEPARTSPVPCAMPAIGNMENUITEM_98_0_135", "");
    m_bannerFile = bannerFileNow();
    CCSprite* banner = m_bannerFile.empty() ? nullptr : CCSprite::create(m_bannerFile.c_str());
    if (banner) {
        m_bannerHeight = banner->getContentSize().height;
        banner->setPosition(CCPoint(0.f, -(m_bannerHeight * 0.5f - 4.f)));
        m_content->addChild(banner);
        m_banner = banner;
    }
    auto* detail = dynamic_cast<CCBScenePartsButtonDetail*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsButtonDetail.ccbi"));
    if (detail) {
        const float width = detail->getButtonObj() ? detail->getButtonObj()->getContentSize().width : 0.f;
        detail->setDelegate(this);
        detail->setAnchorPoint(CCPoint(0.f, 0.f));
        detail->setPosition(CCPoint(145.f - width - 10.f, -m_bannerHeight + 10.f));
        detail->setUserTag(kDetailTag);
        detail->setVisible(true);
        m_content->addChild(detail);
        m_detail = detail;
    }
    m_content->setPositionY((m_bannerHeight + 2.f) * 0.5f);
    setContentSize(CCSize(291.f, 25.f + m_bannerHeight + 2.f));
    return m_bannerHeight - kBannerOverlap;
}

void CCBScenePartsPvpCampaignMenuItem::pressedListButton(CCBScenePartsListButton* button)
{
    if (!m_delegate || !button) {
        return;
    }
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCInteger::create(button->getUserTag()), "buttonTag");
    dict->setObject(CCInteger::create(kButtonType), "buttonType");
    dict->setObject(CCString::create(m_buttonName), "buttonName");
    dict->setObject(CCString::create(m_bannerFile), "bannerFileName");
    if (CCDictionary* info = button->getUserInfo()) {
        if (CCObject* layout = info->objectForKey("layoutId")) {
            dict->setObject(layout, "layoutId");
        }
    }
    m_delegate->pressedListButton(dict);
}
