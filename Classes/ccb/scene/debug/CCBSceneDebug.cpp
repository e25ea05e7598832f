#include "ccb/scene/debug/CCBSceneDebug.h"

// Characters: {serial id, level, exp, skill level}, everything else 0 and the flags false.
const SaveCharacterData g_addCharaData[63] = {
    {"CH55400034", 1, 0, 1}, {"CH51400005", 1, 0, 1}, {"CH22300020", 1, 0, 1}, {"CH14200004", 1, 0, 1},
    {"CH21200001", 1, 0, 1}, {"CH22200002", 1, 0, 1}, {"CH23200003", 1, 0, 1}, {"CH24200004", 1, 0, 1},
    {"CH21500005", 1, 0, 1}, {"CH22500006", 1, 0, 1}, {"CH23500007", 1, 0, 1}, {"CH10100008", 1, 0, 1},
    {"CH11100009", 1, 0, 1}, {"CH20200008", 1, 0, 1}, {"CH21200009", 1, 0, 1}, {"CH30300008", 1, 0, 1},
    {"CH31300009", 1, 0, 1}, {"CH40200008", 1, 0, 1}, {"CH41200009", 1, 0, 1}, {"CH50600008", 1, 0, 1},
    {"CH51600009", 1, 0, 1}, {"CH10500010", 1, 0, 1}, {"CH11500011", 1, 0, 1}, {"CH20600010", 1, 0, 1},
    {"CH21600011", 1, 0, 1}, {"CH30500010", 1, 0, 1}, {"CH31500011", 1, 0, 1}, {"CH40600010", 1, 0, 1},
    {"CH41600011", 1, 0, 1}, {"CH50200010", 1, 0, 1}, {"CH51200011", 1, 0, 1}, {"CH21700014", 1, 0, 1},
    {"CH22700015", 1, 0, 1}, {"CH31300014", 1, 0, 1}, {"CH32300015", 1, 0, 1}, {"CH51200014", 1, 0, 1},
    {"CH52200015", 1, 0, 1}, {"CH12700016", 1, 0, 1}, {"CH13700017", 1, 0, 1}, {"CH22700016", 1, 0, 1},
    {"CH23700017", 1, 0, 1}, {"CH32200016", 1, 0, 1}, {"CH33200017", 1, 0, 1}, {"CH10300028", 1, 0, 1},
    {"CH11300029", 1, 0, 1}, {"CH20300028", 1, 0, 1}, {"CH21300029", 1, 0, 1}, {"CH30600028", 1, 0, 1},
    {"CH31600029", 1, 0, 1}, {"CH52600031", 1, 0, 1}, {"CH11200001", 5, 505, 1}, {"CH15400032", 1, 0, 1},
    {"CH13500019", 1, 0, 1}, {"CH12400036", 1, 0, 1}, {"CH13600022", 1, 0, 1}, {"CH11600005", 1, 0, 1},
    {"CH12100020", 1, 0, 1}, {"CH12500018", 1, 0, 1}, {"CH13200003", 35, 106347, 1}, {"CH53200003", 35, 106347, 1},
    {"CH43200003", 35, 106347, 1}, {"CH33200003", 35, 106347, 1}, {"CH23200003", 35, 106347, 1},
};

// Items: serial ids, the flags false and no time.
const SaveItemData g_addItemData[25] = {
    {"IT000005"}, {"IT000006"}, {"IT000007"}, {"IT000008"}, {"IT000000"}, {"IT000005"},
    {"IT000006"}, {"IT000007"}, {"IT000009"}, {"IT000001"}, {"IT000005"}, {"IT000006"},
    {"IT000007"}, {"IT000010"}, {"IT000002"}, {"IT000005"}, {"IT000006"}, {"IT000007"},
    {"IT000011"}, {"IT000003"}, {"IT000005"}, {"IT000006"}, {"IT000007"}, {"IT000012"},
    {"IT000004"},
};

const SaveCharacterData g_addTutorialCharaData[2] = {{"CH509670", 6, 660, 1}, {"CH509670", 6, 660, 1}};

const SaveItemData g_addTutorialItemData[1] = {{"IT000005"}};

#ifdef GAME_DEBUG_TOOLS

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/BattleManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCharacterData.h"
#include "data/MasterMetaData.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "data/SaveTeamData.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

const char* const kEndOk = "button_end_ok";
const char* const kCharacterOk = "_characteradddialogTagOK";
const char* const kCharacterAdd = "_characteradddialogTagAdd";
const char* const kAdjustOk = "_adjustParamDialogTagOK";
const char* const kAdjustRank = "_adjustParamDialogTagAdjustAddRankMonster";
const char* const kAdjustSell = "_adjustParamDialogTagAdjustSell";
const char* const kIdBoxes[] = {"_characteradddialogTagEditbox", "_characteradddialogTagEditbox2",
                                "_characteradddialogTagEditbox3", "_characteradddialogTagEditbox4",
                                "_characteradddialogTagEditbox5"};
const char* const kCountBox = "_characteradddialogTagEditboxNum";
constexpr float kFade = 0.6f;

picojson::value number(double n) { return picojson::value(n); }
int toInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

bool succeeded(void* response)
{
    auto* engineResponse = static_cast<CCHttpResponse*>(response);
    return engineResponse && engineResponse->isSucceed();
}

void setLabel(CCNode* node, const std::string& value)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(value.c_str());
    }
}

std::string boxText(DialogObj* dialog, const char* itemId)
{
    auto* box = dialog ? dynamic_cast<DialogItemEditBoxObj*>(dialog->getObjFromitemId(itemId)) : nullptr;
    const char* typed = box ? box->getText() : nullptr;
    return typed ? typed : "";
}

