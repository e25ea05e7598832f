#include "sprite/OptionNode.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/KvSaveDataManager.h"

using namespace engine;

namespace {

constexpr int kDialogFrameType = 1;

} // namespace

void OptionNode::openOptionDialog(bool, bool, int animeType)
{
    if (m_dialog) {
        return;
    }
    m_dialog = DialogObj::dialogWithFrameNode(this, kDialogFrameType, animeType);
    m_dialog->setDelegate(this);
    const DialogBtnSeting sound[] = {{CCLocalizedString("se_on", nullptr), "se_on"},
                                     {CCLocalizedString("se_off", nullptr), "se_off"}};
    const DialogBtnSeting arrangement[] = {{CCLocalizedString("arrange_normal", nullptr), "arrange_normal"},
                                           {CCLocalizedString("arrange_list", nullptr), "arrange_list"}};
    const DialogBtnSeting back[] = {{CCLocalizedString("option_back", nullptr), "option_back"}};
    m_dialog->addItemButtonGroupSetings(sound, 2, "sound");
    m_dialog->addItemButtonGroupSetings(arrangement, 2, "arrangement");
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

void OptionNode::update(float) {}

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
