// The outside stand-ins through both session kinds: playback (and a conversion, when the engine
// stand-in is built) in-process and as a child program, and stop through both.
#include "core_app.h"
#include "engine/engine_session.h"
#include "engine/inproc_session.h"
#include "engine/program_lookup.h"

#include "qarn_engine_core.h"
#include "qarn_player_core.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// WAV fields are little-endian; shifting the value writes the low byte first whatever the byte
// order of the machine.
void put16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, uint32_t v)
{
    put16(b, uint16_t(v & 0xffff));
    put16(b, uint16_t(v >> 16));
}

// A 16-bit stereo WAV with a quiet 1 kHz tone.
void writeWav(const QString& path, int rate, double seconds)
{
    const uint32_t frames = uint32_t(rate * seconds);
    QByteArray b("RIFF");
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header minus 8 is 36, plus 4 bytes
    // per frame. For 0.3 seconds at 48000 Hz that is 14400 frames, 57600 data bytes and a size of
    // 57636.
    put32(b, 36 + frames * 4);
    b.append("WAVEfmt ");
    // The format chunk has 16 bytes: PCM, 2 channels, the rate, bytes per second, 4 bytes per
    // frame and 16 bits per sample. The rate times 4 and the 4 must agree with the two samples
    // written per frame below.
    put32(b, 16);
    put16(b, 1);
    put16(b, 2);
    put32(b, uint32_t(rate));
    put32(b, uint32_t(rate) * 4);
    put16(b, 4);
    put16(b, 16);
    b.append("data");
    put32(b, frames * 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto s = int16_t(3000 * std::sin(2 * M_PI * 1000.0 * i / rate));
        put16(b, uint16_t(s));
        put16(b, uint16_t(s));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Gathers what a session reports. The callbacks hold a pointer to this object, so it must not move
// or go away while the session can still call them.
struct JobRun {
    QString out;
    int finished = 0;
    // No test expects this value, so an exit code that was never reported cannot pass for a real
    // one.
    int exitCode = -12345;
    bool crashed = false;

    void attach(EngineSession& s)
    {
        // Both output streams land in one string without separators; the tests only search it for
        // fragments.
        s.onLine = [this](const QString& line, bool) { out += line; };
        s.onFinished = [this](int code, bool crash) {
            ++finished;
            exitCode = code;
            crashed = crash;
        };
    }
};

// Runs the event loop and the poll until cond() holds or the time is up.
template <typename Cond>
bool pump(EngineSession& s, Cond cond, int timeoutMs)
{
    // Each round lets Qt deliver its events and then polls the session, so one loop serves both
    // kinds. The short sleep keeps it from using a full core while it waits.
    QDeadlineTimer deadline(timeoutMs);
    while (!cond() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        s.poll();
        QThread::msleep(5);
    }
    // Asked once more after the loop, so a condition met in the last round before the deadline
    // still counts.
    return cond();
}

enum class Kind { InProcess, Child };

// One outside stand-in: its entry for the in-process kind, its program for the child kind.
struct Program {
    qarn::InProcRunner::EntryFn entry;
    QString name;  // argv[0] in-process
    QString path;
};

// session() and program() branch on the same parameter, so a test body is written once and runs
// for both kinds. They must be given the same Program, or the session and its first argument would
// not match.
class ThroughSessions : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(dir.isValid());
    }

    std::unique_ptr<EngineSession> session(const Program& p) const
    {
        // In-process the session is built around the entry function; a child session learns its
        // program only from start().
        if (GetParam() == Kind::InProcess)
            return std::make_unique<EngineInProcSession>(p.entry);
        return std::make_unique<EngineProcSession>(nullptr);
    }
    QString program(const Program& p) const { return GetParam() == Kind::InProcess ? p.name : p.path; }

    QTemporaryDir dir;
};

const Program kPlayer{&qarn_player_main, QStringLiteral("QarnPlayerEngine"), QStringLiteral(QARN_PLAYER_PROGRAM)};

