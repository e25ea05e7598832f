#include "Classes/ccb/SceneTest.h"

#include <algorithm>
#include <iterator>

#include "battle/RandomGenerator.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "common/KvRandom.h"
#include "common/KvSettings.h"
#include "data/CampaignDataList.h"
#include "data/ConnectionStateManager.h"
#include "data/DungeonClearInfo.h"
#include "data/FriendHelpList.h"
#include "data/GachaResultData.h"
#include "data/GameWebSocket.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/TutorialManager.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/extensions/CCControlButton.h"
#include "support/ScreenReading.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {

CCB_DECLARE_LOADER(TestSceneLoader, TestScene, engine::CCLayerLoader);

// ---- The test scene ----

void TestScene::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
}

void TestScene::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    timelinesEnded.push_back(name);
    if (std::string(name) == "SceneOut" && !m_nextSceneName.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            m_nextParameter);
    }
}

void TestScene::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    buttonsPressed.push_back(name);
}

void TestScene::completeDialogOpen(CCObject* dialog)
{
    CCBSceneLayer::completeDialogOpen(dialog);
    ++dialogsOpened;
}

void TestScene::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    ++dialogsClosed;
}

void TestScene::editBoxItemReturn(const std::string& text, const std::string& itemId)
{
    editReturns.push_back(itemId + "=" + text);
}

void TestScene::leaveFor(const char* file, const char* timeline, CCObject* parameter)
{
    m_nextSceneName = file;
    m_nextTimelineName = timeline ? timeline : "";
    m_nextParameter = parameter;
    getAnimationManager()->runAnimationsForSequenceNamed("SceneOut");
}

void TestScene::onReply(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    replyCodes.push_back(reply.getResultCode());
    if (checkReplies) {
        bool stop = checkResponseError(&reply);
        checkResults.push_back(stop);
        if (!stop) {
            updateServerData(&reply);
        }
    }
    if (onAnswer) {
        onAnswer(reply);
    }
}

// ---- The fixture ----

namespace {

void writeFile(const testing_support::TempDir& res, const SceneFileWriter& writer, const std::string& name)
{
    std::vector<unsigned char> bytes = writer.bytes();
    res.write(name, std::string(bytes.begin(), bytes.end()));
}

SceneNode control(float x, float y, float w, float h)
{
    return SceneNode("CCControlButton")
        .set("position", SceneValue::position(x, y))
        .set("preferedSize", SceneValue::size(w, h))
        .set("title|1", SceneValue::string("button"));
}

// The dialog parts as the dialog system reads them.
void writeDialogParts(const testing_support::TempDir& res)
{
    SceneFileWriter frame("DialogFrameObj");
    frame.root().add(SceneNode("CCScale9Sprite"));
    frame.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbFrameHeader"));
    writeFile(res, frame, "interface/dialog/CCBDialogSharpObj.ccbi");
    writeFile(res, frame, "interface/dialog/CCBDialogSharpScrollObj.ccbi");

    for (const char* look :
         {"CCBDialogBtnObj", "CCBDialogBtnStrongObj", "CCBDialogBtnStrongObjL", "CCBDialogBtnBlueObj",
          "CCBDialogBtnDesignedObj"}) {
        SceneFileWriter button("CCBDialogBtnObj");
        button.root().set("contentSize", SceneValue::size(80, 30)).add(control(40, 15, 80, 30));
        writeFile(res, button, std::string("interface/dialog/") + look + ".ccbi");
    }
    for (const char* box : {"CCBDialogCheckBoxObj", "CCBDialogToggleBoxObj"}) {
        SceneFileWriter widget(box);
        widget.root().set("contentSize", SceneValue::size(20, 20)).add(control(10, 10, 20, 20));
        widget.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbCheck"));
        writeFile(res, widget, std::string("interface/dialog/") + box + ".ccbi");
    }
    SceneFileWriter picker("CCBDialogConditionObj");
    picker.root().set("contentSize", SceneValue::size(150, 30)).add(control(15, 15, 30, 30));
    picker.root().add(SceneNode("CCLabelTTF").set("position", SceneValue::position(75, 15)));
    picker.root().add(control(135, 15, 30, 30));
    writeFile(res, picker, "interface/dialog/CCBDialogConditionObj.ccbi");

    SceneFileWriter support("CCBScenePartsPopSupport");
    support.addSequence("ScenePopIn", 0.2f);
    support.addSequence("ScenePopOut", 0.2f);
    for (const char* mark : {"_ccbCheck1", "_ccbCheck2", "_ccbCheck3", "_ccbCheck4"}) {
        support.root().add(control(20, 20, 20, 20).member(kSceneTargetDocumentRoot, mark));
    }
    writeFile(res, support, "interface/sceneparts/CCBScenePartsPopSupport.ccbi");
}

} // namespace

