#include "ccb/navi/CCBNaviCharaControler.h"

#include <algorithm>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBNaviCharaControler::kFacePicture = "images/tutorial/navi_face_%02d.png";

namespace {
const char* const kMessageItem = "info_1";
const int kDialogFrameType = 1;
}

float CCBNaviCharaControler::boxHeightForLines(int lines)
{
    return lines < 3 ? 45.f : lines <= 5 ? 90.f : 120.f;
}

void CCBNaviCharaControler::initNavi(DialogObjDelegate* dialogDelegate, const std::string& buttonName)
{
    m_dialogDelegate = dialogDelegate;
    if (m_dialog) {
        return;
    }
    m_dialog = DialogObj::dialogWithFrameNode(this, kDialogFrameType);
    m_dialog->setDelegate(this);
    m_dialog->addItemStringBox("", CCSize(kBoxWidth, boxHeightForLines(1)), kMessageItem);
    const DialogBtnSeting button{"OK", buttonName};
    m_dialog->addItemButtonGroupSetings(&button, 1, "button");
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    m_dialog->setPosition(CCPoint(window.width / 2.f, window.height / 2.f));
    addChild(m_dialog, 1);
}

void CCBNaviCharaControler::setMessage(const std::string& text, int face, int)
{
    if (!m_dialog) {
        return;
    }
    if (auto* box = dynamic_cast<DialogItemTextObj*>(m_dialog->getObjFromitemId(kMessageItem))) {
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        const CCSize size(kBoxWidth, boxHeightForLines(lines));
        box->setString(text.c_str());
        box->getLabelObj()->setDimensions(size);
        box->setContentSize(size);
    }
    m_dialog->formationUpdate();
    m_faceType = face;
    if (!m_face) {
        m_face = CCSprite::create();
        addChild(m_face, 0);
    }
    iconpictures::setWholePicture(m_face, iconpictures::format(kFacePicture, face));
    m_dialog->open();
}

void CCBNaviCharaControler::close()
{
    if (m_dialog) {
        m_dialog->close();
    }
}

void CCBNaviCharaControler::pressedDialogButtonName(const std::string& name)
{
    if (m_dialogDelegate) {
        m_dialogDelegate->pressedDialogButtonName(name);
    }
}

void CCBNaviCharaControler::completeDialogClose(CCObject*)
{
    if (m_delegate) {
        m_delegate->completeNaviCharaControlerClose();
    }
}

CCBTutorialNaviControler* CCBTutorialNaviControler::tutorialNaviWithFrameNode(CCNode* parent,
                                                                             DialogObjDelegate* dialogDelegate,
                                                                             const std::string& buttonName)
{
    if (!parent) {
        return nullptr;
    }
    CCBTutorialNaviControler* navi = create();
    navi->initNavi(dialogDelegate, buttonName);
    parent->addChild(navi);
    return navi;
}
