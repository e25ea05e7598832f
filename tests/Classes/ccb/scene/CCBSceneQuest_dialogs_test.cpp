// The quest selection's dialogs: the box-full dialog and its power-up button, the ticket
// confirmation and no-ticket dialogs, the ticket-opening request and its answers, the ticket
// information dialog's week rule, one dialog at a time, and the texts used as formats.

#include <gtest/gtest.h>

#include <picojson.h>

#include "Classes/ccb/QuestSceneTest.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/network/FakeHttpTransport.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int64_t kNow = 1800000000;

// Every label text under a node, depth first.
void collectTexts(CCNode* node, std::vector<std::string>& out)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        out.push_back(label->getString());
    }
    CCArray* children = node->getChildren();
    for (unsigned int k = 0; children && k < children->count(); ++k) {
        collectTexts(static_cast<CCNode*>(children->objectAtIndex(k)), out);
    }
}

bool hasText(CCNode* node, const std::string& text)
{
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class QuestDialogTest : public QuestSceneTest {
protected:
    QuestDialogTest()
    {
        writeStrings("\"DIALOGITEMTEXT_88_0\" = \"Tickets: %d\";\n"
                     "\"DIALOGITEMTEXT_93_0\" = \"Next\";\n"
                     "\"DIALOGITEMTEXT_94_0\" = \"until further notice\";\n"
                     "\"DIALOGITEMTEXT_96_0\" = \"Given on %s\";\n"
                     "\"DIALOGITEMTEXT_97_0\" = \"At most %d\";\n"
                     "\"DIALOGITEMTEXT_113_0\" = \"%d of %d\";\n");
    }
    void addTicket(int count, int64_t loginBonusEnd = -1)
    {
        QuestTicketData ticket;
        ticket.serialid = "801";
        ticket.count = count;
        ticket.max_count = 5;
        ticket.enabled = true;
        ticket.start_time = -1;
        ticket.end_time = -1;
        ticket.next_day = "Mon";
        ticket.dist_week = "Monday";
        ticket.login_bonus_end_time = static_cast<int>(loginBonusEnd);
        ticket.login_bonus_end_date = "01/08";
        QuestTicketDataList::questTicketList.push_back(ticket);
    }
    // World 1 with area 1 and the ticket area 801, the dial idle on the ticket area.
    CCBSceneQuest* openOnTicketArea()
    {
        loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1}, "801": {"state": 1})");
        CCBSceneQuest* quest = openQuest();
        if (!quest) {
            return nullptr;
        }
        runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
        CCBScenePartsQuestMenuDial* dial = quest->getDial();
        dial->fitScrollView(quest->getScrollView(), dial->getFocusMenuIndex(1), true);
        host.advance(0.5f);
        return quest;
    }
    // Two tickets, the ticket area tapped and its confirmation pressed, answered with that reply.
    CCBSceneQuest* confirmTicket(const std::string& reply)
    {
        QuestTicketDataList::clear();
        GuerrillaTicketQuestList::clear();
        CCBSceneQuest::s_questSelection.reset();
        addTicket(2);
        CCBSceneQuest* quest = openOnTicketArea();
        if (!quest) {
            return nullptr;
        }
        quest->eventDialTouch(nullptr);
        settle();
        http->answerOnce("dungeon/openticketquest", FakeHttpAnswer::respond(reply));
        if (quest->getDialog()) {
            pressButton(quest->getDialog(), "questTicketCheck_yes");
        }
        return quest;
    }
};

TEST_F(QuestDialogTest, TheBoxFullDialogOffersPowerUpOnlyOnceTheMenuQuestIsCleared)
{
    for (int menuState : {1, 2}) {
        CCBSceneQuest::s_questSelection.reset();
        loadSave(R"({"player": {"stamina": 20, "staminaMax": 20, "boxMax": 0, "teamSlot": 0},
                     "monster": {"0001": {"serialid": 100000001, "lv": 1}},
                     "quests": {"10010301": {"state": )" + std::to_string(menuState) + R"(}}, "areas": {"1": {"state": 1}}})");
        CCBSceneQuest* quest = openQuest();
        ASSERT_NE(quest, nullptr);
        runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
        DialogObj* dialog = quest->getDialog();
        ASSERT_NE(dialog, nullptr) << menuState;
        settle();
        EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"buttonExpansionBox", "buttonPowerUp", "buttonSell"}));
        EXPECT_EQ(itemText(dialog, "info_2"), "1 of 0");
        EXPECT_EQ(dialog->getAnimeType(), kDialogAnimeSlideFromRight);
        CCBDialogBtnObj* powerUp = dialog->getChildContentsByName("buttonPowerUp");
        ASSERT_NE(powerUp, nullptr);
        EXPECT_EQ(powerUp->getButtonObj()->isEnabled(), menuState == 2) << menuState;
        EXPECT_FALSE(quest->isDialTouchEnabled());

        quest->keyBackClicked();
        settle();
        EXPECT_EQ(quest->getDialog(), dialog) << "the back key does nothing";
        EXPECT_TRUE(dialog->isOpen());
        if (menuState == 2) {
            pressButton(dialog, "buttonPowerUp");
            EXPECT_EQ(quest->getDialog(), nullptr);
            EXPECT_FALSE(quest->getFooter()->isMenuItemEnabled()) << "leaving";
            host.advance(0.5f);
            EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBScenePowerUpBaseSelect.ccbi");
        }
    }
}

