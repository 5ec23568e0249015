// TDSForm17 and TDSForm18: the control panels, standard and small, through
// which the engineer works the logger live: connecting, single scans into the
// readings, and the channel settings (ChannelScaling). Both stay above the
// other windows without taking the focus; they work alike.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "instrument/channel_scaling.h"
#include "instrument/instrument_session.h"
#include "instrument/interval_plan.h"
#include "shell/shell.h"

class QPlainTextEdit;

namespace platform {
class IntervalTimer;
class InputBox;
}  // namespace platform

namespace platform {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace platform

namespace instrument {

class ControlPanel : public platform::Window {
    Q_OBJECT
public:
    enum class Layout { Standard, Small };
    ControlPanel(app::Shell& shell, std::shared_ptr<InstrumentSession> session, Layout layout);
    ~ControlPanel() override;

    void Command1_Click();  // 「SCAN」 → one reading into the current row
    void Command2_Click();  // 「接続」 → opens or closes the line
    void Command6_Click();  // 「閉じる」 → the close action
    void Command7_Click();  // 「計測設定」 → shows the settings panel
    void Command8_Click();  // 「設定完了」 → hides it
    // 「TimerSTART」 (small panel 「TimerON」) → the interval measurement along
    // the plan; 「TimerStop」 (「TimerOFF」) → stops it. Both lie below the
    // visible area: F5 and F6 press them, and they follow SCAN in the focus order.
    void Command5_Click();
    void Command3_Click();
    void Option1_Click();    // 1st monitor 「ON」 → the live monitor
    void Option2_Click();    // 「OFF」
    void Option3_Click();    // 2nd monitor 「ON」
    void Option4_Click();    // 「OFF」
    void Text2_LostFocus();  // the 2nd monitor's channel: 0 .. 4
    void Command4_Click();   // 「CLEAR」 → the peak hold back to 0.00
    bool monitorRunning() const { return monitorRunning_; }

    bool portOpen() const;
    QString countdown() const;
    // The channel's decimals (0..2), empty when none is chosen.
    std::optional<int> decimals(int channel) const;

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    struct Controls {
        platform::Label* Label4 = nullptr;  // connection status
        platform::Label* Image1 = nullptr;  // lit lamp
        platform::Label* Image2 = nullptr;  // grey lamp
        platform::CommandButton* Command2 = nullptr;
        platform::CommandButton* Command1 = nullptr;
        platform::CommandButton* Command7 = nullptr;
        platform::CommandButton* Command6 = nullptr;
        QPlainTextEdit* Text1 = nullptr;                         // latest scan
        platform::ComboBox* Combo1 = nullptr;                    // scan list
        platform::OptionButton* Option1 = nullptr;               // 1st monitor 「ON」
        platform::OptionButton* Option2 = nullptr;               // 「OFF」
        platform::OptionButton* Option3 = nullptr;               // 2nd monitor 「ON」
        platform::OptionButton* Option4 = nullptr;               // 「OFF」
        std::array<platform::Label*, 2> Label1{};                // monitor values
        platform::InputBox* Text2 = nullptr;                     // 2nd monitor channel
        std::array<platform::Label*, 2> Image3{};                // 1st monitor lamp: lit, grey
        std::array<platform::Label*, 2> Image4{};                // 2nd monitor lamp: lit, grey
        std::array<platform::OptionButton*, 2> Option5{};        // 「MAX」, 「MIN」
        platform::Label* Label5 = nullptr;                       // held peak
        platform::CommandButton* Command4 = nullptr;             // 「CLEAR」
        platform::PictureBox* Picture1 = nullptr;                // settings panel
        std::array<platform::TextBox*, kPanelChannels> Text3{};  // calibration coefficients
        std::array<platform::OptionButton*, 3 * kPanelChannels> Option6{};
        platform::CommandButton* Command8 = nullptr;
        platform::CommandButton* Command5 = nullptr;  // interval start
        platform::CommandButton* Command3 = nullptr;  // interval stop
        platform::Label* Label12 = nullptr;           // countdown
    };
    void buildSettings(QWidget& widget, bool small);
    void buildInterval(QWidget& widget, bool small);
    void place(int outerWidth, int outerHeight);
    void showConnection(bool connected);
    // A line that failed or went away in use: the panel shows it not
    // connected and says so, as for a port that cannot be opened.
    void checkLine();
    bool closeAction();
    // The scan (scan.cpp).
    bool pumpAlive();
    std::optional<QString> exchangeScan();
    void storeScan(const QString& reply);
    void scanFailed();
    bool scanOnce();
    // The interval measurement (interval.cpp).
    bool askLoad(LoadPrompt prompt, int point);  // true on OK
    void showCountdown();
    bool due() const;
    void schedule(double fromMinutes, double toMinutes);
    bool intervalScan();
    void runStandardInterval();
    void runSmallInterval();
    void endSmallInterval();
    // The live monitors (monitor.cpp).
    void startMonitorRun();
    void monitorPass();
    void endMonitorRun();
    void monitorFailed();
    void lamps(bool first, bool second);
    // The live (cyan, blue) or idle (dark grey, grey) colouring of a display.
    void colour(int display, bool live);
    void showFirst(const QString& valueText, bool withFactor);
    void UpdateSecondMonitor(const QString& valueText, bool withFactor);

    app::Shell& shell_;
    std::shared_ptr<InstrumentSession> session_;
    Layout layout_;
    std::unique_ptr<Controls> ui_;
    std::unique_ptr<platform::SerialPort> port_;
    bool scanInProgress_ = false;
    bool shownConnected_ = false;  // the panel shows the line connected
    bool showMenuAfterClose_ = false;
    // IntervalState: 1 started or stopped, 2 running.
    int intervalState_ = 0;
    std::int64_t nextScanMs_ = 0;  // NextScanTime on the monotonic clock; 0: due at once
    bool lastIntervalScanFailed_ = false;
    // The live monitor: one run at a time, one pass per tick of its timer.
    std::unique_ptr<platform::IntervalTimer> monitorTimer_;
    bool monitorActive_ = false;   // a run is under way
    bool monitorRunning_ = false;  // MonitorRunning
    int monitorState_ = -1;        // MonitorState
    bool sendNext_ = true;         // MonitorSendNext
    bool awaiting_ = false;        // a reception is under way
    QString received_;
    std::int64_t lastArrivalMs_ = 0;
    bool secondOn_ = false;       // SecondMonitorOn
    bool restoreSecond_ = false;  // RestoreSecondMonitor
    int secondChannel_ = 1;       // the last validated channel
};

class TDSForm17 : public ControlPanel {
    Q_OBJECT
public:
    TDSForm17(app::Shell& shell, std::shared_ptr<InstrumentSession> session)
        : ControlPanel(shell, std::move(session), Layout::Standard) {}
};

class TDSForm18 : public ControlPanel {
    Q_OBJECT
public:
    TDSForm18(app::Shell& shell, std::shared_ptr<InstrumentSession> session)
        : ControlPanel(shell, std::move(session), Layout::Small) {}
};

}  // namespace instrument
