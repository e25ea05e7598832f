// Fuzz target for the "master.bin" body of the loading scene: a 4-byte little-endian length and a
// zlib stream. Even first bytes give the body as is; odd ones a well-formed length and stream of
// the rest, so that the master data reader is reached with the inflated text.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "data/KvMasterDataManager.h"

namespace {

std::vector<char> wellFormed(const std::string& text)
{
    uLongf size = compressBound(text.size());
    std::vector<char> body(4 + size);
    compress(reinterpret_cast<Bytef*>(body.data() + 4), &size, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    body.resize(4 + size);
    for (int i = 0; i < 4; ++i) {
        body[i] = static_cast<char>(text.size() >> (8 * i));
    }
    return body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    if (size < 1) {
        return 0;
    }
    std::string rest = fuzz::text(data + 1, size - 1);
    std::vector<char> body = data[0] % 2 ? wellFormed(rest) : std::vector<char>(rest.begin(), rest.end());
    std::string text;
    int place = 0;
    if (CCBSceneLoading::inflateMasterFile(body, text, place)) {
        fuzz::check(data[0] % 2 == 0 || text == rest);
        KvMasterDataManager::sharedMasterDataManager()->loadMasterData(
            reinterpret_cast<const unsigned char*>(text.data()), text.size());
    } else {
        fuzz::check(place != 0);
    }
    return 0;
}
