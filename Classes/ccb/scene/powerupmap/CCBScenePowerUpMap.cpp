#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/ExtraMapSteps.h"
#include "ccb/scene/powerup/PowerUpScreen.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMapStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/DataManagers.h"
#include "data/ExtraQuestData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/ShownLevels.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "data/SaveMonsterFields.h"

namespace {

// The highest material rarity between the rarity check and the reply.
int m_maxrare = 1;

using boundmembers::setShown;
using boundmembers::setText;
using engine::ccColor3B;

constexpr int kLevelLabelTag = 1;
constexpr int kEmptyMarkTag = 10;
constexpr int kStageCursorTag = 3000;
constexpr int kPowerUpMapCaptionIcon = 10;
constexpr int kPowerUpMapFooterTab = 2;
constexpr int kRareMaterial = 4;
const char* const kStageScene = "CCBScenePowerUpMapStage.ccbi";
const char* const kMatSelectScene = "CCBScenePowerUpMatSelectMap.ccbi";
const char* const kBaseSelectScene = "CCBScenePowerUpBaseSelectMap.ccbi";
const char* const kPowerUpMapSceneFile = "CCBScenePowerUpMap.ccbi";
const char* const kMissingMapPicture = "images/icon/mm/mm_000000.png";

MasterMonsterData masterOf(int kind)
{
    MasterMonsterData data;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(kind, &data);
    return data;
}

// The master record of an owned map; false when the map or its kind is unknown.
bool mapKind(int inventoryId, MasterExtraQuestData* kind, int* serialId = nullptr)
{
    ExtraQuestData saved;
    if (inventoryId < 0 || !save()->getExtraQuestData(inventoryId, &saved)) {
        return false;
    }
    if (serialId) {
        *serialId = saved.serialid;
    }
    return KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(saved.serialid, kind);
}

std::string formatInt(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string localized(const char* key)
{
    return CCLocalizedString(key, "");
}

const picojson::array* arrayAt(const picojson::object& entry, const char* key)
{
    const picojson::value* v = JsonRead::get(entry, key);
    return v && v->is<picojson::array>() ? &v->get<picojson::array>() : nullptr;
}

// One member of the reply's "powerup" object over its saved record; the skills also go into
// the result's after record, position by position, at most four.
void applyMember(const picojson::object& member, savemonsterdata& record, savemonsterdata& after)
{
    auto intAt = [&member](const char* key) { return JsonRead::toInt(JsonRead::get(member, key)); };
    record.serialid = intAt("serialid");
    record.lv = intAt("lv");
    record.exp = intAt("exp");
    record.getnew = intAt("getnew") != 0;
    record.favorite = intAt("favorite") != 0;
    for (int& skill : record.skill) {
        skill = -1;
    }
    if (const picojson::array* skills = arrayAt(member, "skill")) {
        for (size_t i = 0; i < skills->size() && i < 4; ++i) {
            record.skill[i] = JsonRead::toInt(&(*skills)[i]);
            after.skill[i] = record.skill[i];
        }
    }
    savemonster::readPlusValuesKept(member, record);
}

} // namespace

// ---- The static records ----

int CCBScenePowerUpMap::calcGetExp()
{
    savemonsterdata base;
    MasterMonsterData baseMaster;
    if (save()->getMonsterDataFromInventoryId(m_compositeData.baseInventoryId, &base, false)) {
        baseMaster = masterOf(base.serialid);
    }
    int total = 0;
    for (int id : m_compositeData.materialInventoryIds) {
        MasterExtraQuestData kind;
        if (!mapKind(id, &kind)) {
            continue;
        }
        if (masterOf(kind.monster_id).type == baseMaster.type) {
            total = static_cast<int>(static_cast<float>(total) + static_cast<float>(kind.exp) * 1.5f);
        } else {
            total += kind.exp;
        }
    }
    return total;
}

// ---- The request and its reply ----

void CCBScenePowerUpMap::createPostData(picojson::object& body) const
{
    putSlots(body, m_compositeData.baseInventoryId, m_compositeData.materialInventoryIds);
    body["player"] = picojson::value(picojson::object());
    body["type"] = picojson::value(true);
}

bool CCBScenePowerUpMap::checkMaterialRarity() const
{
    m_maxrare = 1;
    bool rare = false;
    for (int id : m_compositeData.materialInventoryIds) {
        MasterExtraQuestData kind;
        if (!mapKind(id, &kind)) {
            continue;
        }
        const int rarity = masterOf(kind.monster_id).rarity;
        rare = rare || rarity >= kRareMaterial;
        m_maxrare = std::max(m_maxrare, rarity);
    }
    return rare;
}

void CCBScenePowerUpMap::calcCompositeBaseResultData()
{
    MapPowerUpResultData& result = m_compositeResultData;
    result = MapPowerUpResultData();
    const int* words = reinterpret_cast<const int*>(&m_compositeData);
    std::copy(words, words + 8, result.compositeCopy);
    save()->getMonsterDataFromInventoryId(m_compositeData.baseInventoryId, &result.beforeData);
    result.afterData = result.beforeData;
    result.materialNum = getCompositeMaterialNum();
    result.needCoin = 0;
    result.getExp = calcGetExp();
    result.getSkillExp = 0;
    result.maxRare = m_maxrare;
}

void CCBScenePowerUpMap::saveLocalData(KvHttpResponseData* response)
{
    calcCompositeBaseResultData();
    MapPowerUpResultData& result = m_compositeResultData;
    const picojson::object& reply = replyOf(response);
    storeMembers(reply, false, result.afterData, [&](const picojson::object& member, savemonsterdata& record) {
        applyMember(member, record, result.afterData);
    });
    if (const picojson::array* removed = arrayAt(reply, "material")) {
        for (const picojson::value& id : *removed) {
            save()->removeExtraQuestData(std::to_string(JsonRead::toInt(&id)));
        }
    }
    const picojson::value* success = JsonRead::get(reply, "success");
    calcCompositeResultData(success ? JsonRead::toInt(success) : 1);
}

void CCBScenePowerUpMap::calcCompositeResultData(int success)
{
    MapPowerUpResultData& result = m_compositeResultData;
    gradeSuccess(success, result.successLevel, result.getExp);
    savemonsterdata& after = result.afterData;
    after.exp += result.getExp;
    after.skill_exp += result.getSkillExp;
    MonsterParameter base;
    base.getMonsterParameterFromInventoryId(m_compositeData.baseInventoryId);
    const float growType = base.getGrowType();
    const int cap = base.getMaxLevel();
    while (after.exp >= KvCommon::calcNextLvNeedTotalExp(after.lv, growType)) {
        if (after.lv >= cap) {
            after.lv = cap;
            break;
        }
        ++after.lv;
    }
    ShownLevels::record(m_compositeData.baseInventoryId, after.lv, after.exp);
}

void CCBScenePowerUpMap::onHttpRequestCompleted(engine::CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    int kinds[5];
    for (int slot = 0; slot < 5; ++slot) {
        ExtraQuestData map;
        const int id = m_compositeData.materialInventoryIds[slot];
        kinds[slot] = id >= 0 && save()->getExtraQuestData(id, &map) ? map.serialid : -1;
    }
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    const int success = JsonRead::has(root, "success") ? JsonRead::num(root, "success") : 1;
    CCBScenePowerUpMapStage::setMaterialMapId(kinds);
    saveLocalData(&reply);
    for (int& id : m_compositeData.materialInventoryIds) {
        id = -1;
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(kStageScene, nullptr, engine::CCInteger::create(success));
}

// ---- The screen ----

bool CCBScenePowerUpMap::assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                         engine::CCNode* pNode)
{
    static const Caption kCaptions[] = {
        {"_text_HP", "MESSAGE_HP"},
        {"_text_HP_colon", "MESSAGE_COLON"},
        {"_text_MP", "MESSAGE_MP"},
        {"_text_MP_colon", "MESSAGE_COLON"},
        {"_text_ATK", "MESSAGE_ATK_COLON"},
        {"_text_DEF", "MESSAGE_DEF_COLON"},
        {"_text_SPD", "MESSAGE_SPD_COLON"},
        {"_text_INT", "MESSAGE_INT_COLON"},
        {"_text_BaseHeader", "MESSAGE_SCENE_POWERUP_MONSTER"},
        {"_text_BaseHeader", "MESSAGE_SCENE_POWERUP_BASE_BODY"},
        {"_text_Lv", "MESSAGE_LEVEL_COLON"},
        {"_text_MatHelp", "MESSAGE_SCENE_POWERUP_HELPTEXT"},
        {"_text_MatGetExp", "MESSAGE_SCENE_POWERUP_GETEXP"},
        {"_text_Decide", "MESSAGE_SCENE_POWERUP_VISIT"},
        {"_text_Footer01", "MESSAGE_SCENE_POWERUP_NOGOLD"},
        {"_text_Footer02", "MESSAGE_SCENE_POWERUPMAP_GO"},
        {"_text_LastExp", "MESSAGE_LASTEXP"}};
    assignCaptions(kCaptions, pTarget, pMemberVariableName, pNode);
    return true;
}

void CCBScenePowerUpMap::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUpMap::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kPowerUpMapFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MAGIC_MAP_POWERUP_01");
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(localized("CCBSCENEPARTSCAPTION_28_0").c_str());
        _ccbCaption->setCaptionIcon(kPowerUpMapCaptionIcon);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpMap::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
    }
    refresh();
    createWarningDialog();
    createConfirmDialog();
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
}

