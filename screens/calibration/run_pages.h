#pragma once
// The five calibration run pages: the span run (30), the zero run (31), the manual hold-time
// run (32), the semi-automatic run (37) and its hold-time run (38). Each activation starts a run
// that draws one point at once and one more at every tick of the page's step timer, until a
// button, the run's own end or a newer run stops it.
#include "run_engine.h"
#include "screen.h"

#include <QTimer>
#include <optional>

class TextBox;
class TrendGraph;
namespace calibration {
struct RunPageLayout;
}

class RunPage : public Screen {
    Q_OBJECT
public:
    RunPage(const calibration::RunPageLayout& layout, const calibration::RunPlan& plan);

    void Form_Activate() override; // starts a run
    void Command1_Click();         // Enter button
    void Command2_Click();         // exit button
    void tmrDelay_Timer();         // one step of the run

    TrendGraph* graph(); // CWGraph1

private:
    TextBox* channelBox(); // Text9 or Text5
    TextBox* valueBox();   // Text1
    void leaveFor(const calibration::ButtonTarget& target);
    void showFromRun(Screen* target);
    void endRun();

    const calibration::RunPageLayout& m_layout;
    const calibration::RunPlan& m_plan;
    QTimer m_tmrDelay;
    std::optional<calibration::Run> m_run;
    quint64 m_runNumber = 0;
};

class frmManCalDetailPg8 : public RunPage {
    Q_OBJECT
public:
    frmManCalDetailPg8();
};

class frmManCalDetailPg9 : public RunPage {
    Q_OBJECT
public:
    frmManCalDetailPg9();
};

class frmManCalDetailPg7 : public RunPage {
    Q_OBJECT
public:
    frmManCalDetailPg7();
};

class frmSemiCalDetailPg5 : public RunPage {
    Q_OBJECT
public:
    frmSemiCalDetailPg5();
};

class frmSemiCalDetailPg3 : public RunPage {
    Q_OBJECT
public:
    frmSemiCalDetailPg3();
};
