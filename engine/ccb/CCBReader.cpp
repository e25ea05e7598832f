#include "engine/ccb/CCBReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "engine/base/CCLog.h"
#include "engine/base/KindCast.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBFile.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/ccb/CCBUnits.h"
#include "engine/ccb/CCBValue.h"
#include "engine/ccb/CCNodeLoader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/CCNodeLoaderListener.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

namespace {

constexpr int kDesktopPlatform = 2;

// The custom-property form of a value; null for kinds that have none.
CCBValue* customValue(const ScenePropertyView& p)
{
    const SceneFields& v = p.value;
    switch (v.type) {
    case kSceneInteger:
    case kSceneIntegerLabeled: return CCBValue::create(v.i[0]);
    case kSceneFloat:
    case kSceneDegrees: return CCBValue::create(v.f[0]);
    case kSceneFloatScale: return CCBValue::create(ccbAbsoluteScale(v.f[0], v.i[0]));
    case kSceneCheck: return CCBValue::create(v.b[0]);
    case kSceneByte: return CCBValue::create(v.bytes[0]);
    case kSceneString:
    case kSceneText:
    case kSceneFontTTF:
    case kSceneFntFile:
    case kSceneTexture:
    case kSceneCCBFile: return CCBValue::create(p.text(0).str());
    default: return nullptr;
    }
}

// "dir/name.ccb" -> "dir/name.ccbi": the editor records its source files' names.
std::string publishedName(const std::string& name)
{
    size_t slash = name.find_last_of('/');
    size_t dot = name.find_last_of('.');
    std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? name.substr(0, dot) : name;
    return stem + ".ccbi";
}

// What identifies a file's contents without reading it: which file, its size and its times
// (to the nanosecond). A file written again reads as another stamp.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};
    struct timespec changed = {};

    // The file a name resolves to.
    static bool of(const std::string& name, FileStamp& out)
    {
        struct stat st;
        if (!CCFileUtils::sharedFileUtils()->fileStatus(name, st) || !S_ISREG(st.st_mode)) {
            return false;
        }
        out.device = st.st_dev;
        out.inode = st.st_ino;
        out.size = st.st_size;
        out.modified = st.st_mtim;
        out.changed = st.st_ctim;
        return true;
    }
    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A run of a document's properties.
struct PropertySpan {
    const ScenePropertyRecord* first;
    const ScenePropertyRecord* last;
    const ScenePropertyRecord* begin() const { return first; }
    const ScenePropertyRecord* end() const { return last; }
};

// Decoded documents by full path, the most recently used last, each with the stamp of the file
// it came from: a file changed on disk is decoded again. The engine's purge of cached data
// empties it.
class DocumentCache {
public:
    static DocumentCache& shared()
    {
        static DocumentCache cache;
        cache.ensurePurgeHook();
        return cache;
    }

    std::shared_ptr<const SceneNodeTable> find(const std::string& path, const FileStamp& stamp)
    {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].path != path) {
                continue;
            }
            if (!(m_entries[i].stamp == stamp)) {
                m_bytes -= m_entries[i].bytes;
                m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
                return nullptr;
            }
            std::rotate(m_entries.begin() + static_cast<std::ptrdiff_t>(i),
                        m_entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_entries.end());
            return m_entries.back().doc;
        }
        return nullptr;
    }

    void add(const std::string& path, const FileStamp& stamp, size_t bytes, std::shared_ptr<const SceneNodeTable> doc)
    {
        if (bytes > kMaxBytes) {
            return;
        }
        while (!m_entries.empty() && (m_entries.size() >= kMaxDocuments || m_bytes + bytes > kMaxBytes)) {
            m_bytes -= m_entries.front().bytes;
            m_entries.erase(m_entries.begin());
        }
        m_entries.push_back({path, stamp, bytes, std::move(doc)});
        m_bytes += bytes;
    }

    void clear()
    {
        m_entries.clear();
        m_bytes = 0;
    }

