#pragma once
// What the asset download reports to its scene.

namespace engine {
class CCHttpResponse;
} // namespace engine

class KvAssetsManagerDelegate {
public:
    virtual ~KvAssetsManagerDelegate() = default;
    virtual void downloadProgress(double total, double done) = 0;
    virtual void downloadAssetsAllCompleted(double total, double done) = 0;
    // The response may be null (the part request was refused or never answered).
    virtual void httpResponseError(engine::CCHttpResponse* response) = 0;
    virtual void fileSystemError() = 0;
    // 3: a finished pack could not be handed to the unpacking or the previous one failed;
    // 6: a part could not be written.
    virtual void fileSystemError(int code) = 0;
};
