// The recorder's command line and the live effect control lines, built from plain values so
// that the window only gathers its widgets into them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The recording-effect chain as the page shows it.
struct RecordFxSettings {
    bool enabled = false;  // recFxCheck exists and is checked
    int denoise = 0;       // recDenoiseCombo's index (0 off .. 3 strong)
    bool eq = false;       // recEqCheck checked
    QString eqBands;       // the equaliser's band text, empty when every band is 0 dB
    bool hasWidth = true;  // recWidthSpin exists
    double width = 1.0;
    bool reverb = false;                                   // recReverbCheck checked
    double reverbValues[7] = {100, 50, 0, 0, 50, 50, 25};  // wet, filter, fade, pre, premix, size, mix
    // The three gains of the gains-only line (dB).
    double micGain = 0;
    double backingGain = 0;
    double monitorVolume = 0;
};

// The reverb value: seven numbers with one decimal, comma-separated.
QString reverbParamTextOf(const double values[7]);

// The effect options of a recorder, monitor or device-test command line. `notes` receives the
// log lines the choice gives (the all-flat equaliser).
void appendRecordFxArgsOf(const RecordFxSettings& fx, QList<QString>& args, QStringList* notes);

// "fx denoise=.. width=.. reverb=.. mic=.. backing=.. mon=..[ eq=..]".
QString liveEffectsLine(const RecordFxSettings& fx);
// "fx mic=.. backing=.. mon=..".
QString liveMixLine(const RecordFxSettings& fx);

struct RecorderSettings {
    QString engineLogFile;
    bool dsdDirect = false;
    QString dsdMode = QStringLiteral("dop");
    int dsdRate = 2822400;
    QString device;  // marker already stripped
    int channels = 2;
    double gainDb = 0;
    int durationSec = 0;
    bool monitor = false;
    bool keepMonitor = true;  // false only under the record test without its monitoring switch
    bool exclusive = false;
    double headroomDb = 3.0;
    int bufferFrames = 512;
    bool pdfReport = false;
    int sampleRate = 0;
    QString monitorDevice;
    QString monitorBackend;  // "" or "asio"
    QString asioDriver;
    double monitorVolume = 0;
    int monitorLatencyMs = 0;
    RecordFxSettings fx;
    QString backing;
    double backingGain = 0;
    bool backingIntoRecord = true;
    QString output;
};

struct RecorderCommand {
    QList<QString> args;
    QStringList notes;  // log lines, in the order the arguments gave them
};

RecorderCommand buildRecorderArgs(const RecorderSettings& s);

// The monitor-only session's arguments (no output file).
RecorderCommand buildMonitorArgs(const RecorderSettings& s);

// Every argument in double quotes, joined by single blanks: how the log shows a command.
QString quotedArgs(const QList<QString>& args);
