#pragma once
// What every download shares: which bytes of a received piece go into a feed
// file. Their time-out is Config.Timeout (base/config.h).
#include <string_view>

// The part of a received piece that is written: its bytes up to the first NUL
// (all of it when it holds none). Feed files are text.
std::string_view Chunk_text(std::string_view chunk);
