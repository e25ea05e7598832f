#pragma once
// One HTTP request: URL, method, header lines "name:value", body bytes, a tag text and the
// callback that receives (the client, as an opaque sender pointer, and the CCHttpResponse*).
// The request retains its callback target until the response has been delivered.

#include <string>
#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCHttpRequest : public CCObject {
public:
    enum HttpRequestType { kHttpGet, kHttpPost, kHttpUnknown };

    CCHttpRequest() = default;
    ~CCHttpRequest() override;

    void setRequestType(HttpRequestType type) { m_eRequestType = type; }
    HttpRequestType getRequestType() const { return m_eRequestType; }
    void setUrl(const char* url) { m_sUrl = url ? url : ""; }
    const char* getUrl() const { return m_sUrl.c_str(); }
    void setRequestData(const char* buffer, unsigned int length);
    char* getRequestData() { return m_requestData.data(); }
    int getRequestDataSize() const { return static_cast<int>(m_requestData.size()); }
    void setTag(const char* tag) { m_sTag = tag ? tag : ""; }
    const char* getTag() const { return m_sTag.c_str(); }
    void setUserData(void* data) { m_pUserData = data; }
    void* getUserData() const { return m_pUserData; }
    void setResponseCallback(CCObject* target, SEL_CallFuncND selector);
    CCObject* getTarget() const { return m_pTarget; }
    SEL_CallFuncND getSelector() const { return m_pSelector; }
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

private:
    HttpRequestType m_eRequestType = kHttpUnknown;
    std::string m_sUrl;
    std::vector<char> m_requestData;
    std::string m_sTag;
    void* m_pUserData = nullptr;
    CCObject* m_pTarget = nullptr;
    SEL_CallFuncND m_pSelector = nullptr;
    std::vector<std::string> m_headers;
};

} // namespace engine
