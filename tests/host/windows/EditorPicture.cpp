#include "host/windows/EditorPicture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>

// Last, because of its macros.
#include <windows.h>

namespace ondrima {
namespace {

using host::EditorWindow;
using host::PumpMessages;

/// Apart from the colour around it as text and icons are, smoothed edges included.
bool IsInk(YColor pixel, YColor background) {
    constexpr int kInk = 48;
    return std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) + std::abs(pixel.b - background.b) >
           kInk;
}

/// The columns of `band` that hold ink, joined into one item where less than `gap` columns lie between them.
std::vector<YRect> InkRuns(const YBitmap& picture, const YRect& band, YColor background, int gap) {
    const auto inked = [&](int x) {
        for (int y = band.top; y <= band.bottom; ++y)
            if (IsInk(picture.ColorAt(x, y), background)) return true;
        return false;
    };
    std::vector<YRect> items;
    for (int x = band.left; x <= band.right; ++x) {
        if (!inked(x)) continue;
        if (!items.empty() && x - items.back().right <= gap)
            items.back().right = x;
        else
            items.push_back({x, band.top, x, band.bottom});
    }
    return items;
}

/// The longest run of one colour in a row, unless that is the colour just inside the editor's frame.
std::optional<YRect> LongestLine(const YBitmap& picture, int y) {
    YRect longest, run;
    for (int x = 0; x < picture.GetWidth(); ++x) {
        if (x == 0 || picture.ColorAt(x, y) != picture.ColorAt(x - 1, y)) run = {x, y, x - 1, y};
        ++run.right;
        if (run.Width() > longest.Width() && picture.ColorAt(x, y) != picture.ColorAt(1, y)) longest = run;
    }
    if (longest.IsEmpty()) return std::nullopt;
    return longest;
}

std::vector<YRect> OnTheScreen(std::vector<YRect> items, const EditorWindow& window) {
    for (YRect& item : items) item = item.Moved(window.GetBounds().TopLeft());
    return items;
}

}  // namespace

YBitmap PictureOf(const EditorWindow& window) {
    return SettledScreenshot(window.GetBounds());
}

int CaptionHeight(const YBitmap& picture) {
    int height = 1;
    while (height < picture.GetHeight() && picture.ColorAt(1, height) == picture.ColorAt(1, 1)) ++height;
    return height;
}

namespace {

void AwaitHandled(UINT kinds) {
    PumpMessages(kPatience, [=] { return HIWORD(GetQueueStatus(kinds)) == 0; });
}

}  // namespace

void AwaitInputHandled() {
    AwaitHandled(QS_INPUT);
}

void AwaitMessagesHandled() {
    AwaitHandled(QS_ALLINPUT & ~QS_TIMER);
}

YBitmap SettledScreenshot(const YRect& area, std::span<const YColor> wanted) {
    YBitmap last = host::TakeScreenshot(area);
    for (int waited = 0, steady = 0; waited < kPatience; waited += 100) {
        if (!wanted.empty() && std::ranges::equal(last.Pixels(), wanted)) break;
        PumpMessages(100);
        YBitmap next = host::TakeScreenshot(area);
        const auto pixels = next.Pixels();
        steady = std::ranges::equal(pixels, last.Pixels()) ? steady + 1 : 0;
        const bool varied = std::ranges::adjacent_find(pixels, std::not_equal_to{}) != pixels.end();
        last = std::move(next);
        if (steady >= 10 && varied) break;
    }
    return last;
}

CaptionButtons FindCaptionButtons(const EditorWindow& window) {
    const YBitmap picture = PictureOf(window);
    const int height = CaptionHeight(picture);
    // Letters lie closer together than the buttons, which the style spaces by a share of the caption's height.
    const YRect caption = YRect::FromSize({picture.GetWidth(), height}).Shrunk(1, 0);
    const std::vector<YRect> items = OnTheScreen(InkRuns(picture, caption, picture.ColorAt(1, 1), height / 4), window);
    // The name of the product stands before them.
    if (items.size() < 8) throw std::runtime_error("The caption shows too few buttons.");
    const auto fromTheRight = [&](int place) { return items.end()[-place].Center(); };
    return {.help = fromTheRight(1),
            .settings = fromTheRight(2),
            .channelMode = fromTheRight(3),
            .bypass = fromTheRight(5),
            .presets = fromTheRight(8)};
}

