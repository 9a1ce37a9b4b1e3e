#pragma once

#include <atomic>

#include "hosts/HostAdapter.h"
#include "hosts/vst3/Interfaces.h"

namespace ondrima::Vst3 {

/// Tells a host of our one class, and makes its instances. It outlives its references: the library has a static one.
class Factory final : public IPluginFactory3 {
public:
    explicit constexpr Factory(PluginFactory create) : create(create) {}

    Result queryInterface(const Uid* iid, void** object) override;
    std::uint32_t addRef() override { return ++references; }
    std::uint32_t release() override { return --references; }

    Result getFactoryInfo(PFactoryInfo* info) override;
    std::int32_t countClasses() override { return 1; }
    Result getClassInfo(std::int32_t index, PClassInfo* info) override;
    Result getClassInfo2(std::int32_t index, PClassInfo2* info) override;
    Result getClassInfoUnicode(std::int32_t index, PClassInfoW* info) override;
    Result createInstance(const Uid* cid, const Uid* iid, void** object) override;
    Result setHostContext(FUnknown*) override { return kNotImplemented; }

private:
    PluginFactory create;
    std::atomic<std::uint32_t> references = 0;
};

}  // namespace ondrima::Vst3
