// The editor, the analyzer's settings and the MIDI settings at each size of the style, set as a user sets it: in
// Settings, Style. The test reads the knobs, the check marks, of boxes and of rows, and the bars of the trackers
// from the screen. The pictures are for the eye, in "screenshots" beside the program.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "gui/graphics/ImageFiles.h"
#include "host/HostTest.h"
#include "host/Installation.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorPicture.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Locations.h"

namespace ondrima {
namespace {

using host::EditorWindow;

void Keep(const YBitmap& picture, const std::string& name) {
    const YString folder = YFile::JoinPath(YString::FromUTF8(ProgramFolder()), u"screenshots");
    YFile::CreatePath(folder);
    SaveFileSafely(YFile::JoinPath(folder, YString::FromUTF8(name) + u".png"),
                   [&](YStream& stream) { SavePNG(picture, stream); });
}

/// The face of a knob is dark.
bool IsFace(YColor pixel) {
    return pixel.g < 110 && pixel.r < 110 && pixel.b < 120;
}

/// The bounds of the areas of the picture that are at least so wide and high and take a given share of their bounds,
/// from the top left.
std::vector<YRect> FindShapes(const YBitmap& picture, const std::function<bool(YColor)>& inside, int leastSide,
                              double leastShare, double mostShare) {
    const int width = picture.GetWidth(), height = picture.GetHeight();
    std::vector<int> seen(static_cast<std::size_t>(width) * height);
    std::vector<YRect> faces;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (seen[y * width + x] || !inside(picture.ColorAt(x, y))) continue;
            YRect bounds{x, y, x, y};
            long count = 0;
            std::vector<YPoint> open{{x, y}};
            seen[y * width + x] = 1;
            while (!open.empty()) {
                const YPoint at = open.back();
                open.pop_back();
                ++count;
                bounds = {std::min(bounds.left, at.x), std::min(bounds.top, at.y), std::max(bounds.right, at.x),
                          std::max(bounds.bottom, at.y)};
                for (const YPoint step : {YPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const YPoint next = at + step;
                    if (!picture.GetBounds().Contains(next) || seen[next.y * width + next.x]) continue;
                    if (!inside(picture.ColorAt(next.x, next.y))) continue;
                    seen[next.y * width + next.x] = 1;
                    open.push_back(next);
                }
            }
            const double share = static_cast<double>(count) / (bounds.Width() * bounds.Height());
            const bool large = std::min(bounds.Width(), bounds.Height()) >= leastSide;
            if (large && share >= leastShare && share <= mostShare) faces.push_back(bounds);
        }
    return faces;
}

/// A disc takes a share of pi / 4 of its bounds, less its pointer; bars and boxes take all. Letters are smaller.
std::vector<YRect> FindKnobFaces(const YBitmap& picture) {
    return FindShapes(picture, IsFace, 20, 0.6, 0.9);
}

/// The marks of the check boxes that are on, which are green boxes with a cut out tick, enabled or not.
std::vector<YRect> FindCheckMarks(const YBitmap& picture) {
    const auto green = [](YColor pixel) { return pixel.g > pixel.r + 50 && pixel.g > pixel.b + 50 && pixel.g < 200; };
    return FindShapes(picture, green, 8, 0.7, 0.95);
}

/// The marks of the check boxes that are off, of rows too: white squares in an outline of mid grey, whose corners are
/// lighter, on a light ground. On a coloured ground, that of a selected row, the corners take its colour. The corners
/// of a small mark are lighter still, and the outline holds together through them.
std::vector<YRect> FindEmptyMarks(const YBitmap& picture) {
    const auto grey = [](YColor pixel) {
        return std::abs(pixel.r - pixel.g) < 12 && std::abs(pixel.g - pixel.b) < 12 && pixel.g > 120 && pixel.g < 237;
    };
    std::vector<YRect> marks;
    for (const YRect& outline : FindShapes(picture, grey, 8, 0.1, 0.6)) {
        if (std::abs(outline.Width() - outline.Height()) > 1 || outline.left < 3) continue;
        const YColor ground = picture.ColorAt(outline.left - 3, outline.top + outline.Height() / 2);
        const int tint = std::max({ground.r, ground.g, ground.b}) - std::min({ground.r, ground.g, ground.b});
        if (ground.g < 235 || tint > 10) continue;
        const YRect inside = outline.Shrunk(outline.Width() / 5, outline.Height() / 5);
        bool white = true;
        for (int y = inside.top; y <= inside.bottom && white; ++y)
            for (int x = inside.left; x <= inside.right && white; ++x) white = picture.ColorAt(x, y).g > 240;
        if (white) marks.push_back(outline);
    }
    return marks;
}

/// How many marks lie on the circle of that radius around the face's middle, counted as runs of pixels that stand out
/// from the ground beside the face.
int CountTicks(const YBitmap& picture, const YRect& face, double radius) {
    const double cx = face.left + (face.Width() - 1) / 2.0, cy = face.top + (face.Height() - 1) / 2.0;
    const YColor background = picture.ColorAt(face.left, face.top);  // Beyond the disc and between two marks.
    int runs = 0;
    bool inside = false;
    constexpr int kSteps = 2000;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kSteps;
        const int x = static_cast<int>(std::lround(cx + radius * std::cos(angle)));
        const int y = static_cast<int>(std::lround(cy + radius * std::sin(angle)));
        if (!picture.GetBounds().Contains(YPoint{x, y})) continue;
        const bool mark = background.g - picture.ColorAt(x, y).g > 30;
        if (mark && !inside) ++runs;
        inside = mark;
    }
    return runs;
}

/// Whether the pixel stands out from the ground as text does.
bool IsInk(YColor pixel, YColor ground) {
    return std::abs(pixel.g - ground.g) + std::abs(pixel.r - ground.r) > 90;
}

/// The ink of each button in the row at the top of the graph, from the left: Reset, Areas, Analyzer, Fill, Sonogram,
/// Settings, and so on. It is the first row below `below` that shows six words or more.
std::vector<YRect> FindGraphButtons(const YBitmap& picture, int below, int percent) {
    const int gap = 7 * percent / 100, textHeight = 9 * percent / 100;
    for (int y = below; y + textHeight < picture.GetHeight(); ++y) {
        const YColor ground = picture.ColorAt(picture.GetWidth() / 3, y);
        std::vector<YRect> items;
        for (int x = 12; x < picture.GetWidth() * 3 / 4; ++x) {
            bool ink = false;
            for (int row = y; row <= y + textHeight && !ink; ++row) ink = IsInk(picture.ColorAt(x, row), ground);
            if (!ink) continue;
            if (items.empty() || x - items.back().right > gap) items.push_back({x, y, x, y + textHeight});
            items.back().right = x;
        }
        if (items.size() >= 6 && items[5].Width() > 3 * gap) return items;
    }
    throw std::runtime_error("The graph shows no row of buttons.");
}

/// The part of `area` that the screen shows.
YRect OnTheScreen(const YRect& area) {
    const YRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
    return {std::max(area.left, screen.left), std::max(area.top, screen.top), std::min(area.right, screen.right),
            std::min(area.bottom, screen.bottom)};
}

/// Drags the window of that title by its caption to the top of the screen if it reaches below the screen, as a user
/// does to reach its buttons. Gives where it lies then, which is whole on the screen that the tour's test entry sets:
/// on a smaller one, what the tour measures would be cut off.
YRect UpIntoTheScreen(const wchar_t* title) {
    const YRect window = *FindPluginWindow(title);
    if (window == OnTheScreen(window)) return window;
    EXPECT_TRUE(window.Height() <= GetSystemMetrics(SM_CYSCREEN) && window.right < GetSystemMetrics(SM_CXSCREEN))
        << "The screen is too small for the tour: the window is " << window.Width() << " x " << window.Height();
    const YPoint caption{window.left + window.Width() / 3, window.top + 8};
    MovePointer(caption);
    Pause(kPointerRest);
    SetButton(true);
    for (int step = 1; step <= 10; ++step) {
        MovePointer({caption.x, caption.y - (window.top - 8) * step / 10});
        Pause(50);
    }
    SetButton(false);
    WaitUntil([&] { return FindPluginWindow(title)->top < window.top; }, "The window does not move.");
    Pause(500);
    return *FindPluginWindow(title);
}

/// Once the window of that title is in front of all that the plug-in shows: what was over it has gone.
void AwaitFront(const wchar_t* title) {
    WaitUntil([&] { return FindPluginWindow() == FindPluginWindow(title); }, "A window stays over it.");
    Pause(300);
}

/// Whether the pixel is of the orange of a tracker's filled part.
bool IsTrackerFill(YColor pixel) {
    return pixel.r > 200 && pixel.b < 160 && pixel.g > 140 && pixel.g < 215;
}

/// The lengths of the bars of the trackers that show a filled part beside the box of their value, from the top. A bar
/// starts with its filled part, runs on in the one grey of its track, and ends a few pixels left of the box, whose
/// outline is darker than the ground and whose inside is light. A tracker is counted once, by its longest row.
std::vector<int> FindValueBars(const YBitmap& picture) {
    const auto alike = [](YColor a, YColor b) {
        return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
    };
    const auto grey = [](YColor pixel) {
        return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) < 12 && pixel.g < 235;
    };
    struct Bar {
        int right, bottom, length;
    };
    std::vector<Bar> bars;
    const int width = picture.GetWidth();
    for (int y = CaptionHeight(picture); y < picture.GetHeight(); ++y)
        for (int x = 1; x < width; ++x) {
            if (!IsTrackerFill(picture.ColorAt(x, y)) || IsTrackerFill(picture.ColorAt(x - 1, y))) continue;
            const int left = x;
            while (x < width && IsTrackerFill(picture.ColorAt(x, y))) ++x;
            if (x < width && grey(picture.ColorAt(x, y)))
                for (const YColor track = picture.ColorAt(x, y); x < width && alike(picture.ColorAt(x, y), track);) ++x;
            if (x + 10 >= width || x - left < 15) continue;
            const int ground = picture.ColorAt(x, y).g;
            bool box = false;
            for (int at = x; at < x + 8 && !box; ++at)
                box = ground - picture.ColorAt(at, y).g >= 25 &&
                      std::max(picture.ColorAt(at + 1, y).g, picture.ColorAt(at + 2, y).g) >= 240;
            if (!box) continue;
            const int right = x - 1;
            const auto same = std::find_if(bars.begin(), bars.end(), [&](const Bar& bar) {
                return std::abs(bar.right - right) <= 2 && y - bar.bottom <= 1;
            });
            if (same == bars.end()) {
                bars.push_back({right, y, right - left + 1});
            } else {
                same->bottom = y;
                same->length = std::max(same->length, right - left + 1);
            }
        }
    std::vector<int> lengths;
    for (const Bar& bar : bars) lengths.push_back(bar.length);
    return lengths;
}

