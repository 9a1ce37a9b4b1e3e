#pragma once

#include <functional>

#include "base/core/YLock.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YControl.h"

namespace ondrima {

/// The base of labels, buttons, check boxes and value controls: it takes its size from one content, and paints that
/// over the style's background. The content may be replaced from any thread.
class YControlContent : public YControl {
public:
    /// A null content counts as an empty one.
    YControlContent(YControl* parent, const YString& id, YContentDataRef shown);

    /// What it shows now.
    virtual YContentDataRef GetContent() const;
    void SetContent(YContentDataRef shown);
    /// Changes the content for this control alone, and repaints.
    ///
    ///     label.EditContent([](YContentData& content) { content.fontId = YStdFont::Bold; });
    void EditContent(const std::function<void(YContentData&)>& change);

    void LoadXml(const YXmlItem& element) override;
    YSize GetContentSize() override;
    int ComputePlasticSize(YDirection given, int extent) override;
    void PaintContent(YDrawer& drawer, YDrawState drawState) override;
    void PaintText(YDrawer& drawer) override;

protected:
    /// May adapt a content that the control has just been given.
    virtual void PrepareContentChange(YContentDataRef&) {}
    /// Blends a colour over the whole control, at the opacity of its enabled or disabled state.
    void FillBackground(YDrawer& drawer, YColor color) const;

    /// Guards the reference; what is measured and painted is a share taken under it. Taken after the GUI lock.
    mutable YLock contentLock;

private:
    YContentDataRef content;
};

}  // namespace ondrima
