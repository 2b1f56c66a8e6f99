#pragma once
// A contact sheet for looking the art over: every icon file as Qt reads it
// back, at each size on a light and a dark background plus an 4x enlargement
// of the small sizes, and every condition picture.
#include <string>
#include <vector>

#include "art_lists.h"

// Renders the sheet from the files already written below `program_dir`
// (icons/<name>.ico, icons/<name>.bmp) and saves it as a PNG. False, with the
// reason in `error`, when it cannot be saved.
bool Render_contact_sheet(const std::string& program_dir, const std::vector<Art_line>& icons,
                          const std::vector<Art_line>& conditions, const std::string& png_path,
                          std::string& error);
