#pragma once
// The brand record: the sponsor's web addresses, panel colours, display name
// and buy-button text. One global instance, `BrandData`, written on the main
// thread only (by Initialize_brand_links and by each parse of "brand.txt")
// and read by the service links, the header views and the panels.
//
// Texts are cut to their capacity; colours are 0xRRGGBB. A colour the brand
// file has never set is marked in `colour_given` as not given: the panels then
// keep the desktop palette instead of the numeric default.
#include <string>

#include "base/text.h"

struct Brand_colours_given {
    bool color_bground = false;
    bool color_fground = false;
    bool color_dial = false;
    bool color_dialbackground = false;
    bool color_dropdown = false;
    bool color_dropdowntext = false;
    bool font_textcolor = false;
    bool color_dialneedle = false;
    bool color_thermometer = false;
    bool font_creditstextcolor = false;
    bool font_titlecolor = false;
};

struct Brand_record {
    Text<200> url_base;              // the service's pages, ending in "/"
    Text<200> url_faq;               // help page
    int include_us = 1;              // 1: service link paths carry "US/"
    Text<200> include_topleftlogo;   // logo view page
    Text<200> url_topleftlogo;       // kept only
    Text<200> include_topad;         // banner view page
    Text<200> include_toprightpane;  // right-hand logo view page
    // The right-hand pane's "#" template as the brand file gave it (empty
    // when it gave a plain address): filled again whenever the home changes.
    Text<200> toprightpane_template;
    Text<200> ico_linkicon;          // brand-icon view page
    int color_bground = 0;
    int color_fground = 0;
    Text<200> image_bgroundlive;     // kept only
    Text<200> image_bgroundfore;     // kept only
    int color_dial = 0;
    int color_dialbackground = 0;
    int color_dropdown = 0x000080;
    int color_dropdowntext = 0xFFFFFF;
    int font_textcolor = 0;
    int color_dialneedle = 0;
    int color_thermometer = 0;
    int font_creditstextcolor = 0;
    Text<80> font_texttype;          // kept only
    int font_titlecolor = 0;
    Text<80> font_titletype;         // kept only
    Text<200> image_conditioniconbase;  // kept only
    Text<200> buy_button_text;       // as read, line end included
    Text<200> buy_button_url;        // the buy link
    Text<200> file_version;
    Text<500> url_update;            // version file address
    Text<200> application_title;     // the program's display name
    Brand_colours_given colour_given;
};

extern Brand_record BrandData;

// The file_version applied during this run (empty at start).
extern Text<200> Brand_version_applied;

// The record as it stands before any brand file: each server argument is a
// base address without a trailing "/" (the feed server, the brand's web store
// and the brand's web site).
Brand_record Brand_defaults(const std::string& feed_server, const std::string& store_server,
                            const std::string& web_server);

// Puts the defaults that are not 0 or empty into `record`, from the
// configured servers; fields whose default is 0 or empty keep their value.
void Apply_brand_defaults(Brand_record& record, const std::string& feed_server,
                          const std::string& store_server, const std::string& web_server);
