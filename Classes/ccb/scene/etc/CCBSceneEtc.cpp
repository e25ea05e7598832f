#include "ccb/scene/etc/CCBSceneEtc.h"

#include "common/CCLocalizedString.h"

namespace {

const char* const kEntryCaptions[16] = {
    "CCBSCENEPARTSCAPTION_17_0", "CCBSCENEPARTSCAPTION_54_0", "CCBSCENEPARTSCAPTION_46_0",
    "CCBSCENEPARTSCAPTION_22_0", "CCBSCENEPARTSCAPTION_83_0", "CCBSCENEPARTSCAPTION_48_0",
    "CCBSCENEPARTSCAPTION_49_0", "CCBSCENEPARTSCAPTION_50_0", "CCBSCENEPARTSCAPTION_51_0",
    "CCBSCENEPARTSCAPTION_52_0", "CCBSCENEPARTSCAPTION_81_0", "CCBSCENEPARTSCAPTION_57_0",
    "CCBSCENEPARTSCAPTION_75_0", "CCBSCENEPARTSCAPTION_58_0", "CCBSCENEPARTSCAPTION_59_0",
    "CCBSCENEPARTSCAPTION_60_0",
};

} // namespace

std::string CCBSceneEtc::getEtcContentName(int index)
{
    if (index < 0 || index >= 16) {
        return std::string();
    }
    return CCLocalizedString(kEntryCaptions[index], nullptr);
}
