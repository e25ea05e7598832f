#include "ccb/sceneparts/CCBScenePartsPopStatus.h"

#include <climits>

#include "battle/CharacterManager.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kFingerFile = "interface/obj/CCBTutorialFingerArrowObj.ccbi";

void setButtonEnabled(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace

CCBScenePartsPopStatus::~CCBScenePartsPopStatus()
{
    m_delegate = nullptr;
    releaseBoundMembers(memberSlots());
}

BoundMembers CCBScenePartsPopStatus::memberSlots()
{
    return {boundMember("_ccbLabelName", _ccbLabelName),
            boundMember("_ccbNameFrame", _ccbNameFrame),
            boundMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos),
            boundMember("_ccbLabelLv", _ccbLabelLv),
            boundMember("_ccbLabelLvMax", _ccbLabelLvMax),
            boundMember("_ccbLabelHp", _ccbLabelHp),
            boundMember("_ccbLabelAtk", _ccbLabelAtk),
            boundMember("_ccbLabelHeal", _ccbLabelHeal),
            boundMember("_ccbLabelButtonTop", _ccbLabelButtonTop),
            boundMember("_ccbLabelButtonMiddle", _ccbLabelButtonMiddle),
            boundMember("_ccbLabelButtonBottom", _ccbLabelButtonBottom),
            boundMember("_ccbButtonTop", _ccbButtonTop),
            boundMember("_ccbButtonMiddle", _ccbButtonMiddle),
            boundMember("_ccbButtonBottom", _ccbButtonBottom),
            boundMember("_ccbTutorialArrowNode", _ccbTutorialArrowNode)};
}

void CCBScenePartsPopStatus::setTopButtonText(const char* text) { setText(_ccbLabelButtonTop, text ? text : ""); }
void CCBScenePartsPopStatus::setMiddleButtonText(const char* text) { setText(_ccbLabelButtonMiddle, text ? text : ""); }
void CCBScenePartsPopStatus::setBottomButtonText(const char* text) { setText(_ccbLabelButtonBottom, text ? text : ""); }

void CCBScenePartsPopStatus::setParameter(int inventoryId, int)
{
    MonsterParameter parameter;
    if (!parameter.getMonsterParameterFromInventoryId(inventoryId)) {
        return;
    }
    setText(_ccbLabelName, nameOf(parameter));
    CCSprite* picture = CCSprite::create(
        CharacterManager::sharedCharacterManager()->getBattleIconFileName(parameter.getSerialID()));
    if (picture) {
        picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    replaceChild(_ccbNodeThumbnailPos, 0, picture);
    setText(_ccbLabelLvMax, messageLabel("MESSAGE_LEVEL_MAX"));
    const bool atMax = parameter.getLevel() == parameter.getMaxLevel();
    boundmembers::setShown(_ccbLabelLv, !atMax);
    boundmembers::setShown(_ccbLabelLvMax, atMax);
    if (!atMax) {
        setNumber(_ccbLabelLv, parameter.getLevel());
    }
    setNumber(_ccbLabelHp, parameter.getNowHP());
    setNumber(_ccbLabelAtk, parameter.getAttack());
}

void CCBScenePartsPopStatus::setParameter(MonsterParameter* parameter, const char*, const char*)
{
    if (!parameter) {
        return;
    }
    replaceChild(_ccbNodeThumbnailPos, 0, CCSpriteMonsterIcon::createWithMonsterParameter(parameter, nullptr, false));
    setText(_ccbLabelName, nameOf(*parameter));
    setNumber(_ccbLabelLv, parameter->getLevel());
    setNumber(_ccbLabelHp, parameter->getNowHP());
    setNumber(_ccbLabelAtk, parameter->getAttack());
}

void CCBScenePartsPopStatus::setTutorialMode(bool on)
{
    setButtonEnabled(_ccbButtonMiddle, !on);
    setButtonEnabled(_ccbButtonBottom, !on);
    if (!_ccbTutorialArrowNode) {
        return;
    }
    if (!on) {
        _ccbTutorialArrowNode->setVisible(false);
        return;
    }
    CCNode* finger = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFingerFile);
    _ccbTutorialArrowNode->setZOrder(INT_MAX);
    _ccbTutorialArrowNode->setVisible(true);
    if (finger) {
        _ccbTutorialArrowNode->addChild(finger, 0, kTutorialFingerTag);
    }
}
