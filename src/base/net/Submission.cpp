/*
 * Sends a user's note or preset to the server as a form, signed with a hash. Both public functions
 * fill a Form and pass it to SubmitForm, which adds the hash, posts the pairs and judges the
 * reply. The hash is made from the same subject and email that are sent, so any change to them,
 * such as the upper case, must come before SubmitForm.
 */
#include "base/net/Submission.h"

#include "base/core/StringFormatter.h"
#include "base/core/YDateTime.h"
#include "base/core/YException.h"
#include "base/net/ServerText.h"
#include "base/net/YHTTPStream.h"
#include "base/streams/YHexaStream.h"
#include "base/streams/YMD5Stream.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

struct Form {
    YString subject, text, email;
    YString attachmentName = {};  ///< Empty for no attachment.
    YString attachmentHex = {};
};

YString HashOf(const Form& form, const MakerServer& server) {
    // The year is taken in UTC, so the user's time zone does not alter the code around New Year.
    return HashSubmission(MakeSubmissionCode(YDateTime::NowUTC().date.year, server.submissionMultiplier), form.subject,
                          form.email);
}

void SubmitForm(const MakerServer& server, const Form& form) {
    YHTTPStream::Pairs pairs{
        {u"email", form.email}, {u"text", form.text}, {u"subject", form.subject}, {u"hash", HashOf(form, server)}};
    // The name alone decides; hex data without a name would not be sent.
    if (!form.attachmentName.IsEmpty()) {
        // The server knows them by these spellings.
        pairs.push_back({u"attachementname", form.attachmentName});
        pairs.push_back({u"attachementhex", form.attachmentHex});
    }

    YHTTPStream http(server.timeouts);
    http.OpenPost(server.UrlOf(u"/submit"), pairs);
    const bool succeeded = http.ExchangeRequest();
    // The body is read before the status is judged, because the server's own words tell more than
    // a number. Any text counts as a refusal, even with a successful status.
    if (const YString refusal = ReadStreamAsText(http, false); !refusal.IsEmpty())
        throw YException(AbridgeServerText(refusal));
    if (!succeeded)
        throw YException(Format(Translate(u"The server did not accept the submission (status {0})."), http.GetStatus()),
                         YErrorCode::HttpReply);
}

YXmlItem MakeAuthorItem(const PresetAuthor& author) {
    YXmlItem item(u"AUTHOR", author.notes);
    item.SetAttribute(u"Name", author.name, YString());
    item.SetAttribute(u"Email", author.email, YString());
    item.SetAttribute(u"WWW", author.website, YString());
    return item;
}

YString ComposePresetText(const PresetAuthor& author) {
    YString text = u"TESTING PRESET\n";
    const YAttribute lines[]{
        {u"Name", author.name}, {u"E-mail", author.email}, {u"WWW", author.website}, {u"Notes", author.notes}};
    // Empty entries get no line. With only the name "X" given, the text is "TESTING PRESET" and
    // then "Name: X".
    for (const auto& [label, value] : lines)
        if (!value.IsEmpty()) text += label + u": " + value + u'\n';
    return text;
}

}  // namespace

void CheckNoteText(const MakerServer& server, const YString& product, const YString& email, const YString& note) {
    // Checked first, so that an empty note fails without a connection.
    if (note.IsEmpty()) throw YException(Translate(u"You have not written a note."));
    SubmitForm(server, {.subject = (product + u" (prog)").ToUpper(), .text = note, .email = email});
}

void SubmitPresetDocument(const MakerServer& server, const YString& product, const PresetAuthor& author,
                          YXmlItem settings) {
    // The settings came by value, so renaming them here and moving them into the document leaves
    // the caller's element as it was.
    settings.SetName(u"preset");
    settings.SetAttribute(u"name", u"TEST " + author.name);
    YXmlItem document(u"TESTINGPRESET");
    document.AddSubItem(std::move(settings));
    document.AddSubItem(MakeAuthorItem(author));
    YMemoryStream attachment;
    SaveXmlToStream(document, attachment);

    // A product "Foo" gives the subject "FOO (PRESET)" and an attachment name that starts with
    // "Foopresets". The time in that name is local, unlike the year in the hash.
    SubmitForm(server, {.subject = (product + u" (preset)").ToUpper(),
                        .text = ComposePresetText(author),
                        .email = author.email,
                        .attachmentName = product + u"presets" + YDateTime::Now().ToText() + u".xml",
                        .attachmentHex = EncodeHex(attachment, true)});
}

YString MakeSubmissionCode(int year, std::int32_t multiplier) {
    // The product is formed in 64 bits, where it cannot overflow, and then cut to its low 32. For
    // 2024 and 2,000,000 that turns 4,048,000,000 into -246,967,296, and the minus sign is part of
    // the code.
    return YString::FromInteger(static_cast<std::int32_t>(std::int64_t{year} * multiplier));
}

YString HashSubmission(const YString& code, const YString& subject, const YString& email) {
    // The parts are joined without a separator, and their order is part of the result.
    const std::string bytes = (code + subject + email).ToNarrow();
    YMD5Stream hash;
    hash.Write(bytes.data(), static_cast<int>(bytes.size()));
    // The digest must be finished before it is read.
    hash.Finish();
    return DigestToHex(hash);
}

}  // namespace ondrima