private:
    static constexpr size_t kMaxDocuments = 32;
    static constexpr size_t kMaxBytes = 4u << 20;  // of file bytes; decoded they take several times more

    struct Entry {
        std::string path;
        FileStamp stamp;
        size_t bytes;
        std::shared_ptr<const SceneNodeTable> doc;
    };

    void ensurePurgeHook()
    {
        // A fresh director (tests reset it) needs the hook again.
        CCDirector* director = CCDirector::sharedDirector();
        if (director->m_uID != m_hookedDirector) {
            m_hookedDirector = director->m_uID;
            director->addPurgeHook("CCBReader", [] { shared().clear(); });
        }
    }

    std::vector<Entry> m_entries;
    size_t m_bytes = 0;
    unsigned int m_hookedDirector = 0;
};

} // namespace

CCBReader::CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner, CCBSelectorResolver* resolver,
                     CCNodeLoaderListener* listener)
    : m_pLibrary(library), m_pAssigner(assigner), m_pResolver(resolver), m_pListener(listener)
{
    CC_SAFE_RETAIN(m_pLibrary);
}

CCBReader::~CCBReader()
{
    CC_SAFE_RELEASE(m_pAnimationManager);
    CC_SAFE_RELEASE(m_pLibrary);
}

float CCBReader::getResolutionScale() { return ccbResolutionScale(); }
void CCBReader::setResolutionScale(float scale) { ccbSetResolutionScale(scale); }

bool CCBReader::fail(const std::string& path, const std::string& why)
{
    m_lastError = path + ": " + why;
    Log::writef(LogLevel::Error, "ccb", "cannot read scene file %s", m_lastError.c_str());
    return false;
}

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName, CCObject* owner)
{
    return readNodeGraphFromFile(fileName, owner, CCDirector::sharedDirector()->getWinSize());
}

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize)
{
    CCFileUtils::LookupScope lookups;
    const std::string name = fileName ? fileName : "";
    return readFile(name, name.empty() ? name : CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str()),
                    owner, parentSize);
}

CCNode* CCBReader::readFile(const std::string& name, const std::string& fullPath, CCObject* owner,
                            const CCSize& parentSize)
{
    DocumentCache& cache = DocumentCache::shared();
    FileStamp stamp;
    const bool stamped = FileStamp::of(name, stamp);
    std::shared_ptr<const SceneNodeTable> doc = stamped ? cache.find(fullPath, stamp) : nullptr;
    if (!doc) {
        unsigned long size = 0;
        std::unique_ptr<unsigned char[]> data(
            name.empty() ? nullptr : CCFileUtils::sharedFileUtils()->getFileData(name.c_str(), "rb", &size));
        if (!data) {
            fail(name, "missing or unreadable");
            return nullptr;
        }
        auto decoded = std::make_shared<SceneNodeTable>();
        std::string error;
        if (!decodeSceneFile(data.get(), size, *decoded, error)) {
            fail(name, error);
            return nullptr;
        }
        if (stamped && static_cast<off_t>(size) == stamp.size) {
            cache.add(fullPath, stamp, size, decoded);
        }
        doc = std::move(decoded);
    }
    return build(*doc, owner, parentSize, name, fullPath, doc);
}

CCNode* CCBReader::readNodeGraphFromData(const unsigned char* data, size_t size, CCObject* owner,
                                         const CCSize& parentSize)
{
    CCFileUtils::LookupScope lookups;
    auto doc = std::make_shared<SceneNodeTable>();
    std::string error;
    if (!decodeSceneFile(data, size, *doc, error)) {
        fail("(data)", error);
        return nullptr;
    }
    CCNode* root = build(*doc, owner, parentSize, "", "", doc);
    if (doc.use_count() > 1) {
        // The timeline manager keeps the sequences and timelines; the nodes and properties are done with.
        doc->nodes = {};
        doc->propertyBlocks = {};
    }
    return root;
}

