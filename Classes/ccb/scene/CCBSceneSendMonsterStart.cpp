#include "ccb/scene/CCBSceneSendMonsterStart.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "data/DataManagers.h"
#include "data/ExtraQuestData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MessageManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/core/CCScene.h"

using namespace engine;

namespace {

const char* const kResultFile = "CCBSceneSendMonsterResult.ccbi";

// The integer of that key; -1 when the parameter has none.
int intOf(CCObject* parameter, const char* key)
{
    auto* dictionary = dynamic_cast<CCDictionary*>(parameter);
    auto* value = dictionary ? dynamic_cast<CCInteger*>(dictionary->objectForKey(key)) : nullptr;
    return value ? value->getValue() : -1;
}

MasterExtraQuestData mapKind(int mapId)
{
    MasterExtraQuestData kind;
    KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(mapId, &kind);
    return kind;
}

} // namespace

CCDictionary* CCBSceneSendMonsterStart::createParameterFromInventoryId(int inventoryId, int mapId)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCInteger::create(inventoryId), "inventoryId");
    parameter->setObject(CCInteger::create(mapId), "mapId");
    return parameter;
}

CCBSceneSendMonsterStart::~CCBSceneSendMonsterStart() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneSendMonsterStart::boundMembers()
{
    return {
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbQuestName", _ccbQuestName),
        boundMember("_ccbExpText", _ccbExpText),
        boundMember("_ccbStatusWindow", _ccbStatusWindow),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneSendMonsterStart::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (pTarget == this && std::string(pMemberVariableName) == "_text_Exp") {
        MessageManager messages;
        return setLabel2NodeFromMessageLabel_("_text_Exp", "MESSAGE_SCENE_POWERUP_GETEXP", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    return false;
}

SEL_CCControlHandler CCBSceneSendMonsterStart::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSendMonsterStart:",
                                        CCBSceneSendMonsterStart::pressedSendMonsterStart);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneSendMonsterStart::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneSendMonsterStart::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_QUEST_AREA");
        _ccbFooter->setAnimation(3);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneSendMonsterStart::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_64_0", ""));
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->sceneIn();
        _ccbCaption->setVisibleSortAndReset(false);
    }
    setPowerUpInfo(getSceneParameter());
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneSendMonsterStart::setPowerUpInfo(CCObject* parameter)
{
    const int mapId = intOf(parameter, "mapId");
    const int inventoryId = intOf(parameter, "inventoryId");
    const MasterExtraQuestData kind = mapKind(mapId);
    if (mapId != -1) {
        m_mapId = mapId;
        if (_ccbQuestName) {
            _ccbQuestName->setString(kind.name.c_str());
        }
        if (_ccbExpText) {
            _ccbExpText->setString((std::to_string(kind.exp) + "EXP").c_str());
        }
    }
    if (inventoryId != -1) {
        m_inventoryId = inventoryId;
        if (_ccbStatusWindow) {
            _ccbStatusWindow->setMonster(inventoryId, kind.exp);
        }
    }
    m_compositeData = {inventoryId, mapId};
}

void CCBSceneSendMonsterStart::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneSendMonsterStart::pressedSendMonsterStart(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!isTouchEnabled()) {
        return;
    }
    playSE("se_00001");
    setSeneOut(kResultFile);
}

void CCBSceneSendMonsterStart::pressedBack(CCObject* sender)
{
    (void)sender;
    if (!isTouchEnabled()) {
        return;
    }
    playSE("se_00003");
    setSeneOut("CCBSceneExtraMapMonsterSelect.ccbi");
}

void CCBSceneSendMonsterStart::pressedFooterMenu(CCObject* target)
{
    if (!isTouchEnabled()) {
        return;
    }
    playSE("se_00001");
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneSendMonsterStart::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextSceneName = file ? file : "";
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneSendMonsterStart::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline != "SceneOut" && timeline != "SceneOutQuest") {
        return;
    }
    setTouchEnabled(false);
    if (m_nextSceneName == kResultFile) {
        // The expedition request has no path: the road ends on "SceneSave".
        runTimeline("SceneSave");
    } else {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

// ---- The expedition request ----

picojson::object CCBSceneSendMonsterStart::createPostData() const
{
    picojson::object body;
    body["mapid"] = picojson::value(static_cast<double>(m_compositeData.mapId));
    body["inventoryid"] = picojson::value(static_cast<double>(m_compositeData.inventoryId));
    return body;
}

int CCBSceneSendMonsterStart::calcGetExp() const { return mapKind(m_compositeData.mapId).exp; }

void CCBSceneSendMonsterStart::calcCompositeBaseResultData()
{
    SendMonsterResultData& result = m_compositeResultData;
    result.inventoryId = m_compositeData.inventoryId;
    result.mapId = m_compositeData.mapId;
    savemonsterdata monster;
    save()->getMonsterDataFromInventoryId(result.inventoryId, &monster, false);
    result.before = monster;
    result.after = monster;
    result.getExp = calcGetExp();
}

void CCBSceneSendMonsterStart::saveLocalData(KvHttpResponseData* response)
{
    calcCompositeBaseResultData();
    SendMonsterResultData& result = m_compositeResultData;
    picojson::object monsterReply;
    if (response->getObject(monsterReply, "monster")) {
        const int inventoryId = JsonRead::num(monsterReply, "inventoryid");
        savemonsterdata monster;
        save()->getMonsterDataFromInventoryId(inventoryId, &monster, false);
        monster.serialid = JsonRead::num(monsterReply, "serialid");
        monster.lv = JsonRead::num(monsterReply, "lv");
        monster.exp = JsonRead::num(monsterReply, "exp");
        // Four skill slots: a longer list fills them and the rest is ignored.
        const picojson::array& skills = JsonRead::array(monsterReply, "skills");
        for (size_t i = 0; i < skills.size() && i < 4; ++i) {
            monster.skill[i] = JsonRead::toInt(&skills[i]);
        }
        save()->setMonsterDataFromInventoryId(inventoryId, &monster);
        result.after = monster;
        result.getExp = monster.exp - result.before.exp;
    }
    picojson::object mapReply;
    if (response->getObject(mapReply, "map")) {
        const int mapId = JsonRead::num(mapReply, "mapid");
        ExtraQuestData map;
        if (!save()->getExtraQuestData(mapId, &map)) {
            map = ExtraQuestData();
        }
        map.serialid = mapId;
        map.mapkeyid = 0;
        map.count = JsonRead::num(mapReply, "count");
        save()->setExtraQuestData(mapId, &map);
        result.confirmedMapId = mapId;
    }
}

void CCBSceneSendMonsterStart::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    saveLocalData(&reply);
    playSE("se_00018");
    if (CCScene* next = CCBSceneManager::sharedCCBSceneManager()->createScene(
            CCBSceneManager::sharedCCBSceneManager()->getSceneFilePath(kResultFile), nullptr, nullptr)) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(1.f, next));
    }
    CriManager::sharedCriManager()->stopADXBGM(1.f);
}
