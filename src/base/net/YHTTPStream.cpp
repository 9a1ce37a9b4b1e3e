/*
 * Speaks HTTP/1.0 over the inherited TCP stream, with a new connection for each request. Open
 * stores the method, target and encoded pairs and connects; ExchangeRequest sends them and has the
 * reply's header read from this same stream. `bodyRead` tells Read which part it is serving:
 * without a value the bytes just pass through, with one they are counted and checked as body. A
 * redirect changes `target` and connects again, and a form's pairs are then sent once more.
 */
#include "base/net/YHTTPStream.h"

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {

void YHTTPStream::OpenGet(const Url& url, const Pairs& query) {
    Open(Method::Get, url, query);
}

void YHTTPStream::OpenPost(const Url& url, const Pairs& form) {
    Open(Method::Post, url, form);
}

void YHTTPStream::Open(Method requestMethod, const Url& url, const Pairs& pairs) {
    header = {};
    method = requestMethod;
    target = url;
    encodedPairs.Clear();
    for (const YAttribute& pair : pairs) {
        if (!encodedPairs.IsEmpty()) encodedPairs += u'&';
        // Only a form's value takes the way through UTF-8. Names are joined in unencoded, so they
        // must not contain '&' or '='.
        const YString bytes = method == Method::Post ? YString::FromNarrow(pair.value.ToUTF8()) : pair.value;
        encodedPairs += pair.name + u'=' + UrlEncode(bytes);
    }
    ConnectTo(target.port, target.host);
}

bool YHTTPStream::ExchangeRequest(int redirectsLeft) {
    // With the default of 1, the first redirect is followed and the count falls to 0; the second
    // reply is then final, even if it redirects again.
    for (;; --redirectsLeft) {
        SendRequest();
        // After a redirect the count is still set from the previous round, and Read would take the
        // new header for body.
        bodyRead.reset();
        header = HttpReplyHeader::Read(*this);
        bodyRead = 0;
        if (redirectsLeft <= 0 || !header.IsRedirect()) return header.IsSuccess();
        FollowRedirect();
    }
}

void YHTTPStream::SendRequest() {
    const YString path = UrlEncodePath(target.path);
    const YString ending = Format(u"Host: {0}:{1}\nConnection: Close\n\n", target.host, int{target.port});
    if (method == Method::Get) {
        const YString query = encodedPairs.IsEmpty() ? YString() : u'?' + encodedPairs;
        WriteString(Format(u"GET {0} HTTP/1.0\n", path + query) + ending);
    } else {
        // Content-Length counts bytes, not UTF-16 units.
        const int length = static_cast<int>(encodedPairs.ToUTF8().size());
        WriteString(Format(u"POST {0} HTTP/1.0\nContent-Type: application/x-www-form-urlencoded\nContent-Length: {1}\n",
                           path, length) +
                    ending + encodedPairs);
    }
}

void YHTTPStream::FollowRedirect() {
    const Url next = ResolveLocation(target, GetHeader(u"Location"));
    if (method == Method::Get) {
        // The new address counts as complete; SendRequest would otherwise append the old query to
        // it.
        encodedPairs.Clear();
    } else if (next.host.ToLower() != target.host.ToLower() || next.port != target.port) {
        // A form holds the user's presets or e-mail address, and another port of the host may be another server.
        throw YException(
            Format(Translate(u"Refusing to send the form to another host ({0}:{1})."), next.host, int{next.port}),
            YErrorCode::HttpReply);
    }
    target = next;
    ConnectTo(target.port, target.host);
}

int YHTTPStream::Read(void* buffer, int count) {
    const int received = YTCPClient::Read(buffer, count);
    if (!bodyRead) return received;
    if (received > 0) *bodyRead += received;
    if (*bodyRead > maxBodySize) ThrowHttpError(kReplyTooLargeMessage);
    // A short read means that the connection is over. If 1000 bytes were announced and 600 came,
    // this throws; with no length announced, an orderly close is a valid end.
    if (received < count && (HasFailed() || *bodyRead < header.contentLength))
        ThrowHttpError(u"The HTTP reply is incomplete.");
    return received;
}

}  // namespace ondrima
