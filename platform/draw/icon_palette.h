// The colours of the pictures drawn in code for the controls: the tool
// buttons' icons and the mouse pointer, kept beside the main palette so that
// it stays short. Their white is the palette's kWhite; an ink that several
// icons share is named once among the shared inks.
#pragma once

#include "platform/draw/palette.h"

namespace platform::draw {

// The inks several icons share.
constexpr ColorValue kIconBlue = Rgb(0, 90, 200);      // the graph's curve, the arrows, the printed lines
constexpr ColorValue kIconRed = Rgb(220, 30, 30);      // the averages' mean line, the pull on the tendon
constexpr ColorValue kIconInk = Rgb(40, 40, 50);       // the axes, the averages' base line, the bearing plate
constexpr ColorValue kIconDisplay = Rgb(40, 110, 60);  // the calculator's and the instrument's display
constexpr ColorValue kIconDisplayDigits = Rgb(170, 230, 170);  // what the two displays show

// The calculator: its case and outline, the keys and the operator keys.
constexpr ColorValue kIconCalculatorOutline = kDarkGrey;
constexpr ColorValue kIconCalculatorCase = Rgb(200, 200, 205);
constexpr ColorValue kIconCalculatorKeys = Rgb(70, 70, 80);
constexpr ColorValue kIconCalculatorOperatorKeys = Rgb(240, 140, 40);

// The spreadsheet: the sheet's outline, its header row and column, and the
// rules between its cells.
constexpr ColorValue kIconSheetOutline = Rgb(30, 100, 50);
constexpr ColorValue kIconSheetHeaderRow = Rgb(30, 130, 70);
constexpr ColorValue kIconSheetHeaderColumn = Rgb(200, 230, 205);
constexpr ColorValue kIconSheetRules = Rgb(120, 170, 130);

// The graph: the paper's outline, its grid and the curve's way back down.
constexpr ColorValue kIconGraphOutline = Rgb(90, 90, 100);
constexpr ColorValue kIconGraphGrid = Rgb(205, 215, 230);
constexpr ColorValue kIconGraphReturn = Rgb(210, 40, 40);

// The printer: its outline, body, paper slot and lamp.
constexpr ColorValue kIconPrinterOutline = Rgb(50, 50, 60);
constexpr ColorValue kIconPrinterBody = Rgb(130, 135, 150);
constexpr ColorValue kIconPrinterSlot = Rgb(60, 62, 72);
constexpr ColorValue kIconPrinterLamp = Rgb(60, 200, 90);

// The measuring instrument: the cable, the case and its outline, the dial's
// scale and hub, the needle and the keys.
constexpr ColorValue kIconInstrumentCable = Rgb(40, 40, 40);
constexpr ColorValue kIconInstrumentOutline = Rgb(30, 40, 60);
constexpr ColorValue kIconInstrumentCase = Rgb(70, 95, 135);
constexpr ColorValue kIconInstrumentDialInk = Rgb(30, 30, 30);
constexpr ColorValue kIconInstrumentNeedle = Rgb(220, 40, 30);
constexpr ColorValue kIconInstrumentKeys = Rgb(230, 230, 235);

// The averages: the bars and their outline.
constexpr ColorValue kIconAveragesBarOutline = Rgb(20, 60, 120);
constexpr ColorValue kIconAveragesBars = Rgb(90, 150, 220);

// The friction loss: the ground, its surface line and hatching, the tendon
// and the anchor body.
constexpr ColorValue kIconFrictionGround = Rgb(200, 160, 110);
constexpr ColorValue kIconFrictionGroundSurface = Rgb(110, 75, 40);
constexpr ColorValue kIconFrictionGroundHatching = Rgb(150, 110, 70);
constexpr ColorValue kIconFrictionTendon = Rgb(60, 60, 70);
constexpr ColorValue kIconFrictionAnchorBody = Rgb(90, 90, 100);

// The mouse pointer: an arrow with a white rim and a dot inside.
constexpr ColorValue kPointerArrow = Rgb(0, 64, 160);
constexpr ColorValue kPointerDot = Rgb(255, 200, 0);

}  // namespace platform::draw
