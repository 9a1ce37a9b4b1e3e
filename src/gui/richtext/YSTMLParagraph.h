#pragma once

#include "gui/richtext/YSTMLDecoration.h"
#include "gui/richtext/YSTMLItem.h"
#include "gui/richtext/YSTMLTextFlow.h"

namespace ondrima {

/// Styled text and inline images, broken into lines and aligned. It has no margins, and when empty is one line high.
class YSTMLParagraph final : public YSTMLItem {
public:
    /// `horizontal` is Left, Center, Right or Justify.
    YSTMLParagraph(YTextFlags horizontal, bool isSingleLine, const YSTMLRunStyle& style);

    void Read(const YSTMLAttributes& attributes);
    /// For whatever is appended from now on.
    void SetStyle(const YSTMLRunStyle& style);
    /// White space at the start of the paragraph is dropped; all other stays as it is.
    void AppendText(std::u16string_view text);
    void AppendObject(std::unique_ptr<YSTMLObject> object);

    std::unique_ptr<YSTMLItem> Clone() const override { return std::make_unique<YSTMLParagraph>(*this); }
    YSize Measure(const YSTMLContext& context, int width) const override;
    int GetMinimalWidth(const YSTMLContext& context) const override;
    int GetMinimalHeight(const YSTMLContext& context) const override;
    bool IsMultiLine() const override { return !singleLine; }
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

private:
    int Arrange(const YSTMLContext& context, YSize available) override;
    std::vector<YSTMLTextFlow::Line> BreakIntoLines(const YSTMLTextFlow& flow, int width) const;

    std::vector<YSTMLRun> runs;  // Never empty. The last is the one that takes text.
    YTextFlags alignment;
    bool singleLine;
    YSTMLBackground background;
};

}  // namespace ondrima
