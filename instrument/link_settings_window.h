// TDSForm2: the link settings window. The engineer gives the gauge counts,
// the serial port and line, the handshake and the logger model; "O K" stores
// them, has the settings and the power-on accepted, and opens the instrument
// menu.
#pragma once

#include <array>
#include <memory>

#include "instrument/instrument_session.h"
#include "shell/shell.h"

namespace platform {
class CommandButton;
class InputBox;
class OptionButton;
}  // namespace platform

namespace instrument {

class TDSForm2 : public platform::Window {
    Q_OBJECT
public:
    TDSForm2(app::Shell& shell, std::shared_ptr<InstrumentSession> session);
    ~TDSForm2() override;

    void Form_Activate();   // fills the gauge boxes
    void Command1_Click();  // 「O K」 → store, two confirmations, instrument menu
    void Command2_Click();  // 「メニュー」 → main menu
    void Command3_Click();  // 「説明をみる」 → the explanation document
    void Option6_Click();   // model → its line preset

protected:
    void build(QWidget& widget) override;
    void onLoad() override { centerOnScreen(); }
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override { ui_.reset(); }

private:
    struct Controls {
        platform::InputBox* Text1 = nullptr;               // head gauges
        platform::InputBox* Text2 = nullptr;               // reaction gauges
        std::array<platform::OptionButton*, 4> Option1{};  // 「Com1」..「Com4」
        std::array<platform::OptionButton*, 9> Option2{};  // speed
        std::array<platform::OptionButton*, 3> Option3{};  // parity
        std::array<platform::OptionButton*, 2> Option4{};  // data length
        std::array<platform::OptionButton*, 2> Option5{};  // stop bits
        std::array<platform::OptionButton*, 3> Option6{};  // logger model
        std::array<platform::OptionButton*, 4> Option7{};  // handshake
        platform::CommandButton* Command1 = nullptr;       // 「O K」
        platform::CommandButton* Command2 = nullptr;       // 「メニュー」
        platform::CommandButton* Command3 = nullptr;       // 「説明をみる」
    };
    // Refuses a count outside its range: beep, message, focus to its box.
    bool refuseCount(platform::InputBox* box, const QString& text);

    app::Shell& shell_;
    std::shared_ptr<InstrumentSession> session_;
    std::unique_ptr<Controls> ui_;
};

}  // namespace instrument
