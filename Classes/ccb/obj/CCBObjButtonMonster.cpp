#include "ccb/obj/CCBObjButtonMonster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "data/CampaignDataList.h"
#include "data/DungeonClearInfo.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const char* const kScheduleKey = "CCBObjButtonMonster.timeUpdate";
const ccColor3B kWhite{255, 255, 255};
const ccColor3B kYellow{255, 255, 0};

struct Piece {
    std::string text;
    ccColor3B colour;
    const char* fontKey;
};

// The pieces side by side in a message text box, each overlapping the one before by a point.
CCBScenePartsMessageText* messageOf(const std::vector<Piece>& pieces)
{
    CCBScenePartsMessageText* message = CCBScenePartsMessageText::create();
    float x = 0.f;
    float height = 0.f;
    for (const Piece& piece : pieces) {
        CCLabelBMFont* label = CCLabelBMFont::create(piece.text.c_str(), CCLocalizedString(piece.fontKey, ""));
        label->setAnchorPoint(CCPoint(0.f, 0.5f));
        label->setColor(piece.colour);
        label->setPosition(CCPoint(x, 0.f));
        message->addChild(label);
        x += label->getContentSize().width - 1.f;
        height = std::max(height, label->getContentSize().height);
    }
    message->setContentSize(CCSize(std::max(0.f, x + (pieces.empty() ? 0.f : 1.f)), height));
    return message;
}

} // namespace

const char* const CCBObjButtonMonster::kFile = "interface/obj/CCBObjButtonMonster.ccbi";

CCBObjButtonMonster::~CCBObjButtonMonster() { CC_SAFE_RELEASE(m_icons); }

void CCBObjButtonMonster::setCampaignPopup(const PowerupCampaignData& campaign)
{
    if (!campaign.active) {
        return;
    }
    if (m_popup) {
        m_popup->removeFromParentAndCleanup(true);
        m_popup = nullptr;
    }
    m_popup = addPopUp(campaign.popupFile);
    if (!m_popup) {
        return;
    }
    writeCampaignText(campaign, "CCBOBJBUTTONMONSTER_168_0");
    schedule([this](float dt) { timeUpdate(dt); }, kScheduleKey, kCampaignUpdateSeconds);
}

void CCBObjButtonMonster::timeUpdate(float)
{
    writeCampaignText(CampaignDataList::getPowerUpCampaignTime(), "CCBOBJBUTTONMONSTER_196_0");
}

void CCBObjButtonMonster::writeCampaignText(const PowerupCampaignData& campaign, const char* otherLanguageKey)
{
    CCNode* holder = m_popup ? CCBSceneLayer::getChildByTagWithLoop(m_popup, kPopUpTextTag) : nullptr;
    if (!holder) {
        return;
    }
    holder->removeAllChildrenWithCleanup(true);
    const std::string amount = std::to_string(campaign.remainCount);
    std::vector<Piece> pieces;
    if (DungeonClearInfo::getCurrentLanguage() == 0) {
        pieces = {{amount, kYellow, "LANGUAGEFONT_S"},
                  {campaign.remainText, kWhite, "LANGUAGEFONT_SS"},
                  {" ", kWhite, "LANGUAGEFONT_SS"},
                  {CCLocalizedString("CCBSCENEMYPAGE_1002_0", ""), kWhite, "LANGUAGEFONT_SS"}};
    } else {
        pieces = {{CCLocalizedString(otherLanguageKey, ""), kWhite, "LANGUAGEFONT_S"},
                  {amount, kYellow, "LANGUAGEFONT_S"},
                  {campaign.remainText, kWhite, "LANGUAGEFONT_S"}};
    }
    CCBScenePartsMessageText* message = messageOf(pieces);
    message->setAnchorPoint(CCPoint(0.5f, 0.5f));
    message->setPosition(CCPoint(holder->getContentSize().width / 2.f, 8.f));
    message->setVisible(true);
    holder->addChild(message);
}

bool CCBObjButtonMonster::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbIcons", CCNode, m_icons);
    return ObjMenuButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBObjButtonMonster::setCallBackTargetAndFunc(CCObject* target, SEL_MenuHandler func)
{
    m_target = target;
    m_func = func;
    if (m_button && !m_wired) {
        m_button->addTargetWithActionForControlEvents(this, cccontrol_selector(CCBObjButtonMonster::pressedButton),
                                                      CCControlEventTouchUpInside);
        m_wired = true;
    }
}

void CCBObjButtonMonster::setButtonIcon(int index)
{
    CCArray* children = m_icons ? m_icons->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        static_cast<CCNode*>(children->objectAtIndex(i))->setVisible(static_cast<int>(i) == index);
    }
}

bool CCBObjButtonMonster::isInsideScrollView() const
{
    for (CCNode* node = getParent(); node; node = node->getParent()) {
        if (auto* view = dynamic_cast<CCScrollView*>(node)) {
            const CCRect visible = view->getViewRect();
            const CCSize size = getContentSize();
            const CCPoint bottom = convertToWorldSpace(CCPoint(0.f, 0.f));
            const CCPoint top = convertToWorldSpace(CCPoint(size.width, size.height));
            return bottom.y >= visible.getMinY() && top.y <= visible.getMaxY();
        }
    }
    return true;
}

void CCBObjButtonMonster::pressedButton(CCObject*, CCControlEvent)
{
    if (m_target && m_func && isInsideScrollView()) {
        (m_target->*m_func)(this);
    }
}
