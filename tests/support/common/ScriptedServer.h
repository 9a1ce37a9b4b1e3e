#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/net/MakerServer.h"
#include "base/platform/Sockets.h"

namespace ondrima {

/// A web server on 127.0.0.1 that keeps each request and answers it with the next reply of its script. Beyond the end
/// of the script it hangs up without a word.
class ScriptedServer {
public:
    /// What follows the reply's bytes.
    enum class Ending {
        Close,
        Reset,
        Silence,  ///< Until the client gives up, as for the next two.
        Trickle,  ///< A '0' now and then.
        Flood,    ///< As many '0' as it takes.
    };

    struct Reply {
        std::string bytes;  ///< Each "{port}" in them stands for the server's port.
        Ending ending = Ending::Close;
        std::function<void()> before = {};  ///< Runs on the server's thread while the client waits.
    };

    static Reply Ok(const std::string& body, Ending ending = Ending::Close) {
        return {"HTTP/1.1 200 OK\r\nServer: scripted\r\n\r\n" + body, ending};
    }
    static Reply RedirectTo(const std::string& location) {
        return {"HTTP/1.1 302 Found\r\nLocation: " + location + "\r\n\r\n"};
    }

    explicit ScriptedServer(std::vector<Reply> replies = {});
    ~ScriptedServer();

    std::uint16_t GetPort() const { return port; }
    /// Settings that lead here. If the script has a server that stalls, the time-outs are short.
    MakerServer GetSettings() const;
    /// Enters this server in the user's configuration. Needs a FakeDesktop.
    void Configure() const;

    /// The bytes of each request so far.
    std::vector<std::string> Requests() const;
    /// A field of a request's form, decoded; empty if there is none.
    std::string FormField(int request, const std::string& name) const;

private:
    void Serve();
    void Answer(platform::Socket& client, const Reply& reply);

    const std::vector<Reply> script;
    platform::SocketLayer layer;
    platform::Socket listener;
    const std::uint16_t port;

    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace ondrima
