// The graph window's 28 scale boxes as the renderers read and write them.
#pragma once

#include "graphs/graph_window.h"
#include "platform/ui/controls.h"

namespace graphs {

class Form7::Boxes : public ScaleBoxes {
public:
    explicit Boxes(Form7& form) : form_(form) {}
    QString text(int box) const override {
        return form_.ui_ && box >= 1 && box <= kScaleBoxes ? form_.ui_->Text[std::size_t(box)]->text()
                                                           : QString();
    }
    // A text the program writes is shown from its start, as a stored text is
    // blank-padded: its digits stay in the narrow box.
    void setText(int box, const QString& text) override {
        if (!form_.ui_ || box < 1 || box > kScaleBoxes) return;
        auto* target = form_.ui_->Text[std::size_t(box)];
        target->setText(text);
        if (!target->hasFocus()) target->setCursorPosition(0);
    }

private:
    Form7& form_;
};

}  // namespace graphs
