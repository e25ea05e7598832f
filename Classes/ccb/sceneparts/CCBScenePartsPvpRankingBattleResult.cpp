#include "ccb/sceneparts/CCBScenePartsPvpRankingBattleResult.h"

#include <cmath>
#include <string>

#include "battle/pvp/PvpUtils.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr float kWidth = 308.f;
constexpr float kTitleY = -5.f;
constexpr float kResultY = -40.f;
constexpr float kLineGap = 5.f;
constexpr float kNoteGap = 15.f;
constexpr float kBottomMargin = 5.f;
const ccColor3B kHighlightYellow{255, 255, 0};
const CCPoint kTopCentre(0.5f, 1.f);

std::string localized(const char* key) { return CCLocalizedString(key, nullptr); }

float height(CCNode* node) { return node ? node->getContentSize().height : 0.f; }

// The label hangs from y on the middle line.
CCLabelBMFont* addLine(CCNode* parent, CCLabelBMFont* label, float y)
{
    if (!label) {
        return nullptr;
    }
    label->setAnchorPoint(kTopCentre);
    label->setPosition(CCPoint(0.f, y));
    if (!label->getParent()) {
        parent->addChild(label);
    }
    return label;
}

} // namespace

float CCBScenePartsPvpRankingBattleResult::make(int wins, int losses, int turns)
{
    CCScale9Sprite* frame = CCScale9Sprite::create("images/layout/base_popup.png");
    if (frame) {
        frame->setAnchorPoint(kTopCentre);
        addChild(frame);
    }
    if (CCSprite* title = CCSprite::create("images/layout/title_result_2.png")) {
        title->setAnchorPoint(kTopCentre);
        title->setPosition(CCPoint(0.f, kTitleY));
        addChild(title);
    }
    const std::string largeFont = localized("LANGUAGEFONT_L");
    const float h1 = height(addLine(this, PvpUtils::addResultLabel(this, wins, losses, largeFont.c_str()), kResultY));

    const std::string turnText =
        DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGBATTLERESULT_60_0_135"), {int64_t{turns}});
    CCLabelBMFont* turnLine = addLine(this, CCLabelBMFont::create(turnText.c_str(), largeFont.c_str()),
                                      kResultY - h1 - kLineGap);
    if (turnLine) {
        // From the first place the turn digits occur, which may lie before the number itself.
        const size_t from = turnText.find(std::to_string(turns));
        const unsigned int first = from == std::string::npos ? 0u : static_cast<unsigned int>(from);
        for (unsigned int i = first; i < turnLine->getCharacterCount(); ++i) {
            turnLine->getCharacterSprite(i)->setColor(kHighlightYellow);
        }
    }
    const float h2 = height(turnLine);

    const float linesBottom = kResultY - h1 - h2 - kLineGap;
    const std::string note = localized("CCBSCENEPARTSPVPRANKINGBATTLERESULT_81_00_135");
    CCLabelBMFont* noteLine = addLine(this, CCLabelBMFont::create(note.c_str(), localized("LANGUAGEFONT_M").c_str()),
                                      linesBottom - kNoteGap);
    if (noteLine) {
        noteLine->setColor(kHighlightYellow);
    }
    const float h3 = height(noteLine);

    const float frameHeight = std::fabs(linesBottom - (h3 + kNoteGap)) + kBottomMargin;
    if (frame) {
        frame->setContentSize(CCSize(kWidth, frameHeight));
    }
    return frameHeight;
}
