/*
 * Turns the index of a style's package into the records that the painters draw from, and answers
 * which record a control type uses. Textures::Read takes the root's sub-elements one after another
 * and hands each to a small reader, which loads its pictures through the shared StyleSource and
 * scales the lengths that follow the style. Only when the records are filled are the control sizes
 * raised, because those are measured on the textures just read. The lookups then return pointers
 * into the records, with null for a type that has none.
 */
#include "gui/styles/Textures.h"

#include "base/core/Guarded.h"
#include "base/text/YResourcePackage.h"

namespace ondrima {
namespace {

using Type = YControlType;

// In radians, an eighth of a turn from straight down at either end, which leaves the pointer three
// quarters of a turn: 2 * pi - 2 * 0.785398 is about 4.712.
constexpr double kDefaultBaseAngle = 0.785398;
// The pointer's middle then runs halfway between the face's centre and its rim.
constexpr double kDefaultSelectorRatio = 0.5;

// For parts that a kind must have. A part that may be absent has to be looked up with FindSubItem
// first, as the dials and the check icons do.
StateImages ReadPart(const YXmlItem& kind, const YString& name, const StyleSource& source) {
    return ReadStateImages(kind.GetRequiredSubItem(name), source);
}

int ReadRequiredInt(const YXmlItem& element, const YString& name) {
    return static_cast<int>(element.GetRequiredAttribute(name).ToInteger());
}

CaptionImages ReadCaptionImages(const YXmlItem& element, const StyleSource& source) {
    CaptionImages caption;
    caption.images = ReadStateImages(element, source);
    caption.textColor = ParseColorHex(element.GetAttributeDefault(u"captiontextcolor", u"FFFFFFFF"));
    caption.textOp = ParseColorOp(element.GetAttributeDefault(u"captiontextop"));
    caption.font = ParseStdFont(element.GetAttributeDefault(u"captionfont"));
    // Only this height and that of the strip follow the style's scale; the borders and offsets are
    // taken in pixels as they stand. At a vertical scale of 1.5, a captionheight of 20 gives 30,
    // and a missing captionimageheight then gives 45.
    caption.height = source.scale.Y(ReadRequiredInt(element, u"captionheight"));
    caption.topBorder = element.GetAttributeInt(u"topborder");
    // The fallback has been scaled already, and is scaled again. Style files allow for that.
    caption.imageHeight = source.scale.Y(element.GetAttributeInt(u"captionimageheight", caption.height));
    caption.contentTopBorder = element.GetAttributeInt(u"contenttopborder");
    caption.contentBottomBorder = element.GetAttributeInt(u"contentbottomborder");
    caption.contentLeftBorder = element.GetAttributeInt(u"contentleftborder");
    caption.contentRightBorder = element.GetAttributeInt(u"contentrightborder");
    caption.textOffset = element.GetAttributeInt(u"captiontextoffset");
    caption.backgroundUnderCaption = element.GetAttributeBool(u"backgroundundercaption");
    // An element that says nothing centres its text, although a CaptionImages that was never read
    // does not.
    caption.centerText = element.GetAttributeBool(u"centertext", true);
    return caption;
}

FrameImages ReadFrameImages(const YXmlItem& element, const StyleSource& source) {
    const auto caption = [&](const YString& name) {
        return ReadCaptionImages(element.GetRequiredSubItem(name), source);
    };
    // The order is that of the members of FrameImages. The three captions have one type, so a
    // swapped pair would compile and show only on the screen. Each frame has to define all three,
    // whichever its controls use.
    return {ReadPart(element, u"image", source), caption(u"smallcaption"), caption(u"normalcaption"),
            caption(u"largecaption")};
}

ButtonImages ReadButtonImages(const YXmlItem& element, const StyleSource& source) {
    // The content's shift is in pixels, and does not grow with the style.
    return {ReadPart(element, u"image", source),
            {element.GetAttributeInt(u"contentmovex"), element.GetAttributeInt(u"contentmovey")}};
}

CheckImages ReadCheckImages(const YXmlItem& element, const StyleSource& source) {
    // All four parts have the same type, so their order here must stay that of the members in
    // CheckImages.
    return {ReadPart(element, u"image", source), ReadPart(element, u"on", source), ReadPart(element, u"off", source),
            ReadPart(element, u"grayed", source)};
}

SliderImages ReadSliderImages(const YXmlItem& element, const StyleSource& source) {
    SliderImages slider;
    slider.image = ReadPart(element, u"image", source);
    slider.selector = ReadPart(element, u"selector", source);
    slider.selectorOverlay = element.GetAttributeBool(u"selectoroverlay");
    slider.borderSize = element.GetAttributeInt(u"bordersize");
    slider.enableValueButton = element.GetAttributeBool(u"enablevaluebutton");
    // A slider without a value button need not define the part, which is why this returns before
    // asking for it. The part then stays empty, and GetValueButtonWidth goes by the flag.
    if (!slider.enableValueButton) return slider;

    slider.valueButton = ReadPart(element, u"valuebutton", source);
    // The width of the first layer alone is scaled here, and its height is left: a minimum of 40
    // becomes 60 at a horizontal scale of 1.5. The test comes first because front() must not be
    // called on an empty list.
    if (auto& layers = slider.valueButton.sets[TextureState::Normal].images; !layers.empty())
        layers.front().minimum.width = source.scale.X(layers.front().minimum.width);
    return slider;
}

/// A part that the element does not have stays as it is.
void ReadDialImages(DialImages& dial, const YXmlItem& element, const StyleSource& source) {
    // The search comes first because ReadPart demands its sub-element.
    const auto readIfPresent = [&](StateImages& part, const YString& name) {
        if (element.FindSubItem(name)) part = ReadPart(element, name, source);
    };
    readIfPresent(dial.image, u"image");
    readIfPresent(dial.selector, u"selector");
    readIfPresent(dial.valueButton, u"valuebutton");
    // Unlike the parts, these two are set at each read: a missing attribute brings the default,
    // not the earlier value.
    dial.baseAngle = element.GetAttributeDouble(u"baseangle", kDefaultBaseAngle);
    dial.selectorRatio = element.GetAttributeDouble(u"selectorratio", kDefaultSelectorRatio);
}

/// The shortest thumb grows with the style's size along the bar, as its thickness grows across it.
ScrollBarImages ReadScrollBarImages(const YXmlItem& element, const StyleSource& source, bool horizontal) {
    // A bar's length runs along x if it is horizontal and along y if not. At a scale of 2 by 1, a
    // locatorlength of 20 gives 40 in a horizontal bar and 20 in a vertical one.
    const auto along = [&](int length) { return horizontal ? source.scale.X(length) : source.scale.Y(length); };
    // The arrow size stays unscaled; ArrowLengthFor falls back on it only where the drawing has no
    // corner to measure.
    ScrollBarImages bar{ReadPart(element, u"image", source), ReadPart(element, u"locator", source),
                        ReadRequiredInt(element, u"arrowsize")};
    // The height of the thumb's first layer, of a horizontal bar too, unless the definition says.
    bar.locatorLength = along(element.GetAttributeInt(u"locatorlength", bar.locator.Normal().size.height));
    return bar;
}

ItemBarImages ReadItemBarImages(const YXmlItem& element, const StyleSource& source) {
    return {ReadPart(element, u"image", source), ReadPart(element, u"item", source),
            ReadPart(element, u"selecteditem", source)};
}

CheckIcons ReadCheckIcons(const YXmlItem& element, const StyleSource& source) {
    // Loaded without rescaling, so an icon keeps the size of its picture at any scale of the
    // style. The attribute is required, but an id that the package lacks gives a single
    // transparent pixel.
    const auto icon = [&](const YString& name) { return LoadStyleBitmap(source, element.GetRequiredAttribute(name)); };
    // Only the normal set of a state is kept. A state without its element gets an empty set, which
    // leaves the icon to serve.
    const auto sized = [&](const YString& name) {
        const YXmlItem* state = element.FindSubItem(name);
        return state ? ReadStateImages(*state, source).Normal() : ImageSet{};
    };
    return {icon(u"iconon"),
            icon(u"iconoff"),
            icon(u"icongrayed"),
            ReadByteAttribute(element, u"alpha", 255),
            {sized(u"on"), sized(u"off"), sized(u"grayed")}};
}

SelectionImages ReadSelectionImages(const YXmlItem& element, const StyleSource& source) {
    return {ReadPart(element, u"selector", source), ReadPart(element, u"selecteditem", source)};
}

TreeMarks ReadTreeMarks(const YXmlItem& element) {
    // Each attribute has a fallback, so an empty element is enough.
    return {.lineColor = ParseColorHex(element.GetAttributeDefault(u"linecolor", u"000000A0")),
            .fillColor = ParseColorHex(element.GetAttributeDefault(u"fillcolor", u"C0C0C0C0")),
            .parentCrossOffset = element.GetAttributeInt(u"parentcrossoffset", 3)};
}

/// A style does without its dials if they are missing or damaged.
void ReadDials(Textures& textures, const StyleSource& source, ControlSizes& knobSizes) {
    const YXmlItem& root = source.package.GetIndex();
    // The two dials are guarded one by one, so that a damaged rotator does not keep the knob from
    // being read.
    Guarded("Load rotator", [&] { ReadDialImages(textures.rotator, root.GetRequiredSubItem(u"rotator"), source); });
    Guarded("Load knob", [&] {
        ReadDialImages(textures.knob, root.GetRequiredSubItem(u"knob"), source);
        // The knob grows as a whole, so that its face stays round.
        const YSize plate = textures.knob.valueButton.Normal().GetFirstLayerSize();
        // Both sides take the vertical factor: at a scale of 2 by 1.5, a plate of 120 by 40 gives
        // a knob of 180 by 60. The sizes are replaced, not raised, and only once the knob's images
        // have been read, so a failure there leaves them as they were.
        knobSizes.minimal = knobSizes.byDefault = {source.scale.Y(plate.width), source.scale.Y(plate.height)};
    });
}

void RaiseControlSizes(const Textures& textures, PerControlType<ControlSizes>& sizes) {
    const auto raise = [&](Type type, const StateImages& part) { sizes[type].Raise(part.Normal().GetMinimalSize()); };
    // FindBackground has a texture for each type in this list, so its result is dereferenced
    // without a test. A type added here needs a case there too. The knob is left out because
    // ReadDials has set its sizes.
    for (const Type type :
         {Type::Panel, Type::Control, Type::Edit, Type::Menu, Type::Button, Type::CaptionButton, Type::Tracker,
          Type::ProgressBar, Type::HScrollBar, Type::VScrollBar, Type::TabSet, Type::MenuBar})
        raise(type, *textures.FindBackground(type));
    // A tab set and a menu bar must have room for their items as well as for their own background,
    // so they are raised a second time.
    raise(Type::TabSet, textures.tabSet.item);
    raise(Type::MenuBar, textures.menuBar.item);
}

}  // namespace

int ScrollBarImages::ArrowLengthFor(YSize bar, bool horizontal) const {
    // The layer is looked up for the bar's present size, so the result can change as the bar is
    // resized. With a corner of 17 along the bar the arrow is 17 long; with no layer, or a corner
    // of 0, it is arrowSize.
    const Image* drawing = image.Normal().FindLayerFor(bar);
    const int corner = drawing ? (horizontal ? drawing->layout.border.width : drawing->layout.border.height) : 0;
    return corner > 0 ? corner : arrowSize;
}

// The result points into this object, and must not be kept beyond it.
const CaptionImages* FrameImages::FindCaption(YCaptionType type) const {
    switch (type) {
        case YCaptionType::Small: return &smallCaption;
        case YCaptionType::Normal: return &normalCaption;
        case YCaptionType::Large: return &largeCaption;
        default: return nullptr;
    }
}

// The records are assigned one by one, straight into this object, so an element that fails leaves
// those after it with their earlier contents.
void Textures::Read(const StyleSource& source, PerControlType<ControlSizes>& sizes) {
    const YXmlItem& root = source.package.GetIndex();
    const auto kind = [&](const char16_t* name) -> const YXmlItem& { return root.GetRequiredSubItem(name); };

    window = ReadFrameImages(kind(u"window"), source);
    panel = ReadFrameImages(kind(u"panel"), source);
    control = ReadFrameImages(kind(u"control"), source);
    edit = ReadFrameImages(kind(u"edit"), source);
    menu = ReadFrameImages(kind(u"menu"), source);
    button = ReadButtonImages(kind(u"button"), source);
    captionButton = ReadButtonImages(kind(u"captionbutton"), source);
    checkBox = ReadCheckImages(kind(u"checkbox"), source);
    // A style without radio buttons draws them as check boxes. This copies the record, so checkBox
    // has to be read before it.
    radioButton = root.FindSubItem(u"radiobutton") ? ReadCheckImages(kind(u"radiobutton"), source) : checkBox;
    tracker = ReadSliderImages(kind(u"tracker"), source);
    progressBar = ReadSliderImages(kind(u"progressbar"), source);
    ReadDials(*this, source, sizes[Type::Knob]);
    horizontalScrollBar = ReadScrollBarImages(kind(u"hscrollbar"), source, true);
    verticalScrollBar = ReadScrollBarImages(kind(u"vscrollbar"), source, false);
    tabSet = ReadItemBarImages(kind(u"tabset"), source);
    menuBar = ReadItemBarImages(kind(u"menubar"), source);
    checkIcons = ReadCheckIcons(kind(u"controlcheckbox"), source);
    listSelection = ReadSelectionImages(kind(u"listcontrol"), source);
    // The menu's element is read twice: above for its frame, here for the marks of its rows.
    menuSelection = ReadSelectionImages(kind(u"menu"), source);
    tree = ReadTreeMarks(kind(u"treecontrol"));
    verticalSplitter = ReadPart(kind(u"splitter"), u"vimage", source);
    horizontalSplitter = ReadPart(kind(u"splitter"), u"himage", source);
    // Last, because it measures the textures that were read above.
    RaiseControlSizes(*this, sizes);
}

// Several types share a frame: list boxes and trees use that of a plain control, and a switcher
// that of an edit. FindBackground asks here first, so a type added here gets its background too.
const FrameImages* Textures::FindFrame(Type type) const {
    switch (type) {
        case Type::Window: return &window;
        case Type::Panel: return &panel;
        case Type::Control:
        case Type::ListBox:
        case Type::TreeControl: return &control;
        case Type::Edit:
        case Type::Switcher: return &edit;
        case Type::Menu: return &menu;
        default: return nullptr;
    }
}

const StateImages* Textures::FindBackground(Type type) const {
    if (const FrameImages* frame = FindFrame(type)) return &frame->image;
    // Reached only by types without a frame, whose texture belongs to a record of another kind.
    switch (type) {
        case Type::Button: return &button.image;
        case Type::CaptionButton: return &captionButton.image;
        case Type::CheckBox: return &radioButton.image;  // One type serves both, and takes the radio button's border.
        case Type::Tracker: return &tracker.image;
        case Type::ProgressBar: return &progressBar.image;
        case Type::Rotator: return &rotator.image;
        case Type::Knob: return &knob.image;
        case Type::HScrollBar: return &horizontalScrollBar.image;
        case Type::VScrollBar: return &verticalScrollBar.image;
        case Type::TabSet: return &tabSet.image;
        case Type::MenuBar: return &menuBar.image;
        default: return nullptr;
    }
}

}  // namespace ondrima
