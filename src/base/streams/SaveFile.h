#pragma once

#include <functional>

#include "base/streams/YStream.h"

namespace ondrima {

/// Creates or replaces the file with what `write` puts into the stream. The bytes go to a temporary file beside it,
/// which takes its place only once it is whole and on the disk: if anything throws, the old file is as it was.
/// Failures have the messages of YStdFileStream, naming `path`.
void SaveFileSafely(const YString& path, const std::function<void(YStream&)>& write);

}  // namespace ondrima
