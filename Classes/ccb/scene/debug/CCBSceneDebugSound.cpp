#include "ccb/scene/debug/CCBSceneDebugSound.h"

const char* const g_Bgm[41] = {
    "bg_0001", "bg_0002", "bg_0003", "bg_0004", "bg_0005", "bg_0006", "bg_0007", "bg_0008", "bg_0009",
    "bg_0010", "bg_0011", "bg_0012", "bg_0013", "bg_0014", "bg_0015", "bg_0016", "bg_0017", "bg_0018",
    "bg_0019", "bg_0020", "bg_0021", "bg_0023", "bg_0024", "bg_0025", "bg_0026", "bg_0027", "me_0001",
    "me_0002", "me_0003", "me_0004", "me_0005", "me_0006", "me_0007", "me_0008", "me_0009", "me_0010",
    "me_0011", "me_0012", "me_0013", "me_0014", "me_0015",
};

const char* const g_BgmName[41] = {
    "BGM_TITLE_1", "BGM_TITLE_2", "BGM_TITLE_3", "BGM_SELECT_MODE", "BGM_HOME", "BGM_QUEST_1", "BGM_QUEST_2",
    "BGM_QUEST_3", "BGM_SPECIAL_QUEST_1", "BGM_SPECIAL_QUEST_2", "BGM_SPECIAL_QUEST_3", "BGM_SPECIAL_QUEST_4",
    "BGM_SPECIAL_QUEST_5", "BGM_SPECIAL_QUEST_6", "BGM_SPECIAL_QUEST_7", "BGM_NORMAL_BATTLE", "BGM_BOSS_BATTLE_1",
    "BGM_BOSS_BATTLE_2", "BGM_BOSS_BATTLE_3", "BGM_BOSS_BATTLE_4", "BGM_EVOLUTION", "BGM_HOME_2", "BGM_QUEST_4",
    "BGM_QUEST_5", "BGM_CASTLE", "BGM_CASINO", "ME_KILLED_ALL_ENEMY", "ME_DIED_ALL_FRIENDS", "ME_LEVEL_UP",
    "ME_FANFARE_SMALL", "ME_FANFARE_MIDDLE", "ME_FELLOW", "ME_PRIEST", "ME_FANFARE_BIG", "ME_BATTLE_CUTIN_1",
    "ME_BATTLE_CUTIN_2", "ME_FIND", "ME_QUEST_CLEAR", "ME_BATTLE_CUTIN_3", "ME_BATTLE_CUTIN_4", "ME_FELLOW2",
};

// Effect cues 1 to 59 and 85 to 162; 60 to 84 are not in the banks.
const char* const g_Se[137] = {
    "se_00001", "se_00002", "se_00003", "se_00004", "se_00005", "se_00006", "se_00007", "se_00008", "se_00009",
    "se_00010", "se_00011", "se_00012", "se_00013", "se_00014", "se_00015", "se_00016", "se_00017", "se_00018",
    "se_00019", "se_00020", "se_00021", "se_00022", "se_00023", "se_00024", "se_00025", "se_00026", "se_00027",
    "se_00028", "se_00029", "se_00030", "se_00031", "se_00032", "se_00033", "se_00034", "se_00035", "se_00036",
    "se_00037", "se_00038", "se_00039", "se_00040", "se_00041", "se_00042", "se_00043", "se_00044", "se_00045",
    "se_00046", "se_00047", "se_00048", "se_00049", "se_00050", "se_00051", "se_00052", "se_00053", "se_00054",
    "se_00055", "se_00056", "se_00057", "se_00058", "se_00059", "se_00085", "se_00086", "se_00087", "se_00088",
    "se_00089", "se_00090", "se_00091", "se_00092", "se_00093", "se_00094", "se_00095", "se_00096", "se_00097",
    "se_00098", "se_00099", "se_00100", "se_00101", "se_00102", "se_00103", "se_00104", "se_00105", "se_00106",
    "se_00107", "se_00108", "se_00109", "se_00110", "se_00111", "se_00112", "se_00113", "se_00114", "se_00115",
    "se_00116", "se_00117", "se_00118", "se_00119", "se_00120", "se_00121", "se_00122", "se_00123", "se_00124",
    "se_00125", "se_00126", "se_00127", "se_00128", "se_00129", "se_00130", "se_00131", "se_00132", "se_00133",
    "se_00134", "se_00135", "se_00136", "se_00137", "se_00138", "se_00139", "se_00140", "se_00141", "se_00142",
    "se_00143", "se_00144", "se_00145", "se_00146", "se_00147", "se_00148", "se_00149", "se_00150", "se_00151",
    "se_00152", "se_00153", "se_00154", "se_00155", "se_00156", "se_00157", "se_00158", "se_00159", "se_00160",
    "se_00161", "se_00162",
};

