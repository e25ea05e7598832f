#include "ccb/sceneparts/CCBScenePartsPvpRecord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const ccColor3B kLightBlue{55, 187, 255};

std::string formatted(const char* key, int64_t value) { return KvMacro::formatCounted(text(key), {value}); }

int digitsOf(int value) { return static_cast<int>(std::to_string(value).size()); }

// Colours the characters [from, to) of the label; characters past its end are skipped.
void colourCharacters(CCLabelBMFont* label, unsigned int from, unsigned int to, const ccColor3B& colour)
{
    for (unsigned int i = from; i < to && i < label->getCharacterCount(); ++i) {
        if (CCSprite* character = label->getCharacterSprite(i)) {
            character->setColor(colour);
        }
    }
}

CCLabelBMFont* addLabel(CCNode* parent, const std::string& value, const std::string& font, const CCPoint& at)
{
    CCLabelBMFont* label = CCLabelBMFont::create(value.c_str(), font.c_str());
    label->setAnchorPoint(CCPoint(0.f, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

} // namespace

CCBScenePartsPvpRecord::~CCBScenePartsPvpRecord() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpRecord::boundMembers()
{
    return {
        boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame),
        boundMember("_ccbCenterNode", _ccbCenterNode),
        boundMember("_btnPos", _btnPos),
        boundMember("_resetBtn", _resetBtn),
    };
}

bool CCBScenePartsPvpRecord::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpRecord::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReset", CCBScenePartsPvpRecord::pressedReset);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpRecord::setup(bool, const std::vector<CCBScenePvpRecord::BattleRecordLabelStruct>& rows,
                                   bool showWin, bool showLose, bool showRate)
{
    m_rows = rows;
    m_showWin = showWin;
    m_showLose = showLose;
    m_showRate = showRate;
    for (CCNode* node : m_rowNodes) {
        node->removeFromParentAndCleanup(true);
    }
    m_rowNodes.clear();
    float y = 3.f;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const float end = createRecordLabelSet_(m_rows[i], y);
        if (i + 1 < m_rows.size()) {
            if (_ccbCenterNode) {
                if (CCSprite* line = CCSprite::create("images/layout/dialog_line.png")) {
                    line->setAnchorPoint(CCPoint(0.5f, 0.5f));
                    line->setScaleX(120.f);
                    line->setPosition(CCPoint(0.f, -end));
                    _ccbCenterNode->addChild(line);
                }
            }
            y = end + 14.f;
        } else {
            y = end;
        }
    }
    if (_btnPos) {
        const CCPoint centre = _ccbCenterNode ? _ccbCenterNode->getPosition() : CCPoint();
        _btnPos->setPosition(CCPoint(centre.x, centre.y - y - 19.f));
        y += 38.f;
    }
    if (_ccbNodeOutFrame) {
        const CCSize size = _ccbNodeOutFrame->getPreferredSize();
        _ccbNodeOutFrame->setPreferredSize(CCSize(size.width, std::fabs(std::trunc(y)) + 40.f));
    }
    m_height = y;
}

float CCBScenePartsPvpRecord::createRecordLabelSet_(const CCBScenePvpRecord::BattleRecordLabelStruct& row, float y)
{
    CCNode* set = CCNode::create();
    set->setPosition(CCPoint(-120.f, -y));
    if (_ccbCenterNode) {
        _ccbCenterNode->addChild(set);
    }
    m_rowNodes.push_back(set);
    const std::string large = text("LANGUAGEFONT_L");
    const std::string small = text("LANGUAGEFONT_S");
    const std::string medium = text("LANGUAGEFONT_M");

    CCLabelBMFont* title = addLabel(set, row.name, large, CCPoint(0.f, 0.f));
    const float h = title->getContentSize().height;
    float offset = h;
    if (!row.subName.empty()) {
        CCLabelBMFont* sub = addLabel(set, row.subName, small, CCPoint(0.f, 3.f - h));
        offset = h + sub->getContentSize().height + 1.f + 0.2f;
    }
    const int64_t battles = std::min<int64_t>(int64_t{row.winCount} + row.loseCount, kMaxShown);
    CCLabelBMFont* count = addLabel(set, formatted("CCBSCENEPARTSPVPRECORD_269_0", battles), medium, CCPoint(0.f, -offset));
    float x = count->getContentSize().width + 5.f;
    if (m_showWin) {
        const int wins = std::min(row.winCount, kMaxShown);
        CCLabelBMFont* label = addLabel(set, formatted("CCBSCENEPARTSPVPRECORD_281_0", wins), medium, CCPoint(x, -offset));
        colourCharacters(label, 0, static_cast<unsigned int>(digitsOf(wins)), ccYELLOW);
        x += label->getContentSize().width + 5.f;
    }
    if (m_showLose) {
        const int losses = std::min(row.loseCount, kMaxShown);
        CCLabelBMFont* label =
            addLabel(set, formatted("CCBSCENEPARTSPVPRECORD_322_0", losses), medium, CCPoint(x, -offset));
        colourCharacters(label, 0, static_cast<unsigned int>(digitsOf(losses)), kLightBlue);
    }
    float end = offset + count->getContentSize().height + 1.f;
    if (m_showRate) {
        const int64_t all = int64_t{row.winCount} + row.loseCount;
        std::string rate;
        if (all < 1) {
            rate = text("CCBSCENEPARTSPVPRECORD_368_0");
        } else {
            const float share = static_cast<float>(row.winCount) / static_cast<float>(all) * 100.f;
            rate = formatted("CCBSCENEPARTSPVPRECORD_366_0", static_cast<int64_t>(std::round(share)));
        }
        CCLabelBMFont* label = addLabel(set, rate, medium, CCPoint(0.f, -end));
        colourCharacters(label, 4, label->getCharacterCount(), ccYELLOW);
        end += label->getContentSize().height;
    }
    return y + end;
}

void CCBScenePartsPvpRecord::pressedReset(CCObject* sender, CCControlEvent)
{
    if (_resetBtn) {
        _resetBtn->setEnabled(false);
    }
    if (m_owner) {
        m_owner->pressedReset(sender);
    }
}
