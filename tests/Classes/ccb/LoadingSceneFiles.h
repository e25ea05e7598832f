#pragma once
// What the loading scene's tests share: its scene file and "master.bin" bodies.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "engine/ccb/SceneFileWriter.h"
#include "support/TestPaths.h"

namespace ccb_test {

// A master body: the little-endian length (the real one unless told) and the zlib stream.
inline std::string masterBody(const std::string& text, int64_t announced = -1)
{
    uLongf size = compressBound(text.size());
    std::string z(size, '\0');
    compress(reinterpret_cast<Bytef*>(&z[0]), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    z.resize(size);
    const uint32_t n = announced < 0 ? static_cast<uint32_t>(text.size()) : static_cast<uint32_t>(announced);
    std::string out;
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((n >> (8 * i)) & 0xFF);
    }
    return out + z;
}

// "CCBSceneLoading.ccbi": "SceneIn" chained to "SceneIdle", and "SceneOut".
inline void writeLoadingScene(const testing_support::TempDir& res)
{
    engine::SceneFileWriter loading("CCBSceneLoading");
    loading.addSequence("SceneIn", 0.2f);
    loading.addSequence("SceneIdle", 0.2f);
    loading.addSequence("SceneOut", 0.2f);
    loading.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
    std::vector<unsigned char> bytes = loading.bytes();
    res.write("interface/scene/CCBSceneLoading.ccbi", std::string(bytes.begin(), bytes.end()));
}

// What a "load" reply leaves for the route: no login bonus, no notices, no news.
inline void clearAfterLoadState()
{
    CCBSceneLoginBonus::m_loginBonusData = LoginBonusData();
    CCBScenePopUpInformation::parseGetNewCount({}, 0);
    CCBScenePopUpInformation::parseHelpCount({});
    CCBScenePopUpInformation::parseAttention({});
    CCBSceneInformation::m_bBootInformation = false;
    CCBSceneInformation::m_returnSceneFile.clear();
    CCBSceneInformation::clearViewTag();
}

} // namespace ccb_test
