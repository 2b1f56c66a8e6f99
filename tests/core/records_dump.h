#pragma once
// The conditions records as text, for golden-file tests of the home feed
// parser: the location, the current conditions, the climate record, the
// forecast, the clock fields and every station row from 1 to No_rows in row
// order, each field under its own name.
//
// Texts are quoted, with bytes outside printable ASCII written as \xNN.
// Readings print with six significant digits; distances (from trigonometry)
// with three decimals and ages with four, so that the last bits of the maths
// library cannot change the text. A missing reading prints as -999.
#include <string>
#include <string_view>

#include "feed/feed_answer.h"

std::string Dump_records();

// The almanac readouts the parse handed to the live panel.
std::string Dump_almanac_readouts(const Almanac_readouts& readouts);

// `text` quoted, as in the dumps.
std::string Quoted(std::string_view text);
