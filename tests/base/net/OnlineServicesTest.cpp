/*
 * Tests the services built on HTTP: opening the maker's pages, asking for the current version, and
 * submitting notes and presets. All of them take their host, port and multiplier from a
 * MakerServer, which is loaded from the plugin configuration or supplied by the scripted server. A
 * submission is a form signed with a digest over a code, the subject and the sender's address. The
 * server accepts it by an empty reply, and text in the reply is shown as the reason for a refusal.
 */
#include "base/core/YDateTime.h"
#include "base/module/Configuration.h"
#include "base/net/Submission.h"
#include "base/net/VersionCheck.h"
#include "base/net/YSocketStream.h"
#include "base/streams/YHexaStream.h"
#include "support/common/Bytes.h"
#include "support/common/ScriptedServer.h"
#include "support/common/TestModule.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using Ending = ScriptedServer::Ending;

constexpr char16_t kNoConnection[] =
    u"Could not connect to the Tavrinko server. Please check your internet connection.";

TEST(MakerServer, IsUnsetUntilTheUserNamesIt) {
    TestModule module;
    // Compared again below, to show that a missing host is noticed before a socket is made.
    const int sockets = YSocketStream::CountSocketsCreated();
    const MakerServer unset = MakerServer::Load();
    const YString noHost = u"No server is set. Add \"ServerHost\" to YPluginConfiguration.xml.";
    EXPECT_YEXCEPTION(unset.OpenProductPage("Ondrima"), noHost);
    EXPECT_YEXCEPTION(CheckNoteText(unset, "Ondrima", "", "Hello"), noHost);
    EXPECT_YEXCEPTION(CheckForUpdate(unset, "Ondrima", "7.10"), noHost);
    EXPECT_YEXCEPTION(unset.OpenMailToMaker("Ondrima"),
                      u"No support address is set. Add \"SupportAddress\" to YPluginConfiguration.xml.");
    EXPECT_TRUE(module.desktop.launches.empty());
    EXPECT_EQ(YSocketStream::CountSocketsCreated(), sockets);

    // The blanks around the host are there on purpose: the addresses opened below must not contain
    // them.
    SavePluginConfiguration(ParseXmlText(
        R"(<C ServerHost=" maker.test " ServerPort="8080" SupportAddress="help@maker.test" SubmissionMultiplier="7"/>)"));
    // The settings are read once at loading, so the earlier object stays unset and a new one is
    // needed.
    const MakerServer server = MakerServer::Load();
    EXPECT_EQ(server.submissionMultiplier, 7);
    server.OpenProductPage("Ondrima");
    server.OpenTutorialsPage();
    server.OpenDownloadPage("Ondrima");
    EXPECT_TRUE(server.OpenMailToMaker("Ondrima"));
    std::vector<YString> opened;
    // The test desktop records each launch instead of carrying it out, in the order of the calls.
    for (const platform::LaunchRequest& launch : module.desktop.launches) opened.push_back(launch.file);
    EXPECT_EQ(opened,
              (std::vector<YString>{"http://maker.test:8080/product?id=Ondrima", "http://maker.test:8080/tutorials/",
                                    "http://maker.test:8080/update?cmd=redirect&product=Ondrima",
                                    "mailto: help@maker.test?subject=Ondrima"}));

    // An empty result stands for a failed launch, which is returned as false and not thrown.
    module.desktop.launchResult.reset();
    EXPECT_FALSE(server.OpenMailToMaker("Ondrima"));
}

TEST(VersionCheck, TakesAnyOtherVersionForANewerOne) {
    // The first reply names the version in use and gives no update, and its ok counts in any case.
    // The second is lower but different, and that is enough. The other four fail by their status,
    // a missing OK, a missing version, and a body of 6 bytes where 7 were announced, which could
    // otherwise pass for version 7.1.
    const ScriptedServer server({ScriptedServer::Ok("ok\r\n7.10\r\n"),
                                 ScriptedServer::Ok("OK\n7.09"),
                                 {"HTTP/1.0 500\n\nOK\n8"},
                                 ScriptedServer::Ok("<html>\n8"),
                                 ScriptedServer::Ok("OK\n"),
                                 {"HTTP/1.0 200\nContent-Length: 7\n\nOK\n7.1"}});
    const auto check = [&] { return CheckForUpdate(server.GetSettings(), "Ondrima", "7.10"); };
    EXPECT_EQ(check(), std::nullopt);
    EXPECT_EQ(check(), YString("7.09"));
    for (int faultyReply = 0; faultyReply < 4; ++faultyReply) EXPECT_YEXCEPTION(check(), kNoConnection);
    EXPECT_TRUE(server.Requests()[0].starts_with("GET /update?cmd=check&product=Ondrima HTTP/1.0\n"));
}

