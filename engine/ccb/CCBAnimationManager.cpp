#include "engine/ccb/CCBAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/base/CCLog.h"
#include "engine/base/KindCast.h"
#include "engine/actions/CCTweenFunction.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/ccb/CCBUnits.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"
#include "engine/sprites/CCSprite.h"

namespace engine {

namespace {

const char* const kTickHookName = "scene-file timelines";
constexpr size_t kMaxRecords = 10000;
constexpr size_t kPictureRoom = 8;

// Live managers and their ids, so a step never reaches one destroyed during the same tick.
std::unordered_map<CCBAnimationManager*, unsigned int>& liveManagers()
{
    static std::unordered_map<CCBAnimationManager*, unsigned int> live;
    return live;
}
std::vector<CCBAnimationManager*>& liveOrder()
{
    static std::vector<CCBAnimationManager*> order;
    return order;
}
unsigned int g_hookDirectorId = 0;

std::vector<TimelineRunRecord>& runRecords()
{
    static std::vector<TimelineRunRecord> records;
    return records;
}
std::vector<TimelineSoundRecord>& soundRecords()
{
    static std::vector<TimelineSoundRecord> records;
    return records;
}
template <class T>
void keepRecord(std::vector<T>& records, T record)
{
    if (records.size() >= kMaxRecords) {
        records.erase(records.begin(), records.begin() + kMaxRecords / 2);
    }
    records.push_back(std::move(record));
}

void stepLiveManagers(float dt)
{
    std::vector<std::pair<CCBAnimationManager*, unsigned int>> snapshot;
    snapshot.reserve(liveOrder().size());
    for (CCBAnimationManager* m : liveOrder()) {
        snapshot.emplace_back(m, m->m_uID);
    }
    for (const auto& [manager, id] : snapshot) {
        auto it = liveManagers().find(manager);
        if (it == liveManagers().end() || it->second != id) {
            continue;
        }
        if (manager->canStep()) {
            manager->update(dt);
        }
    }
}

bool isContinuous(const std::string& name)
{
    using namespace std::string_view_literals;  // names against literals: the lengths settle most
    return name == "position"sv || name == "scale"sv || name == "rotation"sv || name == "rotationX"sv ||
           name == "rotationY"sv || name == "skew"sv || name == "opacity"sv || name == "color"sv;
}

// Easings may overshoot: the value stays within a byte.
GLubyte lerpByte(GLubyte a, GLubyte b, float t)
{
    float v = a + (b - a) * t;
    return v >= 255.f ? 255 : v >= 0.f ? static_cast<GLubyte>(v) : 0;
}

SceneValue interpolate(const SceneValue& a, const SceneValue& b, float t)
{
    SceneValue v = a;
    for (int n = 0; n < 8; ++n) {
        v.f[n] = a.f[n] + (b.f[n] - a.f[n]) * t;
    }
    for (int n = 0; n < 3; ++n) {
        v.bytes[n] = lerpByte(a.bytes[n], b.bytes[n], t);
    }
    return v;
}

} // namespace

CCBAnimationManager::CCBAnimationManager()
{
    liveManagers()[this] = m_uID;
    liveOrder().push_back(this);
    ensureTickHook();
}

CCBAnimationManager::~CCBAnimationManager()
{
    liveManagers().erase(this);
    auto& order = liveOrder();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    for (NodeAnimations& entry : m_nodes) {
        if (entry.retained) {
            entry.node->release();
        }
    }
}

void CCBAnimationManager::release()
{
    // The root releases its user object first thing in its destructor, with no reference left.
    if (m_pRootNode && m_pRootNode->retainCount() == 0) {
        m_pRootNode = nullptr;
        clearRunning();
        ++m_runGeneration;
    }
    CCObject::release();
}

size_t CCBAnimationManager::steppingCount()
{
    size_t n = 0;
    for (CCBAnimationManager* m : liveOrder()) {
        n += m->canStep() ? 1 : 0;
    }
    return n;
}

void CCBAnimationManager::ensureTickHook()
{
    CCDirector* director = CCDirector::sharedDirector();
    if (director->m_uID != g_hookDirectorId) {
        g_hookDirectorId = director->m_uID;
        director->addTickHook(TickPhase::Timelines, kTickHookName, stepLiveManagers);
    }
}

CCBAnimationManager::NodeAnimations& CCBAnimationManager::entryFor(CCNode* node)
{
    auto found = m_nodeIndex.find(node);
    if (found != m_nodeIndex.end()) {
        return m_nodes[found->second];
    }
    m_nodeIndex.emplace(node, m_nodes.size());
    NodeAnimations entry;
    entry.node = node;
    entry.retained = node != m_pRootNode;
    if (entry.retained) {
        node->retain();
    }
    m_nodes.push_back(std::move(entry));
    return m_nodes.back();
}

void CCBAnimationManager::addNodeProperties(CCNode* node, int sequenceId,
                                            const std::vector<SceneAnimatedProperty>& properties)
{
    if (node && !properties.empty()) {
        m_copies.push_back(std::make_unique<const std::vector<SceneAnimatedProperty>>(properties));
        entryFor(node).timelines.push_back({sequenceId, m_copies.back().get()});
    }
}

void CCBAnimationManager::addNodeTimeline(CCNode* node, int sequenceId,
                                          const std::vector<SceneAnimatedProperty>& properties)
{
    if (node && !properties.empty()) {
        entryFor(node).timelines.push_back({sequenceId, &properties});
    }
}

void CCBAnimationManager::addNodeTimelines(CCNode* node, const std::vector<SceneNodeAnimation>& timelines)
{
    if (!node || timelines.empty()) {
        return;
    }
    NodeAnimations& entry = entryFor(node);
    size_t properties = 0;
    for (const SceneNodeAnimation& anim : timelines) {
        properties += anim.properties.size();
    }
    entry.timelines.reserve(entry.timelines.size() + timelines.size());
    entry.baseValues.reserve(properties);
    for (const SceneNodeAnimation& anim : timelines) {
        if (!anim.properties.empty()) {
            entry.timelines.push_back({anim.sequenceId, &anim.properties});
        }
    }
}

void CCBAnimationManager::keepDocument(std::shared_ptr<const SceneNodeTable> document)
{
    if (document) {
        // Room for its animated nodes.
        m_nodes.reserve(m_nodes.size() + document->timelines.size());
        m_nodeIndex.reserve(m_nodes.capacity());
        m_documents.push_back(std::move(document));
    }
}

void CCBAnimationManager::setBaseValue(CCNode* node, const std::string& propertyName, const SceneValue& value)
{
    if (node) {
        entryFor(node).baseValues.set(propertyName, value);
    }
}

size_t CCBAnimationManager::BaseValues::position(const std::string& name) const
{
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                               [](const Entry& e, const std::string& n) { return e.first < n; });
    return static_cast<size_t>(at - m_entries.begin());
}

