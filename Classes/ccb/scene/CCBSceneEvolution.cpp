#include "ccb/scene/CCBSceneEvolution.h"

#include <cstdio>
#include <cstdlib>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvSettings.h"
#include "common/ServerNumbers.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCharacterData.h"
#include "data/MasterCompositionData.h"
#include "data/MasterEnemySkillData.h"
#include "data/SaveItemData.h"
#include "data/SaveLibraryData.h"
#include "data/SavePlayerData.h"
#include "engine/engine.h"
#include "sprite/SpritePicture.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

const char* const CCBSceneEvolution::kStageScene = "interface/evolution/CCBSceneEvolutionStage.ccbi";
int CCBSceneEvolution::m_evomat = -1;
std::map<std::string, EvolveMaterialData> CCBSceneEvolution::m_materialMap;
EvolutionResultData CCBSceneEvolution::m_evolutionResultData;

namespace {

const char* const kBaseSelectScene = "CCBSceneEvolutionBaseSelect.ccbi";
const char* const kFingerFile = "interface/obj/CCBTutorialFingerArrowObj.ccbi";
constexpr int kTutorialStep = 38;
constexpr int kTutorialNextStep = 40;
constexpr int kMaterialIconTag = 10;
constexpr int kArrowTag = 3;
constexpr int kDialogZ = 0x7fffffff;

std::string inventoryKey(int id)
{
    char key[16];
    std::snprintf(key, sizeof key, "%04d", id);
    return key;
}

SavePlayerData player()
{
    SavePlayerData data;
    save()->getPlayerData(&data);
    return data;
}

MasterCharacterData kindOf(const std::string& serialId)
{
    MasterCharacterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getCharacterData(serialId.c_str(), &kind);
    return kind;
}

// The composition kind of the character's skill: the skill record's "composition_kind".
int skillCompositionKind(const std::string& serialId)
{
    MasterEnemySkillData skill;
    const MasterCharacterData kind = kindOf(serialId);
    if (kind.skill_id.empty() ||
        !KvMasterDataManager::sharedMasterDataManager()->getEnemySkillData(kind.skill_id.c_str(), &skill)) {
        return 0;
    }
    return skill.composition_kind;
}

void setNumber(CCLabelBMFont* label, int value)
{
    if (label) {
        label->setString(std::to_string(value).c_str());
    }
}

picojson::value number(int value) { return picojson::value(static_cast<int64_t>(value)); }

} // namespace

// ---- Records ----

void CCBSceneEvolution::calcMaterialList()
{
    m_materialMap.clear();
    picojson::object items;
    save()->getItemDatas(items);
    for (const auto& entry : items) {
        SaveItemData item;
        if (!save()->getItemData(entry.first, &item)) {
            continue;
        }
        EvolveMaterialData& material = m_materialMap[item.serialid];
        ++material.count;
        if (item.favorite) {
            ++material.favoriteCount;
        } else {
            material.inventoryIds.push_back(std::atoi(entry.first.c_str()));
        }
    }
}

bool CCBSceneEvolution::isGetMaterial(const std::string& kind) { return m_materialMap.count(kind) != 0; }

int CCBSceneEvolution::getMaterialNum(const std::string& kind)
{
    if (kind == "null") {
        return -1;
    }
    auto found = m_materialMap.find(kind);
    return found == m_materialMap.end() ? 0 : found->second.count;
}

