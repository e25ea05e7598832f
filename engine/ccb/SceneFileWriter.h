#pragma once
// Builds version-5 scene files in code: the nodes (class, member, properties, children,
// keyframes) on the root SceneNode, the timelines here. Timeline ids follow the order of
// definition; chains and the autoplay timeline are given by name.
//
//   SceneFileWriter w("CCLayer");
//   int in = w.addSequence("SceneIn", 1.f);
//   w.addSequence("SceneIdle", 2.f);
//   w.chain("SceneIn", "SceneIdle").callback("SceneIn", 0.5f, "onHalf", kSceneTargetOwner).autoplay("SceneIn");
//   w.root().add(SceneNode("CCSprite").member(kSceneTargetOwner, "_icon")
//                    .animate(in, "opacity", {sceneKeyframe(0, SceneValue::byteValue(0)),
//                                             sceneKeyframe(1, SceneValue::byteValue(255))}));
//   w.writeTo(path);

#include <string>
#include <vector>

#include "engine/ccb/SceneFile.h"

namespace engine {

class SceneFileWriter {
public:
    explicit SceneFileWriter(const std::string& rootClass = "CCLayer");

    SceneNode& root() { return m_doc.root; }
    SceneDocument& document() { return m_doc; }
    const SceneDocument& document() const { return m_doc; }

    // Returns the new timeline's id.
    int addSequence(const std::string& name, float duration);
    // -1 when no timeline has that name.
    int sequenceId(const std::string& name) const;
    SceneFileWriter& chain(const std::string& from, const std::string& to);
    SceneFileWriter& callback(const std::string& sequence, float time, const std::string& name,
                              int target = kSceneTargetDocumentRoot);
    SceneFileWriter& sound(const std::string& sequence, float time, const std::string& file);
    SceneFileWriter& autoplay(const std::string& sequence);

    std::vector<unsigned char> bytes() const { return encodeSceneFile(m_doc); }
    // True only when every byte was written and the file closed.
    bool writeTo(const std::string& path) const;

private:
    SceneSequence* find(const std::string& name);
    SceneDocument m_doc;
};

} // namespace engine