// Frame type 1 at (160, y), in the slot, the scene its delegate.
DialogObj* newDialog(CCBSceneDebug* scene, DialogObj*& slot, float y)
{
    if (slot) {
        slot->setDelegate(nullptr);
        slot->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(slot);
    }
    slot = DialogObj::dialogWithFrameNode(scene, 1, kDialogAnimeScale);
    slot->retain();
    slot->setDelegate(scene);
    slot->setPosition(CCPoint(160.f, y));
    scene->addChild(slot);
    return slot;
}

void addEditBox(DialogObj* dialog, const std::string& value, int maxLength, const char* itemId)
{
    DialogItemEditBoxObj::create(dialog, CCSize(160, 20), maxLength, value, value, itemId, 0, false);
}

void addButtons(DialogObj* dialog, const char* group, std::initializer_list<DialogBtnSeting> buttons)
{
    std::vector<DialogBtnSeting> list(buttons);
    dialog->addItemButtonGroupSetings(list.data(), static_cast<int>(list.size()), group);
}

void messageBox(const char* key, const char* title) { CCMessageBox(text(key).c_str(), title); }

} // namespace

// An adjust dialog: title, default value and its length, the two buttons.
struct CCBSceneDebug::Adjust {
    const char* title;
    std::string value;
    int maxLength;
    const char* firstText;
    const char* firstName;
    const char* secondText;
};

void CCBSceneDebug::onEnter()
{
    CCLayer::onEnter();
    MasterMetaData meta;
    master()->getMetaData(&meta);
    setLabel(_ccbLabelAppliVersion, "");
    setLabel(_ccbLabelMasterVersion, meta.version);
    setLabel(_ccbLabelMasterBuild, meta.build);
    setLabel(_ccbLabelMasterUpdate, meta.update);
    if (_ccbLabelURL) {
        const std::string host = KvCommon::getServerMode() != 0 ? KvSettings::getText(KvSetting::StagingServerDomain)
                                                                : KvSettings::getText(KvSetting::ServerDomain);
        setLabel(_ccbLabelURL, "http://" + host + "  [localhost]");
    }
    if (_ccbLabelResourceVersion) {
        setLabel(_ccbLabelResourceVersion, std::to_string(KvCommon::getResourceVersion()));
    }
    if (_ccbLabelParamVersion) {
        setLabel(_ccbLabelParamVersion, KvCommon::getParamVersion());
    }
}

void CCBSceneDebug::onExit()
{
    CCLayer::onExit();
    CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", "");
    CCUserDefault::sharedUserDefault()->flush();
}

BoundMembers CCBSceneDebug::boundMembers()
{
    return {
        boundMember("_ccbLabelAppliVersion", _ccbLabelAppliVersion),
        boundMember("_ccbLabelMasterVersion", _ccbLabelMasterVersion),
        boundMember("_ccbLabelMasterBuild", _ccbLabelMasterBuild),
        boundMember("_ccbLabelMasterUpdate", _ccbLabelMasterUpdate),
        boundMember("_ccbLabelURL", _ccbLabelURL),
        boundMember("_ccbLabelResourceVersion", _ccbLabelResourceVersion),
        boundMember("_ccbLabelParamVersion", _ccbLabelParamVersion),
        boundMember("_ccbLocationIconButton", _ccbLocationIconButton),
        boundMember("_ccbLocalTime", _ccbLocalTime),
        boundMember("_ccbMainNode", m_mainNode),
        boundMember("_ccbTutorialNode", m_tutorialNode),
    };
}

