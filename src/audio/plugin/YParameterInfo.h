#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "base/core/CopyableAtomic.h"
#include "base/core/YString.h"

namespace ondrima {

class AutomationAdapter;
class YBitmap;
class YPresetManager;

enum class ParameterType { None = 0, Float, Integer, Enumeration, Switch, Group, PushButton, Text };

/// How a position from 0 to 1 is spread over a float's range.
enum class ParameterCurve { Linear, Square, FourthPower };

/// Where and how the automatic editor shows a parameter.
struct ParameterLayout {
    /// One for each EditorMode.
    struct View {
        int columns = 0;        ///< Above 0, a new grid of so many columns begins here.
        int moveOffset = 0;     ///< By how many places the parameter is shown later than it is listed.
        bool joinsRow = false;  ///< A group that stands beside the one before.
    };

    std::array<View, 3> views;
    bool hidden = false;
    bool boldLabel = false;
    bool inMainEditor = true;
    bool inAdvancedEditor = false;
    CopyableAtomic<bool> enabled = true;

    bool asSwitcher = false;          ///< An integer
    bool asSelector = false;          ///< An enumeration
    bool asCaptionButton = false;     ///< A switch
    bool asSwitchButton = false;      ///< A switch
    bool hostsCaptionButtons = true;  ///< A group, for the switches that follow it
    bool collapsible = false;         ///< A group
};

/// One plain parameter: what it is called, its range and its value. Of the value records, that of its type counts.
///
/// Its owner describes it once, before anyone else sees it. From then on only the atomic fields change, and any thread
/// may read and write those without a lock: the host's automation, the audio thread, a YVariable of the editor.
struct YParameterInfo {
    struct FloatValue {
        double minimum = 0, maximum = 0, defaultValue = 0;
        ParameterCurve curve = ParameterCurve::Linear;
        CopyableAtomic<double> value;
        CopyableAtomic<double> processingValue;  ///< Where a ramp stands, while `interpolating`.
        CopyableAtomic<double> committedValue;   ///< The value that processing saw last.
    };

    struct IntegerValue {
        int minimum = 0, maximum = 0, defaultValue = 0;
        CopyableAtomic<int> value;
        CopyableAtomic<int> processingValue;
    };

    struct EnumerationValue {
        std::span<const char* const> names;  ///< ASCII; they outlive the record.
        int defaultIndex = 0;
        CopyableAtomic<int> index;
        CopyableAtomic<bool> loadedByName;  ///< The last document loaded gave a name, not a number.

        int Count() const { return static_cast<int>(names.size()); }
        /// Empty for a null name and outside the list.
        YString Name(int item) const;
        /// The first item of that name, in any case, or else `fallback`.
        int Find(std::u16string_view itemName, int fallback) const;
    };

    struct SwitchValue {
        bool defaultOn = false;
        CopyableAtomic<bool> on;
    };

    struct GroupValue {
        std::atomic<bool>* on = nullptr;  ///< The effect's switch for the whole group, if it has one.
        bool defaultOn = false;
        YPresetManager* presets = nullptr;  ///< The group's own presets, if the effect keeps any.
        const YBitmap* icon = nullptr;      ///< For the editor to show beside the group.
    };

    /// With an empty `input`, gives the text of the record's value. Otherwise reads `input` into the value.
    using TextFunction = YString (*)(YParameterInfo& record, const YString& input);

    // These start at their default.
    static YParameterInfo Float(YString name, YString id, double minimum, double maximum, double defaultValue);
    static YParameterInfo Integer(YString name, YString id, int minimum, int maximum, int defaultValue);
    static YParameterInfo Enumeration(YString name, YString id, std::span<const char* const> names, int defaultIndex);
    static YParameterInfo Switch(YString name, YString id, bool defaultOn);
    /// Begins a group, which reaches to the next one. The switch is left as it is, and its state is the default.
    static YParameterInfo Group(YString name, YString id, std::atomic<bool>* on = nullptr);

    ParameterType type = ParameterType::None;
    YString name;
    YString identifier;  ///< Its key in stored state.
    YString help;        ///< STML
    YString innerGroup, outerGroup;
    YString format;  ///< For the value's text, as "{+0.2} dB". A text function goes before it.
    TextFunction textFunction = nullptr;
    int orderKey = 0;  ///< Lower keys get the lower numbers with the host.

    bool exposed = true;        ///< The host sees it.
    bool interpolated = false;  ///< A change is ramped over a block.
    bool needsUpdate = true;    ///< A change needs the effect's OnParametersChanged.
    bool randomizable = true;
    bool roundsWhenRandom = false;       ///< A float that gets whole numbers at random.
    bool closesGroup = false;            ///< It no longer belongs to the group before it.
    bool isOutputGain = false;           ///< In decibels; the gain compensation's result is added to it.
    CopyableAtomic<bool> interpolating;  ///< A ramp is under way, and writes go to the processing value.

    FloatValue real;
    IntegerValue integer;
    EnumerationValue choice;
    SwitchValue toggle;
    GroupValue group;
    YString text;                            ///< No atomic: it belongs to the user-interface thread.
    std::function<void(int index)> onPress;  ///< Of a push button.

    ParameterLayout layout;
    AutomationAdapter* adapter = nullptr;  ///< Set for the plug-in's own parameters, not for an effect's.
};

}  // namespace ondrima