// Labels of the effect cues, row by row.
const char* const g_SeName[137] = {
    "SE_TOUCH", "SE_DECIDE", "SE_CANCEL", "SE_00004", "SE_00005", "SE_00006", "SE_00007", "SE_00008",
    "SE_00009", "SE_00010", "SE_00011", "SE_00012", "SE_00013", "SE_00014", "SE_00015", "SE_00016",
    "SE_00017", "SE_00018", "SE_00019", "SE_00020", "SE_00021", "SE_00022", "SE_00023", "SE_00024",
    "SE_00025", "SE_00026", "SE_00027", "SE_00028", "SE_00029", "SE_00030", "SE_00031", "SE_00032",
    "SE_00033", "SE_00034", "SE_00035", "SE_00036", "SE_00037", "SE_00038", "SE_00039", "SE_00040",
    "SE_00041", "SE_00042", "SE_00043", "SE_00044", "SE_00045", "SE_00046", "SE_00047", "SE_00048",
    "SE_00049", "SE_00050", "SE_00051", "SE_00052", "SE_00053", "SE_00054", "SE_00055", "SE_00056",
    "SE_00057", "SE_00058", "SE_00059", "SE_00085", "SE_00086", "SE_00087", "SE_00088", "SE_00089",
    "SE_00090", "SE_00091", "SE_00092", "SE_00093", "SE_00094", "SE_00095", "SE_00096", "SE_00097",
    "SE_00098", "SE_00099", "SE_00100", "SE_00101", "SE_00102", "SE_00103", "SE_00104", "SE_00105",
    "SE_00106", "SE_00107", "SE_00108", "SE_00109", "SE_00110", "SE_00111", "SE_00112", "SE_00113",
    "SE_00114", "SE_00115", "SE_00116", "SE_00117", "SE_00118", "SE_00119", "SE_00120", "SE_00121",
    "SE_00122", "SE_00123", "SE_00124", "SE_00125", "SE_00126", "SE_00127", "SE_00128", "SE_00129",
    "SE_00130", "SE_00131", "SE_00132", "SE_00133", "SE_00134", "SE_00135", "SE_00136", "SE_00137",
    "SE_00138", "SE_00139", "SE_00140", "SE_00141", "SE_00142", "SE_00143", "SE_00144", "SE_00145",
    "SE_00146", "SE_00147", "SE_00148", "SE_00149", "SE_00150", "SE_00151", "SE_00152", "SE_00153",
    "SE_00154", "SE_00155", "SE_00156", "SE_00157", "SE_00158", "SE_00159", "SE_00160", "SE_00161",
    "SE_00162",
};

#ifdef GAME_DEBUG_TOOLS

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <picojson.h>

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableViewCell.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {

constexpr int kStartRate = 40;
const char* const kNewRate = "40.0000";
constexpr float kCellHeight = 35.f;
constexpr int kListZ = 10;

CriManager* sound() { return CriManager::sharedCriManager(); }
const char* font() { return CCLocalizedString("LANGUAGEFONT_M", ""); }

std::string formatRate(double rate)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", rate);
    return text;
}

