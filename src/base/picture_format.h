#pragma once
// What kind of picture a downloaded body holds, told from its first bytes.
// The browser views show GIF (still or animated), PNG, JPEG, BMP and ICO
// pictures; naming the format before decoding means only that format's
// decoder is loaded, instead of every decoder the system has being asked.
#include <string_view>

// "gif", "png", "jpeg", "bmp" or "ico" (the decoders' format names), or ""
// when the bytes start like none of them.
const char* Picture_format(std::string_view bytes);
