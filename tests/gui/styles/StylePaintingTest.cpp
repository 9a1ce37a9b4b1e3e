/*
 * Builds small style definitions in code, draws controls and texture layers with them into
 * bitmaps, and checks where each colour ends up. Typically a test writes elements, attributes and
 * pictures into the shared `file`, calls Load() to bring them into the shared `style`, paints, and
 * measures the rectangle around a colour. A test that changes the definition midway has to load
 * again before it paints. Parts that must be told apart get different plain colours. Rectangles
 * include their last column and row, so {0, 0, 49, 9} is 50 by 10 pixels.
 */
#include "StyleFixture.h"
#include "base/values/DisplayKinds.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YProgressBar.h"
#include "gui/controls/YScrollBar.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YRotator.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

// Kept as text because the same string goes into a definition's attributes and, through Hex(),
// into the expected pixel.
constexpr const char* kRed = "FF0000";
constexpr const char* kGreen = "00FF00";
constexpr const char* kBlue = "0000FF";
constexpr YColor kGreenPixel = YColor::FromRgb(0, 255, 0);

class StylePainting : public StyleTest {
protected:
    // Wraps the element in a button, since a button's image is a plain place to read a texture
    // back from. The result refers into the style's textures, so the tests finish with it before
    // they load again.
    const StateImages& LoadTexture(const std::string& element) {
        file.Put({"button"}, element);
        Load();
        return style.GetTextures().button.image;
    }
    YBitmap PaintTexture(const StateImages& texture, YSize size) {
        return Paint(size, [&](YDrawer& drawer) { DrawStateImages(texture, drawer, drawer.GetBounds(), kEnabled); });
    }
    /// The smallest rectangle around the pixels of about that colour, whatever their alpha: a picture blended onto the
    /// transparent ground, or a transparent one over it, takes a little off the colour.
    static YRect BoundsNear(const YBitmap& picture, YColor color) {
        // Starts empty and grows by one inclusive single-pixel rectangle per match, so a picture
        // without the colour gives YRect{}, which a test may compare with.
        YRect bounds;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x) {
                const YColor pixel = picture.ColorAt(x, y);
                // Each channel may be off by up to 8: for a full 255, 247 still counts and 246
                // does not.
                const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
                if (near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b))
                    bounds = bounds.Union({x, y, x, y});
            }
        return bounds;
    }
    /// A texture that shows the size of that picture, as a rectangle of one colour.
    static std::string Sized(const std::string& name, const std::string& picture, const std::string& color) {
        // The picture supplies only the size and the state's flat colour the ink. Copy and a
        // gradient of 0 keep that colour exact, so that BoundsOf() can look for it.
        return "<" + name + "><normal op='Copy' Gradient='0' color='" + color + "'><image id='" + picture +
               "'/></normal></" + name + ">";
    }
};

TEST_F(StylePainting, AMissingStateFallsBackButKeepsItsOwnAlpha) {
    const StateImages& texture =
        LoadTexture("<image normalalpha='1' HLalpha='2' FocusedHLalpha='3' ClickedHLalpha='4' Disabledalpha='5'>"
                    "<normal width='10'/><hl width='20'/><focused width='30'/></image>");
    struct Case {
        YDrawState state;
        int width, alpha;
    };
    // The width tells which element was chosen. There is no clicked element, so the fourth case
    // takes the focused one, 30 wide, yet uses the clicked alpha of 4. Clicked without the
    // highlight falls back to the normal element and to 255, which is none of the five alphas
    // given. A disabled control takes the normal element with its own alpha of 5, whatever the
    // other flags say.
    for (const auto [state, width, alpha] : {Case{{true, false, false, false}, 10, 1},
                                             {{true, false, true, false}, 20, 2},
                                             {{true, true, true, false}, 30, 3},
                                             {{true, true, true, true}, 30, 4},
                                             {{true, false, false, true}, 10, 255},
                                             {{false, true, true, true}, 10, 5}}) {
        EXPECT_EQ(texture.SetFor(state).size.width, width) << alpha;
        EXPECT_EQ(texture.AlphaFor(state), alpha);
    }
}

