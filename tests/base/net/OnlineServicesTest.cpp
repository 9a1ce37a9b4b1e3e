#include "base/core/YDateTime.h"
#include "base/module/Configuration.h"
#include "base/net/Submission.h"
#include "base/net/UpdateCheck.h"
#include "base/streams/YHexaStream.h"
#include "base/streams/YMD5Stream.h"
#include "support/common/Bytes.h"
#include "support/common/ScriptedServer.h"
#include "support/common/TestModule.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using Ending = ScriptedServer::Ending;

constexpr char16_t kNoConnection[] = u"Couldn't connect to Tavrinko server. Please check your internet connection.";

std::string Md5(const std::string& bytes) {
    YMD5Stream hash;
    WriteChars(hash, bytes);
    hash.Finish();
    return DigestToHex(hash).ToUTF8();
}

TEST(MakerServer, IsUnsetUntilTheUserNamesIt) {
    TestModule module;
    const MakerServer unset = MakerServer::Load();
    const YString message = u"No server is set. Its name belongs in \"ServerHost\" of YPluginConfiguration.xml.";
    EXPECT_YEXCEPTION(unset.OpenProductPage("Ondrima"), message);
    EXPECT_YEXCEPTION(SubmitNote(unset, "Ondrima", "", "Hello"), message);
    EXPECT_YEXCEPTION(CheckForUpdate(unset, "Ondrima", "7.10"), kNoConnection);
    EXPECT_FALSE(unset.OpenMailToMaker("Ondrima"));
    EXPECT_TRUE(module.desktop.launches.empty());

    SavePluginConfiguration(ParseXmlText(
        R"(<C ServerHost=" maker.test " ServerPort="8080" SupportAddress="help@maker.test" SubmissionMultiplier="7"/>)"));
    const MakerServer server = MakerServer::Load();
    EXPECT_EQ(server.submissionMultiplier, 7);
    server.OpenProductPage("Ondrima");
    server.OpenTutorialsPage();
    server.OpenDownloadPage("Ondrima");
    EXPECT_TRUE(server.OpenMailToMaker("Ondrima"));
    std::vector<YString> opened;
    for (const platform::LaunchRequest& launch : module.desktop.launches) opened.push_back(launch.file);
    EXPECT_EQ(opened, (std::vector<YString>{"http://maker.test:8080/plugins/product.php?id=Ondrima",
                                            "http://maker.test:8080/audiotutorials/",
                                            "http://maker.test:8080/updatecheck.php?cmd=redirect&product=Ondrima",
                                            "mailto: help@maker.test?subject=Ondrima"}));

    module.desktop.launchResult.reset();
    EXPECT_FALSE(server.OpenMailToMaker("Ondrima"));
}

TEST(UpdateCheck, TakesAnyOtherVersionForANewerOne) {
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
    EXPECT_TRUE(server.Requests()[0].starts_with("GET /updatecheck.php?cmd=check&product=Ondrima HTTP/1.0\n"));
}

TEST(Submission, OfANoteIsSignedWithTheYear) {
    const ScriptedServer server({ScriptedServer::Ok("")});
    MakerServer settings = server.GetSettings();
    settings.submissionMultiplier = 1000;
    EXPECT_YEXCEPTION(SubmitNote(settings, "Ondrima", "me", ""), u"You did not specify any note.");
    SubmitNote(settings, "Ondrima", u"\u00e9@x", "a&b");

    const std::string hash = Md5(std::to_string(YDateTime::NowUTC().date.year) + "000ONDRIMA (PROG)e@x");
    const std::string request = server.Requests().at(0);
    EXPECT_TRUE(request.starts_with("POST /submitnoteprog.php HTTP/1.0\n"));
    EXPECT_EQ(request.substr(request.find("\n\n")),
              "\n\nemail=%C3%A9%40x&text=a%26b&subject=ONDRIMA%20%28PROG%29&hash=" + hash);
    EXPECT_EQ(MakeSubmissionCode(2048, 1 << 20), u"-2147483648");
}

TEST(Submission, OfAPresetAttachesItWithItsAuthor) {
    const ScriptedServer server({ScriptedServer::Ok("")});
    SubmitPresetDocument(server.GetSettings(), "Ondrima", {.name = "Ann", .website = "w", .notes = "Warm"},
                         ParseXmlText(R"(<settings Gain="3"/>)"));
    EXPECT_EQ(server.FormField(0, "subject"), "ONDRIMA (PRESET)");
    EXPECT_EQ(server.FormField(0, "text"), "TESTING PRESET\nName: Ann\nWWW: w\nNotes: Warm\n");
    const std::string name = server.FormField(0, "attachementname");
    EXPECT_TRUE(name.starts_with("Ondrimapresets2") && name.ends_with(".xml") && name.size() == 37) << name;

    BytesStream digits(server.FormField(0, "attachementhex"));
    YHexaStream attachment(digits);
    EXPECT_EQ(
        ToXmlText(ParseXmlText(ReadChars(attachment, 1000))),
        R"(<TESTINGPRESET><preset Gain="3" name="TEST Ann"/><AUTHOR Name="Ann" WWW="w">Warm</AUTHOR></TESTINGPRESET>)");
}

TEST(Submission, IsAcceptedOnlyByACleanEmptySuccess) {
    const ScriptedServer server(
        {ScriptedServer::Ok("Wrong hash.\r\n"), {"HTTP/1.0 500 Oops\n\n"}, ScriptedServer::Ok("", Ending::Reset)});
    const auto submit = [&] { SubmitNote(server.GetSettings(), "Ondrima", "", "Hello"); };
    EXPECT_YEXCEPTION(submit(), u"Wrong hash.\n", YErrorCode::General);
    EXPECT_YEXCEPTION(submit(), u"The server did not accept the submission (status 500).");
    EXPECT_THROW(submit(), YException);
}

}  // namespace
}  // namespace ondrima
