/*
 * Declares the abstract types through which a host and the plug-in call each other. A host begins
 * at the factory, creates an instance and uses queryInterface with a kIid to reach its other
 * sides: component, processor, controller. It passes in objects of its own, such as streams,
 * parameter queues, event lists and the component handler, which the plug-in calls back. Parameter
 * changes and events travel with the audio through process, while edits made in the plug-in go out
 * through performEdit.
 */
#pragma once

#include <cstdint>

#include "hosts/vst3/Records.h"

/// The VST 3 interfaces that we implement or call. The order of the functions is the binary interface, and a virtual
/// destructor would shift it: only `release` destroys. The other side was built by another compiler, so its objects
/// are never cast dynamically or deleted, and no exception may cross.
namespace ondrima::Vst3 {

// IPlugFrame and IPlugView name each other, so one of them has to be declared ahead.
struct IPlugView;

struct FUnknown {
    static constexpr Uid kIid = MakeUid(0x00000000, 0x00000000, 0xC0000000, 0x00000046);

    // A successful query adds a reference that the caller must release. The pointer written to
    // object is of the type that iid names, so it must be cast to just that type.
    virtual Result queryInterface(const Uid* iid, void** object) = 0;
    virtual std::uint32_t addRef() = 0;
    virtual std::uint32_t release() = 0;
};

/// The three output addresses may be null. A read at the end may succeed with 0 bytes.
struct IBStream : FUnknown {
    static constexpr Uid kIid = MakeUid(0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B);

    // A loop that reads until it has enough must also stop when done is 0, or it would spin
    // forever at the end of the stream.
    virtual Result read(void* buffer, std::int32_t bytes, std::int32_t* done) = 0;
    virtual Result write(const void* buffer, std::int32_t bytes, std::int32_t* done) = 0;
    virtual Result seek(std::int64_t offset, SeekMode mode, std::int64_t* position) = 0;
    virtual Result tell(std::int64_t* position) = 0;
};

struct IPluginFactory : FUnknown {
    static constexpr Uid kIid = MakeUid(0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F);

    virtual Result getFactoryInfo(PFactoryInfo* info) = 0;
    virtual std::int32_t countClasses() = 0;
    // Valid indices run from 0 to countClasses() - 1.
    virtual Result getClassInfo(std::int32_t index, PClassInfo* info) = 0;
    virtual Result createInstance(const Uid* cid, const Uid* iid, void** object) = 0;
};

struct IPluginFactory2 : IPluginFactory {
    // Each interface needs a kIid of its own. Without this line the name would still compile, but
    // would mean the one inherited from IPluginFactory, and queries would mix up the two.
    static constexpr Uid kIid = MakeUid(0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB);

    virtual Result getClassInfo2(std::int32_t index, PClassInfo2* info) = 0;
};

// New functions follow the inherited ones, so a host that knows just an older factory interface
// finds its functions in the same places.
struct IPluginFactory3 : IPluginFactory2 {
    static constexpr Uid kIid = MakeUid(0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931);

    virtual Result getClassInfoUnicode(std::int32_t index, PClassInfoW* info) = 0;
    virtual Result setHostContext(FUnknown* context) = 0;
};

// Both IComponent and IEditController derive from this, so a class that implements both has one
// initialize and one terminate that answer for either side.
struct IPluginBase : FUnknown {
    static constexpr Uid kIid = MakeUid(0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625);

    virtual Result initialize(FUnknown* context) = 0;
    virtual Result terminate() = 0;
};

struct IComponent : IPluginBase {
    static constexpr Uid kIid = MakeUid(0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802);

    virtual Result getControllerClassId(Uid* cid) = 0;
    virtual Result setIoMode(std::int32_t mode) = 0;
    virtual std::int32_t getBusCount(MediaType media, BusDirection direction) = 0;
    virtual Result getBusInfo(MediaType media, BusDirection direction, std::int32_t index, BusInfo* info) = 0;
    virtual Result getRoutingInfo(RoutingInfo* input, RoutingInfo* output) = 0;
    // Flags cross as a byte of fixed size, because the size of bool is left to each compiler.
    virtual Result activateBus(MediaType media, BusDirection direction, std::int32_t index, std::uint8_t on) = 0;
    virtual Result setActive(std::uint8_t on) = 0;
    virtual Result setState(IBStream* state) = 0;
    virtual Result getState(IBStream* state) = 0;
};

// Holds the points of one parameter within one block, in order of their sample offsets.
// ApplyParameterChanges reads just the last: of 3 points, the one at index 2.
struct IParamValueQueue : FUnknown {
    static constexpr Uid kIid = MakeUid(0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA);

    virtual ParamId getParameterId() = 0;
    virtual std::int32_t getPointCount() = 0;
    virtual Result getPoint(std::int32_t index, std::int32_t* sampleOffset, double* value) = 0;
    virtual Result addPoint(std::int32_t sampleOffset, double value, std::int32_t* index) = 0;
};

struct IParameterChanges : FUnknown {
    static constexpr Uid kIid = MakeUid(0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D);

    virtual std::int32_t getParameterCount() = 0;
    // The index is a place in this block's list and not a parameter ID, which must be asked of the
    // queue. The reader also allows for a null queue.
    virtual IParamValueQueue* getParameterData(std::int32_t index) = 0;
    virtual IParamValueQueue* addParameterData(const ParamId* id, std::int32_t* index) = 0;
};

struct IEventList : FUnknown {
    static constexpr Uid kIid = MakeUid(0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44);