void CCBAnimationManager::BaseValues::set(const std::string& name, const SceneValue& value)
{
    const size_t at = position(name);
    if (at < m_entries.size() && m_entries[at].first == name) {
        m_entries[at].second = value;
    } else {
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{name, value});
    }
}

const SceneValue* CCBAnimationManager::BaseValues::find(const std::string& name) const
{
    const size_t at = position(name);
    return at < m_entries.size() && m_entries[at].first == name ? &m_entries[at].second : nullptr;
}

void CCBAnimationManager::moveAnimationsFromNode(CCNode* from, CCNode* to)
{
    auto found = m_nodeIndex.find(from);
    if (found == m_nodeIndex.end()) {
        return;
    }
    const size_t i = found->second;
    m_nodeIndex.erase(found);
    NodeAnimations moved = std::move(m_nodes[i]);
    m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(i));
    for (size_t j = i; j < m_nodes.size(); ++j) {
        m_nodeIndex[m_nodes[j].node] = j;
    }
    if (moved.retained) {
        moved.node->release();
    }
    if (!to) {
        return;
    }
    NodeAnimations& target = entryFor(to);
    target.timelines.insert(target.timelines.end(), moved.timelines.begin(), moved.timelines.end());
    for (const auto& [name, value] : moved.baseValues) {
        target.baseValues.set(name, value);
    }
}

const SceneSequence* CCBAnimationManager::sequenceById(int id) const
{
    for (const SceneSequence& seq : getSequences()) {
        if (seq.id == id) {
            return &seq;
        }
    }
    return nullptr;
}