void CCBSceneEvolution::calcEvolutionResultData()
{
    calcMaterialList();
    EvolutionResultData& result = m_evolutionResultData;
    result = EvolutionResultData();
    save()->getCharacterDataFromInventoryId(m_evomat, &result.beforeData);
    MasterCompositionData recipe;
    KvMasterDataManager::sharedMasterDataManager()->getCompositionData(result.beforeData.serialid.c_str(), &recipe);
    const std::string slots[5] = {recipe.material_1, recipe.material_2, recipe.material_3, recipe.material_4,
                                  recipe.material_5};
    std::map<std::string, int> used;
    for (int i = 0; i < 5; ++i) {
        const std::string& kind = slots[i];
        if (kind.empty() || kind == "null") {
            result.materialInventoryIds[i] = kMaterialNone;
            continue;
        }
        int& n = used[kind];
        const EvolveMaterialData* material = isGetMaterial(kind) ? &m_materialMap[kind] : nullptr;
        if (!material || n >= material->count) {
            result.materialInventoryIds[i] = kMaterialShort;
            result.materialMissing = true;
        } else if (n < static_cast<int>(material->inventoryIds.size())) {
            result.materialInventoryIds[i] = material->inventoryIds[n];
        } else {
            result.materialInventoryIds[i] = kMaterialFavoriteOnly;
            result.favoriteOnly = true;
        }
        ++n;
    }

    const SaveCharacterData& before = result.beforeData;
    SaveCharacterData& after = result.afterData;
    after = before;
    after.serialid = recipe.evo_character_id.empty() ? "null" : recipe.evo_character_id;
    after.lv = 1;
    after.exp = 0;
    if (skillCompositionKind(before.serialid) != skillCompositionKind(after.serialid)) {
        after.skill_lv = 1;
        after.skill_exp = 0;
    }
    result.notMaxLevel = before.lv < kindOf(before.serialid).max_level;
    for (int id : result.materialInventoryIds) {
        result.materialNum += id >= 0 ? 1 : 0;
    }
    result.needCoin = before.lv * result.materialNum * 100;
    result.coinShort = player().coin < result.needCoin;
}

const char* CCBSceneEvolution::warningKey()
{
    const EvolutionResultData& result = m_evolutionResultData;
    if (result.favoriteOnly) {
        return "CCBSCENEEVOLUTION_1160_0";
    }
    if (result.coinShort) {
        return "CCBSCENEEVOLUTION_1163_0";
    }
    return result.notMaxLevel ? "CCBSCENEEVOLUTION_1166_0" : nullptr;
}

picojson::object CCBSceneEvolution::createPostData()
{
    const EvolutionResultData& result = m_evolutionResultData;
    const SaveCharacterData& after = result.afterData;
    picojson::object character;
    character["serialid"] = picojson::value(after.serialid);
    character["lv"] = number(after.lv);
    character["exp"] = number(after.exp);
    character["skill_lv"] = number(after.skill_lv);
    character["skill_exp"] = number(after.skill_exp);
    character["hpPlus"] = number(after.hpPlus);
    character["atkPlus"] = number(after.atkPlus);
    character["healPlus"] = number(after.healPlus);
    character["favorite"] = number(after.favorite ? 1 : 0);
    character["getnew"] = number(after.getnew ? 1 : 0);
    picojson::object evolution;
    evolution[inventoryKey(m_evomat)] = picojson::value(character);

    picojson::array materials;
    for (int id : result.materialInventoryIds) {
        if (id >= 0) {
            materials.push_back(picojson::value(inventoryKey(id)));
        }
    }
    const SavePlayerData me = player();
    picojson::object playerBody;
    playerBody["money"] = number(me.coin - result.needCoin);
    if (me.tutorial == kTutorialStep) {
        playerBody["tutorial"] = number(kTutorialNextStep);
    }
    picojson::object body;
    body["evolution"] = picojson::value(evolution);
    body["material"] = picojson::value(materials);
    body["player"] = picojson::value(playerBody);
    return body;
}

void CCBSceneEvolution::saveLocalData()
{
    const EvolutionResultData& result = m_evolutionResultData;
    save()->setCharacterDataFromInventoryId(m_evomat, &result.afterData);
    for (int id : result.materialInventoryIds) {
        if (id >= 0) {
            save()->removeItemDataFromInventoryId(id);
        }
    }
    SavePlayerData me = player();
    if (me.tutorial == kTutorialStep) {
        me.tutorial = kTutorialNextStep;
    }
    me.coin = ServerNumbers::pay(me.coin, result.needCoin);
    save()->setPlayerData(&me);
    SaveCharacterLibraryData library;
    library.state = 2;
    save()->setCharacterLibraryData(result.afterData.serialid, &library);
}

