#include "ccb/scene/gacha/CCBSceneGachaFriend.h"

#include <algorithm>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "data/GachaResultData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;
using gacha_draw::Arg;
using gacha_draw::text;

namespace {

const char* const kGachaMenu = "CCBSceneGacha.ccbi";
const char* const kTutorialGacha = "CCBSceneTutorialGacha.ccbi";
const char* const kStageScene = "CCBSceneGachaFriendStage.ccbi";
const char* const kSmallButton = "interface/dialog/CCBDialogBtnSmallStrongObj.ccbi";
const ccColor3B kGachaFriendYellow = {255, 240, 0};
const ccColor3B kRed = {255, 0, 52};
constexpr int kFriendKind = 1;        // the free-draw state of the friend-point gacha
constexpr int kResultFriendDraw = 0;  // GachaResultData::type of a friend-point draw
constexpr int kDrawCap = 10;
constexpr int kGachaTutorialType = 4;
constexpr int kTutorialDone = 100;

picojson::value number(int64_t v) { return picojson::value(static_cast<double>(v)); }

} // namespace

CCBSceneGachaFriend::~CCBSceneGachaFriend()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_drawDialog);
    CC_SAFE_RELEASE(m_confirmDialog);
}

BoundMembers CCBSceneGachaFriend::boundMembers()
{
    return {
        boundMember<CCNode>("m_ccbDialogNode", m_ccbDialogNode),
        boundMember<CCBScenePartsCaption>("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneGachaFriend::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneGachaFriend::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this && std::string(pSelectorName) == "pressedBack:") {
        return static_cast<SEL_CCControlHandler>(
            static_cast<void (CCBSceneGachaFriend::*)(CCObject*, CCControlEvent)>(&CCBSceneGachaFriend::pressedBack));
    }
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

int CCBSceneGachaFriend::drawableCount(int cost, int friendPoints)
{
    if (cost < 1) {
        return 1;
    }
    return std::min(std::max(friendPoints, 0) / cost, kDrawCap);
}

int CCBSceneGachaFriend::pluralPrice() const
{
    return static_cast<int>(static_cast<double>(m_drawableCount) * m_cost * m_tenTimeDiscount);
}

int CCBSceneGachaFriend::freeDrawKind() const { return kFriendKind; }

void CCBSceneGachaFriend::onEnter()
{
    enterDrawScene();
    if (CCDictionary* layout = CCBSceneGacha::selectedGachaLayout) {
        m_buttonType = layout->intForKey("buttonType");
        readDrawLayout(layout);
        if (m_tenTimeDiscount == 0.0) {
            m_tenTimeDiscount = 1.0;
        }
    } else {
        engine::Log::writef(engine::LogLevel::Error, "CCBSceneGachaFriend", "no gacha layout selected");
    }

    showCaptionAndFooter();

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    m_boxMapMax = player.boxMapMax;
    m_friendPoints = player.friendPt;
    m_drawableCount = drawableCount(m_cost, m_friendPoints);
    openDrawDialogOrLeave();
}

// ---- The dialogs ----

void CCBSceneGachaFriend::openFriendGachaDialog()
{
    CCNode* parent = dialogParent();
    m_freeLine = nullptr;
    m_countdownLine = nullptr;
    newDrawDialog(m_drawDialog, m_buttonName);
    m_drawDialog->addItemString(text("DIALOGITEMTEXT_115_0", {Arg{int64_t{m_friendPoints}}}), "info_1");
    m_drawDialog->addItemString(text("DIALOGITEMTEXT_117_0", {Arg{int64_t{m_cost}}}), "info_2");

    // Waiting: no free draw can be taken now.
    const bool waiting = sNextFreeSeconds > 0 || m_leftFreeTimes < 1;
    const DialogCustomBtnSeting free = {text("CCBSCENEGACHAFRIEND_3"), "gacha_button_free", kSmallButton};
    bool countdown = waiting && m_leftFreeTimes > 0;
    bool lowLines = false;
    std::vector<DialogCustomBtnSeting> buttons;
    if (m_drawableCount >= 2) {
        m_drawDialog->addItemString(
            text("DIALOGITEMTEXT_119_0", {Arg{int64_t{m_drawableCount}}, Arg{int64_t{pluralPrice()}}}), kGachaFriendYellow,
            "info_3");
        buttons.push_back(waiting ? DialogCustomBtnSeting{text("CCBSCENEGACHAFRIEND_302_0"), "gacha_button_ok",
                                                          kStrongButton}
                                  : DialogCustomBtnSeting{free.title, free.name, kStrongButton});
        buttons.push_back({text("DIALOGITEMTEXT_139_0", {Arg{int64_t{m_drawableCount}}}), "gacha_button_plural_ok",
                           kStrongButton});
    } else if (m_drawableCount == 1) {
        buttons.push_back(waiting ? DialogCustomBtnSeting{text("CCBSCENEGACHAFRIEND_288_0"), "gacha_button_ok",
                                                          kSmallButton}
                                  : free);
    } else if (waiting) {
        m_drawDialog->addItemString(text("DIALOGITEMTEXT_53_0"), kRed, "info_3");
        countdown = true;
        lowLines = true;
    } else {
        buttons.push_back(free);
    }
    m_drawDialog->addItemString(DIALOG_SPACER_MARKER, "info_4");
    m_drawDialog->addItemString(DIALOG_SPACER_MARKER, "info_5");
    if (!buttons.empty()) {
        m_drawDialog->addItemButtonGroupSetings(buttons.data(), static_cast<int>(buttons.size()), "button");
        gacha_draw::colourButton(m_drawDialog, "gacha_button_plural_ok");
    }
    if (countdown) {
        scheduleCountdown();
    }

    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    m_freeLine = CCLabelBMFont::create("", font.c_str());
    m_countdownLine = CCLabelBMFont::create("", font.c_str());
    if (m_freeLine && m_countdownLine) {
        // Below the red line when nothing can be drawn.
        m_freeLine->setPosition(CCPoint(0.f, lowLines ? -40.f : -15.f));
        m_countdownLine->setPosition(CCPoint(0.f, lowLines ? -55.f : -30.f));
        m_drawDialog->addChild(m_freeLine);
        m_drawDialog->addChild(m_countdownLine);
        setFreeLines();
    }
    parent->addChild(m_drawDialog);
    m_drawDialog->open();
}

void CCBSceneGachaFriend::openGachaDrawingConfirmDialog()
{
    const int64_t points = static_cast<int64_t>(m_drawCount) * m_cost;
    openConfirmDialog(text("CCBSCENEGACHAFRIEND_617_0"),
                      text("DIALOGITEMTEXT_125_0", {Arg{points}, Arg{int64_t{m_drawCount}}}));
}

void CCBSceneGachaFriend::pressedDialogButtonName(const std::string& name)
{
    if (name == "gacha_button_ok" || name == "gacha_button_free") {
        singleDraw();
    } else if (name == "gacha_button_plural_ok") {
        m_drawCount = m_drawableCount;
        playSE("se_00001");
        setTouchEnabled(true);
        openGachaDrawingConfirmDialog();
        dropDialog(m_drawDialog);
    } else if (name == "http_errdig_ok") {
        setSeneOut("CCBSceneTop.ccbi");
    } else {
        pressedConfirmButton(name);
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

// ---- The draw ----

void CCBSceneGachaFriend::createPostData(picojson::object& body) const
{
    body["gacha"] = picojson::value("friend");
    body["count"] = number(m_drawCount);
    body["gachaid"] = picojson::value(m_gachaId);
}

void CCBSceneGachaFriend::drawReplied(const picojson::value& root)
{
    gacha_draw::storeDrawResult(root, kResultFriendDraw, m_drawCount);
    gacha_draw::storeFreeDraws(kFriendKind, m_gachaId, JsonRead::str(root, "next_valid_time"),
                               JsonRead::num(root, "left_free_times"));

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    player.friendPt = JsonRead::numOr(JsonRead::object(root, "summary"), "after_friendpt", player.friendPt);
    save->setPlayerData(&player);
    engine::Log::writef(engine::LogLevel::Info, "gacha", "friend draw %d, %zu %s, points %d -> %d", m_drawCount,
                        GachaResultData::mapDataList.size(), GachaResultData::mapDataList.size() == 1 ? "map" : "maps", m_friendPoints, player.friendPt);
    setSeneOut(kStageScene);
}

// ---- Leaving ----

void CCBSceneGachaFriend::pressedBack(CCObject*)
{
    playSE("se_00003");
    if (m_confirmDialog) {
        pressedDialogButtonName("gacha_confirm_button_no");
        setKeypadEnabled(true);
        return;
    }
    const bool tutorialDone =
        KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(kGachaTutorialType) == kTutorialDone;
    setSeneOut(tutorialDone ? kGachaMenu : kTutorialGacha);
    setKeypadEnabled(false);
}

