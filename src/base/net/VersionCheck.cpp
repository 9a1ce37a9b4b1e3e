#include "base/net/VersionCheck.h"

#include "base/core/YException.h"
#include "base/net/ServerText.h"
#include "base/net/YHTTPStream.h"

namespace ondrima {

std::optional<YString> CheckForUpdate(const MakerServer& server, const YString& product, const YString& version) {
    const Url url = server.UrlOf(kUpdatePath);  // Without a server, that is what the user must hear.
    try {
        YHTTPStream http(server.timeouts);
        http.OpenGet(url, {{u"cmd", u"check"}, {u"product", product}});
        // An error page, or that of a hotel's network, says nothing about updates.
        if (!http.ExchangeRequest() || !EqualsNoCase(http.LoadLine(), u"OK")) throw YException(u"Unexpected reply.");
        const YString newest = http.LoadLine();
        return EqualsNoCase(newest, version) ? std::nullopt : std::optional(AbridgeServerText(newest));
    } catch (const YException& failure) {
        throw YException(Translate(u"Could not connect to the Tavrinko server. Please check your internet connection."),
                         failure.Code());
    }
}

}  // namespace ondrima
