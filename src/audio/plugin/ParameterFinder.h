#pragma once

#include <optional>
#include <vector>

#include "base/core/NameHashTable.h"
#include "base/core/YStringList.h"

namespace ondrima {

class AutomationOwner;

/// Turns the stored names of parameters back into indexes, also those that older versions spelt differently. It reads
/// the plug-in's identifiers when it first needs them, so it serves one load and is not kept.
class ParameterFinder {
public:
    explicit ParameterFinder(const AutomationOwner& owner) : plugin(owner) {}

    /// The parameter of that identifier in any case, with or without "Band 1 " before it. The empty name gives 0.
    std::optional<int> FindParameterByID(const YString& name);

    /// Never fails: it falls back on an older spelling, then on the most similar identifier, then on 0. In those cases
    /// `name` becomes the identifier of the parameter chosen.
    int FindParameterByName(YString& name);

private:
    void ReadIdentifiers();
    void ReadOldSpellings();
    int FindNearest(const YString& name);

    const AutomationOwner& plugin;
    std::vector<YString> identifiers;
    std::vector<YStringList> identifierWords;  ///< Split when a name is first guessed.
    NameHashTable<int> byIdentifier;
    NameHashTable<int> byOldSpelling;
};

}  // namespace ondrima
