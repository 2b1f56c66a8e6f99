/*
 * Answers the coordinate-lock help button with a fixed message; both arguments are ignored, and
 * are there only to fit the signature the control handlers share.
 */
#include "base/popups.h"
#include "links/ui/links.h"

int Lock_help(int, const char*) {
    MessagePopup("Lock Long/Lat",
                 "Locking the Longitude and Latitude allows you to enter your exact longitude and "
                 "latitude. Otherwise, the program will calculate it for you.\nEntering a zip code "
                 "provides a more accurate long. and lat. then entering a city and state, since "
                 "cities can contain several zip codes.");
    return 0;
}
