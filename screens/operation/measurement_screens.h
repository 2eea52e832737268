#pragma once
// The two measurement screens: the single-channel screen with the big reading and the three
// averages (screen 0), and the eight-channel overview (screen 1).
#include "screen.h"

class BlinkTimers;
class cntlGetNum;

// What the other areas ask of the measurement screens.
// The reading of a channel (1..8) as the overview's value box shows it; empty without that box.
QString overviewReading(int channel);
// Writes the channel caption Label6 of the single-channel screen: "Ch" and the channel.
void captionSingleChannel(int channel);

class main_screen_view1 : public Screen {
public:
    main_screen_view1();
    void Form_Activate() override;
    void Single_channel_Click();
    void Inspection_menu_Click();
    void Error_Click();
    void Command1_Click();

private:
    cntlGetNum* cntlGetNum1(); // the reading simulation, made with the page
    BlinkTimers* m_blink; // Timer1 hides Error every 2 units, Timer2 shows it every unit
};

class main_screen_view2 : public Screen {
public:
    main_screen_view2();
    void channel1_Click(int n);
    void Command2_Click();
    void Command3_Click();

private:
    BlinkTimers* m_blink; // Timer1 hides Command3 every 2 units, Timer2 shows it every unit
};
