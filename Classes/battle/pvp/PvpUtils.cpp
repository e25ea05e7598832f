#include "battle/pvp/PvpUtils.h"

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const ccColor3B kHighlightYellow{255, 255, 0};
const ccColor3B kLossBlue{55, 187, 255};

CCLabelBMFont* addLabel(CCNode* parent, const std::string& text, const char* font)
{
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), font ? font : "");
    if (parent && label) {
        parent->addChild(label);
    }
    return label;
}

// Colours count characters from index first; stops at the first missing sprite.
void colourCharacters(CCLabelBMFont* label, size_t first, size_t count, const ccColor3B& colour)
{
    for (size_t i = first; i < first + count; ++i) {
        CCSprite* sprite = label->getCharacterSprite(static_cast<unsigned int>(i));
        if (!sprite) {
            return;
        }
        sprite->setColor(colour);
    }
}

} // namespace

void PvpUtils::crossfade(CCNode* first, CCNode* second, float fadeIn, float showTime, float fadeOut, float hideTime)
{
    first->stopAllActions();
    second->stopAllActions();
    first->runAction(CCRepeatForever::create(CCSequence::create(CCFadeIn::create(fadeIn), CCDelayTime::create(showTime),
                                                                CCFadeOut::create(fadeOut),
                                                                CCDelayTime::create(hideTime), nullptr)));
    second->runAction(CCRepeatForever::create(CCSequence::create(CCFadeOut::create(fadeOut),
                                                                 CCDelayTime::create(hideTime),
                                                                 CCFadeIn::create(fadeIn),
                                                                 CCDelayTime::create(showTime), nullptr)));
}

CCLabelBMFont* PvpUtils::addRankingLabel(CCNode* parent, int place, const char*)
{
    const std::string text = place > 0
                                 ? DataTextFormat::format(CCLocalizedString("PVPUTILS_56_0_135", nullptr), {place})
                                 : std::string(CCLocalizedString("PVPUTILS_53_0_135", nullptr));
    const std::string font = CCLocalizedString("LANGUAGEFONT_S", nullptr);
    return addLabel(parent, text, font.c_str());
}

CCLabelBMFont* PvpUtils::addResultLabel(CCNode* parent, int wins, int losses, const char* font)
{
    const std::string fontFile = font ? font : "";  // a looked-up name is taken before the text's lookup
    const std::string text = KvMacro::formatCounted(CCLocalizedString("PVPUTILS_70_0_135", nullptr),
                                                    {int64_t{wins} + losses, int64_t{wins}, int64_t{losses}});
    CCLabelBMFont* label = addLabel(parent, text, fontFile.c_str());
    if (!label) {
        return nullptr;
    }
    const size_t p0 = text.find(std::to_string(int64_t{wins} + losses));
    const size_t p1 = text.find(std::to_string(wins), p0 == std::string::npos ? 0 : p0 + 1);
    if (p1 == std::string::npos) {
        return label;
    }
    colourCharacters(label, p1, getDigitCount(wins), kHighlightYellow);
    const size_t p2 = text.find(std::to_string(losses), p1 + getDigitCount(wins));
    if (p2 != std::string::npos) {
        colourCharacters(label, p2, getDigitCount(losses), kLossBlue);
    }
    return label;
}

CCLabelBMFont* PvpUtils::addRoundLabel(CCNode* parent, const std::string& roundText, const char* font)
{
    const std::string fontFile = font ? font : "";  // a looked-up name is taken before the text's lookup
    const std::string round = roundText.empty() ? std::string(" -- ") : roundText;
    const std::string text = std::string(CCLocalizedString("PVPUTILS_84_0_135", nullptr)) + round;
    CCLabelBMFont* label = addLabel(parent, text, fontFile.c_str());
    if (!label || roundText.empty()) {
        return label;
    }
    const size_t p = text.find(roundText);
    const size_t first = p == 0 ? 0 : p - 1;
    colourCharacters(label, first, text.size() - first, kHighlightYellow);
    return label;
}

int PvpUtils::getDigitCount(int n)
{
    int digits = 1;
    for (long long v = n; v >= 10; v /= 10) {
        ++digits;
    }
    return digits;
}

std::string PvpUtils::getPvpIconRankPath(int rank, int topRank)
{
    const int shown = rank < 1 ? 1 : (rank > topRank ? topRank : rank);
    return "images/layout/icon_arenarank_0" + std::to_string(shown) + ".png";
}