TEST_F(StylePainting, TheFirstLayerThatFitsLiesUnderTheInsetRectangle) {
    file.AddPicture(u"red", {12, 12}, Hex(kRed));
    file.AddPicture(u"green", {12, 12}, Hex(kGreen));
    const StateImages& texture = LoadTexture(
        "<image op='Copy' fill='Pattern' hfill='Pattern' vfill='Pattern' rectangleborderx='3' rectanglebordery='2'>"
        "<normal color='0000FF' Gradient='0' hcorner='5'><image id='red' minw='50'/><image "
        "id='green'/></normal></image>");
    // At 50 wide the first layer's minw is just met. At 11 it is not, and the green layer, which
    // asks for no minimum, is used.
    EXPECT_EQ(BoundsOf(PaintTexture(texture, {50, 10}), kRed), (YRect{0, 0, 49, 9}));
    EXPECT_EQ(BoundsOf(PaintTexture(texture, {11, 10}), kGreen), (YRect{0, 0, 10, 9}));
    const YBitmap narrow = PaintTexture(texture, {10, 10});
    // At 10 wide two corners of 5 already take up the whole width, so the green layer does not fit
    // either and only the rectangle remains. Its borders of 3 and 2 leave columns 3 to 6 and rows
    // 2 to 7 of the 10 by 10 pixels.
    EXPECT_EQ(InkBounds(narrow), (YRect{3, 2, 6, 7}));
    EXPECT_EQ(BoundsOf(narrow, kBlue), InkBounds(narrow));
}

TEST_F(StylePainting, TheGradientIsNeverInherited) {
    // `Gradient='0'` stands on the image and not on `normal`, which therefore still draws a
    // gradient, while the colour 808080 does come down to it. If the 0 were inherited too, rows 0
    // and 5 would be equal.
    const YBitmap picture =
        PaintTexture(LoadTexture("<image op='Copy' Gradient='0' color='808080'><normal/></image>"), {1, 10});
    // Each band starts with its first colour, and the gradient's mix divides by 256: 128 * 255 >> 8 and 112 * 255 >> 8.
    EXPECT_EQ(picture.ColorAt(0, 0).g, 127);
    // Of 10 rows, row 5 is the first of the lower band.
    EXPECT_EQ(picture.ColorAt(0, 5).g, 111);
}

TEST_F(StylePainting, LayersAndColoursAreRecolouredAlikeAsTheyLoad) {
    file.AddPicture(u"grey", {1, 1}, Hex("BFBFBF80"));
    file.Set({}, "maincolor1='00FF00'");
    // The flat colour and the one-pixel picture start from the same BFBFBF80, so one expected
    // value checks both paths.
    const auto expectBoth = [&](const std::string& attributes, const char* expected) {
        const ImageSet& set =
            LoadTexture("<image " + attributes + "><normal color='BFBFBF80'><image id='grey'/></normal></image>")
                .Normal();
        EXPECT_EQ(set.color, Hex(expected)) << attributes;
        EXPECT_EQ(set.images[0].bitmap.ColorAt(0, 0), Hex(expected)) << attributes;
    };
    // The full amount of 255 leaves no red or blue. With 128 about half of the grey stays in them:
    // 190 * 127 / 255 is 94, hex 5E. Without saturation the result stays grey. The alpha of 80 is
    // kept in each case.
    expectBoth("changecolortomain1='255'", "00BE0080");
    expectBoth("changecolortomain1='128'", "5EBE5E80");
    expectBoth("changecolortomain1='255' colorizewithsaturation='0'", "BEBEBE80");

    // Here the setting stands on the layer itself. The main colour is still in the file, but
    // nothing asks for an amount of it, so the grey only gains contrast and turns white, with its
    // alpha kept.
    const StateImages& harder = LoadTexture("<image><normal><image id='grey' changecontrast='2'/></normal></image>");
    EXPECT_EQ(harder.Normal().images[0].bitmap.ColorAt(0, 0), Hex("FFFFFF80"));
}