int CCBAnimationManager::getSequenceId(const char* name) const
{
    if (name) {
        for (const SceneSequence& seq : getSequences()) {
            if (seq.name == name) {
                return seq.id;
            }
        }
    }
    return -1;
}

float CCBAnimationManager::getSequenceDuration(const char* name) const
{
    const SceneSequence* seq = sequenceById(getSequenceId(name));
    return seq ? seq->duration : 0.f;
}

const char* CCBAnimationManager::getRunningSequenceName() const
{
    return m_running && !outlivedByCleanup() ? m_running->name.c_str() : nullptr;
}

bool CCBAnimationManager::outlivedByCleanup() const
{
    return m_pRootNode && m_pRootNode->getCleanupCount() != m_rootCleanups;
}

bool CCBAnimationManager::canStep() const
{
    return m_running && m_pRootNode && m_pRootNode->isRunning() && !m_pRootNode->isSchedulerAndActionsPaused();
}

void CCBAnimationManager::setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback)
{
    m_pCompletedTarget = target;
    m_completedCallback = target ? callback : nullptr;
}

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* name)
{
    runAnimationsForSequenceNamedTweenDuration(name, 0.f);
}

void CCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration)
{
    int id = getSequenceId(name);
    if (id == -1) {
        Log::writef(LogLevel::Warn, "ccb", "no timeline named \"%s\" in %s", name ? name : "",
                    m_documentPath.c_str());
        return;
    }
    runAnimationsForSequenceIdTweenDuration(id, tweenDuration);
}

void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration)
{
    ensureTickHook();
    const SceneSequence* seq = sequenceById(sequenceId);
    if (!seq) {
        Log::writef(LogLevel::Warn, "ccb", "no timeline with id %d in %s", sequenceId, m_documentPath.c_str());
        return;
    }
    clearRunning();
    ++m_runGeneration;
    float tween = tweenDuration > 0.f ? tweenDuration : 0.f;
    keepRecord(runRecords(), TimelineRunRecord{m_documentPath, seq->name, tween, m_pRootNode ? m_pRootNode->m_uID : 0});
    m_running = seq;
    m_rootCleanups = m_pRootNode ? m_pRootNode->getCleanupCount() : 0;
    m_tween = tween;
    m_elapsed = 0.f;
    m_callbacks = seq->callbacks;
    std::stable_sort(m_callbacks.begin(), m_callbacks.end(),
                     [](const SceneCallbackKeyframe& a, const SceneCallbackKeyframe& b) { return a.time < b.time; });
    m_sounds = seq->sounds;
    std::stable_sort(m_sounds.begin(), m_sounds.end(),
                     [](const SceneSoundKeyframe& a, const SceneSoundKeyframe& b) { return a.time < b.time; });
    for (NodeAnimations& entry : m_nodes) {
        startTracks(entry, sequenceId, tween);
    }
}

