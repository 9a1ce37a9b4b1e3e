/*
 * Turns controls and caption buttons into PNG files for the manual. A control is cut out of an
 * image of its window, while a caption button that has no control of its own is drawn into a fresh
 * bitmap. Both ways end in SaveUnderFreeName, which picks the name, writes the file and gives the
 * name back without the folder.
 */
#include "editor/help/DocumentationPictures.h"

#include <algorithm>

#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "editor/help/HelpFileNames.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphics/raster/BlockTransfer.h"

namespace ondrima {
namespace {

// Applies to each id on the way down from the window, not to the joined name.
constexpr int kLongestId = 56;
/// Of folder and base name together, so that with a number and the extension they fit a Windows path.
constexpr int kLongestPath = 250;
constexpr int kLastNumber = 999;

YString BaseNameOf(const YControl& control) {
    return ToFileName(GetControlPathName(control, kLongestId));
}

// If "Gain.png" exists, "Gain0.png" is tried next, then "Gain1.png" and so on.
YString SaveUnderFreeName(const YBitmap& picture, const YString& folder, const YString& baseName) {
    YString name = baseName + u".png";
    for (int number = 0; number <= kLastNumber && YFile::Exists(YFile::JoinPath(folder, name)); ++number)
        name = baseName + YString::FromInteger(number) + u".png";
    SavePNGFile(picture, YFile::JoinPath(folder, name));
    return name;
}

YBitmap CutOut(const YBitmap& image, YPoint corner, YSize size) {
    YBitmap picture(size);
    std::vector<YColor> expanded;
    AlphaScaledCopyKernel(picture.View(), picture.GetBounds(), image.SourceView(expanded), corner, 255);
    return picture;
}

// The size must be known before there is a bitmap to draw on, so a first drawer without one only
// measures, with the same style and state as the second.
YBitmap DrawAlone(const YContentData& content, const YStyle& style) {
    const YDrawState state{.enabled = true};
    YDrawerUsingStyle measurer(style, state);
    YBitmap picture(content.ComputeSize(measurer));
    YDrawerUsingStyle drawer(picture, style, state);
    content.Draw(drawer, picture.GetBounds());
    return picture;
}

}  // namespace

YString SaveControlImagePNG(const YControl& control, const YBitmap& windowImage, const YString& folder) {
    if (windowImage.IsEmpty()) return {};
    const YBitmap picture = CutOut(windowImage, control.GetAbsolutePosition(), control.GetCurrentSize());
    // A folder path of 200 characters leaves 50 for the base name. One longer than 250 leaves 0
    // rather than a negative length, and the name is then just the number and the extension.
    const int room = std::max(kLongestPath - folder.Length(), 0);
    return SaveUnderFreeName(picture, folder, BaseNameOf(control).SubString(0, room));
}

YString SaveCaptionButtonImagePNG(const YControl& control, const YCaptionButton& button, const YBitmap& windowImage,
                                  const YString& folder) {
    const YStyle& style = control.GetStyle();
    // A button that the style shows as a control is in the window's image already, and is cut out
    // like any other control.
    if (const YButton* shown = style.GetCaptionButtonTag(button))
        return SaveControlImagePNG(*shown, windowImage, folder);
    return SaveUnderFreeName(DrawAlone(*button.content, style), folder,
                             BaseNameOf(control) + u'_' + ToFileName(button.name));
}

void SavePNGFile(const YBitmap& picture, const YString& path) {
    YStdFileStream file(path, FileMode::Create);
    SavePNG(picture, file);
    file.Close();
}

}  // namespace ondrima
