// scene-pack DESCRIPTIONS OUTPUT: writes the sample resource pack's scene files. Each JSON
// description below DESCRIPTIONS becomes the .ccbi file of the same relative path below
// OUTPUT ("interface/scene/X.json" -> "interface/scene/X.ccbi"). Any bad description stops
// the build with a one-line error.
//
// The sample pack's scenes: `resources/scenes/**.json`, built by `scene-pack` into
// `build/<tree>/resources/` as `.ccbi` files when the tree builds, with the pictures the screens
// name from `resources/scenes/Published-iOS-EN/images` (the monster icon's plain frame, which gives
// the box grids' icons their size, so a host script can tap them). A test writes its own scene
// files with `engine::SceneFileWriter` into its resource folder (`SceneTest::writeScene`, the
// dialog parts of `tests/Classes/ccb/SceneTest.h`).

#include "../PackTree.h"
#include "engine/ccb/SceneFileJson.h"
#include "engine/ccb/SceneFileWriter.h"

int main(int argc, char** argv)
{
    return pack_tree::run("scene-pack", argc, argv, ".ccbi", "scene files",
                          [](const std::string& text, const std::filesystem::path& source, const std::filesystem::path& target) {
                              engine::SceneFileWriter writer;
                              std::string error;
                              if (!engine::sceneDocumentFromJson(text, writer.document(), error)) {
                                  return source.string() + ": " + error;
                              }
                              return writer.writeTo(target.string()) ? std::string()
                                                                     : "cannot write " + target.string();
                          });
}
