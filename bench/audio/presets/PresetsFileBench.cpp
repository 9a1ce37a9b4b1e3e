// A save of a presets file of 1,000 presets, each with a curve of 8000 points (98,000 hexadecimal digits): the write
// alone, the count that a checked write makes first, the two together, as every change of the file is saved, and the
// whole of adding a preset: reading the file, and saving it with one more. The aim: the count at most doubles the
// time of a save.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "audio/presets/PresetDocument.h"
#include "base/streams/YFile.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

const YXmlItem& ThousandPresets() {
    static const YXmlItem document = [] {
        YXmlItem root(u"Ondrimapresets");
        const YString digits = std::u16string(98'000, u'A');
        for (int preset = 0; preset < 1000; ++preset) {
            YXmlItem& item = root.AddSubItem(kPresetElement);
            item.SetAttribute(kPresetNameAttribute, YString::FromInteger(preset));
            item.SetAttributeBool(u"compressed", true);
            item.SetText(digits);
        }
        return root;
    }();
    return document;
}

YString PathOfTheFile() {
    return YFile::JoinPath(std::filesystem::temp_directory_path().u16string(), u"ondrima-bench-presets.xml");
}

void WriteOnly(benchmark::State& state) {
    const YString path = PathOfTheFile();
    for (auto _ : state) SaveXmlFile(ThousandPresets(), path);
    YFile::Delete(path);
}

void CountOnly(benchmark::State& state) {
    for (auto _ : state) CheckXmlReadsBack(ThousandPresets(), XmlKind::PresetsFile);
}

void CountedWrite(benchmark::State& state) {
    const YString path = PathOfTheFile();
    for (auto _ : state) WritePresetsFile(ThousandPresets(), path);
    YFile::Delete(path);
}

void AddOfOnePreset(benchmark::State& state) {
    const YString path = PathOfTheFile();
    SaveXmlFile(ThousandPresets(), path);
    const YXmlItem& added = ThousandPresets().GetSubItem(0);
    for (auto _ : state) {
        YXmlItem document = OpenPresetsFile(path, u"Ondrimapresets");
        document.AddSubItem(YXmlItem(added));
        document.RemoveSubItem(document.GetSubItem(0));  // So that each round saves as many.
        SavePresetsFile(document, path);
    }
    YFile::Delete(path);
}

BENCHMARK(WriteOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(CountOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(CountedWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(AddOfOnePreset)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondrima
