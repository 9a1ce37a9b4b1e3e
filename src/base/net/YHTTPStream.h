#pragma once

#include "base/net/HttpReplyHeader.h"
#include "base/net/Url.h"
#include "base/net/YTCPClient.h"

namespace ondrima {

/// One HTTP/1.0 request and its reply: open, call ExchangeRequest, read the body. Everything blocks, within the
/// time-outs, and throws a YException for a failure.
///
/// The requests are as our server expects them: lines end in a line feed alone, and "Host" always has the port.
class YHTTPStream final : public YTCPClient {
public:
    using Pairs = std::vector<YAttribute>;

    using YTCPClient::YTCPClient;

    /// Both connect, and send nothing yet.
    void OpenGet(const Url& url, const Pairs& query = {});
    void OpenPost(const Url& url, const Pairs& form = {});

    /// Sends the request and reads the reply's header; true for a status of 2xx. Redirects are followed while some are
    /// left, but a form is never sent to another host or port.
    bool ExchangeRequest(int redirectsLeft = 1);

    int GetStatus() const { return header.status; }
    YString GetHeader(const YString& name) const { return header.GetField(name); }
    /// The length that the reply announced, or 0.
    std::int64_t GetSize() override { return header.contentLength; }

    /// Reads the body, which ends with the connection. Throws for one that breaks off or exceeds `maxBodySize`.
    int Read(void* buffer, int count) override;

    std::int64_t maxBodySize = 64 << 10;  ///< In bytes; as it is, ample for an answer in words.

private:
    enum class Method { Get, Post };

    void Open(Method requestMethod, const Url& url, const Pairs& pairs);
    void SendRequest();
    void FollowRedirect();

    Method method = Method::Get;
    Url target;
    YString encodedPairs;
    HttpReplyHeader header;
    std::optional<std::int64_t> bodyRead;  ///< Nothing until the header has been read.
};

}  // namespace ondrima