    virtual std::int32_t getEventCount() = 0;
    virtual Result getEvent(std::int32_t index, Event* event) = 0;
    // SendEvents passes the address of a local Event that is gone after the call, so the list has
    // to copy it.
    virtual Result addEvent(Event* event) = 0;
};

struct IAudioProcessor : FUnknown {
    static constexpr Uid kIid = MakeUid(0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D);

    virtual Result setBusArrangements(SpeakerArrangement* inputs, std::int32_t numIns, SpeakerArrangement* outputs,
                                      std::int32_t numOuts) = 0;
    virtual Result getBusArrangement(BusDirection direction, std::int32_t index, SpeakerArrangement* arrangement) = 0;
    virtual Result canProcessSampleSize(SampleSize size) = 0;
    virtual std::uint32_t getLatencySamples() = 0;
    virtual Result setupProcessing(ProcessSetup* setup) = 0;
    virtual Result setProcessing(std::uint8_t on) = 0;
    // A block of 0 samples is valid and serves to deliver parameter changes without audio.
    virtual Result process(ProcessData* data) = 0;
    virtual std::uint32_t getTailSamples() = 0;
};

struct IConnectionPoint : FUnknown {
    static constexpr Uid kIid = MakeUid(0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1);

    virtual Result connect(IConnectionPoint* other) = 0;
    virtual Result disconnect(IConnectionPoint* other) = 0;
    // The message is opaque here, since its interface is not declared, so nothing can be read from
    // it without adding that type.
    virtual Result notify(void* message) = 0;
};

struct IPlugFrame : FUnknown {
    static constexpr Uid kIid = MakeUid(0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3);

    // The view asks and the host decides. The host may call onSize on the view before this
    // returns.
    virtual Result resizeView(IPlugView* view, ViewRect* size) = 0;
};

struct IPlugView : FUnknown {
    static constexpr Uid kIid = MakeUid(0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29);

    virtual Result isPlatformTypeSupported(const char* type) = 0;
    // The type says what kind of native window parent is, so it must be checked before parent is
    // cast. The view may use that window until removed is called.
    virtual Result attached(void* parent, const char* type) = 0;
    virtual Result removed() = 0;
    virtual Result onWheel(float distance) = 0;
    virtual Result onKeyDown(char16_t character, std::int16_t virtualKey, std::int16_t modifiers) = 0;
    virtual Result onKeyUp(char16_t character, std::int16_t virtualKey, std::int16_t modifiers) = 0;
    virtual Result getSize(ViewRect* size) = 0;
    virtual Result onSize(ViewRect* size) = 0;
    virtual Result onFocus(std::uint8_t on) = 0;
    virtual Result setFrame(IPlugFrame* frame) = 0;
    virtual Result canResize() = 0;
    // The rectangle goes both ways: the host proposes a size and the view may change it in place.
    virtual Result checkSizeConstraint(ViewRect* size) = 0;
};

struct IComponentHandler : FUnknown {
    static constexpr Uid kIid = MakeUid(0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6);

    virtual Result beginEdit(ParamId id) = 0;
    // Takes a parameter ID and a normalized value from 0 to 1, not a list index. The two differ
    // for the bypass and the proxies.
    virtual Result performEdit(ParamId id, double value) = 0;
    virtual Result endEdit(ParamId id) = 0;
    virtual Result restartComponent(std::int32_t flags) = 0;
};

struct IEditController : IPluginBase {
    static constexpr Uid kIid = MakeUid(0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E);

    virtual Result setComponentState(IBStream* state) = 0;
    // The signature matches setState in IComponent, so a class that derives from both has one
    // override and cannot tell which side was called. The same holds for getState.
    virtual Result setState(IBStream* state) = 0;
    virtual Result getState(IBStream* state) = 0;
    virtual std::int32_t getParameterCount() = 0;
    virtual Result getParameterInfo(std::int32_t index, ParameterInfo* info) = 0;
    // No length is passed, so the host's buffer must hold kTextLength characters, the size that
    // the adapter's override assumes.
    virtual Result getParamStringByValue(ParamId id, double value, char16_t* text) = 0;
    virtual Result getParamValueByString(ParamId id, const char16_t* text, double* value) = 0;
    virtual double normalizedParamToPlain(ParamId id, double value) = 0;
    virtual double plainParamToNormalized(ParamId id, double value) = 0;
    virtual double getParamNormalized(ParamId id) = 0;
    virtual Result setParamNormalized(ParamId id, double value) = 0;
    virtual Result setComponentHandler(IComponentHandler* handler) = 0;
    // The returned view carries a reference that the host must release.
    virtual IPlugView* createView(const char* name) = 0;
};

// VST 3 brings controllers as parameter changes, not as events. The host asks here which parameter
// stands for a controller: for controller 7 it gets kFirstProxyId + 7, and later moves arrive in
// process under that ID.
struct IMidiMapping : FUnknown {
    static constexpr Uid kIid = MakeUid(0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5);

    virtual Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel, std::int16_t controller,
                                               ParamId* id) = 0;
};

}  // namespace ondrima::Vst3
