#pragma once
// The trend graph of the run pages: a strip chart that keeps every point appended to it for
// the life of the program. It takes three calls: the plot-area colour, the range of each of
// its two axes, and the point array of one step.
#include <QPolygonF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

// The x range on show and the points that fall in it. Point i (0-based, in the order appended)
// stands at x = i. Until the newest point passes the end of the time axis, the axis's own range
// is shown; from then on the same span ending at the newest point.
struct StripWindow {
    double first = 0.0; // x at the left edge
    double last = 0.0;  // x at the right edge
    qsizetype firstPoint = 0; // first point drawn
    qsizetype endPoint = 0;   // one past the last point drawn
};
StripWindow stripWindow(qsizetype pointCount, double axisMinimum, double axisMaximum);

class TrendGraph : public QWidget {
    Q_OBJECT
public:
    // One step's point array: element (0, 0) is the value; element (1, 0) is not drawn.
    using PointArray = std::array<std::array<double, 1>, 2>;

    explicit TrendGraph(QWidget* parent = nullptr);

    // The plot area's colour, &H00BBGGRR& (0 is black).
    void setPlotAreaColour(int32_t bgr);
    // Axis 1 is the time axis, in points; axis 2 the value axis. Other items are ignored.
    void setAxisRange(int axis, int16_t minimum, int16_t maximum);
    // Adds one point after the points already there. Nothing ever removes a point.
    void appendPoints(const PointArray& points);

    qsizetype pointCount() const { return qsizetype(m_values.size()); }
    double pointValue(qsizetype i) const { return m_values[size_t(i)]; }
    size_t storageBytes() const { return m_values.capacity() * sizeof(double); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plotArea() const;

    std::vector<double> m_values;
    QColor m_plotColour;
    double m_xMinimum = 0.0, m_xMaximum = 120.0;
    double m_yMinimum = 0.0, m_yMaximum = 25.0;
    QPolygonF m_trace; // reused by every repaint
};
