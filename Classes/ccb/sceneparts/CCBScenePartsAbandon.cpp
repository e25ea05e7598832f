#include "ccb/sceneparts/CCBScenePartsAbandon.h"

#include <cstring>

#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/TipsMessage.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/SpritePicture.h"

using namespace engine;

const char* const CCBScenePartsAbandon::kFile = "interface/sceneparts/CCBScenePartsAbandon.ccbi";

namespace {

constexpr float kTextWidthShare = 0.85f;

template <class T>
void hold(T*& member, T* value)
{
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(member);
    member = value;
}

} // namespace

CCBScenePartsAbandon::~CCBScenePartsAbandon() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsAbandon::boundMembers()
{
    return {
        boundMember("_tipsText", _tipsText),
        boundMember("_tipsTitle", _tipsTitle),
        boundMember("_tipsImage", _tipsImage),
    };
}

bool CCBScenePartsAbandon::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsAbandon::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonTop:", CCBScenePartsAbandon::pressedButtonTop);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsAbandon::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsAbandon::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsAbandon::setTextString(const char* text)
{
    if (!_tipsText) {
        return;
    }
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    if (view) {
        _tipsText->setWidth(view->getDesignResolutionSize().width * kTextWidthShare);
    }
    _tipsText->setString(text ? text : "");
}

void CCBScenePartsAbandon::setTitleString(const char* text)
{
    if (_tipsTitle) {
        _tipsTitle->setString(text ? text : "");
    }
}

void CCBScenePartsAbandon::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    if (m_delegate) {
        m_delegate->pressedButtonTop(sender, event);
    }
}

void CCBScenePartsAbandon::setTipsText(CCLabelBMFont* label) { hold(_tipsText, label); }
void CCBScenePartsAbandon::setTipsTitle(CCLabelBMFont* label) { hold(_tipsTitle, label); }
void CCBScenePartsAbandon::setTipsImage(CCSprite* sprite) { hold(_tipsImage, sprite); }

void CCBScenePartsAbandon::showNextTip()
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const int n = master->getTipsDataNum();
    SaveOptionData& option = save->getSaveOptionData();
    const int tip = option.retireHintIndex < n ? option.retireHintIndex + 1 : 1;
    TipsMessage message;
    if (master->getTipsData(DataTextFormat::format("%d", {static_cast<int64_t>(tip)}).c_str(), &message)) {
        setTitleString(message.title.c_str());
        setTextString(message.message.c_str());
    } else {
        setTitleString("");
        setTextString("");
    }
    setSpritePicture(getTipsImage(),
                     DataTextFormat::format("%simg_tips_%02d.png", {std::string("images/layout/"), static_cast<int64_t>(tip)})
                         .c_str());
    option.retireHintIndex = tip < n ? tip : 0;
    save->saveOptionData();
}
