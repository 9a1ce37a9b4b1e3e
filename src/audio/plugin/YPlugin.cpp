/*
 * Turns numbered commands into calls on an effect, and saves, loads and commits its parameter
 * values. DispatchEffectCommand answers GetObject itself and hands the rest to Command, which
 * unpacks the arguments for the method concerned. A save copies the values while it holds the
 * synchronizer and writes them out afterwards. A load fills the records first and then runs
 * FinishLoading, so that the effect can work out what follows before the values are committed.
 */
#include "audio/plugin/YPlugin.h"

#include "audio/plugin/ParameterState.h"

namespace ondrima {
namespace {

std::int64_t AddressOf(const void* object) {
    return reinterpret_cast<std::int64_t>(object);
}

}  // namespace

// Answers GetObject before Command is asked, so an override of Command cannot change it. A null
// argument list becomes a default one, since Command takes a reference.
std::int64_t DispatchEffectCommand(YPlugin& effect, std::int32_t command, YCommandArguments* arguments) {
    const auto effectCommand = static_cast<EffectCommand>(command);
    if (effectCommand == EffectCommand::GetObject) return AddressOf(&effect);
    YCommandArguments none;
    return effect.Command(effectCommand, arguments ? *arguments : none);
}

std::int64_t YPlugin::Command(EffectCommand command, YCommandArguments& arguments) {
    const YCallbackArgument& first = arguments[0];
    switch (command) {
        case EffectCommand::Connect:
            return AddressOf(
                SetHost(first.AsPointer<void>(), reinterpret_cast<YHostCallbackFunction>(arguments[1].AsInteger())));
        case EffectCommand::Destroy:
            YLocker(*synchronizer).Release();  // Lets an operation in progress end first.
            // The lock has been let go by now, as it must be: the synchronizer may be ownLock,
            // which is destroyed with the object.
            delete this;
            return 0;
        case EffectCommand::GetInfo: return AddressOf(&info);
        case EffectCommand::Initialize: Initialize(); return 0;
        case EffectCommand::ParameterChanged: HandleParameterChange(static_cast<int>(first.AsInteger())); return 0;
        case EffectCommand::OpenEditor: CreateEditor(first.AsPointer<EffectEditorAreas>()); return 0;
        case EffectCommand::CloseEditor: DestroyEditor(first.AsPointer<EffectEditorAreas>()); return 0;
        // The interface function is exported, so a command may come without the object that it needs.
        case EffectCommand::SaveState: return first.AsPointer<YXmlItem>() && SaveState(*first.AsPointer<YXmlItem>());
        case EffectCommand::LoadState: return first.AsPointer<YXmlItem>() && LoadState(*first.AsPointer<YXmlItem>());
        case EffectCommand::Notify: NotifyPlugin(); return 0;
        case EffectCommand::Query: return QueryPlugin(first.AsInteger());
        case EffectCommand::RandomSettings: {
            const double* amount = first.AsPointer<const double>();
            return amount ? GenerateRandomSettings(*amount) : kUnknownCommand;
        }
        case EffectCommand::Extended: return ExtendedCommand(first.AsInteger(), arguments[1].AsInteger());
        default: return kUnknownCommand;
    }
}

YPlugin* YPlugin::SetHost(void* hostObject, YHostCallbackFunction callback) {
    host = {callback, hostObject};
    return this;
}

std::int64_t YPlugin::CallHost(HostCommand command, int value) const {
    YCommandArguments arguments(YCallbackArgument::Integer(value));
    return InvokeCallback(host, static_cast<std::int32_t>(command), &arguments);
}

// An index outside the list, such as the -1 of a compound parameter, has no record to ask, so
// OnParametersChanged always follows. A listed parameter skips it if needsUpdate is off.
void YPlugin::HandleParameterChange(int index) {
    OnParameterChange(index);
    const bool listed = index >= 0 && index < std::ssize(info.parameters);
    if (!listed || info.parameters[index].needsUpdate) OnParametersChanged();
}

void YPlugin::CreateEditor(EffectEditorAreas* areas) {
    // The old part goes before a new one is made, and without areas or a maker the effect is left
    // with none.
    editorPart.reset();
    if (areas && createEditorPart) editorPart = createEditorPart(*areas);
}

void YPlugin::CommitParameterValues() {
    for (YParameterInfo& record : info.parameters)
        if (record.type == ParameterType::Float) record.real.committedValue = record.real.value;
}

bool YPlugin::SaveState(YXmlItem& element) {
    const YLocker saving(stateLock);
    // Resizing may allocate, so it comes before the synchronizer is taken. The state lock keeps
    // another save from resizing the same copies meanwhile.
    MakeRoomForCopies();
    {
        const YLocker locker(synchronizer);
        CopyState();
    }
    WriteCopies(element);
    return false;
}

void YPlugin::MakeRoomForCopies() {
    valueCopies.resize(info.parameters.size());
}

void YPlugin::CopyState() {
    for (std::size_t index = 0; index < info.parameters.size(); ++index)
        valueCopies[index] = CopyParameterValue(info.parameters[index]);
}

void YPlugin::WriteCopies(YXmlItem& element) {
    for (std::size_t index = 0; index < info.parameters.size(); ++index)
        SaveParameter(element, info.parameters[index], ParameterKey::Whole, valueCopies[index]);
    StoreSettings(YXmlStore::Saving(element));
}

bool YPlugin::LoadState(YXmlItem& element) {
    for (YParameterInfo& record : info.parameters) LoadParameter(element, record, ParameterKey::Whole);
    {
        const YLocker locker(synchronizer);
        StoreSettings(YXmlStore::Loading(element));
    }
    FinishLoading();
    return false;
}

void YPlugin::SaveParameterGroup(int first, YXmlItem& element) {
    for (const YParameterInfo& record : ParameterGroup(first)) SaveParameter(element, record, ParameterKey::Trimmed);
}

void YPlugin::LoadParameterGroup(int first, YXmlItem& element) {
    for (YParameterInfo& record : ParameterGroup(first)) LoadParameter(element, record, ParameterKey::Trimmed);
    FinishLoading();
    CallHost(HostCommand::RefreshEditor);
}

// The order matters: the two hooks may still change values, and committing last takes in what they
// set, so that no float ramps from its old value.
void YPlugin::FinishLoading() {
    OnParametersLoaded();
    OnParametersChanged();
    CommitParameterValues();
}

std::span<YParameterInfo> YPlugin::ParameterGroup(int first) const {
    if (first < 0 || first >= std::ssize(info.parameters)) return {};
    const auto begin = info.parameters.begin() + first;
    // The search starts one past `first`, because a group's own record would otherwise end it at
    // once. With the types Group, Float, Switch, Group, `first` 0 gives records 0 to 2, and
    // `first` 3 gives record 3 alone.
    return {begin, std::ranges::find(begin + 1, info.parameters.end(), ParameterType::Group, &YParameterInfo::type)};
}

}  // namespace ondrima
