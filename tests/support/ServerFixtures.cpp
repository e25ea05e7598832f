#include "support/ServerFixtures.h"

#include <cstdlib>
#include <set>

#include "engine/support/JsonParse.h"
#include "support/TestPaths.h"

namespace testing_support {
namespace {

void collectTools(const picojson::value& value, std::set<int>& out)
{
    if (value.is<picojson::array>()) {
        for (const picojson::value& v : value.get<picojson::array>()) {
            collectTools(v, out);
        }
        return;
    }
    if (!value.is<picojson::object>()) {
        return;
    }
    for (const auto& [key, v] : value.get<picojson::object>()) {
        if (key == "itemID" && v.is<double>()) {
            out.insert(static_cast<int>(v.get<double>()));
        } else if (key == "item" && v.is<picojson::object>()) {
            for (const auto& [id, held] : v.get<picojson::object>()) {
                if (held.is<picojson::object>() && held.contains("unit")) {
                    out.insert(std::atoi(id.c_str()));
                }
            }
        }
        collectTools(v, out);
    }
}

} // namespace

std::vector<int> toolsTheFloorsGive()
{
    picojson::value replies;
    std::set<int> tools;
    if (engine::parseJsonFile(sourceDir() + "/server/fixtures/replies.json", replies)) {
        collectTools(replies, tools);
    }
    tools.erase(0);
    tools.erase(900504);
    return std::vector<int>(tools.begin(), tools.end());
}

} // namespace testing_support
