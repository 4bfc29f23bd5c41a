/*
 * Turns plain settings into the argument list of a recording or a monitor-only session, and into
 * one-line texts that carry effect values to a running one. Both builders append options in a
 * fixed order, leave out many values that are unset or at their default, and share
 * appendRecordFxArgsOf for the effect chain. Some choices that are dropped or altered come back as
 * translated notes beside the arguments. No state is kept, so the arguments depend on the settings
 * alone.
 */
#include "capture/recorder_args.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// QString::number ignores the locale: "0.5" stays "0.5" whatever the user's region.
QString oneDecimal(double v) { return QString::number(v, 'f', 1); }

// Free functions: their texts belong to the window's context, where the translation files have them.
struct MainWindowTexts {
    // Supplies a static tr() that looks texts up under "MainWindow"; another context name would
    // lose their translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

}  // namespace

// The default reverb values give "100.0,50.0,0.0,0.0,50.0,50.0,25.0". The array bound in the
// parameter is not enforced, so the caller must pass at least seven values.
QString reverbParamTextOf(const double values[7])
{
    QStringList parts;
    for (int i = 0; i < 7; ++i)
        parts << oneDecimal(values[i]);
    return parts.join(QLatin1Char(','));
}

// notes may be null: the remark on a flat equaliser is then dropped and the arguments stay the
// same.
void appendRecordFxArgsOf(const RecordFxSettings& fx, QList<QString>& args, QStringList* notes)
{
    // The master switch outranks the single effects, which add nothing while it is off.
    if (!fx.enabled)
        return;
    args << QStringLiteral("--rec-fx");
    if (fx.denoise >= 1 && fx.denoise <= 3)
        args << QStringLiteral("--denoise") << QString::number(fx.denoise);
    if (fx.eq) {
        if (!fx.eqBands.isEmpty())
            args << QStringLiteral("--eq") << fx.eqBands;
        else if (notes)
            notes->append(MainWindowTexts::tr("均衡器: 段表全是 0 dB, 不添加 --eq"));
    }
    // 1.0 is the neutral width and is left out. The comparison is relative, so a 1.0 with a
    // rounding error still counts as neutral, while 1.2 gives "--stereo-width 1.20".
    if (fx.hasWidth && !qFuzzyCompare(fx.width, 1.0))
        args << QStringLiteral("--stereo-width") << QString::number(fx.width, 'f', 2);
    if (fx.reverb)
        args << QStringLiteral("--rec-fx-reverb") << reverbParamTextOf(fx.reverbValues);
}

QString liveEffectsLine(const RecordFxSettings& fx)
{
    // The live line carries width as a whole percentage. 1.15 * 100.0 comes out just below 115 in
    // binary, and lround makes it 115 where a cast would give 114.
    const long width = fx.hasWidth ? std::lround(fx.width * 100.0) : 100;
    // arg() with several strings fills all markers in one pass, so inserted text is not searched
    // for markers again.
    QString line = QStringLiteral("fx denoise=%1 width=%2 reverb=%3 mic=%4 backing=%5 mon=%6")
                       .arg(QString::number(fx.denoise), QString::number(width),
                            fx.reverb ? reverbParamTextOf(fx.reverbValues) : QStringLiteral("0,0,0,0"),
                            oneDecimal(fx.micGain), oneDecimal(fx.backingGain), oneDecimal(fx.monitorVolume));
    if (fx.eq && !fx.eqBands.isEmpty())
        line += QStringLiteral(" eq=") + fx.eqBands;
    return line;
}

QString liveMixLine(const RecordFxSettings& fx)
{
    return QStringLiteral("fx mic=%1 backing=%2 mon=%3")
        .arg(oneDecimal(fx.micGain), oneDecimal(fx.backingGain), oneDecimal(fx.monitorVolume));
}

