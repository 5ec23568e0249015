// TDSForm1: the logger memory window. The engineer gives the record numbers,
// starts the memory read, watches its status, stops it, clears what was read
// and passes the result on: ground-anchor readings to the save window, other
// readings to the text export. An access code opens a full view with the data
// pattern, the read source and the channel lists of raw text.
#pragma once

#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "instrument/instrument_session.h"
#include "shell/shell.h"

class QListWidget;
class QLineEdit;
class QPlainTextEdit;

namespace platform {
class CommandButton;
class Frame;
class InputBox;
class Label;
class OptionButton;
class TextBox;
}  // namespace platform

namespace instrument {

class TDSForm4;

enum class ReadSource { Range = 0, Card = 1, AllMemory = 2 };

class TDSForm1 : public platform::Window {
    Q_OBJECT
public:
    TDSForm1(app::Shell& shell, std::shared_ptr<InstrumentSession> session);
    ~TDSForm1() override;

    void Form_Activate();           // model-dependent sources and start number
    void Command1_Click();          // 「読み込み開始」 → the memory read
    void Command2_Click();          // 「DataClear」 → empties the lists
    void Command3_Click();          // 「保存」 → save window or text export
    void Command4_Click();          // 「キャンセル」 → link settings
    void Command5_Click();          // 「強制終了」 → AbortRequest
    void Command6_Click();          // 「メニュー」 → main menu
    void Command7_Click();          // 「≪」 → small view, ground-anchor pattern
    void Command8_Click();          // 「NEXT」 → the access check
    void Label7_Click();            // 「↓」 → opens or closes the password frame
    void Option4_Click(int index);  // read source
    void Text1_Change();            // start number: the TDS-302 rule
    void Text1_Enter();
    void Text2_Change();  // end number: the status line
    void Text2_Enter();

    // LoggerReadLists, as the text export takes them.
    ReadSource source() const;
    QStringList rangeLines() const;
    // Text4 .. Text9 joined, with the line breaks as received.
    QString channelTexts() const;
    void clearRangeList();

    enum class View { Small, Password, Full };
    View view() const { return view_; }
    QString status() const;

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override {
        return reason != platform::CloseReason::User;
    }
    void onUnload() override;
    void onControlsDestroyed() override;

private:
    struct Controls {
        platform::Frame* Frame6 = nullptr;
        std::array<platform::Label*, 2> Label1{};  // 「読込開始番号」, 「読込終了番号」
        platform::InputBox* Text1 = nullptr;       // start number
        platform::InputBox* Text2 = nullptr;       // end number
        platform::Label* Label6 = nullptr;         // status line
        platform::CommandButton* Command5 = nullptr;
        platform::CommandButton* Command2 = nullptr;
        QLineEdit* Combo1Text = nullptr;  // the range list's edit line
        QListWidget* Combo1 = nullptr;    // the range list
        platform::CommandButton* Command3 = nullptr;
        platform::CommandButton* Command1 = nullptr;
        platform::CommandButton* Command4 = nullptr;
        platform::CommandButton* Command6 = nullptr;
        platform::Label* Label7 = nullptr;    // 「↓」
        platform::Frame* Frame5 = nullptr;    // 「パスワード入力」
        platform::TextBox* Text11 = nullptr;  // access box
        platform::CommandButton* Command8 = nullptr;
        std::array<platform::OptionButton*, 2> Option1{};  // 「その他」, 「ｸﾞﾗｳﾝﾄﾞｱﾝｶｰ用」
        std::array<platform::OptionButton*, 3> Option4{};  // range, card, all memory
        std::array<QPlainTextEdit*, 6> Text4to9{};         // channel lists
        platform::CommandButton* Command7 = nullptr;
        platform::TextBox* Text3 = nullptr;   // takes the focus off the visible controls
        platform::TextBox* Text10 = nullptr;  // the record in hand
    };

    void setView(View view);
    void setStatus(const QString& text);
    void focusIfEnabled(QWidget* target);
    void setBusy(bool busy);
    bool otherData() const;
    void closeWithCommands();
    void setChannelBox(int index, const QString& text);

    // The memory read (memory_read.cpp).
    bool pumpAlive();
    bool openPort();
    bool send(const QString& command);
    std::optional<QString> waitForRecord(bool& portFailed);
    bool waitForBoxes();
    void storeRecord(const QString& reply, int row);
    // The message of a port that failed; one that could not be opened also
    // names its device and the settings file that chose it.
    void reportPortFailure(bool opening = false);
    void finishRead();

    app::Shell& shell_;
    std::shared_ptr<InstrumentSession> session_;
    std::unique_ptr<Controls> ui_;
    std::unique_ptr<platform::SerialPort> port_;
    std::array<QString, 6> channelText_;  // Text4 .. Text9 as received
    View view_ = View::Small;
};

}  // namespace instrument
