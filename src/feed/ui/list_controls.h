#pragma once
// Control names of the search list window.
namespace list_panel {
constexpr const char* Places = "places";  // one entry per place, value its position from 0
constexpr const char* Choose = "choose";
constexpr const char* Cancel = "cancel";
}  // namespace list_panel
