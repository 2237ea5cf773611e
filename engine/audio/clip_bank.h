#pragma once
// The game's clips: recipes read from content/audio/clips.json, rendered to
// samples the first time a clip is asked for and kept for the run.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/clip_recipe.h"
#include "engine/content/content_error.h"

namespace rc {

class ClipBank {
public:
    /// Reads the recipes of `file` (text `text`); errors are added with their JSON path and
    /// a clip with an error is left out.
    ClipBank(std::string_view text, const std::string& file, ContentErrors& errors);

    /// The bank of content/audio/clips.json under `contentRoot`, read once per run and
    /// shared; its errors are logged when it is first read. Without the file it is empty.
    static std::shared_ptr<ClipBank> forContent(const std::filesystem::path& contentRoot);

    /// Reads content/audio/clips.json under `contentRoot` afresh and adds its errors (the
    /// content check). A folder without the file has no clips and no error.
    static void checkAll(const std::filesystem::path& contentRoot, ContentErrors& errors);

    bool contains(std::string_view name) const { return recipes_.find(name) != recipes_.end(); }
    /// Length in seconds of clip `name`; nullopt when there is no such clip.
    std::optional<float> length(std::string_view name) const;
    /// The samples of clip `name`, rendered on first use; nullptr when there is no such clip.
    /// Valid as long as the bank.
    const ClipPcm* pcm(std::string_view name);
    const std::map<std::string, ClipRecipe, std::less<>>& recipes() const { return recipes_; }

private:
    std::map<std::string, ClipRecipe, std::less<>> recipes_;
    std::map<std::string, ClipPcm, std::less<>> rendered_;
};

}  // namespace rc
