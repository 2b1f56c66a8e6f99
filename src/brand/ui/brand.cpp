#include "brand/ui/brand.h"

#include "base/config.h"
#include "brand/brand_record.h"

void Initialize_brand_links() {
    Apply_brand_defaults(BrandData, Feed_server, Brand_store_server, Brand_web_server);
}
int Process_branding_data() { return 0; }
std::string Display_name() { return BrandData.application_title.str(); }
std::string Brand_url_base() { return BrandData.url_base.str(); }

void Update_icons(int) {}
int Refresh_icon_flag = 0;

void Update_map(int) {}
void Update_nexrad(int) {}
void Update_banner() {}
void Update_logo() {}
void Update_brandicon() {}
void ProgressChange(long, long) {}
void BannerChange(long, long) {}
void LogoChange(long, long) {}
void RlogoChange(long, long) {}
void BrandiconChange(long, long) {}
