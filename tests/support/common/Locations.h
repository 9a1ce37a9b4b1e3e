#pragma once

#include <string>

namespace ondrima {

// Absolute paths in UTF-8, without a final slash, in the form that the running build can open.

/// The root of the source tree.
std::string SourceFolder();

/// Where this build's programs are, the plug-in among them.
std::string ProgramFolder();

/// Holds "OpenSans-Regular.ttf" and its siblings.
std::string TestFontFolder();

}  // namespace ondrima