// ---- Scene ----

CCBSceneEvolution::~CCBSceneEvolution()
{
    dropDialog(m_warningDialog);
    releaseBoundMembers(boundMembers());
}

namespace {

const char* const kSkillParts[] = {"_ccbLabelSrcSkillLvLabel",    "_ccbLabelSrcSkillLvColon",
                                   "_ccbSpriteSrcSkillIcon",      "_ccbSpriteSrcLeaderSkillIcon",
                                   "_ccbLabelDstSkillLvLabel",    "_ccbLabelDstSkillLvColon",
                                   "_ccbSpriteDstSkillIcon",      "_ccbSpriteDstLeaderSkillIcon"};

} // namespace

BoundMembers CCBSceneEvolution::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodeThumbnailSrcPos", _ccbNodeThumbnailSrcPos),
        boundMember("_ccbNodeThumbnailDstPos", _ccbNodeThumbnailDstPos),
        boundMember("_ccbLabelSrcLv", _ccbLabelSrcLv),
        boundMember("_ccbLabelSrcLvMax", _ccbLabelSrcLvMax),
        boundMember("_ccbLabelSrcSkillLv", _ccbLabelSrcSkillLv),
        boundMember("_ccbLabelSrcSkillLvMax", _ccbLabelSrcSkillLvMax),
        boundMember("_ccbLabelSrcHp", _ccbLabelSrcHp),
        boundMember("_ccbLabelSrcAtk", _ccbLabelSrcAtk),
        boundMember("_ccbLabelSrcHeal", _ccbLabelSrcHeal),
        boundMember("_ccbLabelDstLv", _ccbLabelDstLv),
        boundMember("_ccbLabelDstLvMax", _ccbLabelDstLvMax),
        boundMember("_ccbLabelDstSkillLv", _ccbLabelDstSkillLv),
        boundMember("_ccbLabelDstSkillLvMax", _ccbLabelDstSkillLvMax),
        boundMember("_ccbLabelDstHp", _ccbLabelDstHp),
        boundMember("_ccbLabelDstAtk", _ccbLabelDstAtk),
        boundMember("_ccbLabelDstHeal", _ccbLabelDstHeal),
        boundMember<CCNode>("_ccbNodeMat1", _ccbNodeMat[0]),
        boundMember<CCNode>("_ccbNodeMat2", _ccbNodeMat[1]),
        boundMember<CCNode>("_ccbNodeMat3", _ccbNodeMat[2]),
        boundMember<CCNode>("_ccbNodeMat4", _ccbNodeMat[3]),
        boundMember<CCNode>("_ccbNodeMat5", _ccbNodeMat[4]),
        boundMember("_ccbLabelNeedCoin", _ccbLabelNeedCoin),
        boundMember("_ccbButtonNext", _ccbButtonNext),
        boundMember("_ccbButtonBack", _ccbButtonBack),
        boundMember("_ccbTutorialArrowNode", _ccbTutorialArrowNode),
        boundMember("_ccbScenePartsPopItemStatus", _ccbScenePartsPopItemStatus),
        boundMember("_ccbCaption", _ccbCaption),
    };
    addBoundMembers(table, kSkillParts, m_skillParts);
    return table;
}

bool CCBSceneEvolution::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneEvolution::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEvolution::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneEvolution::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneEvolution::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEvolution::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_EVOLUTION");
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEvolution::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_30_0", ""));
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
    }
    calcEvolutionResultData();
    char picture[48];
    std::snprintf(picture, sizeof picture, "images/layout/evo_%02d.png", kindOf(m_evolutionResultData.beforeData.serialid).no);
    setSpritePicture(dynamic_cast<CCSprite*>(getChildByTag(100)), picture);
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setDelegate(this);
        _ccbScenePartsPopItemStatus->setEnabled(false);
        _ccbScenePartsPopItemStatus->setVisible(false);
    }
    fillScreen();
    setTouchEnabled(false);
}

