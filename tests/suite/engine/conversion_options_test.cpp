/*
 * Checks the default values of the option records and which fields a job copy carries over. The
 * default tests read freshly built const records, so they see what the types' own initialisers
 * leave behind. jobSource() builds a record that mixes job fields with engine settings, and the
 * two copy tests send it through copyJobFieldsTo(): once into a target with engine settings of its
 * own, once onto itself. The tests share no state, since jobSource() returns a new record at each
 * call.
 */
#include <gtest/gtest.h>

#include "engine/conversion_options.h"

TEST(ConversionOptions, DefaultRecord)
{
    // A const object without an initialiser compiles only if its type sees to its own initial
    // values, so a new plain int field added without a default can stop this line from building.
    const ConversionOptions o;
    EXPECT_EQ(o.trackIndex, 1);
    EXPECT_EQ(o.order, 9);
    EXPECT_EQ(o.cifb_order, 9);
    EXPECT_EQ(o.crfb_order, 9);
    EXPECT_EQ(o.poly_degree, 128);
    EXPECT_TRUE(o.pdfreport);
    EXPECT_EQ(o.hrtf_mode, 1);
    EXPECT_EQ(o.hrtf_mix, 1.0);
    EXPECT_EQ(o.hrtf_side_mix, 1.0);
    EXPECT_EQ(o.hrtf_depth, 1.0);
    EXPECT_EQ(o.surround_delay_ms, 15);
    EXPECT_EQ(o.surround_mix, 80);
    EXPECT_EQ(o.dsreMix, 0.35);
    EXPECT_EQ(o.filter_type, "standard");
    EXPECT_EQ(o.conv_rv_wet, 100.0);
    EXPECT_EQ(o.conv_rv_filter, 50.0);
    EXPECT_EQ(o.conv_rv_premix, 50.0);
    EXPECT_EQ(o.conv_rv_size, 50.0);
    EXPECT_EQ(o.conv_rv_mix, 25.0);

    // Fields without a default of their own.
    EXPECT_EQ(o.oversampling, 0);
    EXPECT_EQ(o.taps, 0);
    EXPECT_EQ(o.max_iterations, 0);
    EXPECT_EQ(o.grid_density, 0);
    EXPECT_EQ(o.track_number, 0);
    EXPECT_EQ(o.reset_channels, 0);
    EXPECT_EQ(o.denoise_tier, 0);
    EXPECT_EQ(o.dsd_family, 0);
    EXPECT_EQ(o.surround_balance, 0);
    EXPECT_EQ(o.dst_compression, 0);
    EXPECT_EQ(o.stopgain_alpha, 0);
    EXPECT_EQ(o.beta, 0);
    EXPECT_EQ(o.abs_value, 0);
    EXPECT_EQ(o.tone_bass_db, 0);
    EXPECT_EQ(o.eq_precut_db, 0);
    EXPECT_EQ(o.conv_rv_fade, 0);
    EXPECT_EQ(o.conv_rv_pre, 0);
    // The flags are joined into one expression, so a failure here tells that some flag defaults to
    // true but not which one.
    EXPECT_FALSE(o.reverse || o.mash || o.cifb || o.crfb || o.sos_ef || o.quad || o.force_channels || o.enable_eq ||
                 o.predistortion || o.apply_hrtf || o.apply_surround || o.conv_reverb_on || o.metadata_from_input ||
                 o.verbose_log || o.use_dst || o.unsrs);
    EXPECT_TRUE(o.inputs.empty());
    EXPECT_TRUE(o.output.empty() && o.outputDir.empty() && o.namingTemplate.empty() && o.outputExt.empty());
    EXPECT_TRUE(o.externalDecoder.empty() && o.log_file.empty() && o.algorithm.empty() && o.window_type.empty());
    EXPECT_TRUE(o.eq_bands.empty());
    EXPECT_TRUE(o.advanced.empty());
}

TEST(ConversionOptions, EqBandWithoutUnitIsQuality)
{
    const EqBand band;
    EXPECT_EQ(band.bwType, 'q');
    EXPECT_EQ(band.centerFreq, 0);
    EXPECT_EQ(band.gainDB, 0);
    EXPECT_EQ(band.bandwidth, 0);
}

