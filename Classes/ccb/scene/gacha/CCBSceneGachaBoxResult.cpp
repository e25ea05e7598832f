#include "ccb/scene/gacha/CCBSceneGachaBoxResult.h"

#include <cstring>

#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaBox.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "data/GachaResultData.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/MessageManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;
using gacha_draw::Arg;
using gacha_draw::text;

namespace {

const char* const kBoxScene = "CCBSceneGachaBox.ccbi";
const char* const kJingle = "me_0015";
constexpr int kGachaBoxResultFooterTab = 3;
constexpr int kGachaBoxResultCaptionIcon = 28;

// The picture and text of each prize type the result shows.
struct PrizeView {
    int type;
    const char* picture;
    const char* textKey;
};
const PrizeView kPrizeViews[] = {
    {CCBSceneGachaBox::kPrizeKey, "images/layout/box_gacha_key.png", "CCBSCENEMYPAGE_1187_0"},
    {CCBSceneGachaBox::kPrizeGem, "images/layout/box_gacha_gem.png", "CCBSCENEMYPAGE_1118_0"},
    {CCBSceneGachaBox::kPrizeGold, "images/layout/box_gacha_gold.png", "CCBSCENEMYPAGE_1180_0"},
};

const PrizeView* viewOf(int type)
{
    for (const PrizeView& view : kPrizeViews) {
        if (view.type == type) {
            return &view;
        }
    }
    return nullptr;
}

} // namespace

CCBSceneGachaBoxResult::~CCBSceneGachaBoxResult() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneGachaBoxResult::boundMembers()
{
    return {
        boundMember("_ccbCount", _ccbCount),
        boundMember("_ccbFrame", _ccbFrame),
        boundMember("_ccbRarityIcon", _ccbRarityIcon),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbButtonClear", _ccbButtonClear),
        boundMember("_ccbBackLayer", _ccbBackLayer),
    };
}

bool CCBSceneGachaBoxResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    return setLabel2NodeFromMessageLabel_("_text_No", "MESSAGE_GACHARESULT_NO", &messages, pTarget,
                                          pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneGachaBoxResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeft:", CCBSceneGachaBoxResult::pressedLeft);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneGachaBoxResult::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneGachaBoxResult::onEnter()
{
    setKeypadEnabled(true);
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CriManager* sound = CriManager::sharedCriManager();
    sound->playADXBGM("bg_0023", true, 1.f);
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaBoxResult::pressedFooterMenu));
        _ccbFooter->setAnimation(kGachaBoxResultFooterTab);
    }

    for (const GachaBoxItemData& prize : GachaResultData::boxItemDataList) {
        const PrizeView* view = viewOf(prize.type);
        if (!view) {
            continue;
        }
        engine::Log::writef(engine::LogLevel::Info, "gacha", "box prize %s x %d", view->picture, prize.count);
        if (CCSprite* picture = CCSprite::create(view->picture); picture && _ccbFrame) {
            _ccbFrame->setDisplayFrame(picture->displayFrame());
        }
        if (_ccbCount) {
            _ccbCount->setString(text(view->textKey, {Arg{int64_t{prize.count}}}).c_str());
        }
    }

    // The prize jingle plays out before the buttons come on.
    m_inputReady = false;
    sound->playADXME(kJingle, true, 0.2f);
    scheduleOnce(schedule_selector(CCBSceneGachaBoxResult::ready),
                 static_cast<float>(sound->getMELength(kJingle) + 200 + 100) / 1000.f);

    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_68_1", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneGachaBoxResult::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionIcon(kGachaBoxResultCaptionIcon);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    const float design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height;
    if (_ccbFrame && (design == 480.f || design == 512.f)) {
        _ccbFrame->setPositionY(_ccbFrame->getPositionY() + (design == 480.f ? 70.f : 50.f));
    }
    setButtonEnable(false);
}

void CCBSceneGachaBoxResult::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneGachaBoxResult::ready(float)
{
    CriManager* sound = CriManager::sharedCriManager();
    sound->forceStopADXME();
    m_inputReady = true;
    sound->playADXBGM("bg_0023", true, 1.f);
    setButtonEnable(true);
}

void CCBSceneGachaBoxResult::setButtonEnable(bool enabled)
{
    if (_ccbButtonClear) {
        _ccbButtonClear->setEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
        _ccbFooter->setAnimation(enabled ? kGachaBoxResultFooterTab : -1);
    }
    if (enabled && _ccbBackLayer) {
        _ccbBackLayer->setOpacity(0);
    }
}

void CCBSceneGachaBoxResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if ((timeline == "SceneIn" || timeline == "SceneInQuest") && GachaResultDispInfo::getShowed()) {
        setButtonEnable(true);
    } else if (timeline == "SceneIdle" && GachaResultDispInfo::getShowed()) {
        m_inputReady = true;
        setButtonEnable(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

// ---- Back to the box ----

void CCBSceneGachaBoxResult::pressedLeft(CCObject*, CCControlEvent)
{
    if (m_inputReady) {
        backToBox(false);
    }
}

void CCBSceneGachaBoxResult::pressedBack(CCObject*, CCControlEvent)
{
    if (m_inputReady) {
        backToBox(true);
    }
}

void CCBSceneGachaBoxResult::backToBox(bool captionOff)
{
    GachaResultData::clear();
    playSE("se_00003");
    setButtonEnable(false);
    if (captionOff && _ccbCaption) {
        _ccbCaption->setTouchEnabled(false);
    }
    ConnectStatus* guard = getConnectStatus();
    if (!guard || guard->getFlag()) {
        return;
    }
    guard->setFlag(true);
    guard->setError(false);
    guard->setResultCode(0);
    if (captionOff) {
        setTouchEnabled(false);
    }
    picojson::array cmd{picojson::value("gachalayout"), picojson::value("savedata")};
    picojson::object body{{"cmd", picojson::value(cmd)}};
    httpRequest("gacha/getgachalayout", &body, this, callfuncND_selector(CCBSceneGachaBoxResult::onLayoutCompleted));
}

void CCBSceneGachaBoxResult::onLayoutCompleted(CCNode*, void* response)
{
    if (ConnectStatus* guard = getConnectStatus()) {
        guard->setFlag(false);
        guard->setError(false);
    }
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setButtonEnable(true);
        return;
    }
    if (!gacha_draw::storeLayoutReply(reply.getRoot())) {
        setButtonEnable(true);
        return;
    }
    // The box reopens whether or not a package is missing; the menu fetches what is.
    gacha_draw::takeBoxPrize();
    setSceneOut(kBoxScene);
}

void CCBSceneGachaBoxResult::pressedFooterMenu(CCObject* target)
{
    if (m_inputReady && target) {
        // The footer posts the file name as a plain character string.
        setSceneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneGachaBoxResult::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline(std::strcmp(file, "CCBSceneQuest.ccbi") == 0 ? "SceneOutQuest" : "SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}
