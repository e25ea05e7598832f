#pragma once
// The navigation character with its one-button dialog: setMessage puts the text in the
// dialog's box "info_1" (172 wide; 45, 90 or 120 high for under 3, 3 to 5 and over 5 lines),
// shows the face and opens the dialog; its button's press goes to the dialog delegate under
// the button's name, and once the navigator has closed its delegate hears of it.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "engine/core/CCNode.h"

class DialogObj;
namespace engine {
class CCSprite;
}

class CCBNaviCharaControlerDelegate {
public:
    virtual ~CCBNaviCharaControlerDelegate() = default;
    virtual void completeNaviCharaControlerClose() {}
};

class CCBNaviCharaControler : public engine::CCNode, public DialogObjDelegate {
public:
    static const char* const kFacePicture;  // "images/tutorial/navi_face_%02d.png" of the face type
    static const int kBoxWidth = 172;

    CCBNaviCharaControler() = default;
    ~CCBNaviCharaControler() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBNaviCharaControler)

    // Builds the dialog (once) with its text box and the one button of that name.
    void initNavi(DialogObjDelegate* dialogDelegate, const std::string& buttonName);
    void setMessage(const std::string& text, int face, int unused);
    void setDelegate(CCBNaviCharaControlerDelegate* delegate) { m_delegate = delegate; }
    CCBNaviCharaControlerDelegate* getDelegate() const { return m_delegate; }
    void close();

    DialogObj* getDialog() const { return m_dialog; }
    engine::CCSprite* getFace() const { return m_face; }
    int getFaceType() const { return m_faceType; }
    // The box height for a text of that many lines.
    static float boxHeightForLines(int lines);

    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;

private:
    DialogObj* m_dialog = nullptr;            // child
    engine::CCSprite* m_face = nullptr;       // child
    DialogObjDelegate* m_dialogDelegate = nullptr;
    CCBNaviCharaControlerDelegate* m_delegate = nullptr;
    int m_faceType = 0;
};

CCB_DECLARE_LOADER(CCBNaviCharaControlerLoader, CCBNaviCharaControler, engine::CCNodeLoader);

// The tutorial's navigator, made on its parent by its factory.
class CCBTutorialNaviControler : public CCBNaviCharaControler {
public:
    CCB_CREATE_WITHOUT_INIT(CCBTutorialNaviControler)
    static CCBTutorialNaviControler* tutorialNaviWithFrameNode(engine::CCNode* parent, DialogObjDelegate* dialogDelegate,
                                                              const std::string& buttonName);
};
