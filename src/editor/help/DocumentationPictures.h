#pragma once

// The PNG files that illustrate the documentation. Each is named after its control's place in the tree, with a number
// if that name is taken. A failure, such as a control without a size, is a YException. User-interface thread only.

#include "base/core/YString.h"

namespace ondrima {

class YBitmap;
class YCaptionButton;
class YControl;

/// Cuts the control out of the image of its window; what lies beyond the image stays transparent. Gives the file's name
/// within `folder`. Of an empty image nothing is written, and the name is empty.
YString SaveControlImagePNG(const YControl& control, const YBitmap& windowImage, const YString& folder);

/// The same for a button of the control's caption. Where the style has no control for it, its content is drawn alone.
YString SaveCaptionButtonImagePNG(const YControl& control, const YCaptionButton& button, const YBitmap& windowImage,
                                  const YString& folder);

void SavePNGFile(const YBitmap& picture, const YString& path);

}  // namespace ondrima