int boxValue(CCEditBox* box) { return box ? static_cast<int>(std::strtol(box->getText(), nullptr, 10)) : 0; }

void setBox(CCEditBox* box, int value)
{
    if (box) {
        box->setText(std::to_string(value).c_str());
    }
}

// The rates of one kind out of the option record's JSON ("BGM" or "SE").
void readRates(const picojson::value& tree, const char* kind, std::map<std::string, std::string>& rates)
{
    rates.clear();
    if (!tree.is<picojson::object>() || !tree.contains(kind) || !tree.get(kind).is<picojson::object>()) {
        return;
    }
    for (const auto& cue : tree.get(kind).get<picojson::object>()) {
        if (cue.second.is<picojson::object>() && cue.second.contains("rate") &&
            cue.second.get("rate").is<std::string>()) {
            rates[cue.first] = cue.second.get("rate").get<std::string>();
        }
    }
}

picojson::value ratesJson(const std::map<std::string, std::string>& rates)
{
    picojson::object out;
    for (const auto& cue : rates) {
        picojson::object entry;
        entry["rate"] = picojson::value(cue.second);
        out[cue.first] = picojson::value(entry);
    }
    return picojson::value(out);
}

} // namespace

BoundMembers CCBSceneDebugSound::boundMembers()
{
    return {
        boundMember("_ccbDebugBase", _ccbDebugBase),
    };
}

bool CCBSceneDebugSound::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneDebugSound::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    sound()->forceStopADXBGM();
    const SaveOptionData& option = save()->getSaveOptionData();
    m_bgmVolume = option.bgmVolume;
    m_seVolume = option.seVolume;
    picojson::value tree;
    const std::string error = picojson::parse(tree, option.soundOption);
    readRates(tree, "BGM", m_bgmRates);
    readRates(tree, "SE", m_seRates);
    (void)error;  // an unreadable text starts every cue afresh
    for (int i = 0; i < kBgmCount; ++i) {
        m_bgmRates.emplace(g_Bgm[i], kNewRate);
    }
    for (int i = 0; i < kSeCount; ++i) {
        m_seRates.emplace(g_Se[i], kNewRate);
    }
    saveBgmOptions("sound_volume_before.csv");
}

void CCBSceneDebugSound::onExit()
{
    saveBgmOptions("sound_volume_after.csv");
    sound()->setADXBGMVolume(static_cast<float>(m_bgmVolume) / 100.f);
    sound()->setADXSEVolume(static_cast<float>(m_seVolume) / 100.f);
    sound()->forceStopADXBGM();
    sound()->playADXBGM("bg_0023", true, 1.0f);
    CCBSceneLayer::onExit();
}

