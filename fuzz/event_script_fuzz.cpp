// Fuzz target for the event scripts: the input is a script of commands (codes -1 to 60 with
// arguments drawn from the values scripts use) and a run of triggers and frames, played
// against a recording map layer for a bounded number of frames.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "support/RecordingMapLayer.h"

namespace {

const int kStage = 3;
const int kMaxFrames = 400;

struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool empty() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
};

// Arguments near what scripts use: small numbers, stage, kinds, variables, function ids.
int argument(Input& in)
{
    static const int kValues[] = {-1,       0,        1,        2,        3,        4,        5,        7,
                                  9,        10,       30,       kStage,   99999000, 99999005, 99999098, 99999099,
                                  99999200, 99999800, 99999809, 99999900, 99999901, 99999910, 99999911, 99999920,
                                  99999999, 96000001, 95100001, 1001,     80241016, 2147483647, -2147483647 - 1, 18};
    uint8_t b = in.byte();
    return b < 128 ? kValues[b % (sizeof(kValues) / sizeof(kValues[0]))] : static_cast<int>(b) - 192;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = [] {
        engine::Log::setEchoLevel(engine::LogLevel::Error);
        engine::CCFileUtils::sharedFileUtils()->setPopupNotify(false);
        return true;
    }();
    (void)quiet;
    Input in{data, size};
    size_t length = in.byte() % 48;
    std::vector<EVENT_COMMAND_DATA> script;
    for (size_t i = 0; i < length && !in.empty(); ++i) {
        EVENT_COMMAND_DATA c;
        c.code = static_cast<int>(in.byte() % 62) - 1;
        for (int& a : c.arg) {
            a = argument(in);
        }
        if (c.code == 1) {
            c.arg[0] = kStage;  // headers of this floor, so triggers can find them
        }
        script.push_back(c);
    }

    auto* layer = testing_support::RecordingMapLayer::create();
    layer->retain();
    EventManager* events = EventManager::sharedEventManager();
    events->reset();
    events->setEventCommandDataList(script);
    events->initialize(layer, kStage);
    for (int frame = 0; frame < kMaxFrames && !in.empty(); ++frame) {
        uint8_t op = in.byte();
        if (op < 64) {
            events->setEventTrigger(op % 13, argument(in), argument(in), argument(in));
        } else if (op < 72) {
            events->setActive(true);
        } else if (op < 76) {
            EventInfo info{argument(in), kStage, argument(in), argument(in), (op & 1) != 0};
            events->setEventInfo(info, argument(in));
        }
        events->update(1.f / 30.f);
        layer->calls.clear();
    }
    events->reset();
    PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
    layer->removeAllChildren();
    layer->release();
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
