#include "gui/dialogs/FileCommandPanel.h"

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/dialogs/YEditTextDialog.h"

namespace ondrima {

FileCommandPanel::FileCommandPanel(YControl& served, const FilePanelLook& look)
    : served(served), commandRow(look.row ? *look.row : served.AddLayout<YLayoutBottom>()), compact(look.compact) {}

YButton& FileCommandPanel::AddButton(YLayout& row, const YString& id, const YString& caption,
                                     std::function<void()> command) {
    const auto lock = served.LockExclusive();
    auto& button = row.Add<YButton>(id, CreateTextContent(Translate(caption)));
    button.flags.focusable = false;
    button.SelectControlType(!compact);
    button.OnClick.Connect(this, std::move(command));
    return button;
}

bool FileCommandPanel::AskAboutTarget(const std::function<bool()>& prompt) {
    const ControlRef alive(&served);
    const YString target = GetTarget();
    return prompt() && alive && GetTarget() == target;
}

std::optional<YString> FileCommandPanel::AskName(const YString& prompt, const YString& name) {
    YString answer = name;
    const YContentDataRef info = CreateTextContent(Format(Translate(prompt), name));
    if (!AskAboutTarget([&] { return AskString(info, answer, &served); })) return std::nullopt;
    return answer.Trimmed();
}

bool FileCommandPanel::Confirm(const YString& question, const YString& name) {
    return AskAboutTarget([&] { return QuestionBox(Format(Translate(question), name), &served, false); });
}

void FileCommandPanel::ReportingFailure(const std::function<void()>& operation) {
    try {
        const auto lock = served.LockExclusive();
        operation();
    } catch (const YException& failure) {
        ErrorBox(failure.Message(), &served);
    }
}

bool IsEntryName(const YString& name) {
    // Windows drops the dots and spaces at the end of a name, so "..." is the folder itself.
    constexpr auto kNowhere = std::u16string_view::npos;
    return name.View().find_first_not_of(u". ") != kNowhere && name.View().find_first_of(u"/\\:") == kNowhere;
}

void RenameEntry(const YString& folder, const YString& oldName, const YString& typedName, const YString& ending) {
    const YString from = YFile::JoinPath(folder, oldName);
    const YString to = YFile::JoinPath(folder, typedName + ending);
    if (!IsEntryName(typedName))
        throw YException(Format(Translate(u"Could not rename file \"{0}\" to \"{1}\"."), from, to));
    YFile::Rename(from, to);
}

}  // namespace ondrima