RecorderCommand buildRecorderArgs(const RecorderSettings& s)
{
    RecorderCommand out;
    QList<QString>& a = out.args;
    if (!s.engineLogFile.isEmpty())
        a << QStringLiteral("--log-file") << s.engineLogFile;
    const int rate = s.dsdRate;
    if (s.dsdDirect) {
        a << QStringLiteral("--record-dsd") << QStringLiteral("--dsd-mode") << s.dsdMode;
        // The carrier rate follows from how many one-bit samples a carrier sample holds, 32 in
        // native mode and 16 otherwise: 2822400 gives 88200 or 176400.
        a << QStringLiteral("--record-samplerate")
          << QString::number(s.dsdMode == QLatin1String("native") ? rate / 32 : rate / 16);
    } else {
        a << QStringLiteral("--record") << QStringLiteral("--record-dsd-rate") << QString::number(rate);
        // The factor counts from 44100, so 2822400 gives 64.
        a << QStringLiteral("--oversampling") << QString::number(rate / 44100);
    }
    if (!s.device.isEmpty() && s.device != QLatin1String("default"))
        a << QStringLiteral("--record-device") << s.device;
    if (s.channels > 0)
        a << QStringLiteral("--record-channels") << QString::number(s.channels);
    if (s.gainDb != 0)
        a << QStringLiteral("--record-gain") << oneDecimal(s.gainDb);
    if (s.durationSec > 0)
        a << QStringLiteral("--record-duration") << QString::number(s.durationSec);
    if (s.monitor) {
        a << QStringLiteral("--record-monitor");
        // Nested because keeping the monitor has a meaning only when monitoring was asked for.
        if (s.keepMonitor)
            a << QStringLiteral("--record-keep-monitor");
    }
    if (s.exclusive)
        a << QStringLiteral("--record-exclusive");
    if (s.headroomDb > 0)
        a << QStringLiteral("--record-headroom") << oneDecimal(s.headroomDb);
    if (s.bufferFrames != 512)
        a << QStringLiteral("--record-buffer") << QString::number(s.bufferFrames);
    if (s.pdfReport)
        a << QStringLiteral("-pdfrp");
    // Direct DSD already got its --record-samplerate above, derived from the DSD rate; a second
    // one must not follow. 0 means no rate was chosen.
    if (!s.dsdDirect && s.sampleRate > 0) {
        const int n = s.sampleRate;
        a << QStringLiteral("--record-samplerate") << QString::number(n);
        // Multiples of either base rate, such as 88200 or 96000, need no note. 64000 is a multiple
        // of neither, so the note names 48000, while the argument keeps the chosen rate.
        if (n % 44100 != 0 && n % 48000 != 0)
            out.notes << MainWindowTexts::tr(
                             "注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); "
                             "需要 %1 Hz 采集请用 PCM 模式")
                             .arg(n)
                             .arg(n > 48000 ? 48000 : 44100);
    }
    if (!s.monitorDevice.isEmpty())
        a << QStringLiteral("--record-monitor-device") << s.monitorDevice;
    if (s.monitorBackend == QLatin1String("asio")) {
        a << QStringLiteral("--mon-backend") << QStringLiteral("asio");
        if (!s.asioDriver.isEmpty())
            a << QStringLiteral("--mon-driver") << s.asioDriver;
    }
    if (s.monitorVolume != 0)
        a << QStringLiteral("--monitor-volume") << oneDecimal(s.monitorVolume);
    if (s.monitorLatencyMs > 0)
        a << QStringLiteral("--monitor-latency-ms") << QString::number(s.monitorLatencyMs);
    // The effect notes go into the same list, after a sample-rate note and before a backing note.
    appendRecordFxArgsOf(s.fx, a, &out.notes);
    if (!s.backing.isEmpty()) {
        if (!s.dsdDirect) {
            a << QStringLiteral("--backing") << s.backing << QStringLiteral("--backing-gain")
              << oneDecimal(s.backingGain);
            if (s.backingIntoRecord)
                a << QStringLiteral("--backing-into-record");
        } else {
            out.notes << MainWindowTexts::tr("DSD 直录档: 伴奏不参与(录音是 1-bit 直通)");
        }
    }
    // The output path is positional and closes the list, so new options belong above this line.
    a << s.output;
    return out;
}

// Monitoring writes no file, so no output path ends the list, and notes can come only from the
// effect chain.
RecorderCommand buildMonitorArgs(const RecorderSettings& s)
{
    RecorderCommand out;
    QList<QString>& a = out.args;
    a << QStringLiteral("--monitor-only");
    // "default" is passed here: the monitor names its capture side even when it is the default.
    if (!s.device.isEmpty())
        a << QStringLiteral("--record-device") << s.device;
    if (!s.monitorDevice.isEmpty())
        a << QStringLiteral("--record-monitor-device") << s.monitorDevice;
    if (s.monitorVolume != 0)
        a << QStringLiteral("--monitor-volume") << oneDecimal(s.monitorVolume);
    if (s.monitorLatencyMs > 0)
        a << QStringLiteral("--monitor-latency-ms") << QString::number(s.monitorLatencyMs);
    if (s.channels > 0)
        a << QStringLiteral("--record-channels") << QString::number(s.channels);
    if (s.gainDb != 0)
        a << QStringLiteral("--record-gain") << oneDecimal(s.gainDb);
    appendRecordFxArgsOf(s.fx, a, &out.notes);
    if (!s.backing.isEmpty())
        a << QStringLiteral("--backing") << s.backing << QStringLiteral("--backing-gain") << oneDecimal(s.backingGain);
    return out;
}

// The quotes make argument borders visible: a path with blanks stays one item and an empty
// argument shows as "".
QString quotedArgs(const QList<QString>& args)
{
    QStringList quoted;
    for (const QString& arg : args)
        quoted << QLatin1Char('"') + arg + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}
