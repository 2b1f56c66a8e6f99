#pragma once
// The stations view's table: one row per nearby station, nearest first, with
// tinted cells, and pages that a double-click opens.
class QTableWidget;

// Rebuilds the table from MesoData rows 1 to No_rows after a parse of the
// home feed, and first puts those rows in distance order (nearest first, a
// station without a distance last), so that every later reader sees row 1 as
// the nearest station. Then fits the main window to the view. The records are
// ordered even when the stations panel is not loaded.
void Update_meso_table();

// Gives every tinted cell the text colour that reads on its tint in the
// table's palette now (Meso_text_colour); the table calls it when the
// desktop's palette changes.
void Fit_tint_text_colours(QTableWidget* table);

// A left double-click (or Enter) on the cell at `row`, `column` (both from 1):
// on a station identifier its history page, on a place a street map at the
// station's coordinates, on any other cell nothing. Pages open in the user's
// browser. Returns 0.
int Mesonet_table_callback(int row, int column);

// The height in pixels the stations panel needs to show its table: every row
// while they fit in the view, else as many as fit (the table then scrolls
// under its fixed headers). Never more than the view's height.
int Stations_table_height();
