// Paints the service's map, radar, advisory and brand-icon pictures as GIF
// files. Each picture is made up from its request alone (the same request
// always gives the same bytes); maps and radar are 640 x 480.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "service/picture_addresses.h"

namespace nimbrel_service {

std::string paint_picture(const PictureRequest& request);

// Paints each distinct picture once and keeps it. Safe to use from several threads.
class PictureCache {
public:
    std::string get(const PictureRequest& request);

private:
    std::mutex mutex_;
    std::map<std::string, std::string> pictures_;
};

}  // namespace nimbrel_service
