#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"

#include <cstring>

#include "battle/pvp/PvpUtils.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsButtonPvpRival::kFile = "interface/sceneparts/CCBScenePartsButtonPvpRival.ccbi";

namespace {

using boundmembers::setShown;

constexpr int kTopPvpRank = 8;
constexpr float kRankFadeSeconds = 0.25f;
constexpr float kRankHoldSeconds = 1.f;
constexpr float kResultX = 220.f;

void showText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
        label->setVisible(true);
    }
}

std::string formatKey(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return DataTextFormat::format(CCLocalizedString(key, nullptr), args);
}

} // namespace

CCBScenePartsButtonPvpRival::~CCBScenePartsButtonPvpRival() { releaseBoundMembers(boundMembers()); }

CCBScenePartsButtonPvpRival* CCBScenePartsButtonPvpRival::readFile()
{
    return dynamic_cast<CCBScenePartsButtonPvpRival*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

BoundMembers CCBScenePartsButtonPvpRival::boundMembers()
{
    return {
        boundMember("m_ccbUserRank", m_ccbUserRank),
        boundMember("m_ccbUserName", m_ccbUserName),
        boundMember("_ccbRankSprite", _ccbRankSprite),
        boundMember("m_ccbThumbnail", m_ccbThumbnail),
        boundMember("m_ccbButton", m_ccbButton),
        boundMember("m_ccbFriendSprite", m_ccbFriendSprite),
        boundMember("m_ccbNewNode", m_ccbNewNode),
        boundMember("m_ccbNewObj", m_ccbNewObj),
        boundMember("_ccbButtonDetail", _ccbButtonDetail),
        boundMember("_ccbButtonText", _ccbButtonText),
        boundMember("_ccb_UserRankPoint", _ccb_UserRankPoint),
        boundMember("_ccbLeaderLevel", _ccbLeaderLevel),
        boundMember("_txt_Header", _txt_Header),
        boundMember("_ccbFirstMatchIcon", _ccbFirstMatchIcon),
        boundMember("_txt_Comment", _txt_Comment),
        boundMember("_txt_BattleSec", _txt_BattleSec),
        boundMember("_txt_LevelRule", _txt_LevelRule),
        boundMember("_txt_DuplicateMons", _txt_DuplicateMons),
        boundMember("_txt_HpTwice", _txt_HpTwice),
    };
}

bool CCBScenePartsButtonPvpRival::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonPvpRival::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsButtonPvpRival::pressedButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonDetail:",
                                        CCBScenePartsButtonPvpRival::pressedButtonDetail);
    return nullptr;
}

void CCBScenePartsButtonPvpRival::pressedButtonDetail(CCObject* sender, unsigned int controlEvent)
{
    pressedButton(sender, controlEvent);
}

void CCBScenePartsButtonPvpRival::setRivalInfo(const std::string& name, int pvpRank, int rating, int)
{
    if (m_ccbUserName) {
        m_ccbUserName->setString(name.c_str());
    }
    if (_ccb_UserRankPoint) {
        _ccb_UserRankPoint->setString(std::to_string(rating).c_str());
    }
    if (_ccbRankSprite) {
        if (CCSprite* picture = CCSprite::create(PvpUtils::getPvpIconRankPath(pvpRank, kTopPvpRank).c_str())) {
            _ccbRankSprite->setDisplayFrame(picture->displayFrame());
        }
    }
    setShown(m_ccbUserRank, false);
    setShown(_ccbRankSprite, true);
    setShown(_ccb_UserRankPoint, false);
    setShown(_txt_Header, false);
}

void CCBScenePartsButtonPvpRival::setUserRank(int level)
{
    showText(m_ccbUserRank, "Lv:" + std::to_string(level));
}

void CCBScenePartsButtonPvpRival::setAverageMonLevel(int level)
{
    showText(_txt_Comment, formatKey("CCBSCENEPARTSBUTTONPVPRIVAL_193_0_135", {int64_t{level}}));
}

void CCBScenePartsButtonPvpRival::setCommentString(const std::string& text)
{
    showText(_txt_Comment, text.empty() ? std::string(CCLocalizedString("CCBSCENEPARTSBUTTONPVPRIVAL_163_0", nullptr))
                                        : text);
}

void CCBScenePartsButtonPvpRival::setRankingLabel(int rankingNumber, int wins, int losses)
{
    CCNode* parent = _txt_Comment ? _txt_Comment->getParent() : nullptr;
    if (!parent) {
        return;
    }
    CCLayerColor* layer = CCLayerColor::create(ccColor4B{0, 0, 0, 0}, 0.f, 0.f);
    parent->addChild(layer);
    const CCPoint p = _txt_Comment->getPosition();
    const std::string font = CCLocalizedString("LANGUAGEFONT_SS", nullptr);
    CCLabelBMFont* place = PvpUtils::addRankingLabel(layer, rankingNumber, font.c_str());
    place->setPosition(p);
    place->setAnchorPoint(CCPoint(0.f, 0.5f));
    CCLabelBMFont* result = PvpUtils::addResultLabel(layer, wins, losses, font.c_str());
    result->setPosition(CCPoint(kResultX, p.y));
    result->setAnchorPoint(CCPoint(1.f, 0.5f));
    layer->setCascadeOpacityEnabled(true);
    PvpUtils::crossfade(_txt_Comment, layer, kRankFadeSeconds, kRankHoldSeconds, kRankFadeSeconds, kRankHoldSeconds);
}

void CCBScenePartsButtonPvpRival::setBattleSec(int seconds)
{
    showText(_txt_BattleSec, formatKey("CCBSCENEPARTSBUTTONPVPRIVAL_262_0_135", {int64_t{seconds}}));
}

void CCBScenePartsButtonPvpRival::setLevelRule(int rule, int level)
{
    static const char* const kKeys[] = {"CCBSCENEPARTSBUTTONPVPRIVAL_271_0_135", "CCBSCENEPARTSBUTTONPVPRIVAL_278_0_135",
                                        "CCBSCENEPARTSBUTTONPVPRIVAL_286_0_135"};
    if (rule < 0 || rule > 2) {
        return;
    }
    showText(_txt_LevelRule, rule == 2 ? formatKey(kKeys[rule], {int64_t{level}})
                                       : std::string(CCLocalizedString(kKeys[rule], nullptr)));
}

void CCBScenePartsButtonPvpRival::setDuplicateMons(bool on)
{
    setShown(_txt_DuplicateMons, on);
}

void CCBScenePartsButtonPvpRival::setHpTwice(bool on)
{
    setShown(_txt_HpTwice, on);
}
