/*
 * Runs the exchange with the server, decides when the automatic one is due, and keeps the user's
 * switch in step with the manager's address. An exchange downloads first, merges in memory,
 * uploads what the merged document has to offer, then reads and merges the file again and writes
 * it. An empty address in the manager means that it takes no part; RunExchangeIfDue checks it
 * together with the stored switch and the time in the presets file, which OpenFile stamps and
 * IsDue reads.
 */
#include "audio/presets/OnlineExchange.h"

#include "audio/presets/ExchangeDocuments.h"
#include "audio/presets/PresetDocument.h"
#include "audio/presets/PresetMerging.h"
#include "audio/presets/YPresetManager.h"
#include "base/core/Guarded.h"
#include "base/core/Numbers.h"
#include "base/core/StringFormatter.h"
#include "base/core/YDateTime.h"
#include "base/core/YException.h"
#include "base/module/Configuration.h"
#include "base/net/YHTTPStream.h"
#include "base/streams/YHexaStream.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

constexpr char16_t kExchangePath[] = u"/exchange";
constexpr char16_t kLastExchangeAttribute[] = u"LastOnlineExchange";
constexpr char16_t kSwitchKey[] = u"OnlinePresetExchange";
constexpr char16_t kNewRootName[] = u"presets";

[[noreturn]] void ThrowServerInaccessible() {
    throw YException(Translate(u"Could not access the preset exchange server."));
}

/// One exchange. It reads the file anew after each wait for the server, during which another instance may have saved a
/// preset.
class Exchange {
public:
    Exchange(const YPresetManager& manager, const MakerServer& makerServer, const ExchangeProgress& listener)
        : collection(manager.GetName()), path(manager.GetPresetFilePath()), server(makerServer), progress(listener) {}

    int Run() {
        OpenFile();  // A file that cannot be read ends it before anything is sent.
        Report(0, u"Searching for an internet connection for the online preset exchange");
        const std::optional<YXmlItem> received = Receive();
        if (!received) {
            // Stores the start time alone, so IsDue holds back the next automatic attempt for a
            // whole interval instead of repeating it at each opening.
            WritePresetsFile(OpenFile(), path);
            ThrowServerInaccessible();
        }
        Report(2);

        // MergeIntoFile drops presets from its own copy, so the full reply is still there for the
        // second merge.
        Merged merged = MergeIntoFile(*received);
        Report(3);
        const std::optional<YXmlItem> offer = ChoosePresetsToOffer(merged.document);
        Report(4);
        std::optional<YXmlItem> chosen;
        if (offer) {
            Send(*offer);
            // Keeps the state that the offer came from. A preset saved during the upload is in the
            // new merge but not in `chosen`, and so gets no mark.
            chosen = std::move(merged.document);
            merged = MergeIntoFile(*received);
            MarkOfferedPresets(merged.document, *chosen);
        }
        // On the root the attribute is the lower bound for the next exchange: after a highest
        // received index of 9 it is 10, and DropKnownPresets then removes whatever is below 10.
        merged.document.SetAttributeInt(kExchangeIndexAttribute, merged.nextIndex);
        try {
            WritePresetsFile(merged.document, path);
        } catch (const PresetsFileTooLarge&) {
            // Without the received presets, which stay on the server. Else the exchange would come again at each
            // opening of the window, and send the same presets again.
            YXmlItem document = OpenFile();
            // The root keeps the index that the file had, so the next exchange meets the received
            // presets again.
            if (chosen) MarkOfferedPresets(document, *chosen);
            WritePresetsFile(document, path);
            throw;
        }
        Report(kExchangeSteps);
        return merged.added;
    }

private:
    struct Merged {
        YXmlItem document;
        int nextIndex;
        int added;
    };

    void Report(int step, const char16_t* text = u"Performing online preset exchange") const {
        if (progress) progress(step, Translate(text));
    }

    YXmlItem OpenFile() const {
        YXmlItem document = OpenPresetsFile(path, kNewRootName);
        document.SetAttribute(kLastExchangeAttribute, startTime);
        return document;
    }

    /// In memory only.
    Merged MergeIntoFile(YXmlItem received) const {
        YXmlItem document = OpenFile();
        const int localIndex = SaturatingInt(document.GetAttributeInt64(kExchangeIndexAttribute));
        const int nextIndex = DropKnownPresets(received, localIndex);
        const int added = MergePresetTrees(document, received, nextIndex);
        return {std::move(document), nextIndex, added};
    }

