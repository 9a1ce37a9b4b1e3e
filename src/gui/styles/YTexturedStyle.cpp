/*
 * Picks a style file, builds the textures from its package, and answers questions of geometry,
 * captions and hit tests from them. LoadSettings attaches a package and notes its name,
 * LoadDefinition confirms that name once the package has loaded, and ReadDefinition replaces the
 * shared textures that the other methods look up. A caption's own object is set up in
 * PrepareControl and let go in ReleaseControl, and between the two it also takes part in measuring
 * the control.
 */
#include "gui/styles/YTexturedStyle.h"

#include <algorithm>

#include "base/core/YException.h"
#include "base/module/YModule.h"
#include "base/streams/YFile.h"
#include "gui/controls/YScrollBar.h"
#include "gui/styles/ControlCaptionInstance.h"
#include "gui/styles/ShownValues.h"
#include "gui/styles/StyleFiles.h"
#include "gui/styles/ValuePainters.h"

namespace ondrima {

YStyle::Description YTexturedStyle::GetDescription() const {
    return {u"YTexturedStyle", u"Universal textured style using XML definition"};
}

// ---- Loading ----

YString YTexturedStyle::GetStylesFolder() const {
    const auto folderIn = [](SystemPath base) {
        return YFile::JoinPath(YFile::GetSystemPath(base), u"YTexturedStyles");
    };
    // The two folders are not merged. Once the user's own exists, even an empty one, the files in
    // the common folder are not looked at.
    const YString own = folderIn(SystemPath::UserData);
    return YFile::DirectoryExists(own) ? own : folderIn(SystemPath::CommonData);
}

void YTexturedStyle::LoadSettings(const YXmlItem& settings) {
    const YString wanted = settings.GetAttributeDefault(u"Style");
    // The attaching comes first, so that a throw leaves both the old name and the base's settings
    // as they were.
    styleName = AttachNearestStyle(wanted.IsEmpty() ? kDefaultStyleName : wanted);
    YBaseStyle::LoadSettings(settings);
}

// Falls back when a file is missing, not when it is damaged: an exception from AttachStyleFile
// leaves the loop and no other file is tried. The name returned is the one found. If "Dark" and
// "Default" are both missing and the folder's first file is called "Blue", the result is "Blue",
// and SaveSettings later writes that. The embedded style goes by the default name.
YString YTexturedStyle::AttachNearestStyle(const YString& wantedName) {
    const YString folder = GetStylesFolder();
    for (const YString& name : {wantedName, YString(kDefaultStyleName)}) {
        const YString path = GetStyleFilePath(folder, name);
        if (!YFile::Exists(path)) continue;
        AttachStyleFile(*this, path);
        return name;
    }
    if (const YStringList files = ListStyleFiles(folder); !files.IsEmpty()) {
        AttachStyleFile(*this, YFile::JoinPath(folder, files.First()));
        return YFile::RemoveExtension(files.First());
    }
    if (YModule* module = YModule::Find(); module && AttachEmbeddedStyle(*this, *module)) return kDefaultStyleName;
    throw YException(Translate(u"No styles are available. Please reinstall the software."));
}

void YTexturedStyle::SaveSettings(YXmlItem& settings) {
    YBaseStyle::SaveSettings(settings);
    settings.SetAttribute(u"Style", styleName);
}

void YTexturedStyle::LoadDefinition(YWindows& registry) {
    // The name of a damaged file must never be saved, or the editor would not open again.
    const YString attachedName = std::exchange(styleName, lastLoadedName);
    // If this throws, the name has already gone back to the last one that loaded, in step with the
    // package, and the line below is skipped. Before any success that name is empty, which
    // LoadSettings takes as a wish for the default.
    YBaseStyle::LoadDefinition(registry);
    styleName = lastLoadedName = attachedName;
}

// The base goes first because the scale, colours and sizes handed to Read come from its
// definition.
void YTexturedStyle::ReadDefinition() {
    YBaseStyle::ReadDefinition();
    // Dials outlast a definition that has none, but must not outlast one that fails further on.
    auto read = std::make_unique<Textures>();
    read->rotator = textures.rotator;
    read->knob = textures.knob;
    read->Read({GetResources(), definition.scale, definition.mainColors}, definition.sizes);
    // The member is replaced after Read has succeeded, so a throw leaves the old textures whole.
    textures = std::move(*read);
}

// ---- Frames and captions ----

const CaptionImages* YTexturedStyle::GetCaptionImageSet(YControlType type, YCaptionType caption) const {
    const FrameImages* frame = textures.FindFrame(type);
    return frame ? frame->FindCaption(caption) : nullptr;
}

const CaptionImages* YTexturedStyle::CaptionImagesOf(const YControl& control) const {
    return GetCaptionImageSet(control.GetControlType(), control.GetCaptionType());
}

int YTexturedStyle::GetCaptionHeight(YControlType type, YCaptionType caption, bool windowBorder) const {
    const CaptionImages* images = GetCaptionImageSet(type, caption);
    // A switcher gives up no band even if it has caption images. For others, a height of 20 and a
    // top border of 3 give 23 for the content, but 20 in a window border.
    if (!images || type == YControlType::Switcher) return 0;
    return windowBorder ? images->height : SaturatingSum(images->height, images->topBorder);
}

YSize YTexturedStyle::GetFrameBorder(YControlType type, FrameKind) const {
    const StateImages* background = textures.FindBackground(type);
    return background ? background->border : YSize{};
}

// A rotator gives its whole area to the content, and a tracker its value button. An empty button
// rectangle means that the tracker shows none, and then the base's arithmetic applies as it does
// for the other types.
ContentRects YTexturedStyle::GetContentRects(const YControl& control) const {
    const YControlType type = control.GetControlType();
    YRect own;
    if (type == YControlType::Tracker) own = GetTrackerValueButtonRect(control);
    if (type == YControlType::Rotator) own = YRect::FromSize(control.GetCurrentSize());
    const bool hasOwn = type == YControlType::Rotator || !own.IsEmpty();
    ContentRects rects = hasOwn ? ContentRects{own, own} : YBaseStyle::GetContentRects(control);
    if (type == YControlType::Knob) {
        // The text keeps its place on the plate, which moves right as the face grows.
        const int shift = GetKnobPlateShift(textures.knob, control.GetCurrentSize().height);
        // Moving the left edge alone narrows the rectangle: with a shift of 24, a left edge at 10
        // goes to 34 while the right edge stays.
        for (YRect* rect : {&rects.content, &rects.client}) rect->left = SaturatingSum(rect->left, shift);
    }

    const StateImages* background = textures.FindBackground(type);
    const YPoint offset = background ? background->contentOffset : YPoint{};
    return {rects.content.Moved(offset), rects.client.Moved(offset)};
}

YSize YTexturedStyle::GetOuterSize(const YControl& control, YSize content, FrameKind kind) const {
    YSize outer = YBaseStyle::GetOuterSize(control, content, kind);
    const CaptionImages* images = CaptionImagesOf(control);
    const ControlCaptionInstance* caption = ControlCaptionInstance::Find(control);
    // A window counts its caption too: nothing else keeps its title from running under the buttons beside it.
    if (!images || !caption) return outer;
    // Widens but does not narrow: a width of 80 with a caption that needs 120 becomes 120. The
    // height is left alone.
    outer.width = std::max(outer.width, caption->GetLeastWidth(*images, GetStdFont(images->font)));
    return outer;
}

YSize YTexturedStyle::GetCollapsedSize(const YControl& control) const {
    const int border = GetFrameBorder(control.GetControlType(), FrameKind::Client).height;
    const CaptionImages* caption = CaptionImagesOf(control);
    // The caption takes the place of the upper border. With a border of 4, a caption of 20 gives
    // 24, and no caption gives 8 for the two borders.
    return {0, SaturatingSum(caption ? caption->height : border, border)};
}

void YTexturedStyle::OffsetPressedContent(const YControl& control, YRect& rect) const {
    const YControlType type = control.GetControlType();
    if ((type != YControlType::Button && type != YControlType::CaptionButton) || !control.GetDrawState().clicked)
        return;
    rect = rect.Moved((type == YControlType::Button ? textures.button : textures.captionButton).contentMove);
}

void YTexturedStyle::PrepareControl(YControl& control) {
    YBaseStyle::PrepareControl(control);
    // A control that no longer has caption images keeps its caption object, hidden. ReleaseControl
    // is what lets go of it.
    if (const CaptionImages* images = CaptionImagesOf(control))
        ControlCaptionInstance::Obtain(control).UpdateCaption(*images);
    else if (ControlCaptionInstance* former = ControlCaptionInstance::Find(control))
        former->Hide();
}

void YTexturedStyle::ReleaseControl(YControl& control) {
    ControlCaptionInstance::Release(control);
}

YButton* YTexturedStyle::GetCaptionButtonTag(const YCaptionButton& captionButton) const {
    return ControlCaptionInstance::FindButtonFor(captionButton);
}

// ---- Trackers and scroll bars ----

std::optional<int> YTexturedStyle::ValueButtonWidthOf(const YControl& control) const {
    if (!WantsValueButton(control)) return std::nullopt;
    return GetValueButtonWidth(textures.tracker, control.GetCurrentSize().width);
}

// Gives 0 at the left end of the track and 1 at the right. A width of 200, a border of 5 and a
// button of 40 leave 200 - 10 - 41 = 149, so x = 5 gives 0 and x = 154 gives 1. The result is not
// clamped: points outside the track give values below 0 or above 1. A control too narrow for a
// track gives 0.
double YTexturedStyle::GetTrackerPosition(const YControl& control, int x) const {
    const double border = textures.tracker.borderSize;
    double track = control.GetCurrentSize().width - 2 * border;
    if (const std::optional<int> buttonWidth = ValueButtonWidthOf(control)) track -= *buttonWidth + 1.0;
    return track > 0 ? (x - border) / track : 0;
}

YRect YTexturedStyle::GetTrackerValueButtonRect(const YControl& control) const {
    const std::optional<int> buttonWidth = ValueButtonWidthOf(control);
    if (!buttonWidth) return {};
    YRect rect = YRect::FromSize(control.GetCurrentSize());
    // A button wider than the control is cut to the control's width.
    rect.left = std::max(0, SaturatingDifference(rect.Width(), *buttonWidth));
    return rect;
}

const ScrollBarImages& YTexturedStyle::ScrollBarImagesOf(const YControl& control) const {
    const bool horizontal = control.GetControlType() == YControlType::HScrollBar;
    return horizontal ? textures.horizontalScrollBar : textures.verticalScrollBar;
}

// Painting, pressing and hit testing share this length, so that the mouse meets the thumb where it
// is drawn.
int YTexturedStyle::ArrowLengthOf(const YControl& bar) const {
    const bool horizontal = bar.GetControlType() == YControlType::HScrollBar;
    return ScrollBarImagesOf(bar).ArrowLengthFor(bar.GetCurrentSize(), horizontal);
}

void YTexturedStyle::PressScrollBar(YControl& control, const YSystemEvent& event) {
    // The type does not prove the class, hence the cast. A control that merely has a scroll bar's
    // type ignores the press.
    if (auto* bar = dynamic_cast<YScrollBar*>(&control)) bar->PressTrack(ArrowLengthOf(control), event);
}

YStdCursor YTexturedStyle::HitTestScrollBar(const YControl& control, YPoint point) const {
    const auto* bar = dynamic_cast<const YScrollBar*>(&control);
    return bar ? bar->GetCursorAt(ArrowLengthOf(control), point) : YStdCursor::Arrow;
}

}  // namespace ondrima
