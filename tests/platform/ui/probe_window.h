// A window for the tests of the window objects: it counts its handlers and
// holds a few controls with a design state.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace platform::testing {

// Tests read the counters to see which handlers ran and how often. The control pointers are null
// before build() and again after the controls are destroyed or set aside, so check the window's
// state before using them.
class ProbeWindow : public Window {
public:
    ProbeWindow(WindowManager& manager, const QString& name) : Window(manager, name) {}

    int loads = 0;
    int activates = 0;
    int unloads = 0;
    int destroyed = 0;
    int builds = 0;
    // One reason for each close query, in order; empty means that nobody asked.
    std::vector<CloseReason> queries;
    // The answer given to each close query; false refuses the close.
    bool allowClose = true;
    int command1Clicks = 0;
    int command2Clicks = 0;
    int keptValue = 0;  // a window variable
    // Runs after the click is counted, so it already sees the new count; may be left empty.
    std::function<void()> onCommand1;

    CommandButton* Command1 = nullptr;  // the default button
    CommandButton* Command2 = nullptr;
    TextBox* Text1 = nullptr;
    CheckBox* Check1 = nullptr;
    // The controls while they are set aside.
    std::tuple<CommandButton*, CommandButton*, TextBox*, CheckBox*> aside{};

protected:
    // Makes the controls from scratch as children of the widget, which owns and deletes them.
    // Because texts are set here, a rebuilt window shows "design" again, while plain members such
    // as keptValue keep their values.
    void build(QWidget& widget) override {
        ++builds;
        widget.setWindowTitle(name());
        Text1 = new TextBox(&widget);
        Text1->setText(QStringLiteral("design"));
        PlaceTwips(Text1, 150, 150, 1500, 300);
        NameControl(Text1, QStringLiteral("Text1"));
        Check1 = new CheckBox(QStringLiteral("Check1"), &widget);
        PlaceTwips(Check1, 150, 600, 1500, 300);
        NameControl(Check1, QStringLiteral("Check1"));
        Command1 = new CommandButton(QStringLiteral("OK"), &widget);
        PlaceTwips(Command1, 150, 1050, 1200, 375);
        NameControl(Command1, QStringLiteral("Command1"));
        Command2 = new CommandButton(QStringLiteral("Other"), &widget);
        PlaceTwips(Command2, 1500, 1050, 1200, 375);
        NameControl(Command2, QStringLiteral("Command2"));
        setDefaultButton(Command1);
        connect(Command1, &QPushButton::clicked, this, [this] {
            ++command1Clicks;
            if (onCommand1) onCommand1();
        });
        connect(Command2, &QPushButton::clicked, this, [this] { ++command2Clicks; });
        // With 1440 twips to the inch, 4500 by 2250 is 300 by 150 pixels at 96 pixels an inch.
        resizeTwips(4500, 2250);
    }
    void onLoad() override { ++loads; }
    void onActivate() override { ++activates; }
    bool onQueryUnload(CloseReason reason) override {
        queries.push_back(reason);
        return allowClose;
    }
    void onUnload() override { ++unloads; }
    // Saves the pointers before clearing them. The tuple order must match the one in
    // takeControlsBack, or the two buttons would come back swapped without a compile error.
    void setControlsAside() override {
        aside = {Command1, Command2, Text1, Check1};
        Command1 = Command2 = nullptr;
        Text1 = nullptr;
        Check1 = nullptr;
    }
    void takeControlsBack() override { std::tie(Command1, Command2, Text1, Check1) = aside; }
    // The widgets are gone, so pointers left in place would dangle.
    void onControlsDestroyed() override {
        ++destroyed;
        Command1 = Command2 = nullptr;
        Text1 = nullptr;
        Check1 = nullptr;
    }
};

// Lets the window system's events arrive and deletes closed windows' widgets.
inline void Settle() {
    // processEvents alone does not reliably carry out deleteLater when no event loop is running,
    // so those deletions are sent explicitly. The last pass handles what they in turn posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace platform::testing
