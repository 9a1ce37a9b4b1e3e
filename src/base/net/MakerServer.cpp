/*
 * Reads from the user's configuration where the online services are, and builds the addresses for
 * requests and browser pages. Load takes the settings once into a plain value, and the other
 * methods work on that copy. Each way to an address passes through RequireHost, and mail passes
 * through RequireSupportAddress, so a missing setting is reported before anything is opened.
 */
#include "base/net/MakerServer.h"

#include <utility>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/module/Configuration.h"
#include "base/streams/YFile.h"
#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

/// Said before anything is opened, so that the user knows what to add instead of blaming the connection.
void RequireSetting(const YString& value, const char16_t* what, const char16_t* key) {
    if (value.IsEmpty())
        throw YException(
            Format(Translate(u"No {0} is set. Add \"{1}\" to YPluginConfiguration.xml."), Translate(what), key));
}

}  // namespace

MakerServer MakerServer::Load() {
    const YXmlItem settings = LoadPluginConfiguration();
    MakerServer server;
    // Trimmed, so that a value of mere blanks counts as missing in RequireHost.
    server.host = settings.GetAttributeDefault(u"ServerHost").Trimmed();
    // The port is read in 64 bits and checked before it is narrowed. A missing port, 0, -1 or
    // 70000 leaves the default of 80.
    if (const std::int64_t port = settings.GetAttributeInt64(u"ServerPort");
        port != 0 && std::in_range<std::uint16_t>(port))
        server.port = static_cast<std::uint16_t>(port);
    server.supportAddress = settings.GetAttributeDefault(u"SupportAddress").Trimmed();
    server.submissionMultiplier = settings.GetAttributeInt(u"SubmissionMultiplier", server.submissionMultiplier);
    return server;
}

void MakerServer::RequireHost() const {
    RequireSetting(host, u"server", u"ServerHost");
}

void MakerServer::RequireSupportAddress() const {
    RequireSetting(supportAddress, u"support address", u"SupportAddress");
}

Url MakerServer::UrlOf(const YString& path) const {
    RequireHost();
    return {host, path, port};
}

YString MakerServer::AddressOf(const YString& path) const {
    RequireHost();
    // Port 8080 puts ":8080" between host and path; port 80 is left out.
    return u"http://" + host + (port == kHttpPort ? YString() : u':' + YString::FromInteger(port)) + path;
}

void MakerServer::OpenProductPage(const YString& product) const {
    YFile::ExecuteWWW(AddressOf(u"/product?id=" + UrlEncode(product)));
}

void MakerServer::OpenTutorialsPage() const {
    YFile::ExecuteWWW(AddressOf(u"/tutorials/"));
}

void MakerServer::OpenDownloadPage(const YString& product) const {
    // The same path serves CheckForUpdate, and "cmd" tells the two uses apart. The product is
    // escaped, so a "&" in it cannot start another parameter.
    YFile::ExecuteWWW(AddressOf(kUpdatePath) + u"?cmd=redirect&product=" + UrlEncode(product));
}

bool MakerServer::OpenMailToMaker(const YString& product) const {
    // Outside the try block, so that a missing address throws, while a mail client that fails to
    // open gives false.
    RequireSupportAddress();
    try {
        YFile::ExecuteMail(supportAddress, product);
        return true;
    } catch (const YException&) {
        return false;
    }
}

}  // namespace ondrima
