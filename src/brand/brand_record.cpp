#include "brand/brand_record.h"

#include "base/config.h"

Brand_record BrandData;
Text<200> Brand_version_applied;

void Apply_brand_defaults(Brand_record& r, const std::string& feed_server,
                          const std::string& store_server, const std::string& web_server) {
    r.url_base = Server_address(feed_server, "");
    r.url_faq = Server_address(feed_server, "autoasp/tessaly/NimbrelFAQ.asp");
    r.include_us = 1;
    r.include_topleftlogo = Server_address(store_server, "Nimbrel/TessalyWeather.html");
    r.url_topleftlogo = Server_address(web_server, "");
    r.include_topad = Server_address(store_server, "Nimbrel/banner.html");
    r.include_toprightpane =
        Server_address(feed_server, "auto/tessaly/CA/San_Francisco.html?PROMO=RIGHT");
    r.color_dropdown = 0x000080;
    r.color_dropdowntext = 0xFFFFFF;
    r.buy_button_url = Server_address(web_server, "inwestpa.html");
    r.url_update = Server_address(feed_server, "autoasp/downloads/upgrade.html");
    r.application_title = "Nimbrel";
}

Brand_record Brand_defaults(const std::string& feed_server, const std::string& store_server,
                            const std::string& web_server) {
    Brand_record r;
    Apply_brand_defaults(r, feed_server, store_server, web_server);
    return r;
}