SceneTest::SceneTest()
{
    KvSettings::set(KvSetting::SidSalt, std::string("SaltForTest"));
    KvSettings::set(KvSetting::ServerDomain, std::string("game.test/"));
    KvSettings::set(KvSetting::StagingServerDomain, std::string("staging.test/"));
    KvCommon::reauth_flg = 0;
    KvCommon::clearUserId();
    KvHttpClient::purgeSharedKvHttpClient();
    CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
    CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
    CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->registerCCNodeLoader("TestScene", TestSceneLoader::loader());
    CCBSceneManager::sharedCCBSceneManager()->reset();
    SceneServices::reset();
    SceneServices::playSE = [this](const std::string& cue) { sounds.push_back(cue); };
    SceneServices::soundTick = [this](float) { ++soundTicks; };
    SceneServices::resetRunningDungeon = [this] { ++dungeonResets; };
    ConnectionStateManager::getinstance()->reset();
    GameWebSocket::sharedManager()->setOpen(false);
    CCBSceneLayer::setDateChanged(false);
    // The game's and the battle engine's generators are process-wide: each test starts from a
    // fresh process's state, so a battle seeded from them does not depend on the tests before it.
    KvRandom::setSeed(0);
    RandomGenerator::setSeed(0);
    // The header's shown record and last values are class-wide: each test starts afresh.
    CCBScenePartsHeader::create()->unscheduleInitialUpdate();
    CCBScenePartsHeader::setFixingPlayerData(SavePlayerData());
    writeDialogParts(res);
}

SceneTest::~SceneTest()
{
    host.director()->end();
    host.tick();
    CCBSceneManager::sharedCCBSceneManager()->reset();
    KvHttpClient::purgeSharedKvHttpClient();
    SceneServices::reset();
    ConnectionStateManager::getinstance()->reset();
    GameWebSocket::sharedManager()->setOpen(false);
    CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
    KvCommon::reauth_flg = 0;
    // The last run's quest outlives its settlement (the result screen reads it): later tests
    // start without one.
    DungeonClearInfo::questId = 0;
    DungeonClearInfo::areaId = 0;
    // So do the load reply's campaigns, which the home page shows.
    CampaignDataList::clear();
    // So do a draw's results, which the result screens show, and the first-time guides' steps.
    GachaResultData::initGachaState(-1, 0, 0);
    GachaResultData::resetOmakeResultMessage();
    TutorialManager::sharedTutorialManager()->reset();
    // So do the helper and friend lists the load and the friend screens keep.
    FriendHelpList::guestList.clear();
    CCBSceneFriendsList::m_GuestList.clear();
    CCBSceneFriendsSendMail::m_GuestList.clear();
    // And the monster pairs chosen for a rebirth or a step-up, and a step-up's result.
    CCBSceneTransmigration::m_inventoryId = -1;
    CCBSceneTransmigration::initCompositeData();
    CCBSceneStepUp::setCompositeData(StepUpCompositeData());
    CCBSceneStepUp::setCompositeResultData(StepUpResultData());
    // The PvP party table outlives scenes; later tests of the same process start without members.
    for (auto& row : PvpSetupManager::s_UsingInventoryIds) {
        std::fill(std::begin(row), std::end(row), -1);
    }
}

void SceneTest::writeScene(const std::string& name)
{
    SceneFileWriter scene("TestScene");
    scene.addSequence("SceneIn", 0.5f);
    scene.addSequence("SceneInQuest", 0.5f);
    scene.addSequence("SceneIdle", 1.f);
    scene.addSequence("SceneOut", 0.5f);
    scene.chain("SceneIn", "SceneIdle").chain("SceneInQuest", "SceneIdle");
    scene.root().add(SceneNode("CCBScenePartsHeader").member(kSceneTargetDocumentRoot, "_ccbHeader"));
    scene.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
    writeFile(res, scene, "interface/scene/" + name);
}

TestScene* SceneTest::runScene(const std::string& name, const char* timeline, CCObject* parameter)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = manager->createScene(manager->getSceneFilePath(name.c_str()), timeline, parameter);
    if (!scene) {
        return nullptr;
    }
    host.runScene(scene);
    return runningScene();
}

TestScene* SceneTest::runningScene() const
{
    CCScene* scene = host.director()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) {
        return nullptr;
    }
    return dynamic_cast<TestScene*>(scene->getChildren()->objectAtIndex(0));
}

void SceneTest::finishTimeline(TestScene* scene, const char* name)
{
    // The scene may be replaced meanwhile: it is kept until the wait is over.
    scene->retain();
    size_t before = scene->timelinesEnded.size();
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        host.tick();
        for (size_t k = before; k < scene->timelinesEnded.size(); ++k) {
            ended = ended || scene->timelinesEnded[k] == name;
        }
    }
    scene->release();
    EXPECT_TRUE(ended) << "the timeline " << name << " did not end";
}

void SceneTest::pressButton(DialogObj* dialog, const std::string& name)
{
    CCBDialogBtnObj* button = dialog ? dialog->getChildContentsByName(name) : nullptr;
    ASSERT_NE(button, nullptr) << name;
    testing_support::press(button->getButtonObj());
}

std::vector<DialogObj*> SceneTest::openDialogs(CCNode* scene)
{
    return testing_support::reading::openDialogs(scene);
}

std::vector<std::string> SceneTest::buttonNames(DialogObj* dialog)
{
    std::vector<std::string> names;
    for (DialogItemBaseObj* item : dialog->getContents()) {
        if (auto* group = dynamic_cast<DialogItemButtonGroupObj*>(item)) {
            for (CCBDialogBtnObj* button : group->getButtons()) {
                names.push_back(button->getName());
            }
        }
    }
    return names;
}

std::string SceneTest::itemText(DialogObj* dialog, const std::string& itemId)
{
    auto* text = dynamic_cast<DialogItemTextObj*>(dialog->getObjFromitemId(itemId));
    return text ? text->getString() : "";
}

} // namespace ccb_test
