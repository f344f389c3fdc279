// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/SheetWindow.h"

#include <QColor>
#include <QRect>

// Where everything of a sheet window stands, in twips of the window's client
// area at its natural size. The view scales the whole design to its size.
namespace SheetLook {

constexpr int LabelLeft = 20, LabelWidth = 340;
constexpr int LabelGap = 60; // between a row's caption and the grid
constexpr int HeaderGap = 30; // on each side of a column's caption
constexpr int GridLeft = LabelLeft + LabelWidth;
constexpr int ColumnWidth = 600;
constexpr int HeaderTop = 60, HeaderHeight = 240;
constexpr int GridTop = HeaderTop + HeaderHeight + 30;
constexpr int RowHeight = 240;
constexpr int GridBottom = GridTop + SheetRows * RowHeight;
constexpr int FooterTop = GridBottom + 60;
constexpr int FooterHeight = 345;
constexpr int DesignHeight = FooterTop + FooterHeight + 60;
constexpr int PercentWidth = 1335, PercentHeight = 255;

// The percentage labels' column: further right on the wider sheet.
inline int percentLeft(SheetWindow::Kind kind) { return kind == SheetWindow::Kind::FourColumns ? 2880 : 4050; }
inline int gridRight(int columns) { return GridLeft + columns * ColumnWidth; }
inline int designWidth(SheetWindow::Kind kind, int columns, bool percentShown)
{
    return percentShown ? percentLeft(kind) + PercentWidth + 60 : gridRight(columns) + 60;
}

inline QRect cellRect(int row, int col) { return QRect(GridLeft + col * ColumnWidth, GridTop + row * RowHeight, ColumnWidth, RowHeight); }
inline QRect rowLabelRect(int row) { return QRect(LabelLeft, GridTop + row * RowHeight, LabelWidth, RowHeight); }
inline QRect headerRect(int col) { return QRect(GridLeft + col * ColumnWidth, HeaderTop, ColumnWidth, HeaderHeight); }

// lblPercent(k) stands level with the section's sum row, lblPossPercent(k)
// just above it, and for the whole sheet just below the column totals.
inline QRect percentRect(SheetWindow::Kind kind, int section)
{
    const int row = SectionSumRow[section];
    return QRect(percentLeft(kind), GridTop + row * RowHeight - (PercentHeight - RowHeight) / 2, PercentWidth, PercentHeight);
}
inline QRect possPercentRect(SheetWindow::Kind kind, int section)
{
    const int row = section == 3 ? ColumnTotal + 1 : SectionSumRow[section] - 1;
    return QRect(percentLeft(kind), GridTop + row * RowHeight - (PercentHeight - RowHeight) / 2, PercentWidth, PercentHeight);
}

// The colours of a score pad.
inline QColor paper() { return QColor(239, 235, 221); }
inline QColor ink() { return QColor(34, 38, 48); }
inline QColor gridLine() { return QColor(170, 162, 140); }
inline QColor sumFill() { return QColor(214, 226, 238); }
inline QColor sumInk() { return QColor(20, 48, 92); }
inline QColor announced() { return QColor(192, 40, 36); }
inline QColor crossed() { return QColor(130, 126, 118); }
inline QColor preview() { return QColor(30, 110, 200); }
inline QColor active() { return QColor(36, 120, 210); }

// The caption shown left of row `row`.
QString rowLabel(int row);

} // namespace SheetLook
