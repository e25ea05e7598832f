#include "ccb/scene/debug/CCBSceneDebugPlusMonster.h"

#ifdef GAME_DEBUG_TOOLS

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/platform/CCUserDefault.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;


void CCBSceneDebugPlusMonster::onExit()
{
    CCBSceneDebugIconTool::onExit();
    CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", "");
    CCUserDefault::sharedUserDefault()->flush();
}

void CCBSceneDebugPlusMonster::openToolDialog(CCSpriteMonsterIcon* icon)
{
    m_monsterId = icon->getMonsterID();
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m_monsterId, &kind);
    DialogObj* dialog = newToolDialog();
    dialog->addItemString(DataTextFormat::format(text("CCBSCENEDEBUGPLUSMONSTER_243_0"), {kind.name}), "info_1");
    DialogBtnSeting buttons[] = {{text("CCBSCENEDEBUGPLUSMONSTER_253_0"), "button_confirm_ok"},
                                 {text("CCBSCENEDEBUGPLUSMONSTER_254_0"), "button_confirm_ng"}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
}

void CCBSceneDebugPlusMonster::pressedDialogButtonName(const std::string& name)
{
    CCBSceneDebugIconTool::pressedDialogButtonName(name);
    if (name == "button_confirm_ok") {
        addMonster();
    } else if (name == "button_confirm_ng") {
        closeToolDialog();
        setTouchEnabled(true);
    }
}

void CCBSceneDebugPlusMonster::addMonster()
{
    m_newInventoryId = save()->getEmptyMonsterInventoryId();
    picojson::object fields;
    fields["serialid"] = picojson::value(static_cast<int64_t>(m_monsterId));
    picojson::object monster;
    monster[std::to_string(m_newInventoryId)] = picojson::value(fields);
    picojson::object body;
    body["monster"] = picojson::value(monster);
    httpRequest("update/add_data", &body, this, callfuncND_selector(CCBSceneDebugPlusMonster::onHttpRequestCompleted));
}

void CCBSceneDebugPlusMonster::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    int inventoryId = m_newInventoryId;
    int gettime = 0;
    picojson::object added;
    if (reply.getObject(added, "monster")) {
        for (const auto& entry : added) {
            if (!entry.second.is<picojson::object>()) {
                continue;
            }
            const picojson::object& one = entry.second.get<picojson::object>();
            gettime = JsonRead::num(one, "gettime");
            inventoryId = JsonRead::numOr(one, "key_id", m_newInventoryId);
        }
    }
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m_monsterId, &kind);
    savemonsterdata record;
    save()->initMonsterData(&record);
    record.serialid = m_monsterId;
    record.lv = 1;
    record.exp = KvCommon::calcNowLvNeedTotalExp(1, kind.grow_type);
    record.favorite = false;
    record.getnew = true;
    record.gettime = gettime;
    save()->setMonsterDataFromInventoryId(inventoryId, &record);
    m_newInventoryId = inventoryId;
    closeToolDialog();
    openResultDialog("CCBSCENEDEBUGPLUSMONSTER_426_0");
}

#endif
