/*
 * Both flags start at 0, before any answer has come.
 */
#include "app/feed_flags.h"

int Process_warning_flag = 0;
int Sponsor_update_flag = 0;
