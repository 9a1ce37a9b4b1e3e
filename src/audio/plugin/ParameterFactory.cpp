/*
 * Walks an effect's records, picks an adapter class for each by its type or by the object it
 * holds, and hands the adapters to the plug-in, which then owns the newly made ones. Plain records
 * come first and carry along the name of the group they stand under; compound ones follow and take
 * a group path instead. Every adapter of an effect passes through Add, which stamps it with its
 * owner, prefix and order key. A custom record takes a shorter way with the same stamps and is
 * also linked to its adapter.
 */
#include "audio/plugin/ParameterFactory.h"

#include "audio/plugin/AutomationOwner.h"
#include "audio/plugin/GeneratorParameters.h"
#include "audio/plugin/ParameterADSR.h"
#include "audio/plugin/ParameterEnvelope.h"
#include "audio/plugin/ScalarParameters.h"
#include "audio/plugin/YPlugin.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

// `Base` decides the further arguments: ParameterBase takes the effect and the panel's place,
// ParameterBaseCustom takes none.
template <class Base, class... Arguments>
std::unique_ptr<Base> CreateScalar(YParameterInfo& record, Arguments&... arguments) {
    switch (record.type) {
        case ParameterType::Float: return std::make_unique<ParameterFloatT<Base>>(record, arguments...);
        case ParameterType::Integer: return std::make_unique<ParameterIntT<Base>>(record, arguments...);
        case ParameterType::Enumeration: return std::make_unique<ParameterEnumT<Base>>(record, arguments...);
        case ParameterType::Switch: return std::make_unique<ParameterBoolT<Base>>(record, arguments...);
        // CreatePlain keeps groups, texts and records without a type away from here, but a custom
        // record of such a type does end in this exception.
        default: throw YException(u"Invalid plugin parameter type.");
    }
}

/// One walk through an effect's records.
class EffectAdapterMaker {
public:
    EffectAdapterMaker(AutomationOwner& owner, YPlugin& ownersEffect, ParameterPanel* const* panelPlace,
                       const YString& idPrefix)
        : plugin(owner), effect(ownersEffect), panel(panelPlace), prefix(idPrefix) {}

    void Make() {
        YPluginInfo& info = effect.GetInfo();
        for (YParameterInfo& record : info.parameters) {
            Enter(record);
            AddPlain(record);
        }
        for (YCompoundParameterInfo* record : info.compoundParameters) AddCompound(*record);
    }

private:
    void Enter(const YParameterInfo& record) {
        // Counts every record, also one that gets no adapter, so the index stays the record's
        // place in `info.parameters`. If record 0 is not exposed, the adapter of record 1 still
        // gets 1.
        ++effectIndex;
        // Closing comes before opening, since one record may do both; the other way round would
        // wipe out the new name. A record that is not exposed still closes a group.
        if (record.closesGroup) groupName.Clear();
        if (record.exposed && record.type == ParameterType::Group) groupName = record.name;
    }

    /// Null for a record without a value that a host could automate.
    std::unique_ptr<ParameterBase> CreatePlain(YParameterInfo& record) {
        if (!record.exposed || record.type == ParameterType::None || record.type == ParameterType::Text) return nullptr;
        if (record.type != ParameterType::Group) return CreateScalar<ParameterBase>(record, effect, panel);
        // A group has a value only if it has a switch. Without one it gets no adapter and merely
        // names the parameters after it.
        return record.group.on ? std::make_unique<ParameterGroup>(record, effect, panel) : nullptr;
    }

    void AddPlain(YParameterInfo& record) {
        std::unique_ptr<ParameterBase> adapter = CreatePlain(record);
        if (!adapter) return;
        adapter->effectIndex = effectIndex;
        adapter->groupName = groupName;
        Add(AutomationAdapterPtr(adapter.release()), record.orderKey);
    }

    void AddCompound(YCompoundParameterInfo& record) {
        const auto add = [&](AutomationAdapter* made, int orderKey) {
            // Wrapped at once, so that the adapter has an owner if a later step throws.
            AutomationAdapterPtr adapter(made);
            adapter->groupPath = YString::JoinWithDash(record.outerPath, record.innerPath);
            Add(std::move(adapter), orderKey);
        };
        if (YSignalGenerator* const* generator = std::get_if<YSignalGenerator*>(&record.object)) {
            for (AutomationAdapterPtr& area : CreateGeneratorAdapters(record, effect, **generator)) {
                // Read before the release, which empties `area`; the order in which arguments are
                // evaluated could otherwise lead to a null pointer. Each area brings its own key
                // instead of the record's.
                const int orderKey = area->orderKey;
                add(area.release(), orderKey);
            }
        } else if (YADSR* const* adsr = std::get_if<YADSR*>(&record.object)) {
            add(new ParameterADSR(record, effect, **adsr), record.orderKey);
        } else if (YEnvelope* const* envelope = std::get_if<YEnvelope*>(&record.object)) {
            add(new ParameterEnvelope(record, effect, **envelope), record.orderKey);
        } else if (AutomationAdapter* const* supplied = std::get_if<AutomationAdapter*>(&record.object)) {
            (*supplied)->owned = false;
            // This adapter was made elsewhere, hence the cleared `owned` flag; the other branches
            // pass on new objects.
            add(*supplied, record.orderKey);
        }
    }

    void Add(AutomationAdapterPtr adapter, int orderKey) {
        // All fields are set before the move, after which `adapter` is empty.
        adapter->plugin = &plugin;
        adapter->prefix = prefix;
        adapter->orderKey = orderKey;
        plugin.AddAutomationAdapter(std::move(adapter));
    }

    AutomationOwner& plugin;
    YPlugin& effect;
    ParameterPanel* const* panel;
    // A reference, so the maker must not outlive the caller's string. CreateAutomationAdapters
    // uses it as a temporary within one statement.
    const YString& prefix;
    int effectIndex = -1;
    YString groupName;
};

}  // namespace

void CreateAutomationAdapters(AutomationOwner& plugin, YPlugin& effect, ParameterPanel* const* panel,
                              const YString& prefix) {
    EffectAdapterMaker(plugin, effect, panel, prefix).Make();
}

ParameterBaseCustom& CreateCustomAutomationAdapter(AutomationOwner& plugin, YParameterInfo& record,
                                                   const YString& prefix, int orderKey) {
    std::unique_ptr<ParameterBaseCustom> made = CreateScalar<ParameterBaseCustom>(record);
    // Taken before the release below, and used after it because the plug-in keeps the object
    // alive.
    ParameterBaseCustom& adapter = *made;
    adapter.plugin = &plugin;
    adapter.prefix = prefix;
    adapter.orderKey = orderKey;
    plugin.AddAutomationAdapter(AutomationAdapterPtr(made.release()));
    // Linked last, so an exception on the way leaves the record's pointer as it was.
    record.adapter = &adapter;
    return adapter;
}

}  // namespace ondrima
