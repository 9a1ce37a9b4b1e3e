/*
 * Rewrites the tags of help texts by searching and replacing, without parsing them. Text that
 * matches no known tag passes through as it is, so unknown tags survive. The icon marker is
 * handled apart from the other tags, because what replaces it comes from the caller.
 */
#include "editor/help/HelpMarkup.h"

namespace ondrima {
namespace {

/// Each becomes a span of that class.
constexpr const char16_t* kSpanTags[] = {u"name",      u"shortcut", u"shortcutnop", u"control", u"value", u"range",
                                         u"reference", u"symbol",   u"example",     u"cred",    u"cblue", u"cgreen"};

constexpr std::u16string_view kIconMarker = u"<img icon";

}  // namespace

YString MarkupToHtml(YString text) {
    const auto replace = [&](const YString& tag, const YString& start, const YString& end) {
        // The closing bracket is part of the search, so "<shortcut>" does not match the start of
        // "<shortcutnop>".
        text.ReplaceNoCase(u"<" + tag + u">", start);
        text.ReplaceNoCase(u"</" + tag + u">", end);
    };
    for (const YString tag : kSpanTags) replace(tag, u"<span class=\"" + tag + u"\">", u"</span>");
    // A paragraph becomes a single line break, so its end tag has nothing to close and is dropped.
    replace(u"p", u"<br />", {});
    // STML's fonts grow with their numbers, and HTML's headings shrink.
    replace(u"l1", u"<h2>", u"</h2>");
    replace(u"l2", u"<h1>", u"</h1>");
    replace(u"l3", u"<h1>", u"</h1>");
    return text;
}

YString FindMarkedName(const YString& help) {
    const YString startTag = u"<name>";
    const int tag = help.FindNoCase(startTag);
    const int end = help.FindNoCase(u"</name>");
    // A missing end tag gives -1, which is less than a valid start and so is caught by the second
    // test.
    if (tag < 0 || end < tag) return {};
    const int start = tag + startTag.Length();
    return help.SubString(start, end - start);
}

bool ReplaceIconMarkers(YString& text, const std::function<YString()>& replacement) {
    bool found = false;
    for (int start = text.FindNoCase(kIconMarker); start >= 0; found = true) {
        const int end = text.IndexOf(u'>', start);
        text.Delete(start, end < 0 ? kWholeText : end - start + 1);
        const YString inserted = replacement();
        text.Insert(start, inserted);
        // The search goes on behind the inserted text, so a replacement that itself holds a marker
        // is not replaced again and cannot keep the loop running.
        start = text.FindNoCase(kIconMarker, start + inserted.Length());
    }
    return found;
}

bool OpensWithIconMarker(const YString& text) {
    const int marker = text.FindNoCase(kIconMarker);
    if (marker < 0) return false;
    // Characters inside a tag do not count as shown: "<b> <img icon>" passes, "Gain <img icon>"
    // does not.
    bool inTag = false;
    for (int at = 0; at < marker; ++at) {
        const char16_t unit = text[at];
        if (unit == u'<' || unit == u'>')
            inTag = unit == u'<';
        else if (!inTag && unit != u' ' && unit != u'\n' && unit != u'\t' && unit != u'\r')
            return false;
    }
    // A tag still open here would make the marker part of that tag.
    return !inTag;
}

}  // namespace ondrima
