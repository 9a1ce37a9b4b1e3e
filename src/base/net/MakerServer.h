#pragma once

#include <cstdint>

#include "base/net/NetTimeouts.h"
#include "base/net/Url.h"

namespace ondrima {

/// Where the online services go. No server ships with the product: until the user's "YPluginConfiguration.xml" names
/// one, every service fails at once, and nothing is looked up or opened. A state or a preset never has a say in this.
struct MakerServer {
    /// From the attributes "ServerHost", "ServerPort", "SupportAddress" and "SubmissionMultiplier", read anew.
    static MakerServer Load();

    // Each throws a YException that names the attribute to set if it is missing.
    void RequireHost() const;
    void RequireSupportAddress() const;
    /// Both require a host. The path starts with a slash.
    Url UrlOf(const YString& path) const;
    YString AddressOf(const YString& path) const;

    // These open the browser, and throw a YException if that fails or there is no host.
    void OpenProductPage(const YString& product) const;
    void OpenTutorialsPage() const;
    void OpenDownloadPage(const YString& product) const;

    /// Opens a new message to the support address, which it requires. False if there is no mail client; the user is
    /// then told kNoMailClientMessage.
    bool OpenMailToMaker(const YString& product) const;

    YString host;
    std::uint16_t port = kHttpPort;
    YString supportAddress;
    std::int32_t submissionMultiplier = 1;  ///< Shared with the server; see MakeSubmissionCode.
    NetTimeouts timeouts;
};

inline constexpr char16_t kUpdatePath[] = u"/update";

inline constexpr char16_t kNoMailClientMessage[] =
    u"Could not open your mail client. Probably none is set up on your system.";

}  // namespace ondrima