void CCBSceneEvolution::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// The two characters' values, the cost and one icon per used material.
void CCBSceneEvolution::fillScreen()
{
    const EvolutionResultData& result = m_evolutionResultData;
    const SaveCharacterData* sides[2] = {&result.beforeData, &result.afterData};
    CCLabelBMFont* labels[2][7] = {
        {_ccbLabelSrcLv, _ccbLabelSrcLvMax, _ccbLabelSrcSkillLv, _ccbLabelSrcSkillLvMax, _ccbLabelSrcHp,
         _ccbLabelSrcAtk, _ccbLabelSrcHeal},
        {_ccbLabelDstLv, _ccbLabelDstLvMax, _ccbLabelDstSkillLv, _ccbLabelDstSkillLvMax, _ccbLabelDstHp,
         _ccbLabelDstAtk, _ccbLabelDstHeal}};
    CCNode* thumbnails[2] = {_ccbNodeThumbnailSrcPos, _ccbNodeThumbnailDstPos};
    for (int side = 0; side < 2; ++side) {
        const SaveCharacterData& c = *sides[side];
        const MasterCharacterData kind = kindOf(c.serialid);
        const int values[7] = {c.lv, kind.max_level, c.skill_lv, 0, kind.default_hp + c.hpPlus,
                               kind.default_atk + c.atkPlus, kind.default_heal + c.healPlus};
        for (int k = 0; k < 7; ++k) {
            if (k != 3) {
                setNumber(labels[side][k], values[k]);
            }
        }
        if (thumbnails[side]) {
            thumbnails[side]->removeAllChildren();
            if (ThumbnailSprite* icon = ThumbnailSprite::createWithFilePath(
                    "images/icon/character/" + c.serialid + ".png")) {
                thumbnails[side]->addChild(icon);
            }
        }
    }
    setNumber(_ccbLabelNeedCoin, result.needCoin);
    MasterCompositionData recipe;
    KvMasterDataManager::sharedMasterDataManager()->getCompositionData(result.beforeData.serialid.c_str(), &recipe);
    const std::string slots[5] = {recipe.material_1, recipe.material_2, recipe.material_3, recipe.material_4,
                                  recipe.material_5};
    for (int i = 0; i < 5; ++i) {
        CCNode* holder = _ccbNodeMat[i];
        if (!holder) {
            continue;
        }
        holder->removeChildByTag(kMaterialIconTag, true);
        if (result.materialInventoryIds[i] == kMaterialNone) {
            continue;
        }
        ThumbnailSprite* icon = ThumbnailSprite::createItemWithSerialId(slots[i]);
        if (icon) {
            setDecorationItemThumbnail(icon, result.materialInventoryIds[i], getMaterialNum(slots[i]));
            holder->addChild(icon, 0, kMaterialIconTag);
        }
    }
}

void CCBSceneEvolution::setDecorationItemThumbnail(ThumbnailSprite* icon, int slotId, int owned)
{
    icon->setFavoriteEnabled(slotId == kMaterialFavoriteOnly);
    if (slotId < 0) {
        icon->setColor(ccc3(64, 64, 64));
    }
    const std::string text = DataTextFormat::format(CCLocalizedString("CCBSCENEEVOLUTION_1132_0", ""), {int64_t{owned}});
    if (CCLabelBMFont* caption = CCLabelBMFont::create(text.c_str(), "font/BF_UIMenu_S.fnt")) {
        caption->setPosition(CCPoint(icon->getContentSize().width / 2, -8.f));
        icon->addChild(caption, 1);
    }
}

void CCBSceneEvolution::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    m_touchEnabled = enabled;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbButtonBack) {
        _ccbButtonBack->setEnabled(enabled);
    }
    if (_ccbButtonNext) {
        _ccbButtonNext->setEnabled(enabled && !m_evolutionResultData.materialMissing);
    }
}

void CCBSceneEvolution::pressedBack(CCObject*, CCControlEvent)
{
    if (!m_touchEnabled) {
        return;
    }
    playSE("se_00003");
    m_nextSceneName = kBaseSelectScene;
    runTimeline("SceneOut");
    setTouchEnabled(false);
}