TEST_F(StylePainting, ACaptionKeepsItsOwnHeightInsideTheStrip) {
    file.Put({"panel"}, Part("image", kGreen));
    file.Put({"panel"}, Part("smallcaption", kRed, "captionheight='10' height='30'"));
    file.Put({"panel"}, Part("largecaption", kRed, "captionheight='10' height='6' backgroundundercaption='1'"));
    Load();
    YPanel panel(nullptr, u"Panel");
    panel.SetCaptionType(YCaptionType::Small);
    // The caption asks for 30 rows, but its strip has 10, so it ends at row 9.
    EXPECT_EQ(BoundsOf(Paint(panel, {20, 40}), kRed), (YRect{0, 0, 19, 9}));
    panel.SetCaptionType(YCaptionType::Large);
    // A caption lower than its strip is not stretched to it: 6 of the 10 rows are red.
    EXPECT_EQ(BoundsOf(Paint(panel, {20, 40}), kRed), (YRect{0, 0, 19, 5}));
    // The panel's image starts below the whole strip, at row 10, and not below the caption, so
    // rows 6 to 9 show neither colour.
    EXPECT_EQ(BoundsOf(Paint(panel, {20, 40}), kGreen), (YRect{0, 10, 19, 39}));
}

TEST_F(StylePainting, ACheckBoxShowsTheMarkOfItsStateAndKind) {
    file.Set({}, "checkboxiconsize='12'").Put({"checkbox"}, Part("on", kRed)).Put({"checkbox"}, Part("off", kGreen));
    Load();
    YCheckBoxGroup group;
    YCheckBox box(nullptr, u"Box");
    // An icon size of 12 gives columns 0 to 12, which are 13, over the full height of 16.
    EXPECT_EQ(BoundsOf(Paint(box, {60, 16}), kGreen), (YRect{0, 0, 12, 15}));
    // Joining a group turns the box into a radio button. The file has no radiobutton element yet,
    // so the mark has to come from the checkbox.
    box.AddToGroup(group);
    box.SetCheck(YCheckBoxState::On);
    EXPECT_EQ(Paint(box, {60, 16}).ColorAt(0, 0), Hex(kRed)) << "A radio button without textures is a check box.";

    file.At({"radiobutton"}).CopyTree(file.At({"checkbox"}));
    // Takes the place of the red mark just copied, so blue proves that the radio button's own
    // textures are used once they exist.
    file.Put({"radiobutton"}, Part("on", kBlue));
    Load();
    EXPECT_EQ(Paint(box, {60, 16}).ColorAt(0, 0), Hex(kBlue));
    const YBitmap own = FilledBitmap({3, 4}, kOpaqueWhite);
    box.SetStateImage(YCheckBoxState::On, {&own});
    // The control's own picture goes before the style's mark and is centred in the 13 by 16 mark
    // area at its own size: (13 - 3) / 2 is 5 and (16 - 4) / 2 is 6.
    EXPECT_EQ(InkBounds(Paint(box, {60, 16})), (YRect{5, 6, 7, 9}));
}

