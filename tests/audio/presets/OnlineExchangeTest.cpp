/*
 * Runs the preset exchange against a server with scripted replies, then checks the requests that
 * arrived and the presets file that is left. An exchange first asks for new presets, then uploads
 * the user's own if there are any to send, and finally merges what it received into the file and
 * stamps it with the time. ExchangeIndex ties the steps together: on the root it tells which
 * offers are new, and on a preset it keeps that preset from being uploaded again. The replies are
 * used up in order, so their number and order must match the expected requests.
 */
#include "audio/presets/OnlineExchange.h"

#include "audio/presets/ExchangeDocuments.h"
#include "audio/presets/PresetDocument.h"
#include "audio/presets/YPresetManager.h"
#include "base/core/YDateTime.h"
#include "base/module/Configuration.h"
#include "base/net/YSocketStream.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/streams/YHexaStream.h"
#include "base/text/XmlBudget.h"
#include "support/common/Bytes.h"
#include "support/common/ScriptedServer.h"
#include "support/common/TestModule.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using Ending = ScriptedServer::Ending;
using Reply = ScriptedServer::Reply;

constexpr char16_t kInaccessible[] = u"Could not access the preset exchange server.";

/// The documents here are written with apostrophes for their quotation marks.
std::string Quoted(std::string document) {
    std::ranges::replace(document, '\'', '"');
    return document;
}

std::string Hex(const std::string& bytes) {
    BytesStream stream(bytes);
    return EncodeHex(stream, true).ToUTF8();
}

// Compresses first and then turns the bytes into hex digits, the form in which the client sends
// its own presets as well.
Reply Offering(const std::string& document) {
    return ScriptedServer::Ok(Hex(Deflated(Quoted(document))));
}

class OnlineExchange : public testing::Test, YPresetOwner {
protected:
    void WriteFile(const std::string& document) {
        YFile::CreatePath(ExtractFileDirectory(path));
        SaveFileSafely(path, [&](YStream& file) { WriteChars(file, Quoted(document)); });
    }

    /// Without the time of the exchange, which must be there.
    std::string ReadStampedFile() {
        YXmlItem document = OpenPresetsFile(path, "none");
        const YDateTime stamp = YDateTime::Parse(document.GetRequiredAttribute("LastOnlineExchange"));
        EXPECT_NEAR(stamp.ToSeconds(), YDateTime::Now().ToSeconds(), 2 * 3600);
        document.RemoveAttribute("LastOnlineExchange");
        return ToXmlText(document);
    }

    int Run(const ScriptedServer& server) { return RunOnlinePresetExchange(manager, server.GetSettings()); }

    const TestModule module;
    // Must stand before path, which is initialized from it.
    YPresetManager manager{*this, "Test EQ"};
    const YString path = manager.GetPresetFilePath();

private:
    // Both answers are always true, so when loading a preset fails in a test, the cause lies in
    // the manager or the document and not in this owner.
    bool SavePreset(YXmlItem&) override { return true; }
    bool LoadPreset(YXmlItem&) override { return true; }
};

TEST(ExchangeResult, CountsThePresetsInWords) {
    EXPECT_EQ(DescribeExchangeResult(1), u"1 preset has been added.");
    EXPECT_EQ(DescribeExchangeResult(12), u"12 presets have been added.");
    EXPECT_TRUE(DescribeExchangeResult(0).StartsWith(u"There are no new presets."));
}