TEST(ConversionOptions, PlayerOptionsDefaults)
{
    const PlayerOptions p;
    EXPECT_TRUE(p.input.empty());
    EXPECT_TRUE(p.device.empty());
    EXPECT_FALSE(p.stream);
}

namespace {

ConversionOptions jobSource()
{
    ConversionOptions s;
    s.inputs = {"in/a.wav", "in/b.wav"};
    s.output = "o/a.dsf";
    s.outputDir = "o";
    s.namingTemplate = "{track:02}";
    s.outputExt = "dff";
    // The default is 1, so a copy that skipped this field would leave 1 in the target and be
    // noticed.
    s.trackIndex = 4;
    s.artist = "Ar";
    s.title = "Ti";
    s.album = "Al";
    s.genre = "Ge";
    s.year = "1999";
    s.comment = "Co";
    s.track_number = 4;
    s.metadata_from_input = true;
    // Engine settings that must not travel.
    s.externalDecoder = "src-decoder.so";
    s.log_file = "src.log";
    // The target starts with 222 and the default is 0, so the value found after the copy tells
    // apart a setting that was kept (222), overwritten (111) or reset (0).
    s.taps = 111;
    s.enable_eq = true;
    s.advanced = {{"--dehum", "1"}};
    return s;
}

}  // namespace

TEST(ConversionOptions, CopyJobFieldsKeepsTargetEngineSettings)
{
    const ConversionOptions source = jobSource();
    ConversionOptions target;
    target.externalDecoder = "target-decoder.so";
    target.log_file = "target.log";
    target.taps = 222;
    target.advanced = {{"--master", "1"}};
    // The source has no bands, so a copy that assigned the whole record would empty this list.
    target.eq_bands = {EqBand{1000, 3, 0.7, 'q'}};

    source.copyJobFieldsTo(target);

    EXPECT_EQ(target.inputs, source.inputs);
    EXPECT_EQ(target.output, "o/a.dsf");
    EXPECT_EQ(target.outputDir, "o");
    EXPECT_EQ(target.namingTemplate, "{track:02}");
    EXPECT_EQ(target.outputExt, "dff");
    EXPECT_EQ(target.trackIndex, 4);
    EXPECT_EQ(target.artist, "Ar");
    EXPECT_EQ(target.title, "Ti");
    EXPECT_EQ(target.album, "Al");
    EXPECT_EQ(target.genre, "Ge");
    EXPECT_EQ(target.year, "1999");
    EXPECT_EQ(target.comment, "Co");
    EXPECT_EQ(target.track_number, 4);
    EXPECT_TRUE(target.metadata_from_input);

    EXPECT_EQ(target.externalDecoder, "target-decoder.so");
    EXPECT_EQ(target.log_file, "target.log");
    EXPECT_EQ(target.taps, 222);
    EXPECT_FALSE(target.enable_eq);
    // ASSERT rather than EXPECT, because the next line dereferences begin(), which is undefined on
    // an empty container.
    ASSERT_EQ(target.advanced.size(), 1u);
    EXPECT_EQ(target.advanced.begin()->first, "--master");
    EXPECT_EQ(target.eq_bands.size(), 1u);

    // The source is left as it was.
    EXPECT_EQ(source.externalDecoder, "src-decoder.so");
    EXPECT_EQ(source.taps, 111);
}

TEST(ConversionOptions, CopyJobFieldsOntoItselfChangesNothing)
{
    ConversionOptions o = jobSource();
    // Source and target are the same object here, so a copy that cleared the target before reading
    // the source would lose the job fields.
    o.copyJobFieldsTo(o);
    const ConversionOptions expected = jobSource();
    EXPECT_EQ(o.inputs, expected.inputs);
    EXPECT_EQ(o.output, expected.output);
    EXPECT_EQ(o.artist, expected.artist);
    EXPECT_EQ(o.externalDecoder, expected.externalDecoder);
    EXPECT_EQ(o.advanced, expected.advanced);
}
