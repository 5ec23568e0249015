// The product's own settings.
#include "app/settings.h"

namespace app::settings {

// The text is constant data built at compile time, so calls to these functions need no prior
// set-up and cannot fail.
QString ProductWebAddress() {
    return QStringLiteral("https://www.rilvanto.example/");
}

QString QuestionMailAddress() {
    return QStringLiteral("support@rilvanto.example");
}

QString MakerName() {
    return QStringLiteral("Rilvanto 開発プロジェクト");
}

QString MakerLine() {
    return QStringLiteral("グラウンドアンカー試験のためのソフトウェア");
}

}  // namespace app::settings
