#pragma once
// A node of drawn primitives. Nothing is rasterised: each polygon and segment is recorded in
// the order drawn, so tests can read the points and colours.

#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"

namespace engine {

struct DrawNodePrimitive {
    enum Kind { Polygon, Segment };
    Kind kind;
    std::vector<CCPoint> points;  // the polygon's vertices, or the segment's two ends
    ccColor4F fillColor;          // polygon fill, or the segment's colour
    float width;                  // polygon border width, or the segment's radius
    ccColor4F borderColor;        // polygons only
};

class CCDrawNode : public CCNode, public CCBlendProtocol {
public:
    CCDrawNode() = default;
    ~CCDrawNode() override = default;
    static CCDrawNode* create();

    void drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color);
    void drawPolygon(CCPoint* vertices, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                     const ccColor4F& borderColor);
    void clear() { m_primitives.clear(); }
    const std::vector<DrawNodePrimitive>& getPrimitives() const { return m_primitives; }

    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

private:
    std::vector<DrawNodePrimitive> m_primitives;
    ccBlendFunc m_blendFunc{CC_BLEND_SRC, CC_BLEND_DST};
};

} // namespace engine
