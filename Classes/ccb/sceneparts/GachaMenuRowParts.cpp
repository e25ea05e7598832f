#include "ccb/sceneparts/GachaMenuRowParts.h"

#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/sceneparts/CCBScenePartsButtonDetail.h"
#include "common/CCLocalizedString.h"
#include "data/GachaLayoutElementData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kSharpFrameType = 1;  // "interface/dialog/CCBDialogSharpObj.ccbi"
constexpr float kBannerOverlapBase = 51.f;

} // namespace

namespace gacha_row {

CCSize buttonSize(CCBScenePartsSimpleButton* button)
{
    return button && button->getButtonObj() ? button->getButtonObj()->getContentSize() : CCSize();
}

CCLabelBMFont* addLabel(CCNode* parent, const std::string& text, const char* fontKey, const ccColor3B& colour)
{
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), CCLocalizedString(fontKey, ""));
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

void addFrame(CCNode* row, const Layout& layout)
{
    layout.frame = DialogFrameObj::readFrameType(kSharpFrameType);
    if (layout.frame) {
        layout.frame->setPosition(CCPoint(0.f, 0.f));
        row->addChild(layout.frame);
        layout.frameSprite = layout.frame->getFrameObj();
    }
    layout.content = CCNode::create();
    row->addChild(layout.content, 1);
}

CCNode* placeBanner(const Layout& layout, CCDictionary* event, const std::string& bannerPath, const char* fallback)
{
    CCSprite* banner = GachaLayoutElementData::getLayoutImageFromKey(event->stringForKey("layoutId"),
                                                                     event->stringForKey("bannerFileName"));
    if (!banner) {
        banner = CCSprite::create(bannerPath.c_str());
    }
    if (!banner) {
        banner = CCSprite::create(fallback);
    }
    if (banner) {
        layout.bannerWidth = banner->getContentSize().width;
        layout.bannerHeight = banner->getContentSize().height;
        banner->setPosition(CCPoint(0.f, 4.f - layout.bannerHeight / 2));
        layout.content->addChild(banner);
    }
    return banner;
}

CCBScenePartsButtonDetail* placeDetail(const Layout& layout, CCBScenePartsListButtonDelegate* delegate, int tag)
{
    auto* detail = readPart<CCBScenePartsButtonDetail>("interface/sceneparts/CCBScenePartsButtonDetail.ccbi");
    if (detail) {
        layout.detailWidth = buttonSize(detail).width;
        detail->setDelegate(delegate);
        detail->setAnchorPoint(CCPoint(0.f, 0.f));
        detail->setPosition(CCPoint(145.f - layout.detailWidth - 10.f, 10.f - layout.bannerHeight));
        detail->setUserTag(tag);
        layout.content->addChild(detail);
    }
    return detail;
}

float fitFrame(CCNode* row, const Layout& layout, float y)
{
    const float bottom = y - (layout.frameSprite ? layout.frameSprite->getInsetBottom() : 0.f);
    if (layout.frameSprite) {
        layout.frameSprite->setPreferredSize(
            CCSize(layout.bannerWidth, -(bottom + layout.bannerHeight - kBannerOverlapBase)));
    }
    if (layout.frame) {
        layout.frame->setPositionY(-(layout.bannerHeight - kBannerOverlapBase) / 2);
    }
    layout.content->setPositionY(-bottom / 2);
    row->setContentSize(CCSize(291.f, 25.f - bottom));
    return layout.bannerHeight - kBannerOverlapBase;
}

CCDictionary* pressDictionary(int buttonTag, const PressFields& fields)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCInteger::create(buttonTag), "buttonTag");
    dict->setObject(CCInteger::create(fields.buttonType), "buttonType");
    for (int i = 0; fields.stepGem && i < 3; ++i) {
        dict->setObject(CCInteger::create(fields.stepGem[i]), "step" + std::to_string(i + 1) + "_gem");
    }
    dict->setObject(CCInteger::create(fields.cost), "cost");
    dict->setObject(CCString::create(fields.buttonName), "buttonName");
    dict->setObject(CCString::create(fields.bannerPath), "bannerFileName");
    dict->setObject(CCString::create(fields.description), "description");
    dict->setObject(CCString::create(fields.gachaId), "gachaid");
    dict->setObject(CCString::create(fields.oddsFile), "oddsfile");
    dict->setObject(CCString::create(fields.percentPageText), "percent_page_text");
    return dict;
}

} // namespace gacha_row