TEST_F(StylePainting, SlidersShowTheirRangeBesideTheValueButton) {
    for (const char* kind : {"tracker", "progressbar"})
        file.Set({kind}, "bordersize='5'").Put({kind}, Part("image", kGreen)).Put({kind}, Part("selector", kRed));
    file.Set({"tracker"}, "enablevaluebutton='1'").Put({"tracker"}, Part("valuebutton", kBlue, "width='40'"));
    Load();
    YValuePercents low(0.25, 0, 1), high(0.75, 0, 1);
    YTracker single(nullptr, u"Single", &low), interval(nullptr, u"Interval", &low, &high);
    // The value button takes the last 41 of the 152 columns, which leaves 0 to 110 for the slider.
    // Borders of 5 put its value range on columns 5 to 105, one column for each hundredth: 0.25
    // ends at 5 + 25 = 30.
    EXPECT_EQ(BoundsOf(Paint(single, {152, 4}), kRed), (YRect{5, 0, 30, 3}));
    const YBitmap picture = Paint(interval, {152, 4});
    // With two values the bar runs from the low one to the high one, 5 + 25 to 5 + 75, and not
    // from the border.
    EXPECT_EQ(BoundsOf(picture, kRed), (YRect{30, 0, 80, 3}));
    EXPECT_EQ(BoundsOf(picture, kGreen), (YRect{0, 0, 110, 3}));
    EXPECT_EQ(BoundsOf(picture, kBlue), (YRect{111, 0, 151, 3}));

    YProgressBar bar(nullptr, u"Bar");
    // 111 columns are as wide as the tracker without its value button, so the same scale holds. At
    // its start the bar still shows one column.
    EXPECT_EQ(BoundsOf(Paint(bar, {111, 4}), kRed), (YRect{5, 0, 5, 3}));
    bar.SetValue(50);
    EXPECT_EQ(BoundsOf(Paint(bar, {111, 4}), kRed), (YRect{5, 0, 55, 3}));
}

TEST_F(StylePainting, ThePointerOfADialTurnsClockwiseFromTheLowerLeft) {
    file.AddPicture(u"face", {64, 64}, {});
    file.AddPicture(u"dot", {1, 1}, {});
    // Both kinds get the same three parts, so what differs between their pictures comes from the
    // kind alone.
    for (const char* kind : {"rotator", "knob"})
        file.Put({kind}, Sized("image", "face", kGreen))
            .Put({kind}, Sized("selector", "dot", kRed))
            .Put({kind}, "<valuebutton><normal/></valuebutton>");
    Load();
    YValuePercents value(0.0, 0, 1);
    YRotator rotator(nullptr, u"Rotator", &value);
    YKnob knob(nullptr, u"Knob", &value);
    // The rotator's face is centred about column 64 of the 128, whereas the knob's stands at the
    // left edge, as wide as the control is high.
    EXPECT_EQ(BoundsOf(Paint(rotator, {128, 100}), kGreen), (YRect{14, 0, 114, 99}));
    EXPECT_EQ(BoundsOf(Paint(knob, {128, 64}), kGreen), (YRect{0, 0, 63, 63}));

    struct Case {
        double value;
        YPoint onRotator, onKnob;
    };
    // The pointer circles at half the face's radius. On the knob that is 16 about (32, 32): at 0.5
    // it stands straight above at (32, 16), and at both ends it is 16 * 0.707, cut to 11, to the
    // side and below, which gives (21, 43) and (43, 43). The rotator has 25 about (64, 50), so 17
    // at the ends.
    for (const Case& at : {Case{0, {47, 67}, {21, 43}}, {0.5, {64, 25}, {32, 16}}, {1, {81, 67}, {43, 43}}}) {
        value.Set01(at.value);
        EXPECT_EQ(BoundsOf(Paint(rotator, {128, 100}), kRed).TopLeft(), at.onRotator) << at.value;
        EXPECT_EQ(BoundsOf(Paint(knob, {128, 64}), kRed).TopLeft(), at.onKnob) << at.value;
    }
}