void CCBScenePowerUpMap::pressedCaptionBack(engine::CCObject* sender)
{
    pressedBack(sender, engine::CCControlEventTouchUpInside);
}

void CCBScenePowerUpMap::refresh()
{
    const int baseId = m_compositeData.baseInventoryId;
    placeBaseIcon(baseId);
    for (int slot = 0; slot < 5; ++slot) {
        setMaterilMonster(slot, m_compositeData.materialInventoryIds[slot]);
    }
    const int getExp = calcGetExp();
    showBaseColumn(baseId, getExp);
    if (_ccbButtonPowerUp) {
        _ccbButtonPowerUp->setEnabled(getCompositeMaterialNum() > 0);
    }
    setText(_ccbTextExp, formatInt("%d", getExp));
}


void CCBScenePowerUpMap::enableFilledRemoves()
{
    for (int slot = 0; slot < 5; ++slot) {
        if (m_compositeData.materialInventoryIds[slot] != -1) {
            setRemoveEnabled(slot, true);
        }
    }
}

void CCBScenePowerUpMap::setMaterilMonster(int slot, int inventoryId)
{
    engine::CCNode* node = slot >= 0 && slot < 5 ? _ccbNodeMat[slot] : nullptr;
    if (!node) {
        return;
    }
    if (inventoryId == -1) {
        setRemoveEnabled(slot, false);
        setShown(node->getChildByTag(kIconTag), false);
        setShown(node->getChildByTag(kLevelLabelTag), false);
        setShown(node->getChildByTag(kEmptyMarkTag), true);
        return;
    }
    setRemoveEnabled(slot, true);
    CCSpriteMonsterIcon* icon = extra_map::createMapIcon(inventoryId, kMissingMapPicture);
    node->removeChildByTag(kIconTag, true);
    if (icon) {
        icon->setNewEnabled(false);
        node->addChild(icon, 0, kIconTag);
    }
    setShown(node->getChildByTag(kLevelLabelTag), false);
    setShown(node->getChildByTag(kEmptyMarkTag), false);
}

