// The preview dialog: the first 30 seconds of a WAV file as a waveform or a spectrogram.
#pragma once

#include "preview/wav_reader.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace pv {

class SpectrogramView;
class WaveformView;

class PreviewDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PreviewDialog)

public:
    // Decodes `path` at once; its openers delete it on close.
    PreviewDialog(const QString& path, QWidget* parent, bool startOnSpectrogram);
    ~PreviewDialog() override;
    PreviewDialog(const PreviewDialog&) = delete;
    PreviewDialog& operator=(const PreviewDialog&) = delete;

    // Shows the page of the checked button and hands it the samples.
    void switchView();

private:
    friend struct PreviewDialogTestAccess;

    void buildViews(bool startOnSpectrogram);

    QString path;
    DecodedAudio decoded;
    QLabel* infoLabel = nullptr;
    QPushButton* closeBtn = nullptr;
    QStackedWidget* viewStack = nullptr;
    WaveformView* waveformView = nullptr;
    SpectrogramView* spectrogramView = nullptr;
    QPushButton* waveformBtn = nullptr;
    QPushButton* spectrumBtn = nullptr;
};

}  // namespace pv
