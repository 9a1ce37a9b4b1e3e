#pragma once

// The file dialog in one call: modal over the window of `parent`, which may be null, and spanning all drives.
// User-interface thread only.
//
//     const FileRequest request{u"ExportPresets", Translate(u"Import"), Translate(u"Presets"), u"ypresets"};
//     if (const auto path = AskFileToOpen(request, this)) Import(*path);

#include <optional>

#include "base/core/YString.h"

namespace ondrima {

class YControl;

struct FileRequest {
    YString id;           ///< Dialogs of one id remember their place, folder and file together.
    YString title;        ///< Already translated.
    YString description;  ///< Of the kind of file; already translated.
    YString extensions;   ///< Without dots, between semicolons: "wav;mp3;flac".
};

/// The full path of a file that exists; nothing if the user cancelled.
std::optional<YString> AskFileToOpen(const FileRequest& request, YControl* parent);

/// The full path of a new file, or of one that the user has agreed to overwrite; nothing if the user cancelled. If the
/// request has a single extension, the path ends with it.
std::optional<YString> AskFileToSave(const FileRequest& request, YControl* parent);

}  // namespace ondrima
