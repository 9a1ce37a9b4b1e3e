/*
 * Describes the plug-in's single class to a host and creates its instances. The three class
 * queries share one template that fills whichever record it is given, and createInstance accepts
 * just the class ID which those records carry. From then on the instance is held by the references
 * the host takes, not by the factory.
 */
#include "hosts/vst3/Factory.h"

#include "base/core/Guarded.h"
#include "hosts/vst2/Abi.h"
#include "hosts/vst3/Query.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "product/Product.h"

namespace ondrima::Vst3 {
namespace {

using Vst2::FourCharacters;

// Projects find the plug-in by this, so it must never change.
constexpr Uid kClassId =
    MakeUid(FourCharacters("Tavr"), FourCharacters("inko"), FourCharacters("Trq4"), FourCharacters("Trq4"));

template <class Info>
Result DescribeClass(const char* operation, int index, Info* info) {
    // Index 0 is the one valid index because countClasses returns 1.
    if (index != 0 || !info) return kInvalidArgument;
    return Guarded(operation, kResultFalse, [&] {
        *info = {.cid = kClassId, .cardinality = kManyInstances};
        CopyText(kAudioModuleClass, info->category);
        CopyText(kProductName, info->name);
        // The plain PClassInfo has no version field, so this block is compiled just for the two
        // larger records.
        if constexpr (requires { info->version; }) {
            CopyText("Fx|EQ", info->subCategories);
            CopyText(kProductVersion, info->version);
            CopyText("VST 3.5.2", info->sdkVersion);
        }
        return kResultOk;
    });
}

}  // namespace

Result Factory::queryInterface(const Uid* iid, void** object) {
    return AnswerQuery<FUnknown, IPluginFactory, IPluginFactory2, IPluginFactory3>(iid, object, this, this, this, this);
}

Result Factory::getFactoryInfo(PFactoryInfo* info) {
    // A null info still gives kResultOk here, whereas DescribeClass rejects it.
    if (info) *info = {"Tavrinko", "http://www.tavrinko.invalid", "mailto:info@tavrinko.invalid", kUnicode};
    return kResultOk;
}

Result Factory::getClassInfo(std::int32_t index, PClassInfo* info) {
    return DescribeClass("Factory::getClassInfo", index, info);
}

Result Factory::getClassInfo2(std::int32_t index, PClassInfo2* info) {
    return DescribeClass("Factory::getClassInfo2", index, info);
}

Result Factory::getClassInfoUnicode(std::int32_t index, PClassInfoW* info) {
    return DescribeClass("Factory::getClassInfoUnicode", index, info);
}

Result Factory::createInstance(const Uid* cid, const Uid* iid, void** object) {
    if (!cid || !iid || !object) return kInvalidArgument;
    *object = nullptr;
    if (*cid != kClassId) return kNoInterface;
    return Guarded("VST3 Plugin main", kNoInterface, [&] {
        // The factory holds the first reference while queryInterface adds one for the host. The
        // release then drops the count from 2 to 1, or from 1 to 0 if the interface was refused,
        // which destroys the instance.
        IAudioProcessor* instance = new YAudioPluginVST3Adapter(create);
        const Result result = instance->queryInterface(iid, object);
        instance->release();
        return result;
    });
}

}  // namespace ondrima::Vst3
