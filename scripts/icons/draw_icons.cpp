// Draws the programs' icons: Corvelle's (a smooth wave turning into a one-bit pulse train) and
// Farlink's (waves arriving at a receiver, with and without the centre ring that the tray
// animation spins). Run through scripts/icons/draw; the PNGs it writes are committed.
//
//   draw_icons CORVELLE_PNG FARLINK_ICON_PNG FARLINK_BASE_PNG
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kSize = 256;
constexpr double kPi = 3.141592653589793;

// Everything is drawn in a 32-unit square, the frame the tray animation uses too.
QImage canvas()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void begin(QPainter& p, QImage& image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(kSize / 32.0, kSize / 32.0);
}

void tile(QPainter& p, const QColor& top, const QColor& bottom)
{
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
}

QImage corvelle()
{
    QImage image = canvas();
    QPainter p;
    begin(p, image);
    tile(p, QColor(139, 92, 246), QColor(91, 33, 182));

    // Left: the PCM wave, one and a half periods.
    QPainterPath wave;
    for (int i = 0; i <= 60; ++i) {
        const double x = 4.0 + 11.0 * i / 60.0;
        const double y = 16.0 - 7.0 * std::sin(3.0 * kPi * i / 60.0);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    QPen white(QColor(255, 255, 255), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(white);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);

    // Right: the wave going on as the density of one-bit pulses: sparse where it falls, dense
    // where it rises again.
    p.setPen(QPen(QColor(252, 211, 77), 0.75, Qt::SolidLine, Qt::FlatCap));
    const bool bits[] = {true, false, false, true, false, false, true, false, true, true, true, true};
    const int count = int(sizeof bits / sizeof bits[0]);
    for (int k = 0; k < count; ++k) {
        if (bits[k]) {
            const double x = 17.5 + 10.5 * (k + 0.5) / count;
            p.drawLine(QPointF(x, 9.0), QPointF(x, 23.0));
        }
    }
    p.end();
    return image;
}

// Farlink: arcs coming in from the left and the right towards the receiver in the centre, whose
// middle stays free for the ring of the tray animation.
QImage farlink(bool withRing)
{
    QImage image = canvas();
    QPainter p;
    begin(p, image);
    tile(p, QColor(139, 92, 246), QColor(76, 29, 149));
    p.translate(16, 16);

    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const double r = 9.0 + 3.5 * i;
        p.setPen(QPen(QColor(255, 255, 255, i == 0 ? 255 : 170), 1.8, Qt::SolidLine, Qt::RoundCap));
        const QRectF box(-r, -r, 2 * r, 2 * r);
        p.drawArc(box, 16 * 140, 16 * 80);  // left
        p.drawArc(box, 16 * -40, 16 * 80);  // right
    }
    // The receiver: a small dot under the ring.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(0, 2.5), 1.6, 1.6);
    if (withRing) {
        p.setPen(QPen(QColor(252, 211, 77), 1.5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath ring;
        ring.moveTo(-6, 0);
        ring.arcTo(QRectF(-6, -6, 12, 12), 180, -180);
        p.drawPath(ring);
    }
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: draw_icons CORVELLE_PNG FARLINK_ICON_PNG FARLINK_BASE_PNG\n");
        return 2;
    }
    const bool ok = corvelle().save(QString::fromLocal8Bit(argv[1]), "PNG") &&
                    farlink(true).save(QString::fromLocal8Bit(argv[2]), "PNG") &&
                    farlink(false).save(QString::fromLocal8Bit(argv[3]), "PNG");
    if (!ok)
        std::fprintf(stderr, "draw_icons: could not write the icons\n");
    return ok ? 0 : 1;
}
