#include "ccb/scene/CCBSceneConnection.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"

using namespace engine;

namespace {

const int kTutorialFinished = 100;
const char* const kHomeScene = "CCBSceneMyPage.ccbi";

struct Line {
    const char* button;
    const char* text;
    int face;
};
const Line kLines[] = {
    {"tutorial1_ok", "KVRESOURCESTRINGDATA_14_0_135", 0},
    {"tutorial2_ok", "KVRESOURCESTRINGDATA_40_0_135", 5},
    {"tutorialend_ok", "KVRESOURCESTRINGDATA_38_0_135", 0},
};

} // namespace

CCBSceneConnection::~CCBSceneConnection()
{
    if (m_navi && m_navi->getDelegate() == this) {
        m_navi->setDelegate(nullptr);
    }
}

CCDictionary* CCBSceneConnection::createParameterFromType(int type, const char* timeline)
{
    (void)timeline;
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCInteger::create(type), "scene_type");
    parameter->setObject(CCInteger::create(type), "scene_timeline");
    return parameter;
}

void CCBSceneConnection::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneConnection::pressedFooterMenu));
    }
    setFooterMenuEnabled(false);
    initParameter(getSceneParameter());
}

void CCBSceneConnection::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneConnection::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneConnection::initParameter(CCObject* parameter)
{
    auto* dictionary = dynamic_cast<CCDictionary*>(parameter);
    auto* type = dictionary ? dynamic_cast<CCInteger*>(dictionary->objectForKey("scene_type")) : nullptr;
    if (!type || type->getValue() < 0 || type->getValue() >= static_cast<int>(sizeof kLines / sizeof kLines[0])) {
        return;
    }
    const Line& line = kLines[type->getValue()];
    m_navi = CCBTutorialNaviControler::tutorialNaviWithFrameNode(this, this, line.button);
    if (m_navi) {
        m_navi->setDelegate(this);
        m_navi->setMessage(CCLocalizedString(line.text, ""), line.face, 0);
    }
}

void CCBSceneConnection::pressedDialogButtonName(const std::string& name)
{
    playSE("se_00001");
    if (name == "tutorial1_ok") {
        setSeneOut("CCBSceneWarrior.ccbi");
    } else if (name == "tutorial2_ok") {
        setSeneOut("CCBSceneGacha.ccbi");
    } else if (name == "tutorialend_ok") {
        if (m_navi) {
            m_navi->close();
        }
        tutorialEnd();
    }
}

void CCBSceneConnection::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSeneOut(file ? file : "");
}

void CCBSceneConnection::tutorialEnd()
{
    picojson::object player;
    player["tutorial"] = picojson::value(static_cast<double>(kTutorialFinished));
    picojson::object body;
    body["player"] = picojson::value(player);
    httpRequest("update/user_info", &body, this, callfuncND_selector(CCBSceneConnection::onHttpClientCallback));
}

void CCBSceneConnection::onHttpClientCallback(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    player.tutorial = kTutorialFinished;
    save->setPlayerData(&player);
    setSeneOut(kHomeScene);
}

void CCBSceneConnection::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    if (m_navi) {
        m_navi->close();
    }
    setTouchEnabled(false);
    m_nextSceneName = file ? file : "";
    setFooterMenuEnabled(false);
    runTimeline(m_nextSceneName == kHomeScene ? "SceneOutLoad" : "SceneOut");
}

void CCBSceneConnection::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutLoad") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, getSceneParameter());
    }
}
