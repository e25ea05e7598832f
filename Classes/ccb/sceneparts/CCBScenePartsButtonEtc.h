#pragma once
// The other-menu row: a button with its name and one of sixteen menu icons.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

struct BoundMember;

namespace engine {
class CCControl;
class CCSprite;
}

class CCBScenePartsButtonEtc : public CCBScenePartsSimpleButton {
public:
    CCBScenePartsButtonEtc() = default;
    ~CCBScenePartsButtonEtc() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonEtc)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setContentType(int type) { m_contentType = type; }
    int getContentType() const { return m_contentType; }
    void setSelect(bool) {}
    bool getSelect() const { return m_selected; }
    void myUpdate() {}
    void setMapState() {}
    void setAreaState() {}
    void reset() {}
    // Hides the file's sixteen icons and adds the picture of the index (0 to 15) on top.
    void setButtonIcon(int index);
    engine::CCLabelBMFont* getNameLabel() const { return m_ccbNameNode; }
    engine::CCNode* getIcons() const { return _ccbIcons; }
    // The control under the button node (its first child), else the row's button.
    engine::CCControl* getControl() const;

private:
    std::vector<BoundMember> boundMembers();

    engine::CCNode* m_ccbOffsetNode = nullptr;
    engine::CCNode* m_ccbButtonNode = nullptr;
    engine::CCLabelBMFont* m_ccbNameNode = nullptr;
    engine::CCNode* _ccbIcons = nullptr;
    engine::CCSprite* m_icon = nullptr;  // the last added, a child of the icons node
    int m_contentType = 0;
    bool m_selected = false;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonEtcLoader, CCBScenePartsButtonEtc, engine::CCNodeLoader);
