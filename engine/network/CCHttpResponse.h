#pragma once
// The answer to a CCHttpRequest, which it retains. Body and header bytes are mutable: the
// game's reply wrapper appends and removes terminators in place.

#include <string>
#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCHttpRequest;

class CCHttpResponse : public CCObject {
public:
    explicit CCHttpResponse(CCHttpRequest* request);
    ~CCHttpResponse() override;

    CCHttpRequest* getHttpRequest() const { return m_pHttpRequest; }
    // True when the transfer completed with a 2xx status.
    bool isSucceed() const { return m_bSucceed; }
    void setSucceed(bool value) { m_bSucceed = value; }
    std::vector<char>* getResponseData() { return &m_responseData; }
    void setResponseData(const std::vector<char>* data) { m_responseData = data ? *data : std::vector<char>(); }
    // The raw header block: the status line and each header line, as received.
    std::vector<char>* getResponseHeader() { return &m_responseHeader; }
    void setResponseHeader(const std::vector<char>* data) { m_responseHeader = data ? *data : std::vector<char>(); }
    int getResponseCode() const { return m_nResponseCode; }
    void setResponseCode(int code) { m_nResponseCode = code; }
    const char* getErrorBuffer() const { return m_sErrorBuffer.c_str(); }
    void setErrorBuffer(const char* text) { m_sErrorBuffer = text ? text : ""; }

private:
    CCHttpRequest* m_pHttpRequest;
    bool m_bSucceed = false;
    std::vector<char> m_responseData;
    std::vector<char> m_responseHeader;
    int m_nResponseCode = 0;
    std::string m_sErrorBuffer;
};

} // namespace engine
