/*
 * Fills the editor window of a plugin with its caption buttons, a container for extra controls and
 * the parameter panel, and links them to the plugin. The constructor builds these in order and
 * connects the editors last, once the panel exists. While this part lives, the plugin holds a
 * pointer to the panel, and the panel one to the effect host; the destructor undoes both. The
 * plugin and the window are held by reference and must outlive this part.
 */
#include "editor/parameters/AdapterEditorPart.h"

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/core/Guarded.h"
#include "base/module/YModule.h"
#include "editor/parameters/YPluginParameters.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCaptionButton.h"

namespace ondrima {
namespace {

constexpr char16_t kPanicHelp[] =
    u"<name>! button</name> resets the plugin state. You can use it to make the plugin report its latency to the host "
    u"again and to get rid of any audio problems.<p>For example, some plugins with a look-ahead feature report the "
    u"size of the look-ahead delay as latency, but doing this every time the look-ahead changes is inconvenient, as it "
    u"usually stops the playback. So after you have set the latency to the right value, just click this button to "
    u"bring the track in time with the others, which minimizes the phasing artifacts caused by the look-ahead delay "
    u"mixing with the undelayed audio signal in your host.<p>Another example: if a malfunctioning plugin feeds "
    u"extremely high values into this plugin, a filter in it may start generating very high values as well, and as a "
    u"result the playback will stop. Just click this button to reset the plugin, and the playback will start again.";

constexpr char16_t kBypassHelp[] =
    u"<name>Bypass button</name> switches the plugin off and on again, so that you can compare what you hear with the "
    u"signal as it comes in. While Bypass is on, the input passes unchanged, delayed by as much as the processing "
    u"delays it, so that the track stays in time with the others. The host saves the switch with the project.";

// Passes a change in the panel on to the plugin, by the index of the parameter.
class PluginParametersExt final : public YPluginParameters {
public:
    PluginParametersExt(YControl* parent, YAudioEffectPluginToAudioPluginAdapter& owner)
        : YPluginParameters(parent, u"MainPluginParameters", false, false), plugin(owner) {}

private:
    void OnParameterChanged(int index) override { plugin.SendEffectParameter(index); }

    YAudioEffectPluginToAudioPluginAdapter& plugin;
};

}  // namespace

AdapterEditorPart::AdapterEditorPart(YAudioEffectPluginToAudioPluginAdapter& owner, YControl& editorWindow)
    : plugin(owner), window(editorWindow) {
    // The steps share one guard, so a step that throws also skips those after it. The window may
    // then be left half filled, and the panel missing.
    Guarded("YAudioEffectPluginToAudioPluginAdapter::CreateEditor", [&] {
        CreateCaptionButtons();
        window.AddLayout<YLayoutTop>().Add<YContainer>(u"UserControls");  // A band for a product's own controls.
        CreateParameterPanel();
        plugin.ConnectEditors();
    });
}

// Runs while the panel still exists, as it is told here to let go of its host. The window's
// controls must not be destroyed before this.
AdapterEditorPart::~AdapterEditorPart() {
    // Comes first and outside the guard, so that the plugin loses its pointer even if detaching
    // the host fails.
    plugin.parameterPanel = nullptr;
    Guarded("YAudioEffectPluginToAudioPluginAdapter::DestroyEditorContents", [&] {
        // The panel is missing if the constructor failed before creating it.
        if (parameters) parameters->SetPluginHost(nullptr);
    });
}

void AdapterEditorPart::CreateCaptionButtons() {
    window.SetCaption(plugin.pluginName, YCaptionType::Normal);
    CreatePresetButtons(plugin.GetPresetManager(), window).help = YModule::Instance().LoadDocumentation(u"FPresets");

    // As the host's bypass goes: held while the state is replaced, and then applied after it.
    const YBinding<bool> bypassed([this] { return plugin.IsBypassed(); }, [this](bool on) { plugin.SetBypass(on); });
    YCaptionButton& bypass = window.AddCaptionButton(
        std::make_unique<YCaptionButton>(u"Bypass", CreateTextContent(Translate(u"Bypass")), true, bypassed));
    bypass.help = Translate(kBypassHelp);
    // The binding carries the switch to the plugin; this handler only tells the host about it.
    bypass.OnClick.Connect(this, &AdapterEditorPart::OnBypass);

    YCaptionButton& panic = window.AddCaptionButton(u"Panic", CreateTextContent(u"!"));
    panic.content.Edit().fontId = YStdFont::Bold;
    panic.help = Translate(kPanicHelp);
    // Restarts the processing and leaves the bypass switch alone.
    panic.OnClick.Connect(this, [this] { plugin.RestartProcessing(); });
}

// The panel fills a container, which in turn is the client control of the window, so each is made
// the client control of its parent.
void AdapterEditorPart::CreateParameterPanel() {
    auto& container = window.Add<YContainer>(u"PluginParametersContainer");
    window.SetClientControl(&container);
    // The container passes itself as the parent, so only the plugin is given here.
    parameters = &container.Add<PluginParametersExt>(plugin);
    container.SetClientControl(parameters);
    // Lets the plugin reach the panel. The destructor must clear it again, or it would point to a
    // control that is gone.
    plugin.parameterPanel = parameters;
    parameters->SetPluginHost(plugin.GetEffectHost());
}

// Reads the state from the plugin rather than from the button, so the host hears what is really in
// force. Without a host adapter there is nobody to tell, and nothing is sent.
void AdapterEditorPart::OnBypass() {
    if (plugin.hostAdapter) plugin.hostAdapter->SendBypassAutomation(plugin.IsBypassed());
}

}  // namespace ondrima
