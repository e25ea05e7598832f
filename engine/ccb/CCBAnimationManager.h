#pragma once
// The timeline manager of one scene document: its timelines ("sequences"), the keyframed
// properties of its nodes, and the one timeline running now. The document's root node holds
// it as its user object. Timelines advance in the director's timeline phase, on the scaled
// clock, and only while the root node runs with its scheduler and actions not paused; the
// root's clean-up ends the running timeline without reporting anything.
//
// At the end of a timeline T, in this order: the last completed name becomes T; T's chained
// timeline starts; the delegate is told completedAnimationSequenceNamed(T); the completion
// callback runs. A timeline the delegate starts replaces the chained one. Starting a timeline
// stops the running one without reporting its end.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/ccb/SceneFile.h"

namespace engine {

class CCNode;

class CCBAnimationManagerDelegate {
public:
    virtual ~CCBAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

// What the test records hold: every timeline started, and every sound keyframe reached.
struct TimelineRunRecord {
    std::string document;  // the path the document was read from
    std::string name;
    float tweenDuration = 0.f;
    unsigned int rootId = 0;  // m_uID of the document's root node
};
struct TimelineSoundRecord {
    std::string document;
    std::string sequence;
    std::string file;
    float pitch = 1.f, pan = 0.f, gain = 1.f;
};

// The picture a scene file (or a sprite-frame keyframe) asked for on a node property.
struct CCBPicture {
    std::string sheet;  // empty when the name is a picture file
    std::string name;
    bool loaded = false;  // false: the picture was not found, and the node kept what it had
};

class CCBAnimationManager : public CCObject {
public:
    CCBAnimationManager();
    ~CCBAnimationManager() override;
    // Forgets the root when the root itself lets go of this manager while being destroyed.
    void release() override;

    // The document, as the reader fills it.
    void setSequences(const std::vector<SceneSequence>& sequences);
    // The same, shared with the document they belong to.
    void setSequences(std::shared_ptr<const std::vector<SceneSequence>> sequences);
    const std::vector<SceneSequence>& getSequences() const;
    int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { m_autoPlaySequenceId = id; }
    // Not retained: the root holds this manager.
    CCNode* getRootNode() const { return m_pRootNode; }
    void setRootNode(CCNode* node) { m_pRootNode = node; }
    // Not retained; the target of owner callbacks.
    CCObject* getOwner() const { return m_pOwner; }
    void setOwner(CCObject* owner) { m_pOwner = owner; }
    const CCSize& getRootContainerSize() const { return m_rootContainerSize; }
    void setRootContainerSize(const CCSize& size) { m_rootContainerSize = size; }
    const std::string& getDocumentPath() const { return m_documentPath; }
    void setDocumentPath(const std::string& path) { m_documentPath = path; }

    // The keyframes of a node's properties in one timeline (nodes below the root are retained).
    void addNodeProperties(CCNode* node, int sequenceId, const std::vector<SceneAnimatedProperty>& properties);
    // The same for keyframes of a document this manager keeps (see keepDocument): used in place.
    void addNodeTimeline(CCNode* node, int sequenceId, const std::vector<SceneAnimatedProperty>& properties);
    // A node's timelines of a kept document at once.
    void addNodeTimelines(CCNode* node, const std::vector<SceneNodeAnimation>& timelines);
    // Holds the document the nodes' timelines point into for as long as this manager lives.
    void keepDocument(std::shared_ptr<const SceneNodeTable> document);
    // The value the file gives an animated property; timelines that do not animate it restore it.
    void setBaseValue(CCNode* node, const std::string& propertyName, const SceneValue& value);
    // The root of a sub-document takes over the animations of the node it replaced.
    void moveAnimationsFromNode(CCNode* from, CCNode* to);

    // Runs a timeline; an unknown name is logged and runs nothing.
    void runAnimationsForSequenceNamed(const char* name);
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    // Null when no timeline runs.
    const char* getRunningSequenceName() const;
    // Empty until a timeline has ended.
    const std::string& getLastCompletedSequenceName() const { return m_lastCompletedSequenceName; }
    // -1 when the document has no timeline of that name.
    int getSequenceId(const char* name) const;
    bool hasSequenceNamed(const char* name) const { return getSequenceId(name) != -1; }
    // In seconds; 0 for an unknown name.
    float getSequenceDuration(const char* name) const;

    // Not retained.
    CCBAnimationManagerDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(CCBAnimationManagerDelegate* delegate) { m_pDelegate = delegate; }
    // Runs at every timeline end until it is replaced or cleared (a null target clears it).
    void setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback);

