#include "service/weather_pictures.h"

#include <vector>

#include "service/shared/gif_encoder.h"
#include "service/picture_painters.h"
#include "service/picture_style.h"

namespace nimbrel_service {

std::string paint_picture(const PictureRequest& request) {
    GifPicture picture;
    picture.palette = picture_palette();
    picture.frame_delay_cs = request.delay_cs;
    std::vector<Canvas> frames;
    switch (request.kind) {
        case PictureKind::Map: {
            const LandMask land(kWidth, kHeight, seed_of(request.area), request.area == "us" ? 0.8 : 0.65);
            for (int f = 0; f < request.frames; ++f) frames.push_back(paint_map_frame(request, land, f));
            break;
        }
        case PictureKind::RegionalRadar:
        case PictureKind::SiteRadar: {
            const LandMask land(kWidth, kHeight, seed_of(request.area), 0.7);
            for (int f = 0; f < request.frames; ++f) frames.push_back(paint_radar_frame(request, land, f));
            break;
        }
        case PictureKind::Tropical: frames.push_back(paint_tropical()); break;
        case PictureKind::BrandIcon: frames.push_back(paint_brand_icon()); break;
        default: frames.push_back(paint_severe(request, LandMask(kWidth, kHeight, seed_of("us"), 0.8))); break;
    }
    picture.width = frames.front().width();
    picture.height = frames.front().height();
    for (const auto& frame : frames) picture.frames.push_back(frame.pixels());
    return encode_gif(picture);
}

std::string PictureCache::get(const PictureRequest& request) {
    const std::string key = picture_key(request);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = pictures_.find(key);
        if (found != pictures_.end()) return found->second;
    }
    std::string gif = paint_picture(request);
    std::lock_guard<std::mutex> lock(mutex_);
    return pictures_.emplace(key, std::move(gif)).first->second;
}

}  // namespace nimbrel_service
