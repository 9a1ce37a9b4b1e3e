/*
 * Checks what a signal generator writes to XML and what it makes of a document that is partial,
 * reused or out of range. Settings are saved into an element, turned to text and loaded by another
 * generator, whose settings and rendered table are then compared. What a document lacks is either
 * kept or reset, depending on the setting. The last test passes a preset from one generator to
 * another.
 */
#include <gtest/gtest.h>

#include "audio/generator/YSignalGenerator.h"
#include "support/common/Signals.h"
#include "support/common/TestModule.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

// Lets the documents below be written with single quotes. The text is taken by value because it is
// changed here.
void Load(YSignalGenerator& generator, std::string document) {
    std::ranges::replace(document, '\'', '"');
    YXmlItem element = ParseXmlText(document);
    generator.LoadSettings(element);
}

TEST(GeneratorDocument, OfANewGeneratorHoldsItsDefaults) {
    YSignalGenerator generator;
    // The count decides how many step values are written, here Item0 and Item1.
    generator.steps.count = 2;
    YXmlItem element("G");
    generator.SaveSettings(element);
    EXPECT_EQ(ToXmlText(element),
              R"(<G CurrentPresetIndex="0" EnvelopeDepth="0" Mode="Normal" Smoothness="0" value="5"><Envelope>)"
              R"(<Point Flags="15"/><Point Flags="12" x="0.25" y="1"/><Point Flags="12" x="0.75" y="-1"/>)"
              R"(<Point Flags="15" x="1"/></Envelope>)"
              R"(<Step Item0="1.000000" Item1="-1.000000" StepBaseLowest="1" StepDepth="0" StepItemCount="2"/>)"
              R"(<Operations><Transform><Point Flags="13"/><Point Flags="13" x="1" y="1"/></Transform>)"
              R"(<AmplitudeTransform><Point Flags="13" x="-1" y="-1"/><Point Flags="13" x="1" y="1"/>)"
              R"(</AmplitudeTransform></Operations></G>)");
}

TEST(GeneratorDocument, CarriesTheSettingsOfItsModeAlone) {
    YSignalGenerator saved, loaded;
    saved.shapePosition = 2.5, saved.envelopeDepth = 0.25, saved.smoothness = 0.125;
    saved.shapeEnvelope.points[1].y = 0.5;
    saved.steps.count = 12, saved.steps.values[11] = 0.5, saved.steps.types[3] = 36;
    saved.steps.baseLowest = false, saved.steps.depth = 0.75;
    saved.customSample = {true, 0.5, GetSignalShape(14)};
    ShapeOperations& operations = saved.operations;
    operations.phase = 0.1, operations.skew = 0.2, operations.fullSkew = -0.3, operations.halve = 0.4;
    operations.harmonicLevels[0] = -0.5, operations.harmonicPhases[6] = 0.6;
    operations.transformEnabled = operations.amplitudeTransformEnabled = true;
    operations.transform.points[0].c = 0.5, operations.amplitudeTransform.points[1].y = 0.5;
    saved.harmonics = {.count = 3, .magnitudes{0.1f, 0.2f, 0.3f}, .phases{0.4f, 0.5f, 0.6f}};
    // The seed has all 64 bits set and the path a letter beyond ASCII, so a narrower number or
    // text on the way would show.
    saved.recipe = {0.1, 0.2, 0.3, 0.4, ~0ull, 0.5, 0.6, u"C:/\u00e9.wav", -0.7, 0.8, 0.9, 0.15, 0.25};

    // Normal goes first. Its document must leave the harmonics alone, so their count is still 32
    // when the second round begins. After both rounds the two documents together have carried
    // everything.
    for (const auto mode : {SignalGeneratorMode::Normal, SignalGeneratorMode::Harmonics}) {
        EXPECT_EQ(loaded.harmonics.count, 32);
        saved.mode = mode;
        saved.Compute();
        YXmlItem element("G");
        saved.SaveSettings(element);
        Load(loaded, ToXmlText(element));
        // Nothing calls Compute on the loaded generator, so loading has to render the table
        // itself.
        EXPECT_EQ(LargestDifference(loaded.GetTable(), saved.GetTable()), 0);
    }
    EXPECT_TRUE(static_cast<SignalSettings&>(loaded) == static_cast<SignalSettings&>(saved));
}

