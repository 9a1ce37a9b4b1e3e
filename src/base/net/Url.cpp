/*
 * Splits addresses, follows redirect locations and escapes text for requests. The parsing works on
 * views that CutAt shortens piece by piece, so the strings beneath must outlive them; the results
 * are copied into a Url. ResolveLocation takes a location apart from its end to its start, picks
 * the base's parts for whatever is missing, and then tidies the path.
 */
#include "base/net/Url.h"

#include <algorithm>
#include <vector>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

using View = std::u16string_view;

/// Cuts the text off at the first of the delimiters, and gives the rest, which starts with it.
View CutAt(View& text, View delimiters) {
    // Without a delimiter the search gives npos, which min turns into the text's length: the rest
    // is empty and the text stays whole. "h:81/x" cut at "/" leaves "h:81" and gives "/x".
    const View rest = text.substr(std::min(text.find_first_of(delimiters), text.size()));
    text.remove_suffix(rest.size());
    return rest;
}

Url SplitAuthority(View authority) {
    const View port = CutAt(authority, u":");
    // The port still carries its colon, which substr drops. "h:8080" gives 8080; "h", "h:" and
    // "h:0" give 80.
    const auto number = static_cast<std::uint16_t>(port.empty() ? 0 : YString(port.substr(1)).ToInteger());
    return {.host = authority, .port = number != 0 ? number : kHttpPort};
}

/// Gives an absolute path, in which "." and ".." have been followed.
YString RemoveDotSegments(View path) {
    if (path.starts_with(u'/')) path.remove_prefix(1);
    std::vector<View> segments;
    for (bool last = false; !last;) {
        View segment = path;
        const View rest = CutAt(segment, u"/");
        last = rest.empty();
        // The last segment has no slash after it, and skipping one in an empty view would throw.
        path = rest.substr(last ? 0 : 1);

        // At the root there is nothing to go up from, so a surplus ".." is dropped. "/a/b/../c"
        // becomes "/a/c", and "/a/b/.." becomes "/a/" with its closing slash.
        if (segment == u".." && !segments.empty()) segments.pop_back();
        if (segment != u"." && segment != u"..")
            segments.push_back(segment);
        else if (last)
            segments.emplace_back();  // It names a folder.
    }
    YString result;
    for (const View segment : segments) result.Append(u'/').Append(segment);
    return result;
}

void RemoveScheme(View& reference) {
    View scheme = reference;
    const View rest = CutAt(scheme, u":/");
    // A slash that comes before any colon means there is no scheme, so "a/b:c" is a relative path.
    if (!rest.starts_with(u':')) return;
    if (YString(scheme).ToLower() != u"http")
        throw YException(Format(Translate(u"Cannot follow a redirect to \"{0}\"."), YString(reference)),
                         YErrorCode::HttpReply);
    reference = rest.substr(1);
}

YString Escape(const YString& text, auto staysAsItIs) {
    YString escaped;
    for (const char16_t character : text) {
        // Each character becomes one byte of two hexadecimal digits, a space for instance "%20".
        if (staysAsItIs(character))
            escaped += character;
        else
            escaped += u'%' + YString::FromUnsigned(character & 0xFF, 16, 2);
    }
    return escaped;
}

}  // namespace

Url SplitUrl(const YString& url) {
    View authority = url;
    constexpr View kSchemeEnd = u"://";
    if (const auto at = authority.find(kSchemeEnd); at != View::npos) authority.remove_prefix(at + kSchemeEnd.size());
    const View path = CutAt(authority, u"/");
    Url result = SplitAuthority(authority);
    if (!path.empty()) result.path = path;
    return result;
}

Url ResolveLocation(const Url& base, const YString& location) {
    View reference = location;
    // The fragment goes first, since a "?" behind "#" belongs to it. The query goes before the
    // scheme is sought, so that a colon in it is not taken for a scheme's end.
    CutAt(reference, u"#");
    View query = CutAt(reference, u"?");
    RemoveScheme(reference);

    View basePath = base.path;
    const View baseQuery = CutAt(basePath, u"?");
    Url result = base;
    YString path;
    if (reference.starts_with(u"//")) {
        reference.remove_prefix(2);
        path = CutAt(reference, u"/");
        // Host and port are both replaced: without a port of its own the new address gets 80, not
        // the base's port.
        result = SplitAuthority(reference);
    } else if (reference.starts_with(u'/')) {
        path = reference;
    } else if (reference.empty()) {
        path = basePath;
        // An empty location means the same page with its query; "?q=2" keeps the path but replaces
        // the query.
        if (query.empty()) query = baseQuery;
    } else {
        // Relative to the base's folder: "c" from "/a/b" gives "/a/c". If the base has no slash,
        // npos + 1 is 0 and nothing is kept of it.
        path = YString(basePath.substr(0, basePath.rfind(u'/') + 1)) + reference;
    }
    // The query, which still has its "?", is added afterwards, so that dots and slashes in it are
    // left alone.
    result.path = RemoveDotSegments(path) + query;
    return result;
}

YString UrlEncode(const YString& text) {
    return Escape(text, [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
}

YString UrlEncodePath(const YString& path) {
    // "%", "/" and "?" pass unchanged, so a path that is already escaped is not escaped twice.
    return Escape(path, [](char16_t c) { return c > u' ' && c < 0x80; });
}

}  // namespace ondrima