/// The skin's least tracker leaves a bar of 83 pixels beside the box of its value at size 1. At every other size each
/// bar is at least as long, and grows with the text as the box does, but for the frame round the tracker, which keeps
/// its width.
void ExpectValueBarsNoShorterThanAtSize1(const YBitmap& picture, int percent, std::size_t least, const char* where) {
    const std::vector<int> bars = FindValueBars(picture);
    std::string lengths;
    for (const int bar : bars) lengths += " " + std::to_string(bar);
    std::printf("At %d %%, the value bars of %s are%s long\n", percent, where, lengths.c_str());
    SCOPED_TRACE(where);
    EXPECT_GE(bars.size(), least);
    constexpr int kLeastBarAtSize1 = 83;
    for (const int bar : bars) {
        EXPECT_GE(bar, kLeastBarAtSize1);
        EXPECT_GE(bar, 0.9 * kLeastBarAtSize1 * std::max(percent, 100) / 100);
    }
}

/// Within the value of each tracker of the style's size, from the top, found by their bars: they alone start at the
/// left with a filled part.
std::vector<YPoint> FindSizeValues(const wchar_t* title) {
    const YRect window = OnTheScreen(*FindPluginWindow(title));
    const YBitmap picture = SettledScreenshot(window);
    constexpr int kInBar = 45;
    const auto orange = [&](int y) { return IsTrackerFill(picture.ColorAt(kInBar, y)); };
    std::vector<YPoint> bars;
    for (int y = CaptionHeight(picture) + 10; y < picture.GetHeight(); ++y) {
        if (!orange(y)) continue;
        int bottom = y;
        while (bottom + 1 < picture.GetHeight() && orange(bottom + 1)) ++bottom;
        bars.push_back(window.TopLeft() + YPoint{picture.GetWidth() - 60, (y + bottom) / 2});
        y = bottom;
    }
    if (bars.empty()) throw std::runtime_error("The window shows no tracker of the size.");
    return bars;
}

