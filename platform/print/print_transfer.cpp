// The transfer notice of the print dialogs.
#include "platform/print/print_transfer.h"

#include <QLabel>

#include "platform/core/clock.h"
#include "platform/draw/palette.h"
#include "platform/ui/controls.h"

namespace platform::print {

// Sets the notice's colour and text before the two-second wait, so that events pumped during the
// wait can paint it while the caller is held.
void ShowPrintTransfer(QLabel& notice, Clock& clock, EventPump* pump) {
    notice.setStyleSheet(QStringLiteral("color: %1;").arg(StyleColor(draw::kRed)));
    notice.setText(QStringLiteral("プリンターへ印刷データ転送中！"));
    WaitSeconds(clock, 2, pump);
}

}  // namespace platform::print
