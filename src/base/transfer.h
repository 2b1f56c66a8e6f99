#pragma once
// What every download shares: its time-out, and which bytes of a received
// piece go into a feed file.
#include <string_view>

// Time-out of every download, milliseconds: a request that receives nothing
// for this long ends. Tests may shorten it.
extern int Timeout;

// The part of a received piece that is written: its bytes up to the first NUL
// (all of it when it holds none). Feed files are text.
std::string_view Chunk_text(std::string_view chunk);
