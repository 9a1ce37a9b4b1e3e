// A test host that shares our declarations cannot see a mistake in them, so the interface's numbers stand here again.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>

#include "hosts/vst3/Interfaces.h"

namespace ondrima::Vst3 {
namespace {

// This and the sizes and offsets below are checked as the file compiles, so a wrong number stops
// the build before a test can run. A host asks for an interface by these sixteen bytes in this
// order; with one byte wrong it would be told that there is no such interface.
static_assert(IComponent::kIid ==
              Uid{0x31, 0xFF, 0x31, 0xE8, 0xD5, 0xF2, 0x01, 0x43, 0x92, 0x8E, 0xBB, 0xEE, 0x25, 0x69, 0x78, 0x02});

// The texts have fixed lengths, which show as the gaps between offsets: 64 bytes for vendor, 320 -
// 64 = 256 for url and 448 - 320 = 128 for email. Four bytes of flags end the struct at 452.
static_assert(sizeof(PFactoryInfo) == 452);
static_assert(offsetof(PFactoryInfo, vendor) == 0 && offsetof(PFactoryInfo, url) == 64 &&
              offsetof(PFactoryInfo, email) == 320 && offsetof(PFactoryInfo, flags) == 448);

// 16 + 4 + 32 + 64 = 116, without padding. A longer name would move no offset here, so the size is
// what shows it.
static_assert(sizeof(PClassInfo) == 116);
static_assert(offsetof(PClassInfo, cid) == 0 && offsetof(PClassInfo, cardinality) == 16 &&
              offsetof(PClassInfo, category) == 20 && offsetof(PClassInfo, name) == 52);

// The first 116 bytes are laid out as in PClassInfo, and the new fields follow them. subCategories
// takes 128 bytes, then vendor, version and sdkVersion 64 each: 248 + 3 * 64 = 440.
static_assert(sizeof(PClassInfo2) == 440);
static_assert(offsetof(PClassInfo2, cid) == 0 && offsetof(PClassInfo2, cardinality) == 16 &&
              offsetof(PClassInfo2, category) == 20 && offsetof(PClassInfo2, name) == 52 &&
              offsetof(PClassInfo2, classFlags) == 116 && offsetof(PClassInfo2, subCategories) == 120 &&
              offsetof(PClassInfo2, vendor) == 248 && offsetof(PClassInfo2, version) == 312 &&
              offsetof(PClassInfo2, sdkVersion) == 376);

// name, vendor, version and sdkVersion take 128 bytes each, twice what PClassInfo2 gives them, for
// 64 units of UTF-16. category and subCategories keep their 32 and 128 bytes. So classFlags moves
// from 116 to 52 + 128 = 180, and what follows moves with it.
static_assert(sizeof(PClassInfoW) == 696);
static_assert(offsetof(PClassInfoW, cid) == 0 && offsetof(PClassInfoW, cardinality) == 16 &&
              offsetof(PClassInfoW, category) == 20 && offsetof(PClassInfoW, name) == 52 &&
              offsetof(PClassInfoW, classFlags) == 180 && offsetof(PClassInfoW, subCategories) == 184 &&
              offsetof(PClassInfoW, vendor) == 312 && offsetof(PClassInfoW, version) == 440 &&
              offsetof(PClassInfoW, sdkVersion) == 568);

static_assert(sizeof(BusInfo) == 276);
static_assert(offsetof(BusInfo, mediaType) == 0 && offsetof(BusInfo, direction) == 4 &&
              offsetof(BusInfo, channelCount) == 8 && offsetof(BusInfo, name) == 12 &&
              offsetof(BusInfo, busType) == 268 && offsetof(BusInfo, flags) == 272);

static_assert(sizeof(RoutingInfo) == 12);
static_assert(offsetof(RoutingInfo, mediaType) == 0 && offsetof(RoutingInfo, busIndex) == 4 &&
              offsetof(RoutingInfo, channel) == 8);

// Three four-byte fields end at 12, but the double starts at a multiple of eight, so four bytes of
// padding come before sampleRate.
static_assert(sizeof(ProcessSetup) == 24);
static_assert(offsetof(ProcessSetup, processMode) == 0 && offsetof(ProcessSetup, symbolicSampleSize) == 4 &&
              offsetof(ProcessSetup, maxSamplesPerBlock) == 8 && offsetof(ProcessSetup, sampleRate) == 16);

static_assert(sizeof(AudioBusBuffers) == 24);
static_assert(offsetof(AudioBusBuffers, numChannels) == 0 && offsetof(AudioBusBuffers, silenceFlags) == 8 &&
              offsetof(AudioBusBuffers, channelBuffers32) == 16);

// Five four-byte fields end at 20, four bytes of padding follow, and seven pointers run from 24 to
// 80. That takes pointers of eight bytes, so the file builds for 64-bit targets alone.
static_assert(sizeof(ProcessData) == 80);
static_assert(offsetof(ProcessData, processMode) == 0 && offsetof(ProcessData, symbolicSampleSize) == 4 &&
              offsetof(ProcessData, numSamples) == 8 && offsetof(ProcessData, numInputs) == 12 &&
              offsetof(ProcessData, numOutputs) == 16 && offsetof(ProcessData, inputs) == 24 &&
              offsetof(ProcessData, outputs) == 32 && offsetof(ProcessData, inputParameterChanges) == 40 &&
              offsetof(ProcessData, outputParameterChanges) == 48 && offsetof(ProcessData, inputEvents) == 56 &&
              offsetof(ProcessData, outputEvents) == 64 && offsetof(ProcessData, processContext) == 72);

// Padding stands at both ends: four bytes after state, before the double at 8, and four after
// samplesToNextClock, which ends at 108, to fill the struct up to a multiple of eight.
static_assert(sizeof(ProcessContext) == 112);
static_assert(offsetof(ProcessContext, state) == 0 && offsetof(ProcessContext, sampleRate) == 8 &&
              offsetof(ProcessContext, projectTimeSamples) == 16 && offsetof(ProcessContext, systemTime) == 24 &&
              offsetof(ProcessContext, continousTimeSamples) == 32 &&
              offsetof(ProcessContext, projectTimeMusic) == 40 && offsetof(ProcessContext, barPositionMusic) == 48 &&
              offsetof(ProcessContext, cycleStartMusic) == 56 && offsetof(ProcessContext, cycleEndMusic) == 64 &&
              offsetof(ProcessContext, tempo) == 72 && offsetof(ProcessContext, timeSigNumerator) == 80 &&
              offsetof(ProcessContext, timeSigDenominator) == 84 && offsetof(ProcessContext, chord) == 88 &&
              offsetof(ProcessContext, smpteOffsetSubframes) == 92 && offsetof(ProcessContext, frameRate) == 96 &&
              offsetof(ProcessContext, samplesToNextClock) == 104);

// type ends at 20, but the payload starts at 24, as one of its kinds, DataEvent, holds a pointer.
// That leaves it 24 bytes, enough for the 20 of NoteOnEvent, the largest of the three kinds
// checked below.
static_assert(sizeof(Event) == 48);
static_assert(offsetof(Event, busIndex) == 0 && offsetof(Event, sampleOffset) == 4 &&
              offsetof(Event, ppqPosition) == 8 && offsetof(Event, flags) == 16 && offsetof(Event, type) == 18 &&
              offsetof(Event, payload) == 24);

static_assert(sizeof(NoteOnEvent) == 20);
static_assert(offsetof(NoteOnEvent, channel) == 0 && offsetof(NoteOnEvent, pitch) == 2 &&
              offsetof(NoteOnEvent, tuning) == 4 && offsetof(NoteOnEvent, velocity) == 8 &&
              offsetof(NoteOnEvent, length) == 12 && offsetof(NoteOnEvent, noteId) == 16);

// This is no shortened NoteOnEvent: velocity stands at 4, where a note-on has its tuning, and
// tuning comes last. Read as the wrong kind, one would pass for the other.
static_assert(sizeof(NoteOffEvent) == 16);
static_assert(offsetof(NoteOffEvent, channel) == 0 && offsetof(NoteOffEvent, pitch) == 2 &&
              offsetof(NoteOffEvent, velocity) == 4 && offsetof(NoteOffEvent, noteId) == 8 &&
              offsetof(NoteOffEvent, tuning) == 12);

static_assert(sizeof(DataEvent) == 16);
static_assert(offsetof(DataEvent, size) == 0 && offsetof(DataEvent, type) == 4 && offsetof(DataEvent, bytes) == 8);

// Three texts of 256 bytes end at 772, and stepCount brings that to 776 = 97 * 8, so the double
// follows without padding.
static_assert(sizeof(ParameterInfo) == 792);
static_assert(offsetof(ParameterInfo, id) == 0 && offsetof(ParameterInfo, title) == 4 &&
              offsetof(ParameterInfo, shortTitle) == 260 && offsetof(ParameterInfo, units) == 516 &&
              offsetof(ParameterInfo, stepCount) == 772 && offsetof(ParameterInfo, defaultNormalizedValue) == 776 &&
              offsetof(ParameterInfo, unitId) == 784 && offsetof(ParameterInfo, flags) == 788);

static_assert(sizeof(ViewRect) == 16);
static_assert(offsetof(ViewRect, left) == 0 && offsetof(ViewRect, top) == 4 && offsetof(ViewRect, right) == 8 &&
              offsetof(ViewRect, bottom) == 12);

/// A pointer to a virtual function holds 1 plus the function's byte offset in the table.
int SlotOf(auto method) {
    // The cast compiles only where a method pointer is two words, as in the Itanium C++ ABI; the
    // second word, an adjustment of the object's address, is not used. Slot 5 lies at byte 40 and
    // is held as 41: (41 - 1) / 8 = 5. The method must be virtual, or the first word is a plain
    // address and the result means nothing.
    return static_cast<int>((std::bit_cast<std::array<std::size_t, 2>>(method)[0] - 1) / sizeof(void*));
}

// Slots follow the order of declaration, inherited functions first. FUnknown takes 0 to 2, so an
// interface directly on top of it begins at 3. A function put in the middle shifts the rest: one
// before setActive would move setActive, setState and getState to 12, 13 and 14. EXPECT goes on
// after a failure, so the first slot reported for an interface shows where it went wrong.
TEST(Vst3Abi, EveryFunctionIsInItsSlot) {
    EXPECT_EQ(SlotOf(&FUnknown::queryInterface), 0);
    EXPECT_EQ(SlotOf(&FUnknown::addRef), 1);
    EXPECT_EQ(SlotOf(&FUnknown::release), 2);
    EXPECT_EQ(SlotOf(&IPluginBase::initialize), 3);
    EXPECT_EQ(SlotOf(&IPluginBase::terminate), 4);
    // The factory grows by derivation: IPluginFactory ends at 6, IPluginFactory2 adds 7, and
    // IPluginFactory3 adds 8 and 9. The older slots have to stay as they are for hosts that know
    // just the first.
    EXPECT_EQ(SlotOf(&IPluginFactory::getFactoryInfo), 3);
    EXPECT_EQ(SlotOf(&IPluginFactory::countClasses), 4);
    EXPECT_EQ(SlotOf(&IPluginFactory::getClassInfo), 5);
    EXPECT_EQ(SlotOf(&IPluginFactory::createInstance), 6);
    EXPECT_EQ(SlotOf(&IPluginFactory2::getClassInfo2), 7);
    EXPECT_EQ(SlotOf(&IPluginFactory3::getClassInfoUnicode), 8);
    EXPECT_EQ(SlotOf(&IPluginFactory3::setHostContext), 9);
    EXPECT_EQ(SlotOf(&IComponent::getControllerClassId), 5);
    EXPECT_EQ(SlotOf(&IComponent::setIoMode), 6);
    EXPECT_EQ(SlotOf(&IComponent::getBusCount), 7);
    EXPECT_EQ(SlotOf(&IComponent::getBusInfo), 8);
    EXPECT_EQ(SlotOf(&IComponent::getRoutingInfo), 9);
    EXPECT_EQ(SlotOf(&IComponent::activateBus), 10);
    EXPECT_EQ(SlotOf(&IComponent::setActive), 11);
    EXPECT_EQ(SlotOf(&IComponent::setState), 12);
    EXPECT_EQ(SlotOf(&IComponent::getState), 13);
    EXPECT_EQ(SlotOf(&IAudioProcessor::setBusArrangements), 3);
    EXPECT_EQ(SlotOf(&IAudioProcessor::getBusArrangement), 4);
    EXPECT_EQ(SlotOf(&IAudioProcessor::canProcessSampleSize), 5);
    EXPECT_EQ(SlotOf(&IAudioProcessor::getLatencySamples), 6);
    EXPECT_EQ(SlotOf(&IAudioProcessor::setupProcessing), 7);
    EXPECT_EQ(SlotOf(&IAudioProcessor::setProcessing), 8);
    EXPECT_EQ(SlotOf(&IAudioProcessor::process), 9);
    EXPECT_EQ(SlotOf(&IAudioProcessor::getTailSamples), 10);
    EXPECT_EQ(SlotOf(&IConnectionPoint::connect), 3);
    EXPECT_EQ(SlotOf(&IConnectionPoint::disconnect), 4);
    EXPECT_EQ(SlotOf(&IConnectionPoint::notify), 5);
    // Like IComponent, this begins at 5, after initialize and terminate. Both have a setState and
    // a getState, but at 6 and 7 here and at 12 and 13 there, so a pointer to one cannot serve as
    // the other.
    EXPECT_EQ(SlotOf(&IEditController::setComponentState), 5);
    EXPECT_EQ(SlotOf(&IEditController::setState), 6);
    EXPECT_EQ(SlotOf(&IEditController::getState), 7);
    EXPECT_EQ(SlotOf(&IEditController::getParameterCount), 8);
    EXPECT_EQ(SlotOf(&IEditController::getParameterInfo), 9);
    EXPECT_EQ(SlotOf(&IEditController::getParamStringByValue), 10);
    EXPECT_EQ(SlotOf(&IEditController::getParamValueByString), 11);
    EXPECT_EQ(SlotOf(&IEditController::normalizedParamToPlain), 12);
    EXPECT_EQ(SlotOf(&IEditController::plainParamToNormalized), 13);
    EXPECT_EQ(SlotOf(&IEditController::getParamNormalized), 14);
    EXPECT_EQ(SlotOf(&IEditController::setParamNormalized), 15);
    EXPECT_EQ(SlotOf(&IEditController::setComponentHandler), 16);
    EXPECT_EQ(SlotOf(&IEditController::createView), 17);
    EXPECT_EQ(SlotOf(&IMidiMapping::getMidiControllerAssignment), 3);
    EXPECT_EQ(SlotOf(&IPlugView::isPlatformTypeSupported), 3);
    EXPECT_EQ(SlotOf(&IPlugView::attached), 4);
    EXPECT_EQ(SlotOf(&IPlugView::removed), 5);
    EXPECT_EQ(SlotOf(&IPlugView::onWheel), 6);
    EXPECT_EQ(SlotOf(&IPlugView::onKeyDown), 7);
    EXPECT_EQ(SlotOf(&IPlugView::onKeyUp), 8);
    EXPECT_EQ(SlotOf(&IPlugView::getSize), 9);
    EXPECT_EQ(SlotOf(&IPlugView::onSize), 10);
    EXPECT_EQ(SlotOf(&IPlugView::onFocus), 11);
    EXPECT_EQ(SlotOf(&IPlugView::setFrame), 12);
    EXPECT_EQ(SlotOf(&IPlugView::canResize), 13);
    EXPECT_EQ(SlotOf(&IPlugView::checkSizeConstraint), 14);
    EXPECT_EQ(SlotOf(&IPlugFrame::resizeView), 3);
    EXPECT_EQ(SlotOf(&IComponentHandler::beginEdit), 3);
    EXPECT_EQ(SlotOf(&IComponentHandler::performEdit), 4);
    EXPECT_EQ(SlotOf(&IComponentHandler::endEdit), 5);
    EXPECT_EQ(SlotOf(&IComponentHandler::restartComponent), 6);
    EXPECT_EQ(SlotOf(&IBStream::read), 3);
    EXPECT_EQ(SlotOf(&IBStream::write), 4);
    EXPECT_EQ(SlotOf(&IBStream::seek), 5);
    EXPECT_EQ(SlotOf(&IBStream::tell), 6);
    EXPECT_EQ(SlotOf(&IParameterChanges::getParameterCount), 3);
    EXPECT_EQ(SlotOf(&IParameterChanges::getParameterData), 4);
    EXPECT_EQ(SlotOf(&IParameterChanges::addParameterData), 5);
    EXPECT_EQ(SlotOf(&IParamValueQueue::getParameterId), 3);
    EXPECT_EQ(SlotOf(&IParamValueQueue::getPointCount), 4);
    EXPECT_EQ(SlotOf(&IParamValueQueue::getPoint), 5);
    EXPECT_EQ(SlotOf(&IParamValueQueue::addPoint), 6);
    EXPECT_EQ(SlotOf(&IEventList::getEventCount), 3);
    EXPECT_EQ(SlotOf(&IEventList::getEvent), 4);
    EXPECT_EQ(SlotOf(&IEventList::addEvent), 5);
}

}  // namespace
}  // namespace ondrima::Vst3
