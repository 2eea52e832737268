/*
 * Holds a fixed sheet of oxygen values for eight probes and builds two chart descriptions from it.
 * chart1 plots each probe, and chart2 plots running sums of probes 5 to 8 over one column fewer.
 * TrendChart paints either description scaled from picture coordinates to its own size. It calls
 * its click handler on a left-button release inside the widget.
 */
#include "trend_chart.h"

#include "look.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>

namespace trend {

namespace {

// "Sheet1": the oxygen values in per cent of probes 1 to 8 at the kTimes times.
using ProbeRow = std::array<double, kTimes>;
// Each row needs exactly kTimes values, and chart1 reads all eight rows.
const std::array<ProbeRow, 8> kSheet1 = {{
    {21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21},
    {4.1, 4.5, 4.8, 5.5, 5, 4.5, 4.1, 4.3, 4.2, 4.2, 4.3, 4.1, 4.2},
    {2.5, 3, 3.2, 4, 3.8, 3.5, 2.8, 2.5, 2.3, 2.4, 2.4, 2.5, 2.4},
    {2.7, 2.65, 3.28, 3.66, 3.93, 2.7, 2.66, 2.75, 2.62, 2.78, 2.86, 2.8, 2.7},
    {6.4, 6.7, 7.12, 8.83, 6.4, 6.53, 6.4, 6.2, 6.55, 6.4, 6.7, 6.4, 6.13},
    {3, 3, 2.89, 3.2, 3.6, 3.43, 3, 3, 3.05, 3, 2.93, 2.95, 3},
    {2.8, 3.02, 3.12, 3.5, 3.76, 3.73, 3.05, 2.99, 2.9, 2.98, 2.92, 2.92, 2.8},
    {2.4, 2.65, 3.16, 3.3, 3.48, 2.71, 2.8, 2.88, 2.65, 2.8, 2.62, 2.62, 2.82},
}};

} // namespace

QString timeLabel(int column)
{
    // Column 0 is 1:00 and each column adds five minutes: column 2 gives 70 minutes, "1:10", and
    // column 12 gives 120, "2:00".
    const int minutes = 60 + 5 * column;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

Chart chart1()
{
    constexpr uint32_t pens[8] = {0x00CCFFFF, 0x00FF00FF, 0x0000FFFF, 0x00FFFF00,
                                  0x00800080, 0x00000080, 0x00808000, 0x00FF0000};
    // The chart area is empty, so paintEvent skips its fill and fills only the plot area navy.
    Chart chart{.plotArea = QRectF(QPointF(79, 26), QPointF(831, 571)), .chartArea = QRectF(), .valueMax = 25,
                .valueStep = 5, .categories = kTimes, .plotFilled = true, .plotBorder = true, .series = {}};
    // Probe i takes pens[i]; pens holds one colour for each of the eight rows.
    for (size_t probe = 0; probe < kSheet1.size(); ++probe)
        chart.series.push_back({std::vector<double>(kSheet1[probe].begin(), kSheet1[probe].end()), pens[probe]});
    return chart;
}

Chart chart2()
{
    constexpr uint32_t pens[4] = {0x00FFFFFF, 0x00FF00FF, 0x0000FFFF, 0x00FFFF00};
    Chart chart{.plotArea = QRectF(QPointF(36, 24), QPointF(897, 578)),
                .chartArea = QRectF(QPointF(5, 5), QPointF(906, 619)), .valueMax = 20, .valueStep = 2,
                .categories = kTimes - 1, .plotFilled = true, .plotBorder = false, .series = {}};
    // sum carries across the probes, so each pushed series is a copy of the total so far and the
    // four lines stack. At the first category the values are 6.7, then 6.7 + 3 = 9.7, then 12.72,
    // then 15.37, all under the value maximum of 20.
    std::vector<double> sum(kTimes - 1, 0.0);
    for (size_t i = 0; i < 4; ++i) {
        const ProbeRow& row = kSheet1[4 + i]; // probes 5 to 8
        for (int t = 0; t < kTimes - 1; ++t)
            sum[size_t(t)] += row[size_t(t + 1)]; // columns C to N
        chart.series.push_back({sum, pens[i]});
    }
    return chart;
}

} // namespace trend

TrendChart::TrendChart(trend::Chart chart, QWidget* parent) : QWidget(parent), m_chart(std::move(chart))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, look::colour(look::ChartGround));
    setPalette(p);
}

void TrendChart::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts only for the left button, only when it is released inside the widget, and
    // only once a handler is set.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_click)
        m_click();
}

void TrendChart::paintEvent(QPaintEvent*)
{
    // The picture is stretched to the chart area; pens stay one pixel, labels keep their shape.
    const double sx = width() / trend::kPictureWidth, sy = height() / trend::kPictureHeight;
    // Maps picture coordinates to widget pixels, scaling each axis by its own factor.
    auto at = [&](double x, double y) { return QPointF(x * sx, y * sy); };
    const trend::Chart& c = m_chart;
    const QRectF plot(at(c.plotArea.left(), c.plotArea.top()), at(c.plotArea.right(), c.plotArea.bottom()));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor navy = look::colour(look::ChartGround), black = look::colour(look::ChartAxes);
    if (!c.chartArea.isEmpty())
        painter.fillRect(QRectF(at(c.chartArea.left(), c.chartArea.top()), at(c.chartArea.right(), c.chartArea.bottom())), navy);
    if (c.plotFilled)
        painter.fillRect(plot, navy);
    if (c.plotBorder) {
        painter.setPen(QPen(look::colour(0x00808080), 0));
        painter.drawRect(plot);
    }

    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The label size follows the vertical scale, rounded and never below 7 pixels: at sy 1 it is
    // 13 pixels, and at sy 0.5 it is int(7.0) = 7.
    font.setPixelSize(std::max(7, int(13.0 * sy + 0.5)));
    painter.setFont(font);
    const double tick = 5.0 * sx;
    auto valueY = [&](double v) { return plot.bottom() - v / c.valueMax * plot.height(); };

    // Value axis: gridlines, ticks and labels every step.
    painter.setPen(QPen(black, 0));
    // The tolerance lets the last step reach valueMax despite rounding: chart1 draws 0 to 25 in 6
    // lines, chart2 draws 0 to 20 in 11.
    for (double v = 0; v <= c.valueMax + 1e-9; v += c.valueStep) {
        const double y = valueY(v);
        painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.right(), y));
        painter.drawText(QRectF(0, y - 10, plot.left() - tick - 2, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(v));
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // Category axis: the points stand in the middle of their categories.
    const double pitch = plot.width() / c.categories;
    for (int i = 0; i <= c.categories; ++i) {
        const double x = plot.left() + i * pitch;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
    }
    for (int i = 0; i < c.categories; ++i) {
        const double x = plot.left() + (i + 0.5) * pitch;
        painter.drawText(QRectF(x - pitch, plot.bottom() + tick, 2 * pitch, 20), Qt::AlignHCenter | Qt::AlignTop,
                         trend::timeLabel(i));
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    for (const trend::Series& s : c.series) {
        painter.setPen(QPen(look::colour(s.pen), 1));
        QPolygonF line;
        // Values beyond the category count are not drawn, and a series with fewer values draws a
        // shorter line.
        for (size_t i = 0; i < s.values.size() && int(i) < c.categories; ++i)
            line << QPointF(plot.left() + (double(i) + 0.5) * pitch, valueY(s.values[i]));
        painter.drawPolyline(line);
    }
}
