#include "engine/ccb/CCBUnits.h"

#include "engine/ccb/SceneFile.h"

namespace engine {

namespace {
float g_resolutionScale = 1.f;
}

float ccbResolutionScale() { return g_resolutionScale; }
void ccbSetResolutionScale(float scale) { g_resolutionScale = scale; }

CCPoint ccbAbsolutePosition(float x, float y, int kind, const CCSize& container)
{
    switch (kind) {
    case kPositionTopLeft: return CCPoint(x, container.height - y);
    case kPositionTopRight: return CCPoint(container.width - x, container.height - y);
    case kPositionBottomRight: return CCPoint(container.width - x, y);
    case kPositionPercent: return CCPoint(container.width * x / 100.f, container.height * y / 100.f);
    case kPositionMultiplyResolution: return CCPoint(x * g_resolutionScale, y * g_resolutionScale);
    default: return CCPoint(x, y);
    }
}

CCSize ccbAbsoluteSize(float w, float h, int kind, const CCSize& container)
{
    switch (kind) {
    case kSizePercent: return CCSize(container.width * w / 100.f, container.height * h / 100.f);
    case kSizeRelativeContainer: return CCSize(container.width - w, container.height - h);
    case kSizeHorizontalPercent: return CCSize(container.width * w / 100.f, h);
    case kSizeVerticalPercent: return CCSize(w, container.height * h / 100.f);
    case kSizeMultiplyResolution: return CCSize(w * g_resolutionScale, h * g_resolutionScale);
    default: return CCSize(w, h);
    }
}

float ccbAbsoluteScale(float value, int kind) { return kind == 1 ? value * g_resolutionScale : value; }

} // namespace engine