// The face is as high as the knob. The plate is made for a face as wide as the plate's picture is high, and moves right
// as the face grows; the pointer's last picture is for that height too.
TEST_F(StylePainting, AKnobsFaceIsAsWideAsItIsTallAndItsPlateAndPointerGrowWithIt) {
    file.AddPicture(u"face", {48, 48}, {});
    file.AddPicture(u"dot", {8, 8}, {});
    file.AddPicture(u"plate", {132, 48}, {});
    file.Put({"knob"}, Sized("image", "face", kGreen)).Put({"knob"}, Sized("selector", "dot", kRed));
    YValuePercents value(0.5, 0, 1);
    YKnob knob(nullptr, u"Knob", &value);
    struct Case {
        int height;
        YRect pointer;
    };
    // Half-way the pointer stands at the top, half the selector's ratio of 0.5 of the face's radius above its middle.
    const std::vector<Case> cases{{48, {20, 8, 27, 15}}, {96, {40, 16, 55, 31}}, {38, {16, 7, 21, 12}}};
    // For this pass the plate has only its transparent picture, as a coloured one would hide the
    // face that is measured here.
    file.Put({"knob"}, "<valuebutton><normal><image id='plate'/></normal></valuebutton>");
    Load();
    // The control is 84 wider than high because the plate's 132 columns exceed its 48 rows by that
    // much. The pointer scales with the height: 8 pixels at 48 become 16 at 96, and at 38 they
    // become 8 * 38 / 48, cut to 6.
    for (const auto [height, pointer] : cases) {
        const YBitmap picture = Paint(knob, {height + 84, height});
        EXPECT_EQ(BoundsNear(picture, kGreenPixel), (YRect{0, 0, height - 1, height - 1})) << height;
        EXPECT_EQ(BoundsOf(picture, kRed), pointer) << height;
    }
    file.Put({"knob"}, Sized("valuebutton", "plate", kBlue));
    Load();
    // The plate moves right by what the face has grown beyond 48: at 96 it covers columns 48 to
    // 179, still 132 of them. At 38 the shift stops at 0 and the plate narrows with the control to
    // 122 columns.
    for (const auto [height, pointer] : cases)
        EXPECT_EQ(BoundsOf(Paint(knob, {height + 84, height}), kBlue),
                  (YRect{std::max(height - 48, 0), 0, height + 83, height - 1}))
            << height;
}

// A style file saved before knobs grew as a whole has dials as wide as its plate is high, each with rows to spare below
// it, tiled into the face: at size 1 it keeps its size, its face, its pointer and the place of its text.
TEST_F(StylePainting, AKnobOfAnEarlierStyleFileLooksAsItDidAtSize1) {
    const YColor magenta = YColor::FromRgb(255, 0, 255);
    // The dials that must not be chosen at size 1 are magenta. The control is 48 high, so
    // minh='96' rules out the first layer and the second one, just met, is the green dial.
    file.AddPicture(u"dial96", {48, 192}, magenta);
    file.AddPicture(u"dial48", {48, 56}, kGreenPixel);
    file.AddPicture(u"dial24", {48, 32}, magenta);
    const YColor red = YColor::FromRgb(255, 0, 0);
    file.AddPicture(u"dot", {8, 8}, red);
    file.AddPicture(u"plate", {132, 48}, {});
    file.Put({"knob"}, "<image fill='Pattern' borderx='28' bordery='5' contentoffsetx='26'><normal>"
                       "<image id='dial96' minh='96'/><image id='dial48' minh='48'/><image id='dial24'/>"
                       "</normal></image>")
        .Put({"knob"}, "<selector><normal><image id='dot'/></normal></selector>")
        .Put({"knob"}, "<valuebutton hcorner='57' vcorner='8'><normal><image id='plate'/></normal></valuebutton>");
    Load();
    YValuePercents value(0.5, 0, 1);
    YKnob knob(nullptr, u"Knob", &value);
    // The default size is that of the plate's picture.
    EXPECT_EQ(style.GetDefaultSize(knob), (YSize{132, 48}));
    const YBitmap picture = Paint(knob, {132, 48});
    // The dial's picture has 56 rows. The face shows 48 of them, and the remaining 8 must neither
    // lengthen nor squeeze it.
    EXPECT_EQ(BoundsNear(picture, kGreenPixel), (YRect{0, 0, 47, 47}));
    EXPECT_EQ(BoundsNear(picture, magenta), YRect{});
    EXPECT_EQ(BoundsNear(picture, red), (YRect{20, 8, 27, 15}));
    // borderx narrows the 132 columns to 28 to 103 and contentoffsetx then moves both edges right
    // by 26, to 54 and 129. bordery leaves rows 5 to 42 of the 48.
    EXPECT_EQ(style.GetContentRects(knob).content, (YRect{54, 5, 129, 42}));
}

