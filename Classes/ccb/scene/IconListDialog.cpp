#include "ccb/scene/IconListDialog.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"

using namespace engine;

const std::vector<DialogBtnSeting>& IconListDialog::monsterSortButtons()
{
    static const std::vector<DialogBtnSeting> buttons = {
        {"CCBSCENEPARTSCAPTION_119_0", "dialog_sort_favorite"}, {"CCBSCENEPARTSCAPTION_120_0", "dialog_sort_no"},
        {"CCBSCENEPARTSCAPTION_121_0", "dialog_sort_get"},      {"CCBSCENEPARTSCAPTION_122_0", "dialog_sort_level"},
        {"CCBSCENEPARTSCAPTION_133_0", "dialog_sort_mtype"},    {"CCBSCENEPARTSCAPTION_123_0", "dialog_sort_rarity"},
        {"CCBSCENEPARTSCAPTION_124_0", "dialog_sort_type"},     {"HP", "dialog_sort_hp"},
        {"MP", "dialog_sort_mp"},                               {"CCBSCENEPARTSCAPTION_127_0", "dialog_sort_atk"},
        {"CCBSCENEPARTSCAPTION_128_0", "dialog_sort_def"},      {"CCBSCENEPARTSCAPTION_129_0", "dialog_sort_spd"},
        {"CCBSCENEPARTSCAPTION_130_0", "dialog_sort_int"},
    };
    return buttons;
}

const std::vector<DialogBtnSeting>& IconListDialog::refinementButtons()
{
    static const std::vector<DialogBtnSeting> buttons = {
        {"CCBSCENETUTORIALICONLIST_662_0", "dialog_ref_all"},   {"CCBSCENETUTORIALICONLIST_663_0", "dialog_ref_gi"},
        {"CCBSCENETUTORIALICONLIST_664_0", "dialog_ref_go"},    {"CCBSCENETUTORIALICONLIST_665_0", "dialog_ref_syoku"},
        {"CCBSCENETUTORIALICONLIST_666_0", "dialog_ref_kan"},   {"CCBSCENETUTORIALICONLIST_667_0", "dialog_ref_gun"},
        {"CCBSCENETUTORIALICONLIST_668_0", "dialog_ref_item"},
    };
    return buttons;
}

IconListDialog::~IconListDialog()
{
    if (m_dialog) {
        m_dialog->setDelegate(nullptr);
        m_dialog->release();
    }
}

void IconListDialog::discard()
{
    if (m_dialog) {
        m_dialog->setDelegate(nullptr);
        m_dialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_dialog);
    }
    m_group = nullptr;
}

DialogObj* IconListDialog::build(CCBSceneLayer* scene, const std::vector<DialogBtnSeting>& buttons, int selected)
{
    discard();
    m_dialog = DialogObj::dialogWithFrameNode(scene, 1, kDialogAnimeSlideFromRight);
    m_dialog->retain();
    m_dialog->setDelegate(scene);
    m_group = m_dialog->addItemSortButtonGroupSetings(buttons.data(), static_cast<int>(buttons.size()), selected,
                                                      "button");
    return m_dialog;
}

void IconListDialog::addRefinementClose()
{
    m_dialog->addItemString("", "space");
    DialogCustomBtnSeting close[] = {
        {"CCBSCENETUTORIALICONLIST_677_0", "dialog_refinement_close", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_dialog->addItemButtonGroupSetings(close, 1, "button");
}

void IconListDialog::show(CCBSceneLayer* scene, CCNode* parent, const CCPoint& at)
{
    m_dialog->setExtraFrameSize(CCSize(10.f, 10.f));
    m_dialog->setPosition(at);
    (parent ? parent : static_cast<CCNode*>(scene))->addChild(m_dialog);
    scene->setTouchEnabled(false);
    m_dialog->open();
}

bool IconListDialog::isOpen() const
{
    return m_dialog && m_dialog->isOpen();
}

void IconListDialog::close()
{
    if (isOpen()) {
        m_dialog->close();
    }
}
