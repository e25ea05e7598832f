#include "sprite/OptionNode.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemSliderObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/KvSaveDataManager.h"

using namespace engine;

namespace {

constexpr int kDialogFrameType = 1;
constexpr float kTogglePadding = 15.f;

const char kBgmSlider[] = "bgm_volume";
const char kSeSlider[] = "se_volume";
const char kConfirmAllTargets[] = "option_item6";
const char kToggleGroup[] = "option_toggle";

std::string optionNodeText(const char* key)
{
    return CCLocalizedString(key, nullptr);
}

} // namespace

void OptionNode::openOptionDialog(bool, bool withToggles, int animeType)
{
    openDialog(false, withToggles, animeType);
}

void OptionNode::openOptionDialogPvp(bool, bool, int animeType)
{
    openDialog(true, false, animeType);
}

void OptionNode::openDialog(bool pvp, bool withToggles, int animeType)
{
    if (m_dialog) {
        return;
    }
    const SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    m_dialog = DialogObj::dialogWithFrameNode(this, kDialogFrameType, animeType);
    m_dialog->setDelegate(this);
    m_dialog->addItemSlider(optionNodeText(kBgmSlider), kBgmSlider, option.bgmVolume);
    m_dialog->addItemSlider(optionNodeText(kSeSlider), kSeSlider, option.seVolume);
    const DialogBtnSeting sound[] = {{optionNodeText("se_on"), "se_on"}, {optionNodeText("se_off"), "se_off"}};
    m_dialog->addItemButtonGroupSetings(sound, 2, "sound");
    if (!pvp) {
        const DialogBtnSeting arrangement[] = {{optionNodeText("arrange_normal"), "arrange_normal"},
                                               {optionNodeText("arrange_list"), "arrange_list"}};
        m_dialog->addItemButtonGroupSetings(arrangement, 2, "arrangement");
    }
    m_dialog->addItemCheckBoxSetings(optionNodeText("OPTIONNODE_211_0"), kConfirmAllTargets, kConfirmAllTargets,
                                     option.battleFlag3)
        ->setDelegate(this);
    if (withToggles && !pvp) {
        m_dialog->addItemToggleBoxSetingsPading(optionNodeText("toggle1"), "toggle1", kTogglePadding, kToggleGroup,
                                                option.optionFlag1)
            ->setDelegate(this);
        m_dialog->addItemToggleBoxSetingsPading(optionNodeText("toggle2"), "toggle2", kTogglePadding, kToggleGroup,
                                                !option.optionFlag1)
            ->setDelegate(this);
    }
    const DialogBtnSeting back[] = {{optionNodeText("option_back"), "option_back"}};
    m_dialog->addItemButtonGroupSetings(back, 1, "back");
    addChild(m_dialog);
    m_dialog->open();
}

void OptionNode::closeOptionDialog(bool)
{
    if (!m_dialog) {
        return;
    }
    m_dialog->removeFromParentAndCleanup(true);
    m_dialog = nullptr;
}

CCSize OptionNode::getDialogSize() const
{
    return m_dialog ? m_dialog->getFrameSize() : CCSize();
}

CCPoint OptionNode::getDialogPosition() const
{
    return m_dialog ? m_dialog->getPosition() : CCPoint();
}

void OptionNode::update(float)
{
    syncSliders();
}

void OptionNode::changeSlider()
{
    syncSliders();
}

void OptionNode::syncSliders()
{
    if (!m_dialog) {
        return;
    }
    auto* bgm = dynamic_cast<DialogItemSliderObj*>(m_dialog->getObjFromitemId(kBgmSlider));
    auto* se = dynamic_cast<DialogItemSliderObj*>(m_dialog->getObjFromitemId(kSeSlider));
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveOptionData& option = save->getSaveOptionData();
    const int bgmVolume = bgm ? bgm->getValue() : option.bgmVolume;
    const int seVolume = se ? se->getValue() : option.seVolume;
    if (bgmVolume == option.bgmVolume && seVolume == option.seVolume) {
        return;
    }
    option.bgmVolume = bgmVolume;
    option.seVolume = seVolume;
    save->saveOptionData();
    CriManager::sharedCriManager()->updateVolume();
}

void OptionNode::pressedDialogButtonName(const std::string& name)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveOptionData& option = save->getSaveOptionData();
    if (name == "se_on" || name == "se_off") {
        option.seSwitch = name == "se_on" ? 1 : 0;
        save->saveOptionData();
        CriManager::sharedCriManager()->refreshSoundVolume();
    } else if (name == "arrange_normal" || name == "arrange_list") {
        option.listArrangement = name == "arrange_list" ? 1 : 0;
        save->saveOptionData();
    } else if (name == "option_back") {
        closeOptionDialog();
        if (m_delegate) {
            m_delegate->closeOption(this);
        }
    }
}

void OptionNode::pressedDialogCheckBox(CCObject* box)
{
    auto* item = dynamic_cast<DialogItemCheckBox*>(dynamic_cast<CCNode*>(box) ? dynamic_cast<CCNode*>(box)->getParent() : nullptr);
    if (!item || item->getItemId() != kConfirmAllTargets) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().battleFlag3 = item->getCheck();
    save->saveOptionData();
}

void OptionNode::pressedDialogToggleBox(CCObject* box)
{
    auto* item = dynamic_cast<DialogItemToggleBox*>(dynamic_cast<CCNode*>(box) ? dynamic_cast<CCNode*>(box)->getParent() : nullptr);
    if (!item || item->getGroupId() != kToggleGroup) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().optionFlag1 = item->getItemId() == "toggle1";
    save->saveOptionData();
}
