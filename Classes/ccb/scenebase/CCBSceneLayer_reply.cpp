// The scene base's shared reply handling: the common fields of every reply, and the result
// code table that turns server errors into the base's dialogs.

#include <cstdint>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/network/CCHttpResponse.h"

namespace {

bool hasKey(const KvHttpResponseData* response, const char* key)
{
    const picojson::value& root = response->getRoot();
    return root.is<picojson::object>() && root.get<picojson::object>().count(key) != 0;
}

// The texts of the mail-limit dialogs by result code.
struct LimitTexts {
    int code;
    const char* line1;
    const char* line2;
};
const LimitTexts kMailLimits[] = {
    {51, "CCBSCENELAYER_1863_0", "CCBSCENELAYER_1864_0"},   // gold
    {52, "CCBSCENELAYER_1872_0", "CCBSCENELAYER_1873_0"},   // friend points
    {71, "CCBSCENELAYER_1881_0", "CCBSCENELAYER_1882_0"},   // coins
    {87, "CCBSCENELAYER_3613_0", "CCBSCENELAYER_3616_0"},   // quest tickets
    {104, "CCBSCENELAYER_2008_0", "CCBSCENELAYER_2009_0"},  // items
};

} // namespace

void CCBSceneLayer::updateServerData(KvHttpResponseData* response)
{
    if (!response || !response->isValid()) {
        return;
    }
    // A key the reply does not carry leaves its value alone: its getter would read 0.
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (hasKey(response, "apiexecutedstamina") && save->isLoaded()) {
        save->setStamina(response->getStamina());
    }
    if (hasKey(response, "staminaheal_time")) {
        KvCommon::setStaminaHealClock(static_cast<int64_t>(response->getStaminaHealTime()));
    }
    if (hasKey(response, "servertime")) {
        KvCommon::setServerClock(static_cast<int64_t>(response->getServerTime()));
        if (s_rememberedDay < 0) {
            s_rememberedDay = gameDayOf(KvCommon::getServerClock());
        }
    }
    std::string paramVersion = response->getParamVersion();
    if (!paramVersion.empty() && paramVersion != KvCommon::getParamVersion()) {
        KvCommon::setParamVersion(paramVersion);
    }
    KvCommon::setTopMessage(response->getTopMessageFutureDevelopment(), response->getTopMessageFromSupport(),
                            response->getTopMessageFutureDevelopmentDate(), response->getTopMessageFromSupportDate());
    if (hasKey(response, "stepup_lv_keep")) {
        KvCommon::setStepupKeepLevel(response->getStepupKeepLevel());
    }
    KvCommon::setAllowMaxLvIncrease(response->getAllowMaxLvIncrease() != 0);
    if (_ccbHeader) {
        _ccbHeader->updateStatusHeader();
    }
}

bool CCBSceneLayer::checkResponseError(KvHttpResponseData* response)
{
    return checkResponseErrorMode(response, kCheckModeNormal);
}

bool CCBSceneLayer::checkResponseErrorMode(KvHttpResponseData* response, int mode)
{
    closeConnectionDialog();
    return handleResultCode(response, mode);
}

bool CCBSceneLayer::checkResponseErrorAfterQuest(KvHttpResponseData* response)
{
    return checkResponseErrorMode(response, kCheckModeAfterQuest);
}

bool CCBSceneLayer::checkResponsePvpError(KvHttpResponseData* response)
{
    closePvpConnectionDialog();
    return checkResponseErrorMode(response, kCheckModePvp);
}

bool CCBSceneLayer::isResponseError(KvHttpResponseData* response)
{
    return !response || !response->isValid() || !response->getResponse() ||
           !response->getResponse()->isSucceed() || response->getResultCode() == 0;
}

std::string CCBSceneLayer::getCheckedName(KvHttpResponseData* response)
{
    if (!response) {
        return "";
    }
    int code = response->getResultCode();
    return code == 42 || code == 67 || code == 68 ? response->getChecked() : "";
}

int CCBSceneLayer::getResponseConnectErrorType(KvHttpResponseData* response)
{
    engine::CCHttpResponse* reply = response ? response->getResponse() : nullptr;
    if (!reply) {
        return 2;
    }
    if (!reply->isSucceed()) {
        return 3;
    }
    return reply->getResponseData()->empty() ? 4 : 0;
}

bool CCBSceneLayer::isResponseIntact(KvHttpResponseData* response)
{
    // The server's rule for signing replies is not known to the client yet: every reply
    // passes until it is.
    (void)response;
    return true;
}

bool CCBSceneLayer::handleResultCode(KvHttpResponseData* response, int mode)
{
    const bool pvp = mode == kCheckModePvp;
    const char* okName = pvp ? "http_pvp_errdig_ok" : "http_errdig_ok";
    if (isResponseError(response)) {
        playSE("se_00013");
        showConnectionError(0, getResponseConnectErrorType(response), okName);
        return true;
    }
    const int code = response->getResultCode();
    switch (code) {
    case 1:
        // A reply that fails its integrity check is dropped without a dialog.
        return hasKey(response, "hashcode") && !isResponseIntact(response);
    case 25: case 39: case 45: case 46: case 47: case 48: case 64: case 65:
        return false;
    case 50:
        if (mode == kCheckModeAfterQuest) {
            return false;
        }
        break;
    case 35:
        if (isHandleResultCode35()) {
            return false;
        }
        break;
    case 6: case 9: case 75: case 76: case 77: case 78:
        return true;
    default:
        break;
    }
    playSE("se_00013");
    switch (code) {
    case 2:
        openAppUpdateDialog();
        break;
    case 35:
        showConnectionError(code, 0, "friendsearch_dialog_ok");
        break;
    case 40:
        openMaintenanceDialog(response->getMaintenanceEndTime(), response->getMaintenanceAnnounceLink());
        break;
    case 42:
        openNGWardErrorDialog();
        break;
    case 43:
        showErrorDialog(nullptr, "CCBSCENELAYER_2002_0", "CCBSCENELAYER_2003_0", "http_errdig_ok");
        break;
    case 51: case 52: case 71: case 87: case 104:
        for (const LimitTexts& limit : kMailLimits) {
            if (limit.code == code) {
                showErrorDialog("CCBSCENELAYER_566_0", limit.line1, limit.line2, "http_errdig_ok");
            }
        }
        break;
    case 82:
        // The next session header is built afresh; the dialog's OK goes back to the title.
        KvCommon::reauth_flg = 1;
        showConnectionError(code, 0, "http_maintedig_ok");
        break;
    case 88:
        openInviteCodeErrorDialog();
        break;
    case 3: case 12: case 13: case 14: case 15: case 18: case 20:
        showConnectionError(code, 0, okName);
        m_connectionErrorReload = true;
        break;
    default:
        showConnectionError(code, 0, okName);
        break;
    }
    return true;
}