void CCBSceneDebugSound::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string ended = name ? name : "";
    if (ended == "SceneIdle") {
        createDebugSoundDialog();
        firstSet();
    } else if (ended == "SceneOut" || ended == "SceneOutLoad" || ended == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

// ---- Widgets ----

CCBDialogBtnObj* CCBSceneDebugSound::addButton(const char* name, const char* title, float x, float y, float width)
{
    CCBDialogBtnObj* button = CCBDialogBtnObj::readObjFile("interface/dialog/CCBDialogBtnObj.ccbi");
    if (!button) {
        button = CCBDialogBtnObj::create();
    }
    button->setName(name);
    button->setString(title);
    button->setButtonSize(CCSize(width, kCellHeight));
    button->setDelegate(this);
    button->setAnchorPoint(CCPoint(0, 0));
    button->setPosition(CCPoint(x, y));
    _ccbDebugBase->addChild(button);
    m_buttons[name] = button;
    return button;
}

CCEditBox* CCBSceneDebugSound::addEditBox(int tag, const char* value, float x, float y, float width)
{
    // A missing picture leaves an empty background rather than no box.
    CCScale9Sprite* background = CCScale9Sprite::create("images/layout/editbox.png");
    CCEditBox* box = CCEditBox::create(CCSize(width, 32), background ? background : CCScale9Sprite::create());
    box->setTag(tag);
    box->setText(value);
    box->setInputMode(kEditBoxInputModeDecimal);
    box->setDelegate(this);
    box->setTouchEnabled(false);
    box->setAnchorPoint(CCPoint(0, 0));
    box->setPosition(CCPoint(x, y));
    _ccbDebugBase->addChild(box);
    return box;
}

CCTableView* CCBSceneDebugSound::addList(int tag, float y)
{
    CCTableView* list = CCTableView::create(this, CCSize(200, 200));
    list->setTag(tag);
    list->setDelegate(this);
    list->setVerticalFillOrder(kCCTableViewFillBottomUp);
    list->setAnchorPoint(CCPoint(0, 0));
    list->setPosition(CCPoint(20, y));
    list->reloadData();
    list->setVisible(false);
    list->setTouchEnabled(false);
    _ccbDebugBase->addChild(list, kListZ);
    return list;
}

void CCBSceneDebugSound::createDebugSoundDialog()
{
    if (!_ccbDebugBase || m_built) {
        return;
    }
    m_built = true;
    auto label = [this](const char* text, float x, float y) {
        CCLabelTTF* line = CCLabelTTF::create(text, font(), 16);
        line->setAnchorPoint(CCPoint(0, 0));
        line->setPosition(CCPoint(x, y));
        _ccbDebugBase->addChild(line);
    };
    label("Sound Viewer", 0, -30);
    addButton("exitButton", "exit", 200, -20, 100);
    for (int kind = 0; kind < 2; ++kind) {
        const bool bgm = kind == 0;
        const float dy = bgm ? 0.f : -200.f;
        const std::string p = bgm ? "bgm" : "se";
        addButton((p + "SelectButton").c_str(), bgm ? g_BgmName[0] : g_SeName[0], 100, -90 + dy, 180);
        (bgm ? m_bgmList : m_seList) = addList(kind, -300 + dy);
        label("Vol", 190, -100 + dy);
        (bgm ? m_bgmRate : m_seRate) = addEditBox(kind * 2, "40", 230, -100 + dy, 80);
        addButton((p + "PlayButton").c_str(), "Play", 50, -140 + dy, 100);
        addButton((p + "PauseButton").c_str(), "Pause", 150, -140 + dy, 100);
        addButton((p + "StopButton").c_str(), "Stop", 250, -140 + dy, 100);
        addButton((p + "Minus10Button").c_str(), "-10", 40, -190 + dy, 60);
        addButton((p + "Minus1Button").c_str(), "-1", 100, -190 + dy, 60);
        (bgm ? m_bgmChange : m_seChange) = addEditBox(kind * 2 + 1, "0", 130, -200 + dy, 60);
        addButton((p + "Plus1Button").c_str(), "+1", 220, -190 + dy, 60);
        addButton((p + "Plus10Button").c_str(), "+10", 280, -190 + dy, 60);
    }
}

CCBDialogBtnObj* CCBSceneDebugSound::getButton(const std::string& name) const
{
    auto found = m_buttons.find(name);
    return found == m_buttons.end() ? nullptr : found->second;
}

// ---- Lists ----

unsigned int CCBSceneDebugSound::numberOfCellsInTableView(CCTableView* table)
{
    return table == m_seList ? kSeCount : kBgmCount;
}

CCTableViewCell* CCBSceneDebugSound::tableCellAtIndex(CCTableView* table, unsigned int idx)
{
    const bool bgm = table != m_seList;
    const int count = bgm ? kBgmCount : kSeCount;
    const int entry = count - 1 - static_cast<int>(idx);
    auto* cell = new CCTableViewCell();
    cell->autorelease();
    cell->setIdx(idx);
    CCLayerColor* strip = CCLayerColor::create(ccc4(250, 250, 250, 255), 200, kCellHeight);
    strip->setAnchorPoint(CCPoint(0, 0));
    cell->addChild(strip);
    if (entry >= 0 && entry < count) {
        CCLabelTTF* name = CCLabelTTF::create(bgm ? g_BgmName[entry] : g_SeName[entry], font(), 16);
        name->setAnchorPoint(CCPoint(0, 0.5f));
        name->setPosition(CCPoint(0, 17));
        cell->addChild(name);
    }
    return cell;
}

void CCBSceneDebugSound::tableCellTouched(CCTableView* table, CCTableViewCell* cell)
{
    if (!cell) {
        return;
    }
    const bool bgm = table != m_seList;
    const int count = bgm ? kBgmCount : kSeCount;
    const int entry = count - 1 - static_cast<int>(cell->getIdx());
    int& row = bgm ? m_bgmRow : m_seRow;
    if (entry >= 0 && entry < count && entry != row) {
        if (bgm) {
            sound()->forceStopADXBGM();
        }
        if (CCBDialogBtnObj* select = getButton(bgm ? "bgmSelectButton" : "seSelectButton")) {
            select->setString(bgm ? g_BgmName[entry] : g_SeName[entry]);
        }
        row = entry;
        setBox(getChangeBox(bgm), 0);
        const std::string cue = bgm ? g_Bgm[row] : g_Se[row];
        changeVolume(bgm, static_cast<int>(std::atof(rateOf(bgm, cue).c_str())) - kStartRate, false);
    }
    table->setVisible(false);
    table->setTouchEnabled(false);
    enableButtons(true, nullptr);
}

void CCBSceneDebugSound::enableButtons(bool enabled, CCBDialogBtnObj* except)
{
    for (auto& button : m_buttons) {
        if (button.second != except) {
            button.second->setEnable(enabled);
        }
    }
}

void CCBSceneDebugSound::toggleList(bool bgm)
{
    CCTableView* list = getList(bgm);
    if (!list) {
        return;
    }
    const bool show = !list->isVisible();
    list->setVisible(show);
    list->setTouchEnabled(show);
    enableButtons(!show, getButton(bgm ? "bgmSelectButton" : "seSelectButton"));
}

// ---- Rates ----

std::string CCBSceneDebugSound::rateOf(bool bgm, const std::string& cue) const
{
    const auto& rates = bgm ? m_bgmRates : m_seRates;
    auto found = rates.find(cue);
    return found == rates.end() ? "" : found->second;
}

void CCBSceneDebugSound::changeBgmVolume(int step, bool store) { changeVolume(true, step, store); }
void CCBSceneDebugSound::changeSeVolume(int step, bool store) { changeVolume(false, step, store); }

void CCBSceneDebugSound::changeVolume(bool bgm, int step, bool store)
{
    CCEditBox* rateBox = getRateBox(bgm);
    CCEditBox* changeBox = getChangeBox(bgm);
    const int shown = boxValue(rateBox);
    if ((shown < 1 && step < 0) || (shown > 99 && step > 0)) {
        return;
    }
    // The rate stays within 0 ... 100 whatever the step.
    const int rate = std::max(0, std::min(100, step + boxValue(changeBox) + kStartRate));
    const int change = rate - kStartRate;
    if (store) {
        (bgm ? m_bgmRates : m_seRates)[bgm ? g_Bgm[m_bgmRow] : g_Se[m_seRow]] = formatRate(rate);
        saveBgmOptions();
    }
    const float volume = static_cast<float>(bgm ? m_bgmVolume : m_seVolume) / 100.f * static_cast<float>(rate) / 100.f;
    if (bgm) {
        sound()->setADXBGMVolume(volume);
    } else {
        sound()->setADXSEVolume(volume);
    }
    setBox(changeBox, change);
    setBox(rateBox, rate);
}

void CCBSceneDebugSound::firstSet()
{
    m_bgmRow = 0;
    m_seRow = 0;
    changeBgmVolume(static_cast<int>(std::atof(rateOf(true, g_Bgm[0]).c_str())) - kStartRate, false);
    changeSeVolume(static_cast<int>(std::atof(rateOf(false, g_Se[0]).c_str())) - kStartRate, false);
}

std::string CCBSceneDebugSound::csvText() const
{
    std::string csv = "name,rate,volume\n";
    auto lines = [&csv](const char* const* cues, int count, const std::map<std::string, std::string>& rates,
                        int optionVolume) {
        for (int i = 0; i < count; ++i) {
            auto found = rates.find(cues[i]);
            const double rate = found == rates.end() ? 0.0 : std::atof(found->second.c_str());
            const double volume = optionVolume / 100.0 * rate / 100.0;
            csv += std::string(cues[i]) + "," + formatRate(rate) + ",";
            csv += optionVolume == 0 || volume <= 0 ? std::string("0") : formatRate(volume);
            csv += "\n";
        }
    };
    lines(g_Bgm, kBgmCount, m_bgmRates, m_bgmVolume);
    lines(g_Se, kSeCount, m_seRates, m_seVolume);
    return csv;
}

bool CCBSceneDebugSound::saveBgmOptions(const char* csvFile)
{
    picojson::object tree;
    tree["BGM"] = ratesJson(m_bgmRates);
    tree["SE"] = ratesJson(m_seRates);
    save()->getSaveOptionData().soundOption = picojson::value(tree).serialize();
    save()->saveOptionData();
    if (!csvFile) {
        return true;
    }
    char name[256];
    std::snprintf(name, sizeof name, "%lld_%s", static_cast<long long>(KvCommon::getServerClock()), csvFile);
    std::string csv = csvText();
    if (!KvCommon::writeFile(name, reinterpret_cast<unsigned char*>(&csv[0]), csv.size())) {
        return false;
    }
    m_lastCsvName = name;
    return true;
}

// ---- Buttons and boxes ----

void CCBSceneDebugSound::pressedDialogButton(CCBDialogBtnObj* button)
{
    if (!button) {
        return;
    }
    const std::string name = button->getName();
    static const struct {
        const char* name;
        bool bgm;
        int step;
    } kSteps[] = {{"bgmMinus10Button", true, -10}, {"bgmMinus1Button", true, -1}, {"bgmPlus1Button", true, 1},
                  {"bgmPlus10Button", true, 10},   {"seMinus10Button", false, -10}, {"seMinus1Button", false, -1},
                  {"sePlus1Button", false, 1},     {"sePlus10Button", false, 10}};
    for (const auto& step : kSteps) {
        if (name == step.name) {
            changeVolume(step.bgm, step.step, true);
            return;
        }
    }
    if (name == "exitButton") {
        changeScene("CCBSceneEtc.ccbi");
    } else if (name == "bgmSelectButton" || name == "seSelectButton") {
        toggleList(name == "bgmSelectButton");
    } else if (name == "bgmPlayButton") {
        sound()->playADXBGM(g_Bgm[m_bgmRow], true, 1.0f);
    } else if (name == "bgmStopButton") {
        sound()->forceStopADXBGM();
    } else if (name == "sePlayButton") {
        sound()->playADXSE(g_Se[m_seRow], false);
    }
}

void CCBSceneDebugSound::editBoxEditingDidEnd(CCEditBox* editBox)
{
    if (!editBox || (editBox->getTag() != 0 && editBox->getTag() != 2)) {
        return;
    }
    const bool bgm = editBox->getTag() == 0;
    setBox(getChangeBox(bgm), 0);
    const std::string cue = bgm ? g_Bgm[m_bgmRow] : g_Se[m_seRow];
    changeVolume(bgm, static_cast<int>(std::atof(rateOf(bgm, cue).c_str())) - kStartRate, true);
}

void CCBSceneDebugSound::changeScene(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextScene));
}

#endif

CCBSceneDebugSound::~CCBSceneDebugSound()
{
#ifdef GAME_DEBUG_TOOLS
    releaseBoundMembers(boundMembers());
#endif
}
