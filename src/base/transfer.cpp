#include "base/transfer.h"

std::string_view Chunk_text(std::string_view chunk) {
    return chunk.substr(0, chunk.find('\0'));
}
