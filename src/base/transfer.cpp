#include "base/transfer.h"

int Timeout = 10000;

std::string_view Chunk_text(std::string_view chunk) {
    return chunk.substr(0, chunk.find('\0'));
}