/// Whether a pixel of the caption is text, an icon or neither. The caption's text is a neutral near-black, its icons a
/// slate whose blue exceeds its red; both fade into the caption's ground at their edges, where a pixel tells which it
/// is by how much blue it keeps for its green. Pixels nearer the ground than that say nothing.
enum class CaptionInk { None, Text, Icon };
CaptionInk CaptionInkOf(YColor pixel, YColor ground) {
    const auto blueFor = [&](YColor ink) {
        const double share = static_cast<double>(pixel.g - ink.g) / (ground.g - ink.g);
        return ink.b + share * (ground.b - ink.b);
    };
    if (pixel.g >= ground.g - 50) return CaptionInk::None;
    const double text = blueFor({25, 25, 26}), icon = blueFor({37, 42, 49});
    return std::abs(pixel.b - icon) < std::abs(pixel.b - text) ? CaptionInk::Icon : CaptionInk::Text;
}

/// Expects no text of the caption in the columns of an icon: the window's title, nor the words of its buttons.
void ExpectCaptionTextClearOfIcons(const YBitmap& picture, int percent, const char* where) {
    const int height = CaptionHeight(picture);
    const YColor ground = picture.ColorAt(1, 1);
    std::vector<bool> text(picture.GetWidth()), icon(picture.GetWidth());
    for (int x = 0; x < picture.GetWidth(); ++x)
        for (int y = 0; y < height; ++y) {
            const CaptionInk ink = CaptionInkOf(picture.ColorAt(x, y), ground);
            text[x] = text[x] || ink == CaptionInk::Text;
            icon[x] = icon[x] || ink == CaptionInk::Icon;
        }
    // The columns of each icon, whose strokes may leave a column or two between them.
    std::vector<std::pair<int, int>> icons;
    for (int x = 0; x < picture.GetWidth(); ++x) {
        if (!icon[x]) continue;
        if (!icons.empty() && x - icons.back().second <= 3)
            icons.back().second = x;
        else
            icons.emplace_back(x, x);
    }
    std::erase_if(icons, [](const auto& span) { return span.second - span.first < 2; });
    std::printf("At %d %%, the caption of %s shows %zu icons\n", percent, where, icons.size());
    EXPECT_GE(icons.size(), 1u) << where;
    for (const auto& [left, right] : icons) {
        const auto under = std::find(text.begin() + left, text.begin() + right + 1, true);
        EXPECT_EQ(under, text.begin() + right + 1)
            << "In the caption of " << where << ", text lies under the icon from " << left << " to " << right << ", at "
            << under - text.begin();
    }
}

/// Each size starts from a fresh installation, whose style has the size 1, where the clicks find the Style window.
class ScaleTour : public testing::TestWithParam<int> {
protected:
    Installation installation;
    std::unique_ptr<HostedPlugin> plugin = installation.Create(Interface::Vst3);
};
INSTANTIATE_TEST_SUITE_P(, ScaleTour, testing::Values(80, 100, 130, 160, 200),
                         [](const auto& test) { return std::to_string(test.param); });

