#pragma once
// Sharing a text through the device's share sheet.

#include <string_view>

namespace rc::Share {

/// Offers `text` (with `subject`, which may be empty, as its subject line) to the
/// device's share sheet; a non-empty `chooserTitle` asks for a chooser with that title
/// instead of sharing directly. Fire and forget: whether the player shared is never
/// known. On a desktop the text goes to the clipboard and a short on-screen notice says
/// so; without a window it is only recorded.
void shareText(std::string_view text, std::string_view subject = {},
               std::string_view chooserTitle = {});

}  // namespace rc::Share
