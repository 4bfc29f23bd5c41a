// The preview's waveform: per pixel column the minimum and maximum of the samples it covers,
// with a centre line and the duration.
#pragma once

#include <QList>
#include <QWidget>

namespace pv {

class WaveformView : public QWidget {
public:
    explicit WaveformView(QWidget* parent = nullptr);
    ~WaveformView() override;
    WaveformView(const WaveformView&) = delete;
    WaveformView& operator=(const WaveformView&) = delete;

    // Stores both (the list is shared, not copied) and repaints.
    void setData(const QList<float>& samples, double sampleRate);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<float> samples;
    double sampleRate = 0;
};

}  // namespace pv
