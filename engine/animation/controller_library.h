#pragma once
// Controller files by name, parsed once per run and shared by every animator
// that names them.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/content/content_error.h"

namespace rc {

class ControllerLibrary {
public:
    /// The controller content/animators/<name>.json under `contentRoot`; nullptr with the
    /// file's errors added when it cannot be used. A file is read once; later calls give
    /// the same controller (or the same errors).
    static std::shared_ptr<const AnimatorController> load(const std::filesystem::path& contentRoot,
                                                          const std::string& name,
                                                          ContentErrors& errors);

    /// Parses every controller file under `contentRoot`/animators afresh and adds every
    /// error found (the content check).
    static void checkAll(const std::filesystem::path& contentRoot, ContentErrors& errors);
};

}  // namespace rc
