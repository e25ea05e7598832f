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
    releaseMembers(memberSlots());
}

std::vector<PopMemberSlot> CCBScenePartsPopStatus::memberSlots()
{
    return {popMember("_ccbLabelName", _ccbLabelName),
            popMember("_ccbNameFrame", _ccbNameFrame),
            popMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos),
            popMember("_ccbLabelLv", _ccbLabelLv),
            popMember("_ccbLabelLvMax", _ccbLabelLvMax),
            popMember("_ccbLabelHp", _ccbLabelHp),
            popMember("_ccbLabelAtk", _ccbLabelAtk),
            popMember("_ccbLabelHeal", _ccbLabelHeal),
            popMember("_ccbLabelButtonTop", _ccbLabelButtonTop),
            popMember("_ccbLabelButtonMiddle", _ccbLabelButtonMiddle),
            popMember("_ccbLabelButtonBottom", _ccbLabelButtonBottom),
            popMember("_ccbButtonTop", _ccbButtonTop),
            popMember("_ccbButtonMiddle", _ccbButtonMiddle),
            popMember("_ccbButtonBottom", _ccbButtonBottom),
            popMember("_ccbTutorialArrowNode", _ccbTutorialArrowNode)};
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