/// Types the size into the values of X and Y in Settings, Style, and presses OK.
void SetScale(const EditorWindow& window, int percent) {
    const CaptionButtons titles = FindCaptionButtons(window);
    AsTheUser([&] {
        ClickAt(titles.settings);
        Pause(300);
        PressKey(YKey::Down);
        PressKey(YKey::Down);
        PressKey(YKey::Enter);
        WaitForWindow(L"Style configuration");
        const std::u16string typed(YString::FromInteger(percent).View());
        // Y first, then X, which is still at 100 % and so still shows its filled part.
        for (const int tracker : {1, 0}) {
            ClickAt(FindSizeValues(L"Style configuration").at(tracker));
            Pause(300);
            for (const char16_t digit : typed) PressKey(KeyOf(digit));
            PressKey(YKey::Enter);
            AwaitFront(L"Style configuration");
        }
        const YRect style = UpIntoTheScreen(L"Style configuration");
        const YBitmap picture = SettledScreenshot(OnTheScreen(style));
        Keep(picture, "scale-" + std::to_string(percent) + "-style");
        ExpectCaptionTextClearOfIcons(picture, percent, "the Style window");
        ExpectValueBarsNoShorterThanAtSize1(picture, percent, 1, "the Style window");
        // OK is the left one of the two buttons along the bottom.
        ClickAt({style.left + style.Width() / 4, style.bottom - 8 - 10 * percent / 100});
        WaitForWindowToClose(L"Style configuration");
    });
}

/// Sets the size, and keeps the picture of the editor at it.
YBitmap ScaledEditor(const EditorWindow& window, int percent) {
    SetScale(window, percent);
    YBitmap editor = PictureOf(window);
    Keep(editor, "scale-" + std::to_string(percent) + "-editor");
    return editor;
}

/// What the screen shows of the window of that title, once it has settled, and whether that is all of it.
std::pair<YBitmap, bool> PictureOfWindow(const wchar_t* title) {
    WaitForWindow(title);
    const YRect window = *FindPluginWindow(title);
    return {SettledScreenshot(OnTheScreen(window)), window == OnTheScreen(window)};
}

/// Of a window larger than the screen, what the screen shows is checked.
void ExpectRoundKnobs(const YBitmap& picture, int percent, std::size_t knobs, const char* where) {
    std::vector<YRect> faces;
    for (const YRect& face : FindKnobFaces(picture)) {
        const int ring = face.Width() * 2 / 3 + 1;  // The marks reach to 23.5 pixels from the middle of a face of 36.
        if (picture.GetBounds().Shrunk(ring, ring).Contains(face.Center())) faces.push_back(face);
    }
    SCOPED_TRACE(where);
    EXPECT_GE(faces.size(), knobs);
    // The face of a knob is 36 pixels wide at the style's size 1, as the dial of 48 pixels has it.
    const double wanted = 36 * percent / 100.0;
    for (const YRect& face : faces) {
        SCOPED_TRACE(testing::Message() << "the face at " << face.left << ", " << face.top);
        EXPECT_NEAR(face.Width(), face.Height(), std::max(face.Width(), face.Height()) / 10.0);
        EXPECT_NEAR(face.Width(), wanted, wanted / 10);
        EXPECT_EQ(CountTicks(picture, face, face.Width() * 22.0 / 36), 11);
    }
}

TEST_P(ScaleTour, KnobsStayRoundAndCheckMarksGrowWithTheirTextInBoxesAndRows) {
    const int percent = GetParam();
    const std::string named = std::to_string(percent);
    const EditorWindow window(*plugin);
    const YBitmap editor = ScaledEditor(window, percent);
    const YPoint settingsMenu = FindCaptionButtons(window).settings;
    ExpectRoundKnobs(editor, percent, 3, "in the editor");

    const std::vector<YRect> buttons = FindGraphButtons(editor, CaptionHeight(editor) + 60 * percent / 100, percent);
    AsTheUser([&] {
        ClickAt(window.GetBounds().TopLeft() + buttons[5].Center());  // Settings
        const auto [settings, whole] = PictureOfWindow(L"Analyzer settings");
        Keep(settings, "scale-" + named + "-analyzer");
        // Of a window larger than the screen, the screen may not show the caption.
        if (whole) ExpectCaptionTextClearOfIcons(settings, percent, "the analyzer's settings");
        ExpectRoundKnobs(settings, percent, whole ? 11 : 1, "in the analyzer's settings");
        ExpectValueBarsNoShorterThanAtSize1(settings, percent, whole ? 1 : 0, "the analyzer's settings");

        // The mark of a box is 14 pixels at the style's size 1, beside text that is 12 pixels high, and grows with
        // the text to the pixel.
        const std::vector<YRect> marks = FindCheckMarks(settings);
        EXPECT_GE(marks.size(), 1u);
        const double wanted = 14 * percent / 100.0;
        for (const YRect& mark : marks) {
            EXPECT_EQ(mark.Width(), mark.Height()) << "at " << mark.left << ", " << mark.top;
            EXPECT_NEAR(mark.Height(), wanted, 1) << "at " << mark.left << ", " << mark.top;
        }
        PressKey(YKey::Escape);
        WaitForWindowToClose(L"Analyzer settings");

        // The rows of the controllers and of the notes, which are all off in a fresh installation, and the boxes of
        // their ranges, from the settings menu's second item.
        ClickAt(settingsMenu);
        Pause(300);
        PressKey(YKey::Home);
        PressKey(YKey::Down);
        PressKey(YKey::Enter);
        const YBitmap midi = PictureOfWindow(L"MIDI settings").first;
        Keep(midi, "scale-" + named + "-midi");
        ExpectCaptionTextClearOfIcons(midi, percent, "the MIDI settings");
        ExpectValueBarsNoShorterThanAtSize1(midi, percent, 3, "the MIDI settings");
        const std::vector<YRect> empty = FindEmptyMarks(midi);
        EXPECT_GE(empty.size(), 4u);
        for (const YRect& mark : empty) EXPECT_NEAR(mark.Height(), wanted, 1) << "at " << mark.left << ", " << mark.top;
        PressKey(YKey::Escape);
        WaitForWindowToClose(L"MIDI settings");

        // The boxes of Settings, from the menu's first item.
        ClickAt(settingsMenu);
        Pause(300);
        PressKey(YKey::Home);
        PressKey(YKey::Enter);
        const YBitmap options = PictureOfWindow(L"Settings").first;
        Keep(options, "scale-" + named + "-settings");
        std::vector<YRect> boxes = FindEmptyMarks(options);
        for (const YRect& mark : FindCheckMarks(options)) boxes.push_back(mark);
        EXPECT_GE(boxes.size(), 2u) << "those on a plain ground";
        for (const YRect& mark : boxes)
            EXPECT_NEAR(mark.Height(), wanted, 1) << "in Settings at " << mark.left << ", " << mark.top;
        PressKey(YKey::Escape);
        WaitForWindowToClose(L"Settings");
    });
}

