// Links of the readings, graph and averages windows that do nothing, for
// fake windows in tests: a fake derives from one and overrides only what its
// test watches, so that a member added to a link needs no change here.
#pragma once

#include <array>

#include "platform/core/grid_cells.h"
#include "platform/draw/recording_surface.h"
#include "shell/window_links.h"

namespace app::testing {

class ReadingsLinkStub : public ReadingsWindowLink {
public:
    platform::GridCells& ReadingsGrid() override { return stubGrid; }
    QString ReadingCountBoxText() const override { return {}; }
    void setReadingCountBoxText(const QString&) override {}
    void setCreepCoefficientBoxText(const QString&) override {}
    void StoreReadingsGrid() override {}
    void RestoreReadingOrder() override {}
    void OpenGraphWindow() override {}
    void FocusEditAveragesButton() override {}
    std::array<int, 4> ReadingsSelection() const override { return {1, 1, 1, 1}; }
    void setReadingsSelectionRows(int, int) override {}
    void HideReadingsCellEditor() override {}

private:
    platform::MemoryGridCells stubGrid;
};

class GraphLinkStub : public GraphWindowLink {
public:
    void RedrawGraph() override {}
    void CloseGraphWindow() override {}
    int GraphSelector() const override { return 0; }
    void SelectGraph(int) override {}
    QString ScaleBoxText(int) const override { return {}; }
    void setScaleBoxText(int, const QString&) override {}
    platform::draw::Surface& GraphCanvas() override { return stubCanvas; }
    void DrawGraph(int, bool) override {}
    int CanvasCheckValue(int) const override { return 0; }

private:
    platform::draw::RecordingSurface stubCanvas;
};

}  // namespace app::testing
