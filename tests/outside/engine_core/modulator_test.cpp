// The modulator loop against its former self (the reference copy kept for the benchmarks): the same tone level and
// SINAD, no more stability resets, and an output that does not depend on how the input is split into calls.
#include "audio_inspect.h"
#include "decimator.h"
#include "modulator.h"
#include "modulator_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kMidRate = 352800.0;  // the modulator's input rate in the 44.1 kHz family

// A 1 kHz tone at the modulator's input rate, with the amplitude of the PCM (before the stage's scaling).
std::vector<double> tone(double amp, double seconds) {
    std::vector<double> x(static_cast<size_t>(seconds * kMidRate));
    for (size_t i = 0; i < x.size(); ++i) x[i] = amp * std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / kMidRate);
    return x;
}

// Back to PCM at the input rate through the engine's own decimator.
std::vector<double> decode(const std::vector<uint8_t>& bits, int factor, double dsdRate) {
    const int d = factor / 8;
    qe::DsdDecimator dec(qe::DsdDecimator::makeTables(d, dsdRate, 0.3 * kMidRate), d);
    std::vector<double> pcm;
    dec.push(bits.data(), bits.size(), pcm);
    dec.flush(pcm);
    return pcm;
}

double sinadDb(const inspect::Tone& t) {
    return -10.0 * std::log10(std::pow(10.0, t.noiseDbc / 10.0) + std::pow(10.0, t.thdDbc / 10.0));
}

struct Pair {
    std::vector<uint8_t> mine, theirs;
    uint64_t resetsMine = 0, resetsTheirs = 0;
};

// The input through the engine's stage and, scaled and clipped the same way, through the reference loop.
Pair modulateBoth(int order, int os, std::vector<double> x) {
    const int factor = os / 8;
    const qe::NoiseTransfer ntf = qe::ModulatorStage::design(order, 44100.0 * os);
    qe::ModulatorStage stage(ntf, factor);
    Pair p;
    stage.run(x, p.mine);  // leaves x scaled and clipped
    stage.finish(p.mine);
    p.resetsMine = stage.resets();
    qe::reference::SigmaDelta ref(ntf);
    p.theirs.resize(x.size() * static_cast<size_t>(factor) / 8 + 2);
    size_t n = ref.runInterpolated(x.data(), x.size(), factor, p.theirs.data(), false);
    n += ref.flushBits(p.theirs.data() + n, false);
    p.theirs.resize(n);
    p.resetsTheirs = ref.resets();
    return p;
}

// The engine's conversion level (-6 dB of full scale) and full scale, at every order the loop takes from 5 up and
// the DSD rates from 64 to 1024: the tone level within 0.2 dB of the reference, and no more resets. The noise of one
// short run is itself a random quantity (a few tenths of a dB between two runs of the same loop on slightly
// different input), so SINAD is held to 0.2 dB on the mean over the table and to 1.5 dB in each case; a changed
// noise transfer moves it by far more.
TEST(EngineModulator, MatchesTheReferenceLoopInLevelAndSinad) {
    double sumDiff = 0;
    int cases = 0;
    for (const int os : {64, 128, 256, 512, 1024}) {
        for (int order = 5; order <= qe::SigmaDelta::kMaxOrder; ++order) {
            for (const double amp : {0.5, 1.0}) {
                const Pair p = modulateBoth(order, os, tone(amp, 0.25));
                ASSERT_EQ(p.mine.size(), p.theirs.size());
                const double dsdRate = 44100.0 * os;
                const inspect::Tone a = inspect::measure(decode(p.mine, os / 8, dsdRate), kMidRate, 1000.0);
                const inspect::Tone b = inspect::measure(decode(p.theirs, os / 8, dsdRate), kMidRate, 1000.0);
                const std::string where = "DSD" + std::to_string(os) + ", order " + std::to_string(order) +
                                          ", amplitude " + std::to_string(amp);
                EXPECT_NEAR(a.levelDb, b.levelDb, 0.2) << where;
                EXPECT_NEAR(sinadDb(a), sinadDb(b), 1.5) << where;
                EXPECT_GT(sinadDb(a), 95.0) << where;  // a loop that works at all, not two broken ones that agree
                EXPECT_LE(p.resetsMine, p.resetsTheirs) << where;
                sumDiff += sinadDb(a) - sinadDb(b);
                ++cases;
            }
        }
    }
    EXPECT_NEAR(sumDiff / cases, 0.0, 0.2);
}

