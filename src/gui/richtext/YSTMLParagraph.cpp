/*
 * Collects styled text and inline objects as a list of runs, then measures and paints them line by
 * line. SetStyle, AppendText and AppendObject work on the end of that list, so the order of the
 * calls is the order of the content. Measure and Paint each build a new text flow from the runs
 * and break it through BreakIntoLines. No lines are kept in between, so the two agree only when
 * they are given the same width.
 */
#include "gui/richtext/YSTMLParagraph.h"

#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YFont.h"
#include "gui/richtext/YSTMLObject.h"

namespace ondrima {
namespace {

using Character = YSTMLTextFlow::Character;
using Line = YSTMLTextFlow::Line;

/// Here a run without a font has the control's own, not the context's default.
int LineHeightOf(const YSTMLContext& context, const YSTMLRun& run) {
    return context.drawer.GetStdFont(run.style.font).GetLineHeight();
}

// Paints one line at a time. It refers to the context and does not copy it, so it must not outlive
// the Paint call that creates it.
struct LinePainter {
    void Paint(std::span<const Character> characters, const Line& line, LinePen pen, int top) const {
        int baseline = SaturatingSum(top, line.ascent);
        for (const Character& character : characters) {
            if (!character.IsVisible()) continue;
            const int left = pen.X();
            // X is read before this call, which moves the pen on. The cell takes the width that
            // the pen returns, not the character's own, so that bands and objects fill the whole
            // step.
            const int width = pen.Advance(character.size.width, character.IsBlank());
            const YRect cell = YRect::FromSize({left, top}, {width, line.height});
            if (character.IsObject()) {
                // The cell is as high as the line, so the object's own valign decides where in the
                // line it sits.
                character.run->object->Paint(context, cell, inverted);
                continue;
            }
            // The band comes before the glyph, which would otherwise be covered by it.
            if (character.run->style.inverse) context.drawer.FillRectangle(cell, bandColor, YColorOp::Alphablend);
            const YGlyph& glyph = character.font->GetGlyph(character.code);
            PaintGlyph(glyph, {left, SaturatingDifference(baseline, character.font->GetAscent())},
                       character.run->style);
            // A vertical advance shifts the glyphs that follow in this line; the cells keep the
            // top of the line.
            baseline = SaturatingSum(baseline, glyph.advance.y);
        }
    }

    void PaintGlyph(const YGlyph& glyph, YPoint pen, const YSTMLRunStyle& style) const {
        // Without a mask there is nothing to draw, but the pen has already moved on and the band
        // is painted.
        if (!glyph.mask) return;
        const YRect rect = YRect::FromSize(pen + glyph.offset, glyph.mask->GetSize());
        context.drawer.AlphaMask(rect, *glyph.mask, {}, ColorOf(style), YColorOp::Alphablend);
    }

    YColor ColorOf(const YSTMLRunStyle& style) const {
        const YColor plain = style.color ? context.drawer.GetColor(*style.color) : context.defaultColor;
        // The two inversions cancel out: an inverse run within inverted surroundings gets its
        // plain colour.
        return ScaledAlpha(style.inverse != inverted ? BrightnessInverted(plain) : plain, style.alpha);
    }

    const YSTMLContext& context;
    YColor bandColor;  ///< Behind inverse runs.
    bool inverted;
};

}  // namespace

YSTMLParagraph::YSTMLParagraph(YTextFlags horizontal, bool isSingleLine, const YSTMLRunStyle& style)
    : runs{{style}}, alignment(horizontal), singleLine(isSingleLine) {}

void YSTMLParagraph::Read(const YSTMLAttributes& attributes) {
    attributes.Read(u"singleline", singleLine);
    background.Read(attributes);
}

void YSTMLParagraph::SetStyle(const YSTMLRunStyle& style) {
    // An empty last run is restyled instead of being left behind, so several style changes in a
    // row cost one run. It follows that only the last run can be empty.
    if (!runs.back().IsEmpty()) runs.emplace_back();
    runs.back().style = style;
}

void YSTMLParagraph::AppendText(std::u16string_view text) {
    // The first run is empty only while the whole paragraph is, so this trims just the start. Text
    // of nothing but blanks leaves it empty, and the next text is trimmed too. Control characters
    // count as blanks here.
    if (runs.front().IsEmpty())
        while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    runs.back().text += text;
}

void YSTMLParagraph::AppendObject(std::unique_ptr<YSTMLObject> object) {
    // This has to be a copy: SetStyle may grow the vector, and a reference into it would dangle.
    // The first SetStyle provides an empty run for the object, the second one a run behind it, so
    // that later text does not land in the object's run.
    const YSTMLRunStyle style = runs.back().style;
    SetStyle(style);
    runs.back().object = std::move(object);
    SetStyle(style);
}

YSize YSTMLParagraph::Measure(const YSTMLContext& context, int width) const {
    YSize size;
    for (const Line& line : BreakIntoLines(YSTMLTextFlow(context, runs), width))
        size = {std::max(size.width, line.width), SaturatingSum(size.height, line.height)};
    // Without any line height, as in an empty paragraph, the first run's font gives the height of
    // one line.
    if (size.height == 0) size.height = LineHeightOf(context, runs.front());
    return size;
}

int YSTMLParagraph::GetMinimalWidth(const YSTMLContext& context) const {
    const YSTMLTextFlow flow(context, runs);
    // A single line cannot give way, so it needs its full width; wrapped text can shrink to its
    // widest word.
    return singleLine ? flow.GetSingleLine().width : flow.GetWidestWord();
}

int YSTMLParagraph::GetMinimalHeight(const YSTMLContext& context) const {
    int highest = 0;
    for (const YSTMLRun& run : runs) highest = std::max(highest, LineHeightOf(context, run));
    return highest;
}

void YSTMLParagraph::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const {
    const YSTMLTextFlow flow(context, runs);
    // Members are initialised in order, so the background is painted here, before any line. The
    // result tells the glyphs whether they now stand in inverse video.
    const LinePainter painter{context, context.GetInkColor(inverted),
                              background.PaintBackground(context, rect, inverted)};
    int top = rect.top;
    for (const Line& line : BreakIntoLines(flow, rect.Width())) {
        // The bottom row still belongs to the rectangle, so a line that starts on it is painted.
        if (top > rect.bottom) break;
        painter.Paint(flow.GetDrawn(line), line, LinePen(line, alignment, rect.left, rect.Width()), top);
        top = SaturatingSum(top, line.height);
    }
}

int YSTMLParagraph::Arrange(const YSTMLContext& context, YSize available) {
    // The available height is ignored: the text takes what it needs at this width.
    return Measure(context, available.width).height;
}

std::vector<Line> YSTMLParagraph::BreakIntoLines(const YSTMLTextFlow& flow, int width) const {
    return singleLine ? std::vector{flow.GetSingleLine()} : flow.Wrap(width);
}

}  // namespace ondrima