/// Opens the window of that title from the editor's settings menu, whose items from the top are Settings, MIDI
/// settings and Style.
void OpenFromSettingsMenu(YPoint settingsMenu, int item, const wchar_t* title) {
    ClickAt(settingsMenu);
    Pause(300);
    PressKey(YKey::Home);
    for (int step = 0; step < item; ++step) PressKey(YKey::Down);
    PressKey(YKey::Enter);
    WaitForWindow(title);
    AwaitFront(title);
}

// At these sizes the windows are taller than a screen of 1280 x 900, on which their OK and Cancel lie below the
// screen: the keys reach them still.
TEST_P(ScaleTour, ReturnAndEscapeAreOkAndCancelAtTheLargeSizes) {
    const int percent = GetParam();
    if (percent < 160) GTEST_SKIP() << "Every window fits a small screen.";
    const EditorWindow window(*plugin);
    SetScale(window, percent);
    const YBitmap editor = PictureOf(window);
    const YPoint settingsMenu = FindCaptionButtons(window).settings;
    const std::vector<YRect> buttons = FindGraphButtons(editor, CaptionHeight(editor) + 60 * percent / 100, percent);
    const std::vector<std::pair<std::function<void()>, const wchar_t*>> windows{
        {[&] { ClickAt(window.GetBounds().TopLeft() + buttons[5].Center()); }, L"Analyzer settings"},
        {[&] { OpenFromSettingsMenu(settingsMenu, 1, L"MIDI settings"); }, L"MIDI settings"},
        {[&] { OpenFromSettingsMenu(settingsMenu, 2, L"Style configuration"); }, L"Style configuration"},
    };
    AsTheUser([&] {
        for (const auto& [open, title] : windows)
            for (const YKey key : {YKey::Enter, YKey::Escape}) {
                const std::wstring_view name(title);
                SCOPED_TRACE(testing::Message()
                             << std::string(name.begin(), name.end()) << ", key " << static_cast<int>(key));
                open();
                WaitForWindow(title);
                AwaitFront(title);
                PressKey(key);
                WaitForWindowToClose(title);
            }
    });
}

/// The editor's horizontal scroll bar's thumb: the grey bar that runs most of the width below the graph.
YRect HorizontalThumb(const YBitmap& picture) {
    const auto grey = [&](int x, int y) {
        const YColor pixel = picture.ColorAt(x, y);
        return std::abs(pixel.r - pixel.g) < 8 && std::abs(pixel.g - pixel.b) < 8 && pixel.g > 150 && pixel.g < 215;
    };
    const int x = picture.GetWidth() / 2;
    YRect thumb, rows;
    for (int y = picture.GetHeight() / 2; y < picture.GetHeight(); ++y) {
        int run = 0;
        for (int along = x - picture.GetWidth() / 4; along <= x + picture.GetWidth() / 4; ++along)
            run += grey(along, y) ? 1 : 0;
        if (run <= picture.GetWidth() / 2 - 2) {
            rows = {};
            continue;
        }
        int left = x, right = x;
        while (left > 0 && grey(left - 1, y)) --left;
        while (right + 1 < picture.GetWidth() && grey(right + 1, y)) ++right;
        rows = rows.IsEmpty() ? YRect{left, y, right, y} : YRect{rows.left, rows.top, rows.right, y};
        if (rows.Height() > thumb.Height()) thumb = rows;
    }
    return thumb;
}

/// Whether the pixel is of an icon's or a text's ink, darker than their light grounds by more than half the contrast.
bool IsDark(YColor pixel) {
    return pixel.g < 110;
}

