// The printer set-up error message.
#include "printing/printer_error.h"

#include "platform/ui/services.h"

namespace printing {

// Shows a critical message about the paper size with a single OK button; it reports nothing back
// and does not touch the job.
void ERRShori(platform::MessageBoxes& messages) {
    platform::MessageSpec spec;
    spec.text = QStringLiteral("指定した用紙のサイズがこのプリンターに見当たりません。");
    spec.title = QStringLiteral("用紙サイズを確認して下さい。");
    spec.buttons = platform::MsgButtons::OK;
    spec.icon = platform::MsgIcon::Critical;
    messages.show(spec);
}

}  // namespace printing