bool CCBSceneDebug::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneDebug::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    static const struct {
        const char* name;
        SEL_CCControlHandler handler;
    } kSelectors[] = {
        {"pressedReturn:", cccontrol_selector(CCBSceneDebug::pressedReturn)},
        {"pressedSelectQuest:", cccontrol_selector(CCBSceneDebug::pressedSelectQuest)},
        {"pressedEneySelect:", cccontrol_selector(CCBSceneDebug::pressedEneySelect)},
        {"pressedEffectTest:", cccontrol_selector(CCBSceneDebug::pressedEffectTest)},
        {"pressedValidateCCB:", cccontrol_selector(CCBSceneDebug::pressedValidateCCB)},
        {"pressedDebugReference:", cccontrol_selector(CCBSceneDebug::pressedDebugReference)},
        {"pressedViewAreaEnemy:", cccontrol_selector(CCBSceneDebug::pressedViewAreaEnemy)},
        {"pressedCodeInput:", cccontrol_selector(CCBSceneDebug::pressedCodeInput)},
        {"pressedTestView:", cccontrol_selector(CCBSceneDebug::pressedTestView)},
        {"pressedTestView2:", cccontrol_selector(CCBSceneDebug::pressedTestView2)},
        {"pressedPuzzle:", cccontrol_selector(CCBSceneDebug::pressedPuzzle)},
        {"pressedDisplayStatus:", cccontrol_selector(CCBSceneDebug::pressedDisplayStatus)},
        {"pressedMoveChange:", cccontrol_selector(CCBSceneDebug::pressedMoveChange)},
        {"pressedAllEscape:", cccontrol_selector(CCBSceneDebug::pressedAllEscape)},
        {"pressedTutorialItem:", cccontrol_selector(CCBSceneDebug::pressedTutorialItem)},
        {"pressedDeleteSave:", cccontrol_selector(CCBSceneDebug::pressedDeleteSave)},
        {"pressedMonsterFuncOpen:", cccontrol_selector(CCBSceneDebug::pressedMonsterFuncOpen)},
        {"pressedReleaseArea:", cccontrol_selector(CCBSceneDebug::pressedReleaseArea)},
        {"pressedAddPackage:", cccontrol_selector(CCBSceneDebug::pressedAddPackage)},
        {"pressedAddCharacter:", cccontrol_selector(CCBSceneDebug::pressedAddCharacter)},
        {"pressedDebugPlusRamdom:", cccontrol_selector(CCBSceneDebug::pressedDebugPlusRamdom)},
        {"pressedAdjustStamina:", cccontrol_selector(CCBSceneDebug::pressedAdjustStamina)},
        {"pressedAdjustCoin:", cccontrol_selector(CCBSceneDebug::pressedAdjustCoin)},
        {"pressedAdjustStone:", cccontrol_selector(CCBSceneDebug::pressedAdjustStone)},
        {"pressedAddFriendPt:", cccontrol_selector(CCBSceneDebug::pressedAddFriendPt)},
        {"pressedgetAllExtMap:", cccontrol_selector(CCBSceneDebug::pressedgetAllExtMap)},
        {"pressedgetAllSMonsters:", cccontrol_selector(CCBSceneDebug::pressedgetAllSMonsters)},
        {"pressedgetAllMax:", cccontrol_selector(CCBSceneDebug::pressedgetAllMax)},
        {"pressedgetMemcacheClear:", cccontrol_selector(CCBSceneDebug::pressedgetMemcacheClear)},
        {"pressedTutorialSet:", cccontrol_selector(CCBSceneDebug::pressedTutorialSet)},
        {"pressedTutorialRev:", cccontrol_selector(CCBSceneDebug::pressedTutorialRev)},
        {"pressedTutorialSkip:", cccontrol_selector(CCBSceneDebug::pressedTutorialSkip)},
        {"pressedPvp:", cccontrol_selector(CCBSceneDebug::pressedPvp)},
        {"pressedAllLevelMax:", cccontrol_selector(CCBSceneDebug::pressedAllLevelMax)},
        {"pressedBoxMax:", cccontrol_selector(CCBSceneDebug::pressedBoxMax)},
        {"pressedHttpClient:", cccontrol_selector(CCBSceneDebug::pressedNothing)},
        {"pressedLocalTime:", cccontrol_selector(CCBSceneDebug::pressedNothing)},
        {"pressedAddSkill:", cccontrol_selector(CCBSceneDebug::pressedNothing)},
    };
    if (pTarget == this && pSelectorName) {
        for (const auto& entry : kSelectors) {
            if (std::strcmp(pSelectorName, entry.name) == 0) {
                return entry.handler;
            }
        }
    }
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Scene jumps ----

void CCBSceneDebug::open(const char* file)
{
    if (m_touchOn) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
    }
}

void CCBSceneDebug::replaceRunningScene(const char* file)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = manager->createScene(manager->getSceneFilePath(file), nullptr, nullptr);
    if (scene) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kFade, scene));
    }
}

void CCBSceneDebug::pressedReturn(CCObject*, unsigned int) { open("CCBSceneQuest.ccbi"); }
void CCBSceneDebug::pressedSelectQuest(CCObject*, unsigned int) { open("CCBSceneDebugQuestSelect.ccbi"); }
void CCBSceneDebug::pressedEneySelect(CCObject*, unsigned int) { open("CCBSceneDebugEnemySelect.ccbi"); }
void CCBSceneDebug::pressedEffectTest(CCObject*, unsigned int) { open("CCBSceneDebugBattle.ccbi"); }
void CCBSceneDebug::pressedValidateCCB(CCObject*, unsigned int) { open("CCBSceneDebugValidateCCB.ccbi"); }
void CCBSceneDebug::pressedDebugReference(CCObject*, unsigned int) { open("CCBSceneDebugReference.ccbi"); }
void CCBSceneDebug::pressedViewAreaEnemy(CCObject*, unsigned int) { open("CCBSceneViewAreaEnemy.ccbi"); }
void CCBSceneDebug::pressedCodeInput(CCObject*, unsigned int) { open("CCBSceneCodeInput.ccbi"); }
void CCBSceneDebug::pressedTestView(CCObject*, unsigned int) { open("CCBSceneTestView.ccbi"); }
void CCBSceneDebug::pressedTestView2(CCObject*, unsigned int) { open("CCBSceneTestView2.ccbi"); }
void CCBSceneDebug::pressedPuzzle(CCObject*, unsigned int) { open("CCBSceneQuestEndAreaStory.ccbi"); }
void CCBSceneDebug::pressedNothing(CCObject*, unsigned int) {}

void CCBSceneDebug::pressedDisplayStatus(CCObject*, unsigned int)
{
    if (m_touchOn) {
        CCDirector* director = CCDirector::sharedDirector();
        director->setDisplayStats(!director->isDisplayStats());
    }
}

void CCBSceneDebug::pressedMoveChange(CCObject*, unsigned int)
{
    SaveOptionData& option = save()->getSaveOptionData();
    option.moveType = !option.moveType;
    save()->setOptionDataFromLocalStrage(&option);
}

void CCBSceneDebug::pressedAllEscape(CCObject*, unsigned int)
{
    BattleManager::sharedBattleManager()->setSurelyEscaped(true);
}

void CCBSceneDebug::pressedDeleteSave(CCObject*, unsigned int)
{
    if (!m_touchOn) {
        return;
    }
    KvCommon::deleteUserId();
    KvCommon::clearUserId();
    replaceRunningScene("interface/scene/CCBSceneAgreement.ccbi");
}

// ---- Tutorial jump, by the pressed button's tag ----

