/*
 * Tests the TCP client and the HTTP stream on top of it against a scripted server on the local
 * machine, which gives out its replies in order and records the requests. A request is opened with
 * a URL and form fields, sent by ExchangeRequest, and its body is then read from the same stream.
 * ExchangeRequest returns false for a status other than success and throws when the reply cannot
 * be used. A redirect is followed once, and a form goes only to the server that was first
 * addressed.
 */
#include "base/net/YHTTPStream.h"
#include "support/common/Bytes.h"
#include "support/common/Listener.h"
#include "support/common/ScriptedServer.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using Ending = ScriptedServer::Ending;
using Reply = ScriptedServer::Reply;

// The port differs from run to run, so the end of each expected header is put together from the
// server's own.
std::string HeaderEnd(const ScriptedServer& server) {
    return "Host: 127.0.0.1:" + std::to_string(server.GetPort()) + "\nConnection: Close\n\n";
}

// Does a whole exchange with one form field. It ignores the result of ExchangeRequest, so a caller
// sees a fault only as an exception, from the header or from reading the body.
YString Post(const ScriptedServer& server) {
    YHTTPStream http(server.GetSettings().timeouts);
    http.OpenPost(server.GetSettings().UrlOf("/dir/a.html"), {{"email", "me"}});
    http.ExchangeRequest();
    return ReadStreamAsText(http, false);
}

TEST(TcpClient, DeliversWhatCameBeforeTheEnd) {
    const ScriptedServer server({{"0123456789"}});
    YTCPClient client;
    char buffer[20];
    // Even a read of no bytes throws while there is no connection; once connected, the same call
    // returns 0.
    EXPECT_YEXCEPTION(client.Read(buffer, 0), u"The network socket stream has not been initialized.",
                      YErrorCode::Network);
    EXPECT_YEXCEPTION(client.Write(buffer, 0), u"Could not write to socket stream.");

    client.ConnectTo(server.GetPort(), "127.0.0.1");
    client.WriteString("\n\n");
    EXPECT_EQ(client.Read(buffer, 0), 0);
    // Fewer bytes than asked for are returned when the peer closes. The end itself is reported as
    // -1 by the next read and is not a failure.
    EXPECT_EQ(client.Read(buffer, 20), 10);
    EXPECT_EQ(client.Read(buffer, 20), -1);
    EXPECT_FALSE(client.HasFailed());
}

TEST(TcpClient, SaysWhomItCouldNotReach) {
    // The temporary server is gone at the end of this statement, which leaves a port number where
    // nothing listens.
    const std::uint16_t port = ScriptedServer().GetPort();
    YTCPClient client;
    EXPECT_YEXCEPTION(client.ConnectTo(port, "127.0.0.1"), u"Could not connect to a TCP server (host 127.0.0.1, port " +
                                                               YString::FromInteger(port) + u", code -1).");
    EXPECT_YEXCEPTION(client.ConnectTo(port, ""), u"Could not resolve network name \"\".");
}

TEST(TcpClient, GivesUpOnAPeerThatTakesNothing) {
    const platform::SocketLayer layer;
    platform::Socket listener;
    YTCPClient client({.silence = 200});
    // Nobody accepts the connection, but the system completes it for a listening socket, so
    // connecting works and only the writing gets stuck.
    client.ConnectTo(ListenOnLoopback(listener), "127.0.0.1");
    const std::string megabyte(1 << 20, 'x');
    // The first writes go into the system's buffers. When these are full nothing moves any more,
    // and the limit on silence must end the wait; the count only keeps the loop finite.
    EXPECT_THROW(for (int count = 0; count < 1000; ++count) WriteChars(client, megabyte), YException);
}

TEST(HttpStream, SendsItsRequestsToTheByte) {
    const ScriptedServer server(std::vector(3, ScriptedServer::Ok("")));
    const Url url = server.GetSettings().UrlOf("/my dir/a.html");
    YHTTPStream http;
    http.OpenGet(url, {{"cmd", "check"}, {"product", "A-1"}});
    EXPECT_TRUE(http.ExchangeRequest());
    http.OpenGet(url);
    http.ExchangeRequest();
    // The length of 20 is counted after encoding: 5 characters for a=&b= and 15 for five escaped
    // bytes, as é takes two bytes in UTF-8.
    http.OpenPost(url, {{"a", ""}, {"b", u"&=%\u00e9"}});
    http.ExchangeRequest();

    EXPECT_EQ(server.Requests(),
              (std::vector{"GET /my%20dir/a.html?cmd=check&product=A%2D1 HTTP/1.0\n" + HeaderEnd(server),
                           "GET /my%20dir/a.html HTTP/1.0\n" + HeaderEnd(server),
                           "POST /my%20dir/a.html HTTP/1.0\nContent-Type: application/x-www-form-urlencoded\n"
                           "Content-Length: 20\n" +
                               HeaderEnd(server) + "a=&b=%26%3D%25%C3%A9"}));
}