std::string kindName(const ::testing::TestParamInfo<Kind>& info)
{
    // gives test names such as Both/PlayerThroughSessions.StopEndsPlayback/Child.
    return info.param == Kind::InProcess ? "InProcess" : "Child";
}

// A class of its own lets the player tests be instantiated without the engine tests, which exist
// only in builds that define QARN_ENGINE_PROGRAM.
class PlayerThroughSessions : public ThroughSessions {};

// Puts an environment variable back as it was when the test ends, also after a failed assertion.
class EnvGuard {
public:
    // The old state is read in the initializers, before the body overwrites it. The flag is needed
    // because qgetenv returns an empty array both for an unset and for an empty variable. Only the
    // pointer to the name is kept, so the name must outlive the guard.
    EnvGuard(const char* name_, const QByteArray& value)
        : name(name_), had(qEnvironmentVariableIsSet(name_)), old(qgetenv(name_))
    {
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name;
    bool had;
    QByteArray old;
};

}  // namespace

TEST_P(PlayerThroughSessions, PlaysAFileToTheEnd)
{
    const QString wav = dir.filePath("tone.wav");
    writeWav(wav, 48000, 0.3);
    const QString raw = dir.filePath("out.raw");
    auto s = session(kPlayer);
    JobRun r;
    r.attach(*s);
    ASSERT_EQ(s->start(program(kPlayer), {"-i", wav, "-dev", "virtual:" + raw}), 0) << s->errorText().toStdString();
    ASSERT_TRUE(pump(
        *s, [&] { return r.finished > 0; }, 20000))
        << r.out.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_FALSE(r.crashed);
    EXPECT_TRUE(r.out.contains("[PROGRESS] ")) << r.out.toStdString();
    // The virtual device writes to this file, so its size shows that sound came out, not just that
    // the player ended well.
    EXPECT_GT(QFileInfo(raw).size(), 0);
}

TEST_P(PlayerThroughSessions, StopEndsPlayback)
{
    const QString wav = dir.filePath("long.wav");
    // Twenty seconds of sound, so that playback is still going when the stop arrives.
    writeWav(wav, 48000, 20.0);
    auto s = session(kPlayer);
    JobRun r;
    r.attach(*s);
    ASSERT_EQ(s->start(program(kPlayer), {"-i", wav, "-dev", "virtual:" + dir.filePath("o.raw")}), 0);
    // Waiting for this line makes sure that the player is running before it is told to stop.
    ASSERT_TRUE(pump(
        *s, [&] { return r.out.contains("[player] output:"); }, 10000))
        << r.out.toStdString();
    // As the window does it: the word, a line feed, and writeLine's own line feed.
    EXPECT_GT(s->writeLine(QStringLiteral("stop\n")), 0);
    ASSERT_TRUE(pump(
        *s, [&] { return r.finished > 0; }, 10000))
        << r.out.toStdString();
    // A stopped player ends with 3, which tells it apart from the 0 of a file played to its end.
    EXPECT_EQ(r.exitCode, 3) << r.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Both, PlayerThroughSessions, ::testing::Values(Kind::InProcess, Kind::Child), kindName);

TEST(PlayerFactory, ChildModeFindsThePlayerProgram)
{
    app();
    // The factory reads this variable, and "0" makes it choose a child program.
    const EnvGuard childMode("QARN_GUI_INPROC", "0");
    const EnvGuard playerBin("QARN_PLAYER_BIN", QARN_PLAYER_PROGRAM);
    const QString program = findPlayerProgram();
    EXPECT_EQ(program, QFileInfo(QARN_PLAYER_PROGRAM).absoluteFilePath());
    auto s = createPlayerSession(nullptr);
    EXPECT_FALSE(s->isInProcess());
    JobRun r;
    r.attach(*s);
    // Starting succeeds although the input does not exist: the program itself launches, and the
    // failure arrives later as its exit code.
    ASSERT_EQ(s->start(program, {"-i", "/nonexistent.wav"}), 0);
    ASSERT_TRUE(pump(
        *s, [&] { return r.finished > 0; }, 10000));
    EXPECT_EQ(r.exitCode, 4);  // the player's "input unreadable"
}

