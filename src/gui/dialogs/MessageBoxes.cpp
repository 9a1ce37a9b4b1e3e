/*
 * Shows a message in a modal window and waits until the user closes it. The overloads that take a
 * string wrap it as plain text and pass it to the one that takes a content, which builds the
 * window on the stack. Each box declares its cursor scope before the window, so the scope lasts
 * until the window is destroyed.
 */
#include "gui/dialogs/MessageBoxes.h"

#include "base/core/YException.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/YMessageDialogWindow.h"

namespace ondrima {
namespace {

// Only the fallback goes through Translate; a title that the caller gives is shown as it stands
// and must be translated already.
YString TitleOr(const YString& title, const YString& fallback) {
    return title.IsEmpty() ? Translate(fallback) : title;
}

}  // namespace

void InformationBox(const YContentDataRef& message, YControl* parent, const YString& title) {
    const OverrideCursorScope ownCursors(std::nullopt);
    YMessageDialogWindow box(parent, TitleOr(title, "Information"), message, YStdBitmap::Notice,
                             {{CreateIconContent(YStdIcon::Ok)}});
    box.ShowModal();
}

void ErrorBox(const YContentDataRef& message, YControl* parent, const YString& title) {
    const OverrideCursorScope ownCursors(std::nullopt);
    YMessageDialogWindow box(parent, TitleOr(title, "Error"), message, YStdBitmap::Exclamation,
                             {{CreateTextIconContent(Translate("Close"), YStdIcon::Close)}});
    box.ShowModal();
}

// The last constructor argument is the index of the default button, 0 for Yes and 1 for No, so it
// depends on the order of the buttons above it. A result other than Yes counts as a refusal.
bool QuestionBox(const YContentDataRef& message, YControl* parent, bool yesIsDefault, const YString& title) {
    const OverrideCursorScope ownCursors(std::nullopt);
    YMessageDialogWindow box(parent, TitleOr(title, "Question"), message, YStdBitmap::Question,
                             {{CreateTextIconContent(Translate("Yes"), YStdIcon::Ok), YModalValue::Yes},
                              {CreateTextIconContent(Translate("No"), YStdIcon::Close), YModalValue::No}},
                             yesIsDefault ? 0 : 1);
    box.windowFlags.closeOnEscape = false;
    return box.ShowModal() == YModalValue::Yes;
}

void InformationBox(const YString& message, YControl* parent, const YString& title) {
    InformationBox(CreateTextContent(message), parent, title);
}

void ErrorBox(const YString& message, YControl* parent, const YString& title) {
    ErrorBox(CreateTextContent(message), parent, title);
}

bool QuestionBox(const YString& message, YControl* parent, bool yesIsDefault, const YString& title) {
    return QuestionBox(CreateTextContent(message), parent, yesIsDefault, title);
}

}  // namespace ondrima
