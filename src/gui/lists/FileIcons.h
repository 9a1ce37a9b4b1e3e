#pragma once

namespace ondrima {

/// Of the icons of files, folders and drives, in pixels.
inline constexpr int kFileIconSize = 16;
/// The least height of a row that shows one.
inline constexpr int kFileIconRowHeight = kFileIconSize + 2;

}  // namespace ondrima