/// The bounds of the dark pixels within `area`.
YRect InkWithin(const YBitmap& picture, const YRect& area) {
    const YRect within = area.Intersection(picture.GetBounds());
    YRect ink;
    for (int y = within.top; y <= within.bottom; ++y)
        for (int x = within.left; x <= within.right; ++x) {
            if (!IsDark(picture.ColorAt(x, y))) continue;
            ink = ink.IsEmpty() ? YRect{x, y, x, y}
                                : YRect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                                        std::max(ink.bottom, y)};
        }
    return ink;
}

/// The ink of the icons of the caption, from the right: runs of columns that hold dark pixels, apart by more than a
/// stroke's gap.
std::vector<YRect> CaptionIconsFromTheRight(const YBitmap& picture, std::size_t count) {
    const int caption = CaptionHeight(picture);
    const auto dark = [&](int x) {
        for (int y = 0; y < caption; ++y)
            if (IsDark(picture.ColorAt(x, y))) return true;
        return false;
    };
    std::vector<YRect> icons;
    for (int right = picture.GetWidth() - 1; icons.size() < count; --right) {
        while (right > 0 && !dark(right)) --right;
        if (right == 0) break;
        int left = right;
        while (left > 0 && dark(left - 1)) --left;
        icons.push_back(InkWithin(picture, {left, 0, right, caption - 1}));
        right = left;
    }
    return icons;
}

/// The ink of the rightmost icon of the caption, the help button's question mark.
YRect RightmostCaptionIcon(const YBitmap& picture) {
    return CaptionIconsFromTheRight(picture, 1).at(0);
}

/// Of the pixels of an icon's ink and its edges, the share that lie between its ground and its ink by a quarter to
/// three quarters of the way. The drawing of each size keeps its strokes on whole pixels, where a bitmap stretched
/// spreads every edge over more of them.
double SoftShare(const YBitmap& picture, const YRect& ink) {
    const YRect around = ink.Grown(1, 1).Intersection(picture.GetBounds());
    const int ground = picture.ColorAt(around.left, around.top).g;
    int darkest = ground;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) darkest = std::min<int>(darkest, picture.ColorAt(x, y).g);
    int inked = 0, between = 0;
    for (int y = around.top; y <= around.bottom; ++y)
        for (int x = around.left; x <= around.right; ++x) {
            const double share = static_cast<double>(ground - picture.ColorAt(x, y).g) / (ground - darkest);
            inked += share > 0.25;
            between += share > 0.25 && share < 0.75;
        }
    return inked > 0 ? static_cast<double>(between) / inked : 1;
}

/// An icon as the picture shows it, the size of its ink at size 1 of the style, and whether it is drawn of straight
/// strokes along x and y alone.
struct IconInk {
    const char* name;
    YRect ink;
    YSize unscaled;
    bool straight = false;
};

/// Each icon's ink grows with the text to a pixel or two, and lies nearer its size at the scale than its size at 1,
/// so that an icon of size 1 kept at another size fails, even where the two differ by two pixels alone; and it is
/// sharp, so that one stretched from the drawing of size 1, or drawn at the size but off the pixels, fails.
void ExpectIconsDrawnAtTheirSize(const YBitmap& picture, int percent, std::span<const IconInk> icons) {
    for (const auto& [name, ink, unscaled, straight] : icons) {
        const double soft = SoftShare(picture, ink);
        std::printf("At %d %%, the %s icon's ink is %d x %d, of which %.2f is soft\n", percent, name, ink.Width(),
                    ink.Height(), soft);
        SCOPED_TRACE(testing::Message() << "the " << name << " icon at " << ink.left << ", " << ink.top);
        for (const auto& [drawn, atSize1] : {std::pair{ink.Width(), unscaled.width}, {ink.Height(), unscaled.height}}) {
            const double wanted = atSize1 * percent / 100.0;
            EXPECT_NEAR(drawn, wanted, 2);
            if (percent != 100) {
                EXPECT_LT(std::abs(drawn - wanted), std::abs(drawn - atSize1));
            }
        }
        // Fitted to the pixels of each size, straight strokes cover whole pixels, so that at most 0.15 of such an
        // icon's ink is soft at every size; drawn with strokes a fraction of a pixel wide, the copy icon's has 0.42
        // to 0.90 at 80, 130 and 160 %. The limit lies between the two, with room on either side. Round and
        // slanting strokes are soft at their edges however they are drawn, the more so the thinner they are, so
        // those icons are held at twice the size alone, where at most 0.35 of their ink is soft.
        if (straight) {
            EXPECT_LT(soft, 0.28);
        } else if (percent == 200) {
            EXPECT_LT(soft, 0.4);
        }
    }
}

/// The power icon of the first switch below the caption, Enable: the first run of columns, in the left part of the
/// window, of the first row of ink below the caption.
YRect FirstSwitchsPowerIcon(const YBitmap& picture, int percent) {
    const int left = 3, right = picture.GetWidth() * 2 / 5;
    const auto inked = [&](int y) { return !InkWithin(picture, {left, y, right, y}).IsEmpty(); };
    int top = CaptionHeight(picture) + 1;
    while (top < picture.GetHeight() && !inked(top)) ++top;
    int bottom = top;
    while (bottom + 1 < picture.GetHeight() && inked(bottom + 1)) ++bottom;
    const int gap = 3 * percent / 100;
    int first = left;
    while (first < right && InkWithin(picture, {first, top, first, bottom}).IsEmpty()) ++first;
    int last = first;
    for (int x = first + 1; x <= right && x - last <= gap; ++x)
        if (!InkWithin(picture, {x, top, x, bottom}).IsEmpty()) last = x;
    return InkWithin(picture, {first, top, last, bottom});
}

