#pragma once
// Small pieces the PvP panels and rows draw alike: the ranking-place, result and round labels
// (bitmap-font labels whose digits or round text are recoloured) and a cross-fade that makes
// two nodes take turns forever.

#include <string>

namespace engine {
class CCLabelBMFont;
class CCNode;
}

class PvpUtils {
public:
    // The first node fades in, holds, fades out and waits; the second does the opposite; both
    // forever, after each node's running actions are stopped.
    static void crossfade(engine::CCNode* first, engine::CCNode* second, float fadeIn, float showTime, float fadeOut,
                          float hideTime);
    // The place text ("PVPUTILS_56_0_135" with the place above 0, else "PVPUTILS_53_0_135") in
    // the font of "LANGUAGEFONT_S"; added to the parent when there is one. The text is not used.
    static engine::CCLabelBMFont* addRankingLabel(engine::CCNode* parent, int place, const char* unusedText);
    // "PVPUTILS_70_0_135" with battles, wins and losses; wins yellow, losses blue.
    static engine::CCLabelBMFont* addResultLabel(engine::CCNode* parent, int wins, int losses, const char* font);
    // "PVPUTILS_84_0_135" followed by the round text (" -- " when empty), the round part yellow.
    static engine::CCLabelBMFont* addRoundLabel(engine::CCNode* parent, const std::string& roundText,
                                                const char* font);
    // "images/layout/icon_arenarank_0%d.png" with the rank, the top rank above it, 1 below 1.
    static std::string getPvpIconRankPath(int rank, int topRank);
    // Decimal digits of n; 1 for every n below 10.
    static int getDigitCount(int n);
};
