#include "ccb/scene/debug/CCBSceneDebugMonsterLv.h"

#ifdef GAME_DEBUG_TOOLS

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kLevelBox = "change_level";
constexpr int kLevelDigits = 9;
constexpr int kNumberInput = 5;


// The save record and its parameters; false when the inventory id holds no monster.
bool monsterOf(int inventoryId, savemonsterdata& record, MonsterParameter& parameter)
{
    return save()->getMonsterDataFromInventoryId(inventoryId, &record) &&
           parameter.getMonsterParameterFromSaveData(record);
}

} // namespace

int CCBSceneDebugMonsterLv::clampLevel(const char* typed, int maxLevel)
{
    const long long level = std::strtoll(typed ? typed : "", nullptr, 10);
    return static_cast<int>(std::max(1LL, std::min<long long>(level, std::max(maxLevel, 1))));
}

int CCBSceneDebugMonsterLv::experienceChange(int from, int to, float growType, int experience)
{
    int change = 0;
    for (int level = from; level < to; ++level) {
        change += KvCommon::calcNextLvNeedExp(level, growType);
    }
    for (int level = to; level < from; ++level) {
        change -= KvCommon::calcNextLvNeedExp(level, growType);
    }
    return change - experience;
}

void CCBSceneDebugMonsterLv::openToolDialog(CCSpriteMonsterIcon* icon)
{
    CC_SAFE_RETAIN(icon);
    CC_SAFE_RELEASE(m_icon);
    m_icon = icon;
    m_inventoryId = icon->getInventoryId();
    m_currentLevel = icon->getLevel();
    savemonsterdata record;
    save()->getMonsterDataFromInventoryId(m_inventoryId, &record);

    DialogObj* dialog = newToolDialog();
    dialog->addItemString(record.name, "monster_name");
    dialog->addItemString(text("CCBSCENEDEBUGMONSTERLV_243_0"), "monster_level");
    dialog->addItemString("", "info");
    // The box holds the level, so an untouched box keeps it.
    const std::string level = std::to_string(m_currentLevel);
    DialogItemEditBoxObj::create(dialog, CCSize(260, 32), kLevelDigits, level, level, kLevelBox, kNumberInput, false);
    DialogBtnSeting buttons[] = {{text("CCBSCENEDEBUGMONSTERLV_252_0"), "button_change_ok"},
                                 {text("CCBSCENEDEBUGMONSTERLV_253_0"), "button_change_ng"}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
}

void CCBSceneDebugMonsterLv::emptyBox()
{
    auto* box = m_toolDialog ? dynamic_cast<DialogItemEditBoxObj*>(m_toolDialog->getObjFromitemId(kLevelBox)) : nullptr;
    if (box) {
        box->setText("");
    }
}

void CCBSceneDebugMonsterLv::pressedDialogButtonName(const std::string& name)
{
    CCBSceneDebugIconTool::pressedDialogButtonName(name);
    if (name == "button_change_ok") {
        setLevel();
    } else if (name == "button_change_ng") {
        emptyBox();
        closeToolDialog();
        setTouchEnabled(true);
    }
}

void CCBSceneDebugMonsterLv::setLevel()
{
    savemonsterdata record;
    MonsterParameter parameter;
    auto* box = m_toolDialog ? dynamic_cast<DialogItemEditBoxObj*>(m_toolDialog->getObjFromitemId(kLevelBox)) : nullptr;
    if (!box || !monsterOf(m_inventoryId, record, parameter)) {
        return;
    }
    m_newLevel = clampLevel(box->getText(), parameter.getMaxLevel());
    if (m_newLevel == m_currentLevel) {
        closeToolDialog();
        setTouchEnabled(true);
        return;
    }
    m_expChange = experienceChange(m_currentLevel, m_newLevel, parameter.getGrowType(), parameter.getExp());

    picojson::object fields;
    fields["serialid"] = picojson::value(static_cast<int64_t>(record.serialid));
    fields["lv"] = picojson::value(static_cast<int64_t>(m_newLevel));
    fields["exp"] = picojson::value(static_cast<int64_t>(m_expChange));
    picojson::object monster;
    monster[std::to_string(m_inventoryId)] = picojson::value(fields);
    picojson::object body;
    body["monster"] = picojson::value(monster);
    httpRequest("update/add_data", &body, this, callfuncND_selector(CCBSceneDebugMonsterLv::onHttpRequestCompleted));
}

void CCBSceneDebugMonsterLv::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    savemonsterdata record;
    if (save()->getMonsterDataFromInventoryId(m_inventoryId, &record)) {
        record.lv = m_newLevel;
        // A lowered level can take more than the monster has; experience stays at 0 then.
        record.exp = std::max(0, record.exp + m_expChange);
        save()->setMonsterDataFromInventoryId(m_inventoryId, &record);
    }
    // The icon shows the new level, which the next change starts from.
    if (m_icon) {
        m_icon->setLevel(m_newLevel);
    }
    m_currentLevel = m_newLevel;
    emptyBox();
    closeToolDialog();
    openResultDialog("CCBSCENEDEBUGMONSTERLV_413_0");
}

#endif

CCBSceneDebugMonsterLv::~CCBSceneDebugMonsterLv()
{
#ifdef GAME_DEBUG_TOOLS
    CC_SAFE_RELEASE(m_icon);
#endif
}
