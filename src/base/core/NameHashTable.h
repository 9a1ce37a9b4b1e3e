#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "base/core/SortedByName.h"
#include "base/core/YString.h"

namespace ondrima {

/// A registry of values by name, whatever its case. A name with other accents is found only if it happens to fall
/// into the same bucket. Any number of threads may read one that no thread changes.
template <class Value, int kBuckets = 32>
class NameHashTable {
public:
    /// Does not look for an entry of the same name; Set does.
    void Add(YString name, Value value) {
        YList<Entry>& bucket = buckets[BucketOf(name)];
        InsertSortedByName(bucket, Entry{std::move(name), std::move(value)}, &Entry::name);
        ++count;
    }
    /// Adds unless an entry of the same name is there, with one search. Whether it added.
    bool AddIfNew(YString name, Value value) {
        YList<Entry>& bucket = buckets[BucketOf(name)];
        const int index = LowerBoundByName(bucket, name, &Entry::name);
        if (index < bucket.Count() && CompareNoCase(bucket[index].name, name) == 0) return false;
        bucket.Insert(index, Entry{std::move(name), std::move(value)});
        ++count;
        return true;
    }
    void Set(YString name, Value value) {
        if (Value* existing = Find(name))
            *existing = std::move(value);
        else
            Add(std::move(name), std::move(value));
    }

    /// Null if there is none; valid until the table changes.
    const Value* Find(std::u16string_view name) const {
        const YList<Entry>& bucket = buckets[BucketOf(name)];
        const int index = BinarySearchNoCase(bucket, name, &Entry::name);
        return index < 0 ? nullptr : &bucket[index].value;
    }
    Value* Find(std::u16string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

    /// Calls `visit(name, value)`, bucket by bucket.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const YList<Entry>& bucket : buckets)
            for (const Entry& entry : bucket) visit(entry.name, entry.value);
    }

    int Count() const { return count; }
    void Clear() { *this = {}; }

private:
    struct Entry {
        YString name;
        Value value;
    };

    static std::size_t BucketOf(std::u16string_view name) { return HashNoCase(name) % kBuckets; }

    std::array<YList<Entry>, kBuckets> buckets;
    int count = 0;
};

}  // namespace ondrima
