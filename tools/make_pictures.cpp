// Draws the program's two pictures into the folder named on the command line:
// Title550.png, the banner across the top of the main window, and
// ChiSquare250.png, the chi-square densities of the splash and About window.
// Each file holds a title of what it shows, which screen readers speak.
// Run it with QT_QPA_PLATFORM=offscreen; it needs the fonts that the set-up
// installs (Liberation and DejaVu).

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Sized in pixels rather than points, so the text size does not depend on the offscreen screen's
// DPI.
QFont PixelFont(const QString& family, int pixels, int weight = QFont::Normal) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Computed in logs as exp((k/2-1)ln x - x/2 - (k/2)ln 2 - lnΓ(k/2)), which keeps the power and
// gamma terms from overflowing. Callers pass only x > 0. Example: k=2 reduces to exp(-x/2)/2.
double ChiSquareDensity(double x, int degrees) {
    const double half = degrees / 2.0;
    return std::exp((half - 1.0) * std::log(x) - x / 2.0 - half * std::log(2.0) - std::lgamma(half));
}

QImage Banner() {
    QImage image(555, 58, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0.0, QColor(34, 63, 112));
    sky.setColorAt(1.0, QColor(18, 36, 70));
    painter.fillRect(image.rect(), sky);

    // A faint density rises behind the title, in the banner's own colours.
    QPainterPath curve;
    // The curve sits 3 pixels above the bottom, leaving the last row to the gold rule.
    const double baseline = image.height() - 3.0;
    curve.moveTo(0, baseline);
    // Column x maps to x/36, so the width spans about 15.4 units of df 5. At its mode, x=3 (column
    // 108), the density is about 0.154, which lifts the curve about 40 pixels.
    for (int x = 1; x <= image.width(); ++x) curve.lineTo(x, baseline - 260.0 * ChiSquareDensity(x / 36.0, 5));
    // Filled with no pen, then stroked with no brush, so the outline lies over the faint fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 16));
    painter.drawPath(curve);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 55), 1.5));
    painter.drawPath(curve);

    painter.setPen(QPen(QColor(214, 178, 92), 2.0));
    painter.drawLine(QPointF(0, image.height() - 1.0), QPointF(image.width(), image.height() - 1.0));

    painter.setFont(PixelFont("Liberation Serif", 32, QFont::Bold));
    // The title is centred in the area above the bottom 3-pixel strip.
    const QRect box = image.rect().adjusted(0, 0, 0, -3);
    // A dark copy drawn 1 pixel right and 2 down, before the light title, acts as its shadow.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(box.translated(1, 2), Qt::AlignCenter, "Chi-Square Difference Test");
    painter.setPen(QColor(250, 246, 234));
    painter.drawText(box, Qt::AlignCenter, "Chi-Square Difference Test");
    // What the banner says, for those who cannot see it.
    image.setText("Title", "Chi-Square Difference Test");
    return image;
}