void CCBSceneDebug::pressedTutorialItem(CCObject* sender, unsigned int)
{
    if (!m_touchOn) {
        return;
    }
    struct Jump {
        int tag;
        int step;          // -1: unchanged
        int members[2];    // leader and first member of the party; {-2, -2}: party unchanged
        unsigned quest;    // 0: quest info unchanged
        bool totals;
        const char* scene;
    };
    static const Jump kJumps[] = {
        {0, 0, {-2, -2}, 0, false, "CCBSceneTutorialNameInput.ccbi"},
        {1, 10, {-2, -2}, 0, false, "CCBSceneTutorialIntro.ccbi"},
        {2, 11, {-2, -2}, 0, false, "CCBSceneTutorialMyPage.ccbi"},
        {3, 20, {0, -1}, 0, false, "CCBSceneTutorialQuest.ccbi"},
        {4, -1, {0, -1}, 99990101, false, "CCBSceneTutorialQuestMap.ccbi"},
        {5, 25, {0, -1}, 99990101, true, "CCBSceneTutorialQuestResult.ccbi"},
        {6, 30, {-2, -2}, 0, false, "CCBSceneTutorialMyPage.ccbi"},
        {7, 40, {0, 1}, 0, false, "CCBSceneTutorialQuest.ccbi"},
        {8, -1, {-2, -2}, 99990201, false, "CCBSceneTutorialQuestMap.ccbi"},
        {9, 45, {0, 1}, 99990201, true, "CCBSceneTutorialQuestResult.ccbi"},
        {14, 100, {-2, -2}, 0, false, "CCBSceneTutorialMyPage.ccbi"},
    };
    if (m_tutorialNode) {
        m_tutorialNode->setPositionX(480.f);
    }
    if (m_mainNode) {
        m_mainNode->setPositionX(0.f);
    }
    auto* button = dynamic_cast<CCNode*>(sender);
    const int tag = button ? button->getTag() : -1;
    SavePlayerData player;
    save()->getPlayerData(&player);
    const Jump* jump = nullptr;
    for (const Jump& candidate : kJumps) {
        if (candidate.tag == tag) {
            jump = &candidate;
        }
    }
    if (jump) {
        if (jump->step >= 0) {
            player.tutorial = jump->step;
        }
        if (jump->members[0] != -2) {
            SaveTeamData team;
            save()->getTeamDataFromSlotId(player.teamSlot, &team);
            team.leader = jump->members[0];
            team.member1 = jump->members[1];
            team.member2 = team.member3 = team.member4 = -1;
            save()->setTeamDataFromSlotId(player.teamSlot, &team);
        }
        if (jump->quest) {
            SaveQuestInfoData info;
            info.area = 1;
            info.quest = static_cast<int>(jump->quest);
            info.team = 0;
            info.selectFriend = 0;
            save()->setQuestInfoData(&info);
        }
        if (jump->totals) {
            BattleManager::sharedBattleManager()->setTotalGetExp(10);
            BattleManager::sharedBattleManager()->setTotalGetGold(100);
        }
    }
    save()->setPlayerData(&player);
    if (jump) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(jump->scene, nullptr, nullptr);
    }
}

// ---- Local save edits ----

void CCBSceneDebug::pressedMonsterFuncOpen(CCObject*, unsigned int)
{
    static const struct {
        int area;
        unsigned quests[4];
    } kAreas[] = {{1, {10010101, 10010201, 10010301, 0}}, {2, {10020101, 10020201, 10020301, 10020401}}};
    for (const auto& area : kAreas) {
        SaveAreaData areaData;
        areaData.state = 2;
        areaData.stepAnime = 0;
        areaData.cnt = 1;
        save()->setAreaData(area.area, &areaData);
        for (unsigned quest : area.quests) {
            if (quest) {
                SaveQuestData questData;
                questData.questId = quest;
                questData.state = 2;
                questData.cnt = 1;
                save()->setQuestData(static_cast<int>(quest), &questData);
            }
        }
    }
    messageBox("CCBSCENEDEBUG_955_0", "");
}

void CCBSceneDebug::pressedReleaseArea(CCObject*, unsigned int)
{
    if (!m_touchOn) {
        return;
    }
    for (const auto& area : master()->getAreaDatas()) {
        SaveAreaData areaData;
        areaData.state = 2;
        areaData.stepAnime = 0;
        areaData.cnt = 0;
        save()->setAreaData(area.first, &areaData);
    }
    for (const auto& quest : master()->getQuestDatas()) {
        SaveQuestData questData;
        questData.questId = static_cast<unsigned>(toInt(quest.first));
        questData.state = 2;
        save()->setQuestData(quest.first, &questData);
    }
    messageBox("CCBSCENEDEBUG_1534_0", "");
}

// ---- Requests ----

void CCBSceneDebug::send(const char* api, const picojson::object& body, SEL_CallFuncND completion)
{
    KvHttpClient::sharedKvHttpClient()->request(api, &body, this, completion);
}

std::vector<std::string> CCBSceneDebug::freeCharacterIds(int count)
{
    std::vector<int> ids(static_cast<size_t>(std::max(count, 0)), -1);
    if (!ids.empty()) {
        save()->getEmptyCharacterInventoryIds(ids.data(), count);
    }
    std::vector<std::string> keys;
    for (int id : ids) {
        char key[16];
        std::snprintf(key, sizeof key, "%04d", id);
        keys.push_back(key);
    }
    return keys;
}

picojson::value CCBSceneDebug::characterRecord(const SaveCharacterData& data)
{
    picojson::object record;
    record["serialid"] = picojson::value(data.serialid);
    record["lv"] = number(data.lv);
    record["exp"] = number(data.exp);
    record["skill_lv"] = number(data.skill_lv);
    record["skill_exp"] = number(data.skill_exp);
    record["hpPlus"] = number(data.hpPlus);
    record["atkPlus"] = number(data.atkPlus);
    record["healPlus"] = number(data.healPlus);
    record["gettime"] = number(data.gettime);
    record["favorite"] = number(data.favorite ? 1 : 0);
    record["getnew"] = number(data.getnew ? 1 : 0);
    return picojson::value(record);
}

