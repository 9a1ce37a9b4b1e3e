#pragma once

// Notes and presets that the user sends to the maker. Each blocks until the server has answered. A YException tells of
// any failure; where the server has refused, its message is the server's own text.

#include "base/net/MakerServer.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

/// Sends the note, which is the one thing required.
void CheckNoteText(const MakerServer& server, const YString& product, const YString& email, const YString& note);

/// Any of these may be empty.
struct PresetAuthor {
    YString name, email, website, notes;
};

/// `settings` is an element that the plug-in has stored its settings into.
void SubmitPresetDocument(const MakerServer& server, const YString& product, const PresetAuthor& author,
                          YXmlItem settings);

/// The proof of origin, which changes with the year. It goes into a submission's hash and is never sent itself.
YString MakeSubmissionCode(int year, std::int32_t multiplier);
/// The "hash" that vouches for a submission: MD5 of the 8-bit form of the three, in upper-case hexadecimal digits.
YString HashSubmission(const YString& code, const YString& subject, const YString& email);

}  // namespace ondrima