// The digests were worked out apart from this code, by md5sum over the 8-bit text, as in
// printf '%s' '2013000ONDRIMA (PROG)e@x' | md5sum
TEST(Submission, IsSignedWithTheYearTheSubjectAndTheAddress) {
    // The code is the year times the multiplier, 2013 * 1000 = 2013000 in the first case, and its
    // digits begin the text that is hashed. The é is narrowed to e before hashing. In the last
    // case 2048 * 1048576 is 2 to the power of 31, one more than 32 bits with a sign can hold, and
    // it must wrap to the negative number.
    struct Case {
        int year;
        std::int32_t multiplier;
        const char* subject;
        YString email;
        const char* digest;
    };
    for (const auto& [year, multiplier, subject, email, digest] :
         {Case{2013, 1000, "ONDRIMA (PROG)", u"\u00e9@x", "F71A8AC86DEB34B0C0C7CD24CEE53DAB"},
          {2014, 1000, "ONDRIMA (PRESET)", "", "56FEEE6B35779C0D360A5C81166D4141"},
          {2048, 1 << 20, "ONDRIMA (PROG)", "", "329A5389A52848B39ABCD270CB5EC5A3"}})  // The code is -2147483648.
        EXPECT_EQ(HashSubmission(MakeSubmissionCode(year, multiplier), subject, email), YString(digest)) << year;
}

TEST(Submission, OfANoteSendsItsTextOnceThereIsOne) {
    const ScriptedServer server({ScriptedServer::Ok("")});
    MakerServer settings = server.GetSettings();
    settings.submissionMultiplier = 1000;
    // An empty note is refused before anything is sent, so the only scripted reply is left for the
    // next call.
    EXPECT_YEXCEPTION(CheckNoteText(settings, "Ondrima", "me", ""), u"You have not written a note.");
    CheckNoteText(settings, "Ondrima", u"\u00e9@x", "a&b");

    // The digest depends on the current year in UTC, so the expected one has to be worked out when
    // the test runs.
    const YString code = MakeSubmissionCode(YDateTime::NowUTC().date.year, 1000);
    const std::string request = server.Requests().at(0);
    EXPECT_TRUE(request.starts_with("POST /submit HTTP/1.0\n"));
    // The blank line ends the header, and the rest is the form with its fields in a fixed order.
    // The address goes out with its accent, as UTF-8, although the digest is made from the
    // narrowed text.
    EXPECT_EQ(request.substr(request.find("\n\n")),
              "\n\nemail=%C3%A9%40x&text=a%26b&subject=ONDRIMA%20%28PROG%29&hash=" +
                  HashSubmission(code, "ONDRIMA (PROG)", u"\u00e9@x").ToUTF8());
}

TEST(Submission, OfAPresetAttachesItWithItsAuthor) {
    const ScriptedServer server({ScriptedServer::Ok("")});
    SubmitPresetDocument(server.GetSettings(), "Ondrima", {.name = "Ann", .website = "w", .notes = "Warm"},
                         ParseXmlText(R"(<settings Gain="3"/>)"));
    EXPECT_EQ(server.FormField(0, "subject"), "ONDRIMA (PRESET)");
    EXPECT_EQ(server.FormField(0, "text"), "TESTING PRESET\nName: Ann\nWWW: w\nNotes: Warm\n");
    const std::string name = server.FormField(0, "attachementname");
    // The part in the middle varies, so only its length is checked: of 37 characters, 15 are the
    // beginning and 4 the extension, which leaves 18.
    EXPECT_TRUE(name.starts_with("Ondrimapresets2") && name.ends_with(".xml") && name.size() == 37) << name;

    // The attachment travels as hexadecimal digits. The second stream decodes them while it reads
    // from the first, so digits must outlive it.
    BytesStream digits(server.FormField(0, "attachementhex"));
    YHexaStream attachment(digits);
    EXPECT_EQ(
        ToXmlText(ParseXmlText(ReadChars(attachment, 1000))),
        R"(<TESTINGPRESET><preset Gain="3" name="TEST Ann"/><AUTHOR Name="Ann" WWW="w">Warm</AUTHOR></TESTINGPRESET>)");
}

TEST(Submission, IsAcceptedOnlyByACleanEmptySuccess) {
    // The replies fail in three ways: a success with text, whose words become the message, an
    // error status without text, and a success with no body whose connection is reset, so that the
    // emptiness proves nothing.
    const ScriptedServer server(
        {ScriptedServer::Ok("Wrong hash.\r\n"), {"HTTP/1.0 500 Oops\n\n"}, ScriptedServer::Ok("", Ending::Reset)});
    const auto submit = [&] { CheckNoteText(server.GetSettings(), "Ondrima", "", "Hello"); };
    EXPECT_YEXCEPTION(submit(), u"Wrong hash.\n", YErrorCode::General);
    EXPECT_YEXCEPTION(submit(), u"The server did not accept the submission (status 500).");
    EXPECT_THROW(submit(), YException);
}

}  // namespace
}  // namespace ondrima
