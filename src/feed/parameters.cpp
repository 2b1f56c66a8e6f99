/*
 * Turns a parameter row into its unit type and hands that to the per-type unit functions, so the
 * conversion, decimals and label of a row agree.
 */
#include "feed/parameters.h"

int Unit_type(int param_row) {
    // Checked before indexing: with 14 rows, both -1 and 14 give Unit_none.
    if (param_row < 0 || param_row >= Param_count) return Unit_none;
    return Param_list[param_row].unit_type;
}

float Conversion(int param_row, float received) {
    return Type_conversion(Unit_type(param_row), received);
}

int Unit_prec(int param_row) { return Type_prec(Unit_type(param_row)); }

const char* Unit_label(int param_row) { return Type_label(Unit_type(param_row)); }

std::string Format_value(int param_row, float value, int extra_decimals) {
    return Fixed_text(value, Unit_prec(param_row) + extra_decimals);
}

std::string Format_value_unit(int param_row, float value, int extra_decimals) {
    std::string s = Fixed_text(value, Unit_prec(param_row) + extra_decimals);
    s += ' ';
    s += Unit_label(param_row);
    return s;
}