CCNode* CCBReader::build(const SceneNodeTable& doc, CCObject* owner, const CCSize& parentSize, const std::string& path,
                         const std::string& fullPath, std::shared_ptr<const SceneNodeTable> shared)
{
    m_lastError.clear();
    m_pOwner = owner;
    m_pRoot = nullptr;
    CC_SAFE_RELEASE(m_pAnimationManager);
    m_pAnimationManager = new CCBAnimationManager();
    m_pAnimationManager->setDocumentPath(path);
    m_pAnimationManager->setOwner(owner);
    m_pAnimationManager->setRootContainerSize(parentSize);
    m_pAnimationManager->setAutoPlaySequenceId(doc.autoplaySequenceId);
    // The document's sequences and timelines are used in place: the manager holds the document
    // if it has any.
    if (!doc.sequences.empty()) {
        m_pAnimationManager->setSequences(std::shared_ptr<const std::vector<SceneSequence>>(shared, &doc.sequences));
    }
    if (!doc.timelines.empty()) {
        m_pAnimationManager->keepDocument(std::move(shared));
    }

    const bool chained = m_documentDepth < kMaxDocumentNesting;
    if (chained) {
        m_documentChain[m_documentDepth++] = fullPath;
    }
    m_document = &doc;
    m_loaderSlots.fill({UINT32_MAX, nullptr});
    CCNode* root = doc.nodes.empty() ? nullptr : readNode(0, nullptr);
    m_document = nullptr;
    m_currentClassName = "";
    if (chained) {
        --m_documentDepth;
    }
    if (!root) {
        m_pAnimationManager->setRootNode(nullptr);
        if (m_lastError.empty()) {
            m_lastError = path + ": the root node was not created";
        }
        return nullptr;
    }
    m_pAnimationManager->setRootNode(root);
    root->setUserObject(m_pAnimationManager);
    if (doc.autoplaySequenceId != -1) {
        m_pAnimationManager->runAnimationsForSequenceIdTweenDuration(doc.autoplaySequenceId, 0.f);
    }
    return root;
}

CCObject* CCBReader::targetFor(int target) const
{
    switch (target) {
    case kSceneTargetDocumentRoot: return m_pRoot;
    case kSceneTargetOwner: return m_pOwner;
    default: return nullptr;
    }
}

