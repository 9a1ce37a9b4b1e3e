/*
 * Implements the small objects through which a VST 3 plug-in exchanges state, parameter changes
 * and events with the host, and the smart pointer for references that go the other way. Lent
 * supplies the common base calls without counting references, so whoever declares a stream, queue
 * or list owns it and must keep it alive while the plug-in may use it. The containers are plain
 * public vectors, which the host can fill or read directly.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "hosts/vst3/Interfaces.h"

/// The objects that a VST 3 host lends to a plug-in.
namespace ondrima::host {

/// Holds one reference to an object of the plug-in.
struct Releaser {
    void operator()(Vst3::FUnknown* object) const { object->release(); }
};
template <class Interface>
using Reference = std::unique_ptr<Interface, Releaser>;

/// Null if the object does not have the interface.
template <class Interface>
Reference<Interface> Query(Vst3::FUnknown& object) {
    // Stays null if the call leaves it alone, so the result code need not be looked at. A
    // successful query has already added the reference that the returned pointer gives back.
    void* found = nullptr;
    object.queryInterface(&Interface::kIid, &found);
    return Reference<Interface>(static_cast<Interface*>(found));
}

/// An object whose lifetime the host decides, whatever the plug-in does with its references.
template <class Interface>
struct Lent : Interface {
    // Answers only for its own interface and FUnknown. A class that derives from two Lent bases
    // therefore does not lead from one to the other.
    Vst3::Result queryInterface(const Vst3::Uid* iid, void** object) override {
        *object = *iid == Interface::kIid || *iid == Vst3::FUnknown::kIid ? this : nullptr;
        return *object ? Vst3::kResultOk : Vst3::kNoInterface;
    }
    // The constant never reaches zero, so an extra or a forgotten release by the plug-in neither
    // destroys the object nor leaks it.
    std::uint32_t addRef() override { return 1; }
    std::uint32_t release() override { return 1; }
};

struct ByteStream final : Lent<Vst3::IBStream> {
    Vst3::Result read(void* buffer, int count, int* done) override {
        // Cuts the request to what is left: with 10 bytes, position 8 and a count of 4, it copies
        // 2. At the end it copies none and still returns kResultOk, so only `done` shows a short
        // read.
        count = static_cast<int>(std::clamp<std::int64_t>(std::ssize(bytes) - position, 0, count));
        std::copy_n(bytes.begin() + position, count, static_cast<std::uint8_t*>(buffer));
        return Advance(count, done);
    }
    Vst3::Result write(const void* buffer, int count, int* done) override {
        // Grows the stream only if the data passes its end: 4 bytes written at position 8 of 10
        // make it 12 long. Writing in the middle overwrites and never shortens.
        bytes.resize(std::max(std::ssize(bytes), position + count));
        std::copy_n(static_cast<const std::uint8_t*>(buffer), count, bytes.begin() + position);
        return Advance(count, done);
    }
    Vst3::Result seek(std::int64_t offset, Vst3::SeekMode mode, std::int64_t* result) override {
        const std::int64_t origin = mode == Vst3::kIBSeekSet   ? 0
                                    : mode == Vst3::kIBSeekCur ? position
                                                               : std::ssize(bytes);
        // Keeps the position between 0 and the size, which the iterators in read and write rely
        // on. With 10 bytes, -3 from the end gives 7, and 5 past the end stays at 10.
        position = std::clamp<std::int64_t>(origin + offset, 0, std::ssize(bytes));
        return tell(result);
    }
    Vst3::Result tell(std::int64_t* result) override {
        if (result) *result = position;
        return Vst3::kResultOk;
    }

    std::vector<std::uint8_t> bytes;
    std::int64_t position = 0;

private:
    Vst3::Result Advance(int count, int* done) {
        position += count;
        if (done) *done = count;
        return Vst3::kResultOk;
    }
};

/// The values of one parameter within a block, all at its start.
struct ValueQueue final : Lent<Vst3::IParamValueQueue> {
    explicit ValueQueue(Vst3::ParamId id) : id(id) {}

    Vst3::ParamId getParameterId() override { return id; }
    int getPointCount() override { return static_cast<int>(values.size()); }
    Vst3::Result getPoint(int index, int* sampleOffset, double* value) override {
        if (index < 0 || index >= getPointCount()) return Vst3::kInvalidArgument;
        *sampleOffset = 0;
        *value = values[index];
        return Vst3::kResultOk;
    }
    // Drops the sample offset, as getPoint reports 0 for every point. The values keep the order in
    // which they were added, so the last one is the newest.
    Vst3::Result addPoint(int, double value, int* index) override {
        if (index) *index = getPointCount();
        values.push_back(value);
        return Vst3::kResultOk;
    }

    Vst3::ParamId id;
    std::vector<double> values;
};

struct ParameterChanges final : Lent<Vst3::IParameterChanges> {
    int getParameterCount() override { return static_cast<int>(queues.size()); }
    Vst3::IParamValueQueue* getParameterData(int index) override {
        return index >= 0 && index < getParameterCount() ? queues[index].get() : nullptr;
    }
    Vst3::IParamValueQueue* addParameterData(const Vst3::ParamId* id, int* index) override {
        // Keeps one queue for each id: adding 5, 9 and 5 again returns the first queue, with index
        // 0. If none is found, insert returns an iterator to the new one, so the index is computed
        // alike in both cases.
        auto queue = std::ranges::find(queues, *id, &ValueQueue::id);
        if (queue == queues.end()) queue = queues.insert(queue, std::make_unique<ValueQueue>(*id));
        if (index) *index = static_cast<int>(queue - queues.begin());
        return queue->get();
    }

    // Held by pointer so that a queue already handed out keeps its address when the vector grows.
    std::vector<std::unique_ptr<ValueQueue>> queues;
};

struct EventList final : Lent<Vst3::IEventList> {
    int getEventCount() override { return static_cast<int>(events.size()); }
    Vst3::Result getEvent(int index, Vst3::Event* event) override {
        if (index < 0 || index >= getEventCount()) return Vst3::kInvalidArgument;
        *event = events[index];
        return Vst3::kResultOk;
    }
    Vst3::Result addEvent(Vst3::Event* event) override {
        // Copies the event itself but not the data it may point to, which has to outlive the list.
        events.push_back(*event);
        return Vst3::kResultOk;
    }

    std::vector<Vst3::Event> events;
};

}  // namespace ondrima::host
