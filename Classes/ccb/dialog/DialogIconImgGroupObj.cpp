#include "ccb/dialog/DialogIconImgGroupObj.h"

#include <algorithm>

#include "ccb/dialog/DialogNodeUtil.h"

using namespace engine;

namespace {

// The node's size as the row sees it, its scale applied.
CCSize shownSize(CCNode* node)
{
    const CCSize& size = node->getContentSize();
    return CCSize(size.width * node->getScaleX(), size.height * node->getScaleY());
}

} // namespace

DialogIconImgGroupObj* DialogIconImgGroupObj::create(CCNode* dialog, const std::vector<CCNode*>& nodes,
                                                     const std::string& itemId, int columns)
{
    auto* item = new DialogIconImgGroupObj();
    item->autorelease();
    item->m_columns = columns;
    for (CCNode* node : nodes) {
        if (node) {
            item->addChild(node);
            item->m_nodes.push_back(node);
        }
    }
    item->formationUpdate();
    item->initWithNode(dialog, itemId);
    return item;
}

void DialogIconImgGroupObj::setSpacing(const CCSize& spacing)
{
    m_spacing = spacing;
    formationUpdate();
}

void DialogIconImgGroupObj::formationUpdate()
{
    const size_t columns = m_columns > 0 ? static_cast<size_t>(m_columns) : std::max<size_t>(m_nodes.size(), 1);
    float cellWidth = 0.f;
    float cellHeight = 0.f;
    for (CCNode* node : m_nodes) {
        cellWidth = std::max(cellWidth, shownSize(node).width);
        cellHeight = std::max(cellHeight, shownSize(node).height);
    }
    const size_t rows = (m_nodes.size() + columns - 1) / columns;
    const size_t used = std::min(columns, m_nodes.size());
    float width = used * cellWidth + (used > 1 ? (used - 1) * m_spacing.width : 0.f);
    float height = rows * cellHeight + (rows > 1 ? (rows - 1) * m_spacing.height : 0.f);
    setContentSize(CCSize(width, height));
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        CCNode* node = m_nodes[i];
        size_t row = i / columns;
        size_t inRow = std::min(columns, m_nodes.size() - row * columns);
        float rowWidth = inRow * cellWidth + (inRow > 1 ? (inRow - 1) * m_spacing.width : 0.f);
        float x = -rowWidth / 2 + cellWidth / 2 + (i % columns) * (cellWidth + m_spacing.width);
        float y = height / 2 - cellHeight / 2 - row * (cellHeight + m_spacing.height);
        placeCentred(node, shownSize(node), CCPoint(x, y));
    }
}

CCSize DialogIconImgGroupObj::getItemContentSize()
{
    return getContentSize();
}
