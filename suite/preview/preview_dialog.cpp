/*
 * Decodes a WAV file while the dialog is being constructed and shows it as a waveform or a
 * spectrogram. If decoding succeeds, the two views are built and the checked button decides which
 * of them gets the samples; otherwise a notice takes their place and the views stay null. The
 * decoded audio lives in the dialog and is handed over again at each switch.
 */
#include "preview/preview_dialog.h"

#include "preview/spectrogram.h"
#include "preview/waveform_view.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace pv {

PreviewDialog::PreviewDialog(const QString& filePath, QWidget* parent, bool startOnSpectrogram)
    : QDialog(parent), path(filePath)
{
    const QString fileName = QFileInfo(path).fileName();
    setWindowTitle(tr("预览: %1").arg(fileName));
    resize(760, 440);
    auto* layout = new QVBoxLayout(this);

    QString errorText;
    readWav(path, decoded, &errorText);

    infoLabel = new QLabel(this);
    infoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    infoLabel->setWordWrap(true);
    infoLabel->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 11px;"));
    // Made before the outcome is known, because both paths place it: buildViews next to the view
    // buttons, the failure path under the notice.
    closeBtn = new QPushButton(tr("关闭"), this);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::accept);

    if (decoded.ok) {
        // The multi-argument form of arg fills all places in one pass, so a "%2" inside the file
        // name stays as it is. The length is samples over rate: 441000 at 44100 Hz reads 10.0 s.
        infoLabel->setText(tr("%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)")
                               .arg(fileName, QString::number(decoded.sampleRate, 'f', 0),
                                    QString::number(decoded.channels),
                                    QString::number(double(decoded.samples.size()) / decoded.sampleRate, 'f', 1)));
        layout->addWidget(infoLabel);
        buildViews(startOnSpectrogram);
        return;
    }
    // Only the file suffix picks the message: a broken file ending in "WAV" reports the decoding
    // error, any other suffix the unsupported format.
    if (QFileInfo(path).suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) != 0)
        infoLabel->setText(tr("该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)").arg(decoded.format));
    else
        infoLabel->setText(tr("解码失败: %1").arg(errorText));
    // The notice is all the dialog shows: in the normal text, where the pictures would be.
    infoLabel->setStyleSheet(QString());
    infoLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(infoLabel, 1);
    layout->addWidget(closeBtn, 0, Qt::AlignRight);
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::buildViews(bool startOnSpectrogram)
{
    // The cast relies on the constructor having installed a QVBoxLayout first.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    viewStack = new QStackedWidget(this);
    waveformView = new WaveformView(viewStack);
    spectrogramView = new SpectrogramView(viewStack);
    viewStack->addWidget(waveformView);
    viewStack->addWidget(spectrogramView);
    layout->addWidget(viewStack, 1);

    auto* row = new QHBoxLayout;
    waveformBtn = new QPushButton(tr("波形"), this);
    spectrumBtn = new QPushButton(tr("频谱"), this);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton* b : {waveformBtn, spectrumBtn}) {
        b->setCheckable(true);
        group->addButton(b);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this] { switchView(); });
    }
    (startOnSpectrogram ? spectrumBtn : waveformBtn)->setChecked(true);
    row->addStretch(1);
    row->addWidget(closeBtn);
    layout->addLayout(row);
    // setChecked does not emit clicked, so the first page has to be filled by this call.
    switchView();
}

void PreviewDialog::switchView()
{
    if (!viewStack)
        return;
    const bool waveform = waveformBtn->isChecked();
    // The indices follow the order in which buildViews adds the pages.
    viewStack->setCurrentIndex(waveform ? 0 : 1);
    if (!decoded.ok)
        return;
    if (waveform) {
        waveformView->setData(decoded.samples, decoded.sampleRate);
        waveformView->update();
    } else {
        // Handing the samples over recomputes the image (off the GUI thread), on every switch.
        spectrogramView->setData(decoded.samples, decoded.sampleRate);
        spectrogramView->update();
    }
}

}  // namespace pv
