#pragma once

#include "base/core/NameHashTable.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

class YCaptionButton;
class YControl;
class YStream;
class YXmlItem;

/// The folder of the pictures, beside the document, and its sub-folder for the kinds of controls.
inline constexpr char16_t kImagesFolder[] = u"images";
inline constexpr char16_t kControlsFolder[] = u"controls";

/// Writes the generated part of one HTML document, and its pictures. User-interface thread only.
class ControlSections {
public:
    /// All pictures show `window` as it is now. They go into the folder `imagesPath`.
    ControlSections(YControl& window, YStream& document, YString imagesPath, YString productName);

    /// The sections of the control, of its caption buttons and of all below it, in that order.
    void WriteControlDocumentation(const YControl& control);
    /// The chapter about each kind of control met so far. A window that is shown over another has none.
    void WriteControlSpecification();

private:
    YString NameOf(const YControl& control, const YString& help) const;
    YString HeadingOf(const YControl& control, YString name) const;
    void WriteControl(const YControl& control, const YString& help);
    void WriteCaptionButton(const YControl& control, const YCaptionButton& button);
    void AddToCatalogue(const YControl& control, const YXmlItem& usage);

    YStream& output;
    const YString imagesFolder;
    const YString product;
    const YBitmap windowImage;
    const bool isMainWindow;
    NameHashTable<YString> catalogue;  ///< The sections of the kinds of controls, by their titles.
};

}  // namespace ondrima