CCNode* CCBReader::readNode(size_t index, CCNode* parent)
{
    const SceneNodeTable& doc = *m_document;
    const SceneNodeRecord& data = doc.nodes[index];
    const SceneText className = doc.string(data.className);
    const ScenePropertyRecord* properties = doc.propertyBlocks[data.propertyBlock].data() + data.firstProperty;
    static const std::vector<SceneNodeAnimation> kNoTimelines;
    const std::vector<SceneNodeAnimation>& timelines =
        data.timelines < 0 ? kNoTimelines : doc.timelines[static_cast<size_t>(data.timelines)];
    CCNodeLoader* loader = loaderFor(data.className);
    if (!loader) {
        Log::writef(LogLevel::Error, "ccb", "no corresponding node loader for %s", className.c_str());
        return nullptr;
    }
    m_currentClassName = className.c_str();
    CCNode* node = loader->loadCCNode(parent, this);
    if (!node) {
        Log::writef(LogLevel::Error, "ccb", "the loader of %s made no node", className.c_str());
        return nullptr;
    }
    if (!m_pRoot) {
        m_pRoot = node;
        m_pAnimationManager->setRootNode(node);
    }

    m_pAnimationManager->addNodeTimelines(node, timelines);
    // A node animates few properties: a scan of its timelines costs less than a set of names.
    auto animated = [&timelines](const SceneText& name) {
        for (const SceneNodeAnimation& anim : timelines) {
            for (const SceneAnimatedProperty& prop : anim.properties) {
                if (name == prop.name) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const ScenePropertyRecord& record : PropertySpan{properties, properties + data.propertyCount}) {
        if (record.platform == kDesktopPlatform) {
            continue;
        }
        const ScenePropertyView prop{doc.string(record.name), record.value, doc};
        if (!timelines.empty() && animated(prop.name)) {
            m_pAnimationManager->setBaseValue(node, prop.name.str(), prop.sceneValue());
        }
        if (!loader->onHandleProperty(node, parent, prop, this)) {
            assignCustomProperty(node, prop);
        }
    }
    loader->onPropertiesApplied(node);

    bool replaced = false;
    if (auto* file = kindCast<CCBFile>(node)) {
        CCNode* embedded = file->getCCBFileNode();
        if (!embedded) {
            if (m_pRoot == node) {
                m_pRoot = nullptr;
            }
            m_pAnimationManager->moveAnimationsFromNode(file, nullptr);
            return nullptr;
        }
        embedded->setPosition(file->getPosition());
        embedded->setRotationX(file->getRotationX());
        embedded->setRotationY(file->getRotationY());
        embedded->setScaleX(file->getScaleX());
        embedded->setScaleY(file->getScaleY());
        embedded->setVisible(file->isVisible());
        if (m_pRoot == node) {
            m_pRoot = embedded;
            m_pAnimationManager->setRootNode(embedded);
        }
        m_pAnimationManager->moveAnimationsFromNode(file, embedded);
        file->setCCBFileNode(nullptr);  // the autorelease pool keeps it until it has a parent
        node = embedded;
        replaced = true;
    }

    if (data.memberTarget != kSceneTargetNone && !doc.string(data.memberName).empty()) {
        const SceneText memberName = doc.string(data.memberName);
        node->setLookupName(memberName.str());
        m_currentClassName = className.c_str();
        assignMember(data.memberTarget, memberName.c_str(), node);
    }
    const ScenePropertyRecord* extras = properties + data.propertyCount;
    for (const ScenePropertyRecord& record : PropertySpan{extras, extras + data.extraCount}) {
        if (record.platform != kDesktopPlatform) {
            m_currentClassName = className.c_str();
            assignCustomProperty(node, ScenePropertyView{doc.string(record.name), record.value, doc});
        }
    }
    size_t child = index + 1;
    for (uint32_t c = 0; c < data.childCount; ++c) {
        if (CCNode* made = readNode(child, node)) {
            node->addChild(made);
        }
        child += doc.nodes[child].subtree;
    }
    if (replaced) {
        return node;  // its own document has told its loaded hook
    }
    if (auto* listener = kindCast<CCNodeLoaderListener>(node)) {
        listener->onNodeLoaded(node, loader);
    } else if (m_pListener) {
        m_pListener->onNodeLoaded(node, loader);
    }
    return node;
}

CCNodeLoader* CCBReader::loaderFor(uint32_t className)
{
    std::pair<uint32_t, CCNodeLoader*>& slot = m_loaderSlots[className % kLoaderSlots];
    if (slot.first != className) {
        slot = {className, m_pLibrary ? m_pLibrary->getCCNodeLoader(m_document->string(className).c_str()) : nullptr};
    }
    return slot.second;
}

void CCBReader::assignMember(int memberTarget, const char* name, CCNode* node)
{
    CCObject* target = targetFor(memberTarget);
    bool taken = false;
    if (auto* assigner = kindCast<CCBMemberVariableAssigner>(target)) {
        taken = assigner->onAssignCCBMemberVariable(target, name, node);
    }
    if (!taken && m_pAssigner) {
        taken = m_pAssigner->onAssignCCBMemberVariable(target, name, node);
    }
    if (!taken) {
        Log::writef(LogLevel::Warn, "ccb", "member %s of %s not taken by its target (%s)", name, m_currentClassName,
                    memberTarget == kSceneTargetOwner ? "owner" : "document root");
    }
}

void CCBReader::assignCustomProperty(CCNode* node, const ScenePropertyView& prop)
{
    bool taken = false;
    if (CCBValue* value = customValue(prop)) {
        if (auto* assigner = kindCast<CCBMemberVariableAssigner>(node)) {
            taken = assigner->onAssignCCBCustomProperty(node, prop.name.c_str(), value);
        }
        if (!taken && m_pAssigner) {
            taken = m_pAssigner->onAssignCCBCustomProperty(node, prop.name.c_str(), value);
        }
    }
    if (!taken) {
        Log::writef(LogLevel::Warn, "ccb", "property %s (type %d) of %s not taken", prop.name.c_str(), prop.value.type,
                    m_currentClassName);
    }
}

CCSize CCBReader::containerSize(CCNode* parent) const
{
    return parent ? parent->getContentSize()
                  : (m_pAnimationManager ? m_pAnimationManager->getRootContainerSize() : CCSize());
}

CCPoint CCBReader::absolutePosition(const SceneFields& v, CCNode* parent) const
{
    return ccbAbsolutePosition(v.f[0], v.f[1], v.i[0], containerSize(parent));
}

CCSize CCBReader::absoluteSize(const SceneFields& v, CCNode* parent) const
{
    return ccbAbsoluteSize(v.f[0], v.f[1], v.i[0], containerSize(parent));
}

template <class Handler>
Handler CCBReader::resolveSelector(CCObject* target, const SceneText& name,
                                  Handler (CCBSelectorResolver::*resolve)(CCObject*, const char*))
{
    Handler handler = nullptr;
    if (auto* resolver = kindCast<CCBSelectorResolver>(target)) {
        handler = (resolver->*resolve)(target, name.c_str());
    }
    if (!handler && m_pResolver) {
        handler = (m_pResolver->*resolve)(target, name.c_str());
    }
    if (!handler) {
        Log::writef(LogLevel::Warn, "ccb", "selector %s of %s not taken by its target", name.c_str(),
                    m_currentClassName);
    }
    return handler;
}

CCBBlockData CCBReader::resolveBlock(const ScenePropertyView& block)
{
    CCBBlockData out;
    if (!block.text(0).empty()) {
        CCObject* target = targetFor(block.value.i[0]);
        out.selMenuHandler =
            resolveSelector(target, block.text(0), &CCBSelectorResolver::onResolveCCBCCMenuItemSelector);
        out.target = out.selMenuHandler ? target : nullptr;
    }
    return out;
}

CCBBlockCCControlData CCBReader::resolveBlockCCControl(const ScenePropertyView& block)
{
    CCBBlockCCControlData out;
    if (!block.text(0).empty()) {
        CCObject* target = targetFor(block.value.i[0]);
        out.selCCControlHandler =
            resolveSelector(target, block.text(0), &CCBSelectorResolver::onResolveCCBCCControlSelector);
        out.target = out.selCCControlHandler ? target : nullptr;
        out.controlEvents = out.selCCControlHandler ? static_cast<unsigned int>(block.value.i[1]) : 0;
    }
    return out;
}

CCNode* CCBReader::readSubDocument(const std::string& fileName, CCNode* parent)
{
    const std::string name = publishedName(fileName);
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str());
    for (size_t n = 0; n < m_documentDepth; ++n) {
        if (!m_documentChain[n].empty() && m_documentChain[n] == fullPath) {
            Log::writef(LogLevel::Error, "ccb", "scene file %s includes itself", name.c_str());
            return nullptr;
        }
    }
    if (m_documentDepth >= kMaxDocumentNesting) {
        Log::writef(LogLevel::Error, "ccb", "scene file %s nested too deep", name.c_str());
        return nullptr;
    }
    auto* sub = new CCBReader(m_pLibrary, m_pAssigner, m_pResolver, m_pListener);
    sub->m_documentChain = m_documentChain;
    sub->m_documentDepth = m_documentDepth;
    CCNode* root = sub->readFile(name, fullPath, m_pOwner, containerSize(parent));
    sub->release();
    return root;
}

CCSpriteFrame* CCBReader::loadSpriteFrame(CCNode* node, const ScenePropertyView& property)
{
    if (property.text(1).empty()) {
        return nullptr;
    }
    CCBPicture picture{property.text(0).str(), property.text(1).str(), false};
    CCSpriteFrame* frame = spriteFrameFor(picture.sheet, picture.name);
    if (!frame) {
        Log::writef(LogLevel::Warn, "ccb", "picture %s%s%s (%s of %s) not found", picture.sheet.c_str(),
                    picture.sheet.empty() ? "" : ":", picture.name.c_str(), property.name.c_str(),
                    m_currentClassName);
    }
    picture.loaded = frame != nullptr;
    m_pAnimationManager->recordPicture(node, property.name.str(), std::move(picture));
    return frame;
}

CCTexture2D* CCBReader::loadTexture(CCNode* node, const ScenePropertyView& property)
{
    const SceneText name = property.text(0);
    if (name.empty()) {
        return nullptr;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(name.c_str());
    m_pAnimationManager->recordPicture(node, property.name.str(), CCBPicture{"", name.str(), texture != nullptr});
    if (!texture) {
        Log::writef(LogLevel::Warn, "ccb", "picture %s (%s of %s) not found", name.c_str(), property.name.c_str(),
                    m_currentClassName);
    }
    return texture;
}

CCSpriteFrame* CCBReader::spriteFrameFor(const std::string& sheet, const std::string& frame)
{
    if (frame.empty()) {
        return nullptr;
    }
    if (sheet.empty()) {
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(frame.c_str());
        if (!texture) {
            return nullptr;
        }
        const CCSize& size = texture->getContentSize();
        return CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    }
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(sheet.c_str());
    return cache->spriteFrameByName(frame.c_str());
}

} // namespace engine
