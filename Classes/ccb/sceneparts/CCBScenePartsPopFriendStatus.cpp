#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"

#include <cmath>
#include <string>

#include "ccb/obj/BoundMembers.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "common/CCLocalizedString.h"
#include "common/KvMacro.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using boundmembers::setShown;

namespace {

constexpr IconStyle kIconStyleFriend = 14;
const ccColor3B kLossBlue = {55, 187, 255};

void place(CCNode* node, float x, float y)
{
    if (node) {
        node->setPosition(CCPoint(x, y));
    }
}

void setPreferred(CCControlButton* button)
{
    if (button) {
        button->setPreferredSize(CCSize(103, 32));
    }
}

void setFont(CCLabelBMFont* label, const char* fontKey)
{
    if (label) {
        label->setFntFile(CCLocalizedString(fontKey, ""));
    }
}

int digitCount(int value)
{
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

void colourLeading(CCLabelBMFont* label, int count, const ccColor3B& colour)
{
    for (int i = 0; label && i < count; ++i) {
        if (CCSprite* character = label->getCharacterSprite(static_cast<unsigned int>(i))) {
            character->setColor(colour);
        }
    }
}

float widthOf(CCNode* node)
{
    return node ? node->getContentSize().width : 0.f;
}

} // namespace

CCBScenePartsPopFriendStatus::~CCBScenePartsPopFriendStatus()
{
    m_delegate = nullptr;
    m_noSkillLabel = nullptr;
    releaseBoundMembers(memberSlots());
}

BoundMembers CCBScenePartsPopFriendStatus::memberSlots()
{
    BoundMembers slots = {
        boundMember("_ccbLabelUserName", _ccbLabelUserName),
        boundMember("_ccbLabelUserId", _ccbLabelUserId),
        boundMember("_ccbLabelName", _ccbLabelName),
        boundMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos),
        boundMember("_ccbLabelHeader", _ccbLabelHeader),
        boundMember("_ccbLabelLvTitle", _ccbLabelLvTitle),
        boundMember("_ccbLabelLv", _ccbLabelLv),
        boundMember("_ccbButtonFavoriteRegist", _ccbButtonFavoriteRegist),
        boundMember("_ccbButtonFavoriteCancel", _ccbButtonFavoriteCancel),
        boundMember("_ccbButtonDelete", _ccbButtonDelete),
        boundMember("_ccbButtonBack", _ccbButtonBack),
        boundMember("_ccbButtonMonster", _ccbButtonMonster),
        boundMember("_ccbButtonRegistText", _ccbButtonRegistText),
        boundMember("_ccbButtonCancelText", _ccbButtonCancelText),
        boundMember("_ccbButtonDeleteText", _ccbButtonDeleteText),
        boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame),
        boundMember("_ccbLabelTokugi0", _ccbLabelTokugi0),
        boundMember("_ccbSpriteSkillIcon", _ccbSpriteSkillIcon),
        boundMember("_ccbLabelLeaderSkillName", _ccbLabelLeaderSkillName),
        boundMember("_ccbLabelLeaderSkillDiscription", _ccbLabelLeaderSkillDiscription),
        boundMember("_ccbLeaderSkillTypeIcon", _ccbLeaderSkillTypeIcon),
        boundMember("_ccbTokugiButton", _ccbTokugiButton),
        boundMember("_ccbSkillButton", _ccbSkillButton),
        boundMember("_ccbHistoryButton", _ccbHistoryButton),
        boundMember("_ccbBoardTokugi", _ccbBoardTokugi),
        boundMember("_ccbBoardSkill", _ccbBoardSkill),
        boundMember("_ccbNodeStatus", _ccbNodeStatus),
        boundMember("_ccbNodeHistory", _ccbNodeHistory),
        boundMember("_ccbHistoryTitle", _ccbHistoryTitle),
        boundMember("_ccbHistoryWinLoseNum", _ccbHistoryWinLoseNum),
        boundMember("_ccbHistoryWinNum", _ccbHistoryWinNum),
        boundMember("_ccbHistoryLoseNum", _ccbHistoryLoseNum),
        boundMember("_ccbHistoryWinLoseRate", _ccbHistoryWinLoseRate),
    };
    addParamAndSkillSlots(slots, m_params, m_tokugi, m_tokugiIcon);
    return slots;
}