TEST_F(OnlineExchange, MergesNewPresetsAndUploadsOursOnce) {
    // Seen has index 2, below the file's 3, and is passed over. MINE differs from Mine only in
    // case and is not added either. New has 4 and goes into Old, since folder names match in any
    // case too; it and the root then get 4 + 1 = 5.
    WriteFile("<p ExchangeIndex='3'><preset name='Mine'/><preset name='My PRESET'/>"
              "<Directory Name='Old'><preset ExchangeIndex='1' name='Theirs'/></Directory></p>");
    const Reply offer = Offering("<r><preset name='Seen' ExchangeIndex='2'/><preset name='MINE' ExchangeIndex='3'/>"
                                 "<Directory Name='old'><preset name='New' ExchangeIndex='4'/></Directory></r>");
    const ScriptedServer server({offer, ScriptedServer::Ok(" ok \r\n"), offer});
    std::string steps;
    const auto progress = [&](int step, const YString& text) { steps += std::to_string(step) + char(text[0]); };

    EXPECT_EQ(RunOnlinePresetExchange(manager, server.GetSettings(), progress), 1);
    EXPECT_EQ(steps, "0S1P2P3P4P5P");
    const std::string merged = Quoted(
        "<p ExchangeIndex='5'><preset ExchangeIndex='0' name='Mine'/><preset ExchangeIndex='0' name='My PRESET'/>"
        "<Directory Name='Old'><preset ExchangeIndex='1' name='Theirs'/><preset ExchangeIndex='5' name='New'/>"
        "</Directory></p>");
    EXPECT_EQ(ReadStampedFile(), merged);

    EXPECT_TRUE(server.Requests()[0].starts_with("POST /exchange HTTP/1.0\n"));
    EXPECT_TRUE(server.Requests()[0].ends_with("\n\nid=Test%20EQ&cmd=receive"));
    EXPECT_NE(server.Requests()[1].find("\n\nid=Test%20EQ&cmd=send&data=78DA"), std::string::npos);
    BytesStream data(server.FormField(1, "data"));
    YXmlItem sent = ReadReceivedPresets(data);
    sent.RemoveAttribute("LastOnlineExchange");
    // Theirs has an index and is left out, which leaves its folder empty. My PRESET is not sent
    // either, though it gets the mark 0 in the file like Mine.
    EXPECT_EQ(ToXmlText(sent), Quoted("<p ExchangeIndex='3'><preset name='Mine'/><Directory Name='Old'/></p>"));

    // The same offer brings nothing new now that the root stands at 5, and the marks of 0 leave
    // nothing to upload. So this run adds a single request to the two before.
    EXPECT_EQ(Run(server), 0);
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(ReadStampedFile(), merged);
}

TEST_F(OnlineExchange, StartsAFileFromAPlainReply) {
    // The digits hold XML that is not compressed, and one newline after them does no harm. B has
    // no index and is skipped. A has the largest int, so its index stays as it is, for one more
    // would overflow. Without presets of our own there is no upload, and one reply is enough.
    const ScriptedServer server({ScriptedServer::Ok(
        Hex(Quoted("<r><preset name='A' ExchangeIndex='2147483647'/><preset name='B'/></r>")) + "\n")});
    EXPECT_EQ(Run(server), 1);
    EXPECT_EQ(ReadStampedFile(),
              Quoted("<presets ExchangeIndex='2147483647'><preset ExchangeIndex='2147483647' name='A'/></presets>"));
}