picojson::value CCBSceneDebug::itemRecord(const SaveItemData& data)
{
    picojson::object record;
    record["serialid"] = picojson::value(data.serialid);
    record["favorite"] = number(data.favorite ? 1 : 0);
    record["getnew"] = number(data.getnew ? 1 : 0);
    record["gettime"] = number(data.gettime);
    return picojson::value(record);
}

picojson::value CCBSceneDebug::getApiCharacterData(const std::string& id)
{
    picojson::object record;
    record["serialid"] = picojson::value(id);
    record["lv"] = number(1);
    record["exp"] = number(0);
    record["skill_lv"] = number(1);
    record["skill_exp"] = number(0);
    record["hpPlus"] = number(0);
    record["atkPlus"] = number(0);
    record["HealPlus"] = number(0);
    record["gettime"] = number(0);
    record["favorite"] = number(0);
    record["getnew"] = number(0);
    return picojson::value(record);
}

bool CCBSceneDebug::is_number(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

void CCBSceneDebug::addDataOfTables(const SaveCharacterData* characters, int characterCount,
                                    const SaveItemData* items, int itemCount, SEL_CallFuncND completion)
{
    picojson::object characterSet;
    const std::vector<std::string> characterIds = freeCharacterIds(characterCount);
    for (int i = 0; i < characterCount; ++i) {
        characterSet[characterIds[static_cast<size_t>(i)]] = characterRecord(characters[i]);
    }
    std::vector<int> itemIds(static_cast<size_t>(itemCount), -1);
    save()->getEmptyItemInventoryIds(itemIds.data(), itemCount);
    picojson::object itemSet;
    for (int i = 0; i < itemCount; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%04d", itemIds[static_cast<size_t>(i)]);
        itemSet[key] = itemRecord(items[i]);
    }
    picojson::object body;
    body["character"] = picojson::value(characterSet);
    body["item"] = picojson::value(itemSet);
    send("update/add_data", body, completion);
}

void CCBSceneDebug::pressedAddPackage(CCObject*, unsigned int)
{
    if (m_touchOn) {
        addDataOfTables(g_addCharaData, 63, g_addItemData, 25, callfuncND_selector(CCBSceneDebug::completedAddData));
    }
}

void CCBSceneDebug::pressedgetAllMax(CCObject*, unsigned int)
{
    send("test/all_max", picojson::object(), callfuncND_selector(CCBSceneDebug::completedAllMax));
}

void CCBSceneDebug::pressedgetMemcacheClear(CCObject*, unsigned int)
{
    send("test/memcache_clear", picojson::object(), callfuncND_selector(CCBSceneDebug::completedMemcache));
}

void CCBSceneDebug::pressedTutorialSet(CCObject*, unsigned int)
{
    send("test/skip_first_tutorial", picojson::object(),
         callfuncND_selector(CCBSceneDebug::completedSkipFirstTutorial));
}

void CCBSceneDebug::pressedTutorialRev(CCObject*, unsigned int)
{
    m_messagePrefix = text("CCBSCENEDEBUG_2245_0");
    send("test/set_pow_tutorial", picojson::object(), callfuncND_selector(CCBSceneDebug::completedA));
}

void CCBSceneDebug::pressedTutorialSkip(CCObject*, unsigned int)
{
    if (!m_touchOn) {
        return;
    }
    picojson::object player;
    player["tutorial"] = number(100);
    picojson::object body;
    body["player"] = picojson::value(player);
    send("update/tutorial", body, callfuncND_selector(CCBSceneDebug::completedTutorialStep1));
}

void CCBSceneDebug::pressedPvp(CCObject*, unsigned int)
{
    send("pvp/load/getLeagueBattleInfo", picojson::object(), callfuncND_selector(CCBSceneDebug::completedPvpInfo));
}

void CCBSceneDebug::pressedAllLevelMax(CCObject*, unsigned int)
{
    closeDialog(m_resultDialog);
    picojson::object owned;
    save()->getMonsterDataList(owned);
    picojson::object monsters;
    for (const auto& entry : owned) {
        const int inventoryId = toInt(entry.first);
        savemonsterdata record;
        MonsterParameter parameter;
        if (!save()->getMonsterDataFromInventoryId(inventoryId, &record) ||
            !parameter.getMonsterParameterFromSaveData(record)) {
            continue;
        }
        if (parameter.getLevel() < parameter.getMaxLevel()) {
            picojson::object fields;
            fields["serialid"] = number(parameter.getSerialID());
            fields["lv"] = number(parameter.getMaxLevel());
            fields["exp"] = number(KvCommon::calcNowLvNeedTotalExp(parameter.getMaxLevel(), parameter.getGrowType()));
            monsters[std::to_string(inventoryId)] = picojson::value(fields);
        }
    }
    picojson::object body;
    body["monster"] = picojson::value(monsters);
    send("update/add_data", body, callfuncND_selector(CCBSceneDebug::completedLevel));
}

void CCBSceneDebug::pressedBoxMax(CCObject*, unsigned int)
{
    closeDialog(m_resultDialog);
    SavePlayerData player;
    save()->getPlayerData(&player);
    const int free = player.boxMax - save()->getMonsterDataNum();
    if (free < 1) {
        messageBox("CCBSCENEDEBUG_1622_0", "");
        return;
    }
    // From the first free id on, passing over owned ones: an owned monster is never overwritten.
    int id = save()->getEmptyMonsterInventoryId();
    picojson::object monsters;
    for (int i = 0; i <= free; ++i, ++id) {
        savemonsterdata owned;
        while (save()->getMonsterDataFromInventoryId(id, &owned, false)) {
            ++id;
        }
        picojson::object fields;
        fields["serialid"] = number(110000001 + i % 10);
        fields["lv"] = number(1);
        fields["exp"] = number(0);
        monsters[std::to_string(id)] = picojson::value(fields);
    }
    picojson::object body;
    body["monster"] = picojson::value(monsters);
    send("update/add_data", body, callfuncND_selector(CCBSceneDebug::completedBox));
}

// ---- Dialogs ----

void CCBSceneDebug::closeDialog(DialogObj*& slot)
{
    if (!slot) {
        return;
    }
    slot->close();
    slot->setDelegate(nullptr);
    slot->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(slot);
}

void CCBSceneDebug::openResultDialog(const std::string& message)
{
    DialogObj* dialog = newDialog(this, m_resultDialog, 260.f);
    dialog->setTag(1);
    dialog->addItemString(message, "info_1");
    addButtons(dialog, "button", {{"OK", kEndOk}});
    dialog->open();
}

void CCBSceneDebug::pressedAddCharacter(CCObject*, unsigned int)
{
    if (!m_touchOn) {
        return;
    }
    m_touchOn = false;
    DialogObj* dialog = newDialog(this, m_characterDialog, 240.f);
    dialog->addItemTitleString(text("CCBSCENEDEBUG_1368_0"), "title");
    dialog->addItemString(text("CCBSCENEDEBUG_1370_0"), "info_1");
    for (const char* box : kIdBoxes) {
        addEditBox(dialog, "", 9, box);
    }
    dialog->addItemString(text("CCBSCENEDEBUG_1382_0"), "info_2");
    addEditBox(dialog, "1", 9, kCountBox);
    dialog->addItemString(text("CCBSCENEDEBUG_1386_0"), "info_3");
    addButtons(dialog, "button", {{text("DIALOGITEMTEXT_150_0"), kCharacterAdd}, {"OK", kCharacterOk}});
    dialog->open();
}

void CCBSceneDebug::openAdjustDialog(const Adjust& adjust)
{
    if (!m_touchOn) {
        return;
    }
    m_touchOn = false;
    m_editText = adjust.value;
    DialogObj* dialog = newDialog(this, m_adjustDialog, 240.f);
    dialog->addItemTitleString(text(adjust.title), "title");
    const bool rank = std::strcmp(adjust.firstName, kAdjustRank) == 0;
    if (rank) {
        dialog->addItemString(text("CCBSCENEDEBUG_2181_0"), "info_1");
        dialog->addItemString(text("CCBSCENEDEBUG_2182_0"), "info_3");
    }
    addEditBox(dialog, adjust.value, adjust.maxLength, "_characteradddialogTagEditbox");
    const std::string second = std::strcmp(adjust.secondText, "OK") == 0 ? "OK" : text(adjust.secondText);
    addButtons(dialog, "button", {{text(adjust.firstText), adjust.firstName}, {second, kAdjustOk}});
    if (rank) {
        dialog->addItemString(text("CCBSCENEDEBUG_2200_0"), "info_2");
        addButtons(dialog, "button2", {{text("DIALOGITEMTEXT_143_0"), kAdjustSell}});
    }
    dialog->open();
}

void CCBSceneDebug::pressedDebugPlusRamdom(CCObject*, unsigned int)
{
    openAdjustDialog({"CCBSCENEDEBUG_1691_0", "1", 9, "DIALOGITEMTEXT_151_0", "_adjustParamDialogTagAdjustAddMonster",
                      "DIALOGITEMTEXT_128_0"});
}

void CCBSceneDebug::pressedAdjustStamina(CCObject*, unsigned int)
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    openAdjustDialog({"CCBSCENEDEBUG_1482_0", std::to_string(player.stamina), 9, "DIALOGITEMTEXT_128_0",
                      "_adjustParamDialogTagAdjustStamina", "OK"});
}

