/*
 * Pins the exact strings and argument lists that the naming, path, number and player-argument
 * functions return. Most checks are tables: a row of a case struct reaches its parameterized test
 * through GetParam, the test calls the function and compares the result with the expectation in
 * the same row. The stream operators label a failing row, and the INSTANTIATE lines bind each
 * array to its test. Checks that fit no table are plain tests. The batch-name test answers its two
 * "in use" questions from in-memory sets, so no file has to exist.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/output_naming.h"

namespace {

// The rows fill this struct by position, so a field added in the middle shifts every row. The name
// also becomes part of the test name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct NamingCase {
    const char* name;
    std::string outputDir;
    std::string templ;
    std::string ext;
    std::string input;  // empty: no inputs
    int trackIndex;
    std::string artist;
    std::string title;
    std::string expected;
};

// gtest finds this by argument-dependent lookup when it prints the parameter; without it a failure
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const NamingCase& c) { return os << c.name; }

class OutputPathFor : public ::testing::TestWithParam<NamingCase> {};

TEST_P(OutputPathFor, Names)
{
    const NamingCase& c = GetParam();
    ConversionOptions o;
    o.outputDir = c.outputDir;
    o.namingTemplate = c.templ;
    o.outputExt = c.ext;
    // An empty input leaves the list empty instead of holding one empty path; the row NoInputs
    // then expects an empty stem, o/.dsf. In the other rows the second input would show up in the
    // result if the name came from anything but the first.
    if (!c.input.empty())
        o.inputs = {c.input, "second/ignored.wav"};
    o.trackIndex = c.trackIndex;
    o.artist = c.artist;
    o.title = c.title;
    // Each row has a folder, and with a folder set this value must not reach the result.
    o.output = "explicit/never-used.dsf";
    EXPECT_EQ(outputPathFor(o), c.expected);
}

// An empty template gives the stem and an empty extension gives dsf. {track:03} with 7 gives 007,
// and the empty artist beside it becomes the stem Take; widths 0, 12 and x give no number, so Take
// is left. The extension is added after the template, hence a.flac.flac. A slash in the template
// makes a folder, but one inside a tag becomes an underscore, as do control characters and the
// dots of a tag that is just "." or "..".
const NamingCase kNamingCases[] = {
    {"TrailingSeparatorsDefaults", "D:/out//", "", "", "C:/m/Song.FLAC", 1, "", "", "D:/out/Song.dsf"},
    {"BackslashFolder", "D:\\out\\", "", "wav", "C:\\m\\Song.FLAC", 1, "", "", "D:\\out/Song.wav"},
    {"PaddedTrackEmptyArtist", "o", "{track:03}-{artist}", "", "x/Take.wav", 7, "", "", "o/007-Take.dsf"},
    {"TrackWidthZero", "o", "{track:0}", "", "x/Take.wav", 7, "", "", "o/Take.dsf"},
    {"TrackWidthTwelve", "o", "{track:12}", "", "x/Take.wav", 7, "", "", "o/Take.dsf"},
    {"TrackWidthNotANumber", "o", "{track:x}", "", "x/Take.wav", 7, "", "", "o/Take.dsf"},
    {"TrackWidthNine", "o", "{track:9}", "", "x/Take.wav", 42, "", "", "o/000000042.dsf"},
    {"TrackWiderThanWidth", "o", "{track:2}", "", "x/Take.wav", 123, "", "", "o/123.dsf"},
    {"PaddedTrackZeroIndex", "o", "{track:2}", "", "x/Take.wav", 0, "", "", "o/Take.dsf"},
    {"TrackPlain", "o", "{track}. {title}", "", "x/Take.wav", 12, "", "Song", "o/12. Song.dsf"},
    {"TrackZeroIsStem", "o", "{track}", "", "x/Take.wav", 0, "", "", "o/Take.dsf"},
    {"UnknownKeyKept", "o", "{foo}_{input}", "", "d/a.wav", 1, "", "", "o/{foo}_a.dsf"},
    {"EmptyKeyKept", "o", "{}{input}", "", "d/a.wav", 1, "", "", "o/{}a.dsf"},
    {"NoClosingBrace", "o", "a{input", "", "d/a.wav", 1, "", "", "o/a{input.dsf"},
    {"ExtKey", "o", "{input}.{ext}", "flac", "d/a.wav", 1, "", "", "o/a.flac.flac"},
    {"AlbumGenreYearAreStem", "o", "{album}-{genre}-{year}", "", "d/a.wav", 1, "", "", "o/a-a-a.dsf"},
    {"ArtistAndTitle", "o", "{artist} - {title}", "dff", "d/a.wav", 1, "Ar", "Ti", "o/Ar - Ti.dff"},
    {"TemplateSubFolder", "o", "{artist}/{title}", "", "d/a.wav", 1, "Ar", "Ti", "o/Ar/Ti.dsf"},
    {"SeparatorsInTagsReplaced", "o", "{artist}/{title}", "", "d/a.wav", 1, "AC/DC", "x\\y", "o/AC_DC/x_y.dsf"},
    {"DotTagsNameNoFolder", "o", "{artist}/{title}", "", "d/a.wav", 1, "..", ".", "o/__/_.dsf"},
    {"DotsInsideTagsKept", "o", "{artist}", "", "d/a.wav", 1, "...a..", "", "o/...a...dsf"},
    {"ControlCharsInTagsReplaced", "o", "{title}", "", "d/a.wav", 1, "", "a\tb\nc\x7f", "o/a_b_c_.dsf"},
    {"Utf8TagsKept", "o", "{artist}", "", "d/a.wav", 1, "周杰伦", "", "o/周杰伦.dsf"},
    {"HiddenInput", "o", "", "", "d/.hidden", 1, "", "", "o/.hidden.dsf"},
    {"NoInputs", "o", "", "", "", 1, "", "", "o/.dsf"},
    {"RootFolder", "/", "", "", "d/a.wav", 1, "", "", "/a.dsf"},
};

// Names each test after its row, so one row can be run alone with a filter such as
// Table/OutputPathFor.Names/NoInputs.
INSTANTIATE_TEST_SUITE_P(Table, OutputPathFor, ::testing::ValuesIn(kNamingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Without a folder the output is returned as given, even when it is empty; the template and the
// input have no say.
TEST(OutputPathFor, WithoutFolderGivesOutputUnchanged)
{
    ConversionOptions o;
    o.inputs = {"in/a.wav"};
    o.namingTemplate = "{artist}";
    o.output = "some/where/x.dff";
    EXPECT_EQ(outputPathFor(o), "some/where/x.dff");
    o.output.clear();
    EXPECT_EQ(outputPathFor(o), "");
}

// The result has no folder and no final extension: the third argument serves only {ext}, so
// passing dsf still gives a bare Take.
TEST(ExpandNamingTemplate, EmptyResultFallsBackToStem)
{
    EXPECT_EQ(expandNamingTemplate("{ext}", "d/Take.wav", "", 1, "", ""), "Take");
    EXPECT_EQ(expandNamingTemplate("", "d/Take.wav", "dsf", 1, "", ""), "Take");
    // {input} and {ext} do not fall back on their own: only the whole result does.
    EXPECT_EQ(expandNamingTemplate("{ext}-{input}", "d/Take.wav", "", 1, "", ""), "-Take");
}

namespace {

struct PathCase {
    std::string path;
    std::string extension;
    std::string baseName;
    std::string stem;
};

// The quotes keep the row with the empty path visible in a failure message.
std::ostream& operator<<(std::ostream& os, const PathCase& c) { return os << '"' << c.path << '"'; }

class PathHelpers : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathHelpers, Split)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(lowerCaseExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(fileBaseName(c.path), c.baseName) << c.path;
    EXPECT_EQ(fileStem(c.path), c.stem) << c.path;
}

// The last separator of either kind ends the folder, so the dot in A.B/C starts no extension.
// After that the last dot counts: b.c.wav splits into b.c and .wav. A name whose only dot comes
// first is both stem and extension, so joining the two does not always give the base name back.
// Only the extension is lower-cased.
const PathCase kPathCases[] = {
    {"A/B.DSF", ".dsf", "B.DSF", "B"},
    {"A.B/C", "", "C", "C"},
    {"A.B\\C", "", "C", "C"},
    {"dir/.cfg", ".cfg", ".cfg", ".cfg"},
    {"a/b.c.wav", ".wav", "b.c.wav", "b.c"},
    {"a/.hidden", ".hidden", ".hidden", ".hidden"},
    {"C:\\m\\Song.FlAc", ".flac", "Song.FlAc", "Song"},
    {"mixed/dir\\x.Wav", ".wav", "x.Wav", "x"},
    {"plain", "", "plain", "plain"},
    {"trailing.", ".", "trailing.", "trailing"},
    {"dir/", "", "", ""},
    {"", "", "", ""},
    {"a/歌曲.DFF", ".dff", "歌曲.DFF", "歌曲"},
};

// Without a name function the rows are numbered from 0, so a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Table, PathHelpers, ::testing::ValuesIn(kPathCases));

}  // namespace

TEST(FormatSevenValues, CLocaleGeneralForm)
{
    // Numbers keep six significant digits, so 1234567 becomes 1.23457e+06. The decimal mark must
    // be a point, since a comma already separates the values.
    EXPECT_EQ(formatSevenValues(100, 50, 0, 0, 50, 50, 25), "100,50,0,0,50,50,25");
    EXPECT_EQ(formatSevenValues(0.35, 1e-5, 1234567, -0.5, 100.25, 1e300, 0.0001),
              "0.35,1e-05,1.23457e+06,-0.5,100.25,1e+300,0.0001");
}

namespace {

struct PlayerCase {
    PlayerOptions options;
    std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& os, const PlayerCase& c)
{
    return os << '"' << c.options.input << "\" stream=" << c.options.stream << " device=\"" << c.options.device << '"';
}

class BuildPlayerArgs : public ::testing::TestWithParam<PlayerCase> {};

// Whole lists are compared, so the order of the arguments counts too.
TEST_P(BuildPlayerArgs, Builds) { EXPECT_EQ(buildPlayerArgs(GetParam().options), GetParam().expected); }

// The options are filled as input, device, stream. An empty device drops -dev together with its
// value, while -i stays even for an empty input. A path with a space is one list item and needs no
// quotes.
const PlayerCase kPlayerCases[] = {
    {{"a.wav", "", false}, {"-i", "a.wav"}},
    {{"a.wav", "", true}, {"-i", "a.wav", "-stream"}},
    {{"a b.dsf", "hw:1,0", false}, {"-i", "a b.dsf", "-dev", "hw:1,0"}},
    {{"a.dsf", "asio:Dev", true}, {"-i", "a.dsf", "-stream", "-dev", "asio:Dev"}},
    {{"", "", false}, {"-i", ""}},
};

INSTANTIATE_TEST_SUITE_P(Table, BuildPlayerArgs, ::testing::ValuesIn(kPlayerCases));

}  // namespace

namespace {

// The two sets act differently: only the batch pushes the wanted name aside, but both rule out a
// numbered candidate.
struct PickCase {
    const char* wanted;
    std::set<std::string> batch;   // outputs of earlier jobs and queue entries
    std::set<std::string> onDisk;  // files that exist
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const PickCase& c) { return os << '"' << c.wanted << '"'; }

class PickBatchOutputName : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickBatchOutputName, SkipsEveryNameInUse)
{
    const PickCase& c = GetParam();
    const auto inBatch = [&](const std::string& name) { return c.batch.count(name) > 0; };
    const auto exists = [&](const std::string& name) { return c.onDisk.count(name) > 0; };
    EXPECT_EQ(pickBatchOutputName(c.wanted, inBatch, exists), c.expected);
}

// Counting starts at 2. In the fifth row the batch holds the plain name and (3), the disk holds
// (2) and (4), so (5) is the first free one.
const PickCase kPickCases[] = {
    // A free name stands, also over a file on disk: that is the name the user or his template chose.
    {"/o/a.dsf", {}, {}, "/o/a.dsf"},
    {"/o/a.dsf", {}, {"/o/a.dsf"}, "/o/a.dsf"},
    // Taken by the batch: the first number nobody uses.
    {"/o/a.dsf", {"/o/a.dsf"}, {}, "/o/a (2).dsf"},
    {"/o/a.dsf", {"/o/a.dsf"}, {"/o/a (2).dsf"}, "/o/a (3).dsf"},
    {"/o/a.dsf", {"/o/a.dsf", "/o/a (3).dsf"}, {"/o/a (2).dsf", "/o/a (4).dsf"}, "/o/a (5).dsf"},
    // A file of another extension is no clash.
    {"/o/a.dsf", {"/o/a.dsf"}, {"/o/a (2).dff"}, "/o/a (2).dsf"},
    // The number goes before the extension of the last component only.
    {"/o.x/plain", {"/o.x/plain"}, {"/o.x/plain (2)"}, "/o.x/plain (3)"},
    {"C:\\o\\a.b.dsf", {"C:\\o\\a.b.dsf"}, {}, "C:\\o\\a.b (2).dsf"},
};

INSTANTIATE_TEST_SUITE_P(Table, PickBatchOutputName, ::testing::ValuesIn(kPickCases));

}  // namespace
