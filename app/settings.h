// The product's own settings: the address of its web page, the address its
// question mail goes to, and the maker's details that the help and version
// windows show.
#pragma once

#include <QString>

namespace app::settings {

// The product's web page, opened by the help window's "URLへ接続".
QString ProductWebAddress();
// The address of the question mail; the shipped mail template
// "qzvmailto1.eml" is addressed to it.
QString QuestionMailAddress();
// The maker's name and the line under it.
QString MakerName();
QString MakerLine();

}  // namespace app::settings
