#include "ccb/sceneparts/CCBScenePartsListPvpCampaignInfo.h"

#include <string>
#include <vector>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBGachaPercentCaptionObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "engine/base/CCArray.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

CCBScenePartsListPvpCampaignInfo::~CCBScenePartsListPvpCampaignInfo() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsListPvpCampaignInfo::boundMembers()
{
    return {
        boundMember("m_ccbContent", m_ccbContent),
    };
}

bool CCBScenePartsListPvpCampaignInfo::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                 CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsListPvpCampaignInfo::onEnter()
{
    CCLayerRGBA::onEnter();
    createList();
}

void CCBScenePartsListPvpCampaignInfo::setColor(const ccColor3B& color)
{
    CCLayerRGBA::setColor(color);
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* child = dynamic_cast<CCRGBAProtocol*>(children->objectAtIndex(i))) {
            child->setColor(color);
        }
    }
}

void CCBScenePartsListPvpCampaignInfo::setOpacity(GLubyte opacity)
{
    CCLayerRGBA::setOpacity(opacity);
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* child = dynamic_cast<CCRGBAProtocol*>(children->objectAtIndex(i))) {
            child->setOpacity(opacity);
        }
    }
}

void CCBScenePartsListPvpCampaignInfo::createList()
{
    if (!m_ccbContent) {
        return;
    }
    m_ccbContent->removeAllChildrenWithCleanup(true);
    float captionWidth = 0.f;
    float captionHeight = 0.f;
    auto* caption = dynamic_cast<CCBGachaPercentCaptionObj*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/CCBGachaPercentCaptionObj.ccbi"));
    if (caption) {
        if (caption->m_ccbName) {
            caption->m_ccbName->setString(CCLocalizedString("CCBSCENEPARTSLISTPVPCAMPAIGNINFO_100_0_135", ""));
        }
        captionWidth = caption->getContentSize().width;
        captionHeight = caption->getContentSize().height;
        caption->setPositionY(-captionHeight / 2);
        m_ccbContent->addChild(caption);
    }
    std::vector<std::string> texts;
    if (const PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->getCampaignDescriptionList(texts);
    } else {
        texts.push_back(CCLocalizedString("PVPSETUPMANAGER_1095_0_135", ""));
    }
    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    float cursor = -captionHeight;
    float total = captionHeight;
    for (std::string text : texts) {
        KvCommon::strReplace(text, "|", "\n");
        // The server's text is shown as it is: the label takes it as plain text.
        CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), font.c_str(), captionWidth * 0.98f);
        label->setAnchorPoint(CCPoint(0.f, 0.5f));
        const float height = label->getContentSize().height;
        label->setPosition(CCPoint(0.f, cursor - height / 2));
        m_ccbContent->addChild(label);
        cursor -= height;
        total += height;
    }
    setContentSize(CCSize(getContentSize().width, total));
    m_ccbContent->setPositionY(total);
}
