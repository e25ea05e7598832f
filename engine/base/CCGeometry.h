#pragma once
// Points, sizes, rectangles, colours and blend functions.

#include <cmath>

namespace engine {

struct CCPoint {
    float x = 0.f;
    float y = 0.f;
    CCPoint() = default;
    CCPoint(float ax, float ay) : x(ax), y(ay) {}
    CCPoint operator+(const CCPoint& o) const { return {x + o.x, y + o.y}; }
    CCPoint operator-(const CCPoint& o) const { return {x - o.x, y - o.y}; }
    CCPoint operator-() const { return {-x, -y}; }
    CCPoint operator*(float a) const { return {x * a, y * a}; }
    CCPoint operator/(float a) const { return {x / a, y / a}; }
    bool equals(const CCPoint& o) const { return x == o.x && y == o.y; }
    bool operator==(const CCPoint& o) const { return equals(o); }
    bool operator!=(const CCPoint& o) const { return !equals(o); }
    float getLength() const { return std::sqrt(x * x + y * y); }
    float getDistance(const CCPoint& o) const { return (*this - o).getLength(); }
    void setPoint(float ax, float ay) { x = ax; y = ay; }
};

struct CCSize {
    float width = 0.f;
    float height = 0.f;
    CCSize() = default;
    CCSize(float w, float h) : width(w), height(h) {}
    CCSize operator*(float a) const { return {width * a, height * a}; }
    CCSize operator/(float a) const { return {width / a, height / a}; }
    bool equals(const CCSize& o) const { return width == o.width && height == o.height; }
    bool operator==(const CCSize& o) const { return equals(o); }
    bool operator!=(const CCSize& o) const { return !equals(o); }
    void setSize(float w, float h) { width = w; height = h; }
};

struct CCRect {
    CCPoint origin;
    CCSize size;
    CCRect() = default;
    CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    bool containsPoint(const CCPoint& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const CCRect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool equals(const CCRect& o) const { return origin.equals(o.origin) && size.equals(o.size); }
    bool operator==(const CCRect& o) const { return equals(o); }
};

inline CCPoint ccp(float x, float y) { return CCPoint(x, y); }
inline CCPoint ccpAdd(const CCPoint& a, const CCPoint& b) { return a + b; }
inline CCPoint ccpSub(const CCPoint& a, const CCPoint& b) { return a - b; }
inline CCPoint ccpMult(const CCPoint& a, float s) { return a * s; }
inline float ccpDistance(const CCPoint& a, const CCPoint& b) { return a.getDistance(b); }
inline float ccpLength(const CCPoint& a) { return a.getLength(); }
#define CCPointMake(x, y) engine::CCPoint((float)(x), (float)(y))
#define CCSizeMake(w, h) engine::CCSize((float)(w), (float)(h))
#define CCRectMake(x, y, w, h) engine::CCRect((float)(x), (float)(y), (float)(w), (float)(h))
extern const CCPoint CCPointZero;
extern const CCSize CCSizeZero;
extern const CCRect CCRectZero;

typedef unsigned char GLubyte;
typedef float GLfloat;
typedef unsigned int GLenum;

struct ccColor3B {
    GLubyte r = 0, g = 0, b = 0;
    bool operator==(const ccColor3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const ccColor3B& o) const { return !(*this == o); }
};
struct ccColor4B {
    GLubyte r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ccColor4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
struct ccColor4F {
    GLfloat r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ccColor4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
struct ccBlendFunc {
    GLenum src = 0;
    GLenum dst = 0;
    bool operator==(const ccBlendFunc& o) const { return src == o.src && dst == o.dst; }
};

inline ccColor3B ccc3(GLubyte r, GLubyte g, GLubyte b) { return ccColor3B{r, g, b}; }
inline ccColor4B ccc4(GLubyte r, GLubyte g, GLubyte b, GLubyte a) { return ccColor4B{r, g, b, a}; }
inline ccColor4F ccc4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { return ccColor4F{r, g, b, a}; }
inline ccColor4F ccc4FFromccc4B(ccColor4B c) { return ccColor4F{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

extern const ccColor3B ccWHITE;
extern const ccColor3B ccBLACK;
extern const ccColor3B ccRED;
extern const ccColor3B ccGREEN;
extern const ccColor3B ccBLUE;
extern const ccColor3B ccYELLOW;
extern const ccColor3B ccGRAY;

// GL blend factors, recorded only.
constexpr GLenum GL_ZERO = 0;
constexpr GLenum GL_ONE = 1;
constexpr GLenum GL_SRC_ALPHA = 0x0302;
constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum CC_BLEND_SRC = GL_ONE;
constexpr GLenum CC_BLEND_DST = GL_ONE_MINUS_SRC_ALPHA;

} // namespace engine