    std::optional<YXmlItem> Receive() const {
        try {
            YHTTPStream http(server.timeouts);
            // Two digits stand for one byte, so 8388608 bytes take 16777216 characters, and the
            // limit leaves room for one more.
            http.maxBodySize = 2 * kMaxExchangeDocumentSize + 1;
            http.OpenPost(server.UrlOf(kExchangePath), {{u"id", collection}, {u"cmd", u"receive"}});
            Report(1);
            http.ExchangeRequest();
            const std::vector<std::uint8_t> body = ReadAllBytes(http);
            YMemoryStream digits(body);
            return ReadReceivedPresets(digits);
        } catch (const std::exception&) {
            // The handler takes more than YException, so a failure of any standard kind reaches
            // Run as a missing answer.
            return std::nullopt;
        }
    }

    void Send(const YXmlItem& offer) const {
        YMemoryStream compressed;
        SaveXmlToZLib(offer, compressed);
        YHTTPStream http(server.timeouts);
        http.OpenPost(server.UrlOf(kExchangePath),
                      {{u"id", collection}, {u"cmd", u"send"}, {u"data", EncodeHex(compressed, true)}});
        try {
            http.ExchangeRequest();
            // Surrounding blanks and the case of the letters do not matter; another first line
            // falls through to the throw below.
            if (http.LoadLine().Trimmed().ToUpper() == u"OK") return;
        } catch (const YException&) {
            // The same to the user as a refusal.
        }
        ThrowServerInaccessible();
    }

    const YString collection;
    const YString path;
    const YString startTime = YDateTime::Now().ToText();
    const MakerServer& server;
    const ExchangeProgress& progress;
};

bool IsDue(const YPresetManager& manager) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    // Outside the try block, so a file that cannot be read throws to the caller instead of passing
    // for one that is due.
    const YXmlItem document = OpenPresetsFile(manager.GetPresetFilePath(), kNewRootName);
    try {
        const YDateTime last = YDateTime::Parse(document.GetRequiredAttribute(kLastExchangeAttribute));
        // For an interval of 7 days the difference must exceed 604800 seconds; exactly that much
        // is not yet due, nor is a last time in the future.
        return YDateTime::Now().ToSeconds() - last.ToSeconds() > manager.exchangeIntervalDays * kSecondsPerDay;
    } catch (const YException&) {
        return true;  // There has been none, as far as the file can tell.
    }
}

void SetExchangeAddress(YPresetManager& manager, bool on) {
    const MakerServer server = MakerServer::Load();
    manager.exchangeAddress = on && !server.host.IsEmpty() ? server.AddressOf(kExchangePath) : YString();
}

void StoreSwitch(bool on) {
    ChangePluginConfiguration([=](YXmlItem& settings) { settings.SetAttributeBool(kSwitchKey, on); });
}

}  // namespace

int RunOnlinePresetExchange(const YPresetManager& manager, const MakerServer& server,
                            const ExchangeProgress& progress) {
    // Has to come first, because Run stamps and writes the file when no answer comes.
    server.RequireHost();
    return Exchange(manager, server, progress).Run();
}

YString DescribeExchangeResult(int added) {
    if (added == 1) return Translate(u"1 preset has been added.");
    if (added > 1) return Format(Translate(u"{0} presets have been added."), added);
    return Translate(
        u"There are no new presets. Note that our administrators look after the presets, usually once a week.");
}

bool RunExchangeIfDue(const YPresetManager& manager, const ExchangeProgress& progress) {
    // Becomes true before the exchange runs, so a failed one still gives true, while a failure in
    // IsDue leaves it false.
    bool started = false;
    try {
        // The user may have switched it off in another instance, which does not reach this manager's address.
        started = !manager.exchangeAddress.IsEmpty() && IsOnlinePresetExchangeOn() && IsDue(manager);
        if (started) RunOnlinePresetExchange(manager, MakerServer::Load(), progress);
    } catch (const YException&) {
        // Nobody asked for this exchange, so nobody is told.
    }
    return started;
}

bool IsOnlinePresetExchangeOn() {
    return LoadPluginConfiguration().GetAttributeBool(kSwitchKey);
}

void SetOnlinePresetExchange(YPresetManager& manager, bool on) {
    // Switching off must take effect here even if it cannot be stored.
    SetExchangeAddress(manager, on);
    StoreSwitch(on);
}

void LoadOnlinePresetExchange(YPresetManager& manager) {
    Guarded("LoadOnlinePresetExchange", [&] {
        SetExchangeAddress(manager, IsOnlinePresetExchangeOn());
        // Comes last, so that the address is set even if the switch cannot be stored.
        if (!LoadPluginConfiguration().FindAttribute(kSwitchKey)) StoreSwitch(false);
    });
}

}  // namespace ondrima
