#include "ccb/scene/tutorial/TutorialRequestLog.h"

#include <string>

#include "data/KvSaveDataManager.h"
#include "engine/base/CCLog.h"

namespace tutorial_log {

namespace {

// The whole number under the key, or false.
bool number(const picojson::object& object, const char* key, int* out)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->second.is<double>()) {
        return false;
    }
    *out = static_cast<int>(found->second.get<double>());
    return true;
}

} // namespace

void logRequest(const char* path, const picojson::object& body)
{
    const auto player = body.find("player");
    const picojson::object* fields =
        player != body.end() && player->second.is<picojson::object>() ? &player->second.get<picojson::object>() : &body;
    for (const char* key : {"tutorial", "tutorialFlg", "gacha_state"}) {
        int value = 0;
        if (number(*fields, key, &value)) {
            engine::Log::writef(engine::LogLevel::Info, "tutorial", "%s %s %d", path, key, value);
            return;
        }
    }
    engine::Log::writef(engine::LogLevel::Info, "tutorial", "%s", path);
}

void storeFirstGachaState(int value)
{
    KvSaveDataManager::sharedSaveDataManager()->setFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE, value);
    engine::Log::writef(engine::LogLevel::Info, "tutorial", "first_gacha_state %d stored", value);
}

} // namespace tutorial_log
