// Any reply header is refused or read, and no redirect in it can break out of the request's first line.

#include <algorithm>

#include "Fuzzing.h"
#include "base/net/HttpReplyHeader.h"
#include "base/net/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ondrima;
    try {
        YMemoryStream reply(std::span(data, size));
        const HttpReplyHeader header = HttpReplyHeader::Read(reply);
        Require(reply.GetPosition() <= HttpReplyHeader::kMaxSize);

        const YString location = header.GetField(u"Location");
        Require(SplitUrl(location).port != 0);
        const Url next = ResolveLocation({u"server", u"/dir/a.html?x"}, location);
        Require(next.port != 0 && next.path.StartsWith(u"/") && !next.host.Contains(u'\n'));
        Require(std::ranges::all_of(UrlEncodePath(next.path), [](char16_t c) { return c > u' '; }));
    } catch (const YException& refusal) {
        Require(refusal.Code() == YErrorCode::HttpReply);
    }
    return 0;
}
