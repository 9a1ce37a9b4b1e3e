#include "base/net/MakerServer.h"

#include <utility>

#include "base/core/YException.h"
#include "base/module/Configuration.h"
#include "base/streams/YFile.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

MakerServer MakerServer::Load() {
    const YXmlItem settings = LoadPluginConfiguration();
    MakerServer server;
    server.host = settings.GetAttributeDefault(u"ServerHost").Trimmed();
    if (const std::int64_t port = settings.GetAttributeInt64(u"ServerPort");
        port != 0 && std::in_range<std::uint16_t>(port))
        server.port = static_cast<std::uint16_t>(port);
    server.supportAddress = settings.GetAttributeDefault(u"SupportAddress").Trimmed();
    server.submissionMultiplier = settings.GetAttributeInt(u"SubmissionMultiplier", server.submissionMultiplier);
    return server;
}

void MakerServer::RequireHost() const {
    if (host.IsEmpty())
        throw YException(
            Translate(u"No server is set. Its name belongs in \"ServerHost\" of YPluginConfiguration.xml."),
            YErrorCode::Network);
}

Url MakerServer::UrlOf(const YString& path) const {
    RequireHost();
    return {host, path, port};
}

YString MakerServer::AddressOf(const YString& path) const {
    RequireHost();
    return u"http://" + host + (port == kHttpPort ? YString() : u':' + YString::FromInteger(port)) + path;
}

void MakerServer::OpenProductPage(const YString& product) const {
    YFile::ExecuteWWW(AddressOf(u"/plugins/product.php?id=" + UrlEncode(product)));
}

void MakerServer::OpenTutorialsPage() const {
    YFile::ExecuteWWW(AddressOf(u"/audiotutorials/"));
}

void MakerServer::OpenDownloadPage(const YString& product) const {
    YFile::ExecuteWWW(AddressOf(kUpdateCheckPath) + u"?cmd=redirect&product=" + UrlEncode(product));
}

bool MakerServer::OpenMailToMaker(const YString& product) const {
    if (supportAddress.IsEmpty()) return false;
    try {
        YFile::ExecuteMail(supportAddress, product);
        return true;
    } catch (const YException&) {
        return false;
    }
}

}  // namespace ondrima
