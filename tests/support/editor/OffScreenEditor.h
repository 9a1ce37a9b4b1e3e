#pragma once

#include <memory>
#include <span>

#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "editor/parameters/YEditor.h"
#include "gui/graphs/YGraphEditor.h"
#include "hosts/HostedEditor.h"
#include "product/YTavrinkoAudioEffectPlugin.h"
#include "support/audio/FakeHost.h"
#include "support/gui/OffScreenGui.h"

namespace ondrima {

class YBaseStyle;

/// A window registry in the product's style, on an off-screen port, for the module that the instances of the host
/// adapters have made. The module deletes it with the last of them.
OffScreenPort& InstallOffScreenWindows();

/// One instance of the product, set up for stereo at kSampleRate in a fake host. It has no editor until OpenEditor.
class HostedInstance {
public:
    static constexpr double kSampleRate = 48000;

    explicit HostedInstance(OffScreenPort& screen);
    ~HostedInstance();

    /// In a window of the host's, in front of all others. It is painted by the next Settle.
    void OpenEditor();
    YEditor& Editor() const { return *plugin.GetEditor(); }

    /// The first control of that id and class in the editor; throws if there is none.
    template <class Control = YControl>
    Control& Find(const YString& id) const {
        return FindControl<Control>(Editor(), id);
    }
    YGraphEditor& Graph() const { return Find<YGraphEditor>(u"Graph"); }
    /// The pixel of the graph for a frequency and a value of the curve, from -1 to 1.
    YPoint GraphPoint(double hertz, double value) const;

    /// In the parameter's own unit.
    std::atomic<double>& Value(YGraphicalEqualizerAudioEffectPlugin::Parameter parameter) const {
        return equalizer.GetParameter(parameter).real.value;
    }
    /// In decibels, of a sine that is played through the plug-in.
    double MeasureGain(double hertz);

    YXmlItem SaveState() const;
    void LoadState(YXmlItem state) const { plugin.Store(YXmlStore::Loading(state)); }

private:
    OffScreenPort& screen;
    const WindowHandle hostWindow;
    std::unique_ptr<YAudioPlugin> instance;

public:
    YTavrinkoAudioEffectPlugin& plugin;
    YGraphicalEqualizerAudioEffectPlugin& equalizer;
    FakeHost host{plugin};
    HostedEditor hostedEditor{plugin};
};

/// The whole product with its editor open and painted, off screen and in the real skin.
///
///     Click(Find(u"Reset"));
///     Then([&] { Screenshot(FrontWindow(), u"morph"); HitKey(YKey::Escape); });
///     Click(Find(u"Morph"));
class OffScreenEditor : public OffScreenGui, public HostedInstance {
public:
    OffScreenEditor();

    /// The control that shows a button which was added to the caption of `owner`, or of the editor.
    YControl& CaptionButton(const YString& name, YControl* owner = nullptr);
    /// Sets a parameter as a host does, and lets the editor catch up without waiting for its thread.
    void Automate(int index, double value);
    /// Sets the style's size as its window does, in percent of size 1 across and down, and repaints every window.
    YBaseStyle& ResizeStyle(int percentX, int percentY);
};

}  // namespace ondrima
