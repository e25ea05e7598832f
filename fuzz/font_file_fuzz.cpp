// Fuzz target for bitmap-font files' metrics: any text gives the default metrics or a line height
// and an advance within the measures a file may state.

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
    return 0;
}