// ---- Presses, dialogs and leaving ----

void CCBScenePowerUpMap::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    for (engine::CCControlButton* button : {_ccbButtonSelect, _ccbButtonPowerUp}) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBScenePowerUpMap::setButtonEnabled(bool enabled)
{
    if (_ccbButtonSelect) {
        _ccbButtonSelect->setEnabled(enabled);
    }
    if (_ccbButtonPowerUp) {
        _ccbButtonPowerUp->setEnabled(enabled && getCompositeMaterialNum() > 0);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
}

void CCBScenePowerUpMap::setMatButtonTouchEnabled(bool enabled)
{
    if (_ccbButtonSelect) {
        _ccbButtonSelect->setTouchEnabled(enabled);
    }
}

void CCBScenePowerUpMap::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runSceneOut(m_nextSceneName, _ccbCaption);
    setTouchEnabled(false);
    setKeypadEnabled(false);
}

void CCBScenePowerUpMap::pressedFooterMenu(engine::CCObject* target)
{
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (tutorial->getFirstVentureStep() == 1) {
        tutorial->setFirstVentureStep(0);
    }
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBScenePowerUpMap::pressedBack(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    setButtonEnabled(true);
    changeScene(kBaseSelectScene);
}

void CCBScenePowerUpMap::pressedSelect(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    changeScene(kMatSelectScene);
}

void CCBScenePowerUpMap::pressedIcon(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)event;
    auto* control = dynamic_cast<engine::CCNode*>(sender);
    if (!m_iconEnabled || !control) {
        return;
    }
    s_selectIndex = control->getTag();
    if (s_selectIndex >= 20) {
        s_selectIndex -= 20;
    }
    changeScene(kMatSelectScene);
    playSE("se_00001");
}

void CCBScenePowerUpMap::pressedRemove(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)event;
    auto* control = dynamic_cast<engine::CCNode*>(sender);
    const int tag = control ? control->getTag() : -1;
    if (tag >= 1 && tag <= 5) {
        m_compositeData.materialInventoryIds[tag - 1] = -1;
    }
    refresh();
}

