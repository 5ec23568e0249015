// The plan window's working state, shared with the point and table editors:
// the counts of the last generation, the automatic-speed, no-rebuild,
// fixed-maximum and linked-editor flags, and the frame of the plan diagram.
// It lives for the run only and is not saved with the test.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "record/test_record.h"

namespace loadplan {

struct LoadPlanState {
    // Counts found by the last generation.
    std::int16_t LevelCount = 0;  // virgin load levels, 0..12
    // Readings of interval row k; with one row for all levels only entry 0
    // is used; entry 12 is never used.
    std::array<std::int16_t, record::kLevels + 1> ReadingsPerLevel{};
    std::int16_t ReloadReadingCount = 0;  // 0..6
    std::int16_t UnloadReadingCount = 0;  // 0..6

    // -1: every generation replaces both speeds by the defaults.
    std::int16_t AutoSpeeds = 0;
    // -1: RefreshSchedule keeps the table as edited point by point.
    std::int16_t SuppressRebuild = 0;
    // 1: the point editor raised MaxLoad to a load it added.
    std::int16_t MaxLoadFixed = 0;
    // -1 while the point editor is open: the point moves also write its
    // labels.
    std::int16_t Form5Linked = 0;

    // The frame of the plan diagram in its picture, twips.
    double PlanDiagramMargin = 0;
    double PlanDiagramLeft = 0;
    double PlanDiagramTop = 0;
    double PlanDiagramRight = 0;
    double PlanDiagramBottom = 0;

    // Title of the load-cycle chart print.
    QString CycleChartTitle = QStringLiteral("荷重サイクル図");
};

}  // namespace loadplan
