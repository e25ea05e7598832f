#pragma once
// The scene-file reader: builds the node tree of a version-5 scene file through the node
// loader library. For each node: create it through its class's loader, apply the loader's
// properties, bind the member, read the children, then tell the loaded hook. The document's
// timeline manager becomes the root's user object, and its autoplay timeline starts.
//
// A file that cannot be decoded yields no node at all. A class with no loader is logged
// ("no corresponding node loader for %s") and that node's subtree is skipped. Names that a
// target does not take (members, selectors, custom properties) are logged; the read goes on.
// Properties marked for desktop platforms (platform 2) are parsed and not applied.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/ccb/SceneFile.h"

namespace engine {

class CCNode;
class CCNodeLoader;
class CCNodeLoaderLibrary;
class CCNodeLoaderListener;
class CCBAnimationManager;
class CCBMemberVariableAssigner;
class CCBSelectorResolver;
class CCBValue;
class CCSpriteFrame;
class CCTexture2D;

struct CCBBlockData {
    SEL_MenuHandler selMenuHandler = nullptr;
    CCObject* target = nullptr;
};

struct CCBBlockCCControlData {
    SEL_CCControlHandler selCCControlHandler = nullptr;
    CCObject* target = nullptr;
    unsigned int controlEvents = 0;
};

class CCBReader : public CCObject {
public:
    // The assigner, resolver and listener (not retained) are asked after the targets themselves.
    explicit CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner = nullptr,
                       CCBSelectorResolver* resolver = nullptr, CCNodeLoaderListener* listener = nullptr);
    ~CCBReader() override;

    // The root node (autoreleased), or null when the file is missing or cannot be read. The
    // name is resolved through the file utilities' search paths; the parent size defaults to
    // the window size.
    CCNode* readNodeGraphFromFile(const char* fileName, CCObject* owner = nullptr);
    CCNode* readNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize);
    CCNode* readNodeGraphFromData(const unsigned char* data, size_t size, CCObject* owner,
                                  const CCSize& parentSize);

    // The timeline manager of the last document read.
    CCBAnimationManager* getAnimationManager() const { return m_pAnimationManager; }
    CCObject* getOwner() const { return m_pOwner; }
    CCNodeLoaderLibrary* getNodeLoaderLibrary() const { return m_pLibrary; }
    CCBMemberVariableAssigner* getCCBMemberVariableAssigner() const { return m_pAssigner; }
    CCBSelectorResolver* getCCBSelectorResolver() const { return m_pResolver; }
    // Why the last read gave no node.
    const std::string& getLastError() const { return m_lastError; }

    static float getResolutionScale();
    static void setResolutionScale(float scale);

    // For the loaders, while a node is read.
    CCSize containerSize(CCNode* parent) const;
    CCPoint absolutePosition(const SceneFields& position, CCNode* parent) const;
    CCSize absoluteSize(const SceneFields& size, CCNode* parent) const;
    // Selectors resolved on their targets (type 21 and 25 values); a name not taken is logged.
    CCBBlockData resolveBlock(const ScenePropertyView& block);
    CCBBlockCCControlData resolveBlockCCControl(const ScenePropertyView& block);
    // The root of another scene file, placed under the given parent (the ".ccb" extension the
    // editor records is read as ".ccbi"); null, logged, when it cannot be read.
    CCNode* readSubDocument(const std::string& fileName, CCNode* parent);
    // A frame of a sheet, or the whole picture when the sheet is empty; null when missing.
    static CCSpriteFrame* spriteFrameFor(const std::string& sheet, const std::string& frame);
    // The frame of a sprite-frame value, recorded as the node property's picture; a missing
    // picture is logged and gives null. An empty frame name gives null quietly.
    CCSpriteFrame* loadSpriteFrame(CCNode* node, const ScenePropertyView& property);
    // The texture of a texture value, recorded and logged the same way.
    CCTexture2D* loadTexture(CCNode* node, const ScenePropertyView& property);
    // The class name of the node being read (for messages); "" outside a read.
    const char* currentClassName() const { return m_currentClassName; }

private:
    // The document a name resolved to (the full path keys the decoded documents kept).
    CCNode* readFile(const std::string& name, const std::string& fullPath, CCObject* owner, const CCSize& parentSize);
    // The timeline manager keeps the document (when it has timelines) and uses its keyframes in place.
    CCNode* build(const SceneNodeTable& doc, CCObject* owner, const CCSize& parentSize, const std::string& path,
                  const std::string& fullPath, std::shared_ptr<const SceneNodeTable> shared);
    // The node at index of the document being built, with its subtree.
    CCNode* readNode(size_t index, CCNode* parent);
    void assignMember(int memberTarget, const char* memberName, CCNode* node);
    // The loader of a class name of the document being built (a document names few classes).
    CCNodeLoader* loaderFor(uint32_t className);
    void assignCustomProperty(CCNode* node, const ScenePropertyView& property);
    CCObject* targetFor(int target) const;
    template <class Handler>
    Handler resolveSelector(CCObject* target, const SceneText& name,
                            Handler (CCBSelectorResolver::*resolve)(CCObject*, const char*));
    bool fail(const std::string& path, const std::string& why);

    CCNodeLoaderLibrary* m_pLibrary;
    CCBMemberVariableAssigner* m_pAssigner;
    CCBSelectorResolver* m_pResolver;
    CCNodeLoaderListener* m_pListener;
    CCObject* m_pOwner = nullptr;
    CCNode* m_pRoot = nullptr;
    CCBAnimationManager* m_pAnimationManager = nullptr;
    const char* m_currentClassName = "";  // in the document being built
    const SceneNodeTable* m_document = nullptr;  // while building
    // The document's class names looked up last, by string index and its low bits.
    static constexpr size_t kLoaderSlots = 8;
    std::array<std::pair<uint32_t, CCNodeLoader*>, kLoaderSlots> m_loaderSlots{};
    std::string m_lastError;
    // The full paths of the documents being read, outermost first (a document that includes
    // itself is refused). The callers up the stack own the texts.
    static constexpr size_t kMaxDocumentNesting = 16;
    std::array<std::string_view, kMaxDocumentNesting> m_documentChain;
    size_t m_documentDepth = 0;
};

} // namespace engine