#ifdef QARN_ENGINE_PROGRAM
#include "engine/conversion_options.h"
#include "engine/engine_args.h"

namespace {

const Program kEngine{&qarn_engine_main, QStringLiteral("QarnEngine"), QStringLiteral(QARN_ENGINE_PROGRAM)};

// Uses the real argument builder with default options, so the test also covers that the engine
// accepts what buildEngineArgs produces.
QList<QString> conversionArgs(const QString& input, const QString& output)
{
    ConversionOptions options;
    options.inputs = {input.toStdString()};
    options.output = output.toStdString();
    QList<QString> args;
    for (const std::string& a : buildEngineArgs(options))
        args << QString::fromStdString(a);
    return args;
}

class EngineThroughSessions : public ThroughSessions {
protected:
    void SetUp() override
    {
        // The base comes first, since the log path on the next line needs its folder. The variable
        // is set before any session starts, because a child inherits the environment it finds at
        // launch.
        ThroughSessions::SetUp();
        engineLog = std::make_unique<EnvGuard>("QARN_ENGINE_LOG", dir.filePath("engine.log").toLocal8Bit());
    }
    void TearDown() override { engineLog.reset(); }

    std::unique_ptr<EnvGuard> engineLog;
};

}  // namespace

TEST_P(EngineThroughSessions, ConvertsAFile)
{
    const QString wav = dir.filePath("tone.wav");
    writeWav(wav, 44100, 1.0);
    const QString dsf = dir.filePath("tone.dsf");
    auto s = session(kEngine);
    JobRun r;
    r.attach(*s);
    ASSERT_EQ(s->start(program(kEngine), conversionArgs(wav, dsf)), 0) << s->errorText().toStdString();
    ASSERT_TRUE(pump(
        *s, [&] { return r.finished > 0; }, 60000))
        << r.out.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_FALSE(r.crashed);
    QFile out(dsf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << r.out.toStdString();
    // A DSF file begins with these four bytes, so an empty or foreign file fails here.
    EXPECT_EQ(out.read(4), QByteArray("DSD "));
    // One second takes 44100 * 64 / 8 * 2 = 705600 bytes; the last division asks for only half of
    // that, 352800, which leaves room for a somewhat shorter result.
    EXPECT_GT(out.size(), 44100 * 64 / 8 * 2 / 2);  // about a second of 2-channel DSD64
}

TEST_P(EngineThroughSessions, StopEndsAConversion)
{
    const QString wav = dir.filePath("long.wav");
    // Five minutes of input, long enough for the stop to arrive in the middle of the work.
    writeWav(wav, 44100, 300.0);
    auto s = session(kEngine);
    JobRun r;
    r.attach(*s);
    ASSERT_EQ(s->start(program(kEngine), conversionArgs(wav, dir.filePath("long.dsf"))), 0);
    // An early end also stops the wait, so the check below reports it at once instead of after a
    // minute.
    ASSERT_TRUE(pump(
        *s, [&] { return r.out.contains("[PROGRESS]") || r.finished > 0; }, 60000))
        << r.out.toStdString();
    ASSERT_EQ(r.finished, 0) << "the conversion ended before it could be stopped";
    // The kinds report a stop differently. In-process, stop() returns 0 and the later callback
    // brings -61; a child gives 195 both times.
    EXPECT_EQ(s->stop(5000), GetParam() == Kind::InProcess ? 0 : 195);
    // The finish callback may still be pending after stop() returns, so the loop has to run again
    // before the exit code is read.
    ASSERT_TRUE(pump(
        *s, [&] { return r.finished > 0; }, 5000));
    EXPECT_EQ(r.exitCode, GetParam() == Kind::InProcess ? -61 : 195) << r.out.toStdString();
    EXPECT_FALSE(r.crashed);
}

INSTANTIATE_TEST_SUITE_P(Both, EngineThroughSessions, ::testing::Values(Kind::InProcess, Kind::Child), kindName);
#endif