// A row's mark is the largest of its state's that fits the square, at its own size and in its middle, or shrunk to a
// pixel beyond the square; a style file without them has its icon stretched to the square.
TEST_F(StylePainting, ARowsMarkIsTheLargestThatFitsOrElseItsIconStretched) {
    const YColor large = YColor::FromRgb(255, 0, 255), small = YColor::FromRgb(0, 255, 0);
    const YColor icon = YColor::FromRgb(255, 0, 0);
    file.AddPicture(u"on", {16, 16}, icon);
    file.AddPicture(u"on24", {24, 24}, large);
    file.AddPicture(u"on12", {12, 12}, small);
    file.Set({}, "alphaenabled='255'");
    YControl row;
    const auto paint = [&](int side) {
        // The square starts at (2, 2) in a larger picture, so that a mark reaching beyond it on
        // any side is still seen.
        return Paint({40, 40}, [&](YDrawer& drawer) {
            style.DrawCheckIcon(row, drawer, YCheckBoxState::On, YRect::FromSize({2, 2}, {side, side}));
        });
    };
    Load();
    EXPECT_EQ(BoundsNear(paint(32), icon), (YRect{2, 2, 33, 33}));
    file.Put({"controlcheckbox"}, "<on><normal><image id='on24' minw='24' minh='24'/><image id='on12'/></normal></on>");
    Load();
    // A 24-pixel mark in a 32-pixel square has a margin of 4, so it starts at 2 + 4 = 6.
    EXPECT_EQ(BoundsNear(paint(32), large), (YRect{6, 6, 29, 29}));
    // The large mark needs 24 pixels, so at 16 the small one is used, with a margin of 2.
    EXPECT_EQ(BoundsNear(paint(16), small), (YRect{4, 4, 15, 15}));
    EXPECT_EQ(BoundsNear(paint(10), small), (YRect{1, 1, 12, 12})) << "its margin reaches a pixel beyond";
    // The square is columns 2 to 9. A margin of -2 would show the mark at its full 12 pixels, but
    // one pixel beyond each side is the limit, so it shrinks to 10.
    EXPECT_EQ(BoundsNear(paint(8), small), (YRect{1, 1, 10, 10}));
}

TEST_F(StylePainting, AHorizontalThumbIsAtLeastAsLongAsItsTextureIsHigh) {
    file.Put({"hscrollbar"}, Part("locator", kRed, "width='50' height='21'"));
    Load();
    YScrollBar bar(nullptr, u"Bar", YDirection::Horizontal, 0, 9999, 0, 1);
    // The thumb begins after the arrow of 10 pixels and is 21 long, columns 10 to 30. That length
    // is the locator's height attribute, not its width of 50, and the bar's own thickness of 8
    // does not shorten it.
    EXPECT_EQ(BoundsOf(Paint(bar, {120, 8}), kRed), (YRect{10, 0, 30, 7}));
    EXPECT_EQ(style.HitTestScrollBar(bar, {20, 0}), YStdCursor::Move);
    EXPECT_EQ(style.HitTestScrollBar(bar, {5, 0}), YStdCursor::Link);
}