TEST_F(QuestDialogTest, ATicketAreaAsksForATicketOrSaysThereIsNone)
{
    struct Case {
        int count;
        std::vector<std::string> buttons;
        std::string text;
    };
    for (const Case& c : {Case{2, {"questTicketCheck_no", "questTicketCheck_yes"}, "Use one ticket?"},
                          Case{0, {"questTicketZero_ok"}, "No tickets left"}}) {
        QuestTicketDataList::clear();
        CCBSceneQuest::s_questSelection.reset();
        addTicket(c.count);
        CCBSceneQuest* quest = openOnTicketArea();
        ASSERT_NE(quest, nullptr);
        ASSERT_EQ(CCBSceneQuest::s_questSelection.areaId, 801);
        quest->eventDialTouch(nullptr);
        DialogObj* dialog = quest->getDialog();
        ASSERT_NE(dialog, nullptr) << c.count;
        EXPECT_EQ(buttonNames(dialog), c.buttons);
        EXPECT_EQ(itemText(dialog, "info_1"), "Tickets: " + std::to_string(c.count));
        EXPECT_EQ(itemText(dialog, "info_2"), c.text);
        EXPECT_EQ(quest->getAreaMap(), nullptr) << "no area view";
    }
}

TEST_F(QuestDialogTest, OpeningATicketSendsTheClockAndAreaAndShowsTheOpenedDialog)
{
    struct Case {
        const char* reply;
        std::string openedText;
        int countAfter;
    };
    const Case cases[] = {
        {R"({"result_code": 1, "serialid": "801", "commence_date": 1, "complete_date": 1900000000,
             "after_ticket": {"serialid": "801", "count": 1}})",
         "The cave is open", 1},
        {R"({"result_code": 1, "serialid": "801", "commence_date": 1, "complete_date": 1900000000})", "", 2},
    };
    for (const Case& c : cases) {
        CCBSceneQuest* quest = confirmTicket(c.reply);
        ASSERT_NE(quest, nullptr);
        const FakeHttpSent* sent = http->lastSent("dungeon/openticketquest");
        ASSERT_NE(sent, nullptr);
        picojson::value body;
        ASSERT_TRUE(picojson::parse(body, sent->body).empty()) << sent->body;
        ASSERT_TRUE(body.get("triggertime").is<double>()) << sent->body;
        EXPECT_EQ(body.get("triggertime").get<double>(), static_cast<double>(KvCommon::getServerClock()));
        ASSERT_TRUE(body.get("serialid").is<std::string>()) << sent->body;
        EXPECT_EQ(body.get("serialid").get<std::string>(), "801");
        host.advance(0.5f);
        DialogObj* opened = quest->getDialog();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(buttonNames(opened), std::vector<std::string>{"questTicketCheck_ok"});
        EXPECT_EQ(itemText(opened, "info_1"), c.openedText);
        EXPECT_TRUE(GuerrillaTicketQuestList::isGuerrillaTicketOpen("801"));
        EXPECT_EQ(QuestTicketDataList::getQuestTicketCount("801"), c.countAfter);
        pressButton(opened, "questTicketCheck_ok");
        EXPECT_EQ(quest->getDialog(), nullptr);
        EXPECT_TRUE(quest->isDialTouchEnabled());
    }
}

