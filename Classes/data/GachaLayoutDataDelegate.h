#pragma once
// What the artwork-package download reports to the scene that started it.

namespace engine {
class CCHttpResponse;
} // namespace engine

class GachaLayoutDataDelegate {
public:
    virtual ~GachaLayoutDataDelegate() = default;
    virtual void downloadAssetsAllCompleted() = 0;
    virtual void httpResponseError(engine::CCHttpResponse* response) = 0;  // may be null
    virtual void fileSystemError() = 0;
};
