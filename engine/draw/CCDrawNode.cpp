#include "engine/draw/CCDrawNode.h"

#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCDrawNode* CCDrawNode::create()
{
    return initAndAutorelease<CCDrawNode>([](CCDrawNode* n) { return n->init(); });
}

void CCDrawNode::drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color)
{
    m_primitives.push_back(DrawNodePrimitive{DrawNodePrimitive::Segment, {from, to}, color, radius, color});
}

void CCDrawNode::drawPolygon(CCPoint* vertices, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                             const ccColor4F& borderColor)
{
    if (!vertices || count == 0) {
        return;
    }
    m_primitives.push_back(DrawNodePrimitive{DrawNodePrimitive::Polygon,
                                             std::vector<CCPoint>(vertices, vertices + count), fillColor,
                                             borderWidth, borderColor});
}

} // namespace engine
