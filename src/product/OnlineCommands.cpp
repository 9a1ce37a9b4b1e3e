/*
 * Carries out the menu's commands that reach the server or the user's mail client. The two form
 * commands share a course: check that a host is set, run the form, send what was entered, then
 * confirm. A failure leaves by exception, so the confirming box appears only after the sending
 * call has returned.
 */
#include "product/OnlineCommands.h"

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/net/Submission.h"
#include "base/net/VersionCheck.h"
#include "editor/help/YNoteWindow.h"
#include "gui/dialogs/MessageBoxes.h"
#include "product/Product.h"

namespace ondrima {
namespace {

constexpr char16_t kNoteInfo[] =
    u"You can use this form to contact Tavrinko directly. Tell us your notes, opinions and ideas, report bugs, or just "
    u"anything that you want us to know. This way we can improve our software as much as possible!";

/// Nobody should fill in a form that cannot be sent.
MakerServer RequireServer() {
    // RequireHost throws if no host is set, so callers get a usable server or never reach their
    // form.
    MakerServer server = MakerServer::Load();
    server.RequireHost();
    return server;
}

/// The host may remove the plug-in, and with it the editor, while the form is open.
bool RunForm(YControl& form, YControl& editor) {
    const ControlRef alive(&editor);
    // The order matters: the reference is tested after the modal form has returned. An accepted
    // form still counts as false if the editor has gone.
    return form.ShowModal(&editor) == YModalValue::Ok && alive;
}

}  // namespace

void CheckForUpdates(YControl& editor) {
    const MakerServer server = MakerServer::Load();
    // An empty result means that there is nothing to offer, not that the check failed.
    const std::optional<YString> version = CheckForUpdate(server, kProductName, kProductVersion);
    if (!version) return InformationBox(Translate(u"No updates have been found."), &editor);
    const YString question =
        Translate(u"There is a newer version {0} available. Would you like to proceed to the download page?");
    // The number is filled in after translation, so the text that is looked up still has its {0}.
    if (QuestionBox(Format(question, *version), &editor)) server.OpenDownloadPage(kProductName);
}

void PostUserNote(YControl& editor) {
    const MakerServer server = RequireServer();
    YNoteWindow form(&editor, u"note", {}, CreateNoticeContent(Translate(kNoteInfo)));
    if (!RunForm(form, editor)) return;
    CheckNoteText(server, kProductName, form.GetEmail(), form.GetNote());
    InformationBox(Translate(u"Your note has been posted."), &editor);
}

void SubmitPreset(YAudioEffectPluginToAudioPluginAdapter& plugin, YControl& editor) {
    const MakerServer server = RequireServer();
    YNoteWindowWithAttachement form(u"SendPreset");
    if (!RunForm(form, editor)) return;
    // Collected once the form is accepted, so changes made while it was open are sent too.
    YXmlItem settings;
    if (!plugin.StoreSettings(YXmlStore::Saving(settings)))
        throw YException(Translate(u"Could not store the current settings."));
    SubmitPresetDocument(server, kProductName, {form.GetName(), form.GetEmail(), form.GetWebsite(), form.GetNotes()},
                         std::move(settings));
    InformationBox(Translate(u"Your preset has been submitted."), &editor);
}

void OpenMailToMaker(YControl& editor) {
    // A false result is the only sign that no mail client could be opened.
    if (!MakerServer::Load().OpenMailToMaker(kProductName)) InformationBox(Translate(kNoMailClientMessage), &editor);
}

}  // namespace ondrima