void CCBSceneDebug::pressedAdjustCoin(CCObject*, unsigned int)
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    openAdjustDialog({"CCBSCENEDEBUG_1448_0", std::to_string(player.coin), 9, "DIALOGITEMTEXT_151_0",
                      "_adjustParamDialogTagAdjustCoin", "DIALOGITEMTEXT_128_0"});
}

void CCBSceneDebug::pressedAdjustStone(CCObject*, unsigned int)
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    openAdjustDialog({"CCBSCENEDEBUG_1414_0", std::to_string(player.stone), 9, "DIALOGITEMTEXT_151_0",
                      "_adjustParamDialogTagAdjustStone", "OK"});
}

void CCBSceneDebug::pressedAddFriendPt(CCObject*, unsigned int)
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    openAdjustDialog({"CCBSCENEDEBUG_1333_0", std::to_string(player.friendPt), 9, "DIALOGITEMTEXT_151_0",
                      "_adjustParamDialogTagAdjustFriendPt", "DIALOGITEMTEXT_128_0"});
}

void CCBSceneDebug::pressedgetAllExtMap(CCObject*, unsigned int)
{
    openAdjustDialog({"CCBSCENEDEBUG_969_0", "0", 9, "DIALOGITEMTEXT_151_0", "_adjustParamDialogTagAdjustExtMap",
                      "DIALOGITEMTEXT_128_0"});
}

void CCBSceneDebug::pressedgetAllSMonsters(CCObject*, unsigned int)
{
    openAdjustDialog({"CCBSCENEDEBUG_2180_0", "7", 2, "DIALOGITEMTEXT_151_0", kAdjustRank, "DIALOGITEMTEXT_128_0"});
}

