/*
 * Copies the brand record's four link fields into `in` and leaves its other members alone.
 */
#include "brand/brand_record.h"
#include "links/ui/links.h"

void Fill_brand_link_inputs(Link_inputs& in) {
    in.url_base = BrandData.url_base.str();
    in.include_us = BrandData.include_us;
    in.url_faq = BrandData.url_faq.str();
    in.buy_button_url = BrandData.buy_button_url.str();
}
