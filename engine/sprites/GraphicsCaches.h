#pragma once
// Drops the shared animation, sprite-frame and texture caches, the picture size registry and
// the registered label fonts, so a new run (or test) starts from nothing.

namespace engine {

void purgeSharedGraphicsCaches();

} // namespace engine