TEST_F(QuestDialogTest, CodesEightyFiveAndSixOpenTheConnectionErrorAndKeepTheDial)
{
    for (int code : {85, 86}) {
        CCBSceneQuest* quest = confirmTicket("{\"result_code\": " + std::to_string(code) + "}");
        ASSERT_NE(quest, nullptr);
        host.advance(0.5f);
        EXPECT_TRUE(quest->isConnectionErrorDialogOpen()) << code;
        EXPECT_EQ(quest->getDialog(), nullptr) << "no opened dialog";
        EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateAreaDialIdle);
        EXPECT_FALSE(GuerrillaTicketQuestList::isGuerrillaTicketOpen("801"));
        EXPECT_EQ(QuestTicketDataList::getQuestTicketCount("801"), 2);
    }
}

TEST_F(QuestDialogTest, TheTicketInformationShowsTheDateRangeWithinAWeek)
{
    struct Case {
        int64_t ahead;
        bool range;
    };
    for (const Case& c : {Case{604800, true}, Case{604801, false}, Case{-1 - kNow, false}}) {
        QuestTicketDataList::clear();
        CCBSceneQuest::s_questSelection.reset();
        addTicket(3, kNow + c.ahead);
        loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1})");
        CCBSceneQuest* quest = openQuest();
        ASSERT_NE(quest, nullptr);
        runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
        quest->pressedTicketIcon(nullptr, 0);
        DialogObj* dialog = quest->getDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(hasText(dialog, "Mon ~ 01/08"), c.range) << c.ahead;
        EXPECT_EQ(hasText(dialog, " until further notice"), !c.range) << c.ahead;
        EXPECT_EQ(itemText(dialog, "info_2"), "Given on Monday");
        EXPECT_EQ(itemText(dialog, "info_3"), "At most 5");
        EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{"questTicketZero_ok"});
    }
}

TEST_F(QuestDialogTest, OneDialogAtATimeAndTheTicketIconWaits)
{
    addTicket(3);
    loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1})");
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    quest->openStaminaHealDialog(nullptr, "DIALOGITEMTEXT_63_0", "StaminaUpperShortage_Ok");
    quest->openInventoryOverDialog();
    settle();
    EXPECT_EQ(openDialogs(quest).size(), 1u);
    DialogObj* open = quest->getDialog();
    quest->pressedTicketIcon(nullptr, 0);
    EXPECT_EQ(quest->getDialog(), open) << "ignored while a dialog is open";
}

TEST_F(QuestDialogTest, AFormatOfTheWrongTypeShowsLiterally)
{
    writeStrings("\"DIALOGITEMTEXT_88_0\" = \"Tickets: %s\";\n\"DIALOGITEMTEXT_97_0\" = \"At most %s %d\";\n");
    setClearFlag(true);
    addTicket(2);
    CCBSceneQuest* quest = openOnTicketArea();
    ASSERT_NE(quest, nullptr);
    quest->eventDialTouch(nullptr);
    ASSERT_NE(quest->getDialog(), nullptr);
    EXPECT_EQ(itemText(quest->getDialog(), "info_1"), "Tickets: %s");
    quest->pressedDialogButtonName("questTicketCheck_no");
    quest->pressedTicketIcon(nullptr, 0);
    ASSERT_NE(quest->getDialog(), nullptr);
    EXPECT_EQ(itemText(quest->getDialog(), "info_3").rfind("At most %s", 0), 0u);
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

TEST_F(QuestDialogTest, TheCampaignPopUpStandsByItsTextHolderUnderTheCaption)
{
    SceneFileWriter popup("CCNode");
    popup.root().set("contentSize", SceneValue::size(200, 40));
    popup.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(99)).set("contentSize", SceneValue::size(150, 20)));
    write("interface/sceneparts/CCBScenePartsCpPopUp07.ccbi", popup);
    writeStrings("\"CCBSCENEQUEST_910_0\" = \"Experience kept:\";\n");
    loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1})");
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    GetExpEvenIfQuestFailedCampaignData record;
    record.active = true;
    record.visible = true;
    record.remainCount = 3;
    record.remainText = "hours";
    record.popupFile = "interface/sceneparts/CCBScenePartsCpPopUp07.ccbi";
    quest->setCampaignPopup(record);
    CCNode* pop = quest->getCampaignPopup();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getParent(), static_cast<CCNode*>(quest->getCaption()));
    EXPECT_FLOAT_EQ(pop->getPositionX(), 150.f - quest->getCaption()->getPositionX() - 30.f);
    EXPECT_FLOAT_EQ(pop->getPositionY(), -103.f);
    EXPECT_TRUE(hasText(pop, "3"));
}

} // namespace
} // namespace ccb_test