// Driven into the stage's clip limit (a tone at three times full scale) the loop stays stable as before; driven
// past it (the bare loop at up to 95 % modulation) it resets about as often as the reference, whose count is
// itself a chaotic quantity: a tenth more is allowed, a loop that loses stability resets on every sample.
TEST(EngineModulator, OverloadResetsNoMoreThanTheReferenceLoop) {
    for (const int os : {64, 1024}) {
        for (int order = 5; order <= qe::SigmaDelta::kMaxOrder; ++order) {
            const Pair clipped = modulateBoth(order, os, tone(3.0, 0.1));
            EXPECT_EQ(clipped.resetsMine, 0u) << os << " " << order;
            EXPECT_LE(clipped.resetsMine, clipped.resetsTheirs);
            for (const double m : {0.8, 0.95}) {
                const qe::NoiseTransfer ntf = qe::ModulatorStage::design(order, 44100.0 * os);
                qe::SigmaDelta mine(ntf);
                qe::reference::SigmaDelta theirs(ntf);
                const std::vector<double> x = tone(m, 0.05);
                std::vector<uint8_t> out(x.size() * static_cast<size_t>(os) / 64 + 2);
                mine.runInterpolated(x.data(), x.size(), os / 8, out.data(), false);
                theirs.runInterpolated(x.data(), x.size(), os / 8, out.data(), false);
                EXPECT_GT(theirs.resets(), 0u) << "the case must overload the reference";
                EXPECT_LE(static_cast<double>(mine.resets()), 1.1 * static_cast<double>(theirs.resets()))
                    << "DSD" << os << ", order " << order << ", modulation " << m;
            }
        }
    }
}

// The loop carries part of the next sample's input between calls; the bytes must not depend on where the calls
// end, with whole bytes per input sample or not (DSD16 gives two bits per sample), in either bit order, and across
// a reset.
TEST(EngineModulator, OutputDoesNotDependOnTheCallSizes) {
    struct Case {
        int order, os;
        bool lsbFirst;
        double amp;
    };
    const std::vector<Case> cases = {
        {5, 64, false, 0.25}, {7, 256, true, 0.25}, {9, 1024, false, 0.25}, {1, 64, false, 0.25},
        {2, 128, true, 0.25}, {3, 16, false, 0.25}, {8, 16, true, 0.25},    {6, 64, false, 0.95},
    };
    for (const Case& c : cases) {
        const qe::NoiseTransfer ntf = qe::ModulatorStage::design(c.order, 44100.0 * c.os);
        const int factor = c.os / 8;
        const std::vector<double> x = tone(c.amp * 2.0, 0.02);
        std::vector<uint8_t> whole(x.size() * static_cast<size_t>(factor) / 8 + 2);
        qe::SigmaDelta one(ntf);
        size_t n = one.runInterpolated(x.data(), x.size(), factor, whole.data(), c.lsbFirst);
        n += one.flushBits(whole.data() + n, c.lsbFirst);
        whole.resize(n);
        for (const size_t chunk : {size_t(1), size_t(3), size_t(1000)}) {
            qe::SigmaDelta parts(ntf);
            std::vector<uint8_t> out(whole.size() + 2);
            size_t m = 0;
            for (size_t i = 0; i < x.size(); i += chunk)
                m += parts.runInterpolated(x.data() + i, std::min(chunk, x.size() - i), factor, out.data() + m,
                                           c.lsbFirst);
            m += parts.flushBits(out.data() + m, c.lsbFirst);
            out.resize(m);
            EXPECT_EQ(out, whole) << "order " << c.order << ", DSD" << c.os << ", chunks of " << chunk;
            EXPECT_EQ(parts.resets(), one.resets());
        }
        if (c.amp > 0.9) {
            EXPECT_GT(one.resets(), 0u) << "the case must cross a reset";
        }
    }
}

// The two bit orders hold the same bits, each byte mirrored.
TEST(EngineModulator, BitOrdersMirrorEachOther) {
    for (const int os : {16, 64}) {
        const qe::NoiseTransfer ntf = qe::ModulatorStage::design(7, 44100.0 * os);
        const std::vector<double> x = tone(0.5, 0.01);
        std::vector<uint8_t> msb(x.size() * static_cast<size_t>(os) / 64 + 2), lsb(msb.size());
        qe::SigmaDelta a(ntf), b(ntf);
        const size_t n = a.runInterpolated(x.data(), x.size(), os / 8, msb.data(), false);
        ASSERT_EQ(b.runInterpolated(x.data(), x.size(), os / 8, lsb.data(), true), n);
        for (size_t i = 0; i < n; ++i) {
            unsigned r = 0;
            for (int k = 0; k < 8; ++k) r |= ((lsb[i] >> k) & 1u) << (7 - k);
            ASSERT_EQ(r, msb[i]) << "DSD" << os << ", byte " << i;
        }
    }
}

}  // namespace
