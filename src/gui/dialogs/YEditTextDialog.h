#pragma once

#include "base/core/YCharFilter.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/dialogs/SmallDialog.h"

namespace ondrima {

class YEdit;

struct YEditTextOptions {
    /// Without one the window has no caption, and is dragged by its surface.
    YString title{};
    bool withCancel = true;
    const YCharFilter::Interface* filter = nullptr;  ///< Null admits everything.
    bool password = false;                           ///< Hides a single line.
    bool multiLine = false;
};

/// Asks for a text: an explanation, an edit and an on-screen keyboard. Either run it with ShowModal and read GetText,
/// as AskString does, or connect OnTextEntered and Show it.
class YEditTextDialog : public SmallDialog {
public:
    /// `info` may be null, or empty.
    YEditTextDialog(YControl* parent, const YContentDataRef& info, const YString& initialText,
                    const YEditTextOptions& options = {});

    /// Fired at once when a dialog that was begun by Show closes with Ok.
    YEvent<YOnStringParams> OnTextEntered;

    YEdit& GetEdit() const { return *edit; }
    YString GetText() const;

    void FireClose() override;

private:
    void AddSingleLine(const YContentDataRef& info, const YString& initialText, const YEditTextOptions& options);
    void AddMultiLine(const YContentDataRef& info, const YString& initialText, const YEditTextOptions& options);
    /// Null if there is nothing to show.
    YControl* AddInfo(const YContentDataRef& info);
    void AddButtons(YLayout& row, bool withCancel);

    YEdit* edit = nullptr;
};

/// Runs the dialog, starting from `text`. True if the user confirmed, and only then is `text` changed.
bool AskString(const YContentDataRef& info, YString& text, YControl* parent, const YEditTextOptions& options = {});

}  // namespace ondrima
