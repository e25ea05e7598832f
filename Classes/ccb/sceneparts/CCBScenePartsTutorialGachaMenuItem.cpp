#include "ccb/sceneparts/CCBScenePartsTutorialGachaMenuItem.h"

#include <climits>

#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonFukubiki.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/GachaLayoutElementData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kSharpFrameType = 1;  // "interface/dialog/CCBDialogSharpObj.ccbi"
const char* const kDrawButtonFile = "interface/sceneparts/CCBScenePartsButtonFukubiki.ccbi";
constexpr int kFriendDraw = 0;
constexpr int kTutorialDraw = 9;
constexpr int kCursorTag = 100;
constexpr float kBannerOverlapBase = 51.f;
constexpr float kRowWidth = 291.f;
const ccColor3B kBlack{0, 0, 0};

CCLabelBMFont* addLabel(CCNode* parent, const std::string& text, const ccColor3B& colour)
{
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_M", ""));
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

} // namespace

float CCBScenePartsTutorialGachaMenuItem::make(CCDictionary* dict)
{
    setUserInfo(dict);
    m_frame = DialogFrameObj::readFrameType(kSharpFrameType);
    if (m_frame) {
        addChild(m_frame);
    }
    m_content = CCNode::create();
    addChild(m_content, 1);
    if (!dict) {
        return -kBannerOverlapBase;
    }
    m_buttonType = dict->intForKey("type");
    m_description = dict->stringForKey("description");
    m_buttonName = dict->stringForKey("buttonName");
    m_bannerPath = "images/layout/" + dict->stringForKey("bannerFileName") + ".png";
    if (m_buttonType != kFriendDraw && m_buttonType != kTutorialDraw) {
        if (m_frame) {
            m_frame->setVisible(false);
        }
        setContentSize(CCSize(kRowWidth, 0.f));
        return -kBannerOverlapBase;
    }

    float bannerWidth = kRowWidth;
    float bannerHeight = 0.f;
    float cursor = 0.f;
    auto* events = dynamic_cast<CCArray*>(dict->objectForKey("event"));
    auto* event = events && events->count() > 0 ? dynamic_cast<CCDictionary*>(events->objectAtIndex(0)) : nullptr;
    if (event) {
        m_layoutId = event->stringForKey("layoutId");
        CCSprite* banner = GachaLayoutElementData::getLayoutImageFromKey(m_layoutId, event->stringForKey("bannerFileName"));
        if (!banner) {
            banner = CCSprite::create(m_bannerPath.c_str());
        }
        if (!banner) {
            banner = CCSprite::create(m_buttonType == kFriendDraw ? "images/layout/banner_friend_01.png"
                                                                  : "images/layout/banner_rare_01.png");
        }
        if (banner) {
            bannerWidth = banner->getContentSize().width;
            bannerHeight = banner->getContentSize().height;
            banner->setPosition(CCPoint(0.f, 4.f - bannerHeight / 2));
            m_content->addChild(banner);
        }
        cursor = -bannerHeight;
        const std::string period = event->stringForKey("periodInfo");
        if (period != "null") {
            CCLabelBMFont* shadow = addLabel(m_content, period, kBlack);
            const float height = shadow->getContentSize().height;
            shadow->setPosition(CCPoint(1.f, cursor - 2.f - height / 2 - 1.f));
            addLabel(m_content, period, ccWHITE)->setPosition(CCPoint(0.f, cursor - 2.f - height / 2));
            cursor -= 2.f + height;
        }
    }
    m_button = dynamic_cast<CCBScenePartsButtonFukubiki*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kDrawButtonFile));
    if (m_button) {
        m_button->setString(
            DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSTUTORIALGACHAMENUITEM_208_0", ""), {m_buttonName})
                .c_str());
        m_button->setDelegate(this);
        m_button->runAnimationsForSequenceNamed("SceneIdle", 0.f);
        m_button->setUserTag(kDrawTag);
        const float height = m_button->getButtonObj() ? m_button->getButtonObj()->getContentSize().height : 0.f;
        m_button->setPositionY(cursor - 2.f - height / 2);
        m_content->addChild(m_button);
        cursor -= 2.f + height;
        if (m_buttonType == kFriendDraw) {
            if (CCBObjIconBadge* badge = CCBObjIconBadge::readObjFile()) {
                badge->setPosition(CCPoint(-90.f, 14.f));
                m_button->addChild(badge);
                badge->setNumberString("1");
            }
            if (m_button->getButtonObj()) {
                m_button->getButtonObj()->setEnabled(false);
            }
        }
    }

    CCScale9Sprite* frame = m_frame ? m_frame->getFrameObj() : nullptr;
    const float bottom = cursor - (frame ? frame->getInsetBottom() : 0.f);
    if (frame) {
        frame->setPreferredSize(CCSize(bannerWidth, -(bottom + bannerHeight - kBannerOverlapBase)));
    }
    if (m_frame) {
        m_frame->setPositionY(-(bannerHeight - kBannerOverlapBase) / 2);
    }
    m_content->setPositionY(-bottom / 2);
    setContentSize(CCSize(kRowWidth, 25.f - bottom));
    return bannerHeight - kBannerOverlapBase;
}

CCPoint CCBScenePartsTutorialGachaMenuItem::getButtonPosition() const
{
    if (!m_button || !m_content) {
        return CCPoint(0.f, 0.f);
    }
    return CCPoint(m_content->getPositionX() + m_button->getPositionX(),
                   m_content->getPositionY() + m_button->getPositionY());
}

CCNode* CCBScenePartsTutorialGachaMenuItem::addNavigationCursol(CCNode* node, const CCSize& frame)
{
    CCBTutorialNavigateCursor* cursor = node ? CCBTutorialNavigateCursor::readObjFile() : nullptr;
    if (!cursor) {
        return nullptr;
    }
    cursor->setCursolFrameSize(frame);
    cursor->setAnchorPoint(CCPoint(0.5f, 0.f));
    node->addChild(cursor, INT_MAX, kCursorTag);
    return cursor;
}

void CCBScenePartsTutorialGachaMenuItem::pressedListButton(CCBScenePartsListButton* button)
{
    if (!m_delegate || !button) {
        return;
    }
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCInteger::create(button->getUserTag()), "buttonTag");
    dict->setObject(CCInteger::create(m_buttonType), "buttonType");
    dict->setObject(CCString::create(m_buttonName), "buttonName");
    dict->setObject(CCString::create(m_bannerPath), "bannerFileName");
    dict->setObject(CCString::create(m_description), "description");
    dict->setObject(CCString::create(m_layoutId), "layoutId");
    m_delegate->pressedListButton(dict);
}
