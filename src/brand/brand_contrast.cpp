#include "brand/brand_contrast.h"

#include "base/contrast.h"

int Brand_text_colour(bool brand_given, int brand_text, int background, int desktop_text) {
    if (brand_given) return Readable_text_colour(background, {brand_text, desktop_text});
    return Readable_text_colour(background, {desktop_text});
}
