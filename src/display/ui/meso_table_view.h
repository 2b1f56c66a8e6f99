#pragma once
// The stations table's look and its input: row height, column widths,
// captions with the units in force, figures of equal width, and the
// double-click, Enter and tooltip handling. Set up once per table.
class QTableWidget;

// The stations panel's table, set up on first use; nullptr while the panel
// is not loaded.
QTableWidget* Meso_table();

// Column captions with the labels of the units now in force.
void Show_meso_captions(QTableWidget* table);

// Height of the table (frame, captions and rows) to show `rows` rows whole.
int Meso_table_height_for(QTableWidget* table, int rows);
