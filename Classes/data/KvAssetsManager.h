#pragma once
// Downloads the asset packs of the server's asset list into the writable folder: which packs
// are missing or outdated, the download in numbered parts of 1 MiB appended to a temporary
// file (so an interrupted pack resumes from the file's size), the hand-off of each finished
// pack to the unpacking thread, and the reports to the delegate. Main thread; a pack whose
// unpacking failed comes back through the main-thread queue (retryDownload).
//
// List elements are checked when the list loads: the tag must be a plain name, "file" must
// be a format with exactly one integer conversion ("%d", "%03d", "%u" ...) and no other "%"
// but "%%", every local name made from them must stay inside the writable folder, and the
// part name, URL and file names must fit their limits. Elements that fail are dropped and
// logged.

#include <map>
#include <string>
#include <vector>

#include <picojson.h>

#include "data/AssetsDataElement.h"
#include "data/KvAssetsManagerDelegate.h"
#include "engine/base/CCObject.h"

namespace engine {
class CCString;
} // namespace engine

// The download base: a host and two folders with a closing slash, without a scheme.
#define ASSETS_DOWNLOAD_ULR "dl.game.example.com/assets/dl/"

class KvAssetsManager : public engine::CCObject {
public:
    KvAssetsManager();
    ~KvAssetsManager() override;

    void loadAssetsList(const picojson::object& list);
    bool checkVersion();
    bool checkFileVersion();
    void startDownload();
    void resumeDownload();
    void retryDownload(const AssetsDataElement& element);

    void createDownloadQueue();
    void download();
    void requestDownload(AssetsDataElement& element, unsigned bytesOnDisk);
    bool finishFile(const AssetsDataElement& element);
    bool writeTempFile(const AssetsDataElement& element, const char* bytes, size_t length);
    std::string createTempFileName(const std::string& tag);
    bool verificationFile() { return true; }

    virtual void onHttpRequestCompleted(engine::CCNode* node, void* response);
    virtual KvAssetsManagerDelegate* getDelegate() { return m_delegate; }
    virtual void setDelegate(KvAssetsManagerDelegate* delegate) { m_delegate = delegate; }
    virtual bool getStopDownload() { return m_stop; }
    virtual void setStopDownload(bool stop) { m_stop = stop; }
    virtual engine::CCString* getDownloadingElem() { return m_downloadingElem; }
    virtual void setDownloadingElem(engine::CCString* tag);

    static void setPackId(int id) { m_packId = id; }
    static int getPackId() { return m_packId; }
    static void setFirstDownload(bool first) { isFirstDownload = first; }
    static bool getFirstDownload() { return isFirstDownload; }
    // The download base: the one a test set, else the setting, else ASSETS_DOWNLOAD_ULR.
    static void setDownloadBase(const std::string& base) { s_downloadBase = base; }
    static std::string downloadBase();

    static unsigned long getFileSize(const std::string& path);  // 0 when it cannot be opened
    static void splitPath(const std::string& path, std::string* directory, std::string* name);

    const std::vector<AssetsDataElement>& getList() const { return m_list; }
    const std::vector<AssetsDataElement>& getQueue() const { return m_queue; }
    double getTotal() const { return m_total; }
    double getDone() const { return m_done; }
    const std::string& getTarget() const { return m_target; }
    const std::string& getUpdate() const { return m_update; }

    static int m_packId;
    static bool isFirstDownload;

private:
    std::string tempPath(const std::string& tag);
    std::string tempVersionName(const std::string& tag);
    void dropTempFile(const std::string& tag);
    static bool cutToWholeParts(const std::string& path, unsigned long size);
    unsigned long resumableBytes(const AssetsDataElement& element);
    std::string finishedName(const AssetsDataElement& element);
    void complete();

    std::vector<AssetsDataElement> m_list;
    std::string m_target;
    std::string m_update;
    std::vector<AssetsDataElement> m_queue;
    double m_total = 0;
    double m_done = 0;
    long m_startTime = 0;
    bool m_stop = false;
    KvAssetsManagerDelegate* m_delegate = nullptr;
    engine::CCString* m_downloadingElem = nullptr;
    std::vector<AssetsDataElement> m_unpacking;  // handed to unpacking in this download
    std::map<std::string, int> m_unpackFailures; // by tag
    bool m_awaitingRetry = false;                // the loop ended on a pack whose unpacking failed

    static std::string s_downloadBase;
};