TEST_F(StylePainting, AScrollBarsArrowsAreTheCornersOfTheDrawingOfItsThicknessOrAsTheDefinitionSays) {
    file.AddPicture(u"bar24", {64, 24}, {});
    file.AddPicture(u"bar12", {32, 12}, {});
    file.Set({}, "ResizeX='2' ResizeY='2'")
        .Put({"hscrollbar"}, "<image><normal><image id='bar24' minh='24' hcorner='28'/><image id='bar12' "
                             "hcorner='14'/></normal></image>");
    Load();
    YScrollBar bar(nullptr, u"Bar", YDirection::Horizontal, 0, 9999, 0, 1);
    const auto arrowAtTheStart = [&](int thickness) {
        // The hit test measures by the size stored in the control, so no painting is needed here.
        bar.StoreSize({200, thickness});
        // Counts columns from the left for as long as the cursor is the arrow's. The thumb lies
        // directly behind the arrow while the bar is at its start, and its different cursor ends
        // the loop.
        int length = 0;
        while (style.HitTestScrollBar(bar, {length, 0}) == YStdCursor::Link) ++length;
        return length;
    };
    // The length is the hcorner of the layer chosen for the thickness, used as it stands: at a
    // style size of 2 it is still 28 and not 56.
    EXPECT_EQ(arrowAtTheStart(24), 28);
    EXPECT_EQ(arrowAtTheStart(12), 14);
    // A drawing without corners, as an older style file may have: its arrowsize, whatever the style's size.
    file.Put({"hscrollbar"}, Part("image", kRed));
    Load();
    EXPECT_EQ(arrowAtTheStart(24), 10);
}

TEST_F(StylePainting, TheSkinDrawsTheBarAndTheThumbOfEveryThicknessThatTheSizesOfTheStyleGive) {
    for (int percent = 80; percent <= 200; percent += 5) {  // Steps that give each thickness from 9 to 24.
        YXmlItem settings;
        settings.SetAttributeDouble(u"ResizeX", percent / 100.0);
        settings.SetAttributeDouble(u"ResizeY", percent / 100.0);
        // The settings go in before the definition in every round, so that the textures are loaded
        // for the sizes of this round.
        style.LoadSettings(settings);
        style.LoadDefinition(registry);
        YScrollBar bar(nullptr, u"Bar", YDirection::Horizontal, 0, 9999, 0, 1);
        const int thickness = style.GetDefaultSize(bar).height;
        // Whole-number division cuts the fraction off: 85 percent of 12 is 10.2 and gives 10.
        EXPECT_EQ(thickness, 12 * percent / 100) << percent;
        // Neither is stretched across the bar, and the arrows are as long for its thickness as at size 1.
        const ScrollBarImages& images = style.GetTextures().horizontalScrollBar;
        const Image* drawing = images.image.Normal().FindLayerFor({300, thickness});
        const Image* thumb = images.locator.Normal().FindLayerFor({images.locatorLength, thickness});
        // An ASSERT, because the next lines read through both pointers.
        ASSERT_TRUE(drawing && thumb) << percent;
        EXPECT_EQ(drawing->bitmap.GetHeight(), thickness) << percent;
        EXPECT_EQ(thumb->bitmap.GetHeight(), thickness) << percent;
        // At size 1 the arrow is 14 long for a thickness of 12. A thickness of 9 gives 10.5, so
        // the tolerance of half a pixel accepts 10 or 11.
        EXPECT_NEAR(images.ArrowLengthFor({300, thickness}, true), thickness * 14 / 12.0, 0.5) << percent;
    }
}

TEST_F(StylePainting, AnyControlMayHaveAnyType) {
    // A bare YControl is none of the classes that the types belong to, so the style must not take
    // the type as proof of the class.
    YControl plain;
    for (int type = 0; type < kControlTypeCount; ++type) {
        plain.SetControlType(static_cast<YControlType>(type));
        const bool painted = !InkBounds(Paint(plain, {120, 40})).IsEmpty();
        // For the other types it is enough that painting comes to an end; whether they show
        // anything is left open.
        if (type == 0 || plain.GetControlType() == YControlType::Static) {
            EXPECT_FALSE(painted);
        }
        // The calls made for scroll bars and trackers must also cope with a control that is
        // neither, and answer with the plain arrow and an empty rectangle.
        style.PressScrollBar(plain, {.type = YSystemEvent::Type::LeftButtonDown});
        EXPECT_EQ(style.HitTestScrollBar(plain, {}), YStdCursor::Arrow);
        EXPECT_TRUE(style.GetTrackerValueButtonRect(plain).IsEmpty());
    }
}

