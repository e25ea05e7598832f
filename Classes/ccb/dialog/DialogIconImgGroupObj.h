#pragma once
// A dialog line of pictures: monster icons, sprites, thumbnails or the versus mark, in the
// order given, in rows of a fixed number (one row when it is 0), centred.

#include <string>
#include <vector>

#include "ccb/dialog/DialogItemBaseObj.h"

class DialogIconImgGroupObj : public DialogItemBaseObj {
public:
    static DialogIconImgGroupObj* create(engine::CCNode* dialog, const std::vector<engine::CCNode*>& nodes,
                                         const std::string& itemId, int columns = 0);
    void setSpacing(const engine::CCSize& spacing);
    void formationUpdate();
    // The pictures in row order (children of the item).
    const std::vector<engine::CCNode*>& getNodes() const { return m_nodes; }
    engine::CCSize getItemContentSize() override;

private:
    std::vector<engine::CCNode*> m_nodes;
    int m_columns = 0;
    engine::CCSize m_spacing{4.f, 4.f};
};
