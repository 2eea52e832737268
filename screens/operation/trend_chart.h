#pragma once
// The stored trend charts of the two trend screens, drawn from the workbook's data table in
// the stored picture's own coordinates and fitted into the chart area.
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace trend {

// The stored picture's own coordinates: 911 x 623 units.
constexpr double kPictureWidth = 911.0;
constexpr double kPictureHeight = 623.0;

// The times of the data table: 1:00 to 2:00, every 5 minutes.
constexpr int kTimes = 13;
QString timeLabel(int column); // "1:00" .. "2:00"

struct Series {
    std::vector<double> values;
    uint32_t pen; // &H00BBGGRR&
};

struct Chart {
    QRectF plotArea;        // in picture units
    QRectF chartArea;       // filled navy when not empty
    double valueMax;
    double valueStep;
    int categories;         // category labels from 1:00 on
    bool plotFilled;        // plot area filled navy
    bool plotBorder;        // a grey border round the plot area
    std::vector<Series> series;
};

// "Chart1": a line per probe over the 13 times, 0 to 25.
Chart chart1();
// "Chart2": probes 5 to 8 stacked (running sums) over the values 1:05 .. 2:00, drawn against
// the first 12 times, 0 to 20.
Chart chart2();

} // namespace trend

// The chart area OLE1: shows one stored chart; a click runs the handler.
class TrendChart : public QWidget {
    Q_OBJECT
public:
    TrendChart(trend::Chart chart, QWidget* parent = nullptr);
    void onClick(std::function<void()> handler) { m_click = std::move(handler); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    trend::Chart m_chart;
    std::function<void()> m_click;
};