TEST_F(StylePainting, RowsAndBarsPickTheirTextureAndState) {
    file.Put({"listcontrol"}, "<selecteditem>" + Flat("normal", kRed) + Flat("disabled", kGreen) + "</selecteditem>");
    file.Put({"listcontrol"}, Part("selector", kBlue)).Put({"menu"}, Part("selecteditem", kBlue));
    file.Put({"splitter"}, "<vimage>" + Flat("normal", kRed) + Flat("clicked", kGreen) + "</vimage>");
    Load();
    YControl control;
    // The rectangle {0, 0, 0, 0} is a single pixel, which is the whole picture, so one colour
    // tells which texture was drawn.
    const auto row = [&](YStyle::ItemState item) {
        return Paint({1, 1},
                     [&](YDrawer& drawer) {
                         style.DrawItemBackground(control, drawer, {0, 0, 0, 0}, item);
                     })
            .ColorAt(0, 0);
    };
    // A row that is neither selected nor under the cursor gets no background at all.
    EXPECT_EQ(row({}), YColor{});
    EXPECT_EQ(row({.selected = true}), Hex(kRed));
    EXPECT_EQ(row({.enabled = false, .selected = true}), Hex(kGreen));
    // The cursor's texture, `selector`, wins over that of the selected row.
    EXPECT_EQ(row({.selected = true, .cursor = true}), Hex(kBlue));
    control.SetControlType(YControlType::Menu);
    // The same call now reads the menu's element, so the control's type decides where the textures
    // come from.
    EXPECT_EQ(row({.selected = true}), Hex(kBlue));

    const auto bar = [&](bool vertical, bool pressed) {
        const auto draw = [&](YDrawer& drawer) {
            style.DrawSplitter(control, drawer, {0, 0, 0, 0}, vertical, pressed);
        };
        // The drawer's state is clicked in every call, yet an unpressed bar has to be red: the
        // `pressed` argument decides, not the drawer.
        return Paint({1, 1}, draw, {.enabled = true, .clicked = true}).ColorAt(0, 0);
    };
    EXPECT_EQ(bar(true, false), Hex(kRed));
    EXPECT_EQ(bar(true, true), Hex(kGreen));
    // Only `vimage` is defined, so a horizontal bar draws nothing and does not borrow the vertical
    // one's picture.
    EXPECT_EQ(bar(false, false), YColor{});
}

TEST_F(StylePainting, AClosedTreeNodeShowsAPlusAndAnOpenOneAMinus) {
    file.Set({"treecontrol"}, "linecolor='FF0000' fillcolor='0000FF'");
    Load();
    YWindow window(u"Window", {.size = {40, 40}});
    window.windowFlags.keepWindowSize = true;
    ShowWindow(window);
    // The window has to be shown before this line, as the buffer found for it is used at once.
    YBitmap& buffer = *YRenderer::FindBackBuffer(window);
    YDrawerUsingStyle drawer(buffer, style, kEnabled);
    // Both signs go onto the same buffer, closed first, so the open one must also cover the
    // upright stroke that is left there.
    for (const bool open : {false, true}) {
        style.DrawTreeExpander(window, drawer, {0, 0, 20, 20}, {10, 10}, open);
        // (6, 10) lies on the level stroke that both signs have, and (10, 6) on the upright one
        // that only the plus has, where the minus shows the blue filling.
        EXPECT_GT(buffer.ColorAt(6, 10).r, 250);
        EXPECT_GT(open ? buffer.ColorAt(10, 6).b : buffer.ColorAt(10, 6).r, 250);
    }
}

}  // namespace
}  // namespace ondrima