TEST(GeneratorDocument, ForgetsWhatIsOffWhenAnElementIsReused) {
    YSignalGenerator generator;
    generator.customSample.on = true;
    generator.operations.phase = 0.5;
    YXmlItem element("G");
    generator.SaveSettings(element);
    generator.customSample.on = false;
    generator.operations.phase = 0;
    generator.SaveSettings(element);
    // Saving has to remove what an earlier save left in the element. Operations stays because it
    // also holds the two transforms, but the phase attribute must go.
    EXPECT_FALSE(element.FindSubItem("CustomSample"));
    EXPECT_TRUE(element.GetRequiredSubItem("Operations").Attributes().empty());
}

TEST(GeneratorDocument, KeepsOrResetsWhatIsAbsent) {
    YSignalGenerator generator;
    generator.mode = SignalGeneratorMode::Harmonics;
    // These values differ from the defaults, so a setting that is kept can be told from one that
    // is reset.
    generator.shapePosition = 3, generator.envelopeDepth = generator.steps.depth = generator.operations.skew = 0.5;
    generator.customSample.on = true;
    Load(generator, "<G Smoothness='2'/>");
    EXPECT_EQ(generator.mode, SignalGeneratorMode::Normal);
    // The shape position and the step depth are kept, the smoothness of 2 is limited to 1, and the
    // envelope depth and the skew fall back to 0.
    EXPECT_EQ((std::array{generator.shapePosition, generator.steps.depth, generator.smoothness, generator.envelopeDepth,
                          generator.operations.skew}),
              (std::array{3.0, 0.5, 1.0, 0.0, 0.0}));
    EXPECT_FALSE(generator.customSample.on);

    // The attribute and its value are found whatever the case of their letters. X holds a
    // magnitude and Y a phase, and the second harmonic, which is counted but not given, loads as
    // zeros.
    Load(generator, "<G mode='HARMONICS'><Harmonics Count='2' X0='0.5' Y0='0.25'/></G>");
    EXPECT_TRUE((generator.harmonics == HarmonicSeries{.count = 2, .magnitudes{0.5}, .phases{0.25}}));
}

TEST(GeneratorDocument, CannotOverrunTheTables) {
    YSignalGenerator generator;
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits. It must give the upper limits
    // instead, as 257 does, while -5 gives the lower ones.
    for (const auto& [stored, steps, harmonics] : {std::tuple{"4294967297", 32, 256}, {"257", 32, 256}, {"-5", 1, 0}}) {
        const std::string count = stored;
        Load(generator, "<G><Step StepItemCount='" + count + "' StepDepth='1e999' Types0='37'/></G>");
        Load(generator, "<G Mode='Harmonics'><Harmonics Count='" + count + "'/></G>");
        EXPECT_EQ(generator.steps.count, steps);
        // 36 is the last type with a shape of its own, so 37 is brought down to it.
        EXPECT_EQ(generator.steps.types[0], 36);
        EXPECT_EQ(generator.harmonics.count, harmonics);
    }
    // A complete, but empty, zlib stream.
    EXPECT_YEXCEPTION(Load(generator, "<G><CustomSample>789C030000000001</CustomSample></G>"),
                      u"The value does not have the correct format.");
}

TEST(GeneratorPresets, AreSharedByAllGenerators) {
    const TestModule module;
    YSignalGenerator first, second;
    first.shapePosition = 1;
    first.presets.AddCurrentAsPreset([](auto&&...) { return YString("Triangle"); });
    EXPECT_TRUE(first.presets.GetPresetFilePath().EndsWith(u"YSignalGeneratorpresets.xml"));
    // The second generator has added nothing, so the preset it finds at index 0 is the first
    // one's.
    ASSERT_TRUE(second.presets.LoadPresetByIndex(0));
    // An eighth of the way into the cycle a triangle is at 0.5, where the sine of a new generator
    // would be at 0.707.
    EXPECT_EQ(second.GetCycle()[1024], 0.5);
}

}  // namespace
}  // namespace ondrima
