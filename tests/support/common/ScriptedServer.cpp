/*
 * Runs one thread that accepts clients one after another, stores each request under the mutex and
 * plays the reply with the same index in the script. The constructor listens before it starts that
 * thread, so a client can connect at once. The destructor sets a flag, wakes the thread with a
 * connection of its own and joins it.
 */
#include "support/common/ScriptedServer.h"

#include <algorithm>
#include <stdexcept>

#include "base/module/Configuration.h"
#include "base/text/YXmlItem.h"
#include "support/common/Listener.h"

namespace ondrima {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kPatience = 60'000;

// The header ends at the first pair of bare line feeds, and a length field found after that is
// body text and counts as 0. With the header's end at 50 and a length of 7, the request is
// complete at 59 bytes.
bool IsComplete(const std::string& request) {
    constexpr std::string_view kLengthField = "Content-Length: ";
    const std::size_t headerEnd = request.find("\n\n"), field = request.find(kLengthField);
    if (headerEnd == std::string::npos) return false;
    const std::size_t bodyLength = field < headerEnd ? std::stoul(request.substr(field + kLengthField.size(), 10)) : 0;
    return request.size() >= headerEnd + 2 + bodyLength;
}

std::string ReadRequest(platform::Socket& client) {
    std::string request;
    char chunk[4096];
    // Checks for completeness before each read, so it never waits for bytes that need not come. A
    // client that hangs up or stalls leaves a partial request, which is returned as it is.
    for (int count; !IsComplete(request) && (count = client.Receive(chunk, sizeof chunk, kPatience)) > 0;)
        request.append(chunk, count);
    return request;
}

bool SendAll(platform::Socket& client, std::string_view bytes) {
    while (!bytes.empty()) {
        const int sent = client.Send(bytes.data(), static_cast<int>(bytes.size()), kPatience);
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

}  // namespace

ScriptedServer::ScriptedServer(std::vector<Reply> replies)
    : script(std::move(replies)), port(ListenOnLoopback(listener)) {
    if (port == 0) throw std::runtime_error("Cannot listen on the loopback address.");
    // Started last, so a throw above leaves no running thread to join.
    thread = std::thread([this] { Serve(); });
}

ScriptedServer::~ScriptedServer() {
    // Must be set before the connection below, so that Serve sees it once the accept returns and
    // leaves without recording a request.
    stopping = true;
    platform::Socket().Connect(*platform::ParseIPv4Address(kLoopback), port, kPatience);  // Ends the wait for a client.
    thread.join();
}

MakerServer ScriptedServer::GetSettings() const {
    MakerServer settings{.host = kLoopback, .port = port};
    const auto has = [&](Ending ending) { return std::ranges::count(script, ending, &Reply::ending) > 0; };
    if (has(Ending::Silence)) settings.timeouts.silence = 300;
    if (has(Ending::Trickle)) settings.timeouts.connection = 300;
    return settings;
}

void ScriptedServer::Configure() const {
    ChangePluginConfiguration([&](YXmlItem& settings) {
        settings.SetAttribute("ServerHost", kLoopback);
        settings.SetAttributeInt("ServerPort", port);
    });
}

std::vector<std::string> ScriptedServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

std::string ScriptedServer::FormField(int request, const std::string& name) const {
    const std::string text = Requests().at(request);
    // The added '&' on both sides let the first and last fields match like the others: in
    // "a=1&b=2", the key "&b=" is found and its value ends at the added '&'.
    const std::string form = "&" + text.substr(text.find("\n\n") + 2) + "&", key = "&" + name + "=";
    // An escape such as "%41" adds the one byte 'A' and moves on three characters; a '+' is copied
    // unchanged.
    std::string value;
    if (std::size_t at = form.find(key); at != std::string::npos)
        for (at += key.size(); form[at] != '&'; at += form[at] == '%' ? 3 : 1)
            value += form[at] == '%' ? static_cast<char>(std::stoi(form.substr(at + 1, 2), nullptr, 16)) : form[at];
    return value;
}

void ScriptedServer::Serve() {
    for (std::size_t turn = 0;; ++turn) {
        platform::Socket client(AcceptConnection(listener));
        if (stopping || !client.IsValid()) return;
        std::string request = ReadRequest(client);
        {
            // Stored before the answer goes out, so a client that has its reply also finds its
            // request in Requests.
            const std::lock_guard lock(mutex);
            requests.push_back(std::move(request));
        }
        if (turn < script.size()) Answer(client, script[turn]);
    }
}

void ScriptedServer::Answer(platform::Socket& client, const Reply& reply) {
    if (reply.before) reply.before();
    std::string bytes = reply.bytes;
    constexpr std::string_view kPort = "{port}";
    for (std::size_t at; (at = bytes.find(kPort)) != std::string::npos;)
        bytes.replace(at, kPort.size(), std::to_string(port));
    SendAll(client, bytes);
    switch (reply.ending) {
        case Ending::Close: break;
        case Ending::Reset: ResetOnClose(client); break;
        // Holds the connection open until the client hangs up or kPatience runs out.
        case Ending::Silence: ReadRequest(client); break;
        case Ending::Trickle:
            while (!stopping && SendAll(client, "0")) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            break;
        case Ending::Flood:
            for (const std::string digits(1 << 16, '0'); !stopping && SendAll(client, digits);) continue;
            break;
    }
}

}  // namespace ondrima
