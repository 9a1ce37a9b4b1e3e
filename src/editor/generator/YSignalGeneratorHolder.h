#pragma once

#include "audio/generator/YSignalGenerator.h"
#include "base/core/YAutoPointer.h"

namespace ondrima {

/// The generator that a control works on: one of its own, or one that is kept elsewhere.
class YSignalGeneratorHolder {
public:
    /// Holds a new one.
    YSignalGeneratorHolder() : generator(std::make_unique<YSignalGenerator>()) {}
    /// Holds a copy.
    explicit YSignalGeneratorHolder(const YSignalGenerator& value) : YSignalGeneratorHolder() {
        generator->CopyFrom(value);
    }
    /// Borrows it. It must outlive the holder, and keep the lock that it has.
    YSignalGeneratorHolder(YSignalGenerator* shared) : generator(shared) {}

    YSignalGenerator& operator*() const { return *generator; }
    YSignalGenerator* operator->() const { return generator.get(); }

private:
    YAutoPointer<YSignalGenerator> generator;
};

}  // namespace ondrima
