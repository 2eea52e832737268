#pragma once
// The manual calibration walk: the span or zero choice (22, also 27), the gas checks (23, 24),
// the valve pages (25, 26) and the calibration-finished page (33).
#include "run_engine.h"
#include "walk_page.h"

class frmManCalDetailPg2 : public WalkPage {
    Q_OBJECT
public:
    frmManCalDetailPg2();
};

class frmManCalDetailPg3 : public WalkPage {
    Q_OBJECT
public:
    frmManCalDetailPg3();
};

class frmManCalDetailPg4 : public WalkPage {
    Q_OBJECT
public:
    frmManCalDetailPg4();
};

class frmManCalDetailPg5 : public WalkPage {
    Q_OBJECT
public:
    frmManCalDetailPg5();
};

class frmManCalDetailPg6 : public WalkPage {
    Q_OBJECT
public:
    frmManCalDetailPg6();
};

// The calibration-finished page. Its next-calibration row is two rows at one place, 24
// ("Zero Calibration") and 23 ("Span Calibration"), of which the state shows one.
class frmManCalDetailPg10 : public Screen {
    Q_OBJECT
public:
    frmManCalDetailPg10();
    void Form_Activate() override;
    // Span-done or zero-done; the run pages call it while the page is hidden, then show it.
    void SetFinishedState(calibration::FinishedState state);

private:
    calibration::FinishedState m_state = calibration::FinishedState::SpanDone;
};