    // Pictures of the document's nodes, by node and property name.
    void recordPicture(CCNode* node, std::string property, CCBPicture picture);
    // The picture last asked for the node's property, found through the managers of the node
    // and its ancestors; null when none was. Valid until the next picture is recorded.
    static const CCBPicture* pictureOf(CCNode* node, const std::string& property);

    // One step of the running timeline by the scaled dt.
    void update(float dt);
    // The director's timeline phase steps the manager only then.
    bool canStep() const;

    // Stops the running timeline where it stands: no end report, no chained timeline.
    void stopRunningSequence();

    // Test control: ends the running timeline now, as if its time had run out.
    void finishRunningSequence();
    static const std::vector<TimelineRunRecord>& recordedRuns();
    static const std::vector<TimelineSoundRecord>& recordedSounds();
    static void clearRecords();

    // How many live managers have a timeline running that the next tick steps.
    static size_t steppingCount();

    // Makes sure the director steps the live managers (again after a director reset).
    static void ensureTickHook();

private:
    // The properties one timeline animates on a node, in a kept document or in m_copies.
    struct NodeTimeline {
        int sequenceId;
        const std::vector<SceneAnimatedProperty>* properties;
    };
    // The file's values of a node's animated properties, sorted by name (a node has few).
    class BaseValues {
    public:
        using Entry = std::pair<std::string, SceneValue>;
        void set(const std::string& name, const SceneValue& value);
        const SceneValue* find(const std::string& name) const;
        void reserve(size_t n) { m_entries.reserve(n); }
        std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
        std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

    private:
        size_t position(const std::string& name) const;  // where the name is or would go
        std::vector<Entry> m_entries;
    };
    struct NodeAnimations {
        CCNode* node = nullptr;
        bool retained = false;
        std::vector<NodeTimeline> timelines;  // in the order given
        BaseValues baseValues;
    };
    struct Point {
        float time;
        int easing;
        float easingOpt;
        SceneValue value;
    };
    // One property driven by the running timeline, its points on the run's clock.
    struct Track {
        CCNode* node;
        std::string name;
        std::vector<Point> points;
    };

    NodeAnimations& entryFor(CCNode* node);
    const SceneSequence* sequenceById(int id) const;
    void startTracks(NodeAnimations& entry, int sequenceId, float tweenDuration);
    void addTrack(CCNode* node, const std::string& name, std::vector<Point> points, float tweenDuration);
    SceneValue absoluteValue(const NodeAnimations& entry, const std::string& name, const SceneValue& value);
    SceneValue currentValue(CCNode* node, const std::string& name, const SceneValue& like) const;
    void applyValue(CCNode* node, const std::string& name, const SceneValue& value);
    void stepTracks(float from, float to);
    bool fireKeyframes(float upTo);
    void advance(float dt, bool toEnd);
    void sequenceCompleted();
    void clearRunning();
    bool outlivedByCleanup() const;

    std::shared_ptr<const std::vector<SceneSequence>> m_sequences;  // null when there are none
    std::vector<std::shared_ptr<const SceneNodeTable>> m_documents;
    std::vector<std::unique_ptr<const std::vector<SceneAnimatedProperty>>> m_copies;
    int m_autoPlaySequenceId = -1;
    CCNode* m_pRootNode = nullptr;
    CCObject* m_pOwner = nullptr;
    CCSize m_rootContainerSize;
    std::string m_documentPath;
    std::vector<NodeAnimations> m_nodes;
    std::unordered_map<CCNode*, size_t> m_nodeIndex;  // position in m_nodes
    struct PictureEntry {
        unsigned int node;  // the node's id
        std::string property;
        CCBPicture picture;
    };
    size_t picturePosition(unsigned int node, const std::string& property) const;  // where it is or would go
    const PictureEntry* findPicture(unsigned int node, const std::string& property) const;
    std::vector<PictureEntry> m_pictures;  // sorted by node id and property (nodes are read in id order)

    CCBAnimationManagerDelegate* m_pDelegate = nullptr;
    CCObject* m_pCompletedTarget = nullptr;
    SEL_CallFunc m_completedCallback = nullptr;
    std::string m_lastCompletedSequenceName;

    // The running timeline.
    const SceneSequence* m_running = nullptr;
    double m_elapsed = 0.0;
    float m_tween = 0.f;
    std::vector<Track> m_tracks;
    std::vector<SceneCallbackKeyframe> m_callbacks;  // sorted by time
    std::vector<SceneSoundKeyframe> m_sounds;        // sorted by time
    size_t m_nextCallback = 0;
    size_t m_nextSound = 0;
    unsigned int m_runGeneration = 0;
    unsigned int m_rootCleanups = 0;  // the root's clean-up count when the timeline started
};

} // namespace engine
