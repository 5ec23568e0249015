// The colours of the animation clips (the splash, the main menu's tiles and
// its status strips), kept beside the main palette so that it stays short.
// The clips' white is the palette's kWhite; a colour two parts share is named
// once and the other part's name is defined by it.
#pragma once

#include "platform/draw/palette.h"

namespace platform::draw {

// The splash: a ground anchor under a night sky, its tendon pulled by a jack,
// the load curve beside it and the program's name over it.
constexpr ColorValue kClipNightSky = Rgb(14, 34, 66);
constexpr ColorValue kClipGround = Rgb(92, 70, 48);
constexpr ColorValue kClipGroundHatching = Rgb(78, 58, 40);
constexpr ColorValue kClipGroundSurface = Rgb(120, 150, 90);
constexpr ColorValue kClipAnchorBody = Rgb(150, 150, 160);
constexpr ColorValue kClipTendon = Rgb(200, 210, 225);
constexpr ColorValue kClipJackOutline = Rgb(120, 60, 10);
constexpr ColorValue kClipJack = Rgb(230, 130, 30);
constexpr ColorValue kClipBearingPlate = Rgb(60, 60, 70);
constexpr ColorValue kClipLoadArrow = Rgb(255, 90, 70);
constexpr ColorValue kClipCurveAxes = Rgb(90, 120, 160);
constexpr ColorValue kClipLoadCurve = Rgb(120, 220, 200);
constexpr ColorValue kClipNameShadow = Rgb(90, 160, 230);

// The main menu's tiles: their background and border.
constexpr ColorValue kClipTileBackground = Rgb(232, 236, 242);
constexpr ColorValue kClipTileBorder = Rgb(128, 144, 168);

// The help tile: an open book and a question mark over it.
constexpr ColorValue kClipBookInk = Rgb(40, 70, 120);
constexpr ColorValue kClipQuestionMark = Rgb(220, 90, 30);

// The instrument tile: a logger with its display and lamp, cabled to a dial
// gauge.
constexpr ColorValue kClipInstrumentOutline = Rgb(50, 50, 60);
constexpr ColorValue kClipLoggerCase = Rgb(90, 96, 110);
constexpr ColorValue kClipLoggerDisplay = Rgb(30, 60, 40);
constexpr ColorValue kClipDisplayBars = Rgb(110, 240, 140);
constexpr ColorValue kClipLampOn = Rgb(255, 70, 50);
constexpr ColorValue kClipLampOff = Rgb(110, 40, 40);
constexpr ColorValue kClipCableInsulation = Rgb(40, 40, 40);
constexpr ColorValue kClipGaugeNeedle = Rgb(200, 40, 30);

// The file tile: a folder and the sheets taken from it.
constexpr ColorValue kClipFolderOutline = Rgb(150, 110, 20);
constexpr ColorValue kClipFolder = Rgb(250, 200, 80);
constexpr ColorValue kClipSheetInk = Rgb(60, 80, 110);

// The load-cycle tile: the axes, the traced load plan and its moving tip.
constexpr ColorValue kClipPlanAxes = Rgb(60, 70, 90);
constexpr ColorValue kClipPlanTrace = Rgb(30, 90, 200);
constexpr ColorValue kClipPlanTip = Rgb(230, 50, 40);

// The conditions tile: a clipboard whose items are ticked.
constexpr ColorValue kClipBoardOutline = Rgb(110, 80, 40);
constexpr ColorValue kClipBoard = Rgb(190, 150, 90);
constexpr ColorValue kClipBoardClamp = kClipAnchorBody;
constexpr ColorValue kClipChecklistInk = Rgb(90, 100, 120);
constexpr ColorValue kClipTick = Rgb(20, 150, 60);

// The data input tile: a table filled in by a pencil.
constexpr ColorValue kClipTableHeader = Rgb(200, 215, 235);
constexpr ColorValue kClipTableRules = Rgb(110, 125, 150);
constexpr ColorValue kClipTableWriting = Rgb(30, 40, 60);
constexpr ColorValue kClipPencilOutline = Rgb(120, 80, 20);
constexpr ColorValue kClipPencil = Rgb(250, 190, 60);

// The status strip while data comes in: "DATA" and a lamp scrolling by.
constexpr ColorValue kClipDataStrip = Rgb(8, 40, 24);
constexpr ColorValue kClipDataStripEdge = Rgb(40, 110, 70);
constexpr ColorValue kClipDataStripText = Rgb(120, 255, 150);
constexpr ColorValue kClipDataStripLamp = Rgb(255, 220, 80);

// The idle status strip: dim dots under a sweeping light. A dot takes its
// colour plus the glow's share of kClipIdleDotGlow, channel by channel.
constexpr ColorValue kClipIdleStrip = Rgb(44, 46, 52);
constexpr ColorValue kClipIdleDot = Rgb(90, 94, 104);
constexpr ColorValue kClipIdleDotGlow = Rgb(80, 80, 80);

}  // namespace platform::draw
