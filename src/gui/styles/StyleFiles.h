#pragma once

// Where styles get their packages. A style file is a resource package with the extension "yrf".

#include "base/core/YStringList.h"

namespace ondrima {

class YModule;
class YStyle;

/// The path that the style of that name has in the folder.
YString GetStyleFilePath(const YString& folder, const YString& styleName);

/// The file names of the styles in a folder, sorted without regard to case. A folder that is missing has none.
YStringList ListStyleFiles(const YString& folder);

/// If the file cannot be read this throws, and the style keeps the package that it has.
void AttachStyleFile(YStyle& style, const YString& path);

/// Attaches the module's resource "ystyle". False if there is none, or if it is no package.
bool AttachEmbeddedStyle(YStyle& style, YModule& module);

/// For a style that was given no package: the embedded one, or else "ystyle.yrf" beside the library or in the current
/// directory. Throws if there is none.
void LoadStyleDefinition(YStyle& style, YModule& module);

}  // namespace ondrima
