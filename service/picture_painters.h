// The painters behind paint_picture, one family a file.
#pragma once

#include <cstdint>

#include "service/shared/canvas.h"
#include "service/picture_addresses.h"
#include "service/picture_terrain.h"

namespace nimbrel_service {

// Maps: colour bands of a quantity, satellite clouds, fronts, or radar ("rd").
Canvas paint_map_frame(const PictureRequest& request, const LandMask& land, int frame);

// Regional and site radar.
Canvas paint_radar_frame(const PictureRequest& request, const LandMask& land, int frame);
// Radar echoes over land and sea below the title bar, moving with the frame.
void paint_radar(Canvas& canvas, const LandMask& land, std::uint32_t seed, int frame);

// Advisory maps (watches and warnings, outlooks, storm reports).
Canvas paint_severe(const PictureRequest& request, const LandMask& land);
Canvas paint_tropical();
// The brand's 32 x 32 link icon.
Canvas paint_brand_icon();

}  // namespace nimbrel_service
