#pragma once
// Horizontal and vertical text alignment of labels.

namespace engine {

enum CCTextAlignment { kCCTextAlignmentLeft, kCCTextAlignmentCenter, kCCTextAlignmentRight };
enum CCVerticalTextAlignment { kCCVerticalTextAlignmentTop, kCCVerticalTextAlignmentCenter,
                               kCCVerticalTextAlignmentBottom };

} // namespace engine
