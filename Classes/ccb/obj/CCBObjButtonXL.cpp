#include "ccb/obj/CCBObjButtonXL.h"

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBObjButtonXL::kFile = "interface/obj/CCBObjButtonXL.ccbi";
const char* const CCBObjButtonXL::kTimeLeftPopUp = "interface/sceneparts/CCBScenePartsCpPopUp01.ccbi";
const char* const CCBObjButtonXL::kClearMark = "images/layout/icon_clear.png";

namespace {

const char* const kTurnKey = "CCBObjButtonXL.cpPopUpTurn";
const char* const kFont = "Helvetica";
const float kFontSize = 11.f;

std::string formatted(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), args);
}

} // namespace

CCBObjButtonXL::~CCBObjButtonXL() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBObjButtonXL::boundMembers()
{
    return {
        boundMember("_ccbIcon", m_icon),
    };
}

bool CCBObjButtonXL::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return ObjMenuButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBObjButtonXL::setCallBackTargetAndFunc(CCObject* target, SEL_CCControlHandler func)
{
    if (!m_button) {
        return;
    }
    if (m_target && m_func) {
        m_button->removeTargetWithActionForControlEvents(m_target, m_func, CCControlEventTouchUpInside);
    }
    m_target = target;
    m_func = func;
    if (target && func) {
        m_button->addTargetWithActionForControlEvents(target, func, CCControlEventTouchUpInside);
    }
}

bool CCBObjButtonXL::setButtonIcon(const std::string& file)
{
    if (!iconpictures::setWholePicture(m_icon, file)) {
        return false;
    }
    const CCSize size = m_icon->getContentSize();
    if (size.width > 0.f && size.height > 0.f) {
        m_icon->setScaleX(kIconSide / size.width);
        m_icon->setScaleY(kIconSide / size.height);
    }
    return true;
}

void CCBObjButtonXL::setTag(int tag)
{
    ObjMenuButton::setTag(tag);
    if (m_button) {
        m_button->setTag(tag);
    }
}

void CCBObjButtonXL::createCpPopUp(const std::vector<std::string>& files, const std::vector<int64_t>& seconds)
{
    unschedule(kTurnKey);
    for (CCNode* popup : m_cpPopUps) {
        popup->removeFromParentAndCleanup(true);
    }
    m_cpPopUps.clear();
    m_cpSeconds.clear();
    for (size_t i = 0; i < files.size(); ++i) {
        if (CCNode* popup = addRowPopUp(files[i])) {
            m_cpPopUps.push_back(popup);
            m_cpSeconds.push_back(i < seconds.size() ? seconds[i] : 0);
        }
    }
    showCpPopUp(0);
    if (m_cpPopUps.size() > 1) {
        schedule([this](float) { showCpPopUp((m_shownCpPopUp + 1) % m_cpPopUps.size()); }, kTurnKey,
                 kCpPopUpTurnSeconds);
    }
}

CCNode* CCBObjButtonXL::addRowPopUp(const std::string& file)
{
    CCNode* popup = addPopUp(file);
    if (popup) {
        popup->setPositionX(popup->getPositionX() - kRowPopUpInset);
    }
    return popup;
}

void CCBObjButtonXL::showCpPopUp(size_t index)
{
    m_shownCpPopUp = index;
    for (size_t i = 0; i < m_cpPopUps.size(); ++i) {
        m_cpPopUps[i]->setVisible(i == index);
    }
}

CCLabelTTF* CCBObjButtonXL::textOfTag(int tag)
{
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getChildByTag(tag))) {
        return label;
    }
    CCLabelTTF* label = CCLabelTTF::create("", kFont, kFontSize);
    addChild(label, kPopUpZOrder, tag);
    return label;
}

void CCBObjButtonXL::setEndlessBattleInfo(int bestStreak, int maxBattleCount, int64_t secondsLeft)
{
    const bool cleared = bestStreak >= maxBattleCount;
    CCLabelTTF* line = textOfTag(kEndlessTextTag);
    line->setString(formatted(cleared ? "CCBOBJBUTTONXL_150_0_135" : "CCBOBJBUTTONXL_153_0_135",
                              {int64_t{bestStreak}, int64_t{maxBattleCount}})
                        .c_str());
    const CCPoint captionAt = m_label ? m_label->getPosition() : CCPoint(getContentSize().width / 2.f, 0.f);
    line->setPosition(CCPoint(captionAt.x, captionAt.y - kFontSize - 4.f));

    removeChildByTag(kClearMarkTag, true);
    if (cleared) {
        if (CCSprite* mark = iconpictures::centredSprite(kClearMark, nullptr)) {
            mark->setPosition(m_icon ? m_icon->getPosition() : captionAt);
            addChild(mark, kPopUpZOrder, kClearMarkTag);
        }
    }
    if (m_timeLeftPopUp) {
        m_timeLeftPopUp->removeFromParentAndCleanup(true);
        m_timeLeftPopUp = nullptr;
    }
    if (secondsLeft < kTimeLeftPopUpSeconds) {
        m_timeLeftPopUp = addRowPopUp(kTimeLeftPopUp);
    }
}

void CCBObjButtonXL::createPvpEndlessBattlePopUp(int goldCost, bool enoughGold)
{
    CCLabelTTF* cost = textOfTag(kGoldCostTag);
    cost->setString(formatted("CCBOBJBUTTONXL_230_0_135", {int64_t{goldCost}}).c_str());
    cost->setColor(enoughGold ? ccColor3B{255, 255, 255} : ccColor3B{255, 0, 0});
    cost->setPosition(CCPoint(43.f, -15.f));
}
