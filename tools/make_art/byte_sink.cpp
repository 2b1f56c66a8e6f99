/*
 * Writes a byte vector to a file and reports whether all of it got there.
 */
#include "byte_sink.h"

#include <cstdio>

bool Write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write; it flushes buffered data and
    // can fail itself.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}