SEL_MenuHandler CCBScenePartsPopFriendStatus::onResolveCCBCCMenuItemSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedTokugi:", CCBScenePartsPopFriendStatus::pressedTokugi);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedSkill:", CCBScenePartsPopFriendStatus::pressedSkill);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedHistory:", CCBScenePartsPopFriendStatus::pressedHistory);
    return nullptr;
}

void CCBScenePartsPopFriendStatus::onEnter()
{
    PopStatusPart::onEnter();
    setPage(true, false, -1, -1, true, false, false);
}

// Board values: 1 shown, 0 hidden, -1 unchanged.
void CCBScenePartsPopFriendStatus::setPage(bool status, bool history, int skillBoard, int tokugiBoard,
                                           bool skillButton, bool tokugiButton, bool historyButton)
{
    setShown(_ccbNodeStatus, status);
    setShown(_ccbNodeHistory, history);
    if (skillBoard >= 0) {
        setShown(_ccbBoardSkill, skillBoard == 1);
    }
    if (tokugiBoard >= 0) {
        setShown(_ccbBoardTokugi, tokugiBoard == 1);
    }
    setShown(_ccbSkillButton, skillButton);
    setShown(_ccbTokugiButton, tokugiButton);
    setShown(_ccbHistoryButton, historyButton);
}

void CCBScenePartsPopFriendStatus::resetPage() { setPage(true, false, 0, 1, true, false, false); }

void CCBScenePartsPopFriendStatus::setFavoriteFace(bool favourite)
{
    setShown(_ccbButtonFavoriteRegist, !favourite);
    setShown(_ccbButtonRegistText, !favourite);
    setShown(_ccbButtonFavoriteCancel, favourite);
    setShown(_ccbButtonCancelText, favourite);
}

void CCBScenePartsPopFriendStatus::setDeleteEnabled(bool enabled)
{
    if (_ccbButtonDelete) {
        _ccbButtonDelete->setEnabled(enabled);
    }
}

void CCBScenePartsPopFriendStatus::setMonsterEnabled(bool enabled)
{
    if (_ccbButtonMonster) {
        _ccbButtonMonster->setEnabled(enabled);
    }
}

bool CCBScenePartsPopFriendStatus::isFavoriteFaceShown() const
{
    return _ccbButtonFavoriteCancel && _ccbButtonFavoriteCancel->isVisible();
}

bool CCBScenePartsPopFriendStatus::isRegisterFaceShown() const
{
    return _ccbButtonFavoriteRegist && _ccbButtonFavoriteRegist->isVisible();
}

bool CCBScenePartsPopFriendStatus::isDeleteEnabled() const { return _ccbButtonDelete && _ccbButtonDelete->isEnabled(); }

bool CCBScenePartsPopFriendStatus::isMonsterEnabled() const
{
    return _ccbButtonMonster && _ccbButtonMonster->isEnabled();
}

bool CCBScenePartsPopFriendStatus::isHistoryShown() const { return _ccbNodeHistory && _ccbNodeHistory->isVisible(); }

void CCBScenePartsPopFriendStatus::pressedSkill(CCObject*)
{
    if (_ccbSkillButton && _ccbSkillButton->isVisible()) {
        playSE("se_00001");
        setPage(true, false, 1, 0, false, false, true);
    }
}

void CCBScenePartsPopFriendStatus::pressedHistory(CCObject*)
{
    if (_ccbHistoryButton && _ccbHistoryButton->isVisible()) {
        playSE("se_00001");
        setPage(false, true, -1, -1, false, true, false);
    }
}

