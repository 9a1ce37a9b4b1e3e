#pragma once

#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class YEdit;

/// Collects a note and its writer's e-mail address. Run it with ShowModal, and read the texts after Ok. The address is
/// remembered with the window's state; the note never is.
class YNoteWindow final : public YWindow {
public:
    /// An empty title gives "Enter your note". `info`, which may be null, is shown above the fields.
    YNoteWindow(YControl* parent, const YString& id, const YString& title = {}, const YContentDataRef& info = {});

    YString GetEmail() const;
    YString GetNote() const;

private:
    YEdit* email = nullptr;
    YEdit* note = nullptr;
};

/// Collects what goes to the maker together with a preset. Run it with ShowModal, and read the texts after Ok.
class YNoteWindowWithAttachement final : public YWindow {
public:
    /// An empty title gives "Submit preset".
    explicit YNoteWindowWithAttachement(const YString& id, const YString& title = {});

    YString GetName() const;
    YString GetEmail() const;
    YString GetWebsite() const;
    YString GetNotes() const;

private:
    YEdit* name = nullptr;
    YEdit* email = nullptr;
    YEdit* website = nullptr;
    YEdit* notes = nullptr;
};

/// A wrapping text with the notice picture on its left, as both windows introduce themselves.
YContentDataRef CreateNoticeContent(const YString& text);

}  // namespace ondrima
