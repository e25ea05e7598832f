// Fuzz target for bitmap-font files' metrics: any text gives the default metrics or a line height
// and an advance within the measures a file may state, and each character's own advance (under its
// UTF-8 bytes) within the same measures.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/labels/LabelMetrics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const engine::FontMetrics m =
        engine::LabelMetrics::fontFileMetrics(std::string(reinterpret_cast<const char*>(data), size));
    const engine::FontMetrics plain;
    const bool isDefault = m.lineHeight == plain.lineHeight && m.advance == plain.advance;
    fuzz::check(isDefault ||
                (m.lineHeight >= 1.f && m.lineHeight <= 1000.f && m.advance >= 0.5f && m.advance <= 1000.f));
    for (const auto& [character, own] : m.glyphAdvances) {
        fuzz::check(!character.empty() && character.size() <= 4 && own >= 1.f && own <= 1000.f &&
                    m.advanceOf(character) == own);
    }
    return 0;
}
