// Any style document can be read as far as it is sound, and whatever textures that leaves paint only inside the clip.

#include "Fuzzing.h"
#include "base/text/YResourcePackage.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/styles/ValuePainters.h"

namespace ondrima {
namespace {

/// A TGA file of 3 x 3 grey pixels.
constexpr std::uint8_t kPicture[] = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 0, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Swallows a YException but keeps what the step had stored by then, so later steps work on
// half-read objects too.
template <class Step>
void AsFarAsPossible(Step step) {
    try {
        step();
    } catch (const YException&) {
    }
}

// Paints one example of each kind of texture over the whole page. Control types without a
// background are skipped, and the slider, rotator and knob get fixed values, so that only the
// style and the state vary.
void PaintAll(const Textures& textures, YDrawer& drawer, YDrawState state) {
    const YRect rect = drawer.GetBounds();
    for (int type = 0; type < kControlTypeCount; ++type)
        if (const StateImages* background = textures.FindBackground(static_cast<YControlType>(type)))
            DrawStateImages(*background, drawer, rect, state);
    DrawCaptionStateImages(textures.window.smallCaption.images, drawer, rect, state);
    DrawCheckStateImages(textures.checkBox.on, drawer, rect, YFitFlags::Center, state);
    DrawSlider(textures.tracker, drawer, rect.Size(), {0.25, 0.75, true}, state);
    DrawRotator(textures.rotator, drawer, rect.Size(), 0.3, state);
    DrawKnob(textures.knob, drawer, rect.Size(), 0.3, state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    YResourcePackage package;
    BaseDefinition definition;
    Textures textures;
    // The document comes from the input, while the picture is always the same small one.
    AsFarAsPossible([&] { package.Attach(ParseAsFarAsPossible(data, size), kPicture); });
    // The order matters: the definition is read from the package, and the textures need the
    // package and the definition's scale, colours and sizes. Each step has its own guard, so a
    // failure in one does not keep the next from running.
    AsFarAsPossible([&] { definition.Read(package); });
    AsFarAsPossible([&] { textures.Read({package, definition.scale, definition.mainColors}, definition.sizes); });

    YBitmap page({24, 16});
    YDrawerToYBitmap drawer(page);
    const YRect clip = page.GetBounds().Shrunk(1, 1);
    drawer.SetClipRect(clip);
    // The parity of the input's length decides on highlighting, so both looks are met without
    // spending a byte of the document.
    PaintAll(textures, drawer, {.enabled = true, .highlighted = size % 2 == 0});

    // A painter that narrows the clip for its own use must put it back.
    Require(drawer.GetClipRect() == clip);
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) Require(clip.Contains(YPoint{x, y}) || page.At(x, y) == YColor{});
    return 0;
}

}  // namespace ondrima
