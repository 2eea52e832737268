#include "graph.h"

#include "look.h"

#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

namespace {

// The plot area leaves a navy strip above and below it, where the run pages put their
// "25% O2" and "1% O2" captions, and a thin one at the sides.
constexpr int kMarginTop = 10;
constexpr int kMarginBottom = 10;
constexpr int kMarginSide = 2;
// The 1-pixel frame, and a pixel of room inside it so that the trace's pen (1.6 px wide) at
// the axis ends still lies within the frame: 0 %O2 above the bottom line, the newest point
// left of the right one.
constexpr double kTraceInset = 2.0;

constexpr int kValueDivisions = 5;  // grid lines across the value axis (every 5 on 0 .. 25)
constexpr double kTimeGridUnits = 20.0; // a grid line every 20 points (5 s), moving with the trace

// &H00BBGGRR&: a dark slate grid, a grey-blue frame, a pale yellow trace.
constexpr uint32_t kGridColour = 0x005C4234;
constexpr uint32_t kFrameColour = 0x00A08878;
constexpr uint32_t kTraceColour = 0x0096F6FF;

} // namespace

StripWindow stripWindow(qsizetype pointCount, double axisMinimum, double axisMaximum)
{
    const double span = std::max(1.0, axisMaximum - axisMinimum);
    StripWindow window;
    window.first = axisMinimum;
    window.last = axisMinimum + span;
    const double newest = double(pointCount - 1);
    if (pointCount > 0 && newest > window.last) {
        window.last = newest;
        window.first = newest - span;
    }
    window.firstPoint = std::clamp(qsizetype(std::ceil(window.first)), qsizetype(0), pointCount);
    window.endPoint = pointCount;
    return window;
}

TrendGraph::TrendGraph(QWidget* parent) : QWidget(parent), m_plotColour(look::colour(look::GraphPlotArea))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrendGraph::setPlotAreaColour(int32_t bgr)
{
    m_plotColour = look::colour(uint32_t(bgr));
    update();
}

void TrendGraph::setAxisRange(int axis, int16_t minimum, int16_t maximum)
{
    if (axis == 1) {
        m_xMinimum = minimum;
        m_xMaximum = maximum;
    } else if (axis == 2) {
        m_yMinimum = minimum;
        m_yMaximum = maximum;
    } else {
        return;
    }
    update();
}

void TrendGraph::appendPoints(const PointArray& points)
{
    m_values.push_back(points[0][0]);
    update();
}

QRectF TrendGraph::plotArea() const
{
    return QRectF(rect()).adjusted(kMarginSide, kMarginTop, -kMarginSide, -kMarginBottom);
}

void TrendGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), look::colour(look::GraphGround));
    const QRectF area = plotArea();
    painter.fillRect(area, m_plotColour);

    const QRectF traced = area.adjusted(kTraceInset, kTraceInset, -kTraceInset, -kTraceInset);
    const StripWindow window = stripWindow(pointCount(), m_xMinimum, m_xMaximum);
    const double xScale = traced.width() / (window.last - window.first);
    const double ySpan = m_yMaximum - m_yMinimum;
    const double yScale = ySpan != 0.0 ? traced.height() / ySpan : 0.0;
    const auto xAt = [&](double x) { return traced.left() + (x - window.first) * xScale; };
    const auto yAt = [&](double y) { return traced.bottom() - (y - m_yMinimum) * yScale; };

    // Grid: fixed lines across the value axis, time lines that scroll with the trace; both
    // from the first to the last pixel inside the frame.
    const QRectF inside = area.adjusted(1, 1, -1, -1);
    painter.save();
    painter.setClipRect(inside);
    painter.setPen(QPen(look::colour(kGridColour), 1, Qt::DotLine));
    for (int i = 1; i < kValueDivisions; ++i) {
        const double y = std::round(yAt(m_yMinimum + ySpan * i / kValueDivisions)) + 0.5;
        painter.drawLine(QPointF(inside.left(), y), QPointF(inside.right(), y));
    }
    for (double x = std::ceil(window.first / kTimeGridUnits) * kTimeGridUnits; x < window.last; x += kTimeGridUnits) {
        if (x <= window.first)
            continue;
        const double px = std::round(xAt(x)) + 0.5;
        painter.drawLine(QPointF(px, inside.top()), QPointF(px, inside.bottom()));
    }
    painter.restore();

    // The trace: only the points on show.
    m_trace.resize(window.endPoint - window.firstPoint);
    for (qsizetype i = window.firstPoint; i < window.endPoint; ++i)
        m_trace[i - window.firstPoint] = QPointF(xAt(double(i)), yAt(m_values[size_t(i)]));
    painter.save();
    painter.setClipRect(inside);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look::colour(kTraceColour), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (m_trace.size() == 1)
        painter.drawPoint(m_trace.front());
    else
        painter.drawPolyline(m_trace);
    painter.restore();

    painter.setPen(QPen(look::colour(kFrameColour), 1));
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}
