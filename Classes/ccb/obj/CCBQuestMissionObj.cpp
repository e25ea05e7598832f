#include "ccb/obj/CCBQuestMissionObj.h"

#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBQuestMissionObj::kFile = "interface/obj/CCBQuestMissionObj.ccbi";
const ccColor3B CCBQuestMissionObj::kGrey{166, 166, 166};
const ccColor3B CCBQuestMissionObj::kRewardYellow{255, 255, 0};

namespace {

using boundmembers::setShown;
using boundmembers::setText;

void setTint(CCLabelTTF* label, const ccColor3B& colour)
{
    if (label) {
        label->setColor(colour);
    }
}

} // namespace

CCBQuestMissionObj::~CCBQuestMissionObj() { releaseBoundMembers(boundMembers()); }

CCBQuestMissionObj* CCBQuestMissionObj::readObjFile()
{
    return dynamic_cast<CCBQuestMissionObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

BoundMembers CCBQuestMissionObj::boundMembers()
{
    return {
        boundMember("_ccbIcon", m_icon),
        boundMember("_ccbMissionName", m_name),
        boundMember("_ccbMissionState", m_state),
        boundMember("_ccbMissionReward", m_reward),
        boundMember("_ccbClear", m_clear),
        boundMember("_ccbBaseNonComplete", m_baseNonComplete),
        boundMember("_ccbBaseComplete", m_baseComplete),
    };
}

bool CCBQuestMissionObj::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

bool CCBQuestMissionObj::setIcon(const std::string& file)
{
    return iconpictures::setWholePicture(m_icon, file);
}

void CCBQuestMissionObj::setMissionName(const std::string& text) { setText(m_name, text); }
void CCBQuestMissionObj::setMissionStateString(const std::string& text) { setText(m_state, text); }
void CCBQuestMissionObj::setMissionReward(const std::string& text) { setText(m_reward, text); }
void CCBQuestMissionObj::setClearVisible(bool visible) { setShown(m_clear, visible); }
void CCBQuestMissionObj::setBaseNonCompleteVisible(bool visible) { setShown(m_baseNonComplete, visible); }
void CCBQuestMissionObj::setBaseCompleteVisible(bool visible) { setShown(m_baseComplete, visible); }

void CCBQuestMissionObj::setGlayOut(bool grey)
{
    const ccColor3B white{255, 255, 255};
    setTint(m_name, grey ? kGrey : white);
    setTint(m_state, grey ? kGrey : white);
    setTint(m_reward, grey ? kGrey : kRewardYellow);
}
