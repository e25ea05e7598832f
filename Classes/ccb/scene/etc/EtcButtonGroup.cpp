#include "ccb/scene/etc/EtcButtonGroup.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCArray.h"

using namespace engine;

namespace etc_buttons {

namespace {

const char* const kButtonFile = "interface/sceneparts/CCBScenePartsButtonBig.ccbi";

template <class Button, class Action>
void forEachButton(CCNode* group, Action action)
{
    if (!group || !group->getChildren()) {
        return;
    }
    for (CCObject* child : *group->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child)) {
            action(button);
        }
    }
}

} // namespace

void addBigButtons(CCNode* group, const char* const (&textKeys)[2], CCBScenePartsListButtonDelegate* delegate)
{
    if (!group) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        auto* button = dynamic_cast<CCBScenePartsButtonBig*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kButtonFile));
        if (!button) {
            continue;
        }
        button->setString(CCLocalizedString(textKeys[i], ""));
        button->setPosition(CCPoint(160.f, 317.f - 65.f * i));
        button->setUserTag(i);
        button->setDelegate(delegate);
        group->addChild(button);
    }
    playOnButtons(group, "SceneIn");
}

void playOnButtons(CCNode* group, const char* timeline)
{
    forEachButton<CCBScenePartsListButton>(
        group, [timeline](CCBScenePartsListButton* button) { button->runAnimationsForSequenceNamed(timeline, 0.f); });
}

void setButtonsEnabled(CCNode* group, bool enabled)
{
    forEachButton<CCBScenePartsButtonBig>(
        group, [enabled](CCBScenePartsButtonBig* button) { button->setButtonEnable(enabled); });
}

} // namespace etc_buttons