/// Opens the Prefiltering tab of the analyzer's settings, which lie at `place`, and checks the markers of the two
/// points of its curve, at 20 Hz and 20 kHz: they grow with the style, and are drawn whole at the plot's edges.
void ExpectPrefilteringMarkersWhole(const YRect& place, int percent, const std::string& named) {
    const YBitmap before = SettledScreenshot(OnTheScreen(place));
    // The current tab's header is underlined in orange across its half of the row; Prefiltering has the other half.
    const auto orange = [](YColor pixel) { return pixel.r > 200 && pixel.g > 90 && pixel.g < 190 && pixel.b < 90; };
    int underline = CaptionHeight(before);
    for (; underline < before.GetHeight(); ++underline) {
        int run = 0;
        for (int x = 0; x < before.GetWidth() / 2; ++x) run += orange(before.ColorAt(x, underline));
        if (run > before.GetWidth() / 3) break;
    }
    ASSERT_LT(underline, before.GetHeight()) << "no tab is underlined";
    ClickAt(place.TopLeft() + YPoint{before.GetWidth() * 3 / 4, underline - 8 * percent / 100});
    // Off the plot, where the pointer would show a marker of its own.
    MovePointer(place.TopLeft() + YPoint{before.GetWidth() / 3, 8});
    const YBitmap page = SettledScreenshot(OnTheScreen(place));
    Keep(page, "scale-" + named + "-prefiltering");

    // The curve runs flat at 0 dB, through the middle's handle, from the one point's marker to the other's: its row
    // is the one with the longest run of ink, and its ends are the row's first and last ink, since the labels beside
    // the plot are pale.
    int row = 0, length = 0;
    for (int y = CaptionHeight(page); y < page.GetHeight(); ++y)
        for (int x = 0, run = 0; x < page.GetWidth(); ++x) {
            run = IsDark(page.ColorAt(x, y)) ? run + 1 : 0;
            if (run > length) row = y, length = run;
        }
    const YRect curve = InkWithin(page, {0, row, page.GetWidth() - 1, row});
    // How far the ink reaches up and down through the curve's row in a column.
    const auto across = [&](int x) {
        if (!IsDark(page.ColorAt(x, row))) return 0;
        int top = row, bottom = row;
        while (top > 0 && IsDark(page.ColorAt(x, top - 1))) --top;
        while (bottom + 1 < page.GetHeight() && IsDark(page.ColorAt(x, bottom + 1))) ++bottom;
        return bottom - top + 1;
    };
    // A point's marker is a disc 5 pixels across at size 1, taller than the curve beside it; the tick of the plot's
    // edge further in is taller still. The disc is whole where it reaches as far out from its middle as in.
    const double wanted = 5 * percent / 100.0;
    for (const int inward : {1, -1}) {
        const int end = inward > 0 ? curve.left : curve.right;
        int middle = end, height = 0;
        for (int x = end; std::abs(x - end) <= 4 * wanted; x += inward)
            if (across(x) <= wanted + 2 && across(x) > height) middle = x, height = across(x);
        const auto reach = [&](int step) {
            int x = middle;
            while (across(x + step) > height / 2 + 1) x += step;
            return std::abs(x - middle);
        };
        std::printf("At %d %%, the marker of the curve's %s point is %d pixels high and reaches %d out and %d in\n",
                    percent, inward > 0 ? "left" : "right", height, reach(-inward), reach(inward));
        SCOPED_TRACE(inward > 0 ? "at 20 Hz" : "at 20 kHz");
        EXPECT_NEAR(height, wanted, 1);
        EXPECT_NEAR(reach(-inward), reach(inward), 1);
    }
}

/// The colour window's value bars, of its sliders, are 83 pixels long at size 1, and no shorter at any other size,
/// beside the colour field of 256, which stays; the boxes of their values grow with the text, and so do the bars. The
/// analyzer's colour is opaque and saturated, so that the bars of Alpha and Saturation are full, and the longest run of
/// their orange right of the field is one of them.
void ExpectColourBarsGrowWithTheText(const YBitmap& picture, int percent) {
    constexpr int kRightOfField = 8 + 312;
    int bar = 0;
    for (int y = CaptionHeight(picture); y < picture.GetHeight(); ++y)
        for (int x = kRightOfField, run = 0; x < picture.GetWidth(); ++x) {
            run = IsTrackerFill(picture.ColorAt(x, y)) ? run + 1 : 0;
            bar = std::max(bar, run);
        }
    std::printf("At %d %%, the colour window is %d pixels wide, and its value bars %d long\n", percent,
                picture.GetWidth(), bar);
    constexpr int kBarAtSize1 = 83;
    EXPECT_GE(bar, kBarAtSize1);
    // The frame round a slider keeps its width at every size, so its bar grows a little less than the text.
    EXPECT_GE(bar, 0.9 * kBarAtSize1 * percent / 100);
}

