#pragma once
// The gacha line-up the server announces ("gachalayout"): groups of offered gachas, and the
// download of their artwork packages ("<dl_name>.zip" in the writable folder) one after
// another through "tool/resource", reported to a delegate. An element whose package name is
// not a plain name is never downloaded and counts as present.

#include <string>
#include <vector>

#include <picojson.h>

#include "data/GachaLayoutDataDelegate.h"
#include "data/GachaLayoutElementData.h"
#include "engine/base/CCObject.h"

struct GachaLayoutDownLoadElem {
    std::string name;  // the package name
};

class GachaLayoutDataManager : public engine::CCObject {
public:
    static GachaLayoutDataManager* sharedGachaLayoutManager();
    static void purgeSharedGachaLayoutManager();

    void parseGachaLayoutData(const picojson::object& layout);
    std::vector<GachaLayoutElementData>* getGachaLayoutElementList(int group);  // null without groups
    const std::vector<std::vector<GachaLayoutElementData>>& getGroups() const { return m_groups; }
    bool checkVersion();  // some package file is missing
    void startDownload();
    void createDownloadQueueAndCleanUp();
    void download();
    void requestDownload(const std::string& package);
    void onHttpRequestCompleted(engine::CCNode* node, void* response);
    // True only when every byte was written and the file closed; a partial file is removed.
    bool writeFile(const std::string& package, const char* bytes, size_t length);
    void clear();

    GachaLayoutDataDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GachaLayoutDataDelegate* delegate) { m_delegate = delegate; }
    const std::vector<GachaLayoutDownLoadElem>& getDownloadQueue() const { return m_queue; }

private:
    GachaLayoutDataManager() = default;
    ~GachaLayoutDataManager() override;

    std::vector<std::vector<GachaLayoutElementData>> m_groups;
    std::vector<GachaLayoutDownLoadElem> m_queue;
    GachaLayoutDataDelegate* m_delegate = nullptr;

    static GachaLayoutDataManager* s_shared;
};