void CCBSceneDebug::editBoxItemReturn(const std::string& typed, const std::string&)
{
    m_editText = typed;
}

void CCBSceneDebug::pressedDialogButtonName(const std::string& name)
{
    if (name == kEndOk) {
        closeDialog(m_resultDialog);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
    } else if (name == kCharacterOk) {
        closeDialog(m_characterDialog);
        m_touchOn = true;
    } else if (name == kCharacterAdd) {
        addCharacters();
    } else if (name == kAdjustOk) {
        closeDialog(m_adjustDialog);
        m_touchOn = true;
    } else if (name == kAdjustRank) {
        picojson::object body;
        body["add_rank"] = number(toInt(m_editText));
        send("test/get_all_s_monsters", body, callfuncND_selector(CCBSceneDebug::completedSRank));
    } else if (name == kAdjustSell) {
        sell();
    } else {
        adjust(name);
    }
}

void CCBSceneDebug::adjust(const std::string& button)
{
    static const struct {
        const char* button;
        const char* api;
        const char* field;  // of "player"; null: the body's own key
        const char* prefix;  // null: the prefix is kept
        bool resultA;
    } kAdjusts[] = {
        {"_adjustParamDialogTagAdjustStone", "update/user_info", "fcoin", "CCBSCENEDEBUG_376_0", false},
        {"_adjustParamDialogTagAdjustCoin", "update/user_info", "gold", "CCBSCENEDEBUG_396_0", false},
        {"_adjustParamDialogTagAdjustStamina", "update/user_info", "stamina", "CCBSCENEDEBUG_416_0", false},
        {"_adjustParamDialogTagAdjustFriendPt", "update/user_info", "friendPt", "CCBSCENEDEBUG_440_0", false},
        {"_adjustParamDialogTagAdjustExtMap", "test/getAllExtMap", "count", nullptr, false},
        {"_adjustParamDialogTagAdjustAddMonster", "update/add_randomdata", nullptr, "CCBSCENEDEBUG_475_0", true},
    };
    for (const auto& entry : kAdjusts) {
        if (button != entry.button) {
            continue;
        }
        if (!is_number(m_editText)) {
            return;
        }
        closeDialog(m_adjustDialog);
        m_touchOn = true;
        if (entry.prefix) {
            m_messagePrefix = text(entry.prefix);
        }
        const picojson::value value = number(toInt(m_editText));
        picojson::object body;
        if (entry.field) {
            picojson::object player;
            player[entry.field] = value;
            body["player"] = picojson::value(player);
        } else {
            body["lv"] = value;
        }
        send(entry.api, body,
             entry.resultA ? callfuncND_selector(CCBSceneDebug::completedA) : callfuncND_selector(CCBSceneDebug::completedB));
        return;
    }
}

void CCBSceneDebug::addCharacters()
{
    std::string ids[5];
    for (int i = 0; i < 5; ++i) {
        ids[i] = boxText(m_characterDialog, kIdBoxes[i]);
    }
    const std::string count = boxText(m_characterDialog, kCountBox);
    closeDialog(m_characterDialog);
    m_touchOn = true;

    std::vector<std::string> kept;
    for (const std::string& typed : ids) {
        const std::string id = "CH" + typed;
        MasterCharacterData data;
        if (master()->getCharacterData(id.c_str(), &data)) {
            kept.push_back(id);
        }
    }
    if (!is_number(count) || toInt(count) <= 0 || kept.empty()) {
        return;
    }
    const int copies = toInt(count);
    const std::vector<std::string> slots = freeCharacterIds(copies * static_cast<int>(kept.size()));
    picojson::object characters;
    size_t slot = 0;
    for (const std::string& id : kept) {
        for (int i = 0; i < copies; ++i) {
            characters[slots[slot++]] = getApiCharacterData(id);
        }
    }
    picojson::object body;
    body["character"] = picojson::value(characters);
    send("update/add_data", body, callfuncND_selector(CCBSceneDebug::completedAddData));
}