TEST_P(ScaleTour, ScrollBarsAndIconsGrowWithTheirText) {
    const int percent = GetParam();
    const std::string named = std::to_string(percent);
    const EditorWindow window(*plugin);
    const YBitmap editor = ScaledEditor(window, percent);
    ExpectCaptionTextClearOfIcons(editor, percent, "the editor");
    const CaptionButtons titles = FindCaptionButtons(window);

    // The thumb is 8 pixels thick at size 1, and grows as the bar does.
    const YRect bar = HorizontalThumb(editor);
    const int thumb = bar.Height();
    const YRect help = RightmostCaptionIcon(editor);
    std::printf("At %d %%: the scroll bar's thumb is %d pixels thick, the caption's help icon's ink %d x %d\n", percent,
                thumb, help.Width(), help.Height());
    // Each thickness of the bar has its own thumb, so neither a thumb drawn for a thinner bar and stretched, nor one
    // left at its size, passes.
    EXPECT_NEAR(thumb, 8 * percent / 100.0, 1.5);
    // The question mark of the help icon, of 16 pixels at size 1, has ink 12 pixels high there, and is drawn at the
    // size of each scale: the icon of size 1 kept up to 150 %, or stretched, would miss by more.
    EXPECT_NEAR(help.Height(), 12 * percent / 100.0, 1.5);

    // The toolbar's copy and paste, and the zoom magnifier right of the bar's arrow: the rightmost ink beside the
    // thumb, since the other two are dim while nothing is zoomed in.
    const int reach = 10 * percent / 100;
    const auto inkAround = [&](YPoint middle) {
        const YPoint at = middle - window.GetBounds().TopLeft();
        return InkWithin(editor, YRect{at.x, at.y, at.x, at.y}.Grown(reach + reach / 5, 2 * reach));
    };
    const ToolbarButtons toolbar = FindToolbarButtons(window);
    const int besideThumb = bar.Center().y;
    int zoom = editor.GetWidth() - 3;
    while (zoom > bar.right && InkWithin(editor, {zoom, besideThumb - reach, zoom, besideThumb + reach}).IsEmpty())
        --zoom;
    const IconInk editorIcons[] = {
        {"help", help, {8, 12}},
        {"copy", inkAround(toolbar.copy), {14, 14}, true},
        {"paste", inkAround(toolbar.paste), {12, 14}, true},
        {"zoom", InkWithin(editor, {zoom - 2 * reach, besideThumb - reach, zoom, besideThumb + reach}), {13, 13}},
    };
    ExpectIconsDrawnAtTheirSize(editor, percent, editorIcons);

    // Keeps a picture of the window of that title, checks its caption and closes it.
    const auto lookAt = [&](const wchar_t* title, const std::string& picture, const char* where) {
        const YBitmap shown = PictureOfWindow(title).first;
        Keep(shown, "scale-" + named + "-" + picture);
        ExpectCaptionTextClearOfIcons(shown, percent, where);
        PressKey(YKey::Escape);
        WaitForWindowToClose(title);
        return shown;
    };
    AsTheUser([&] {
        const std::vector<YRect> buttons =
            FindGraphButtons(editor, CaptionHeight(editor) + 60 * percent / 100, percent);
        ClickAt(window.GetBounds().TopLeft() + buttons[5].Center());  // Settings
        const auto [settings, whole] = PictureOfWindow(L"Analyzer settings");
        const auto blue = [](YColor pixel) { return pixel.b > 150 && pixel.r < 40 && pixel.g < 40; };
        const std::vector<YRect> bars = FindShapes(settings, blue, 4, 0.9, 1.0);
        ASSERT_FALSE(bars.empty());
        ClickAt(FindPluginWindow(L"Analyzer settings")->TopLeft() + bars.front().Center());
        ExpectColourBarsGrowWithTheText(lookAt(L"Select a color", "color", "the colour window"), percent);
        AwaitFront(L"Analyzer settings");

        // The power icon of the switch that enables the analyzer, at the top. Its outline is 12 x 14 at size 1, from
        // 1.4 to 13.6 across and from 0.9 to 14.6 down, and its edges there half cover the pixels that they cross, so
        // that 11 x 13 are dark. At the other sizes its edges are fitted to whole pixels, rounded either way.
        const YRect place = UpIntoTheScreen(L"Analyzer settings");
        const YBitmap top = SettledScreenshot(OnTheScreen(place));
        const IconInk power[] = {{"power", FirstSwitchsPowerIcon(top, percent), {12, 14}}};
        ExpectIconsDrawnAtTheirSize(top, percent, power);
        ExpectPrefilteringMarkersWhole(place, percent, named);
        PressKey(YKey::Escape);
        WaitForWindowToClose(L"Analyzer settings");

        // The help viewer, from the caption's ?, with the caption's close, restore and help, and the presets window.
        ClickAt(titles.help);
        const YBitmap viewer = lookAt(L"Information", "help", "the help viewer");
        const std::vector<YRect> caption = CaptionIconsFromTheRight(viewer, 3);
        ASSERT_EQ(caption.size(), 3u);
        const IconInk captionIcons[] = {
            {"caption's close", caption[0], {10, 10}},
            {"caption's restore", caption[1], {10, 10}, true},
            {"caption's help", caption[2], {8, 12}},
        };
        ExpectIconsDrawnAtTheirSize(viewer, percent, captionIcons);
        ClickAt(titles.presets);
        lookAt(L"Presets", "presets", "the presets window");
    });
}

}  // namespace
}  // namespace ondrima