void CCBScenePartsPopFriendStatus::pressedTokugi(CCObject*)
{
    if (_ccbTokugiButton && _ccbTokugiButton->isVisible()) {
        playSE("se_00001");
        setPage(true, false, 0, 1, true, false, false);
    }
}

void CCBScenePartsPopFriendStatus::setParameter(MonsterParameter* parameter, CCDictionary* friendData)
{
    if (!parameter) {
        return;
    }
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(parameter, nullptr, false);
    if (icon) {
        icon->setFavoriteEnabled(friendrows::intValue(friendData, "favorite") == 1);
        icon->setStyle(kIconStyleFriend);
    }
    replaceChild(_ccbNodeThumbnailPos, 0, icon);

    setText(_ccbLabelUserName, friendrows::textValue(friendData, "name"));
    setText(_ccbLabelUserId,
            KvCommon::stringThousandsSeparatorUserId(std::to_string(friendrows::intValue(friendData, "userId")).c_str()));
    if (_ccbButtonMonster) {
        _ccbButtonMonster->setOpacity(0);
    }
    setText(_ccbLabelName, parameter->getNickName());

    setLevelText(_ccbLabelLv, *parameter, "CCBSCENEPARTSPOPFRIENDSTATUS_408_0");
    if (_ccbLabelLvTitle && _ccbLabelLv) {
        _ccbLabelLvTitle->setColor(_ccbLabelLv->getColor());
    }
    const int values[6] = {parameter->getMaxHP(),   parameter->getMaxMP(), parameter->getAttack(),
                           parameter->getDefense(), parameter->getSpeed(), parameter->getIntelli()};
    for (int i = 0; i < 6; ++i) {
        setNumber(m_params[i], values[i]);
    }

    const bool anySkill = fillSkillLines(m_tokugi, m_tokugiIcon, *parameter);
    if (m_noSkillLabel) {
        m_noSkillLabel->removeFromParentAndCleanup(true);
        m_noSkillLabel = nullptr;
    }
    if (!anySkill && _ccbLabelTokugi0 && _ccbLabelTokugi0->getParent()) {
        const std::string text = CCLocalizedString("CCBSCENEPARTSPOPFRIENDSTATUS_490_0", "");
        m_noSkillLabel = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_S", ""));
        m_noSkillLabel->setPosition(CCPoint(_ccbLabelTokugi0->getPositionX(),
                                            _ccbLabelTokugi0->getPositionY() - _ccbLabelTokugi0->getContentSize().height));
        m_noSkillLabel->setAnchorPoint(_ccbLabelTokugi0->getAnchorPoint());
        _ccbLabelTokugi0->getParent()->addChild(m_noSkillLabel);
    }

    MasterLeaderSkillData leader;
    if (readLeaderSkill(parameter->getSerialID(), &leader)) {
        setText(_ccbLabelLeaderSkillName, leader.skill_name);
        setText(_ccbLabelLeaderSkillDiscription, leader.skill_description);
        const bool family = setFamilyIcon(_ccbLeaderSkillTypeIcon, leader.target_select_type);
        if (_ccbLabelLeaderSkillName) {
            _ccbLabelLeaderSkillName->setPositionX(family ? -56.f : -74.f);
        }
    } else {
        if (_ccbLabelLeaderSkillName) {
            _ccbLabelLeaderSkillName->setPositionX(-54.f);
        }
        setText(_ccbLabelLeaderSkillName, CCLocalizedString("CCBSCENEPARTSPOPFRIENDSTATUS_552_0", ""));
        setText(_ccbLabelLeaderSkillDiscription, "");
    }

    setPreferred(_ccbButtonFavoriteRegist);
    setPreferred(_ccbButtonFavoriteCancel);
    setPreferred(_ccbButtonDelete);
    for (CCLabelBMFont* caption : {_ccbButtonRegistText, _ccbButtonCancelText, _ccbButtonDeleteText}) {
        setFont(caption, "LANGUAGEFONT_M");
    }
    if (_ccbNodeOutFrame) {
        _ccbNodeOutFrame->setScaleY(1.f);
        CCNode* parent = _ccbNodeOutFrame->getParent();
        if (CCNode* grandparent = parent ? parent->getParent() : nullptr) {
            const bool tall = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height == 480.f;
            grandparent->setPositionY(tall ? -60.f : -35.f);
        }
    }
    place(_ccbButtonBack, -4, -6);
    place(_ccbLabelHeader, 160, 377);
    place(_ccbButtonDelete, -59, 57);
    place(_ccbButtonDeleteText, -59, 57);
    place(_ccbButtonFavoriteRegist, 59, -10);
    place(_ccbButtonRegistText, 59, -10);
    place(_ccbButtonFavoriteCancel, 59, -12);
    place(_ccbButtonCancelText, 59, -12);
    if (_ccbNodeOutFrame) {
        _ccbNodeOutFrame->setPositionY(164);
    }
    setShown(_ccbBoardSkill, false);
}

