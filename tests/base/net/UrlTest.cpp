/*
 * Checks how URLs are taken apart, escaped and resolved against a base. Text joins host, port and
 * path with bars, so that one string comparison covers a whole Url and a failure shows the three
 * parts together.
 */
#include "base/net/Url.h"

#include "support/common/Throws.h"

namespace ondrima {
namespace {

YString Text(const Url& url) {
    return url.host + u'|' + YString::FromInteger(url.port) + u'|' + url.path;
}

TEST(Url, SplitsIntoHostPortAndPath) {
    // A port that is missing, empty or 0 becomes 80. A colon after the first slash belongs to the
    // path, so server:/x:9 gives port 80 and path /x:9.
    for (const auto& [url, parts] : {std::pair{"scheme://server:8080/a/b.html?x=1", u"server|8080|/a/b.html?x=1"},
                                     {"server", u"server|80|/"},
                                     {"server:0/x", u"server|80|/x"},
                                     {"server:/x:9", u"server|80|/x:9"},
                                     {"", u"|80|/"}})
        EXPECT_EQ(Text(SplitUrl(url)), parts);
}

TEST(Url, EscapesValuesAndPathsDifferently) {
    EXPECT_EQ(UrlEncode(u"/a b&Z-_.~9\u00e9"), u"%2Fa%20b%26Z%2D%5F%2E%7E9%E9");
    // A percent sign stays as it is in a path, so escapes already there are not escaped twice.
    EXPECT_EQ(UrlEncodePath(u"/a b&Z-_.~9\u00e9?%\n"), u"/a%20b&Z-_.~9%E9?%%0A");
}

// Most are the examples of RFC 3986, section 5.4.
TEST(Url, ResolvesALocationAgainstItsBase) {
    const Url base{"a", "/b/c/d;p?q", 81};
    // Port 81 is inherited until the location names a host: //g goes to port 80.
    for (const auto& [location, target] : {std::pair{"g", u"a|81|/b/c/g"},
                                           {"./g/", u"a|81|/b/c/g/"},
                                           {"/g", u"a|81|/g"},
                                           {"//g", u"g|80|/"},
                                           {"?y", u"a|81|/b/c/d;p?y"},
                                           {"g?y/../x#s", u"a|81|/b/c/g?y/../x"},
                                           {"", u"a|81|/b/c/d;p?q"},
                                           {"..", u"a|81|/b/"},
                                           {"../../../g", u"a|81|/g"},
                                           {"g?u=https://x", u"a|81|/b/c/g?u=https://x"},
                                           {"HTTP://h:82?x", u"h|82|/?x"}})
        EXPECT_EQ(Text(ResolveLocation(base, location)), target) << location;
    EXPECT_EQ(ResolveLocation({"a", "/a.html"}, "b.html").path, u"/b.html");
    // Only the location's own scheme is refused; https within a query passed above.
    EXPECT_YEXCEPTION(ResolveLocation(base, "https://a/"), u"Cannot follow a redirect to \"https://a/\".");
}

}  // namespace
}  // namespace ondrima