void CCBSceneDebug::sell()
{
    picojson::object owned;
    save()->getMonsterDataList(owned);
    picojson::array listed;
    for (const auto& entry : owned) {
        const int inventoryId = toInt(entry.first);
        const picojson::value& record = entry.second;
        const bool favourite = JsonRead::real(JsonRead::asObject(record), "favorite") != 0;
        if (CCBSceneTeam::checkMemberByInventoryId(inventoryId) || PvpSetupManager::isPvpPartyMember(inventoryId) ||
            favourite) {
            continue;
        }
        char key[16];
        std::snprintf(key, sizeof key, "%04d", inventoryId);
        listed.push_back(picojson::value(std::string(key)));
    }
    picojson::object sellSet;
    if (!listed.empty()) {
        sellSet["character"] = picojson::value(listed);
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    picojson::object money;
    money["money"] = number(player.coin);
    picojson::object body;
    body["sell"] = picojson::value(sellSet);
    body["player"] = picojson::value(money);
    m_messagePrefix = text("CCBSCENEDEBUG_588_0");
    send("box/sell", body, callfuncND_selector(CCBSceneDebug::completedA));
}

void CCBSceneDebug::openPvpInfoDialog()
{
    m_touchOn = false;
    PvpRankLeagueInfoManager* info = PvpRankLeagueInfoManager::getInstance();
    DialogObj* dialog = newDialog(this, m_adjustDialog, 240.f);
    dialog->addItemTitleString(text("CCBSCENEDEBUG_2128_00_135"), "title");
    const struct {
        const char* label;
        const char* box;
        std::string value;
        int maxLength;
    } rows[] = {
        {"CCBSCENEDEBUG_2130_0_135", "_editbox_tag_pvprank", std::to_string(std::min(info->pvpRank, info->maxPvpRank)), 2},
        {"CCBSCENEDEBUG_2133_0_135", "_editbox_tag_pvpleaguepoint", std::to_string(info->leaguePoint), 10},
        {"CCBSCENEDEBUG_2136_0_135", "_editbox_tag_pvpleagueticket", std::to_string(info->ticketCount), 10},
        {"CCBSCENEDEBUG_2139_0_135", "_editbox_tag_pvpgachaticket", "0", 10},
    };
    for (const auto& row : rows) {
        dialog->addItemString(text(row.label), row.label);
        addEditBox(dialog, row.value, row.maxLength, row.box);
    }
    addButtons(dialog, "button", {{text("DIALOGITEMTEXT_151_0"), "_adjustParamDialogTagAdjustPvpUserInfo"}});
    dialog->open();
}

// ---- Completions ----

void CCBSceneDebug::completedA(CCNode*, void* response)
{
    if (succeeded(response)) {
        openResultDialog(m_messagePrefix + text("CCBSCENEDEBUG_1970_0"));
    } else {
        messageBox("CCBSCENEDEBUG_1963_0", "Tutorial Set");
    }
}

void CCBSceneDebug::completedB(CCNode*, void* response)
{
    if (succeeded(response)) {
        openResultDialog(m_messagePrefix + text("CCBSCENEDEBUG_1895_0"));
    } else {
        messageBox("CCBSCENEDEBUG_1888_0", "Tutorial Set");
    }
}

void CCBSceneDebug::completedSRank(CCNode*, void* response)
{
    if (succeeded(response)) {
        m_messagePrefix = text("CCBSCENEDEBUG_2229_0") + text("CCBSCENEDEBUG_2230_0");
        openResultDialog(m_messagePrefix);
    } else {
        CCMessageBox(text("CCBSCENEDEBUG_2221_0").c_str(), text("CCBSCENEDEBUG_2221_1").c_str());
    }
}

void CCBSceneDebug::completedAllMax(CCNode*, void* response)
{
    if (succeeded(response)) {
        m_messagePrefix = text("CCBSCENEDEBUG_2153_0") + text("CCBSCENEDEBUG_2154_0");
        openResultDialog(m_messagePrefix);
    } else {
        CCMessageBox(text("CCBSCENEDEBUG_2145_0").c_str(), text("CCBSCENEDEBUG_2145_1").c_str());
    }
}

void CCBSceneDebug::completedSkipFirstTutorial(CCNode*, void* response)
{
    if (succeeded(response)) {
        openResultDialog(text("CCBSCENEDEBUG_1064_0"));
    } else {
        messageBox("CCBSCENEDEBUG_1056_0", "AllLevelMax");
    }
}

void CCBSceneDebug::completedLevel(CCNode*, void* response)
{
    if (succeeded(response)) {
        openResultDialog(text("CCBSCENEDEBUG_1037_0"));
    } else {
        messageBox("CCBSCENEDEBUG_1029_0", "AllLevelMax");
    }
}

void CCBSceneDebug::completedBox(CCNode*, void* response)
{
    if (succeeded(response)) {
        openResultDialog(text("CCBSCENEDEBUG_1010_0"));
    } else {
        messageBox("CCBSCENEDEBUG_1002_0", "AllLevelMax");
    }
}

void CCBSceneDebug::completedAddData(CCNode*, void* response)
{
    if (succeeded(response)) {
        messageBox("CCBSCENEDEBUG_1784_0", "Add Data");
        replaceRunningScene("CCBSceneTop.ccbi");
    } else {
        messageBox("CCBSCENEDEBUG_1780_0", "Add Data");
    }
}

void CCBSceneDebug::completedMemcache(CCNode*, void* response)
{
    if (succeeded(response)) {
        messageBox("CCBSCENEDEBUG_2125_0", "");
    } else {
        messageBox("CCBSCENEDEBUG_2120_0", "MemcacheClear");
    }
}

void CCBSceneDebug::completedPvpInfo(CCNode*, void* response)
{
    if (!succeeded(response)) {
        messageBox("CCBSCENEDEBUG_2107_00_135", "AllLevelMax");
        return;
    }
    if (!m_touchOn) {
        return;
    }
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    PvpRankLeagueInfoManager::deleteInstance();
    PvpRankLeagueInfoManager::createInstance()->setRankLeagueInfo(reply);
    openPvpInfoDialog();
}

void CCBSceneDebug::completedTutorialStep1(CCNode*, void* response)
{
    if (succeeded(response)) {
        addDataOfTables(g_addTutorialCharaData, 2, g_addTutorialItemData, 1,
                        callfuncND_selector(CCBSceneDebug::completedTutorialStep2));
    } else {
        messageBox("CCBSCENEDEBUG_1800_0", "Tutorial Set");
    }
}

void CCBSceneDebug::completedTutorialStep2(CCNode*, void* response)
{
    if (succeeded(response)) {
        messageBox("CCBSCENEDEBUG_1872_0", "Tutorial Set");
        replaceRunningScene("CCBSceneTop.ccbi");
    } else {
        messageBox("CCBSCENEDEBUG_1868_0", "Tutorial Set");
    }
}

#endif

CCBSceneDebug::~CCBSceneDebug()
{
#ifdef GAME_DEBUG_TOOLS
    for (DialogObj** slot : {&m_resultDialog, &m_characterDialog, &m_adjustDialog}) {
        if (*slot) {
            (*slot)->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE(*slot);
    }
    releaseBoundMembers(boundMembers());
#endif
}
