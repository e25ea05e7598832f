// The headless host with a reader at each picture it takes: every picture's scene, as drawn, is
// put through the reading rules (support/ScreenReading.h), and each fault they find is written
// to the file `--reading FILE` names, one a line:
//     PICTURE <tab> SCENE FILE <tab> RULE <tab> PATH <tab> OTHER PATH <tab> WHAT A PLAYER SEES
// Every other argument is the host's own.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/GameApplication.h"
#include "engine/core/CCDirector.h"
#include "shell/driver/HeadlessHost.h"
#include "support/ScreenReading.h"

namespace {

// A field of one line: its line breaks written as "\\n".
std::string readingField(std::string text)
{
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    std::string readingFile;
    std::vector<const char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--reading" && i + 1 < argc) {
            readingFile = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    shell::HostOptions options;
    std::string error;
    if (readingFile.empty() || !shell::HostOptions::parse(static_cast<int>(args.size()), args.data(), options, error)) {
        std::cerr << (readingFile.empty() ? "--reading FILE is missing" : error) << "\n";
        return 2;
    }
    std::ofstream faults(readingFile, std::ios::trunc);
    options.pictureTaken = [&faults](const std::string& picture) {
        using namespace testing_support::reading;
        engine::CCNode* scene = engine::CCDirector::sharedDirector()->getRunningScene();
        const std::string file = CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName();
        std::vector<ReadingFault> found = unreadable(scene);
        for (auto* rule : {&textsCutAtTheSideOfTheirList, &rowsCutByTheirList, &dialogsPastTheScreen,
                           &dialogBackgroundsShortOfTheScreen, &numbersWithoutCaption, &textsAcrossAButtonsEdge,
                           &partlyUnderAPicture, &guidesOffTheirPlate}) {
            const std::vector<ReadingFault> more = (*rule)(scene);
            found.insert(found.end(), more.begin(), more.end());
        }
        for (const ReadingFault& f : found) {
            faults << picture << '\t' << file << '\t' << f.rule << '\t' << pathOf(f.node) << '\t'
                   << (f.other ? pathOf(f.other) : "") << '\t' << readingField(f.line) << '\n';
        }
        faults.flush();
    };
    GameApplication::registerEntryPoints();
    return shell::HeadlessHost::run(options, std::cout, nullptr, nullptr, &std::cerr);
}