QImage Densities() {
    QImage image(250, 140, QImage::Format_ARGB32);
    // Filled first because a new ARGB32 image holds uninitialised pixels.
    image.fill(QColor(252, 252, 249));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Half-pixel offsets put 1-pixel lines on pixel centres, so they stay sharp under
    // antialiasing.
    const QRectF plot(24.5, 10.5, 204, 108);
    constexpr double kMaxX = 12.0;
    constexpr double kMaxY = 0.5;
    // Maps x 0..12 across the plot and y 0..0.5 upward from its bottom. For example, at(6, 0.25)
    // is (126.5, 64.5), the plot's centre.
    auto at = [&](double x, double y) {
        return QPointF(plot.left() + plot.width() * x / kMaxX, plot.bottom() - plot.height() * y / kMaxY);
    };

    const QFont small = PixelFont("DejaVu Sans", 9);
    painter.setFont(small);
    painter.setPen(QPen(QColor(222, 222, 216), 1.0));
    for (int x = 2; x <= 12; x += 2) painter.drawLine(at(x, 0), at(x, kMaxY));
    // The 1e-9 margin keeps the 0.5 line despite the drift from adding 0.1 repeatedly.
    for (double y = 0.1; y <= kMaxY + 1e-9; y += 0.1) painter.drawLine(at(0, y), at(kMaxX, y));

    struct Curve {
        int degrees;
        QColor colour;
    };
    const std::array<Curve, 4> curves{{
        {1, QColor(200, 60, 50)},
        {2, QColor(225, 140, 30)},
        {4, QColor(40, 140, 80)},
        {8, QColor(40, 90, 180)},
    }};
    painter.save();
    // The clip extends 2 pixels above the plot so that a curve's stroke along the top edge is not
    // cut in half. It is restored afterwards, so the axes and labels are drawn unclipped.
    painter.setClipRect(plot.adjusted(0, -2, 0, 0));
    for (const Curve& c : curves) {
        QPainterPath path;
        bool started = false;
        // 700 steps put samples 12/700 ≈ 0.017 units, or about 0.29 pixels, apart. x = 0 is
        // skipped, since df 1 is infinite there.
        for (int step = 1; step <= 700; ++step) {
            const double x = kMaxX * step / 700.0;
            // Capping at 0.6, above the plot's 0.5, keeps df 1's steep start finite in pixels, and
            // the clip hides the part above the top.
            const double y = std::min(ChiSquareDensity(x, c.degrees), kMaxY * 1.2);
            started ? path.lineTo(at(x, y)) : path.moveTo(at(x, y));
            started = true;
        }
        painter.setPen(QPen(c.colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();

    painter.setPen(QPen(QColor(60, 60, 60), 1.0));
    painter.drawLine(at(0, 0), at(kMaxX, 0));
    painter.drawLine(at(0, 0), at(0, kMaxY));
    for (int x = 0; x <= 12; x += 2) {
        painter.drawLine(at(x, 0), at(x, 0) + QPointF(0, 3));
        // Each label is centred in a 20-pixel box just below its tick.
        painter.drawText(QRectF(at(x, 0) + QPointF(-10, 4), QSizeF(20, 12)), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(x));
    }
    for (int tenth = 0; tenth <= 5; tenth += 1) {
        const double y = tenth / 10.0;
        painter.drawLine(at(0, y), at(0, y) - QPointF(3, 0));
        // The labels sit right-aligned in a box that ends 4 pixels left of the axis.
        painter.drawText(QRectF(at(0, y) - QPointF(24, 6), QSizeF(20, 12)), Qt::AlignRight | Qt::AlignVCenter,
                         tenth == 0 ? QString("0") : QString(".%1").arg(tenth));
    }
    painter.drawText(QRectF(plot.right() + 4, plot.bottom() - 8, 18, 14), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("χ²"));

    // The legend names each curve's degrees of freedom.
    QRectF legend(plot.right() - 76, plot.top() + 4, 70, 54);
    painter.setPen(QPen(QColor(200, 200, 194), 1.0));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(legend, 3, 3);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Rows are 12 pixels apart, starting 9 pixels below the top, so the fourth row is at 45 of
        // the legend's 54 pixels.
        const double y = legend.top() + 9 + 12.0 * static_cast<double>(i);
        painter.setPen(QPen(curves[i].colour, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(legend.left() + 6, y), QPointF(legend.left() + 20, y));
        painter.setPen(QColor(50, 50, 50));
        painter.drawText(QRectF(legend.left() + 25, y - 6, 44, 12), Qt::AlignLeft | Qt::AlignVCenter,
                         QString("df = %1").arg(curves[i].degrees));
    }
    // What the picture shows, for those who cannot see it.
    image.setText("Title", "Chi-square densities for 1, 2, 4 and 8 degrees of freedom");
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // Created before any drawing, since fonts and text painting need a QGuiApplication. It removes
    // the arguments Qt recognises, so argc counts only what is left.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        // Exit code 2 marks wrong usage, unlike 1 for a failed write.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // If the banner fails to save, the densities are never drawn or written; either failure gives
    // exit code 1.
    if (!Banner().save(folder + "/Title550.png", "PNG") || !Densities().save(folder + "/ChiSquare250.png", "PNG")) {
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
