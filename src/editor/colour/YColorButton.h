#pragma once

#include "gui/controls/YButton.h"

namespace ondrima {

/// A button whose face is a framed swatch of its colour. The swatch is as opaque as its frame, whatever the colour's
/// own alpha. User-interface thread.
class YColorButton : public YButton {
public:
    YColorButton(YControl* parent, const YString& id, YBinding<YColor> shown = {});

    /// YControl::GetColor gives the style's colours.
    YColor GetSwatchColor() const;
    /// Posts nothing.
    void LinkColor(const YBinding<YColor>& given);

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    YSize GetContentSize() override { return {ScaleX(32), ScaleY(16)}; }
    void PaintText(YDrawer& drawer) override;

private:
    void ReadColor(const YXmlItem& element);

    YBinding<YColor> color;
};

}  // namespace ondrima
