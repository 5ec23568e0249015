// A drop-down list whose text can be typed over: Change comes with every
// change of its text (typed or set in code), Click when the user chooses an
// entry by mouse or keyboard, LostFocus when the focus leaves it.
#pragma once

#include <QComboBox>

namespace platform {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    QString text() const { return currentText(); }
    // Raises Change when the text differs.
    void setText(const QString& text);

signals:
    void Change();
    void Click();
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace platform
