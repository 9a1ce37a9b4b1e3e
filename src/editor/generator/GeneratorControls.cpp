/*
 * Small builders that translate their texts before handing them to a control, and a file dialog
 * that outlives its window without harm to the caller. Pass them untranslated text, or it is
 * translated twice.
 */
#include "editor/generator/GeneratorControls.h"

#include "base/core/YException.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayout.h"
#include "gui/controls/YPanel.h"
#include "gui/dialogs/AskForFile.h"

namespace ondrima {

YContentDataRef CreateLabelContent(const YString& text) {
    return CreateTextContent(Translate(text));
}

YButton& AddTextButton(YLayout& layout, const YString& id, const YString& text, const YString& help) {
    auto& button = layout.Add<YButton>(id, CreateLabelContent(text));
    button.SetHelp(Translate(help));
    return button;
}

YControl& AddCaptionedPanel(YControl& parent, const YString& id, const YString& caption, const YString& help) {
    auto& panel = parent.Add<YPanel>(id);
    panel.SetCaption(Translate(caption));
    panel.SetHelp(Translate(help));
    return panel;
}

std::optional<YString> AskForAudioFile(const YString& title, YControl& window) {
    // Taken before the dialog runs: afterwards the pointer might already dangle, and could no
    // longer tell whether the window still exists.
    const ControlRef alive(&window);
    const std::optional<YString> path =
        AskFileToOpen({u"AudioFileAnalysis", Translate(title), Translate(u"Audio files"), u"flac;mp3;wav"}, &window);
    return alive ? path : std::nullopt;
}

}  // namespace ondrima