void CCBScenePartsPopFriendStatus::setParameter(int inventoryId)
{
    MonsterParameter monster;
    if (!monster.getMonsterParameterFromInventoryId(inventoryId)) {
        return;
    }
    if (_ccbNodeThumbnailPos) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false)) {
            _ccbNodeThumbnailPos->addChild(icon, 0, 0);
        }
    }
    setText(_ccbLabelName, nameOf(monster));
    setNumber(_ccbLabelLv, monster.getLevel());
    const int values[6] = {monster.getNowHP(),   monster.getNowMP(), monster.getAttack(),
                           monster.getDefense(), monster.getSpeed(), monster.getIntelli()};
    for (int i = 0; i < 6; ++i) {
        setNumber(m_params[i], values[i]);
    }
}

void CCBScenePartsPopFriendStatus::setWinLoseHistory(const char* name, int wins, int losses)
{
    setText(_ccbHistoryTitle,
            DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPOPFRIENDSTATUS_644_0", ""),
                                   {std::string(name ? name : "")}));
    const int shownWins = std::min(wins, kWinLoseMax);
    const int shownLosses = std::min(losses, kWinLoseMax);
    const int battles = std::min(shownWins + shownLosses, kWinLoseMax);

    setText(_ccbHistoryWinLoseNum,
            KvMacro::countStr("CCBSCENEPARTSPOPFRIENDSTATUS_656_0", battles));
    place(_ccbHistoryWinLoseNum, 40, _ccbHistoryWinLoseNum ? _ccbHistoryWinLoseNum->getPositionY() : 0);
    const float winsX = 40 + widthOf(_ccbHistoryWinLoseNum) + 12;

    setText(_ccbHistoryWinNum, KvMacro::countStr("CCBSCENEPARTSPOPFRIENDSTATUS_665_0", shownWins));
    place(_ccbHistoryWinNum, winsX, _ccbHistoryWinNum ? _ccbHistoryWinNum->getPositionY() : 0);
    colourLeading(_ccbHistoryWinNum, digitCount(std::max(shownWins, 0)), ccYELLOW);

    setText(_ccbHistoryLoseNum,
            KvMacro::countStr("CCBSCENEPARTSPOPFRIENDSTATUS_702_0", shownLosses));
    place(_ccbHistoryLoseNum, winsX + widthOf(_ccbHistoryWinNum) + 12,
          _ccbHistoryLoseNum ? _ccbHistoryLoseNum->getPositionY() : 0);
    colourLeading(_ccbHistoryLoseNum, digitCount(std::max(shownLosses, 0)), kLossBlue);

    if (battles == 0) {
        setText(_ccbHistoryWinLoseRate, "0\xEF\xBC\x85");
    } else {
        const float rate = static_cast<float>(wins) * 100.f / (static_cast<float>(wins) + static_cast<float>(losses));
        setText(_ccbHistoryWinLoseRate, DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPOPFRIENDSTATUS_786_0_135", ""),
                                                               {int64_t{std::lround(rate)}}));
    }
    if (_ccbHistoryWinLoseRate) {
        _ccbHistoryWinLoseRate->setColor(ccYELLOW);
    }
}
