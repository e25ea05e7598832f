#include "ccb/sceneparts/CCBScenePartsTutorialPopFriendHelp.h"

#include "ccb/sceneparts/CCBScenePartsPopFriendHelp.h"
#include "common/CCLocalizedString.h"
#include "data/MonsterParameter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

CCBScenePartsTutorialPopFriendHelp::~CCBScenePartsTutorialPopFriendHelp()
{
    m_delegate = nullptr;
    releaseBoundMembers(memberSlots());
}

BoundMembers CCBScenePartsTutorialPopFriendHelp::memberSlots()
{
    return {
        boundMember("_ccbLabelUserName", _ccbLabelUserName),
        boundMember("_ccbLabelUserName2", _ccbLabelUserName2),
        boundMember("_ccbLabelUserId", _ccbLabelUserId),
        boundMember("_ccbLabelName", _ccbLabelName),
        boundMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos),
        boundMember("_ccbLabelLv", _ccbLabelLv),
        boundMember("_ccbLabelHp", m_values[0]),
        boundMember("_ccbLabelMp", m_values[1]),
        boundMember("_ccbLabelAtk", m_values[2]),
        boundMember("_ccbLabelDef", m_values[3]),
        boundMember("_ccbLabelSpd", m_values[4]),
        boundMember("_yesButton", _yesButton),
        boundMember("_noButton", _noButton),
        boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame),
        boundMember("_ccbLabelBottomButtonTextY", _ccbLabelBottomButtonTextY),
        boundMember("_ccbLabelBottomButtonTextN", _ccbLabelBottomButtonTextN),
    };
}

SEL_CCControlHandler CCBScenePartsTutorialPopFriendHelp::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                     const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonTop:", CCBScenePartsTutorialPopFriendHelp::pressedButtonTop);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMiddle:",
                                        CCBScenePartsTutorialPopFriendHelp::pressedButtonMiddle);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonThird:",
                                        CCBScenePartsTutorialPopFriendHelp::pressedButtonThird);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonBottom:",
                                        CCBScenePartsTutorialPopFriendHelp::pressedButtonBottom);
    return nullptr;
}

void CCBScenePartsTutorialPopFriendHelp::onEnter()
{
    PopStatusPart::onEnter();
    addNavigateCursor();
    if (_noButton) {
        _noButton->setEnabled(false);
    }
}

void CCBScenePartsTutorialPopFriendHelp::completedAnimationSequenceNamed(const char* name)
{
    forwardCompletion(&CCBScenePartsTutorialPopFriendHelpDelegate::completedPopStatusAnimationSequenceNamed, name);
}

void CCBScenePartsTutorialPopFriendHelp::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsTutorialPopFriendHelpDelegate::pressedButtonTop, sender, event);
}

void CCBScenePartsTutorialPopFriendHelp::pressedButtonMiddle(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsTutorialPopFriendHelpDelegate::pressedButtonMiddle, sender, event);
}

void CCBScenePartsTutorialPopFriendHelp::pressedButtonThird(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsTutorialPopFriendHelpDelegate::pressedButtonThird, sender, event);
}

void CCBScenePartsTutorialPopFriendHelp::pressedButtonBottom(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsTutorialPopFriendHelpDelegate::pressedButtonBottom, sender, event);
}

void CCBScenePartsTutorialPopFriendHelp::addNavigateCursor()
{
    if (_yesButton && !_yesButton->getChildByTag(kCursorTag)) {
        addCursorTo(_yesButton, _yesButton->getContentSize(), 0, kCursorTag);
    }
}

void CCBScenePartsTutorialPopFriendHelp::writeValues(MonsterParameter& monster)
{
    setNumber(_ccbLabelLv, monster.getLevel());
    const int values[5] = {monster.getMaxHP(), monster.getMaxMP(), monster.getAttack(), monster.getDefense(),
                           monster.getSpeed()};
    for (int i = 0; i < 5; ++i) {
        setNumber(m_values[i], values[i]);
    }
}

void CCBScenePartsTutorialPopFriendHelp::setParameter(MonsterParameter* parameter, const std::string& userName,
                                                      int userId)
{
    if (!parameter) {
        return;
    }
    if (_ccbNodeThumbnailPos) {
        _ccbNodeThumbnailPos->removeAllChildrenWithCleanup(true);
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(parameter, nullptr, false)) {
            _ccbNodeThumbnailPos->addChild(icon);
        }
    }
    setText(_ccbLabelUserName, userName);
    setText(_ccbLabelUserName2, CCLocalizedString(CCBScenePartsPopFriendHelp::isFriend(userId)
                                                      ? "CCBSCENEPARTSTUTORIALPOPFRIENDHELP_244_0"
                                                      : "CCBSCENEPARTSTUTORIALPOPFRIENDHELP_247_0",
                                                  ""));
    setText(_ccbLabelUserId, "??? ??? ???");
    setText(_ccbLabelName, nameOf(*parameter));
    writeValues(*parameter);
    const char* font = CCLocalizedString("LANGUAGEFONT_M", "");
    for (CCControlButton* button : {_yesButton, _noButton}) {
        if (button) {
            button->setPreferredSize(CCSize(103, 35));
        }
    }
    for (CCLabelBMFont* label : {_ccbLabelBottomButtonTextY, _ccbLabelBottomButtonTextN}) {
        if (label && font && *font) {
            label->setFntFile(font);
        }
    }
    if (_ccbNodeOutFrame) {
        _ccbNodeOutFrame->setScale(1.03f);
    }
}

void CCBScenePartsTutorialPopFriendHelp::setParameter(int inventoryId)
{
    MonsterParameter monster;
    if (!monster.getMonsterParameterFromInventoryId(inventoryId)) {
        return;
    }
    if (_ccbNodeThumbnailPos) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false)) {
            _ccbNodeThumbnailPos->addChild(icon);
        }
    }
    setText(_ccbLabelName, nameOf(monster));
    writeValues(monster);
}
