// TDSForm4: the memory-read commands (LoggerCommandBoxes). The engineer may
// edit the commands and the strings that mark the logger's items and the end
// of its data before "次へ" opens the logger memory window; the read takes
// each field from its box when it uses it.
#pragma once

#include <memory>

#include "instrument/instrument_session.h"
#include "shell/shell.h"

namespace platform {
class CommandButton;
class TextBox;
}  // namespace platform

namespace instrument {

class TDSForm4 : public platform::Window {
    Q_OBJECT
public:
    TDSForm4(app::Shell& shell, std::shared_ptr<InstrumentSession> session);
    ~TDSForm4() override;

    void Form_Activate();   // the number format of the model
    void Command1_Click();  // 「次へ」 → hides itself, logger memory window

    // The fields as the read uses them: trimmed, the number format as typed.
    QString RangeCommand() const;
    QString NumberFormat() const;
    QString AllMemoryCommand() const;
    QString CardCommand() const;
    QString ItemSeparator() const;
    QString DataEndString() const;

protected:
    void build(QWidget& widget) override;
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override {
        return reason != platform::CloseReason::User;
    }
    void onControlsDestroyed() override { ui_.reset(); }

private:
    struct Controls {
        platform::TextBox* Text1 = nullptr;  // 「全てを読込む送信コマンド」
        platform::TextBox* Text2 = nullptr;  // 「読込範囲指定の送信コマンド」
        platform::TextBox* Text3 = nullptr;  // 「読込範囲指定の番号の書式」
        platform::TextBox* Text4 = nullptr;  // 「メモリカード用送信コマンド」
        platform::TextBox* Text5 = nullptr;  // 「項目区切り文字列」
        platform::TextBox* Text6 = nullptr;  // 「データ終了文字列」
        platform::TextBox* Text7 = nullptr;  // 「エラー制御文字列」, without effect
        platform::CommandButton* Command1 = nullptr;
    };
    QString field(platform::TextBox* Controls::*box, const QString& fallback) const;

    app::Shell& shell_;
    std::shared_ptr<InstrumentSession> session_;
    std::unique_ptr<Controls> ui_;
};

}  // namespace instrument
