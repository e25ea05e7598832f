#pragma once
// News page scene: the statics through which other scenes hand over the page, the view tag
// (the last news item shown) and the news package kept in the cache folder.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneInformation : public CCBSceneLayer {
public:
    CCBSceneInformation() = default;
    ~CCBSceneInformation() override = default;
    CREATE_FUNC(CCBSceneInformation);

    // The stored "infoview" number, -1 when absent.
    static int getViewTag();
    static void setViewTag(int tag);
    static void clearViewTag() { setViewTag(-1); }
    static void setNowInfomationId(int id) { m_NowInfomationId = id; }
    // True when the news package must be downloaded: no stored news tag, another one than
    // key, or no "info" folder in the cache.
    static bool checkVersion(const char* key);
    // Installs a downloaded news package (a zip holding the "info" folder); false when it
    // cannot be written or unpacked (the old folder is gone then, the news tag unchanged).
    static bool writeResourceFile(const unsigned char* data, unsigned length);

    static std::string m_htmlString;
    static std::string m_htmlEventString;
    static std::string m_baseUrlKey;
    static std::string m_pvpUrl;
    static std::string m_pvpCaption;
    static int m_openInfoId;
    static int m_NowInfomationId;
    static bool m_bBootInformation;
    static bool m_isHttpError;
    static bool m_InfoLoadFlag;
    static std::string m_returnSceneFile;
};

CCB_DECLARE_LOADER(CCBSceneInformationLoader, CCBSceneInformation, engine::CCLayerLoader);