void CCBSceneEvolution::pressedNext(CCObject*, CCControlEvent)
{
    if (!m_touchEnabled || m_evolutionResultData.materialMissing) {
        return;
    }
    playSE("se_00001");
    if (warningKey()) {
        setTouchEnabled(false);
        openWarningDialog();
        return;
    }
    changeScene(kStageScene);
}

void CCBSceneEvolution::openWarningDialog()
{
    if (!m_warningDialog) {
        m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_warningDialog->retain();
        m_warningDialog->setPosition(CCPoint(160, 240));
        m_warningDialog->setDelegate(this);
        m_warningDialog->addItemString(CCLocalizedString(warningKey(), ""), 0, 0, ccWHITE, "info_1");
        DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
        m_warningDialog->addItemButtonGroupSetings(buttons, 1, "button");
        addChild(m_warningDialog, kDialogZ);
    }
    m_warningDialog->open();
}

void CCBSceneEvolution::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "ok") {
        playSE("se_00001");
        setTouchEnabled(true);
        if (m_warningDialog) {
            m_warningDialog->close();
        }
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        m_nextSceneName = "CCBSceneMyPage.ccbi";
        runTimeline("SceneOutLoad");
    } else if (name == "tutorialButton") {
        playSE("se_00001");
        if (m_navigator) {
            m_navigator->close();
        }
    }
}

void CCBSceneEvolution::pressedItemButtonBottom(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setEnabled(false);
        if (_ccbScenePartsPopItemStatus->getAnimationManager()) {
            _ccbScenePartsPopItemStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
        }
    }
    setTouchEnabled(true);
    if (getTutorialStep() == kTutorialStep && _ccbButtonBack) {
        _ccbButtonBack->setEnabled(false);
    }
}

void CCBSceneEvolution::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneEvolution::changeScene(const char* file)
{
    m_nextSceneName = file;
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
    if (_ccbTutorialArrowNode) {
        _ccbTutorialArrowNode->setVisible(false);
    }
}

void CCBSceneEvolution::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        startTutorial();
    } else if (timeline == "SceneOut" || timeline == "SceneOutLoad" || timeline == "SceneOutQuest") {
        if (m_nextSceneName == kStageScene) {
            runTimeline("SceneSave");
            sendEvolution();
        } else {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        }
    }
}

void CCBSceneEvolution::sendEvolution()
{
    const picojson::object body = createPostData();
    const std::string path = KvSettings::getText(KvSetting::EvolutionPath);
    httpRequest(path.c_str(), &body, this, callfuncND_selector(CCBSceneEvolution::onHttpRequestCompleted));
}

void CCBSceneEvolution::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    saveLocalData();
    CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(m_nextSceneName.c_str(), nullptr, nullptr);
}

// ---- Tutorial ----

void CCBSceneEvolution::startTutorial()
{
    if (getTutorialStep() != kTutorialStep) {
        return;
    }
    if (_ccbButtonBack) {
        _ccbButtonBack->setEnabled(false);
    }
    if (!m_navigator) {
        m_navigator = CCBTutorialNaviControler::tutorialNaviWithFrameNode(this, this, "tutorialButton");
        if (m_navigator) {
            m_navigator->setDelegate(this);
        }
    }
    if (m_navigator) {
        m_navigator->setMessage(CCLocalizedString("KVRESOURCESTRINGDATA_25_0_135", ""), 0, 0);
    }
    setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
}

void CCBSceneEvolution::completeNaviCharaControlerClose()
{
    if (getTutorialStep() != kTutorialStep) {
        return;
    }
    if (_ccbTutorialArrowNode) {
        _ccbTutorialArrowNode->setZOrder(kDialogZ);
        if (CCNode* arrow = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFingerFile)) {
            _ccbTutorialArrowNode->addChild(arrow, 0, kArrowTag);
        }
    }
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbButtonBack) {
        _ccbButtonBack->setEnabled(false);
    }
}