void CCBScenePowerUpMap::pressedPowerUp(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00002");
    DialogObj* dialog = checkMaterialRarity() ? m_warningDialog : m_confirmDialog;
    setButtonEnabled(false);
    if (dialog) {
        dialog->open();
    }
    setTouchEnabled(false);
    m_iconEnabled = false;
    for (int slot = 0; slot < 5; ++slot) {
        setRemoveEnabled(slot, false);
    }
}

void CCBScenePowerUpMap::createWarningDialog()
{
    PowerUpSceneBase::createWarningDialog("CCBSCENEPOWERUPMAP_1327_0", "CCBSCENEPOWERUPMAP_1330_0");
}

void CCBScenePowerUpMap::createConfirmDialog()
{
    if (m_confirmDialog) {
        return;
    }
    m_confirmDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_confirmDialog->setDelegate(this);
    m_confirmDialog->setPosition(engine::CCPoint(160, 240));
    m_confirmDialog->addItemString(localized("CCBSCENEPOWERUPMAP_1352_0"), engine::kCCTextAlignmentCenter, 0, engine::ccYELLOW,
                                   "title");
    m_confirmDialog->addItemString(localized("CCBSCENEPOWERUPMAP_1353_0"), engine::kCCTextAlignmentCenter, 0, engine::ccWHITE,
                                   "info_1");
    m_confirmDialog->addItemString(localized("CCBSCENEPOWERUPMAP_1355_0"), engine::kCCTextAlignmentLeft, 0, engine::ccWHITE,
                                   "info_2");
    m_confirmDialog->addItemString(localized("CCBSCENEPOWERUPMAP_1357_0"), engine::kCCTextAlignmentCenter, 0, engine::ccWHITE,
                                   "info_3");
    // The strong button starts the power-up and the blue one cancels it.
    DialogCustomBtnSeting buttons[] = {{"DIALOGITEMTEXT_132_0", "confirm_ok", kBlueButton},
                                       {"DIALOGITEMTEXT_131_0", "confirm_no", kStrongButton}};
    m_confirmDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_confirmDialog, INT_MAX);
}

void CCBScenePowerUpMap::startPowerUp(DialogObj* dialog)
{
    playSE("se_00002");
    removeChildByTag(kStageCursorTag, true);
    changeScene(kStageScene);
    if (dialog) {
        dialog->close();
    }
}

void CCBScenePowerUpMap::cancelPowerUp(DialogObj* dialog)
{
    playSE("se_00003");
    if (dialog) {
        dialog->close();
    }
    setTouchEnabled(true);
    setKeypadEnabled(true);
    m_iconEnabled = true;
    enableFilledRemoves();
}

void CCBScenePowerUpMap::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    setButtonEnabled(true);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setKeypadEnabled(false);
        m_nextSceneName = "CCBSceneMyPage.ccbi";
        runTimeline("SceneOutLoad");
    } else if (name == "yes") {
        startPowerUp(m_warningDialog);
    } else if (name == "confirm_no") {
        startPowerUp(m_confirmDialog);
    } else if (name == "no") {
        cancelPowerUp(m_warningDialog);
    } else if (name == "confirm_ok") {
        cancelPowerUp(m_confirmDialog);
    }
}

void CCBScenePowerUpMap::keyBackClicked()
{
    playSE("se_00003");
    if (m_warningDialog && m_warningDialog->isOpen()) {
        pressedDialogButtonName("no");
    } else if (m_confirmDialog && m_confirmDialog->isOpen()) {
        pressedDialogButtonName("confirm_ok");
    } else {
        pressedBack(nullptr, engine::CCControlEventTouchUpInside);
        setKeypadEnabled(false);
    }
}

void CCBScenePowerUpMap::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutLoad" || timeline == "SceneOutQuest") {
        if (m_nextSceneName == kStageScene) {
            runTimeline("SceneSave");
        } else {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        }
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    } else if (timeline == "SceneSave") {
        picojson::object body;
        createPostData(body);
        httpRequest("box/mappowerup", &body, this, callfuncND_selector(CCBScenePowerUpMap::onHttpRequestCompleted));
    }
}

// ---- The base icon ----

void CCBScenePowerUpMap::eventLongTimeTouch(engine::CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || !icon || !icon->isVisible() || icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    openStatusPage(icon, kPowerUpMapSceneFile);
}

void CCBScenePowerUpMap::eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch)
{
    (void)touch;
    eventLongTimeTouch(sender);
}