TEST(HttpStream, LeavesTheBodyOfAnyStatusToBeRead) {
    // The status is read from the first three digits, so 4049 gives 404. Header names match in any
    // case, blanks around a value are dropped, and a line is split at its first colon, which
    // leaves a:b whole.
    const ScriptedServer server({{"X 4049\ncontent-LENGTH :\t4 \r\n: odd\nLink: a:b\n\nbody and more"}});
    YHTTPStream http;
    http.OpenGet(server.GetSettings().UrlOf("/"));
    EXPECT_FALSE(http.ExchangeRequest());
    EXPECT_EQ(http.GetStatus(), 404);
    EXPECT_EQ(http.GetSize(), 4);
    EXPECT_EQ(http.GetHeader("link"), u"a:b");
    // The stated size of 4 does not cut the body: what came beyond it is delivered too.
    EXPECT_EQ(ReadStreamAsText(http, false), u"body and more");
}

TEST(HttpStream, FollowsOneRedirect) {
    // Two replies serve each of the three exchanges below, so requests 0 and 1 belong to the
    // first, 2 and 3 to the second, 4 and 5 to the last.
    const ScriptedServer server({ScriptedServer::RedirectTo("/b.html"), ScriptedServer::Ok("done"),
                                 ScriptedServer::RedirectTo("HTTP://127.0.0.1:{port}/c.html"),
                                 ScriptedServer::Ok("too"), ScriptedServer::RedirectTo("b.html"),
                                 ScriptedServer::RedirectTo("c.html")});
    EXPECT_EQ(Post(server), u"done");
    EXPECT_TRUE(server.Requests()[1].starts_with("POST /b.html "));
    EXPECT_EQ(server.FormField(1, "email"), "me");
    // The same server, named in full.
    EXPECT_EQ(Post(server), u"too");
    EXPECT_TRUE(server.Requests()[3].starts_with("POST /c.html "));
    EXPECT_EQ(server.FormField(3, "email"), "me");

    YHTTPStream http;
    // The relative target replaces the last part of the path, so /dir/ stays, and the query is not
    // carried over. The second redirect is not followed, hence the false.
    http.OpenGet(server.GetSettings().UrlOf("/dir/a.html"), {{"lost", "1"}});
    EXPECT_FALSE(http.ExchangeRequest());
    EXPECT_EQ(server.Requests().back(), "GET /dir/b.html HTTP/1.0\n" + HeaderEnd(server));
}

TEST(HttpStream, RefusesABadReply) {
    constexpr char16_t kIncomplete[] = u"The HTTP reply is incomplete.";
    const std::pair<Reply, const char16_t*> cases[]{
        {{""}, u"Invalid HTTP reply header."},
        {{"", Ending::Silence}, u"Invalid HTTP reply header."},
        {{"HTTP/1.0\n\n"}, u"Invalid HTTP reply header line."},
        {{"HTTP/1.0 200 OK\nA: b"}, u"YHTTPStream reading HTTP reply header."},
        {{"HTTP/1.0 200 OK\nA\n\n"}, u"YHTTPStream invalid HTTP reply header line."},
        {{"HTTP/1.0 301\n\n"}, u"Requested HTTP header not found."},
        {ScriptedServer::RedirectTo("http://127.1/"), u"Refusing to send the form to another host (127.1:80)."},
        {ScriptedServer::RedirectTo("http://127.0.0.1/"), u"Refusing to send the form to another host (127.0.0.1:80)."},
        {ScriptedServer::RedirectTo("https://127.0.0.1/"), u"Cannot follow a redirect to \"https://127.0.0.1/\"."},
        {{"HTTP/1.0 200 OK\nContent-Length: 5\n\nbody"}, kIncomplete},
        {ScriptedServer::Ok("body", Ending::Silence), kIncomplete},
        {ScriptedServer::Ok("body", Ending::Trickle), kIncomplete},
        {ScriptedServer::Ok("", Ending::Flood), kReplyTooLargeMessage},
    };
    for (const auto& [reply, message] : cases) {
        const ScriptedServer server({reply});
        EXPECT_YEXCEPTION(Post(server), message, YErrorCode::HttpReply) << reply.bytes;
        // One request means that a refused redirect has not sent the form anywhere else.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
    // The line end comes only after kMaxSize further bytes, so reading has to stop by its count
    // and cannot wait for the line to finish.
    BytesStream endless("HTTP/1.0 200 OK\n" + std::string(HttpReplyHeader::kMaxSize, '\r') + "\n");
    EXPECT_YEXCEPTION(HttpReplyHeader::Read(endless), kReplyTooLargeMessage);
}

}  // namespace
}  // namespace ondrima