namespace {

std::optional<YRect> WideLine(const YBitmap& picture, int y) {
    const std::optional<YRect> line = LongestLine(picture, y);
    return line && line->Width() > picture.GetWidth() / 2 ? line : std::nullopt;
}

/// Inside the frame of the first box below the caption that spans most of the editor's width.
YRect FindWideBox(const YBitmap& picture) {
    for (int top = CaptionHeight(picture); top < picture.GetHeight(); ++top) {
        const std::optional<YRect> edge = WideLine(picture, top);
        if (!edge) continue;
        // The box's fill lies between two lines of its frame's colour.
        const YColor frame = picture.ColorAt(edge->left, top);
        for (int bottom = top + 2; bottom < picture.GetHeight(); ++bottom) {
            const std::optional<YRect> other = WideLine(picture, bottom);
            if (other && picture.ColorAt(other->left, bottom) == frame)
                return {edge->left, top + 1, edge->right, bottom - 1};
        }
    }
    throw std::runtime_error("The editor shows no wide box.");
}

}  // namespace

std::vector<YRect> FindWideBoxItems(const EditorWindow& window) {
    const YBitmap picture = PictureOf(window);
    const YRect inside = FindWideBox(picture);
    const YColor fill = picture.ColorAt(inside.left, inside.Center().y);
    return OnTheScreen(InkRuns(picture, inside, fill, inside.Height() / 4), window);
}

std::vector<YRect> FindGraphButtons(const EditorWindow& window) {
    const YBitmap picture = PictureOf(window);
    const YRect box = FindWideBox(picture);
    for (int top = box.bottom + 2; top < picture.GetHeight(); ++top) {
        const std::optional<YRect> edge = WideLine(picture, top);
        if (!edge) continue;
        const YRect inside{edge->left + 1, top + 1, edge->right - 1, top + 1};
        const YColor fill = picture.ColorAt(inside.Center().x, inside.top);
        // The words stand in the left half; a scroll bar may run down the right edge.
        const int half = inside.left + inside.Width() / 2;
        const auto inked = [&](int y) { return !InkRuns(picture, {inside.left, y, half, y}, fill, 0).empty(); };
        int first = inside.top;
        while (first < picture.GetHeight() && !inked(first)) ++first;
        int last = first;
        while (last + 1 < picture.GetHeight() && inked(last + 1)) ++last;
        // The buttons' words lie further apart than their letters, by a share of the row's height.
        const YRect row{inside.left, first, inside.right, last};
        return OnTheScreen(InkRuns(picture, row, fill, row.Height() / 2), window);
    }
    throw std::runtime_error("The editor shows no graph below its wide box.");
}

ToolbarButtons FindToolbarButtons(const EditorWindow& window) {
    const YBitmap picture = PictureOf(window);
    // The rows that cross the words of the buttons and the letters of the slots, which no frame or edge has so many of.
    constexpr int kLeastItems = 12;
    const auto inkIn = [&](int y) {
        return InkRuns(picture, {2, y, picture.GetWidth() - 3, y}, picture.ColorAt(1, y), 2);
    };
    const auto crossesWords = [&](int y) { return std::ssize(inkIn(y)) >= kLeastItems; };
    int bottom = picture.GetHeight() - 1;
    while (bottom > 0 && !crossesWords(bottom)) --bottom;
    int top = bottom;
    while (top > 0 && crossesWords(top - 1)) --top;
    if (!crossesWords(bottom)) throw std::runtime_error("The editor shows no toolbar along its bottom edge.");
    const std::vector<YRect> items = inkIn((top + bottom) / 2);
    const int left = items.front().left, right = items.back().right;
    const auto at = [&](double share) {
        return window.GetBounds().TopLeft() +
               YPoint{left + static_cast<int>(share * (right - left)), (top + bottom) / 2};
    };
    // The middles of the eighth, ninth and tenth tenths.
    return {.morph = at(0.75), .copy = at(0.85), .paste = at(0.95)};
}

}  // namespace ondrima