TEST_F(OnlineExchange, TakesNothingFromAnUnusableReply) {
    // Most replies contain the good preset A and are spoiled in one other way, so taking A from
    // any of them would show in the file. A carriage return with a newline after the digits is
    // already too much. The last one is small when sent and passes the size limit only once
    // inflated.
    const std::string good = "<r><preset name='A' ExchangeIndex='9'/>", digits = Hex(Deflated(Quoted(good + "</r>")));
    const Reply replies[]{{""},
                          ScriptedServer::Ok("<html>"),
                          ScriptedServer::Ok(digits + "\r\n"),
                          ScriptedServer::Ok(digits.substr(0, digits.size() - 20)),
                          ScriptedServer::Ok(Hex(Quoted(good))),
                          ScriptedServer::Ok(digits, Ending::Silence),
                          ScriptedServer::Ok(digits, Ending::Trickle),
                          ScriptedServer::Ok(digits, Ending::Flood),
                          Offering("<r/>"),
                          Offering(good + "</wrong>"),
                          Offering(good + "<preset/></r>"),
                          Offering(good + "<Directory Name='D'><Directory/></Directory></r>"),
                          Offering(good + std::string(kMaxExchangeDocumentSize, ' ') + "</r>")};
    for (const Reply& reply : replies) {
        SCOPED_TRACE(&reply - replies);
        // Written anew in each round, because the round before has stamped the file.
        WriteFile("<p><preset name='Mine'/></p>");
        const ScriptedServer server({reply});
        EXPECT_YEXCEPTION(Run(server), kInaccessible);
        // A failed download still leaves the time in the file, which keeps the automatic exchange
        // from trying again at once.
        EXPECT_EQ(ReadStampedFile(), Quoted("<p><preset name='Mine'/></p>"));
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

// The exchange cannot look into the presets, which the file keeps as they come; a preset is checked as it is loaded.
TEST_F(OnlineExchange, KeepsAPresetThatInflatesBeyondTheCapButNeverLoadsIt) {
    std::string bomb = CompressedPreset("Bomb", 2 * YZLibStream::kMaxInflatedSize);
    // The exchange needs the index on the outside, since it does not look into the compressed
    // content.
    bomb.insert(bomb.find(" compressed="), " ExchangeIndex='10'");
    WriteFile("<p><preset name='Mine'/></p>");
    const ScriptedServer server(
        {Offering("<r><preset name='A' ExchangeIndex='9'/>" + bomb + "<preset name='B' ExchangeIndex='11'/></r>"),
         ScriptedServer::Ok("OK")});
    EXPECT_EQ(Run(server), 3);

    const YXmlItem file = OpenPresetsFile(path, "none");
    std::vector<YString> names;
    for (const YXmlItem& preset : file.SubItems(kPresetElement)) names.push_back(preset.GetAttributeDefault("name"));
    EXPECT_EQ(names, (std::vector<YString>{u"Mine", u"A", u"Bomb", u"B"}));
    // The numbers are places in the list of names above, where 2 is Bomb.
    for (const int index : {0, 1, 3}) EXPECT_TRUE(manager.LoadPresetByIndex(index)) << index;
    EXPECT_THROW(manager.LoadPresetByIndex(2), YException);
}

TEST_F(OnlineExchange, LeavesTheFileAloneWhenItFailsOtherwise) {
    const Reply offer = Offering("<r><preset name='A' ExchangeIndex='9'/></r>");
    struct Case {
        std::string file;
        std::size_t requests;
    };
    // The number of requests shows where each run ends: a refused upload comes after both, a
    // preset of ours without a name stops the run before the upload, and a file that cannot be
    // parsed stops it before the server is asked.
    for (const auto& [file, requests] :
         {Case{"<p><preset name='Refused'/></p>", 2}, {"<p><preset/></p>", 1}, {"<p><preset name='Mine'></p>", 0}}) {
        WriteFile(file);
        const ScriptedServer server({offer, ScriptedServer::Ok("NO")});
        EXPECT_THROW(Run(server), YException);
        // Compares the raw text, for here not even the time may be added.
        EXPECT_EQ(ReadWholeFile(path), Quoted(file));
        EXPECT_EQ(server.Requests().size(), requests);
    }
}

// It is offered the next time, for it was not in this upload.
// The received presets stay on the server for a later exchange; the time and the offered marks are kept, or each
// opening of the window would exchange again and send the same presets.
TEST_F(OnlineExchange, KeepsItsTimeAndMarksWhenTheMergedFileWouldBeTooLargeToRead) {
    // Our own file fits this limit, but the 3000 characters of pad take the merged one beyond it.
    const ScopedXmlCostLimit limit(XmlKind::PresetsFile, 4096);
    WriteFile("<p ExchangeIndex='3'><preset name='Mine'/></p>");
    const ScriptedServer server(
        {Offering("<r><preset name='Big' ExchangeIndex='4' pad='" + std::string(3000, 'A') + "'/></r>"),
         ScriptedServer::Ok("OK")});
    EXPECT_YEXCEPTION(Run(server), u"The presets file would grow too large to be read again, so the change was not "
                                   u"saved. Delete some presets to make room.");
    EXPECT_EQ(server.Requests().size(), 2u);
    // The root keeps its 3, so Big with its 4 still counts as new in a later exchange.
    EXPECT_EQ(ReadStampedFile(), Quoted("<p ExchangeIndex='3'><preset ExchangeIndex='0' name='Mine'/></p>"));
}

TEST_F(OnlineExchange, KeepsAPresetThatIsSavedWhileItWaits) {
    WriteFile("<p><preset name='Mine'/><Directory Name='D'><preset name='Too'/></Directory></p>");
    Reply accepted = ScriptedServer::Ok("OK");
    // Changes the file while the upload waits for its answer, so the merge has to start from the
    // file as it is then and not from what was read at the beginning.
    accepted.before = [&] {
        WriteFile("<p><preset name='Mine'/><preset name='Later'/>"
                  "<Directory Name='d'><preset name='TOO'/><preset name='Also later'/></Directory></p>");
    };
    const ScriptedServer server({Offering("<r><preset name='A' ExchangeIndex='0'/></r>"), accepted});
    EXPECT_EQ(Run(server), 1);
    // Only what was uploaded gets the mark 0, and it is found again although d and TOO have
    // changed their case. A came with 0 and is stored with 1.
    EXPECT_EQ(ReadStampedFile(),
              Quoted("<p ExchangeIndex='1'><preset ExchangeIndex='0' name='Mine'/><preset name='Later'/>"
                     "<Directory Name='d'><preset ExchangeIndex='0' name='TOO'/><preset name='Also later'/></Directory>"
                     "<preset ExchangeIndex='1' name='A'/></p>"));
}

TEST_F(OnlineExchange, DoesNothingWithoutAServer) {
    const int sockets = YSocketStream::CountSocketsCreated();
    SetOnlinePresetExchange(manager, true);
    EXPECT_FALSE(RunExchangeIfDue(manager));
    // The progress callback fails the test if it is called, so the missing server must be noticed
    // before the first step.
    EXPECT_YEXCEPTION(RunOnlinePresetExchange(manager, MakerServer::Load(), [](auto&&...) { FAIL(); }),
                      u"No server is set. Add \"ServerHost\" to YPluginConfiguration.xml.");
    EXPECT_FALSE(YFile::Exists(path));
    EXPECT_EQ(YSocketStream::CountSocketsCreated(), sockets);
}

TEST_F(OnlineExchange, RunsByItselfOnlyWhenSwitchedOnAndDue) {
    // Has no replies, so each exchange here fails, but its request is still counted.
    const ScriptedServer server;
    server.Configure();
    LoadOnlinePresetExchange(manager);
    EXPECT_EQ(LoadPluginConfiguration().GetAttributeDefault("OnlinePresetExchange"), u"0");
    EXPECT_FALSE(RunExchangeIfDue(manager));

    SetOnlinePresetExchange(manager, true);
    EXPECT_TRUE(RunExchangeIfDue(manager));
    EXPECT_FALSE(RunExchangeIfDue(manager));  // Even a failed one counts.
    // A time that cannot be read counts as due, while one in the future does not.
    for (const auto& [last, due] :
         {std::pair{"2001-02-03 04:05:06", true}, {"damaged", true}, {"2999-01-01 00:00:00", false}}) {
        WriteFile(std::string("<p LastOnlineExchange='") + last + "'/>");
        EXPECT_EQ(RunExchangeIfDue(manager), due) << last;
    }

    // Without a time the exchange would be due, so only the switch can stop it. Another manager
    // turns it off, which shows that the setting is shared and read afresh.
    WriteFile("<p/>");
    YPresetManager otherInstance(manager.GetOwner());
    SetOnlinePresetExchange(otherInstance, false);
    EXPECT_FALSE(RunExchangeIfDue(manager));
    // One from the first run and one each for the old and the damaged time.
    EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
}  // namespace ondrima