void CCBAnimationManager::startTracks(NodeAnimations& entry, int sequenceId, float tweenDuration)
{
    for (const NodeTimeline& timeline : entry.timelines) {
        if (timeline.sequenceId != sequenceId) {
            continue;
        }
        for (const SceneAnimatedProperty& prop : *timeline.properties) {
            if (prop.keyframes.empty()) {
                continue;
            }
            if (tweenDuration <= 0.f && prop.keyframes.size() == 1) {
                // Nothing to step: the one keyframe is set at once.
                applyValue(entry.node, prop.name, absoluteValue(entry, prop.name, prop.keyframes.front().value));
                continue;
            }
            std::vector<Point> points;
            points.reserve(prop.keyframes.size() + (tweenDuration > 0.f ? 1 : 0));
            for (const SceneKeyframe& kf : prop.keyframes) {
                points.push_back({kf.time + tweenDuration, kf.easing, kf.easingOpt,
                                  absoluteValue(entry, prop.name, kf.value)});
            }
            addTrack(entry.node, prop.name, std::move(points), tweenDuration);
        }
    }
    // Properties another timeline animates go back to the file's values. A node animates few
    // properties: a scan of this timeline's finds the ones it drives.
    auto animatedHere = [&entry, sequenceId](const std::string& name) {
        for (const NodeTimeline& timeline : entry.timelines) {
            if (timeline.sequenceId != sequenceId) {
                continue;
            }
            for (const SceneAnimatedProperty& prop : *timeline.properties) {
                if (!prop.keyframes.empty() && prop.name == name) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const auto& [name, base] : entry.baseValues) {
        if (animatedHere(name)) {
            continue;
        }
        if (tweenDuration > 0.f) {
            addTrack(entry.node, name, {{tweenDuration, kEaseLinear, 0.f, absoluteValue(entry, name, base)}},
                     tweenDuration);
        } else {
            applyValue(entry.node, name, absoluteValue(entry, name, base));
        }
    }
}

void CCBAnimationManager::addTrack(CCNode* node, const std::string& name, std::vector<Point> points,
                                   float tweenDuration)
{
    if (tweenDuration > 0.f) {
        points.insert(points.begin(), {0.f, kEaseLinear, 0.f, currentValue(node, name, points.front().value)});
        if (points.size() > 1) {
            m_tracks.push_back({node, name, std::move(points)});
        }
        return;
    }
    applyValue(node, name, points.front().value);
    if (points.size() > 1) {
        m_tracks.push_back({node, name, std::move(points)});
    }
}

SceneValue CCBAnimationManager::absoluteValue(const NodeAnimations& entry, const std::string& name,
                                              const SceneValue& value)
{
    using namespace std::string_view_literals;  // names against literals: the lengths settle most
    CCNode* node = entry.node;
    SceneValue v = value;
    auto kindOf = [&entry](const std::string& baseName) {
        const SceneValue* base = entry.baseValues.find(baseName);
        return base ? base->i[0] : 0;
    };
    if (name == "position"sv) {
        CCSize container = node->getParent() ? node->getParent()->getContentSize() : m_rootContainerSize;
        CCPoint p = ccbAbsolutePosition(value.f[0], value.f[1], kindOf(name), container);
        v.f[0] = p.x;
        v.f[1] = p.y;
    } else if (name == "scale"sv) {
        int kind = kindOf(name);
        v.f[0] = ccbAbsoluteScale(value.f[0], kind);
        v.f[1] = ccbAbsoluteScale(value.f[1], kind);
    }
    v.i[0] = 0;
    return v;
}

SceneValue CCBAnimationManager::currentValue(CCNode* node, const std::string& name, const SceneValue& like) const
{
    using namespace std::string_view_literals;  // names against literals: the lengths settle most
    SceneValue v = like;
    auto* rgba = kindCast<CCRGBAProtocol>(node);
    if (name == "position"sv) {
        v.f[0] = node->getPositionX();
        v.f[1] = node->getPositionY();
    } else if (name == "scale"sv) {
        v.f[0] = node->getScaleX();
        v.f[1] = node->getScaleY();
    } else if (name == "rotation"sv || name == "rotationX"sv) {
        v.f[0] = node->getRotationX();
    } else if (name == "rotationY"sv) {
        v.f[0] = node->getRotationY();
    } else if (name == "skew"sv) {
        v.f[0] = node->getSkewX();
        v.f[1] = node->getSkewY();
    } else if (name == "opacity"sv && rgba) {
        v.bytes[0] = rgba->getOpacity();
    } else if (name == "color"sv && rgba) {
        const ccColor3B& c = rgba->getColor();
        v.bytes[0] = c.r;
        v.bytes[1] = c.g;
        v.bytes[2] = c.b;
    } else if (name == "visible"sv) {
        v.b[0] = node->isVisible();
    }
    return v;
}

void CCBAnimationManager::applyValue(CCNode* node, const std::string& name, const SceneValue& v)
{
    using namespace std::string_view_literals;  // names against literals: the lengths settle most
    auto* rgba = kindCast<CCRGBAProtocol>(node);
    if (name == "position"sv) {
        node->setPosition(CCPoint(v.f[0], v.f[1]));
    } else if (name == "scale"sv) {
        node->setScaleX(v.f[0]);
        node->setScaleY(v.f[1]);
    } else if (name == "rotation"sv) {
        node->setRotation(v.f[0]);
    } else if (name == "rotationX"sv) {
        node->setRotationX(v.f[0]);
    } else if (name == "rotationY"sv) {
        node->setRotationY(v.f[0]);
    } else if (name == "skew"sv) {
        node->setSkewX(v.f[0]);
        node->setSkewY(v.f[1]);
    } else if (name == "opacity"sv && rgba) {
        rgba->setOpacity(v.bytes[0]);
    } else if (name == "color"sv && rgba) {
        rgba->setColor(ccc3(v.bytes[0], v.bytes[1], v.bytes[2]));
    } else if (name == "visible"sv) {
        node->setVisible(v.b[0]);
    } else if (name == "displayFrame"sv) {
        if (auto* sprite = kindCast<CCSprite>(node)) {
            CCSpriteFrame* frame = CCBReader::spriteFrameFor(v.s[0], v.s[1]);
            if (frame) {
                sprite->setDisplayFrame(frame);
            }
            recordPicture(node, name, CCBPicture{v.s[0], v.s[1], frame != nullptr});
        }
    }
}

namespace {

template <class Entry>
bool pictureBefore(const Entry& e, unsigned int node, const std::string& property)
{
    return e.node < node || (e.node == node && e.property < property);
}

} // namespace

void CCBAnimationManager::recordPicture(CCNode* node, std::string property, CCBPicture picture)
{
    if (!node) {
        return;
    }
    const unsigned int id = node->m_uID;
    if (m_pictures.empty()) {
        m_pictures.reserve(kPictureRoom);  // a document with one picture mostly has several
    }
    if (m_pictures.empty() || pictureBefore(m_pictures.back(), id, property)) {
        m_pictures.push_back({id, std::move(property), std::move(picture)});
        return;
    }
    const size_t at = picturePosition(id, property);
    if (at < m_pictures.size() && m_pictures[at].node == id && m_pictures[at].property == property) {
        m_pictures[at].picture = std::move(picture);
    } else {
        m_pictures.insert(m_pictures.begin() + static_cast<std::ptrdiff_t>(at), {id, std::move(property), std::move(picture)});
    }
}

size_t CCBAnimationManager::picturePosition(unsigned int node, const std::string& property) const
{
    auto at = std::lower_bound(m_pictures.begin(), m_pictures.end(), node,
                               [&property](const PictureEntry& e, unsigned int n) { return pictureBefore(e, n, property); });
    return static_cast<size_t>(at - m_pictures.begin());
}

const CCBAnimationManager::PictureEntry* CCBAnimationManager::findPicture(unsigned int node,
                                                                          const std::string& property) const
{
    const size_t at = picturePosition(node, property);
    return at < m_pictures.size() && m_pictures[at].node == node && m_pictures[at].property == property
               ? &m_pictures[at]
               : nullptr;
}

const CCBPicture* CCBAnimationManager::pictureOf(CCNode* node, const std::string& property)
{
    if (!node) {
        return nullptr;
    }
    for (CCNode* n = node; n; n = n->getParent()) {
        if (auto* manager = dynamic_cast<CCBAnimationManager*>(n->getUserObject())) {
            if (const PictureEntry* entry = manager->findPicture(node->m_uID, property)) {
                return &entry->picture;
            }
        }
    }
    return nullptr;
}

void CCBAnimationManager::stepTracks(float from, float to)
{
    for (const Track& track : m_tracks) {
        const std::vector<Point>& p = track.points;
        size_t last = p.size();  // the last point reached
        for (size_t j = 0; j < p.size() && p[j].time <= to; ++j) {
            last = j;
        }
        if (last < p.size() && last + 1 < p.size() && p[last].easing != kEaseInstant && isContinuous(track.name)) {
            float span = p[last + 1].time - p[last].time;
            float t = span > 0.f ? (to - p[last].time) / span : 1.f;
            applyValue(track.node, track.name,
                       interpolate(p[last].value, p[last + 1].value,
                                   tweenfunc::tweenTo(t, static_cast<tweenfunc::TweenType>(p[last].easing), p[last].easingOpt)));
        } else if (last < p.size() && p[last].time > from) {
            applyValue(track.node, track.name, p[last].value);
        }
    }
}

bool CCBAnimationManager::fireKeyframes(float upTo)
{
    const unsigned int generation = m_runGeneration;
    const std::string sequence = m_running->name;
    auto recordSoundsUpTo = [&](float time) {
        while (m_nextSound < m_sounds.size() && m_sounds[m_nextSound].time <= time) {
            const SceneSoundKeyframe& s = m_sounds[m_nextSound++];
            keepRecord(soundRecords(), TimelineSoundRecord{m_documentPath, sequence, s.file, s.pitch, s.pan, s.gain});
        }
    };
    while (m_nextCallback < m_callbacks.size() && m_callbacks[m_nextCallback].time <= upTo) {
        const SceneCallbackKeyframe cb = m_callbacks[m_nextCallback++];
        recordSoundsUpTo(cb.time);
        CCObject* target = cb.target == kSceneTargetDocumentRoot ? static_cast<CCObject*>(m_pRootNode)
                           : cb.target == kSceneTargetOwner       ? m_pOwner
                                                                  : nullptr;
        auto* resolver = dynamic_cast<CCBSelectorResolver*>(target);
        SEL_CallFuncN selector = resolver ? resolver->onResolveCCBCCCallFuncSelector(target, cb.name.c_str()) : nullptr;
        if (!selector) {
            Log::writef(LogLevel::Warn, "ccb", "timeline callback \"%s\" of %s: not taken by its target", cb.name.c_str(),
                        m_documentPath.c_str());
            continue;
        }
        (target->*selector)(m_pRootNode);
        if (generation != m_runGeneration) {
            return false;
        }
    }
    recordSoundsUpTo(upTo);
    return true;
}

void CCBAnimationManager::advance(float dt, bool toEnd)
{
    if (m_running && outlivedByCleanup()) {
        clearRunning();
        ++m_runGeneration;
    }
    if (!m_running) {
        return;
    }
    retain();  // a callback may let go of the document
    const unsigned int generation = m_runGeneration;
    const double total = double(m_tween) + m_running->duration;
    const double from = m_elapsed;
    m_elapsed = toEnd ? total : std::min(total, m_elapsed + double(dt));
    stepTracks(static_cast<float>(from), static_cast<float>(m_elapsed));
    if (fireKeyframes(static_cast<float>(m_elapsed - m_tween)) && generation == m_runGeneration &&
        m_elapsed >= total) {
        sequenceCompleted();
    }
    release();
}

void CCBAnimationManager::setSequences(const std::vector<SceneSequence>& sequences)
{
    setSequences(sequences.empty() ? nullptr : std::make_shared<const std::vector<SceneSequence>>(sequences));
}

void CCBAnimationManager::setSequences(std::shared_ptr<const std::vector<SceneSequence>> sequences)
{
    clearRunning();
    ++m_runGeneration;
    m_sequences = std::move(sequences);
}

const std::vector<SceneSequence>& CCBAnimationManager::getSequences() const
{
    static const std::vector<SceneSequence> kNone;
    return m_sequences ? *m_sequences : kNone;
}

void CCBAnimationManager::update(float dt) { advance(dt, false); }

void CCBAnimationManager::finishRunningSequence() { advance(0.f, true); }

void CCBAnimationManager::stopRunningSequence()
{
    clearRunning();
    ++m_runGeneration;
}

void CCBAnimationManager::sequenceCompleted()
{
    const std::string name = m_running->name;
    const int next = m_running->chainedId;
    clearRunning();
    m_lastCompletedSequenceName = name;
    if (next != -1) {
        runAnimationsForSequenceIdTweenDuration(next, 0.f);
    }
    if (m_pDelegate) {
        m_pDelegate->completedAnimationSequenceNamed(name.c_str());
    }
    if (m_pCompletedTarget && m_completedCallback) {
        (m_pCompletedTarget->*m_completedCallback)();
    }
}

void CCBAnimationManager::clearRunning()
{
    m_running = nullptr;
    m_tracks.clear();
    m_callbacks.clear();
    m_sounds.clear();
    m_nextCallback = 0;
    m_nextSound = 0;
    m_elapsed = 0.f;
    m_tween = 0.f;
}

const std::vector<TimelineRunRecord>& CCBAnimationManager::recordedRuns() { return runRecords(); }

const std::vector<TimelineSoundRecord>& CCBAnimationManager::recordedSounds() { return soundRecords(); }

void CCBAnimationManager::clearRecords()
{
    runRecords().clear();
    soundRecords().clear();
}

} // namespace engine
